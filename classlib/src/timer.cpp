#include "classlib/timer.h"

#include "classlib/controls.h"

namespace cl {

TTimer::TTimer(TComponent* owner) : TComponent(owner) {
  HINSTANCE inst = GetModuleHandleA(nullptr);
  WNDCLASSA wc{};
  if (!GetClassInfoA(inst, "TTimerWindow", &wc)) {
    wc.lpfnWndProc = WndProc;
    wc.hInstance = inst;
    wc.lpszClassName = "TTimerWindow";
    RegisterClassA(&wc);
  }
  wnd_ = CreateWindowExA(0, "TTimerWindow", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, inst, nullptr);
  SetWindowLongPtrA(wnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  UpdateTimer();
}

TTimer::~TTimer() {
  KillTimer(wnd_, 1);
  DestroyWindow(wnd_);
}

LRESULT CALLBACK TTimer::WndProc(HWND wnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_TIMER) {
    auto* t = reinterpret_cast<TTimer*>(GetWindowLongPtrA(wnd, GWLP_USERDATA));
    if (t) {
      try {
        t->Timer();
      } catch (...) {
        HandleBoundaryException();
      }
    }
    return 0;
  }
  return DefWindowProcA(wnd, msg, wp, lp);
}

void TTimer::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  UpdateTimer();
}

void TTimer::SetInterval(UINT ms) {
  if (ms == interval_) return;
  interval_ = ms;
  UpdateTimer();
}

void TTimer::UpdateTimer() {
  KillTimer(wnd_, 1);
  if (enabled_ && interval_ > 0) SetTimer(wnd_, 1, interval_, nullptr);
}

void TTimer::Timer() {
  if (OnTimer && !IsDestroying()) OnTimer(this);
}

}  // namespace cl
