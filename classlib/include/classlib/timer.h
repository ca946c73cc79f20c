// Timers: a component that calls OnTimer every Interval milliseconds while enabled.
#pragma once

#include <windows.h>

#include "classlib/component.h"

namespace cl {

class TTimer : public TComponent {
 public:
  explicit TTimer(TComponent* owner);
  ~TTimer() override;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  UINT Interval() const { return interval_; }
  void SetInterval(UINT ms);
  TNotifyEvent OnTimer;
  // Calls OnTimer (the window's timer message does the same).
  virtual void Timer();

 private:
  static LRESULT CALLBACK WndProc(HWND, UINT, WPARAM, LPARAM);
  void UpdateTimer();
  HWND wnd_ = nullptr;
  bool enabled_ = true;
  UINT interval_ = 1000;
};

}  // namespace cl
