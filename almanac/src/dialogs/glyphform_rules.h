// Decisions of the glyph character picker: the presets by font name, the node rule and the
// characters as stored texts.
#pragma once

#include <cstdint>
#include <string>

namespace orvia {

enum : uint8_t { kGlyphZodiacMode = 0, kGlyphNodeMode = 1 };

// The two lists' selections (codes 0..255).
struct TGlyphSelection {
  int First = 0, Second = 0;
  bool operator==(const TGlyphSelection&) const = default;
};

// The code a stored one-character text selects; an empty text (code 0 in the registry) selects 0.
int GlyphCode(const std::string& stored);
// The stored text for a chosen code: one character, or empty for code 0.
std::string GlyphText(int code);
// The selections on opening: the stored characters, replaced by the font's preset (exact name).
TGlyphSelection GlyphOpeningSelection(uint8_t mode, const std::string& fontName, const std::string& stored1,
                                      const std::string& stored2);
// Node mode: the descending node follows the ascending one (list 2 keeps its code after 255).
int NodeDescendingFor(int ascending, int currentDescending);

}  // namespace orvia
