// Small painting steps the Default theme's drawing files share.
#pragma once

#include <windows.h>

#include <functional>

#include "classlib/color.h"

namespace dk {

// The embossed look of a disabled glyph: draw(1, 1) in 3D highlight, then draw(0, 0) in 3D shadow.
void DrawEmbossed(const std::function<void(int dx, int dy, cl::TColor colour)>& draw);
void FillTriangle(HDC dc, const POINT (&points)[3], cl::TColor colour);

}  // namespace dk
