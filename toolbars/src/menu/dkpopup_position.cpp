// Where a popup goes: inside the monitor rectangle, beside or away from the item it came from.
#include <algorithm>

#include "menu/dkpopup.h"

namespace dk {

namespace {


// Shown parent items the popup at (x, y) touches or covers (edges included).
int CoveredItems(const TDkPopupParent& parent, int x, int y, int w, int h) {
  int n = 0;
  for (const RECT& r : parent.ShownItems)
    if (x <= r.right && r.left <= x + w && y <= r.bottom && r.top <= y + h) ++n;
  return n;
}

// Whether the popup at (x, y) covers part of rect (an empty rectangle is never covered).
bool Overlaps(const RECT& rect, int x, int y, int w, int h) {
  return x < rect.right && rect.left < x + w && y < rect.bottom && rect.top < y + h;
}

}  // namespace

void AdjustPopupPositionOf(TDkPopupPosition& p, const TDkPopupParent& parent) {
  const RECT& m = p.MonitorRect;
  const RECT& item = p.ParentItemRect;
  const int w = p.Width, h = p.Height;
  const bool vertical = parent.Exists && parent.Vertical;

  // Vertical fit.
  if (p.Y + h > m.bottom && !vertical) {
    int tryY = p.PositionAsSubmenu ? item.bottom + p.BorderY - h : item.top - h;
    if (tryY >= m.top) p.Y = tryY;
  }
  if (p.Y + h > m.bottom) p.Y = m.bottom - h;
  if (p.Y < m.top) p.Y = m.top;

  if (p.PositionAsSubmenu) {
    const int leftX = (parent.Exists ? item.left + p.BorderX : p.X) - w;
    const bool asked = p.Opposite;
    if (asked || p.X + w > m.right) {
      int x = leftX;
      bool opposite = true;
      if (asked && x < m.left) {
        // The left falls off the monitor: the right side once more, the left when it does not fit.
        if (p.X + w <= m.right) {
          x = p.X;
          opposite = false;
        }
      }
      p.X = x;
      p.Opposite = opposite;
    } else {
      p.Opposite = false;
    }
    p.X = std::max(p.X, static_cast<int>(m.left));
  } else {
    if (!parent.Exists && p.Alignment == 1 && p.X < m.left) p.X += w;
    if (p.X + w > m.right) p.X = (parent.Exists || p.Alignment != 0) ? m.right - w : p.X - w;
    p.X = std::max(p.X, static_cast<int>(m.left));
    if (vertical) {
      if (item.right + w <= m.right &&
          (CoveredItems(parent, item.right, p.Y, w, h) < CoveredItems(parent, p.X, p.Y, w, h) ||
           Overlaps(item, p.X, p.Y, w, h)))
        p.X = item.right;
      if (Overlaps(item, p.X, p.Y, w, h)) {
        p.Y = item.bottom + h > m.bottom ? item.top - h : item.bottom;
        p.Y = std::max(p.Y, static_cast<int>(m.top));
      }
    } else {
      if (item.top - h >= m.top &&
          (CoveredItems(parent, p.X, item.top - h, w, h) < CoveredItems(parent, p.X, p.Y, w, h) ||
           Overlaps(item, p.X, p.Y, w, h)))
        p.Y = item.top - h;
      if (Overlaps(item, p.X, p.Y, w, h)) {
        p.X = item.right + w > m.right ? item.left - w : item.right;
        p.X = std::max(p.X, static_cast<int>(m.left));
      }
    }
  }

  // The direction the popup grows from its item.
  uint8_t d = 0;
  if (p.PositionAsSubmenu) {
    d = 2 * p.X + w < item.left + item.right ? pdLeftward : pdRightward;
  } else {
    if (p.Y >= item.bottom) d |= pdDownward;
    else if (p.Y + h <= item.top) d |= pdUpward;
    if (p.X >= item.right) d |= pdRightward;
    else if (p.X + w <= item.left) d |= pdLeftward;
  }
  p.AnimationDirection = d;
}

}  // namespace dk
