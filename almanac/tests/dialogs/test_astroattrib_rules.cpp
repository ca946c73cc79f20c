// The sign dialog's texts from the sign table, and the planet lines' row styles.
#include <windows.h>
#include <gtest/gtest.h>

#include "dialogs/astroattribform_rules.h"
#include "dialogs/planetsform.h"

using namespace orvia;

namespace {

TAttribInput Input(int sign, const char* name, const char* body) {
  TAttribInput in;
  in.SignIndex = sign;
  in.SignName = name;
  in.BodyName = body;
  in.MoonSignGlyph = "C";
  in.SunSignGlyph = "E";
  in.ZodFontName = "QuorvexZodiac";
  return in;
}

}  // namespace

TEST(SignAttributes, LeoOnTheSunPage) {
  const auto t = SignAttribTexts(Input(5, "Leo", "Sun"));
  ASSERT_TRUE(t);
  EXPECT_EQ(t->Title, "Sun in Leo.");
  EXPECT_EQ(t->QualElement, "A Fixed Sign of Fire.");
  EXPECT_EQ(t->Nature, "Nature: Barren.");
  EXPECT_EQ(t->ActionWord1, "\x93I Will\x94");
  EXPECT_EQ(t->ActionWord2, "\x93I Rule\x94");
  EXPECT_TRUE(t->Sun);
  EXPECT_EQ(t->Glyph, "E");
  EXPECT_EQ(t->NatureImage, "Barren");
  EXPECT_EQ(t->Keywords.substr(0, 34), "Yang, Masculine, Solar, Positive, ");
  EXPECT_EQ(t->Keywords.substr(t->Keywords.size() - 17), "Dry, Bitter, Hot.");
}

TEST(SignAttributes, EverySignAsTheTablesGiveIt) {
  struct Case {
    int Sign;
    const char* QualElement;
    const char* Nature;
    const char* Action1;
    const char* Action2;
    const char* Image;
    const char* KeywordsEnd;
  };
  const Case cases[] = {
      {1, "A Cardinal Sign of Fire.", "Nature: Barren.", "\x93I Am\x94", "", "Barren", "Hoarse, Hot."},
      {2, "A Fixed Sign of Earth.", "Nature: Semi-Fruitful.", "\x93I Have\x94", "", "", "Dry, Cold."},
      {3, "A Mutable Sign of Air.", "Nature: Barren.", "\x93I Think\x94", "", "Barren", "Sweet, Hot."},
      {4, "A Cardinal Sign of Water.", "Nature: Fruitful.", "\x93I Feel\x94", "", "Fruitful", "Psychic, Sensitive."},
      {6, "A Mutable Sign of Earth.", "Nature: Barren.", "\x93I Analyze\x94", "\x93I Serve\x94", "Barren", "Vocal, Cold."},
      {7, "A Cardinal Sign of Air.", "Nature: Semi-Fruitful.", "\x93I Balance\x94", "\x93We Are\x94", "", "Sweet, Hot."},
      {8, "A Fixed Sign of Water.", "Nature: Fruitful.", "\x93I Create\x94", "\x93I Desire\x94", "Fruitful", "Mute, Cold."},
      {9, "A Mutable Sign of Fire.", "Nature: Barren.", "\x93I Seek\x94", "\x93I Perceive\x94", "Barren",
       "Vocal (first half only), Bitter, Hot."},
      {10, "A Cardinal Sign of Earth.", "Nature: Semi-Fruitful.", "\x93I Use\x94", "\x93I Build\x94", "",
       "Solsitial, Tropical, Dry, Cold, Changeable, Hoarse."},
      {11, "A Fixed Sign of Air.", "Nature: Barren.", "\x93I Know\x94", "", "Barren", "Nervous, Hot."},
      {12, "A Mutable Sign of Water.", "Nature: Fruitful.", "\x93I Believe\x94", "", "Fruitful", "Dumb, Mute, Cold."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Sign);
    const auto t = SignAttribTexts(Input(c.Sign, "Sign", "Moon"));
    ASSERT_TRUE(t);
    EXPECT_EQ(t->Title, "Moon in Sign.");
    EXPECT_EQ(t->QualElement, c.QualElement);
    EXPECT_EQ(t->Nature, c.Nature);
    EXPECT_EQ(t->ActionWord1, c.Action1);
    EXPECT_EQ(t->ActionWord2, c.Action2);
    EXPECT_EQ(t->NatureImage, c.Image);
    EXPECT_FALSE(t->Sun);
    EXPECT_EQ(t->Glyph, "C");
    const std::string end = c.KeywordsEnd;
    ASSERT_GE(t->Keywords.size(), end.size());
    EXPECT_EQ(t->Keywords.substr(t->Keywords.size() - end.size()), end);
  }
}

TEST(SignAttributes, NoSignNoDialog) {
  for (int s : {0, 13, -1, 14}) EXPECT_FALSE(SignAttribTexts(Input(s, "", ""))) << s;
}

TEST(PlanetLines, GroupHeadersSetApart) {
  struct Case {
    const char* Line;
    bool Header;
  };
  const Case cases[] = {
      {"Morning Stars:", true},           {"Evening Stars", true},
      {"Not Seen Tonight:", true},        {"Venus rises 5h. 12m. morning.", false},
      {"stars and seen in lower case", false}, {"", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsPlanetGroupHeader(c.Line), c.Header) << c.Line;
    EXPECT_EQ(PlanetLineBackground(c.Line), c.Header ? RGB(255, 246, 182) : RGB(255, 182, 192)) << c.Line;
  }
}
