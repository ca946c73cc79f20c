#include "themed/dkxstatusbarlayout.h"

#include "platform/dkcommon.h"

namespace dk {

void CalcPanelLayout(std::vector<TPanelLayoutEntry>& entries, const RECT& area) {
  const int available = area.right - area.left;
  std::vector<TPanelLayoutEntry*> candidates;
  int sum = 0;
  for (TPanelLayoutEntry& e : entries) {
    e.Last = false;
    e.CurrentSize = e.Size;
    e.Visible = e.ViewPriority > 0;
    if (!e.Visible) continue;
    candidates.push_back(&e);
    sum += e.Size;
  }

  // Too narrow: drop the lowest view priorities, but never one of 100 and never the last one.
  SortList(candidates, [](TPanelLayoutEntry* a, TPanelLayoutEntry* b) { return b->ViewPriority - a->ViewPriority; });
  while (sum > available && candidates.size() >= 2 && candidates.back()->ViewPriority < 100) {
    candidates.back()->Visible = false;
    sum -= candidates.back()->CurrentSize;
    candidates.pop_back();
  }

  // Room left: the highest stretch priority takes the spare, up to its MaxSize.
  int spare = available - sum;
  if (spare > 0) {
    std::erase_if(candidates, [](TPanelLayoutEntry* e) { return e->StretchPriority == 0; });
    while (!candidates.empty() && spare > 0) {
      SortList(candidates,
               [](TPanelLayoutEntry* a, TPanelLayoutEntry* b) { return b->StretchPriority - a->StretchPriority; });
      TPanelLayoutEntry* e = candidates.front();
      if (e->MaxSize > 0 && e->CurrentSize < e->MaxSize && e->CurrentSize + spare > e->MaxSize) {
        spare -= e->MaxSize - e->CurrentSize;
        e->CurrentSize = e->MaxSize;
      } else {
        e->CurrentSize += spare;
        spare = 0;
      }
      candidates.erase(candidates.begin());
    }
  }

  int position = 0;
  for (TPanelLayoutEntry& e : entries) {
    if (e.Visible && position >= available) e.Visible = false;
    if (!e.Visible) {
      e.Rect = RECT{0, 0, 0, 0};
      continue;
    }
    e.Rect = RECT{area.left + position, area.top, area.left + position + e.CurrentSize, area.bottom};
    position += e.CurrentSize;
    e.Last = position == available;
  }
}

}  // namespace dk
