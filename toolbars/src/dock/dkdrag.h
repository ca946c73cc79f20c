// The two modal mouse loops of a dockable window: the drag loop (within a dock, between docks,
// docked to floating and back, with a live or an outline preview) and the resize loop of a
// floating window. Both capture the mouse, end when the capture goes, and release capture,
// cursor confinement and the desktop lock on every way out.
#pragma once

namespace dk {

class TDkCustomDockableWindow;

// The drag loop; (x, y) is the pressed point in bar's client coordinates.
void BeginMoving(TDkCustomDockableWindow& bar, int x, int y);
// The resize loop of a floating bar; hitCode is the tool window's edge code (10 to 17).
void BeginSizing(TDkCustomDockableWindow& bar, int hitCode);

}  // namespace dk
