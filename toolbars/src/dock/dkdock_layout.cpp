#include "dock/dkdock_layout.h"

#include <algorithm>

#include "platform/dkcommon.h"

namespace dk {

std::vector<int> SortedMemberOrder(const std::vector<TDkLayoutBar>& bars, int dragged, bool dragSplitting) {
  std::vector<int> order(bars.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  SortList(order, [&bars](int a, int b) {
    if (bars[a].DockRow != bars[b].DockRow) return bars[a].DockRow < bars[b].DockRow ? -1 : 1;
    if (bars[a].DockPos != bars[b].DockPos) return bars[a].DockPos < bars[b].DockPos ? -1 : 1;
    return 0;
  });
  if (dragged >= 0 && dragSplitting && dragged < static_cast<int>(order.size())) {
    // Back to the index it had before the sort.
    order.erase(std::find(order.begin(), order.end(), dragged));
    order.insert(order.begin() + dragged, dragged);
  }
  return order;
}

namespace {

class TRowLayout {
 public:
  explicit TRowLayout(const TDkLayoutRequest& request) : req_(request), bars_(request.Bars) {}

  TDkLayoutResult Run() {
    int n = static_cast<int>(bars_.size());
    res_.Order = SortedMemberOrder(bars_, req_.Dragged, req_.DragSplitting);
    res_.Slots.assign(n, RowSlot{});
    for (int i = 0; i < n; ++i) {
      highest_ = std::max(highest_, bars_[i].DockRow);
      if (bars_[i].Shown) res_.Empty = false;
    }
    // Every member starts at its wanted row and offset.
    for (int i = 0; i < n; ++i) {
      RowSlot& s = res_.Slots[i];
      s.Row = bars_[i].DockRow;
      s.ShownRow = bars_[i].Shown ? bars_[i].DockRow : -1;
      s.Offset = bars_[i].DockPos;
    }
    // Rows of their own: first for a new-row request of a drag, then for full-size windows.
    if (!req_.LimitToOneRow) OwnRows([](const TDkLayoutBar& b) { return b.NewRowWanted; });
    OwnRows([](const TDkLayoutBar& b) { return b.FullSize; });
    // Empty rows are squeezed out.
    for (int r = 0; r <= highest_;) {
      bool named = false;
      for (const RowSlot& s : res_.Slots) named = named || s.Row == r;
      if (named) {
        ++r;
        continue;
      }
      for (RowSlot& s : res_.Slots) {
        if (s.Row > r) --s.Row;
        if (s.ShownRow > r) --s.ShownRow;
      }
      --highest_;
    }
    // Each row in turn (a wrap adds rows below).
    for (int r = 0; r <= highest_; ++r) LayoutRow(r);
    res_.HighestRow = highest_;
    return res_;
  }

 private:
  template <class Flag>
  void OwnRows(Flag flag) {
    for (int r = 0; r <= highest_; ++r) {
      for (int i : res_.Order) {
        if (!flag(bars_[i]) || res_.Slots[i].Row != r) continue;
        bool shared = false;
        for (int j = 0; j < static_cast<int>(bars_.size()); ++j) shared = shared || (j != i && res_.Slots[j].Row == r);
        if (!shared) continue;
        for (int j = 0; j < static_cast<int>(bars_.size()); ++j) {
          if (j == i) continue;
          if (res_.Slots[j].Row >= r) ++res_.Slots[j].Row;
          if (res_.Slots[j].ShownRow >= r) ++res_.Slots[j].ShownRow;
        }
        ++highest_;
      }
    }
  }

  void LayoutRow(int r) {
    std::vector<int> row;  // the kept windows of r, in sorted order
    int sum = 0, total = 0;
    const int space = req_.RowSpace;
    for (size_t k = 0; k < res_.Order.size(); ++k) {
      int i = res_.Order[k];
      RowSlot& s = res_.Slots[i];
      if (s.ShownRow != r) continue;
      s.NaturalLength = bars_[i].NaturalLength;
      s.Length = s.NaturalLength;
      s.Shrink = bars_[i].Shrink;
      s.MinLength = std::min(bars_[i].MinLength, s.NaturalLength);
      sum += s.Shrink == TDkShrinkMode::dksmChevron ? s.MinLength : s.NaturalLength;
      if (!row.empty() && sum > space && !req_.LimitToOneRow) {
        // Wrap: this window and every later member move down a row (per field: -1 stays).
        for (size_t m = k; m < res_.Order.size(); ++m) {
          RowSlot& t = res_.Slots[res_.Order[m]];
          if (t.Row >= r) ++t.Row;
          if (t.ShownRow >= r) ++t.ShownRow;
        }
        ++highest_;
        break;
      }
      total += s.NaturalLength;
      row.push_back(i);
    }
    if (row.empty()) return;
    int excess = total - space;
    auto slot = [this, &row](size_t k) -> RowSlot& { return res_.Slots[row[k]]; };
    const int dragged = req_.Dragged;
    int draggedK = -1;
    for (size_t k = 0; k < row.size(); ++k) {
      if (row[k] == dragged) draggedK = static_cast<int>(k);
    }

    // Wanted offsets, gaps and overlaps.
    int end = 0, minSum = 0, draggedWanted = 0, prevWanted = 0, prevLength = 0;
    for (size_t k = 0; k < row.size(); ++k) {
      RowSlot& s = slot(k);
      const TDkLayoutBar& b = bars_[row[k]];
      int wanted = b.DockPos;
      if ((b.FullSize || b.Stretch) && end == 0) wanted = 0;
      if (row[k] == dragged) draggedWanted = wanted;
      wanted = std::max(wanted, minSum);
      if (wanted > end) {
        if (excess > 0) {
          wanted = end;
        } else {
          s.GapBefore = wanted - end;
          end = wanted;
        }
      }
      if (k > 0 && wanted < prevWanted + prevLength) s.Overlap = prevWanted + prevLength - wanted;
      end += s.Length;
      minSum += s.MinLength;
      prevWanted = wanted;
      prevLength = s.Length;
    }

    // Room for the dragged window.
    if (excess < 0 && draggedK >= 0) {
      int reach = 0;
      for (int k = 0; k < draggedK; ++k) reach += slot(k).GapBefore + slot(k).Length;
      int amount = reach - draggedWanted, removed = 0;
      for (int k = draggedK - 1; k >= 0 && amount > 0; --k) {
        int take = std::min(slot(k).GapBefore, amount);
        slot(k).GapBefore -= take;
        amount -= take;
        removed += take;
      }
      if (removed > 0 && draggedK + 1 < static_cast<int>(row.size())) slot(draggedK + 1).GapBefore += removed;
    }

    // The gaps close from the end when the row is too long.
    int used = 0;
    for (size_t k = 0; k < row.size(); ++k) used += slot(k).GapBefore + slot(k).Length;
    int over = used - space;
    for (size_t k = row.size(); k-- > 0 && over > 0;) {
      int take = std::min(slot(k).GapBefore, over);
      slot(k).GapBefore -= take;
      over -= take;
    }

    // Overlaps resolved by shrinking chevron windows before the overlapping one.
    int remaining = std::max(excess, 0);
    if (excess > 0) {
      int budget = 0;
      for (size_t k = 0; k < row.size(); ++k) {
        budget = std::min(budget + slot(k).Overlap, remaining);
        if (row[k] == dragged && row.size() > 1) res_.DragMaySplit = true;
        for (size_t j = k; j-- > 0 && budget > 0;) {
          RowSlot& p = slot(j);
          if (p.Shrink == TDkShrinkMode::dksmChevron) {
            int take = std::min(p.Length - p.MinLength, budget);
            if (take > 0) {
              p.Length -= take;
              budget -= take;
              remaining -= take;
            }
          }
          if (row[j] == dragged) break;
        }
      }
    }

    // What is still too long, from the end of the row.
    for (size_t k = row.size(); k-- > 0 && remaining > 0;) {
      RowSlot& s = slot(k);
      if (s.Shrink == TDkShrinkMode::dksmNone) continue;
      if (s.Shrink == TDkShrinkMode::dksmWrap && row.size() > 1) continue;
      int take = std::min(s.Length - s.MinLength, remaining);
      if (take > 0) {
        s.Length -= take;
        remaining -= take;
      }
    }

    // Place.
    int offset = 0;
    for (size_t k = 0; k < row.size(); ++k) {
      RowSlot& s = slot(k);
      const TDkLayoutBar& b = bars_[row[k]];
      if (b.FullSize || b.Stretch) {
        s.Length += s.GapBefore;
        s.GapBefore = 0;
      }
      offset += s.GapBefore;
      if (b.FullSize) s.Length = std::max(s.Length, space);
      if (b.Stretch) {
        if (k + 1 < row.size()) {
          s.Length += slot(k + 1).GapBefore;
          slot(k + 1).GapBefore = 0;
        } else {
          s.Length = std::max(s.Length, space - offset);
        }
      }
      s.Offset = offset;
      offset += s.Length;
    }
  }

  const TDkLayoutRequest& req_;
  const std::vector<TDkLayoutBar>& bars_;
  TDkLayoutResult res_;
  int highest_ = -1;
};

}  // namespace

TDkLayoutResult LayoutDockRows(const TDkLayoutRequest& request) { return TRowLayout(request).Run(); }

void LayDockRowsAcross(const TDkLayoutRequest& request, TDkLayoutResult& res, const TDkRelayout& relayout) {
  const std::vector<TDkLayoutBar>& bars = request.Bars;
  res.Places.assign(bars.size(), TDkLayoutPlace{});
  res.RowThickness.clear();
  int cross = 0;
  for (int r = 0; r <= res.HighestRow; ++r) {
    int thickness = 0;
    std::vector<int> row;
    for (int i : res.Order) {
      RowSlot& s = res.Slots[i];
      if (s.ShownRow != r) continue;
      row.push_back(i);
      const TDkLayoutBar& b = bars[i];
      TDkLayoutPlace& p = res.Places[i];
      p.CurrentSize = s.Length >= s.NaturalLength ? 0 : s.Length;
      int own;
      if (s.Shrink != TDkShrinkMode::dksmNone && p.CurrentSize != b.CurrentSize) {
        own = relayout ? relayout(i, p.CurrentSize) : b.BaseThickness;
        s.Relayout = true;
      } else if (s.Shrink == TDkShrinkMode::dksmWrap && s.Length < s.NaturalLength) {
        own = b.ClientThickness;
      } else {
        own = b.BaseThickness;
      }
      p.OwnThickness = own;
      thickness = std::max(thickness, own);
    }
    if (thickness != 0) thickness += 4;
    for (int i : row) {
      TDkLayoutPlace& p = res.Places[i];
      p.Along = res.Slots[i].Offset;
      p.Cross = cross;
      p.Length = res.Slots[i].Length;
      p.Thickness = thickness;
      p.Moved = true;
    }
    res.RowThickness.push_back(thickness);
    cross += thickness;
  }
  res.Thickness = cross;
}

TDkLayoutResult LayoutDock(const TDkLayoutRequest& request, const TDkRelayout& relayout) {
  TDkLayoutResult res = LayoutDockRows(request);
  LayDockRowsAcross(request, res, relayout);
  return res;
}

}  // namespace dk
