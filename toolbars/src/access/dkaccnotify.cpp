#include "access/dkaccnotify.h"

#include "platform/sysqueries.h"

namespace dk {

namespace {

using TNotifyWinEvent = void(WINAPI*)(DWORD, HWND, LONG, LONG);

struct TBinding {
  bool Tried = false;
  HMODULE Module = nullptr;
  TNotifyWinEvent Notify = nullptr;
};

TBinding& Binding() {
  static TBinding b;
  return b;
}

TNotifyWinEvent Bound() {
  TBinding& b = Binding();
  if (!b.Tried) {
    b.Tried = true;
    b.Module = SystemQueries().LoadLibrary("user32.dll");
    if (b.Module) b.Notify = AsFunction<TNotifyWinEvent>(SystemQueries().Lookup(b.Module, "NotifyWinEvent"));
  }
  return b.Notify;
}

}  // namespace

void NotifyAccEvent(DWORD event, HWND wnd, LONG objectId, LONG childId) {
  if (TNotifyWinEvent notify = Bound()) notify(event, wnd, objectId, childId);
}

bool AccNotifyBound() { return Bound() != nullptr; }

void ForgetAccNotify() {
  TBinding& b = Binding();
  if (b.Module) FreeLibrary(b.Module);
  b = TBinding{};
}

}  // namespace dk
