// The modal menu loop: while a menu is in use the framework reads every message itself, routes
// mouse, keyboard and timer messages through the open chain of views and ends when a view records
// a done action, the capture or the active window changes, or a click lands outside the menu.
#pragma once

#include <windows.h>

#include "classlib/sysutils.h"

namespace dk {

class TDkView;
class TDkPopupWindow;

class TDkModalHandler : public cl::TObject {
 public:
  // Captures the mouse on captureWindow, or on a hidden window of its own when none is given.
  explicit TDkModalHandler(HWND captureWindow);
  ~TDkModalHandler() override;
  TDkModalHandler(const TDkModalHandler&) = delete;
  TDkModalHandler& operator=(const TDkModalHandler&) = delete;

  // Runs until the run of view ends; the outcome is in the root view's done record.
  void Loop(TDkView& view, bool startWithMouseDown, bool trackRightButton, bool noPriority, bool executeAtOnce);

  HWND Window() const { return wnd_; }
  bool OwnWindow() const { return ownWindow_; }
  // The popup whose chain a cancel-mode message closes (the popup run sets it).
  TDkPopupWindow* PopupWindow = nullptr;

 private:
  static LRESULT CALLBACK OwnWndProc(HWND wnd, UINT msg, WPARAM wparam, LPARAM lparam);
  bool ownWindow_ = false;
  bool menuStartReported_ = false;
  HWND wnd_ = nullptr;
};

// The loop of TDkView::EnterModal: a handler on the view's window for one run.
void RunModalLoop(TDkView& view, bool mouseDownStart, bool trackRightButton, bool executeAtOnce, bool givePriority);

// The bound LockSetForegroundWindow (nullptr when the system has none); looked up once.
using TLockSetForegroundWindow = BOOL(WINAPI*)(UINT);
TLockSetForegroundWindow LockForegroundFunction();
void ForgetLockForegroundFunction();

}  // namespace dk
