// The disabled looks of a picture: faded (blend) and grey. Portable: pixel rows and palettes.
#pragma once

#include <cstdint>

#include "pngcore.h"

enum TPngOption : uint8_t { pngBlendOnDisabled = 1, pngGrayscaleOnDisabled = 2 };
using TPngOptions = uint8_t;  // a set of TPngOption bits
constexpr TPngOptions kDefaultPngOptions = pngBlendOnDisabled;

// Scales the alpha of every pixel by (amount + 1) / 256 (key pixels become 0); grey and palette
// images are first rebuilt as RGB with alpha.
void BlendPngImage(PngImageCore& png, uint8_t amount);
// Moves every colour toward its grey level (amount 255: exactly grey); grey images unchanged.
void GrayPngImage(PngImageCore& png, uint8_t amount);

// One colour of the grey transform (blue, green, red in place).
void GrayColor(uint8_t& blue, uint8_t& green, uint8_t& red, uint8_t amount);

// Makes png an empty 8-bit RGB image of the given size, as assigned from a blank bitmap.
void MakeBlankRgbImage(PngImageCore& png, int width, int height);
