// The texts of the sign-attributes dialog for the page's sign and body.
#pragma once

#include <optional>
#include <string>

namespace orvia {

// What the dialog receives: the page's sign (1..12), its name and body ("Moon" or "Sun"), and the
// glyphs of the Moon's and the Sun's signs in the zodiac font.
struct TAttribInput {
  int SignIndex = 0;
  std::string SignName, BodyName;
  std::string MoonSignGlyph, SunSignGlyph;
  std::string ZodFontName;
};

struct TAttribTexts {
  std::string Title, QualElement, Nature, Keywords, ActionWord1, ActionWord2;
  std::string Glyph;       // SignLbl's caption
  bool Sun = false;        // the Sun's picture ("smlsun") and hint instead of the Moon's
  // The bitmap resource (and hint) for the nature; empty keeps the semi-fruitful default.
  std::string NatureImage;
};

// Nothing for a sign outside 1..12 (no sign on the page): the dialog is not shown.
std::optional<TAttribTexts> SignAttribTexts(const TAttribInput& in);

}  // namespace orvia
