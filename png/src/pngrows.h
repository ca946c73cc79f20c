// Row layout shared by decoding, encoding and pixel access: the interlace passes, the Paeth
// predictor and samples of packed rows.
#pragma once

#include <cstdint>

namespace pngrows {

// Adam7 passes: first row and column, and the steps between them.
inline constexpr int kRowStart[7] = {0, 0, 4, 0, 2, 0, 1};
inline constexpr int kColumnStart[7] = {0, 4, 0, 2, 0, 1, 0};
inline constexpr int kRowStep[7] = {8, 8, 8, 4, 4, 2, 2};
inline constexpr int kColumnStep[7] = {8, 8, 4, 4, 2, 2, 1};

inline uint8_t Paeth(int a, int b, int c) {
  const int p = a + b - c;
  const int pa = p > a ? p - a : a - p;
  const int pb = p > b ? p - b : b - p;
  const int pc = p > c ? p - c : c - p;
  if (pa <= pb && pa <= pc) return uint8_t(a);
  if (pb <= pc) return uint8_t(b);
  return uint8_t(c);
}

// Sample at x of a packed row of 1 or 4 bits per pixel; any other size reads the byte at x.
inline uint32_t PackedSample(const uint8_t* row, int x, int bits) {
  switch (bits) {
    case 1: return (row[x >> 3] >> (7 - (x & 7))) & 1;
    case 4: return (row[x >> 1] >> ((x & 1) ? 0 : 4)) & 15;
    default: return row[x];
  }
}

// Replaces the sample at x of a packed row of 1 or 4 bits per pixel; any other size writes the
// byte at x.
inline void PutPackedSample(uint8_t* row, int x, int bits, uint32_t value) {
  switch (bits) {
    case 1: {
      const int shift = 7 - (x & 7);
      row[x >> 3] = uint8_t((row[x >> 3] & ~(1 << shift)) | ((value & 1) << shift));
      break;
    }
    case 4: {
      const int shift = (x & 1) ? 0 : 4;
      row[x >> 1] = uint8_t((row[x >> 1] & ~(15 << shift)) | ((value & 15) << shift));
      break;
    }
    default:
      row[x] = uint8_t(value);
      break;
  }
}

}  // namespace pngrows
