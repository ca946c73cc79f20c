// Where a glyph button puts its PNG: the platform button's glyph layout, free of window code.
#pragma once

#include <windows.h>

enum class TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };

// The right-alignment flag of the text flags (DT_RIGHT).
constexpr UINT kBiDiRight = 2;

// glyphSize: the PNG's width and height (0 x 0 without one); textSize: the caption's measured
// size (0 x 0 for an empty caption). Returns the glyph's top-left corner in client coordinates.
POINT CalcPngButtonLayout(SIZE glyphSize, SIZE textSize, const RECT& client, UINT biDiFlags, int spacing,
                          int margin, TButtonLayout layout, bool down, bool pressed);
