#include "drawhelpers.h"

#include <algorithm>
#include <cmath>
#include <float.h>

namespace orvia {

int AddAwayFromZero(int a, int b) { return a <= 0 ? a - b : a + b; }

int ScaleFrom480(int value, int size) {
  // The x87 unit may be set to double precision; extended is asked for here.
  unsigned int old = _controlfp(0, 0);
  _controlfp(_PC_64, _MCW_PC);
  volatile long double factor = static_cast<long double>(size) / 480.0L;
  volatile long double scaled = factor * static_cast<long double>(value);
  long double t = std::trunc(static_cast<long double>(scaled));
  _controlfp(old, _MCW_PC);
  if (t >= 2147483647.0L) return INT32_MAX;
  if (t <= -2147483648.0L) return INT32_MIN;
  return static_cast<int>(t);
}

TColour AdjustColourBrightness(TColour colour, int delta) {
  TColour out = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    int v = static_cast<int>((colour >> shift) & 0xFF) + delta;
    v = std::clamp(v, 0, 255);
    out |= static_cast<TColour>(v) << shift;
  }
  return out;
}

std::vector<TGradientBand> GradientBands(const TTextRect& rect, bool downward, bool night) {
  int from[3] = {0, 0, night ? 0 : 100};
  int to[3] = {night ? 0 : 190, 0, night ? 200 : 190};
  if (!downward) std::swap(from, to);
  int step[3], cur[3];
  for (int i = 0; i < 3; ++i) step[i] = (to[i] - from[i]) / 64, cur[i] = from[i];
  std::vector<TGradientBand> bands;
  for (int i = 0; i <= 64; ++i) {
    TGradientBand b;
    b.Top = rect.Top + i * rect.Bottom / 65;
    b.Bottom = rect.Top + (i + 1) * rect.Bottom / 65;
    b.Colour = static_cast<TColour>(cur[0] | (cur[1] << 8) | (cur[2] << 16));
    bands.push_back(b);
    for (int c = 0; c < 3; ++c) cur[c] = std::clamp(cur[c] + step[c], 0, 255);
  }
  return bands;
}

bool TileFromFileName(std::string_view name) { return !name.empty() && (name[0] == 'T' || name[0] == 't'); }

namespace {
std::string LowerAscii(std::string_view s) {
  std::string r(s);
  for (char& c : r)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return r;
}
}  // namespace

void SortNamesIgnoringCase(std::vector<std::string>& names) {
  std::stable_sort(names.begin(), names.end(),
                   [](const std::string& a, const std::string& b) { return LowerAscii(a) < LowerAscii(b); });
}

bool SameNameIgnoringCase(std::string_view a, std::string_view b) { return LowerAscii(a) == LowerAscii(b); }

void SortBackgroundNames(std::vector<std::string>& names) {
  SortNamesIgnoringCase(names);
  if (names.size() > static_cast<size_t>(kMaxBackgrounds)) names.resize(kMaxBackgrounds);
}

int NextBackgroundIndex(int current, int count) {
  int next = current + 1;
  return next > count || next < 1 ? 1 : next;
}

std::vector<TRuleLine> DividerRuleLines(int y, const TTextRect& r) {
  return {{r.Left + 72, y + 2, r.Right - 68, y + 2, 0},
          {r.Left + 71, y + 1, r.Right - 69, y + 1, 0},
          {r.Left + 70, y, r.Right - 70, y, 0x808080}};
}

}  // namespace orvia
