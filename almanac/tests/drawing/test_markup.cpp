// Markup lines: segments with their colours and fonts, and where they are drawn.
#include <gtest/gtest.h>

#include "drawing/markup.h"
#include "verse_fixture.h"

using namespace orvia;
using versetest::FakePort;

namespace {

constexpr TColour D = 1, T = 2, C = 3, B = 4;
const TMarkupColours kColours{D, T, C, B};

struct Seg {
  std::string text;
  TColour colour;
  bool operator==(const Seg&) const = default;
};

std::vector<Seg> Colours(std::string_view text) {
  std::vector<Seg> out;
  for (const auto& s : ColourMarkupSegments(text, kColours)) out.push_back({s.Text, s.Colour});
  return out;
}

TEST(MarkupColours, SegmentsTable) {
  struct Case {
    std::string text;
    std::vector<Seg> segs;
  } cases[] = {
      {"plain text", {{"plain text", D}}},
      {"", {{"", D}}},
      {"A^B^C", {{"A", D}, {"B", C}, {"C", D}}},
      {"A^B`C", {{"A", D}, {"B", C}, {"C", D}}},  // the closing mark's kind does not matter
      {"A`B^C", {{"A", D}, {"B", B}, {"C", D}}},
      {"~Name~ ^(Meaning),^", {{"", D}, {"Name", T}, {" ", D}, {"(Meaning),", C}, {"", D}}},
      {"x^y", {{"x", D}, {"y", C}}},  // an open mark runs to the closing frame
      {"a^b^c`d`e~f~g", {{"a", D}, {"b", C}, {"c", D}, {"d", B}, {"e", D}, {"f", T}, {"g", D}}},
      {"{a|b}", {{"{a|b}", D}}},  // field marks are plain characters here
  };
  for (const Case& c : cases) EXPECT_EQ(Colours(c.text), c.segs) << c.text;
}

TEST(MarkupColours, LongTextsKeepBothFrameMarks) {
  std::string text = std::string(86, 'x') + "^yz^";  // 90 characters
  std::vector<Seg> segs = Colours(text);
  // Cut to 88: the closing caret is lost, the frame closes the caret segment.
  ASSERT_EQ(segs.size(), 2u);
  EXPECT_EQ(segs[0], (Seg{std::string(86, 'x'), D}));
  EXPECT_EQ(segs[1], (Seg{"y", C}));
  EXPECT_EQ(FrameMarkup(std::string(200, 'a')).size(), 90u);
  EXPECT_EQ(FrameMarkup(std::string(200, 'a')).back(), '~');
}

TEST(MarkupColours, StripAndWidth) {
  EXPECT_EQ(StripColourMarks("~A~ ^b^ `c` {d|e}"), "A b c {d|e}");
  EXPECT_EQ(StripColourMarks(std::string(95, 'q')).size(), 90u);
  FakePort port;
  EXPECT_EQ(MarkupTextWidth(port, "^ab^c"), 21);
}

TEST(MarkupColours, CentredLineWithShadow) {
  FakePort port;
  int left = 0, right = 0;
  // "A^BB^C" strips to 4 characters: 28 pixels, centred in 100..200 at 136.
  DrawMarkupLineCentred(port, TTextRect{100, 0, 200, 50}, 10, "A^BB^C", kColours, true, &left, &right);
  EXPECT_EQ(left, 136);
  EXPECT_EQ(right, 164);
  ASSERT_EQ(port.outs.size(), 5u);
  EXPECT_EQ(port.outs[0].x, 138);
  EXPECT_EQ(port.outs[0].y, 12);
  EXPECT_EQ(port.outs[0].text, "ABBC");
  EXPECT_EQ(port.outs[0].colour, 0u);
  EXPECT_EQ(port.outs[1].x, 137);
  EXPECT_EQ(port.outs[1].y, 11);
  EXPECT_EQ(port.outs[2].x, 136);
  EXPECT_EQ(port.outs[2].text, "A");
  EXPECT_EQ(port.outs[2].colour, D);
  EXPECT_EQ(port.outs[3].x, 143);
  EXPECT_EQ(port.outs[3].text, "BB");
  EXPECT_EQ(port.outs[3].colour, C);
  EXPECT_EQ(port.outs[4].x, 157);
  EXPECT_EQ(port.outs[4].colour, D);
  EXPECT_TRUE(port.clear);
}

TEST(MarkupColours, LeftAlignedWithoutShadow) {
  FakePort port;
  int right = 0;
  DrawMarkupLine(port, 5, 7, "no marks", kColours, false, &right);
  EXPECT_EQ(right, 5 + 56);
  ASSERT_EQ(port.outs.size(), 1u);
  EXPECT_EQ(port.outs[0].x, 5);
  EXPECT_EQ(port.outs[0].colour, D);
  DrawMarkupLine(port, 5, 7, "negative", kColours, false);  // RightX may be absent
}

TEST(MarkupFonts, SegmentsTable) {
  TFontMarkupStyle st;
  st.Default = D;
  st.Tilde = T;
  st.TildeFont = "Glyphs";
  st.Brace = C;
  st.BraceFont = "Zodiac";
  st.Bar = B;  // no bar font: colour only
  st.SizeDelta = 4;
  st.MarkedStyle = kFontBold;
  st.MarkedYOffset = -2;
  TFontState start{"Tahoma", 10, kFontItalic, 0};
  struct Want {
    std::string text;
    TColour colour;
    std::string font;
    int size;
    uint8_t style;
    int offset;
  };
  struct Case {
    std::string text;
    uint8_t plainStyle;
    std::vector<Want> segs;
  } cases[] = {
      {"plain", 0, {{"plain", D, "Tahoma", 10, kFontItalic, 0}}},
      {"a{b{c", 0, {{"a", D, "Tahoma", 10, kFontItalic, 0}, {"b", C, "Zodiac", 14, kFontBold, -2},
                    {"c", D, "Tahoma", 10, kFontItalic, 0}}},
      {"a{b{c", kFontUnderline, {{"a", D, "Tahoma", 10, kFontItalic, 0}, {"b", C, "Zodiac", 14, kFontBold, -2},
                                 {"c", D, "Tahoma", 10, kFontUnderline, 0}}},
      {"a|b|c", 0, {{"a", D, "Tahoma", 10, kFontItalic, 0}, {"b", B, "Tahoma", 10, kFontItalic, 0},
                    {"c", D, "Tahoma", 10, kFontItalic, 0}}},
      {"~x~y{z|w", 0, {{"", D, "Tahoma", 10, kFontItalic, 0}, {"x", T, "Glyphs", 14, kFontBold, -2},
                       {"y", D, "Tahoma", 10, kFontItalic, 0}, {"z", C, "Zodiac", 14, kFontBold, -2},
                       {"w", D, "Tahoma", 10, kFontItalic, 0}}},
      {"a^b`c", 0, {{"a^b`c", D, "Tahoma", 10, kFontItalic, 0}}},  // colour marks are characters here
  };
  for (const Case& c : cases) {
    st.PlainStyle = c.plainStyle;
    std::vector<TFontSegment> got = FontMarkupSegments(c.text, st, start);
    ASSERT_EQ(got.size(), c.segs.size()) << c.text;
    for (size_t i = 0; i < got.size(); ++i) {
      const Want& w = c.segs[i];
      EXPECT_EQ(got[i].Text, w.text) << c.text << " #" << i;
      EXPECT_EQ(got[i].Colour, w.colour) << c.text << " #" << i;
      EXPECT_EQ(got[i].Font.Name, w.font) << c.text << " #" << i;
      EXPECT_EQ(got[i].Font.Size, w.size) << c.text << " #" << i;
      EXPECT_EQ(got[i].Font.Style, w.style) << c.text << " #" << i;
      EXPECT_EQ(got[i].Font.YOffset, w.offset) << c.text << " #" << i;
    }
  }
  // Negative sizes (character heights) grow away from zero too.
  start.Size = -10;
  EXPECT_EQ(FontMarkupSegments("{g", st, start)[1].Font.Size, -14);
}

TEST(MarkupFonts, DrawMeasuresEachSegmentInItsFont) {
  FakePort port;
  port.style = kFontItalic;
  TFontMarkupStyle st;
  st.Default = D;
  st.Brace = C;
  st.BraceFont = "Zodiac";
  st.SizeDelta = 4;
  st.MarkedYOffset = 3;
  st.Shadow = true;
  int left = 0, right = 0;
  // "ab" at 7 px, "c" at 9 px (size 14), "d" at 7 px: 30 pixels, centred in 0..100 at 35.
  DrawFontMarkupLine(port, TTextRect{0, 0, 100, 40}, 20, "ab{c{d", st, &left, &right);
  EXPECT_EQ(left, 35);
  EXPECT_EQ(right, 65);
  ASSERT_EQ(port.outs.size(), 9u);
  EXPECT_EQ(port.outs[2].x, 37 + 14);  // shadow of "c"
  EXPECT_EQ(port.outs[2].y, 20 + 2 + 3);
  EXPECT_EQ(port.outs[2].colour, 0u);
  EXPECT_EQ(port.outs[7].text, "c");
  EXPECT_EQ(port.outs[7].x, 49);
  EXPECT_EQ(port.outs[7].y, 23);
  EXPECT_EQ(port.outs[7].font, "Zodiac");
  EXPECT_EQ(port.outs[7].size, 14);
  EXPECT_EQ(port.outs[7].colour, C);
  EXPECT_EQ(port.outs[8].x, 58);
  EXPECT_EQ(port.outs[8].font, "Tahoma");
  EXPECT_EQ(port.outs[8].size, 10);
  EXPECT_EQ(port.style, kFontItalic);
}

}  // namespace
