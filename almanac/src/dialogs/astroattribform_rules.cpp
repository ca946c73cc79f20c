#include "astroattribform_rules.h"

#include "pages/pagecalc.h"

namespace orvia {

namespace {

// The word between the curly double quotes of Windows-1252.
std::string Quoted(const char* word) { return std::string("\x93") + word + "\x94"; }

bool SameNoCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

}  // namespace

std::optional<TAttribTexts> SignAttribTexts(const TAttribInput& in) {
  const int s = in.SignIndex;
  if (s < 1 || s > 12) return std::nullopt;
  const TSignTexts words = SignTexts(s);
  const std::string nature = SignNature(s).Caption;
  TAttribTexts t;
  t.Title = in.BodyName + " in " + in.SignName + ".";
  t.QualElement = std::string("A ") + SignQuality(s).Caption + " Sign of " + SignElement(s).Caption + ".";
  t.Nature = "Nature: " + nature + ".";
  t.Keywords = std::string(words.Keywords) + ".";
  t.ActionWord1 = Quoted(words.ActionWord);
  t.ActionWord2 = *words.ActionWord2 ? Quoted(words.ActionWord2) : std::string();
  t.Sun = in.BodyName != "Moon";
  t.Glyph = t.Sun ? in.SunSignGlyph : in.MoonSignGlyph;
  if (!SameNoCase(nature, "Semi-Fruitful")) t.NatureImage = nature;
  return t;
}

}  // namespace orvia
