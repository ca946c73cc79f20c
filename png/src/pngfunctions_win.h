// Drawing a picture in its disabled look, and pictures made from bitmaps, masks, icons and
// image lists.
#pragma once

#include <memory>

#include "classlib/graphics.h"
#include "classlib/imagelist.h"
#include "pngfunctions.h"
#include "pngpicture.h"

// With empty options png draws itself; otherwise a faded and/or grey copy is drawn.
void DrawPngImage(TPngPicture& png, cl::TCanvas& canvas, const RECT& rect, TPngOptions options);
// From a TPngPicture, TBitmap or TIcon (anything else gives a blank image of its size).
void GraphicToPng(cl::TGraphic* graphic, std::unique_ptr<TPngPicture>& png);
// Alpha from the red byte of the mask's pixels (complemented when inverseMask).
void PngFromMaskBitmap(cl::TBitmap* color, cl::TBitmap* mask, std::unique_ptr<TPngPicture>& png,
                       bool inverseMask);
// Alpha 0 where the bitmap's pixel equals maskColor, 255 elsewhere.
void PngFromMaskColor(cl::TBitmap* bitmap, cl::TColor maskColor, std::unique_ptr<TPngPicture>& png);
// The image at index of a plain image list (its icon's colour and mask); nothing out of range.
void PngFromImageList(TPngPicture& png, cl::TImageList* imageList, int index);

// A 32-bit header of 108 bytes with alpha bit fields (a negative height is top-down).
BITMAPV4HEADER AlphaBitmapHeader(int width, int height);

// Windows NT 5.1 or later: icons may carry an alpha channel.
bool HasAlphaIcons();
