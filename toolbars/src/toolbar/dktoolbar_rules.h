// The toolbar's arithmetic without windows: the view's limits for a placement, the smallest
// chevron length, the floating sizes and the size a floating resize snaps to, the Alt-key
// outcome of a menu bar.
#pragma once

#include <windows.h>

#include <functional>
#include <vector>

#include "dock/dkdock_layout.h"  // TDkShrinkMode
#include "dock/dkdockable.h"     // TDkDockKind
#include "items/dklayout.h"      // TDkOrientation

namespace dk {

constexpr int kToolbarChevronSize = 12;
constexpr int kFloatingSnapDistance = 12;

struct TDkViewLimitInput {
  TDkDockKind Kind = dkNotDocked;
  TDkShrinkMode Shrink = TDkShrinkMode::dksmChevron;
  int AssignedLength = 0;  // the dock's length for the window, 0 when not shrunk
  SIZE NonClient{};        // the docked frame
  int FloatingWidth = 0;
  int DockLength = 0;      // the dock's extent along its rows, bound lines included
  int BoundAlong = 0;      // what the bound lines take of it
  bool AnchoredLeftRight = false, AutoResize = true;
  int Width = 0;           // the window's own width (neither docked nor floating)
};

struct TDkViewLimits {
  TDkOrientation Orientation = TDkOrientation::Horizontal;
  int ChevronSize = kToolbarChevronSize;
  int ChevronLimit = 0;  // the view's AvailableLength
  int WrapLimit = 0;     // the view's WrapLength
};

TDkViewLimits ViewLimits(const TDkViewLimitInput& in);

// The smallest length a dock may give a chevron toolbar: the first viewer's extent in priority
// order (0 without one), the frame and the chevron.
inline int SmallestChevronLength(int firstExtent, int nonClientAlong) {
  return firstExtent + nonClientAlong + kToolbarChevronSize;
}

// One size a floating toolbar can take, and the floating width that gives it (0: no wrapping).
struct TDkFloatingSize {
  SIZE Size{};
  int Lines = 0;
  int FloatingWidth = 0;
};
struct TDkFloatingLayout {
  SIZE Size{};
  int Lines = 0;
};
// Builds the list by laying the view out at floating width 0, then at requested widths going
// down while they stay at or above minimumWidth (the view's left and right margins).
std::vector<TDkFloatingSize> BuildFloatingSizes(const std::function<TDkFloatingLayout(int floatingWidth)>& layout,
                                                int minimumWidth);

// Resize edges by height: the top and bottom edges (hit codes 12 and 15).
bool ResizeSortsByHeight(int hitCode);
// Sorts by decreasing width (or height) and answers the snap distance around current (the index
// of the current size after sorting, -1 when none matches).
void SortFloatingSizes(std::vector<TDkFloatingSize>& sizes, bool byHeight);
int FloatingSnapDistance(const std::vector<TDkFloatingSize>& sizes, int current, bool byHeight);
// The size a requested extent (width, or height when byHeight) selects: the current one within
// the snap distance, else the first size the extent passed from the current one.
int ChooseFloatingSize(const std::vector<TDkFloatingSize>& sizes, int current, int snap, int requested, bool byHeight);

// What a menu bar does with an Alt key it could not open: "-" goes on to default processing
// without a beep, any other key beeps and counts as handled.
enum class TDkAltOutcome { Opened, DefaultProcessing, Beep };
TDkAltOutcome AltKeyOutcome(bool opened, char key);

}  // namespace dk
