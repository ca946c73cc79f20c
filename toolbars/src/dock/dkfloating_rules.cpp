// The floating tool window's geometry and hit codes.
#include "dock/dkfloating_rules.h"

#include "dock/dkdockable.h"

namespace dk {

RECT ToolClientRect(const TDkToolFrame& f) {
  RECT r{f.Border.cx, f.Border.cy, f.Width - f.Border.cx, f.Height - f.Border.cy};
  if (f.ShowCaption) r.top += f.CaptionHeight;
  if (r.bottom < r.top) r.bottom = r.top;
  if (r.right < r.left) r.right = r.left;
  return r;
}

RECT ToolCaptionRect(const TDkToolFrame& f, bool withoutCloseButton) {
  int clientWidth = f.Width - 2 * f.Border.cx;
  RECT r{0, 0, clientWidth, f.CaptionHeight - 1};
  if (withoutCloseButton) r.right -= r.bottom - r.top;
  OffsetRect(&r, f.Border.cx, f.Border.cy);
  return r;
}

RECT ToolCloseButtonRect(const TDkToolFrame& f) {
  RECT r = ToolCaptionRect(f, false);
  r.left = r.right - f.CaptionHeight + 1;
  return r;
}

int ToolHitCode(const TDkToolFrame& f, POINT p) {
  if (f.ShowCaption) {
    RECT caption = ToolCaptionRect(f, false);
    if (PtInRect(&caption, p)) {
      RECT close = ToolCloseButtonRect(f);
      return f.CloseButton && PtInRect(&close, p) ? kHitCloseButton : kHitFloatingCaption;
    }
  }
  if (!f.Resizable) return HTNOWHERE;
  int bw = f.Border.cx, bh = f.Border.cy;
  bool left = p.x >= 0 && p.x < bw, right = p.x >= f.Width - bw - 1;
  bool top = p.y >= 0 && p.y < bh, bottom = p.y >= f.Height - bh - 1;
  if (!f.EightEdges) {
    if (top) return HTTOP;
    if (bottom) return HTBOTTOM;
    if (left) return HTLEFT;
    if (right) return HTRIGHT;
    return HTNOWHERE;
  }
  int corner = f.CaptionHeight - 1 + bw;
  if (left || right) {
    if (p.y < corner) return left ? HTTOPLEFT : HTTOPRIGHT;
    if (p.y >= f.Height - corner) return left ? HTBOTTOMLEFT : HTBOTTOMRIGHT;
    return left ? HTLEFT : HTRIGHT;
  }
  if (top || bottom) {
    if (p.x < corner) return top ? HTTOPLEFT : HTBOTTOMLEFT;
    if (p.x >= f.Width - corner) return top ? HTTOPRIGHT : HTBOTTOMRIGHT;
    return top ? HTTOP : HTBOTTOM;
  }
  return HTNOWHERE;
}

int ToolCloseRingColour(bool active, bool gradient) {
  if (gradient) return active ? COLOR_GRADIENTACTIVECAPTION : COLOR_GRADIENTINACTIVECAPTION;
  return active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION;
}

}  // namespace dk
