// The digital read-out: formatting, cell layout, sizes and the painted digits (off-screen).
#include <gtest/gtest.h>

#include "digitstrip.h"
#include "controls/rcadigital.h"

namespace {

// The strip cell painted at x (the colour of the cell's first column), -1 for none.
int CellAt(cl::TBitmap& shot, int x, int y) {
  const cl::TColor c = shot.Canvas().Pixel(x, y);
  for (int i = 0; i < 11; ++i)
    if (c == digitstrip::CellColor(i)) return i;
  return -1;
}

std::unique_ptr<cl::TBitmap> Shoot(TRCADigital& d) {
  auto b = std::make_unique<cl::TBitmap>();
  b->SetPixelFormat(cl::TPixelFormat::pf32bit);
  b->SetSize(d.Width(), d.Height());
  d.PaintTo(b->Canvas().Handle(), 0, 0);
  return b;
}

}  // namespace

TEST(RcaDigitalLayout, FormatsWithTheWidth) {
  struct Case {
    int value, width;
    const char* text;
  } cases[] = {{7, 3, "007"}, {-5, 3, "-005"}, {0, 3, "000"}, {1234, 3, "1234"}, {5, 0, "5"},
               {0, 0, "0"},   {5, 1, "5"},     {-12, 5, "-00012"}, {-2147483647 - 1, 3, "-2147483648"}};
  for (const Case& c : cases) EXPECT_EQ(rcadigi::FormatValue(c.value, c.width), c.text) << c.value;
}

TEST(RcaDigitalLayout, CellsRightAlignedAndCutOnTheLeft) {
  using V = std::vector<std::pair<int, int>>;
  struct Case {
    const char* text;
    int left, right, width, gap;
    V expect;  // (x, cell) from the last character to the first
  } cases[] = {
      {"007", 4, 56, 10, 0, {{46, 7}, {36, 0}, {26, 0}}},
      {"-005", 4, 56, 10, 0, {{46, 5}, {36, 0}, {26, 0}, {16, 10}}},
      {"123456", 4, 36, 10, 0, {{26, 6}, {16, 5}, {6, 4}}},
      {"12", 4, 56, 10, 3, {{46, 2}, {33, 1}}},
      {"x9", 4, 56, 10, 0, {{46, 9}, {36, 0}}},
      {"1", 4, 14, 10, 0, {}},  // x would equal the inner left: left out
      {"", 4, 56, 10, 0, {}},
  };
  for (const Case& c : cases) {
    V got;
    for (const auto& cell : rcadigi::LayoutCells(c.text, c.left, c.right, c.width, c.gap)) got.emplace_back(cell.x, cell.cell);
    EXPECT_EQ(got, c.expect) << c.text;
  }
  EXPECT_EQ(rcadigi::InnerInset(true, true, 1, 0, 2), 4);
  EXPECT_EQ(rcadigi::InnerInset(false, true, 2, 3, 0), 5);
  EXPECT_EQ(rcadigi::InnerInset(false, false, 1, 0, 2), 2);
}

TEST(RcaDigital, ValuesAfterCreation) {
  TRCADigital d(nullptr);
  EXPECT_EQ(d.Text(), "0");
  EXPECT_EQ(d.Value(), 0);
  EXPECT_EQ(d.NumberWidth(), 0);
  EXPECT_EQ(d.Margin(), 2);
  EXPECT_TRUE(d.AutoSize());
  EXPECT_EQ(d.Gap(), 0);
  EXPECT_EQ(d.FormatWidth(), 3);
  EXPECT_TRUE(d.Numbers().Empty());
  EXPECT_EQ(d.BevelInner(), cl::TBevelCut::bvLowered);
  EXPECT_EQ(d.BevelWidth(), 1);
  EXPECT_EQ(d.Color(), cl::clBlack);
  d.SetFormatWidth(2);
  EXPECT_EQ(d.Text(), "00");
}

TEST(RcaDigital, SizesFollowTheStripAndMargin) {
  struct Case {
    int margin;
    bool autoSize;
    int height;
  } cases[] = {{2, true, 14 + 2 * 4}, {0, true, 14 + 2 * 2}, {7, true, 14 + 2 * 9}, {2, false, 41}};
  auto strip = digitstrip::Make();
  for (const Case& c : cases) {
    TRCADigital d(nullptr);
    d.SetAutoSize(c.autoSize);
    d.SetMargin(uint16_t(c.margin));
    d.SetNumbers(strip.get());
    EXPECT_EQ(d.NumberWidth(), 10);
    EXPECT_EQ(d.Height(), c.height) << c.margin;
    d.SetBounds(0, 0, 80, 100);  // a resize keeps the automatic height
    EXPECT_EQ(d.Height(), c.autoSize ? c.height : 100) << c.margin;
  }
}

TEST(RcaDigital, PaintsTheDigitsFromTheStrip) {
  auto strip = digitstrip::Make();
  struct Case {
    int value, formatWidth, width, gap;
    std::vector<int> cells;  // from the right
  } cases[] = {
      {7, 3, 60, 0, {7, 0, 0}},
      {-5, 3, 60, 0, {5, 0, 0, 10}},
      {123456, 3, 40, 0, {6, 5, 4}},
      {42, 0, 60, 2, {2, 4}},
  };
  for (const Case& c : cases) {
    TRCADigital d(nullptr);
    d.SetBounds(0, 0, c.width, 10);
    d.SetNumbers(strip.get());
    d.SetFormatWidth(uint16_t(c.formatWidth));
    d.SetGap(c.gap);
    d.SetValue(c.value);
    auto shot = Shoot(d);
    int x = c.width - 4;
    std::vector<int> got;
    for (size_t i = 0; i < c.cells.size(); ++i) {
      x -= 10;
      got.push_back(CellAt(*shot, x, 4 + 7));
      x -= c.gap;
    }
    EXPECT_EQ(got, c.cells) << c.value;
    // Left of the leftmost digit lies the black panel.
    EXPECT_EQ(shot->Canvas().Pixel(x - 1, 11), cl::clBlack) << c.value;
  }
}

TEST(RcaDigital, WithoutAStripOnlyThePanelIsPainted) {
  TRCADigital d(nullptr);
  d.SetBounds(0, 0, 60, 22);
  d.SetValue(88);
  EXPECT_EQ(d.Height(), 2 * 4);  // the automatic height of no strip
  auto shot = Shoot(d);
  for (int y = 2; y < 6; ++y)
    for (int x = 2; x < 58; ++x) ASSERT_EQ(shot->Canvas().Pixel(x, y), cl::clBlack) << x << "," << y;
}
