// The arithmetic of the dockable window's frames and placement, without window code: drag-handle
// sizes, the docked non-client size and close button, docked hit codes and the move that keeps a
// floating window on its monitor.
#pragma once

#include <windows.h>

#include "dock/dkdockable.h"

namespace dk {

// The drag handle's thickness: without the docked close button dhDouble 9, dhNone 0, dhSingle 6;
// with it 14.
int DragHandleSizeFor(bool closeButtonWhenDocked, TDkDragHandleStyle style);
// Where the first grip bar starts in the handle (the painter adds 2): without the close button
// dhDouble 2, dhNone 0, dhSingle 1; with it 3, 0, 5.
int GripStartFor(bool closeButtonWhenDocked, TDkDragHandleStyle style);
// Docked: 4 x 4 plus the handle along the row (x on a horizontal dock, y on a vertical one) when
// the dock allows dragging.
SIZE DockedNonClientSizeFor(bool allowDrag, bool verticalDock, int handleSize);
// The docked close button in window terms: horizontal dock at 3,2; vertical dock at
// clientWidth - handle + 5, 3; a square of side handle - 3.
RECT DockedCloseButtonRectFor(bool verticalDock, int clientWidth, int handleSize);
// The code of a non-client point of a docked window: the close button (when shown and dragging is
// allowed) or the drag area.
int DockedHitCode(POINT windowPoint, bool allowDrag, bool closeButtonShown, const RECT& closeButton);
// The point is over the drag handle for the sizing cursor: within handle + 2 of the leading edge.
bool OverDragHandle(POINT windowPoint, bool verticalDock, int handleSize);

// Where a floating window of rect goes to lie inside work: right and bottom edges pulled in first,
// then left and top. With onlyIfOff, a rect that touches work stays.
POINT KeptOnScreen(const RECT& rect, const RECT& work, bool onlyIfOff);

}  // namespace dk
