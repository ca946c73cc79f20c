// Page arithmetic of the drawing helpers: scaling, colours, the gradient bands and background choice.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "textport.h"

namespace orvia {

// A - B when A <= 0, else A + B: grows a font size in magnitude whatever its sign.
int AddAwayFromZero(int a, int b);

// (Size / 480) * Value in extended precision, truncated toward zero.
int ScaleFrom480(int value, int size);

// Adds Delta to each of red, green and blue, clamped to 0..255; the fourth byte is 0.
TColour AdjustColourBrightness(TColour colour, int delta);

struct TGradientBand {
  int Top = 0, Bottom = 0;
  TColour Colour = 0;
};
// The 65 bands of the vertical background gradient of a rectangle (whose Top is 0).
std::vector<TGradientBand> GradientBands(const TTextRect& rect, bool downward, bool night);

// True when a background file name asks to be tiled (first letter T or t).
bool TileFromFileName(std::string_view fileName);

// Sorts names without regard to the case of ASCII letters (equal names keep their order).
void SortNamesIgnoringCase(std::vector<std::string>& names);
// Case-blind equality of ASCII letters.
bool SameNameIgnoringCase(std::string_view a, std::string_view b);

constexpr int kMaxBackgrounds = 200;
// Sorts background names case-insensitively and keeps at most 200.
void SortBackgroundNames(std::vector<std::string>& names);
// The index after Current (1-based), back to 1 past the end.
int NextBackgroundIndex(int current, int count);

// The divider rule's three lines (x1, y1, x2, y2), black, black, grey.
struct TRuleLine {
  int X1, Y1, X2, Y2;
  TColour Colour;
};
std::vector<TRuleLine> DividerRuleLines(int y, const TTextRect& rect);

}  // namespace orvia
