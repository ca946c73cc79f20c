// Themed text and images outside the item viewers: a set of flags stands for the item-state
// record the theme receives. Bits 8-11 pick the view (0 toolbar, 1 dock panel, 2 status bar);
// bit 0 disabled, bit 1 mouse hover, bit 2 pushed, bit 3 selected.
#pragma once

#include <string>

#include "theme/dkxtheme.h"

namespace dk {

enum : int {
  tfDisabled = 0x01,
  tfHover = 0x02,
  tfPushed = 0x04,
  tfSelected = 0x08,
  tfToolbarView = 0x000,
  tfDockPanelView = 0x100,
  tfStatusView = 0x200,  // the status-text flag
};

// The record a theme receives for flags.
TDkxItemPaintState ItemStateForFlags(int flags);

TColor ThemeTextColour(TDkxTheme& theme, int flags);
// The theme's caption drawing (DrawText format flags in format).
void ThemeDrawText(TDkxTheme& theme, cl::TCanvas& canvas, const RECT& rect, const std::string& text, UINT format,
                   int flags);
// The theme's image drawing of image index of images at (x, y), at the list's size.
void ThemeDrawImage(TDkxTheme& theme, cl::TCanvas& canvas, int x, int y, cl::TImageList* images, int index,
                    int flags);

}  // namespace dk
