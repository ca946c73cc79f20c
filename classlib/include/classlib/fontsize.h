// The font size rule: Height = -Size x PPI / 72 (a multiply-divide rounded to the nearest,
// halves away from zero); a negative Height is the character height, a positive one the cell
// height; reading back, Size = -Height x 72 / PPI.
#pragma once

#include <cstdint>

namespace cl {

// a x b / c rounded to the nearest integer, halves away from zero; -1 when c is 0.
constexpr int32_t MulDivRound(int32_t a, int32_t b, int32_t c) {
  if (c == 0) return -1;
  int64_t p = static_cast<int64_t>(a) * b;
  int64_t d = c;
  if (d < 0) {
    d = -d;
    p = -p;
  }
  int64_t q = p >= 0 ? (p + d / 2) / d : -((-p + d / 2) / d);
  return static_cast<int32_t>(q);
}

constexpr int32_t FontHeightFromSize(int32_t size, int32_t ppi) { return -MulDivRound(size, ppi, 72); }
constexpr int32_t FontSizeFromHeight(int32_t height, int32_t ppi) { return -MulDivRound(height, 72, ppi); }

// Font style bits as stored in settings.
enum : uint8_t { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = uint8_t;

}  // namespace cl
