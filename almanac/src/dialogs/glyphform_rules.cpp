#include "glyphform_rules.h"

#include <string_view>

namespace orvia {

namespace {

// A font's preset; Second < 0 leaves list 2 on the stored character.
struct TGlyphPreset {
  uint8_t Mode;
  std::string_view Font;
  int First, Second;
};
constexpr TGlyphPreset kPresets[] = {
    {kGlyphZodiacMode, "Wingdings", 94, 73}, {kGlyphZodiacMode, "Astro", 65, -1},
    {kGlyphZodiacMode, "Solfire", 128, -1},  {kGlyphZodiacMode, "Horary", 192, -1},
    {kGlyphNodeMode, "Solfire", 201, 202},   {kGlyphNodeMode, "Horary", 234, 235},
    {kGlyphNodeMode, "Hermetica", 45, 61},   {kGlyphNodeMode, "Glyphs", 78, 110},
    {kGlyphNodeMode, "Astro", 60, 62},
};

}  // namespace

int GlyphCode(const std::string& stored) {
  return stored.empty() ? 0 : static_cast<unsigned char>(stored[0]);
}

std::string GlyphText(int code) {
  if (code <= 0 || code > 255) return std::string();
  return std::string(1, static_cast<char>(code));
}

TGlyphSelection GlyphOpeningSelection(uint8_t mode, const std::string& fontName, const std::string& stored1,
                                      const std::string& stored2) {
  TGlyphSelection s{GlyphCode(stored1), GlyphCode(stored2)};
  const uint8_t m = mode == kGlyphNodeMode ? kGlyphNodeMode : kGlyphZodiacMode;
  for (const TGlyphPreset& p : kPresets) {
    if (p.Mode != m || fontName != p.Font) continue;
    s.First = p.First;
    if (p.Second >= 0) s.Second = p.Second;
  }
  return s;
}

int NodeDescendingFor(int ascending, int currentDescending) {
  return ascending >= 0 && ascending < 255 ? ascending + 1 : currentDescending;
}

}  // namespace orvia
