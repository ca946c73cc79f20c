// The two modal mouse loops of a dockable window: the drag loop (within a dock, between docks,
// docked to floating and back, with a live or an outline preview) and the resize loop of a
// floating window. Both capture the mouse, end when the capture goes, and release capture,
// cursor confinement and the desktop lock on every way out. Their geometry is below as plain
// functions.
#pragma once

#include <windows.h>

#include <vector>

namespace cl {
class TWinControl;
}

namespace dk {

class TDkCustomDockableWindow;
class TDkDock;

// The drag loop; (x, y) is the pressed point in bar's client coordinates.
void BeginMoving(TDkCustomDockableWindow& bar, int x, int y);
// The resize loop of a floating bar; hitCode is the tool window's edge code (10 to 17).
void BeginSizing(TDkCustomDockableWindow& bar, int hitCode);

// ---- geometry of the drag loop

// number * numerator / denominator rounded half away from zero; a denominator of 0 counts as 1.
int DragMulDiv(int number, int numerator, int denominator);
// The skew of the docking zone for a grab at grab along a window startSize long: 0 to 25.
int GrabSkew(int grab, int startSize);
// The preview of size at the cursor, the grab point scaled into it ((size - 1) * grab /
// (startSize - 1) back from the cursor; the starting size minus 1 is at least 1).
RECT DragPreviewRect(POINT cursor, SIZE size, POINT grab, SIZE startSize);
// Whether the cursor is in the docking zone of a dock at dockRect (screen).
bool InDockingZone(const RECT& dockRect, bool verticalDock, POINT cursor, POINT grab, SIZE startSize,
                   const RECT& preview);
// A floating preview pulled back towards work: it may not leave work shrunk by border + 4, and
// its top lies at most topNonClient - 4 above work's top.
RECT PullFloatingPreview(RECT preview, const RECT& work, SIZE border, int topNonClient);
// The cursor kept inside area (right and bottom exclusive).
POINT ClampToArea(POINT cursor, const RECT& area);

struct TDkDragRow {
  int Thickness = 0;
  bool FullSize = false;  // the row holds a full-size window
};
struct TDkRowChoice {
  int Row = 0;
  bool NewRow = false;  // a row of its own at Row
};
// The row for a preview whose centre lies at centre across the dock's rows (client terms).
TDkRowChoice RowFromCentre(const std::vector<TDkDragRow>& rows, int centre, bool draggedFullSize);
// The pointer has moved 10 pixels or more along the row from where the drag began.
bool SplitThresholdPassed(POINT start, POINT now, bool verticalDock);
// The edges a resize hit code moves (left, top, right, bottom).
struct TDkSizingEdges {
  bool Left = false, Top = false, Right = false, Bottom = false;
};
TDkSizingEdges EdgesOfHitCode(int hitCode);
// The tool window's rectangle after the cursor moved by delta from the start; width and height
// kept between the limits (a maximum of 0: none), the moving edge giving way.
RECT ResizedRect(const RECT& start, TDkSizingEdges edges, POINT delta, SIZE minimum, SIZE maximum);

// The docks a drag of bar may end in, in search order, for a form (or any container): depth
// first, at each level the docks at the top, bottom, left and right (searched into), then the
// other windowed children, then the control itself when it is a dock that accepts bar and to
// which bar is dockable. Invisible controls and bar itself are passed over; no dock twice.
void CollectTargetDocks(cl::TWinControl* root, TDkCustomDockableWindow& bar, std::vector<TDkDock*>& docks);

}  // namespace dk
