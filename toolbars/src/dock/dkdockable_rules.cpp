// The dockable window's frame and placement arithmetic.
#include "dock/dkdockable_rules.h"

namespace dk {

namespace {

// Indexed by TDkDragHandleStyle (dhDouble, dhNone, dhSingle).
constexpr int kHandleSize[2][3] = {{9, 0, 6}, {14, 14, 14}};
constexpr int kGripStart[2][3] = {{2, 0, 1}, {3, 0, 5}};

int StyleIndex(TDkDragHandleStyle style) {
  int i = static_cast<int>(style);
  return i >= 0 && i <= 2 ? i : 2;
}

}  // namespace

int DragHandleSizeFor(bool closeButtonWhenDocked, TDkDragHandleStyle style) {
  return kHandleSize[closeButtonWhenDocked ? 1 : 0][StyleIndex(style)];
}

int GripStartFor(bool closeButtonWhenDocked, TDkDragHandleStyle style) {
  return kGripStart[closeButtonWhenDocked ? 1 : 0][StyleIndex(style)];
}

SIZE DockedNonClientSizeFor(bool allowDrag, bool verticalDock, int handleSize) {
  SIZE s{4, 4};
  if (allowDrag) {
    if (verticalDock) s.cy += handleSize;
    else s.cx += handleSize;
  }
  return s;
}

RECT DockedCloseButtonRectFor(bool verticalDock, int clientWidth, int handleSize) {
  int side = handleSize - 3;
  POINT at = verticalDock ? POINT{clientWidth - handleSize + 5, 3} : POINT{3, 2};
  return RECT{at.x, at.y, at.x + side, at.y + side};
}

int DockedHitCode(POINT windowPoint, bool allowDrag, bool closeButtonShown, const RECT& closeButton) {
  if (allowDrag && closeButtonShown && PtInRect(&closeButton, windowPoint)) return kHitCloseButton;
  return kHitDragArea;
}

bool OverDragHandle(POINT windowPoint, bool verticalDock, int handleSize) {
  int along = verticalDock ? windowPoint.y : windowPoint.x;
  return along < handleSize + 2;
}

POINT KeptOnScreen(const RECT& rect, const RECT& work, bool onlyIfOff) {
  POINT p{rect.left, rect.top};
  RECT common;
  if (onlyIfOff && IntersectRect(&common, &rect, &work)) return p;
  int w = rect.right - rect.left, h = rect.bottom - rect.top;
  if (p.x + w > work.right) p.x = work.right - w;
  if (p.y + h > work.bottom) p.y = work.bottom - h;
  if (p.x < work.left) p.x = work.left;
  if (p.y < work.top) p.y = work.top;
  return p;
}

}  // namespace dk
