#include "yearcal_layout.h"

#include <algorithm>

#include "daycount.h"

namespace orvia::yearcal {

bool ValidColumnCount(int n) { return n == 1 || n == 2 || n == 3 || n == 4 || n == 6; }

TLayout Compute(const TGaps& gaps, int charWidth, int charHeight) {
  TLayout l;
  l.Gaps = gaps;
  l.CharWidth = charWidth;
  l.CharHeight = charHeight;
  l.BlockWidth = (2 * charWidth + gaps.HorzDayGap) * 7 + gaps.HorzMonthGap;
  l.BlockHeight = (gaps.VertDayGap + charHeight) * 8 + gaps.VertMonthGap;
  l.Rows = 12 / gaps.NumColumns;
  l.X0 = gaps.HorzMonthGap / 2;
  l.Y0 = gaps.VertMonthGap / 2;
  l.Height = l.BlockHeight * l.Rows + 2 * l.Y0 - gaps.VertMonthGap - gaps.VertDayGap;
  l.Width = gaps.NumColumns * l.BlockWidth + l.X0 - (gaps.HorzMonthGap + gaps.HorzDayGap) / 2;
  return l;
}

int MonthLength(int year, int month) {
  static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month == 2 && kev::IsLeapYear(year)) return 29;
  return kDays[(month - 1) % 12];
}

int FirstWeekday(int year, int month) {
  int index = kev::WeekdayIndexOf(month, 1, year);  // 0 Saturday .. 6 Friday
  return index == 0 ? 7 : index;
}

TPoint MonthOrigin(const TLayout& l, int month) {
  int i = month - 1;
  return {l.X0 + (i % l.Gaps.NumColumns) * l.BlockWidth, l.Y0 + (i / l.Gaps.NumColumns) * l.BlockHeight};
}

TBox MonthFrame(const TLayout& l, int month) {
  int c = (month - 1) % l.Gaps.NumColumns + 1, r = (month - 1) / l.Gaps.NumColumns + 1;
  return {l.X0 + (c - 1) * l.BlockWidth - l.FrameInsetX(), l.Y0 + (r - 1) * l.BlockHeight - l.FrameInsetY(),
          l.X0 + c * l.BlockWidth - l.FrameInsetX(), l.Y0 + r * l.BlockHeight - l.FrameInsetY()};
}

int TitleWidth(const TLayout& l) { return 14 * l.CharWidth + 6 * l.Gaps.HorzDayGap; }

TPoint DayNumberRightTop(const TLayout& l, int year, int month, int day) {
  TPoint o = MonthOrigin(l, month);
  int cell = FirstWeekday(year, month) - 1 + day - 1;
  // One-digit numbers start one character in, two-digit ones at the column's start.
  return {o.X + (cell % 7) * l.DayStep() + 2 * l.CharWidth, o.Y + (cell / 7 + 2) * l.LineStep()};
}

TYmd HitTest(const TLayout& l, int year, int x, int y) {
  const TGaps& g = l.Gaps;
  int column = (x + g.HorzDayGap / 2) / l.BlockWidth;
  int xr = (x + g.HorzDayGap / 2) % l.BlockWidth;
  int dayColumn = std::clamp((xr - g.HorzMonthGap / 2) / l.DayStep(), 0, 6);
  int row = (y + g.VertDayGap / 2) / l.BlockHeight;
  int yr = (y + g.VertDayGap / 2) % l.BlockHeight;
  int week = std::clamp((yr - g.VertMonthGap / 2) / l.LineStep() - 2, 0, 5);
  int month = column + row * g.NumColumns + 1;
  if (month < 1) month = 1;
  if (month > 12) month = 12;
  int day = dayColumn + 7 * week - FirstWeekday(year, month) + 2;
  day = day <= 0 ? 1 : std::min(day, MonthLength(year, month));
  return {year, month, day};
}

TBox PressedMark(const TLayout& l, int year, int month, int day) {
  int i = day + FirstWeekday(year, month) - 2;
  int gx = l.X0 + (i % 7) * l.DayStep() + ((month - 1) % l.Gaps.NumColumns) * l.BlockWidth;
  int gy = l.Y0 + (i / 7 + 2) * l.LineStep() + l.BlockHeight * ((month - 1) / l.Gaps.NumColumns);
  return {gx - 1, gy, gx + 2 * l.CharWidth + 1, gy + l.CharHeight};
}

}  // namespace orvia::yearcal
