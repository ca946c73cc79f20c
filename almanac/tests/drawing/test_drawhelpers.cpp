// Page arithmetic and background choice.
#include <windows.h>
#include <gtest/gtest.h>

#include "drawing/backgroundlist.h"
#include "drawing/drawhelpers.h"
#include "verse_fixture.h"

using namespace orvia;

namespace {

TEST(ScaleFrom480, TruncatesTheExtendedProduct) {
  // Expected values worked out with 64-bit-significand rounding of Size / 480 and of the product;
  // several differ from double arithmetic (480 at 63 is 62.99999... in extended, 63 in double).
  struct Case {
    int value, size, want;
  } cases[] = {{20, 480, 20}, {1, 720, 1},     {-1, 720, -1},     {480, 63, 62},   {-480, 63, -62},
               {480, 123, 123}, {1440, 39, 116}, {4800, 11, 110},   {240, 126, 62},  {960, 125, 249},
               {0, 999, 0},    {480, 0, 0},     {100, 960, 200},   {7, 240, 3}};
  for (const Case& c : cases) EXPECT_EQ(ScaleFrom480(c.value, c.size), c.want) << c.value << " at " << c.size;
}

TEST(DrawArithmetic, AddAwayFromZero) {
  EXPECT_EQ(AddAwayFromZero(10, 3), 13);
  EXPECT_EQ(AddAwayFromZero(-10, 3), -13);
  EXPECT_EQ(AddAwayFromZero(0, 3), -3);
  EXPECT_EQ(AddAwayFromZero(1, -3), -2);
}

TEST(DrawArithmetic, AdjustColourBrightness) {
  EXPECT_EQ(AdjustColourBrightness(0x00102030, 16), 0x00203040u);
  EXPECT_EQ(AdjustColourBrightness(0x00F00A80, 32), 0x00FF2AA0u);
  EXPECT_EQ(AdjustColourBrightness(0x00F00A80, -32), 0x00D00060u);
  EXPECT_EQ(AdjustColourBrightness(0xFF808080, 0), 0x00808080u);  // the fourth byte is 0
}

TEST(DrawArithmetic, GradientBands) {
  std::vector<TGradientBand> night = GradientBands(TTextRect{0, 0, 300, 650}, true, true);
  ASSERT_EQ(night.size(), 65u);
  EXPECT_EQ(night[0].Top, 0);
  EXPECT_EQ(night[0].Bottom, 10);
  EXPECT_EQ(night[64].Bottom, 650);
  EXPECT_EQ(night[0].Colour, 0u);
  EXPECT_EQ(night[1].Colour, 3u << 16);  // 200 / 64 = 3 per band
  EXPECT_EQ(night[64].Colour, 192u << 16);
  std::vector<TGradientBand> day = GradientBands(TTextRect{0, 0, 300, 100}, false, false);
  // Upward day: from (190, 0, 190) to (0, 0, 100); steps -2 and -1.
  EXPECT_EQ(day[0].Colour, 190u | (190u << 16));
  EXPECT_EQ(day[1].Colour, 188u | (189u << 16));
  EXPECT_EQ(day[64].Colour, 62u | (126u << 16));
  EXPECT_EQ(day[1].Top, 1);  // 100 / 65
  EXPECT_EQ(day[2].Top, 3);
}

TEST(DrawArithmetic, DividerRuleLines) {
  std::vector<TRuleLine> lines = DividerRuleLines(40, TTextRect{10, 0, 510, 480});
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].X1, 82);
  EXPECT_EQ(lines[0].Y1, 42);
  EXPECT_EQ(lines[0].X2, 442);
  EXPECT_EQ(lines[1].X1, 81);
  EXPECT_EQ(lines[1].X2, 441);
  EXPECT_EQ(lines[2].X1, 80);
  EXPECT_EQ(lines[2].Y1, 40);
  EXPECT_EQ(lines[2].X2, 440);
  EXPECT_EQ(lines[2].Colour, 0x808080u);
}

TEST(Backgrounds, TileChoiceFromTheName) {
  EXPECT_TRUE(TileFromFileName("Tiles.jpg"));
  EXPECT_TRUE(TileFromFileName("tweed.bmp"));
  EXPECT_FALSE(TileFromFileName("stars.jpg"));
  EXPECT_FALSE(TileFromFileName("Sky.jpg"));
  EXPECT_FALSE(TileFromFileName(""));
}

TEST(Backgrounds, NextIndexWrapsToOne) {
  EXPECT_EQ(NextBackgroundIndex(1, 3), 2);
  EXPECT_EQ(NextBackgroundIndex(3, 3), 1);
  EXPECT_EQ(NextBackgroundIndex(1, 0), 1);
  EXPECT_EQ(NextBackgroundIndex(57, 3), 1);
  EXPECT_EQ(NextBackgroundIndex(-9, 3), 1);
}

TEST(Backgrounds, ListingSkipsFoldersSortsAndStopsAt200) {
  std::string folder = versetest::ScratchFolder() + "bg";
  CreateDirectoryA(folder.c_str(), nullptr);
  CreateDirectoryA((folder + "\\Asub").c_str(), nullptr);
  std::vector<std::string> made;
  for (int i = 0; i < 205; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "%c%03d.bmp", i % 2 ? 'b' : 'B', i);
    made.push_back(folder + "\\" + name);
    versetest::WriteAll(made.back(), {1});
  }
  versetest::WriteAll(folder + "\\a.jpg", {1});
  std::vector<std::string> names = ListBackgroundFiles(folder);
  ASSERT_EQ(names.size(), 200u);
  EXPECT_EQ(names[0], "a.jpg");
  EXPECT_EQ(names[1], "B000.bmp");
  EXPECT_EQ(names[2], "b001.bmp");
  EXPECT_EQ(names[199], "B198.bmp");
  for (const std::string& m : made) DeleteFileA(m.c_str());
  DeleteFileA((folder + "\\a.jpg").c_str());
  RemoveDirectoryA((folder + "\\Asub").c_str());
  RemoveDirectoryA(folder.c_str());
  EXPECT_TRUE(ListBackgroundFiles(folder).empty());
}

}  // namespace
