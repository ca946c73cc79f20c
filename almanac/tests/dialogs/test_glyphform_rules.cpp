// The glyph picker's presets, the node rule and the characters as stored texts.
#include <gtest/gtest.h>

#include "dialogs/glyphform_rules.h"

using namespace orvia;

TEST(GlyphRules, OpeningSelectionByFontName) {
  struct Case {
    uint8_t Mode;
    const char* Font;
    const char* Stored1;
    const char* Stored2;
    int First, Second;
  };
  const Case cases[] = {
      // Our own font and any other: the stored characters.
      {kGlyphZodiacMode, "QuorvexZodiac", "A", "P", 'A', 'P'},
      {kGlyphNodeMode, "QuorvexZodiac", "N", "O", 'N', 'O'},
      {kGlyphZodiacMode, "Arial", "\xE0", "\x01", 0xE0, 1},
      // Empty stored texts select code 0.
      {kGlyphNodeMode, "Arial", "", "", 0, 0},
      // Zodiac presets: both lists for Wingdings, list 1 only for the others.
      {kGlyphZodiacMode, "Wingdings", "A", "P", 94, 73},
      {kGlyphZodiacMode, "Astro", "A", "P", 65, 'P'},
      {kGlyphZodiacMode, "Solfire", "x", "y", 128, 'y'},
      {kGlyphZodiacMode, "Horary", "A", "P", 192, 'P'},
      // Node presets: both lists.
      {kGlyphNodeMode, "Solfire", "N", "O", 201, 202},
      {kGlyphNodeMode, "Horary", "N", "O", 234, 235},
      {kGlyphNodeMode, "Hermetica", "N", "O", 45, 61},
      {kGlyphNodeMode, "Glyphs", "N", "O", 78, 110},
      {kGlyphNodeMode, "Astro", "N", "O", 60, 62},
      // A preset of the other mode, or a name that differs in case or by a blank, does not apply.
      {kGlyphZodiacMode, "Hermetica", "A", "P", 'A', 'P'},
      {kGlyphNodeMode, "Wingdings", "N", "O", 'N', 'O'},
      {kGlyphZodiacMode, "wingdings", "A", "P", 'A', 'P'},
      {kGlyphNodeMode, "Astro ", "N", "O", 'N', 'O'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Font) + (c.Mode ? " node" : " zodiac"));
    const TGlyphSelection s = GlyphOpeningSelection(c.Mode, c.Font, c.Stored1, c.Stored2);
    EXPECT_EQ(s.First, c.First);
    EXPECT_EQ(s.Second, c.Second);
  }
}

TEST(GlyphRules, DescendingFollowsAscendingAndTextsStoreCodes) {
  EXPECT_EQ(NodeDescendingFor(100, 7), 101);
  EXPECT_EQ(NodeDescendingFor(0, 7), 1);
  EXPECT_EQ(NodeDescendingFor(254, 7), 255);
  EXPECT_EQ(NodeDescendingFor(255, 7), 7);  // no code 256: list 2 stays
  EXPECT_EQ(GlyphText(0), "");
  EXPECT_EQ(GlyphText('A'), "A");
  EXPECT_EQ(GlyphText(255), "\xFF");
  for (int code = 0; code < 256; ++code) EXPECT_EQ(GlyphCode(GlyphText(code)), code);
  EXPECT_EQ(GlyphCode("AB"), 'A');
}
