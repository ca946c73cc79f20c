// The row layout of a dock as a pure computation: which row each member window sits in, where
// along the row it starts, how long it is and how thick each row is. Lengths run along the rows
// ("along": x on a top or bottom dock, y on a left or right dock) and thicknesses across them;
// the dock swaps them for a vertical dock. No window code here.
#pragma once

#include <functional>
#include <vector>

namespace dk {

// How a window gives up length when its row is too short.
enum class TDkShrinkMode { dksmNone, dksmWrap, dksmChevron };

// The working record of one member during a layout.
struct RowSlot {
  int ShownRow = 0;       // the row, or -1 when the window is not shown in this dock
  int Row = 0;            // the row including hidden windows
  int GapBefore = 0;      // free pixels before it in its row
  int NaturalLength = 0;  // its length along the row when not shrunk, non-client part included
  int MinLength = 0;      // its smallest shrunk length
  int Length = 0;         // the length it gets
  int Overlap = 0;        // pixels by which its wanted offset lies inside the previous window
  int Offset = 0;         // its start along the row
  TDkShrinkMode Shrink = TDkShrinkMode::dksmNone;
  bool Relayout = false;  // its inner layout was redone for a new length
};

// One member window as the layout sees it (in the dock's member order).
struct TDkLayoutBar {
  int DockRow = 0;
  int DockPos = -1;
  bool Shown = true;          // a visible child of this dock
  int NaturalLength = 0;      // base size along the row plus the docked non-client size along it
  int MinLength = 0;          // the smallest shrunk size along the row (capped at NaturalLength)
  TDkShrinkMode Shrink = TDkShrinkMode::dksmNone;
  bool FullSize = false;
  bool Stretch = false;
  bool NewRowWanted = false;  // a drag asks for a row of its own
  int CurrentSize = 0;        // the length the last layout assigned (0: not shrunk)
  int BaseThickness = 0;      // base size across the row (client part)
  int ClientThickness = 0;    // present client size across the row
};

struct TDkLayoutRequest {
  std::vector<TDkLayoutBar> Bars;
  int RowSpace = 0;           // client length along the rows
  bool LimitToOneRow = false;
  int Dragged = -1;           // index of the window being dragged, -1 none
  bool DragSplitting = false; // the dragged window is in split mode
};

// Where one member ends up. Along/Cross/Length/Thickness are in the dock's client area, in row
// terms; Thickness is the row's thickness (the window's height on a horizontal dock).
struct TDkLayoutPlace {
  int Along = 0, Cross = 0, Length = 0, Thickness = 0;
  int CurrentSize = 0;     // Length, or 0 when not shrunk
  int OwnThickness = 0;    // the window's own thickness across (stored in the window)
  bool Moved = false;      // shown: the window gets these bounds
};

struct TDkLayoutResult {
  bool Empty = true;                 // no shown window
  std::vector<int> Order;            // the members in sorted order (indices into Bars)
  std::vector<RowSlot> Slots;        // per member (input index)
  std::vector<TDkLayoutPlace> Places;  // per member (input index)
  std::vector<int> RowThickness;     // per row, 4 added to a nonzero one
  int HighestRow = -1;
  int Thickness = 0;                 // the sum of the row thicknesses
  bool DragMaySplit = false;         // the dragged window shares an over-full row
};

// The window redoes its inner layout for a new current size; returns its thickness across.
using TDkRelayout = std::function<int(int bar, int currentSize)>;

// The rows, offsets and lengths of the members (Order, Slots, HighestRow, DragMaySplit); the caller has removed the members being destroyed, applied
// LimitToOneRow to DockRow and handles the empty dock.
TDkLayoutResult LayoutDockRows(const TDkLayoutRequest& request);
// The rows laid across the dock (Places, RowThickness, Thickness); relayout is asked
// for each shrinking window whose current size changed.
void LayDockRowsAcross(const TDkLayoutRequest& request, TDkLayoutResult& result, const TDkRelayout& relayout);
// Both.
TDkLayoutResult LayoutDock(const TDkLayoutRequest& request, const TDkRelayout& relayout);

// The sorted member order (DockRow, then DockPos, by the framework's quicksort); a dragged window
// in split mode keeps its index.
std::vector<int> SortedMemberOrder(const std::vector<TDkLayoutBar>& bars, int dragged, bool dragSplitting);

}  // namespace dk
