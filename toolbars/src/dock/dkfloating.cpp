// The floating tool window: its frame, caption and close button, hit codes, the presses that go
// to the dockable window's loops, and the activation it never keeps.
#include "dock/dkfloating.h"

#include <windowsx.h>

#include "dock/dkdrag.h"
#include "platform/dkcommon.h"
#include "platform/sysqueries.h"

namespace dk {

namespace {

bool GradientCaptions() {
  BOOL on = FALSE;
  return SystemQueries().SystemParameter(SPI_GETGRADIENTCAPTIONS, 0, &on) && on;
}

}  // namespace

bool TrackButtonPress(HWND wnd, const std::function<bool(POINT)>& inside, const std::function<void(bool)>& setDown) {
  bool down = true;
  SetCapture(wnd);
  struct TRelease {
    HWND wnd;
    ~TRelease() {
      if (GetCapture() == wnd) ReleaseCapture();
    }
  } release{wnd};
  while (GetCapture() == wnd) {
    MSG msg;
    BOOL got = GetMessageA(&msg, nullptr, 0, 0);
    if (got == -1) break;
    if (!got) {
      PostQuitMessage(static_cast<int>(msg.wParam));
      break;
    }
    switch (msg.message) {
      case WM_LBUTTONUP:
        return down;
      case WM_MOUSEMOVE: {
        POINT p{GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)};
        ClientToScreen(msg.hwnd, &p);
        bool now = inside(p);
        if (now != down) {
          down = now;
          setDown(down);
        }
        break;
      }
      case WM_LBUTTONDOWN:
      case WM_LBUTTONDBLCLK:
      case WM_RBUTTONDOWN:
      case WM_RBUTTONUP:
      case WM_RBUTTONDBLCLK:
      case WM_MBUTTONDOWN:
      case WM_MBUTTONUP:
      case WM_MBUTTONDBLCLK:
        break;
      default:
        if (msg.message >= WM_KEYFIRST && msg.message <= WM_KEYLAST) break;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
  }
  return false;
}

TDkFloatingWindowParent::TDkFloatingWindowParent(cl::TComponent* owner) : cl::TCustomForm(owner) {}

TDkFloatingWindowParent::~TDkFloatingWindowParent() = default;

int TDkFloatingWindowParent::CaptionHeight() { return SystemQueries().Metric(SM_CYSMCAPTION); }

TDkToolFrame TDkFloatingWindowParent::Frame() {
  TDkToolFrame f;
  f.Width = Width();
  f.Height = Height();
  f.CaptionHeight = CaptionHeight();
  if (DockableWindow) {
    DockableWindow->FloatingBorderSize(f.Border);
    f.ShowCaption = DockableWindow->ShowCaption();
    f.CloseButton = DockableWindow->CloseButton();
    f.Resizable = DockableWindow->Resizable();
    f.EightEdges = (DockableWindow->WindowStyles & dwsResizeEightCorners) != 0;
  }
  return f;
}

RECT TDkFloatingWindowParent::CaptionRect(bool withoutCloseButton) { return ToolCaptionRect(Frame(), withoutCloseButton); }

RECT TDkFloatingWindowParent::CloseButtonRect() { return ToolCloseButtonRect(Frame()); }

void TDkFloatingWindowParent::CreateParams(cl::TCreateParams& p) {
  cl::TCustomForm::CreateParams(p);
  p.Style = WS_POPUP | WS_BORDER;
  if (!DockableWindow || DockableWindow->Resizable()) p.Style |= WS_THICKFRAME;
  p.ExStyle = WS_EX_TOOLWINDOW;
  p.WindowClass.style &= ~(CS_HREDRAW | CS_VREDRAW);
  if (ParentForm && ParentForm->HandleAllocated()) p.WndParent = ParentForm->Handle();
  else p.WndParent = cl::Application()->Handle();
}

void TDkFloatingWindowParent::Notification(cl::TComponent* component, cl::TOperation operation) {
  cl::TCustomForm::Notification(component, operation);
  if (operation == cl::TOperation::opRemove && component == ParentForm) ParentForm = nullptr;
}

void TDkFloatingWindowParent::ShowingChanged() { UpdateShowing(); }

void TDkFloatingWindowParent::UpdateShowing() {
  HWND wnd = Handle();
  bool show = Visible() && ShouldShow;
  if (((GetWindowLongA(wnd, GWL_STYLE) & WS_VISIBLE) != 0) == show) return;
  SetWindowPos(wnd, nullptr, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | (show ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
}

void TDkFloatingWindowParent::TextChanged() {
  cl::TCustomForm::TextChanged();
  RedrawFrame(fpCaption);
}

void TDkFloatingWindowParent::RedrawFrame(unsigned parts) {
  if (!HandleAllocated() || !IsWindowVisible(Handle())) return;
  DrawFrame(false, nullptr, parts, nullptr);
}

void TDkFloatingWindowParent::DrawFrame(bool drawToDC, HDC dc, unsigned parts, HRGN region) {
  if (!DockableWindow) return;
  HWND wnd = Handle();
  HDC own = nullptr;
  if (!drawToDC) {
    own = GetWindowDC(wnd);
    if (!own) return;
    dc = own;
  }
  {
    TSavedDC saved(dc);
    if (!drawToDC) SelectNonClientRegion(wnd, dc, region);
    TDkToolFrame f = Frame();
    IntersectClipRect(dc, 0, 0, f.Width, f.Height);
    bool active = !DockableWindow->InactiveCaption(), gradient = GradientCaptions();
    RECT caption = ToolCaptionRect(f, false), close = ToolCloseButtonRect(f);
    if (parts & fpFrame) {
      RECT r{0, 0, f.Width, f.Height};
      DrawEdge(dc, &r, EDGE_RAISED, BF_RECT);
      RECT inner = ToolClientRect(f);
      if (f.ShowCaption) inner.top = caption.top;
      TSavedDC ring(dc);
      ExcludeClipRect(dc, inner.left, inner.top, inner.right, inner.bottom);
      RECT inset{2, 2, f.Width - 2, f.Height - 2};
      FillRect(dc, &inset, GetSysColorBrush(COLOR_BTNFACE));
    }
    if (f.ShowCaption && (parts & fpCaption)) {
      TSavedDC clip(dc);
      if ((parts & fpCloseButton) && f.CloseButton) ExcludeClipRect(dc, close.left, close.top, close.right, close.bottom);
      RECT text = ToolCaptionRect(f, f.CloseButton);
      UINT flags = DC_TEXT | DC_SMALLCAP | (active ? DC_ACTIVE : 0) | (gradient ? DC_GRADIENT : 0);
      DrawCaption(wnd, dc, &text, flags);
      HPEN pen = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNFACE));
      HGDIOBJ old = SelectObject(dc, pen);
      MoveToEx(dc, caption.left, caption.bottom, nullptr);
      LineTo(dc, caption.right, caption.bottom);
      SelectObject(dc, old);
      DeleteObject(pen);
    }
    if (f.ShowCaption && f.CloseButton) {
      RECT button = close;
      InflateRect(&button, 0, -2);
      button.right -= 2;
      if (parts & fpCaption) {
        TSavedDC ring(dc);
        ExcludeClipRect(dc, button.left, button.top, button.right, button.bottom);
        FillRect(dc, &close, GetSysColorBrush(ToolCloseRingColour(active, gradient)));
      }
      if (parts & fpCloseButton)
        DrawFrameControl(dc, &button, DFC_CAPTION, DFCS_CAPTIONCLOSE | (CloseButtonDown ? DFCS_PUSHED : 0));
    }
  }
  if (own) ReleaseDC(wnd, own);
}

void TDkFloatingWindowParent::HitTest(cl::TMessage& m) {
  cl::TCustomForm::WndProc(m);
  if (m.Result == HTCLIENT || !DockableWindow) return;
  RECT r;
  GetWindowRect(Handle(), &r);
  m.Result = ToolHitCode(Frame(), POINT{GET_X_LPARAM(m.LParam) - r.left, GET_Y_LPARAM(m.LParam) - r.top});
}

void TDkFloatingWindowParent::TrackCloseButton() {
  HWND wnd = Handle();
  auto inside = [this, wnd](POINT screen) {
    RECT r, close = CloseButtonRect();
    GetWindowRect(wnd, &r);
    OffsetRect(&close, r.left, r.top);
    return PtInRect(&close, screen) != FALSE;
  };
  auto setDown = [this](bool down) {
    CloseButtonDown = down;
    RedrawFrame(fpCloseButton);
  };
  setDown(true);
  bool released = TrackButtonPress(wnd, inside, setDown);
  setDown(false);
  if (released && DockableWindow) DockableWindow->Close();
}

void TDkFloatingWindowParent::NonClientButton(cl::TMessage& m) {
  int code = static_cast<int>(m.WParam);
  POINT screen{GET_X_LPARAM(m.LParam), GET_Y_LPARAM(m.LParam)};
  if (m.Msg == WM_NCLBUTTONDBLCLK) {
    if (code == kHitFloatingCaption) {
      DockableWindow->DoubleClick();
      m.Result = 0;
      return;
    }
    cl::TCustomForm::WndProc(m);
    return;
  }
  if (code >= HTLEFT && code <= HTBOTTOMRIGHT) {
    if (DockableWindow->Resizable()) BeginSizing(*DockableWindow, code);
    m.Result = 0;
    return;
  }
  if (code == kHitCloseButton) {
    TrackCloseButton();
    m.Result = 0;
    return;
  }
  if (code == kHitFloatingCaption) {
    POINT client = DockableWindow->ScreenToClient(screen);
    BeginMoving(*DockableWindow, client.x, client.y);
    m.Result = 0;
    return;
  }
  cl::TCustomForm::WndProc(m);
}

void TDkFloatingWindowParent::Activation(cl::TMessage& m) {
  bool active = LOWORD(m.WParam) != WA_INACTIVE;
  HWND form = ParentForm && ParentForm->HandleAllocated() ? ParentForm->Handle() : nullptr;
  if (form) SendMessageA(form, WM_NCACTIVATE, active, 0);
  if (active) {
    if (!IsWindowVisible(Handle())) ActivateAnotherWindow(Handle());
    else if (form && reinterpret_cast<HWND>(m.LParam) != form) SetActiveWindow(form);
  }
  m.Result = 0;
}

void TDkFloatingWindowParent::MouseActivate(cl::TMessage& m) {
  m.Result = MA_NOACTIVATE;
  HWND wnd = Handle();
  SetWindowPos(wnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  if (DockableWindow && DockableWindow->FloatingMode() == fmOnTopOfParentForm && DockableWindow->ActivateParent &&
      ParentForm && ParentForm->HandleAllocated()) {
    if (GetActiveWindow() != wnd) SetActiveWindow(ParentForm->Handle());
    if (IsMdiChildForm(ParentForm)) BringWindowToTop(ParentForm->Handle());
  }
}

bool TDkFloatingWindowParent::DialogKey(WORD key, cl::TShiftState shift) {
  if (key == VK_ESCAPE && (shift & (cl::ssShift | cl::ssCtrl | cl::ssAlt)) == 0) {
    if (ParentForm && ParentForm->HandleAllocated()) ::SetFocus(ParentForm->Handle());
    return true;
  }
  return cl::TCustomForm::DialogKey(key, shift);
}

void TDkFloatingWindowParent::WndProc(cl::TMessage& m) {
  switch (m.Msg) {
    case WM_GETMINMAXINFO: {
      auto* info = reinterpret_cast<MINMAXINFO*>(m.LParam);
      info->ptMinTrackSize = POINT{1, 1};
      info->ptMaxTrackSize = POINT{32767, 32767};
      m.Result = 0;
      return;
    }
    case WM_NCCALCSIZE: {
      if (!DockableWindow) break;
      auto* rect = reinterpret_cast<RECT*>(m.LParam);
      if (m.WParam) rect = &reinterpret_cast<NCCALCSIZE_PARAMS*>(m.LParam)->rgrc[0];
      SIZE border;
      DockableWindow->FloatingBorderSize(border);
      InflateRect(rect, -border.cx, -border.cy);
      if (DockableWindow->ShowCaption()) rect->top += CaptionHeight();
      if (rect->bottom < rect->top) rect->bottom = rect->top;
      if (rect->right < rect->left) rect->right = rect->left;
      m.Result = 0;
      return;
    }
    case WM_NCPAINT:
      DrawFrame(false, nullptr, fpAll, reinterpret_cast<HRGN>(m.WParam));
      m.Result = 0;
      return;
    case WM_NCACTIVATE:
      m.Result = TRUE;
      return;
    case WM_NCHITTEST:
      HitTest(m);
      return;
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:
      if (DockableWindow) {
        NonClientButton(m);
        return;
      }
      break;
    case WM_NCRBUTTONUP:
      if (DockableWindow && DockableWindow->HandleAllocated()) {
        SendMessageA(DockableWindow->Handle(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(DockableWindow->Handle()),
                     m.LParam);
        m.Result = 0;
        return;
      }
      break;
    case WM_PRINT:
      m.Result = PrintWindowEmulation(
          Handle(), static_cast<UINT>(m.LParam), [this](HDC dc) { DrawFrame(true, dc, fpAll, nullptr); },
          reinterpret_cast<HDC>(m.WParam));
      return;
    case WM_CLOSE:
      if (cl::TCustomForm* frame = MdiFrameOf(ParentForm); frame && frame->HandleAllocated())
        SendMessageA(frame->Handle(), WM_CLOSE, 0, 0);
      m.Result = 0;
      return;
    case WM_ACTIVATE:
      Activation(m);
      return;
    case WM_MOUSEACTIVATE:
      MouseActivate(m);
      return;
    case WM_MOVE:
      cl::TCustomForm::WndProc(m);
      if (DockableWindow) DockableWindow->Moved();
      return;
  }
  cl::TCustomForm::WndProc(m);
}

}  // namespace dk
