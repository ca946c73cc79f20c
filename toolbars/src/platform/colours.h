// Colour arithmetic and the gradient colour tables: no window code (system colours are resolved
// through the class library's colour rule).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "classlib/color.h"

namespace dk {

using cl::TColor;

// Per channel (first x weight + second x (255 - weight)) / 256, truncated; weight 0..255.
TColor MixColours(TColor first, TColor second, int weight);
// Adds delta to red, green and blue, each kept in 0..255.
TColor ShiftColour(TColor colour, int delta);
// A work bitmap's pixel: blue in the low byte, then green, red, and 0xFF on top.
uint32_t ColourToPixel(TColor colour);

// The colours of n one-pixel bands from start to end (RGB values).
std::vector<TColor> GradientColours(int n, TColor start, TColor end);

// The last sixteen gradient tables, found again by length and end entries, replaced round-robin.
class TGradientCache {
 public:
  static constexpr int kSlots = 16;
  // The table for (n, start, end), n >= 1; start and end are RGB values.
  const std::vector<TColor>& Table(int n, TColor start, TColor end);
  void Clear();
  // Which slot the last call used, and whether it was found rather than filled.
  int LastSlot() const { return lastSlot_; }
  bool LastWasHit() const { return lastHit_; }

 private:
  std::array<std::vector<TColor>, kSlots> slots_;
  int next_ = 0, lastSlot_ = -1;
  bool lastHit_ = false;
};

}  // namespace dk
