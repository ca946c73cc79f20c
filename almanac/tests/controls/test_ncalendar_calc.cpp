// The date calendar's arithmetic: Julian days across the calendar change, month lengths, the
// cells of a month, the footer texts, the selected-date rules and the phase times.
#include <gtest/gtest.h>

#include <cmath>

#include "controls/ncalendar_calc.h"

using namespace orvia::ncal;

TEST(NCalendarDate, JulianDaysOfKnownDates) {
  struct Case {
    int y, m, d, h;
    double jd;
  };
  const Case cases[] = {
      {2000, 1, 1, 12, 2451545.0}, {1987, 6, 19, 12, 2446966.0}, {1988, 1, 27, 0, 2447187.5},
      {1900, 1, 1, 0, 2415020.5},  {1600, 12, 31, 0, 2305812.5}, {837, 4, 10, 0, 2026871.5},
      {-122, 1, 1, 0, 1676497.5},  {-1000, 7, 12, 12, 1356001.0}, {-1000, 2, 29, 0, 1355866.5}, {1582, 10, 4, 0, 2299159.5},
      {1582, 10, 15, 0, 2299160.5}, {9999, 12, 31, 12, 5373484.0},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(EncodeJulianDay(c.y, c.m, c.d, c.h), c.jd) << c.y << "-" << c.m << "-" << c.d;
    TCalDateTime back = DecodeJulianDay(c.jd);
    EXPECT_EQ(back.Year, c.y);
    EXPECT_EQ(back.Month, c.m);
    EXPECT_EQ(back.Day, c.d);
    EXPECT_EQ(back.Hour, c.h);
  }
}

TEST(NCalendarDate, RoundTripAcrossTheCalendarChange) {
  // Every day from September 1582 to January 1583 comes back as itself; 4 and 15 October are
  // consecutive days.
  double jd = EncodeJulianDay(1582, 9, 1, 12);
  for (int i = 0; i < 150; ++i, jd += 1) {
    TCalDateTime d = DecodeJulianDay(jd);
    EXPECT_DOUBLE_EQ(EncodeJulianDay(d.Year, d.Month, d.Day, 12), jd) << d.Year << "-" << d.Month << "-" << d.Day;
    EXPECT_FALSE(d.Year == 1582 && d.Month == 10 && d.Day > 4 && d.Day < 15);
  }
  EXPECT_DOUBLE_EQ(EncodeJulianDay(1582, 10, 15, 12) - EncodeJulianDay(1582, 10, 4, 12), 1.0);
  EXPECT_EQ(CalendarSystemText(1582, 10, 4), "Julian");
  EXPECT_EQ(CalendarSystemText(1582, 10, 15), "Gregorian");
  EXPECT_EQ(CalendarSystemText(1582, 11, 1), "Gregorian");
  EXPECT_EQ(CalendarSystemText(1000, 1, 1), "Julian");
}

TEST(NCalendarDate, TimeOfDayAndLimits) {
  TCalDateTime t = DecodeJulianDay(EncodeJulianDay(2026, 12, 27, 21, 45, 30));
  EXPECT_EQ(t.Hour, 21);
  EXPECT_EQ(t.Minute, 45);
  EXPECT_EQ(t.Second, 30);
  EXPECT_EQ(DecodeJulianDay(kMinJulianDay).Year, -999);
  TCalDateTime high = DecodeJulianDay(kMaxJulianDay);
  EXPECT_EQ(high.Year, 9999);
  EXPECT_EQ(high.Month, 1);
  EXPECT_EQ(high.Day, 1);
}

TEST(NCalendarDate, LeapYearsAndMonthLengths) {
  EXPECT_TRUE(IsLeapYear(1500));  // every fourth year before 1583
  EXPECT_TRUE(IsLeapYear(1200));
  EXPECT_FALSE(IsLeapYear(1700));
  EXPECT_FALSE(IsLeapYear(1900));
  EXPECT_TRUE(IsLeapYear(2000));
  EXPECT_TRUE(IsLeapYear(0));
  EXPECT_TRUE(IsLeapYear(-100));
  EXPECT_EQ(DaysInMonth(1900, 2), 28);
  EXPECT_EQ(DaysInMonth(2000, 2), 29);
  EXPECT_EQ(DaysInMonth(1500, 2), 29);
  EXPECT_EQ(DaysInMonth(1582, 10), 21);
  EXPECT_EQ(DaysInMonth(1583, 10), 31);
  EXPECT_EQ(DaysInMonth(2026, 0), 31);  // December
  EXPECT_EQ(DaysInMonth(2026, 12), 31);
  EXPECT_EQ(DaysInMonth(2026, 11), 30);
}

TEST(NCalendarDate, EraTexts) {
  EXPECT_EQ(EraText(2026), "2026 CE");
  EXPECT_EQ(EraText(1), "1 CE");
  EXPECT_EQ(EraText(0), "1 BC");
  EXPECT_EQ(EraText(-100), "101 BC");
  EXPECT_EQ(JulianDayText(2451545.0), "2451545.0");
  EXPECT_EQ(JulianDayText(1356174.0), "1356174.0");
}

TEST(NCalendarCells, OctoberOf1582) {
  TMonthCells c = FillCells(1582, 10, 20);
  EXPECT_EQ(c.Leading, 1);  // 1 October 1582 was a Monday
  EXPECT_EQ(c.MonthLength, 21);
  EXPECT_EQ(c.Number[0], 30);
  const int expected[] = {1, 2, 3, 4, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31};
  for (int i = 0; i < 21; ++i) EXPECT_EQ(c.Number[1 + i], expected[i]) << i;
  EXPECT_EQ(c.Number[22], 1);
  EXPECT_EQ(c.Shade[22], TCellShade::Other);
  // The selected day is the cell that shows 20, and only that cell has the selected colour.
  EXPECT_EQ(c.SelectedIndex, 10);
  EXPECT_EQ(c.Number[c.SelectedIndex], 20);
  for (int i = 0; i < 42; ++i) EXPECT_EQ(c.Shade[i] == TCellShade::Selected, i == 10) << i;
}

TEST(NCalendarCells, MonthStarts) {
  struct Case {
    int y, m, d, leading, length, firstNumber, lastOther;
  };
  const Case cases[] = {
      {2026, 2, 1, 0, 28, 1, 14},    // starts on a Sunday
      {2026, 8, 31, 6, 31, 26, 5},   // starts on a Saturday: 26-31 July before it
      {1900, 2, 28, 4, 28, 28, 10},  // Thursday; 28 days
      {2000, 2, 29, 2, 29, 30, 11},  // Tuesday; 29 days
  };
  for (const auto& c : cases) {
    TMonthCells cells = FillCells(c.y, c.m, c.d);
    EXPECT_EQ(cells.Leading, c.leading) << c.y << "-" << c.m;
    EXPECT_EQ(cells.MonthLength, c.length);
    EXPECT_EQ(cells.Number[0], c.firstNumber);
    EXPECT_EQ(cells.Number[41], c.lastOther);
    EXPECT_EQ(cells.Number[cells.Leading], 1);
    EXPECT_EQ(cells.Number[cells.Leading + c.length - 1], c.length);
    EXPECT_EQ(cells.Number[cells.SelectedIndex], c.d);
    EXPECT_EQ(cells.Shade[cells.SelectedIndex], TCellShade::Selected);
    for (int i = 0; i < 42; ++i) {
      bool inMonth = i >= cells.Leading && i < cells.Leading + c.length;
      if (!inMonth) {
        EXPECT_EQ(cells.Shade[i], TCellShade::Other);
      } else if (i != cells.SelectedIndex) {
        EXPECT_EQ(cells.Shade[i], (i % 7 == 0 || i % 7 == 6) ? TCellShade::Weekend : TCellShade::Plain);
      }
    }
  }
}

TEST(NCalendarSelection, JulianDayLimits) {
  TCalendarDate d(EncodeJulianDay(2026, 12, 27, 12));
  EXPECT_FALSE(d.SetJulianDay(1356173.9));
  EXPECT_DOUBLE_EQ(d.JulianDay(), EncodeJulianDay(2026, 12, 27, 12));
  EXPECT_TRUE(d.SetJulianDay(1356174.0));
  EXPECT_FALSE(d.SetJulianDay(1356174.0));  // unchanged
  EXPECT_TRUE(d.SetJulianDay(5373120.0));
  EXPECT_FALSE(d.SetJulianDay(5373120.1));
  EXPECT_DOUBLE_EQ(d.JulianDay(), 5373120.0);
}

TEST(NCalendarSelection, IndexedAccessor) {
  TCalendarDate d(EncodeJulianDay(2024, 1, 31, 12));
  EXPECT_EQ(d.Get(1), 2024);
  EXPECT_EQ(d.Get(2), 1);
  EXPECT_EQ(d.Get(3), 31);
  EXPECT_EQ(d.Get(0), -1);
  EXPECT_EQ(d.Get(4), -1);
  struct Case {
    int index, value;
    TDateChange change;
    int y, m, d;
  };
  // Applied in order to the date above.
  const Case cases[] = {
      {2, 2, TDateChange::Month, 2024, 2, 29},    // month clamps the day
      {1, 2023, TDateChange::Year, 2023, 2, 28},  // year clamps the day to February 2023
      {1, 1799, TDateChange::None, 2023, 2, 28},  // out of range
      {1, 10000, TDateChange::None, 2023, 2, 28},
      {2, 13, TDateChange::None, 2023, 2, 28},
      {3, 0, TDateChange::None, 2023, 2, 28},
      {3, 32, TDateChange::None, 2023, 2, 28},
      {3, 28, TDateChange::None, 2023, 2, 28},  // the same value
      {3, 31, TDateChange::Day, 2023, 3, 3},    // not checked: rolls into March
      {1, 1800, TDateChange::Year, 1800, 3, 3},
      {1, 9999, TDateChange::Year, 9999, 3, 3},
      {4, 5, TDateChange::None, 9999, 3, 3},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(d.Set(c.index, c.value), c.change) << c.index << "=" << c.value;
    EXPECT_EQ(d.Get(1), c.y);
    EXPECT_EQ(d.Get(2), c.m);
    EXPECT_EQ(d.Get(3), c.d);
    EXPECT_DOUBLE_EQ(std::fmod(d.JulianDay(), 1.0), 0.0);  // noon
  }
}

TEST(NCalendarPhases, MeeusExampleAndKinds) {
  // The new moon of February 1977 (k = -283): JDE 2443192.6512.
  EXPECT_NEAR(PhaseTime(-283), 2443192.65118, 2e-4);
  EXPECT_EQ(PhaseKindOf(-283), TPhaseKind::New);
  EXPECT_EQ(PhaseKindOf(1.25), TPhaseKind::FirstQuarter);
  EXPECT_EQ(PhaseKindOf(-0.75), TPhaseKind::FirstQuarter);
  EXPECT_EQ(PhaseKindOf(-0.5), TPhaseKind::Full);
  EXPECT_EQ(PhaseKindOf(3.75), TPhaseKind::LastQuarter);
  EXPECT_EQ(PhaseKindOf(-0.25), TPhaseKind::LastQuarter);
}

TEST(NCalendarPhases, MonthMarks) {
  TMonthPhases feb = MonthPhases(1977, 2, 0);
  bool found = false;
  for (const auto& r : feb.Records)
    if (r.Kind == TPhaseKind::New) {
      EXPECT_EQ(r.Day, 18);
      found = true;
    }
  EXPECT_TRUE(found);
  EXPECT_TRUE(feb.Days[18]);
  // Every month of a long stretch holds three to five phases, in order, inside the month.
  for (int y = 1800; y <= 2100; y += 7)
    for (int m = 1; m <= 12; ++m) {
      TMonthPhases p = MonthPhases(y, m, BiasInDays(300));
      ASSERT_GE(p.Records.size(), 3u) << y << "-" << m;
      ASSERT_LE(p.Records.size(), 5u);
      for (size_t i = 0; i < p.Records.size(); ++i) {
        EXPECT_GE(p.Records[i].Day, 1);
        EXPECT_LE(p.Records[i].Day, DaysInMonth(y, m));
        if (i > 0) {
          EXPECT_EQ((static_cast<int>(p.Records[i - 1].Kind) + 1) % 4, static_cast<int>(p.Records[i].Kind));
        }
      }
    }
  // A bias west of Greenwich moves every phase earlier on the local clock.
  TMonthPhases local = MonthPhases(2026, 1, BiasInDays(300));
  TMonthPhases utc = MonthPhases(2026, 1, 0);
  ASSERT_EQ(local.Records.size(), utc.Records.size());
  EXPECT_NEAR(utc.Records[0].Time - local.Records[0].Time, 300.0 / 1440, 1e-9);
}
