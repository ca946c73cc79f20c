// The year calendar's size, month layout, hit test and pressed mark.
#include <gtest/gtest.h>

#include "controls/yearcal_layout.h"

using namespace orvia::yearcal;

TEST(YearCalLayout, SizesFromFontAndGaps) {
  struct Case {
    TGaps gaps;
    int cw, ch;
    int bw, bh, rows, width, height;
  };
  const Case cases[] = {
      {{4, 0, 8, 8, 10}, 7, 13, 164, 112, 3, 652, 336},
      {{1, 0, 8, 8, 10}, 7, 13, 164, 112, 12, 160, 1344},
      {{6, 0, 8, 8, 10}, 7, 13, 164, 112, 2, 980, 224},
      {{3, 4, 1, 2, 2}, 6, 11, 93, 122, 4, 279, 484},
      {{2, 50, 20, 30, 40}, 8, 16, 292, 558, 6, 574, 3298},
  };
  for (const auto& c : cases) {
    TLayout l = Compute(c.gaps, c.cw, c.ch);
    EXPECT_EQ(l.BlockWidth, c.bw);
    EXPECT_EQ(l.BlockHeight, c.bh);
    EXPECT_EQ(l.Rows, c.rows);
    EXPECT_EQ(l.Width, c.width) << c.gaps.NumColumns;
    EXPECT_EQ(l.Height, c.height) << c.gaps.NumColumns;
  }
  for (int n : {1, 2, 3, 4, 6}) EXPECT_TRUE(ValidColumnCount(n));
  for (int n : {0, 5, 7, 12}) EXPECT_FALSE(ValidColumnCount(n));
}

TEST(YearCalLayout, MonthLengthsAndFirstDays) {
  EXPECT_EQ(MonthLength(2000, 2), 29);
  EXPECT_EQ(MonthLength(1900, 2), 28);
  EXPECT_EQ(MonthLength(2024, 2), 29);
  EXPECT_EQ(MonthLength(2026, 12), 31);
  EXPECT_EQ(FirstWeekday(2026, 2), 1);  // Sunday
  EXPECT_EQ(FirstWeekday(2026, 8), 7);  // Saturday
  EXPECT_EQ(FirstWeekday(2026, 1), 5);  // Thursday
}

TEST(YearCalLayout, EdgeClicksOfAMonth) {
  TLayout l = Compute(TGaps{}, 7, 13);
  TPoint jan = MonthOrigin(l, 1);
  // First week line, Sunday column of January 2026 (which starts on a Thursday): the 1st.
  TYmd d = HitTest(l, 2026, jan.X + 2, jan.Y + 2 * l.LineStep() + 3);
  EXPECT_EQ(d.Month, 1);
  EXPECT_EQ(d.Day, 1);
  // Last week line, Saturday column, below the 31st: the 31st.
  d = HitTest(l, 2026, jan.X + 6 * l.DayStep() + 5, jan.Y + 7 * l.LineStep() + 3);
  EXPECT_EQ(d.Day, 31);
  // The title and weekday lines count as the first week line.
  d = HitTest(l, 2026, jan.X + 6 * l.DayStep() + 5, jan.Y + 1);
  EXPECT_EQ(d.Day, 3);
  // February 2026 has 28 days in four full rows; below them is still the 28th.
  TPoint feb = MonthOrigin(l, 2);
  d = HitTest(l, 2026, feb.X + 3 * l.DayStep() + 5, feb.Y + 7 * l.LineStep() + 3);
  EXPECT_EQ(d.Month, 2);
  EXPECT_EQ(d.Day, 28);
  // The last block of a 6-column layout is December; the far corner stays inside it.
  TLayout six = Compute(TGaps{6, 0, 8, 8, 10}, 7, 13);
  d = HitTest(six, 2026, six.Width - 1, six.Height - 1);
  EXPECT_EQ(d.Month, 12);
  EXPECT_EQ(d.Day, 31);
  d = HitTest(six, 2026, 0, 0);
  EXPECT_EQ(d.Month, 1);
  EXPECT_EQ(d.Day, 1);
}

TEST(YearCalLayout, EveryDayIsHitAtItsNumberAndOutlinedAroundIt) {
  const TGaps gapSets[] = {{4, 0, 8, 8, 10}, {3, 6, 2, 4, 6}, {6, 20, 12, 2, 2}, {1, 50, 1, 30, 40}, {2, 3, 9, 11, 3}};
  for (const auto& g : gapSets)
    for (int year : {1900, 2000, 2026}) {
      TLayout l = Compute(g, 7, 13);
      for (int m = 1; m <= 12; ++m)
        for (int day = 1; day <= MonthLength(year, m); ++day) {
          TBox mark = PressedMark(l, year, m, day);
          TPoint number = DayNumberRightTop(l, year, m, day);
          // The number (right-aligned, two characters wide at most) lies inside its mark.
          EXPECT_EQ(mark.Right - 1, number.X) << m << "/" << day;
          EXPECT_EQ(mark.Top, number.Y);
          EXPECT_EQ(mark.Bottom - mark.Top, l.CharHeight);
          TYmd hit = HitTest(l, year, (mark.Left + mark.Right) / 2, (mark.Top + mark.Bottom) / 2);
          ASSERT_EQ(hit.Month, m) << "gaps " << g.NumColumns << "/" << g.VertDayGap << " day " << day;
          ASSERT_EQ(hit.Day, day);
          EXPECT_LE(mark.Right, l.Width);
          EXPECT_LE(mark.Bottom, l.Height);
        }
    }
}

TEST(YearCalLayout, FramesTileTheControl) {
  TLayout l = Compute(TGaps{3, 2, 8, 8, 10}, 7, 13);
  TBox first = MonthFrame(l, 1), last = MonthFrame(l, 12), second = MonthFrame(l, 2), below = MonthFrame(l, 4);
  EXPECT_EQ(first.Right, second.Left);
  EXPECT_EQ(first.Bottom, below.Top);
  EXPECT_LE(last.Right, l.Width + l.Gaps.HorzMonthGap);
  EXPECT_EQ(TitleWidth(l), 14 * 7 + 6 * 8);
}
