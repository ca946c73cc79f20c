#include <gtest/gtest.h>

#include <cmath>

#include "astro_fixtures.h"
#include "calendar.h"

using namespace kev;

TEST(JulianDay, NoonOfFirstJanuary2000RoundTrips) {
  double jd = JulianDay(1, 1.5, 2000);
  EXPECT_DOUBLE_EQ(jd, 2451545.0);
  CalDate d = CalendarDate(jd);
  EXPECT_EQ(d.Month, 1);
  EXPECT_EQ(d.Day, 1);
  EXPECT_EQ(d.Year, 2000);
  EXPECT_NEAR(d.Hours, 12.0, 1e-6);
}

TEST(JulianDay, GregorianCorrectionFrom1583Only) {
  // 1583 and later: Gregorian; the January/February adjustment moves January 1583 into 1582.
  EXPECT_DOUBLE_EQ(JulianDay(3, 1, 1583), 2299297.5);
  EXPECT_DOUBLE_EQ(JulianDay(1, 1, 1584) - JulianDay(1, 1, 1583), 365.0 - 10.0);  // 1583-01 has no correction
  // Before 1583: no correction (the Julian calendar's day count).
  EXPECT_DOUBLE_EQ(JulianDay(10, 4, 1582), 2299159.5);
  EXPECT_DOUBLE_EQ(JulianDay(10, 15, 1582), 2299170.5);  // Gregorian 15 October 1582 is 2299160.5
  // Dates from 1583 on round-trip.
  for (int y : {1583, 1600, 1900, 1999, 2024, 2100})
    for (int m = 3; m <= 12; m += 3) {
      CalDate d = CalendarDate(JulianDay(m, 15.25, y));
      EXPECT_EQ(d.Year, y);
      EXPECT_EQ(d.Month, m);
      EXPECT_EQ(d.Day, 15);
      EXPECT_NEAR(d.Hours, 6.0, 1e-6);
    }
}

TEST(Calendar, LeapYearsAndDayOfYear) {
  EXPECT_TRUE(IsLeapYear(2000));
  EXPECT_FALSE(IsLeapYear(1900));
  EXPECT_TRUE(IsLeapYear(2024));
  EXPECT_FALSE(IsLeapYear(2023));
  EXPECT_EQ(DayOfYear(1, 1, 2023), 1);
  EXPECT_EQ(DayOfYear(12, 31, 2023), 365);
  EXPECT_EQ(DayOfYear(12, 31, 2024), 366);
  EXPECT_EQ(DayOfYear(3, 1, 2024), 61);
  EXPECT_EQ(DayOfYear(3, 1, 2023), 60);
}

TEST(Calendar, Weekdays) {
  Weekday w = WeekdayOf(1, 1, 2000);
  EXPECT_EQ(w.Index, 0);
  EXPECT_STREQ(w.Name, "Saturday");
  EXPECT_EQ(w.Number(), 1);
  EXPECT_STREQ(WeekdayOf(12, 27, 2026).Name, "Sunday");
  EXPECT_STREQ(WeekdayOf(7, 4, 1776).Name, "Thursday");
  EXPECT_STREQ(WeekdayOf(2, 29, 2024).Name, "Thursday");
  EXPECT_STREQ(WeekdayOf(3, 1, 2024).Name, "Friday");
  EXPECT_EQ(WeekdayNumberOfPlatform(0), 2);  // Sunday
  EXPECT_EQ(WeekdayNumberOfPlatform(5), 7);  // Friday
  EXPECT_EQ(WeekdayNumberOfPlatform(6), 1);  // Saturday
}

TEST(Calendar, NthAndLastWeekdays) {
  const int sunday = WeekdayNumberOfPlatform(0);
  EXPECT_EQ(MFeastFirst32(2, sunday, 3, 2024), 10);
  EXPECT_EQ(MFeastFirst32(1, sunday, 11, 2024), 3);
  EXPECT_EQ(MFeastFirst32(1, sunday, 9, 2024), 1);   // the 1st itself
  EXPECT_EQ(MFeastFirst32(4, sunday, 9, 2024), 22);
  EXPECT_EQ(LastWeekdayOfMonth(sunday, 10, 2024), 27);
  EXPECT_EQ(LastWeekdayOfMonth(sunday, 3, 2024), 31);  // the last day itself
  EXPECT_EQ(MFeastFirst32(5, sunday, 10, 2024), 27);   // 5 and more mean the last
  EXPECT_EQ(MFeastFirst32(7, sunday, 3, 2024), 31);
  EXPECT_EQ(MFeastFirst32(0, sunday, 3, 2024), 0);     // no such day
  EXPECT_EQ(DaysInMonth(2, 2024), 29);
  EXPECT_EQ(DaysInMonth(2, 2100), 28);
}

TEST(Calendar, OrdinalSuffixes) {
  EXPECT_STREQ(OrdinalSuffix(112), "th");
  EXPECT_STREQ(OrdinalSuffix(22), "nd");
  EXPECT_STREQ(OrdinalSuffix(1), "st");
  EXPECT_STREQ(OrdinalSuffix(3), "rd");
  EXPECT_STREQ(OrdinalSuffix(11), "th");
  EXPECT_STREQ(OrdinalSuffix(13), "th");
  EXPECT_STREQ(OrdinalSuffix(101), "st");
  EXPECT_STREQ(OrdinalSuffix(0), "th");
  EXPECT_STREQ(OrdinalSuffixOfText("23rd of May"), "rd");
  EXPECT_STREQ(OrdinalSuffixOfText("2"), "nd");
  EXPECT_STREQ(OrdinalSuffixOfText("12"), "th");
}
