// The placing of a view's items in rows: visibility of separators, the overflow (chevron) rule,
// wrapping, finishing rows, right alignment, mirroring of vertical views and popup scrolling.
// Pure: plain records in, rectangles and flags out.
#pragma once

#include <windows.h>

#include <vector>

namespace dk {

enum class TDkOrientation : unsigned char { Horizontal = 0, Vertical = 1, Floating = 2 };

// Height of a popup's scroll arrow band.
constexpr int kScrollArrowHeight = 19;
// Extent of a separator that breaks a row, across the rows.
constexpr int kRowBreakExtent = 6;
// The size of a view with nothing to show.
constexpr SIZE kEmptyViewSize{23, 22};

struct TLayoutEntry {
  // In: Candidate passes the item's own visibility (visible item, parented visible control, not
  // the chevron); the separator rules come on top.
  bool Candidate = false;
  bool Separator = false;
  bool Control = false;
  bool ToolbarSize = false;
  bool Stretch = false;
  bool RightAlign = false;
  bool NoLineBreak = false;
  bool SameWidth = false;
  bool Chevron = false;
  int Width = 0, Height = 0;
  // Out.
  RECT Rect{};
  bool Show = false, OffEdge = false, RowBreak = false, Clipped = false;
};

struct TLayoutParams {
  TDkOrientation Orientation = TDkOrientation::Horizontal;
  bool Toolbar = false;
  bool ChevronPopup = false;
  int ChevronSize = 0;
  int AvailableLength = 0;  // 0: unlimited
  int WrapLength = 0;       // 0: no wrapping
  RECT Margins{};
  int MaximumHeight = 0;    // 0: unlimited
  int ScrollOffset = 0;
  // Entry indices from the highest priority to the lowest; empty: the array order.
  std::vector<int> Priority;
};

struct TLayoutResult {
  SIZE Total{}, Base{};
  int ScrollOffset = 0;
  bool TopArrow = false, BottomArrow = false;
  bool ChevronUsed = false, ChevronEnabled = false;
};

TLayoutResult LayoutEntries(std::vector<TLayoutEntry>& entries, const TLayoutParams& params);

}  // namespace dk
