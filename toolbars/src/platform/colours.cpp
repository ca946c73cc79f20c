#include "platform/colours.h"

#include <algorithm>

namespace dk {

namespace {

uint32_t Rgb(TColor c) { return c < 0 ? cl::ColorToRGB(c) : static_cast<uint32_t>(c) & 0xFFFFFF; }

}  // namespace

TColor MixColours(TColor first, TColor second, int weight) {
  uint32_t a = Rgb(first), b = Rgb(second);
  uint32_t w = static_cast<uint32_t>(weight) & 0xFF, v = 255 - w;
  // Red and blue as one pair (neither product reaches the other channel), green alone.
  uint32_t rb = (((a & 0xFF00FF) * w + (b & 0xFF00FF) * v) >> 8) & 0xFF00FF;
  uint32_t g = (((a & 0x00FF00) * w + (b & 0x00FF00) * v) >> 8) & 0x00FF00;
  return static_cast<TColor>(rb | g);
}

TColor ShiftColour(TColor colour, int delta) {
  uint32_t c = Rgb(colour);
  auto shift = [delta](int v) { return std::clamp(v + delta, 0, 255); };
  return cl::RGBColor(shift(cl::RedOf(c)), shift(cl::GreenOf(c)), shift(cl::BlueOf(c)));
}

uint32_t ColourToPixel(TColor colour) {
  uint32_t c = Rgb(colour);
  return 0xFF000000u | ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}

namespace {

// Entry i of the table of n bands (n >= 1).
TColor GradientEntry(int i, int n, TColor start, TColor end) {
  int s[3] = {cl::RedOf(start), cl::GreenOf(start), cl::BlueOf(start)};
  int d[3] = {cl::RedOf(end) - s[0], cl::GreenOf(end) - s[1], cl::BlueOf(end) - s[2]};
  int c[3];
  int e = n - 1;
  for (int k = 0; k < 3; ++k) c[k] = n == 1 ? s[k] + d[k] / 2 : s[k] + (e / 2 + i * d[k]) / e;  // truncating, as div
  return cl::RGBColor(c[0], c[1], c[2]);
}

}  // namespace

std::vector<TColor> GradientColours(int n, TColor start, TColor end) {
  std::vector<TColor> table;
  for (int i = 0; i < n; ++i) table.push_back(GradientEntry(i, n, start, end));
  return table;
}

const std::vector<TColor>& TGradientCache::Table(int n, TColor start, TColor end) {
  TColor first = GradientEntry(0, n, start, end), last = GradientEntry(n - 1, n, start, end);
  for (int i = kSlots - 1; i >= 0; --i) {
    const auto& t = slots_[i];
    if (static_cast<int>(t.size()) == n && t.front() == first && t.back() == last) {
      lastSlot_ = i;
      lastHit_ = true;
      return t;
    }
  }
  lastSlot_ = next_;
  lastHit_ = false;
  slots_[next_] = GradientColours(n, start, end);
  next_ = (next_ + 1) % kSlots;
  return slots_[lastSlot_];
}

void TGradientCache::Clear() {
  for (auto& t : slots_) t.clear();
  next_ = 0;
  lastSlot_ = -1;
  lastHit_ = false;
}

}  // namespace dk
