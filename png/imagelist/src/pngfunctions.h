// Disabled looks of a PNG (faded, grey) and PNGs built from bitmaps, masks, icons and image lists.
#pragma once

#include <cstdint>
#include <memory>

#include "classlib/graphics.h"
#include "classlib/imagelist.h"
#include "pngpicture.h"

namespace pngfn {

enum TPngOption : uint8_t { pngBlendOnDisabled = 1, pngGrayscaleOnDisabled = 2 };
using TPngOptions = uint8_t;

// Options empty: the PNG draws itself; otherwise a faded and/or grey copy is drawn. An empty
// PNG draws nothing.
void DrawPngImage(TPngPicture* png, cl::TCanvas& canvas, const RECT& rect, TPngOptions options);
// Scales every alpha by (amount + 1) / 256; key-coloured pixels of a keyed image get alpha 0.
void BlendPngImage(TPngPicture* png, uint8_t amount);
// Mixes every colour towards its grey by amount (255: exactly grey).
void GrayPngImage(TPngPicture* png, uint8_t amount);

std::unique_ptr<TPngPicture> GraphicToPng(cl::TGraphic* graphic);
// Alpha from the red byte of the mask's pixels (complemented when inverseMask); no mask: opaque.
std::unique_ptr<TPngPicture> PngFromMaskBitmap(cl::TBitmap* color, cl::TBitmap* mask, bool inverseMask);
std::unique_ptr<TPngPicture> PngFromMaskColor(cl::TBitmap* bitmap, cl::TColor maskColor);
// A PNG list hands over its PNG; other lists their icon with its mask. Nothing out of range.
void PngFromImageList(TPngPicture* png, cl::TImageList* list, int index);

// The grey transform of one colour value (red, green, blue bytes), sums clamped to 255.
void GrayColor(uint8_t& r, uint8_t& g, uint8_t& b, uint8_t amount);

}  // namespace pngfn
