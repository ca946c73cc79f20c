// The modal menu loop and its handler: the capture, the foreground lock, the hidden window with
// the cancel-mode rule, and the routing of every message of the run.
#include "menu/dkmodal.h"

#include <imm.h>
#include <windowsx.h>

#include <climits>
#include <vector>

#include "access/dkaccnotify.h"
#include "classlib/forms.h"
#include "items/dkview.h"
#include "menu/dkpopup.h"
#include "platform/dkcommon.h"
#include "platform/sysqueries.h"

namespace dk {

// ---- the foreground lock ----------------------------------------------------------------------

namespace {
struct TLockBinding {
  bool Tried = false;
  TLockSetForegroundWindow Fn = nullptr;
};
TLockBinding& LockBinding() {
  static TLockBinding b;
  return b;
}
constexpr UINT kLockForeground = 1, kUnlockForeground = 2;
constexpr char kHandlerClass[] = "TDkModalHandlerWindow";
constexpr UINT kSystemTimer = 0x118;

POINT MessagePos() {
  DWORD p = GetMessagePos();
  return POINT{static_cast<short>(LOWORD(p)), static_cast<short>(HIWORD(p))};
}
}  // namespace

TLockSetForegroundWindow LockForegroundFunction() {
  TLockBinding& b = LockBinding();
  if (!b.Tried) {
    b.Tried = true;
    b.Fn = AsFunction<TLockSetForegroundWindow>(LookupLoaded("user32.dll", "LockSetForegroundWindow"));
  }
  return b.Fn;
}

void ForgetLockForegroundFunction() { LockBinding() = TLockBinding{}; }

// ---- the handler ------------------------------------------------------------------------------

TDkModalHandler::TDkModalHandler(HWND captureWindow) {
  TLockSetForegroundWindow lock = LockForegroundFunction();
  LastMousePos() = MessagePos();
  if (captureWindow) {
    wnd_ = captureWindow;
  } else {
    HINSTANCE inst = GetModuleHandleA(nullptr);
    WNDCLASSA wc{};
    if (!GetClassInfoA(inst, kHandlerClass, &wc)) {
      wc.lpfnWndProc = OwnWndProc;
      wc.hInstance = inst;
      wc.lpszClassName = kHandlerClass;
      RegisterClassA(&wc);
    }
    wnd_ = CreateWindowExA(0, kHandlerClass, "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, inst, nullptr);
    if (!wnd_) throw cl::EOutOfResources("Error creating window");
    SetWindowLongPtrA(wnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    ownWindow_ = true;
  }
  if (lock) lock(kLockForeground);
  SetCapture(wnd_);
  SetCursor(LoadCursorA(nullptr, IDC_ARROW));
  NotifyAccEvent(kAccEventMenuStart, wnd_, kAccClientObject, 0);
  menuStartReported_ = true;
}

TDkModalHandler::~TDkModalHandler() {
  if (TLockSetForegroundWindow lock = LockForegroundFunction()) lock(kUnlockForeground);
  if (!wnd_) return;
  if (GetCapture() == wnd_) ReleaseCapture();
  if (menuStartReported_) NotifyAccEvent(kAccEventMenuEnd, wnd_, kAccClientObject, 0);
  if (ownWindow_) {
    SetWindowLongPtrA(wnd_, GWLP_USERDATA, 0);
    DestroyWindow(wnd_);
  }
}

LRESULT CALLBACK TDkModalHandler::OwnWndProc(HWND wnd, UINT msg, WPARAM wparam, LPARAM lparam) {
  if (msg == WM_CANCELMODE) {
    auto* handler = reinterpret_cast<TDkModalHandler*>(GetWindowLongPtrA(wnd, GWLP_USERDATA));
    try {
      if (handler && handler->PopupWindow) handler->PopupWindow->View().CancelMenu();
    } catch (const std::exception& e) {
      cl::Application()->HandleException(e);
    } catch (...) {
      cl::HandleBoundaryException();
    }
  }
  return DefWindowProcA(wnd, msg, wparam, lparam);
}

// ---- the loop ---------------------------------------------------------------------------------

namespace {

// The open chain from the loop's view down to the deepest open view.
std::vector<TDkView*> Chain(TDkView& view) {
  std::vector<TDkView*> chain;
  for (TDkView* v = &view; v; v = v->OpenView()) chain.push_back(v);
  return chain;
}

TDkView* Deepest(TDkView& view) { return Chain(view).back(); }

struct TActive {
  TDkView* View = nullptr;
  TDkItemViewer* Viewer = nullptr;
};

// The viewer that gets the mouse: the capture's, else the one under the mouse, else only the
// view the mouse is in.
TActive FindActive(TDkView& view) {
  std::vector<TDkView*> chain = Chain(view);
  for (TDkView* v : chain)
    if (v->HasCapture()) return {v, v->Selected()};
  for (TDkView* v : chain)
    if (v->Selected() && v->MouseOverSelected()) return {v, v->Selected()};
  for (TDkView* v : chain)
    if (v->State() & vsMouseInside) return {v, nullptr};
  return {};
}

// Each view from the deepest up updates its selection from point; only the capture's view when
// one holds it.
void UpdateChain(TDkView& view, POINT point, bool force) {
  std::vector<TDkView*> chain = Chain(view);
  for (TDkView* v : chain) {
    if (v->HasCapture()) {
      v->UpdateSelectionFromMouse(&point, force);
      return;
    }
  }
  for (TDkView* v = chain.back(); v;) {
    TDkView* up = v->ParentView();
    v->UpdateSelectionFromMouse(&point, force);
    v = up;
  }
}

bool AnyCapture(TDkView& view) {
  for (TDkView* v : Chain(view))
    if (v->HasCapture()) return true;
  return false;
}

// Whether wnd is a popup window whose view is view or has it among its parents.
bool InChain(HWND wnd, TDkView& view) {
  TDkPopupWindow* popup = PopupWindowOf(wnd);
  if (!popup && wnd) popup = PopupWindowOf(GetAncestor(wnd, GA_ROOT));
  if (!popup) return false;
  for (TDkView* v = &popup->View(); v; v = v->ParentView())
    if (v == &view) return true;
  return false;
}

void HoverUpdate(TDkView& view) {
  POINT p = LastMousePos();
  UpdateChain(view, p, true);
  TDkView* deep = Deepest(view);
  TDkItemViewer* sel = deep->Selected();
  if (sel && ((deep->Style() & vstShowHints) || (sel->Item()->ResolvedOptions() & dkoShowHint)) && !AnyCapture(view) &&
      deep->Window()) {
    if (HWND wnd = deep->WindowHandle()) UpdateWindow(wnd);
    cl::Application()->HintMouseMessage(deep->Window(), deep->Window()->ScreenToClient(p));
  } else {
    cl::Application()->CancelHint();
  }
  HCURSOR cursor = nullptr;
  if (sel) sel->CursorAt(sel->ScreenToClient(p), cursor);
  SetCursor(cursor ? cursor : LoadCursorA(nullptr, IDC_ARROW));
}

POINT ScreenPointOf(const MSG& msg) {
  POINT p{GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)};
  if (msg.message != WM_MOUSEWHEEL && msg.hwnd) ClientToScreen(msg.hwnd, &p);
  return p;
}

bool OutsideClient(HWND wnd, POINT screen) {
  RECT r;
  if (!wnd || !GetClientRect(wnd, &r)) return true;
  POINT c = screen;
  ScreenToClient(wnd, &c);
  return !PtInRect(&r, c);
}

// The keys of a run: the deepest open view and its selection; true when the run ends.
void RouteKey(TDkView& view, MSG& msg, bool buttonHeld) {
  WORD key = static_cast<WORD>(msg.wParam);
  if (key == VK_PROCESSKEY) key = static_cast<WORD>(ImmGetVirtualKey(msg.hwnd));
  if (buttonHeld && key != VK_F1) return;
  TDkView* deep = Deepest(view);
  cl::TShiftState shift = cl::KeyboardShiftState();
  if (TDkItemViewer* sel = deep->Selected()) sel->KeyDown(key, shift);
  if (key != 0) deep->KeyDown(key, shift);
  if (view.IsEnding()) return;
  if (key != 0) TranslateMessage(&msg);
}

void RouteChar(TDkView& view, const MSG& msg) {
  char ch = static_cast<char>(msg.wParam);
  TDkView* deep = Deepest(view);
  bool unique = false;
  if (TDkItemViewer* v = deep->FindAccelViewer(deep->Selected(), ch, unique, false)) {
    deep->Select(v, false);
    deep->MakeVisible();
    if (unique) deep->ExecuteSelected(true);
    return;
  }
  HWND active = GetActiveWindow();
  if ((ch == ' ' || ch == '-') && !view.IsPopup() && deep == &view && active) {
    view.EndModalWithSystemMenu(active, ch);
    return;
  }
  MessageBeep(0);
}

}  // namespace

void TDkModalHandler::Loop(TDkView& view, bool startWithMouseDown, bool trackRightButton, bool noPriority,
                           bool executeAtOnce) {
  struct End {
    TDkView& view;
    ~End() {
      view.ReleaseCapture();
      cl::Application()->SetHint("");
      DiscardMessages(WM_CHAR, WM_DEADCHAR);
      DiscardMessages(WM_SYSCHAR, WM_SYSDEADCHAR);
      DiscardMessages(WM_HELP, WM_HELP);
    }
  } end{view};

  view.DoneAction() = TDkDoneAction{};
  view.ValidatePositions();
  if (startWithMouseDown) {
    if (TDkItemViewer* sel = view.Selected()) {
      POINT p = sel->ScreenToClient(MessagePos());
      bool onMenu = false;
      sel->MouseDown(0, p.x, p.y, onMenu);
    }
    if (view.IsEnding()) return;
  } else if (executeAtOnce) {
    view.ExecuteSelected(!noPriority);
    if (view.IsEnding()) return;
  }
  const HWND active = GetActiveWindow();
  auto carryOn = [&] { return GetCapture() == wnd_ && GetActiveWindow() == active && !view.IsEnding(); };

  bool mouseDownOnMenu = false;
  bool stop = false;
  while (!stop) {
    if (!carryOn()) break;
    MSG msg;
    if (!PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
      WaitMessage();
      continue;
    }
    if (msg.message == WM_LBUTTONDOWN || msg.message == WM_RBUTTONDOWN) {
      POINT sp = ScreenPointOf(msg);
      HWND under = view.Services->WindowAt(sp);
      if (!InChain(under, view)) {
        if (view.IsPopup() || under != view.WindowHandle() || OutsideClient(view.WindowHandle(), sp)) break;
        if (msg.message == WM_LBUTTONDOWN) {
          view.UpdateSelectionFromMouse(&sp, true);
          TDkItemViewer* sel = view.Selected();
          if (!sel || !view.MouseOverSelected() || (sel->Item()->StyleFlags() & tbisClicksTransparent)) break;
        }
      }
    }
    const UINT kind = msg.message;
    if (!PeekMessageA(&msg, msg.hwnd, kind, kind, PM_REMOVE | PM_NOYIELD)) continue;
    if (msg.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(msg.wParam));
      break;
    }

    switch (msg.message) {
      case WM_HELP:
      case WM_CONTEXTMENU:
      case kSystemTimer:
        break;
      case WM_TIMER: {
        TDkPopupWindow* popup = PopupWindowOf(msg.hwnd);
        if (popup && msg.wParam >= kTimerIdBase && msg.wParam <= kTimerIdBase + kTimerScrollDown)
          popup->View().TimerFired(static_cast<int>(msg.wParam - kTimerIdBase));
        else
          DispatchMessageA(&msg);
        break;
      }
      default:
        if (msg.message >= WM_KEYFIRST && msg.message <= 0x109) {
          cl::Application()->CancelHint();
          const bool held = GetKeyState(VK_LBUTTON) < 0 || (trackRightButton && GetKeyState(VK_RBUTTON) < 0);
          if (msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN) {
            RouteKey(view, msg, held);
          } else if ((msg.message == WM_CHAR || msg.message == WM_SYSCHAR) && !held) {
            RouteChar(view, msg);
          }
        } else if (msg.message >= WM_MOUSEFIRST && msg.message <= WM_MOUSEWHEEL) {
          const POINT sp = ScreenPointOf(msg);
          const bool down = msg.message == WM_LBUTTONDOWN || msg.message == WM_LBUTTONDBLCLK ||
                            (trackRightButton && msg.message == WM_RBUTTONDOWN);
          const bool up = msg.message == WM_LBUTTONUP || (trackRightButton && msg.message == WM_RBUTTONUP);
          if (msg.message == WM_MOUSEMOVE) {
            if (!SamePoint(sp, LastMousePos())) {
              LastMousePos() = sp;
              HoverUpdate(view);
            }
            TActive a = FindActive(view);
            if (a.Viewer) {
              POINT local = a.Viewer->ScreenToClient(sp);
              a.Viewer->MouseMove(local.x, local.y);
            }
          } else if (down) {
            cl::Application()->CancelHint();
            mouseDownOnMenu = false;
            view.SetStateBits(0, vsIgnoreButtonUp);
            UpdateChain(view, sp, true);
            TActive a = FindActive(view);
            if (a.Viewer) {
              POINT local = a.Viewer->ScreenToClient(sp);
              a.Viewer->MouseDown(msg.message == WM_LBUTTONDBLCLK ? cl::TShiftState(cl::ssDouble) : cl::TShiftState(0), local.x, local.y, mouseDownOnMenu);
            }
            LastMousePos() = sp;
          } else if (up) {
            UpdateChain(view, sp, false);
            TActive a = FindActive(view);
            if (a.Viewer) {
              POINT local = a.Viewer->ScreenToClient(sp);
              a.Viewer->MouseUp(local.x, local.y, mouseDownOnMenu);
            } else if (!a.View || (a.View == &view && view.IsToolbar())) {
              if (view.State() & vsIgnoreButtonUp) view.SetStateBits(0, vsIgnoreButtonUp);
              else stop = true;
            }
          } else if (msg.message == WM_MOUSEWHEEL) {
            const int delta = GET_WHEEL_DELTA_WPARAM(msg.wParam);
            TActive a = FindActive(view);
            bool handled = false;
            if (a.Viewer) {
              POINT local = a.Viewer->ScreenToClient(sp);
              a.Viewer->MouseWheel(delta, local.x, local.y, handled);
            }
            if (!handled && a.View) {
              POINT c = sp;
              if (HWND wnd = a.View->WindowHandle()) ScreenToClient(wnd, &c);
              a.View->MouseWheel(delta, c.x, c.y);
            }
          }
        } else {
          DispatchMessageA(&msg);
        }
        break;
    }
    if (stop || !carryOn()) break;
    if (LastMousePos().x == INT_MIN) {
      LastMousePos() = MessagePos();
      HoverUpdate(view);
    }
    std::string hint;
    for (TDkView* v : Chain(view))
      if (v->Selected()) hint = cl::GetLongHint(v->Selected()->Item()->Hint());
    cl::Application()->SetHint(hint);
  }
}

void RunModalLoop(TDkView& view, bool mouseDownStart, bool trackRightButton, bool executeAtOnce, bool givePriority) {
  TDkModalHandler handler(view.WindowHandle());
  struct Finish {
    TDkView& view;
    ~Finish() { view.FinishModalRun(); }
  } finish{view};
  handler.Loop(view, mouseDownStart, trackRightButton, !givePriority, executeAtOnce);
}

}  // namespace dk
