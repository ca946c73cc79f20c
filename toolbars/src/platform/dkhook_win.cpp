// The three thread hook procedures and the system installer. Each procedure passes the event on
// and lets nothing a routine throws out.
#include <windows.h>

#include "platform/dkhook.h"
#include "platform/sysqueries.h"

namespace dk {

namespace {

LRESULT CALLBACK CallWndProcHook(int code, WPARAM wParam, LPARAM lParam) {
  try {
    if (code == HC_ACTION && lParam) {
      const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lParam);
      const UINT watched[] = {WM_ACTIVATE, WM_ACTIVATEAPP, WM_WINDOWPOSCHANGED};
      for (int n = 0; n < 3; ++n)
        if (sent->message == watched[n]) {
          DispatchHookCode(static_cast<THookCode>(n), sent->hwnd, sent->wParam, sent->lParam);
          break;
        }
    }
  } catch (...) {
  }
  return CallNextHookEx(InstalledHook(hkCallWndProc), code, wParam, lParam);
}

LRESULT CALLBACK CbtHook(int code, WPARAM wParam, LPARAM lParam) {
  try {
    if (code == HCBT_DESTROYWND) DispatchHookCode(hcBeforeDestroy, reinterpret_cast<HWND>(wParam), 0, 0);
  } catch (...) {
  }
  return CallNextHookEx(InstalledHook(hkCbt), code, wParam, lParam);
}

LRESULT CALLBACK GetMessageHook(int code, WPARAM wParam, LPARAM lParam) {
  try {
    if (code == HC_ACTION) DispatchHookCode(hcGetMessage, nullptr, wParam, lParam);
  } catch (...) {
  }
  return CallNextHookEx(InstalledHook(hkGetMessage), code, wParam, lParam);
}

HHOOK SystemInstall(THookKind kind) {
  static const int kSystemKinds[kHookKinds] = {WH_CALLWNDPROC, WH_CBT, WH_GETMESSAGE};
  static const HOOKPROC kProcs[kHookKinds] = {CallWndProcHook, CbtHook, GetMessageHook};
  // Thread hooks only: no module.
  if (SystemQueries().Version().Nt)
    return SetWindowsHookExW(kSystemKinds[kind], kProcs[kind], nullptr, GetCurrentThreadId());
  return SetWindowsHookExA(kSystemKinds[kind], kProcs[kind], nullptr, GetCurrentThreadId());
}

void SystemRemove(HHOOK hook) { UnhookWindowsHookEx(hook); }

}  // namespace

const THookInstaller& SystemHookInstaller() {
  static const THookInstaller installer{SystemInstall, SystemRemove};
  return installer;
}

}  // namespace dk
