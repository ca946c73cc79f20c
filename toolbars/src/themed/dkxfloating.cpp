#include "themed/dkxfloating.h"

#include <cstdlib>
#include <memory>
#include <string>

#include "classlib/graphics.h"
#include "platform/dkcommon.h"
#include "platform/winhandles.h"
#include "themed/dkxhelpers.h"

namespace dk {

RECT SnapToWorkArea(const RECT& window, const RECT& workArea, int distance) {
  RECT r = window;
  if (distance <= 0) return r;
  const int w = r.right - r.left, h = r.bottom - r.top;
  if (std::abs(r.left - workArea.left) < distance) OffsetRect(&r, workArea.left - r.left, 0);
  else if (std::abs(r.right - workArea.right) < distance) OffsetRect(&r, workArea.right - r.right, 0);
  if (std::abs(r.top - workArea.top) < distance) OffsetRect(&r, 0, workArea.top - r.top);
  else if (std::abs(r.bottom - workArea.bottom) < distance) OffsetRect(&r, 0, workArea.bottom - r.bottom);
  r.right = r.left + w;
  r.bottom = r.top + h;
  return r;
}

void TDkxFloatingWindowParent::DrawFrame(bool drawToDC, HDC dc, unsigned parts, HRGN region) {
  TDkxTheme* theme = CurrentTheme();
  if (!theme || !DockableWindow) {
    TDkFloatingWindowParent::DrawFrame(drawToDC, dc, parts, region);
    return;
  }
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
    RECT window;
    GetWindowRect(wnd, &window);
    const int w = window.right - window.left, h = window.bottom - window.top;
    RECT client;
    GetClientRect(wnd, &client);
    POINT origin{0, 0};
    ::ClientToScreen(wnd, &origin);
    OffsetRect(&client, origin.x - window.left, origin.y - window.top);
    ExcludeClipRect(dc, client.left, client.top, client.right, client.bottom);

    const std::string caption = Caption();
    TDkxWindowPaintInfo info{};
    info.FrameWindow = wnd;
    info.ToolbarWindow = DockableWindow->HandleAllocated() ? DockableWindow->Handle() : nullptr;
    info.ViewType = WindowViewTypeOf(DockableWindow);
    info.ClientWidth = ClientWidth();
    info.ClientHeight = ClientHeight();
    info.Caption = caption.c_str();
    info.EffectiveColour = EffectiveColour(DockableWindow);
    if (DockableWindow->CloseButton()) info.CloseButtonState = CloseButtonDown ? 5 : closeHot_ ? 3 : 1;
    info.Flags = wfShowBorder | (DockableWindow->ShowCaption() ? wfShowCaption : 0u) |
                 (DockableWindow->InactiveCaption() ? 0u : wfActive) | (DockableWindow->CloseButton() ? wfCloseButton : 0u);
    cl::TCanvas canvas(dc);
    theme->DrawFloatingFrame(canvas, RECT{0, 0, w, h}, info);
  }
  if (own) ReleaseDC(wnd, own);
}

void TDkxFloatingWindowParent::SetCloseHot(bool hot) {
  if (closeHot_ == hot) return;
  closeHot_ = hot;
  RedrawFrame(fpCloseButton | fpCaption);
}

void TDkxFloatingWindowParent::WndProc(cl::TMessage& m) {
  switch (m.Msg) {
    case WM_ERASEBKGND:
      if (!CurrentTheme()) break;
      m.Result = 1;
      return;
    case WM_NCMOUSEMOVE:
      SetCloseHot(m.WParam == 2001);
      if (!tracking_ && HandleAllocated()) {
        TRACKMOUSEEVENT t{sizeof t, TME_LEAVE | TME_NONCLIENT, Handle(), 0};
        tracking_ = TrackMouseEvent(&t) != FALSE;
      }
      break;
    case WM_NCMOUSELEAVE:
      tracking_ = false;
      SetCloseHot(false);
      break;
    case WM_WINDOWPOSCHANGING: {
      auto* pos = reinterpret_cast<WINDOWPOS*>(m.LParam);
      if (SnapDistance > 0 && HandleAllocated() && !(pos->flags & SWP_NOMOVE)) {
        RECT now;
        GetWindowRect(Handle(), &now);
        const bool resizing = !(pos->flags & SWP_NOSIZE) &&
                              (pos->cx != now.right - now.left || pos->cy != now.bottom - now.top);
        if (!resizing) {
          RECT r{pos->x, pos->y, pos->x + (now.right - now.left), pos->y + (now.bottom - now.top)};
          MONITORINFO info{sizeof info};
          if (GetMonitorInfoA(MonitorFromRect(&r, MONITOR_DEFAULTTONEAREST), &info)) {
            r = SnapToWorkArea(r, info.rcWork, SnapDistance);
            pos->x = r.left;
            pos->y = r.top;
          }
        }
      }
      break;
    }
    default:
      break;
  }
  TDkFloatingWindowParent::WndProc(m);
}

}  // namespace dk
