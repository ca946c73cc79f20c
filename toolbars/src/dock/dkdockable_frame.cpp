// The dockable window's docked frame: non-client size, painting and printing, hit codes, the
// sizing cursor, the close button's hot and pressed tracking, the context menu from the frame,
// the presses that start the drag loop or the double click, and the flicker-free move repaint.
#include <windowsx.h>

#include "dock/dkdock.h"
#include "platform/winhandles.h"
#include "dock/dkdockable.h"
#include "dock/dkdockable_rules.h"
#include "dock/dkdrag.h"
#include "dock/dkfloating.h"
#include "platform/dkcommon.h"
#include "platform/dkxutils.h"
#include "platform/sysqueries.h"

namespace dk {

namespace {

// The cross of the docked close button, one row per byte, bit 7 leftmost.
constexpr uint16_t kCloseGlyph[8] = {0x00, 0xCC, 0x78, 0x30, 0x78, 0xCC, 0x00, 0x00};

SIZE WindowSize(HWND wnd) {
  RECT r;
  GetWindowRect(wnd, &r);
  return SIZE{r.right - r.left, r.bottom - r.top};
}

}  // namespace

// ---- painting -----------------------------------------------------------------------------

void TDkCustomDockableWindow::PaintDockBackground(HDC dc, POINT dcOriginOnScreen) {
  RECT dockWindow;
  GetWindowRect(currentDock_->Handle(), &dockWindow);
  RECT r = currentDock_->BackgroundRectAt(POINT{dcOriginOnScreen.x - dockWindow.left, dcOriginOnScreen.y - dockWindow.top});
  currentDock_->PaintBackground(dc, r);
}

void TDkCustomDockableWindow::DrawNonClient(bool drawToDC, HDC dc, HRGN region) {
  if (!docked_ || !currentDock_ || !HandleAllocated()) return;
  HWND wnd = Handle();
  std::unique_ptr<TWindowDC> own;
  if (!drawToDC) {
    own = std::make_unique<TWindowDC>(wnd);
    dc = own->Get();
    if (!dc) return;
  }
  TSavedDC saved(dc);
  if (!drawToDC) SelectNonClientRegion(wnd, dc, region);
  RECT windowRect;
  GetWindowRect(wnd, &windowRect);
  int w = windowRect.right - windowRect.left, h = windowRect.bottom - windowRect.top;
  IntersectClipRect(dc, 0, 0, w, h);
  bool vertical = currentDock_->IsVertical(), allowDrag = currentDock_->AllowDrag();
  int handle = DragHandleSize();
  RECT client{2, 2, w - 2, h - 2};
  if (allowDrag) (vertical ? client.top : client.left) += handle;
  ExcludeClipRect(dc, client.left, client.top, client.right, client.bottom);
  bool background = currentDock_->HasBackground() && currentDock_->BackgroundOnToolbars();
  TColor colour = Color();
  if (background) PaintDockBackground(dc, POINT{windowRect.left, windowRect.top});

  RECT r{0, 0, w, h};
  if (borderStyle_ == TDkBorderStyle::bsSingle) DrawEdge(dc, &r, BDR_RAISEDINNER, BF_RECT);
  else FrameRectColour(dc, r, colour, false);
  InflateRect(&r, -1, -1);
  if (!background) FrameRectColour(dc, r, colour, false);
  InflateRect(&r, -1, -1);
  if (!allowDrag) return;

  RECT handleArea = r;
  if (vertical) handleArea.bottom = handleArea.top + handle;
  else handleArea.right = handleArea.left + handle;
  if (!background) FillRectColour(dc, handleArea, colour);
  RECT closeRect{};
  if (closeButtonWhenDocked_) DockedCloseButtonRect(vertical, closeRect);
  int bars = dragHandleStyle_ == dhDouble ? 2 : dragHandleStyle_ == dhSingle ? 1 : 0;
  int start = GripStartFor(closeButtonWhenDocked_, dragHandleStyle_) + 2;
  int inset = dragHandleStyle_ == dhSingle ? 1 : 0;
  COLORREF highlight = GetSysColor(COLOR_BTNHIGHLIGHT);
  for (int i = 0; i < bars; ++i) {
    RECT bar;
    if (vertical) {
      bar = RECT{2 + inset, start + 3 * i, (closeButtonWhenDocked_ ? closeRect.left - 1 : w - 2) - inset, start + 3 * i + 3};
    } else {
      bar = RECT{start + 3 * i, (closeButtonWhenDocked_ ? closeRect.bottom + 1 : 2) + inset, start + 3 * i + 3, h - 2 - inset};
    }
    if (bar.right <= bar.left || bar.bottom <= bar.top) continue;
    DrawEdge(dc, &bar, BDR_RAISEDINNER, BF_RECT);
    if (vertical) SetPixel(dc, bar.right - 1, bar.top, highlight);
    else SetPixel(dc, bar.left, bar.bottom - 1, highlight);
  }
  if (closeButtonWhenDocked_) {
    RECT edge = closeRect;
    if (closeButtonPressed_) DrawEdge(dc, &edge, BDR_SUNKENOUTER, BF_RECT);
    else if (closeButtonHot_) DrawEdge(dc, &edge, BDR_RAISEDINNER, BF_RECT);
    RECT glyph = closeRect;
    if (closeButtonPressed_) OffsetRect(&glyph, 1, 1);
    DrawPatternGlyph(dc, glyph, 8, 8, cl::clBtnText, kCloseGlyph);
  }
}

void TDkCustomDockableWindow::RedrawNonClient() {
  if (docked_) DrawNonClient(false, nullptr, nullptr);
  else if (TDkFloatingWindowParent* tool = FloatingParent()) tool->RedrawFrame(fpAll);
}

void TDkCustomDockableWindow::PrintWindow(HDC dc, UINT flags) {
  PrintWindowEmulation(Handle(), flags, [this](HDC target) { DrawNonClient(true, target, nullptr); }, dc);
}

void TDkCustomDockableWindow::Moved() {
  MovedFlag = true;
  if (docked_ && currentDock_ && HandleAllocated() && currentDock_->HasBackground()) {
    HWND wnd = Handle();
    RECT client;
    GetClientRect(wnd, &client);
    TGdiRegion update(CreateRectRgn(0, 0, 0, 0));
    TGdiRegion rest(CreateRectRgnIndirect(&client));
    int kind = GetUpdateRgn(wnd, update.Get(), FALSE);
    bool allInvalid = kind != NULLREGION && kind != ERROR &&
                      CombineRgn(rest.Get(), rest.Get(), update.Get(), RGN_DIFF) == NULLREGION;
    if (allInvalid) {
      RedrawWindow(wnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
    } else {
      // Frame, background and contents off screen, then one copy.
      SIZE size = WindowSize(wnd);
      TWindowDC target(wnd);
      if (target.Get() && size.cx > 0 && size.cy > 0) {
        cl::TDoubleBuffer buffer(target.Get(), size.cx, size.cy);
        PrintWindow(buffer.Get(), PRF_NONCLIENT | PRF_CLIENT | PRF_ERASEBKGND);
        buffer.CopyTo();
        ValidateRect(wnd, nullptr);
      }
    }
  }
  if (!IsLoading() && MoveEventLock == 0 && OnMove) OnMove(this);
}

// ---- the frame's messages -----------------------------------------------------------------

void TDkCustomDockableWindow::NonClientCalcSize(cl::TMessage& m) {
  auto* rect = reinterpret_cast<RECT*>(m.LParam);
  if (m.WParam) rect = &reinterpret_cast<NCCALCSIZE_PARAMS*>(m.LParam)->rgrc[0];
  InflateRect(rect, -2, -2);
  if (currentDock_->AllowDrag()) (currentDock_->IsVertical() ? rect->top : rect->left) += DragHandleSize();
  if (rect->right < rect->left) rect->right = rect->left;
  if (rect->bottom < rect->top) rect->bottom = rect->top;
  m.Result = 0;
}

void TDkCustomDockableWindow::NonClientHitTest(cl::TMessage& m) {
  RECT windowRect;
  GetWindowRect(Handle(), &windowRect);
  POINT screen{GET_X_LPARAM(m.LParam), GET_Y_LPARAM(m.LParam)};
  POINT client = ScreenToClient(screen);
  RECT cr = ClientRect();
  if (PtInRect(&cr, client)) {
    m.Result = HTCLIENT;
    return;
  }
  POINT p{screen.x - windowRect.left, screen.y - windowRect.top};
  RECT close{};
  if (closeButtonWhenDocked_) DockedCloseButtonRect(currentDock_->IsVertical(), close);
  m.Result = DockedHitCode(p, currentDock_->AllowDrag(), closeButtonWhenDocked_, close);
}

bool TDkCustomDockableWindow::SetCursorMessage(cl::TMessage& m) {
  if (!docked_ || reinterpret_cast<HWND>(m.WParam) != Handle() || LOWORD(m.LParam) != kHitDragArea ||
      !currentDock_->AllowDrag())
    return false;
  POINT p;
  GetCursorPos(&p);
  RECT windowRect;
  GetWindowRect(Handle(), &windowRect);
  if (!OverDragHandle(POINT{p.x - windowRect.left, p.y - windowRect.top}, currentDock_->IsVertical(), DragHandleSize()))
    return false;
  ::SetCursor(LoadCursorA(nullptr, IDC_SIZEALL));
  m.Result = TRUE;
  return true;
}

void TDkCustomDockableWindow::SetCloseButtonHot(bool hot) {
  if (hot == closeButtonHot_) return;
  closeButtonHot_ = hot;
  if (hot && SystemQueries().Version().Major >= 5) TrackMouseLeave(Handle(), TME_LEAVE | TME_NONCLIENT);
  if (docked_) DrawNonClient(false, nullptr, nullptr);
}

void TDkCustomDockableWindow::TrackDockedCloseButton() {
  HWND wnd = Handle();
  bool vertical = currentDock_->IsVertical();
  auto inside = [this, wnd, vertical](POINT screen) {
    RECT windowRect, close;
    GetWindowRect(wnd, &windowRect);
    DockedCloseButtonRect(vertical, close);
    OffsetRect(&close, windowRect.left, windowRect.top);
    return PtInRect(&close, screen) != FALSE;
  };
  auto setDown = [this](bool down) {
    if (down == closeButtonPressed_) return;
    closeButtonPressed_ = down;
    if (docked_) DrawNonClient(false, nullptr, nullptr);
  };
  setDown(true);
  bool released = TrackButtonPress(wnd, inside, setDown);
  setDown(false);
  if (released) Close();
}

void TDkCustomDockableWindow::NonClientButton(cl::TMessage& m) {
  POINT screen{GET_X_LPARAM(m.LParam), GET_Y_LPARAM(m.LParam)};
  int code = static_cast<int>(m.WParam);
  m.Result = 0;
  if (code == kHitCloseButton && closeButtonWhenDocked_ && currentDock_->AllowDrag()) {
    TrackDockedCloseButton();
    return;
  }
  if (code != kHitDragArea || !currentDock_->AllowDrag()) return;
  if (m.Msg == WM_NCLBUTTONDBLCLK) {
    DoubleClick();
    return;
  }
  POINT client = ScreenToClient(screen);
  BeginMoving(*this, client.x, client.y);
}

void TDkCustomDockableWindow::ContextMenuMessage(cl::TMessage& m) {
  POINT screen{GET_X_LPARAM(m.LParam), GET_Y_LPARAM(m.LParam)};
  bool keyboard = screen.x == -1 && screen.y == -1;
  if (keyboard) screen = ClientToScreen(POINT{0, 0});
  bool handled = false;
  DoContextPopup(ScreenToClient(screen), handled);
  if (!handled && PopupMenu() && PopupMenu()->AutoPopup) {
    PopupMenu()->PopupComponent = this;
    PopupMenu()->PopupPoint = screen;
    PopupMenu()->Popup(screen.x, screen.y);
  }
  m.Result = 0;
}

void TDkCustomDockableWindow::MouseDown(cl::TMouseButton button, cl::TShiftState shift, int x, int y) {
  cl::TCustomControl::MouseDown(button, shift, x, y);
  if (button != cl::TMouseButton::mbLeft) return;
  bool found = false;
  ChildControlAt(POINT{x, y}, found);
  if (found) return;
  if (!((docked_ && currentDock_->AllowDrag()) || floating_)) return;
  if (shift & cl::ssDouble) {
    DoubleClick();
    return;
  }
  BeginMoving(*this, x, y);
  MouseUp(cl::TMouseButton::mbLeft, 0, -1, -1);
}

void TDkCustomDockableWindow::WndProc(cl::TMessage& m) {
  switch (m.Msg) {
    case WM_NCCALCSIZE:
      if (docked_ && currentDock_) {
        NonClientCalcSize(m);
        return;
      }
      break;
    case WM_NCPAINT:
      if (docked_ && currentDock_) {
        DrawNonClient(false, nullptr, reinterpret_cast<HRGN>(m.WParam));
        m.Result = 0;
        return;
      }
      break;
    case WM_NCHITTEST:
      if (docked_ && currentDock_) {
        NonClientHitTest(m);
        return;
      }
      break;
    case WM_NCMOUSEMOVE:
      if (docked_ && currentDock_)
        SetCloseButtonHot(closeButtonWhenDocked_ && currentDock_->AllowDrag() && m.WParam == kHitCloseButton);
      break;
    case WM_NCMOUSELEAVE:
      SetCloseButtonHot(false);
      break;
    case WM_MOUSEMOVE:
      SetCloseButtonHot(false);
      break;
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:
      if (docked_ && currentDock_) {
        NonClientButton(m);
        return;
      }
      break;
    case WM_NCRBUTTONUP:
      if (docked_) {
        SendMessageA(Handle(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(Handle()), m.LParam);
        m.Result = 0;
        return;
      }
      break;
    case WM_CONTEXTMENU: {
      POINT screen{GET_X_LPARAM(m.LParam), GET_Y_LPARAM(m.LParam)};
      RECT cr = ClientRect();
      if ((screen.x == -1 && screen.y == -1) || !PtInRect(&cr, ScreenToClient(screen))) {
        ContextMenuMessage(m);
        return;
      }
      break;
    }
    case WM_SETCURSOR:
      if (SetCursorMessage(m)) return;
      break;
    case WM_PRINT:
      PrintWindow(reinterpret_cast<HDC>(m.WParam), static_cast<UINT>(m.LParam));
      m.Result = 1;
      return;
    case WM_ERASEBKGND:
    case WM_PRINTCLIENT:
      if (docked_ && currentDock_ && currentDock_->HasBackground() && currentDock_->BackgroundOnToolbars()) {
        HDC dc = reinterpret_cast<HDC>(m.WParam);
        {
          TSavedDC saved(dc);
          RECT cr;
          GetClientRect(Handle(), &cr);
          IntersectClipRect(dc, cr.left, cr.top, cr.right, cr.bottom);
          PaintDockBackground(dc, ClientOrigin());
        }
        m.Result = 1;
        if (m.Msg == WM_ERASEBKGND) return;
        // The contents over the background, without the class library's fill.
        cl::TControlStyle style = ControlStyle;
        ControlStyle |= cl::csOpaque;
        struct TRestore {
          cl::TControlStyle& s;
          cl::TControlStyle v;
          ~TRestore() { s = v; }
        } restore{ControlStyle, style};
        cl::TCustomControl::WndProc(m);
        return;
      }
      break;
    case WM_MOVE:
      cl::TCustomControl::WndProc(m);
      Moved();
      return;
  }
  cl::TCustomControl::WndProc(m);
}

}  // namespace dk
