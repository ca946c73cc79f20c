// The geometry of the floating tool window, without window code: its client area, caption and
// close-button rectangles and its hit codes.
#pragma once

#include <windows.h>

namespace dk {

struct TDkToolFrame {
  int Width = 0, Height = 0;   // the window
  SIZE Border{0, 0};           // the dockable window's FloatingBorderSize
  int CaptionHeight = 0;       // the system's small caption
  bool ShowCaption = true, CloseButton = true, Resizable = true, EightEdges = true;
};

// The client rectangle in window terms.
RECT ToolClientRect(const TDkToolFrame& f);
// The caption rectangle in window terms (without the close button's square when asked).
RECT ToolCaptionRect(const TDkToolFrame& f, bool withoutCloseButton);
RECT ToolCloseButtonRect(const TDkToolFrame& f);
// 2002 caption, 2001 close button, 10..17 the edges and corners, HTNOWHERE elsewhere; point in
// window terms. (A default answer of client is kept by the caller.)
int ToolHitCode(const TDkToolFrame& f, POINT point);
// The system colour index of the ring around the caption's close button.
int ToolCloseRingColour(bool active, bool gradient);

}  // namespace dk
