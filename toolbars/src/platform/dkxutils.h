// The graphics toolkit themes draw with: pens, brushes and shapes that understand the no-colour
// value, bevels, 8 x 8 pattern glyphs, image effects over any image list, gradients; the three
// optional system functions bound at start and the shared helper objects.
#pragma once

#include <windows.h>

#include <cstdint>

#include "classlib/graphics.h"
#include "classlib/imagelist.h"
#include "platform/colours.h"
#include "platform/winhandles.h"

namespace dk {

// The optional functions, bound by BindOptionalFunctions; an empty one takes the fallback.
struct TDkxOptional {
  BOOL(WINAPI* UpdateLayeredWindow)(HWND, HDC, POINT*, SIZE*, HDC, POINT*, COLORREF, BLENDFUNCTION*, DWORD) = nullptr;
  BOOL(WINAPI* AlphaBlend)(HDC, int, int, int, int, HDC, int, int, int, int, BLENDFUNCTION) = nullptr;
  BOOL(WINAPI* GradientFill)(HDC, PTRIVERTEX, ULONG, PVOID, ULONG, ULONG) = nullptr;
};
TDkxOptional& DkxOptional();
void BindOptionalFunctions();
void UnbindOptionalFunctions();

// The helper objects: made at start, made again on every system change, freed at the end.
void CreateHelperObjects();
void FreeHelperObjects();
// The device context of the 8 x 8 helper bitmap (colour matching, measuring); nullptr before
// start. Made again on every system change: ask for it each time.
HDC HelperDC();
// The system's small-caption font (the platform default when the metrics cannot be read); the
// same object from start to end, its face refreshed on every system change.
cl::TFont& SmallCaptionFont();
// The gradient fallback's colour tables (freed at unit end).
TGradientCache& GradientCache();
void FreeGradientCache();

TColor MixColoursNearest(TColor first, TColor second, int weight);

// Null pen or hollow brush for clNone, else a solid 1-pixel pen or a solid brush.
TGdiPen CreatePenFor(TColor colour);
TGdiBrush CreateBrushFor(TColor colour);

// Each returns whether a colour was given (clNone draws nothing).
bool FillRectColour(HDC dc, const RECT& rect, TColor colour);
// A 1-pixel frame; with shrink, rect is inset by 1 on every side afterwards (also for clNone).
bool FrameRectColour(HDC dc, RECT& rect, TColor colour, bool shrink);
void DrawLineColour(HDC dc, int x1, int y1, int x2, int y2, TColor colour);
void PolylineColour(HDC dc, const POINT* points, int lastIndex, TColor colour);
void PolygonColour(HDC dc, const POINT* points, int lastIndex, TColor fill, TColor outline);
void RoundRectColour(HDC dc, const RECT& rect, int cornerWidth, int cornerHeight, TColor fill, TColor outline);
void FillDithered(HDC dc, const RECT& rect, TColor first, TColor second);
// Left and top edges in topLeft, right and bottom in bottomRight; rect moves inwards after.
void DrawBevel(HDC dc, RECT& rect, TColor topLeft, bool inner, TColor bottomRight);
// The colour through an 8 x 8 pattern of eight 16-bit rows, centred in rect (width x height).
void DrawPatternGlyph(HDC dc, const RECT& rect, int width, int height, TColor colour, const uint16_t pattern[8]);
// The ROP that paints the brush where the source is white and keeps the destination elsewhere.
constexpr DWORD kPatternGlyphRop = 0xE20746;

void FillLongs(uint32_t* destination, int count, uint32_t value);
void MoveLongs(const uint32_t* source, uint32_t* destination, int count);

// The image effects: the image of list drawn at rect's top-left through the list's own draw call.
void DrawImageShadowed(cl::TCanvas& canvas, const RECT& rect, cl::TImageList& list, bool shadow, int index);
void DrawImageBlended(cl::TCanvas& canvas, const RECT& rect, cl::TImageList& list, int alpha, TColor background,
                      int index);
void DrawImageTinted(cl::TCanvas& canvas, const RECT& rect, cl::TImageList& list, int level, int index);

// Pixel rules of the effects (a work bitmap's pixels: blue low, then green, red).
uint32_t ShadowedPixel(uint32_t image);
uint32_t BlendedPixel(uint32_t background, uint32_t image, int alpha);
uint32_t TintedPixel(uint32_t destination, uint32_t image, int level);

// direction 0: left to right, 1: top to bottom.
void GradientRect(HDC dc, const RECT& rect, TColor start, int direction, TColor end);

}  // namespace dk
