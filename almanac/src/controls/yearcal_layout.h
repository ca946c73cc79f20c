// The year-calendar control's geometry: block sizes and the control's size from the font and the
// gaps, where each month and each day number sits, the hit test and the pressed mark.
#pragma once

namespace orvia::yearcal {

struct TGaps {
  int NumColumns = 4;
  int VertDayGap = 0, HorzDayGap = 8, VertMonthGap = 8, HorzMonthGap = 10;
};

struct TLayout {
  int CharWidth = 0, CharHeight = 0;  // of "0" in the control's font
  int BlockWidth = 0, BlockHeight = 0, Rows = 0, X0 = 0, Y0 = 0;
  int Width = 0, Height = 0;  // of the control
  TGaps Gaps;
  int DayStep() const { return 2 * CharWidth + Gaps.HorzDayGap; }
  int LineStep() const { return CharHeight + Gaps.VertDayGap; }
  // Inset of the month frames and lines from the block grid.
  int FrameInsetX() const { return (Gaps.HorzMonthGap + Gaps.HorzDayGap) / 2; }
  int FrameInsetY() const { return (Gaps.VertMonthGap + Gaps.VertDayGap) / 2; }
};

struct TBox {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
};
struct TPoint {
  int X = 0, Y = 0;
};
struct TYmd {
  int Year = 0, Month = 0, Day = 0;
};

// Only 1, 2, 3, 4 and 6 columns divide the twelve months.
bool ValidColumnCount(int n);
TLayout Compute(const TGaps& gaps, int charWidth, int charHeight);

// Gregorian month length and the weekday of the 1st (Sunday 1 .. Saturday 7).
int MonthLength(int year, int month);
int FirstWeekday(int year, int month);

// The top-left of month 1-12's block, and the frame drawn around it.
TPoint MonthOrigin(const TLayout& l, int month);
TBox MonthFrame(const TLayout& l, int month);
// The title width of a month block.
int TitleWidth(const TLayout& l);
// Where a day number is drawn, right-aligned: its right edge and its top.
TPoint DayNumberRightTop(const TLayout& l, int year, int month, int day);

TYmd HitTest(const TLayout& l, int year, int x, int y);
// The exclusive-or outline of the day's number.
TBox PressedMark(const TLayout& l, int year, int month, int day);

}  // namespace orvia::yearcal
