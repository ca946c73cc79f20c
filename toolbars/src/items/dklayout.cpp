#include "items/dklayout.h"

#include <algorithm>

namespace dk {

namespace {

class TPlacer {
 public:
  TPlacer(std::vector<TLayoutEntry>& e, const TLayoutParams& p) : e_(e), p_(p) {
    vertical_ = p.Orientation == TDkOrientation::Vertical;
  }

  TLayoutResult Run() {
    TLayoutResult r;
    SeparatorRules();
    for (auto& x : e_) x.Rect = RECT{0, 0, x.Width, x.Height};
    SameWidths();
    base_ = 0;
    for (auto& x : e_)
      if (x.Show) base_ += Along(x);
    Overflow(r);
    int across = 0;
    for (auto& x : e_)
      if (x.Show) across = std::max(across, Across(x));
    r.Base = vertical_ ? SIZE{across, base_} : SIZE{base_, across};

    wrap_ = p_.WrapLength;
    if (wrap_ > 0) wrap_ = std::max(1, wrap_ - static_cast<int>(p_.Margins.right));
    Place();
    total_.cx += p_.Margins.right;
    total_.cy += p_.Margins.bottom;

    if (vertical_) {
      for (auto& x : e_) {
        if (!x.Show) continue;
        int l = total_.cx - x.Rect.right, rr = total_.cx - x.Rect.left;
        x.Rect.left = l;
        x.Rect.right = rr;
      }
    }
    Scroll(r);
    if (p_.Toolbar) {
      for (auto& x : e_) {
        if (!x.Show || !x.RowBreak) continue;
        if (vertical_) {
          x.Rect.top = 0;
          x.Rect.bottom = total_.cy;
        } else {
          x.Rect.left = 0;
          x.Rect.right = total_.cx;
        }
      }
    }
    if (r.ChevronUsed) {
      for (auto& x : e_) {
        if (!x.Chevron) continue;
        int along = std::max(p_.AvailableLength - p_.ChevronSize, static_cast<int>(vertical_ ? total_.cy : total_.cx));
        x.Show = true;
        x.Rect = vertical_ ? RECT{0, along, total_.cx, along + p_.ChevronSize}
                           : RECT{along, 0, along + p_.ChevronSize, total_.cy};
      }
    }
    if (r.Base.cx == 0 || r.Base.cy == 0) {
      r.Base = kEmptyViewSize;
      total_.cx = std::max(total_.cx, kEmptyViewSize.cx);
      total_.cy = std::max(total_.cy, kEmptyViewSize.cy);
    }
    r.Total = total_;
    return r;
  }

 private:
  int Along(const TLayoutEntry& x) const { return vertical_ ? x.Rect.bottom - x.Rect.top : x.Rect.right - x.Rect.left; }
  int Across(const TLayoutEntry& x) const { return vertical_ ? x.Rect.right - x.Rect.left : x.Rect.bottom - x.Rect.top; }

  // Hides a separator that follows a shown separator or comes first; returns the extent hidden.
  int HideDoubledSeparators() {
    int hidden = 0;
    bool previousSeparator = true;
    for (auto& x : e_) {
      if (!x.Show) continue;
      if (x.Separator && previousSeparator) {
        x.Show = false;
        hidden += Along(x);
        continue;
      }
      previousSeparator = x.Separator;
    }
    return hidden;
  }

  int HideTrailingSeparators() {
    int hidden = 0;
    for (int i = static_cast<int>(e_.size()) - 1; i >= 0; --i) {
      if (!e_[i].Show) continue;
      if (!e_[i].Separator) break;
      e_[i].Show = false;
      hidden += Along(e_[i]);
    }
    return hidden;
  }

  void SeparatorRules() {
    for (auto& x : e_) {
      x.Show = x.Candidate && !x.Chevron;
      x.OffEdge = x.RowBreak = x.Clipped = false;
      x.Rect = RECT{0, 0, x.Width, x.Height};
    }
    HideDoubledSeparators();
    HideTrailingSeparators();
  }

  void SameWidths() {
    int widest = 0;
    for (auto& x : e_)
      if (x.Show && x.SameWidth) widest = std::max(widest, x.Width);
    for (auto& x : e_)
      if (x.Show && x.SameWidth) x.Rect.right = x.Rect.left + widest;
  }

  void Overflow(TLayoutResult& r) {
    bool chevron = std::any_of(e_.begin(), e_.end(), [](const TLayoutEntry& x) { return x.Chevron; });
    if (!chevron || p_.AvailableLength <= 0 || p_.AvailableLength >= base_) return;
    r.ChevronUsed = true;
    int available = p_.AvailableLength - p_.ChevronSize;
    while (available < base_) {
      int items = 0;
      for (auto& x : e_)
        if (x.Show && !x.Separator) ++items;
      if (items < 2) break;
      int last = -1;
      for (int i = static_cast<int>(e_.size()) - 1; i >= 0 && last < 0; --i)
        if (e_[i].Show) last = i;
      if (e_[last].Separator) {
        e_[last].Show = false;
        base_ -= Along(e_[last]);
      } else {
        TLayoutEntry* victim = LowestPriority();
        victim->Show = false;
        victim->OffEdge = true;
        if (!victim->Control) r.ChevronEnabled = true;
        base_ -= Along(*victim);
      }
      base_ -= HideDoubledSeparators();
    }
    base_ -= HideTrailingSeparators();
  }

  TLayoutEntry* LowestPriority() {
    if (!p_.Priority.empty()) {
      for (auto it = p_.Priority.rbegin(); it != p_.Priority.rend(); ++it) {
        TLayoutEntry& x = e_[*it];
        if (x.Show && !x.Separator) return &x;
      }
    }
    for (auto it = e_.rbegin(); it != e_.rend(); ++it)
      if (it->Show && !it->Separator) return &*it;
    return nullptr;
  }

  // Cursor along and across the rows.
  int& CursorAlong() { return vertical_ ? cy_ : cx_; }
  int& CursorAcross() { return vertical_ ? cx_ : cy_; }
  int StartAlong() const { return static_cast<int>(vertical_ ? p_.Margins.top : p_.Margins.left); }

  static void MoveTo(RECT& r, int x, int y) {
    OffsetRect(&r, std::max(0, x) - r.left, std::max(0, y) - r.top);
  }

  void Grow(const RECT& r) {
    total_.cx = std::max(total_.cx, static_cast<LONG>(r.right));
    total_.cy = std::max(total_.cy, static_cast<LONG>(r.bottom));
  }

  void Place() {
    cx_ = p_.Margins.left;
    cy_ = p_.Margins.top;
    total_ = SIZE{0, 0};
    rowFirst_ = -1;
    rowAcross_ = rowAlong_ = 0;
    rowWrapped_ = anyWrap_ = false;
    bool previousToolbarSize = false, any = false;
    for (int i = 0; i < static_cast<int>(e_.size()); ++i) {
      TLayoutEntry& x = e_[i];
      if (!x.Show) continue;
      if (any && previousToolbarSize && !x.ToolbarSize) {
        FinishRow(i, false);
        cx_ = p_.Margins.left;
        cy_ = total_.cy;
      }
      any = true;
      previousToolbarSize = x.ToolbarSize;
      PlaceInRow(i);
      if (x.ToolbarSize && !vertical_) cx_ += x.Rect.right - x.Rect.left;
      else cy_ += x.Rect.bottom - x.Rect.top;
      Grow(x.Rect);
    }
    FinishRow(static_cast<int>(e_.size()), true);
  }

  // The along extent of the shown items after index up to the next separator.
  int FollowingGroup(int index) const {
    int sum = 0;
    for (int j = index + 1; j < static_cast<int>(e_.size()); ++j) {
      if (!e_[j].Show) continue;
      if (e_[j].Separator) break;
      sum += Along(e_[j]);
    }
    return sum;
  }

  void PlaceInRow(int i) {
    TLayoutEntry& x = e_[i];
    if (rowFirst_ < 0) StartRow(i);
    if (wrap_ > 0 && CursorAlong() > 0) {
      int end = CursorAlong() + Along(x);
      if (x.Separator && ((rowWrapped_ && !x.NoLineBreak) || end + FollowingGroup(i) > wrap_)) {
        CursorAlong() = 0;
        CursorAcross() += rowAcross_;
        FinishRow(i, false);
        x.RowBreak = true;
        x.Rect = vertical_ ? RECT{0, 0, kRowBreakExtent, 0} : RECT{0, 0, 0, kRowBreakExtent};
        MoveTo(x.Rect, cx_, cy_);
        Grow(x.Rect);
        CursorAlong() = StartAlong();
        CursorAcross() += kRowBreakExtent;
        return;
      }
      if (end > wrap_) {
        CursorAlong() = StartAlong();
        CursorAcross() += rowAcross_;
        FinishRow(i, false);
        rowWrapped_ = anyWrap_ = true;
        StartRow(i);
      }
    }
    rowAcross_ = std::max(rowAcross_, Across(x));
    rowAlong_ = std::max(rowAlong_, Along(x));
    rowLast_ = i;
    MoveTo(x.Rect, cx_, cy_);
  }

  void StartRow(int i) {
    rowFirst_ = i;
    rowLast_ = -1;
    rowAcross_ = rowAlong_ = 0;
    rowAcrossStart_ = CursorAcross();
    rowWrapped_ = false;
  }

  void FinishRow(int end, bool final) {
    if (rowFirst_ < 0 || rowLast_ < 0) {
      rowFirst_ = -1;
      return;
    }
    if (anyWrap_ && !p_.ChevronPopup) {
      // The wrap length less the right margin, which the total gains at the end.
      LONG& along = vertical_ ? total_.cy : total_.cx;
      along = std::max(along, static_cast<LONG>(wrap_));
    }
    int rowAcross = rowAcross_;
    if (p_.Toolbar && final && !anyWrap_ && p_.Orientation != TDkOrientation::Floating) {
      rowAcross = std::max(rowAcross, static_cast<int>(vertical_ ? total_.cx : total_.cy) - rowAcrossStart_);
    }
    int firstRight = -1;
    for (int i = rowFirst_; i < end && i <= rowLast_; ++i) {
      TLayoutEntry& x = e_[i];
      if (!x.Show || x.RowBreak) continue;
      if (p_.Toolbar) {
        if (x.Separator || x.Stretch) SetAcross(x, rowAcrossStart_, rowAcross);
        else SetAcross(x, rowAcrossStart_ + (rowAcross - Across(x)) / 2, Across(x));
      } else if (!x.ToolbarSize) {
        // Rows of a popup run across the items: each takes the row's full width.
        x.Rect.right = x.Rect.left + (vertical_ ? rowAcross : rowAlong_);
      }
      if (x.RightAlign && firstRight < 0) firstRight = i;
      Grow(x.Rect);
    }
    if (firstRight >= 0) {
      int lastEnd = 0;
      for (int i = rowFirst_; i <= rowLast_; ++i)
        if (e_[i].Show && !e_[i].RowBreak) lastEnd = vertical_ ? e_[i].Rect.bottom : e_[i].Rect.right;
      int totalAlong = vertical_ ? total_.cy : total_.cx;
      int limit = p_.WrapLength > 0 ? std::min(p_.WrapLength, totalAlong) : totalAlong;
      int shift = limit - lastEnd;
      if (shift > 0) {
        for (int i = firstRight; i <= rowLast_; ++i) {
          if (!e_[i].Show || e_[i].RowBreak) continue;
          if (vertical_) OffsetRect(&e_[i].Rect, 0, shift);
          else OffsetRect(&e_[i].Rect, shift, 0);
          Grow(e_[i].Rect);
        }
      }
    }
    rowFirst_ = -1;
  }

  void SetAcross(TLayoutEntry& x, int start, int extent) {
    if (vertical_) {
      x.Rect.left = start;
      x.Rect.right = start + extent;
    } else {
      x.Rect.top = start;
      x.Rect.bottom = start + extent;
    }
  }

  void Scroll(TLayoutResult& r) {
    int maxH = p_.MaximumHeight;
    if (maxH > 0 && total_.cy > maxH) {
      int limit = total_.cy - maxH;
      int offset = std::max(0, std::min(p_.ScrollOffset, limit));
      r.ScrollOffset = offset;
      r.TopArrow = offset > 0;
      r.BottomArrow = offset < limit;
      for (auto& x : e_) {
        OffsetRect(&x.Rect, 0, -offset);
        if (!x.Show) continue;
        if ((r.TopArrow && x.Rect.top < kScrollArrowHeight) ||
            (r.BottomArrow && x.Rect.bottom > maxH - kScrollArrowHeight)) {
          x.Show = false;
          x.Clipped = true;
        }
      }
      total_.cy = maxH;
    } else {
      r.ScrollOffset = 0;
      r.TopArrow = r.BottomArrow = false;
    }
  }

  std::vector<TLayoutEntry>& e_;
  const TLayoutParams& p_;
  bool vertical_ = false;
  int base_ = 0, wrap_ = 0;
  int cx_ = 0, cy_ = 0;
  SIZE total_{};
  int rowFirst_ = -1, rowLast_ = -1, rowAcross_ = 0, rowAlong_ = 0, rowAcrossStart_ = 0;
  bool rowWrapped_ = false, anyWrap_ = false;
};

}  // namespace

TLayoutResult LayoutEntries(std::vector<TLayoutEntry>& entries, const TLayoutParams& params) {
  return TPlacer(entries, params).Run();
}

}  // namespace dk
