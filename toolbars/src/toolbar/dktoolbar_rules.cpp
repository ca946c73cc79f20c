#include "toolbar/dktoolbar_rules.h"

#include <algorithm>
#include <cstdlib>

namespace dk {

TDkViewLimits ViewLimits(const TDkViewLimitInput& in) {
  TDkViewLimits out;
  const bool vertical = in.Kind == dkVerticalDock;
  out.Orientation = in.Kind == dkFloating ? TDkOrientation::Floating
                    : vertical            ? TDkOrientation::Vertical
                                          : TDkOrientation::Horizontal;
  const int ncAlong = vertical ? in.NonClient.cy : in.NonClient.cx;
  switch (in.Kind) {
    case dkFloating:
      out.WrapLimit = in.FloatingWidth;
      break;
    case dkHorizontalDock:
    case dkVerticalDock:
      if (in.Shrink == TDkShrinkMode::dksmChevron) out.ChevronLimit = std::max(0, in.AssignedLength - ncAlong);
      if (in.Shrink == TDkShrinkMode::dksmWrap) out.WrapLimit = std::max(0, in.DockLength - in.BoundAlong - ncAlong);
      break;
    case dkNotDocked:
      if (in.AnchoredLeftRight || !in.AutoResize) {
        int limit = std::max(0, in.Width - static_cast<int>(in.NonClient.cx));
        if (in.Shrink == TDkShrinkMode::dksmChevron) out.ChevronLimit = limit;
        if (in.Shrink == TDkShrinkMode::dksmWrap) out.WrapLimit = limit;
      }
      break;
  }
  return out;
}

std::vector<TDkFloatingSize> BuildFloatingSizes(const std::function<TDkFloatingLayout(int)>& layout,
                                                int minimumWidth) {
  std::vector<TDkFloatingSize> list;
  TDkFloatingLayout first = layout(0);
  list.push_back({first.Size, first.Lines, 0});
  int request = first.Size.cx - 1;
  while (request >= minimumWidth && request > 0) {
    TDkFloatingLayout r = layout(request);
    if (r.Size.cx > request) break;
    if (r.Size.cx < request) {
      request = r.Size.cx;
      continue;
    }
    TDkFloatingSize entry{r.Size, r.Lines, request};
    if (list.back().Lines == r.Lines) list.back() = entry;
    else list.push_back(entry);
    --request;
  }
  return list;
}

bool ResizeSortsByHeight(int hitCode) { return hitCode == HTTOP || hitCode == HTBOTTOM; }

namespace {
int Extent(const TDkFloatingSize& s, bool byHeight) { return byHeight ? s.Size.cy : s.Size.cx; }
}  // namespace

void SortFloatingSizes(std::vector<TDkFloatingSize>& sizes, bool byHeight) {
  std::stable_sort(sizes.begin(), sizes.end(), [byHeight](const TDkFloatingSize& a, const TDkFloatingSize& b) {
    return Extent(a, byHeight) > Extent(b, byHeight);
  });
}

int FloatingSnapDistance(const std::vector<TDkFloatingSize>& sizes, int current, bool byHeight) {
  int snap = kFloatingSnapDistance;
  if (current < 0 || current >= static_cast<int>(sizes.size())) return snap;
  const int here = Extent(sizes[current], byHeight);
  for (int neighbour : {current - 1, current + 1}) {
    if (neighbour < 0 || neighbour >= static_cast<int>(sizes.size())) continue;
    snap = std::min(snap, std::abs(Extent(sizes[neighbour], byHeight) - here) - 1);
  }
  return std::max(0, snap);
}

int ChooseFloatingSize(const std::vector<TDkFloatingSize>& sizes, int current, int snap, int requested,
                       bool byHeight) {
  const int n = static_cast<int>(sizes.size());
  if (n == 0) return -1;
  if (current < 0 || current >= n) current = 0;
  const int here = Extent(sizes[current], byHeight);
  if (std::abs(requested - here) <= snap) return current;
  if (requested > here) {
    // Growing: from the large end (the front), the first size the extent reached.
    for (int i = 0; i < current; ++i)
      if (Extent(sizes[i], byHeight) <= requested) return i;
    return current;
  }
  // Shrinking: from the small end (the back), the first size the extent went below.
  for (int i = n - 1; i > current; --i)
    if (Extent(sizes[i], byHeight) >= requested) return i;
  return current;
}

TDkAltOutcome AltKeyOutcome(bool opened, char key) {
  if (opened) return TDkAltOutcome::Opened;
  return key == '-' ? TDkAltOutcome::DefaultProcessing : TDkAltOutcome::Beep;
}

}  // namespace dk
