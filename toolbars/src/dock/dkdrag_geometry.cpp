// The arithmetic of the drag and resize loops and the search for target docks.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "dock/dkdock.h"
#include "dock/dkdockable.h"
#include "dock/dkdrag.h"

namespace dk {

int DragMulDiv(int number, int numerator, int denominator) {
  if (denominator == 0) denominator = 1;
  int64_t product = static_cast<int64_t>(number) * numerator;
  int64_t half = std::llabs(denominator) / 2;
  bool negative = (product < 0) != (denominator < 0);
  int64_t q = (std::llabs(product) + half) / std::llabs(denominator);
  return static_cast<int>(negative ? -q : q);
}

int GrabSkew(int grab, int startSize) { return DragMulDiv(25, grab, std::max(1, startSize - 1)); }

RECT DragPreviewRect(POINT cursor, SIZE size, POINT grab, SIZE startSize) {
  int x = cursor.x - DragMulDiv(size.cx - 1, grab.x, std::max(1L, startSize.cx - 1));
  int y = cursor.y - DragMulDiv(size.cy - 1, grab.y, std::max(1L, startSize.cy - 1));
  return RECT{x, y, x + size.cx, y + size.cy};
}

bool InDockingZone(const RECT& dockRect, bool verticalDock, POINT cursor, POINT grab, SIZE startSize,
                   const RECT& preview) {
  RECT grown = dockRect;
  InflateRect(&grown, 3, 3);
  int gx = GrabSkew(grab.x, startSize.cx), gy = GrabSkew(grab.y, startSize.cy);
  if (cursor.x < grown.left + gx - 25 || cursor.x >= grown.right + gx) return false;
  if (verticalDock && (cursor.y < grown.top || cursor.y >= grown.bottom)) return false;
  if (cursor.y < grown.top + gy - 25 || cursor.y >= grown.bottom + gy) return false;
  RECT meet;
  return IntersectRect(&meet, &preview, &grown) != FALSE;
}

RECT PullFloatingPreview(RECT r, const RECT& work, SIZE border, int topNonClient) {
  RECT area = work;
  InflateRect(&area, -(border.cx + 4), -(border.cy + 4));
  int w = r.right - r.left, h = r.bottom - r.top;
  if (r.bottom < area.top) OffsetRect(&r, 0, area.top - r.bottom);
  if (r.top > area.bottom) OffsetRect(&r, 0, area.bottom - r.top);
  if (r.right < area.left) OffsetRect(&r, area.left - r.right, 0);
  if (r.left > area.right) OffsetRect(&r, area.right - r.left, 0);
  int highest = work.top - (topNonClient - 4);
  if (r.top < highest) OffsetRect(&r, 0, highest - r.top);
  r.right = r.left + w;
  r.bottom = r.top + h;
  return r;
}

POINT ClampToArea(POINT p, const RECT& area) {
  p.x = std::max(static_cast<LONG>(area.left), std::min(p.x, static_cast<LONG>(area.right - 1)));
  p.y = std::max(static_cast<LONG>(area.top), std::min(p.y, static_cast<LONG>(area.bottom - 1)));
  return p;
}

TDkRowChoice RowFromCentre(const std::vector<TDkDragRow>& rows, int centre, bool draggedFullSize) {
  int sum = 0;
  for (size_t i = 0; i < rows.size(); ++i) {
    int t = rows[i].Thickness;
    if (t == 0) continue;
    int d = rows[i].FullSize || draggedFullSize ? t / 2 : t / 4;
    if (centre < sum + d) return TDkRowChoice{static_cast<int>(i), true};
    if (!rows[i].FullSize && centre < sum + t - d) return TDkRowChoice{static_cast<int>(i), false};
    sum += t;
  }
  return TDkRowChoice{static_cast<int>(rows.size()), false};
}

bool SplitThresholdPassed(POINT start, POINT now, bool verticalDock) {
  int along = verticalDock ? now.y - start.y : now.x - start.x;
  return std::abs(along) >= 10;
}

TDkSizingEdges EdgesOfHitCode(int code) {
  TDkSizingEdges e;
  e.Left = code == HTLEFT || code == HTTOPLEFT || code == HTBOTTOMLEFT;
  e.Right = code == HTRIGHT || code == HTTOPRIGHT || code == HTBOTTOMRIGHT;
  e.Top = code == HTTOP || code == HTTOPLEFT || code == HTTOPRIGHT;
  e.Bottom = code == HTBOTTOM || code == HTBOTTOMLEFT || code == HTBOTTOMRIGHT;
  return e;
}

RECT ResizedRect(const RECT& start, TDkSizingEdges e, POINT delta, SIZE minimum, SIZE maximum) {
  RECT r = start;
  if (e.Left) r.left += delta.x;
  if (e.Right) r.right += delta.x;
  if (e.Top) r.top += delta.y;
  if (e.Bottom) r.bottom += delta.y;
  auto limit = [](LONG& low, LONG& high, bool lowMoves, LONG least, LONG most) {
    LONG size = high - low;
    LONG wanted = size;
    if (most > 0 && wanted > most) wanted = most;
    if (wanted < least) wanted = least;
    if (wanted == size) return;
    if (lowMoves) low = high - wanted;
    else high = low + wanted;
  };
  limit(r.left, r.right, e.Left, minimum.cx, maximum.cx);
  limit(r.top, r.bottom, e.Top, minimum.cy, maximum.cy);
  return r;
}

namespace {

void Visit(cl::TWinControl* control, TDkCustomDockableWindow& bar, std::vector<TDkDock*>& docks, bool root) {
  if ((!root && !control->Visible()) || control == &bar) return;
  static const TDkDockPosition order[] = {TDkDockPosition::dpTop, TDkDockPosition::dpBottom, TDkDockPosition::dpLeft,
                                          TDkDockPosition::dpRight};
  for (TDkDockPosition position : order) {
    for (int i = 0; i < control->ControlCount(); ++i) {
      auto* dock = dynamic_cast<TDkDock*>(control->Controls(i));
      if (dock && dock->Position() == position) Visit(dock, bar, docks, false);
    }
  }
  for (int i = 0; i < control->ControlCount(); ++i) {
    auto* child = dynamic_cast<cl::TWinControl*>(control->Controls(i));
    if (child && !dynamic_cast<TDkDock*>(child)) Visit(child, bar, docks, false);
  }
  auto* dock = dynamic_cast<TDkDock*>(control);
  if (dock && dock->AcceptsBar(&bar) && bar.IsDockableTo(dock) &&
      std::find(docks.begin(), docks.end(), dock) == docks.end())
    docks.push_back(dock);
}

}  // namespace

void CollectTargetDocks(cl::TWinControl* root, TDkCustomDockableWindow& bar, std::vector<TDkDock*>& docks) {
  if (root) Visit(root, bar, docks, true);
}

}  // namespace dk
