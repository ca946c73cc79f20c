#include <gtest/gtest.h>

#include "pages/pagecalc.h"
#include "day_fixture.h"

using namespace orvia;

TEST(PageCalc, DayOfYearAndDaysLeft) {
  struct Case {
    int m, d, y, day, left;
  } cases[] = {{1, 1, 2024, 1, 365}, {12, 31, 2024, 366, 0}, {4, 21, 2026, 111, 254}, {4, 22, 2026, 112, 253},
               {3, 1, 2000, 61, 305}, {3, 1, 1900, 60, 305}, {12, 31, 2026, 365, 0}};
  for (const Case& c : cases) {
    int left = -1;
    EXPECT_EQ(DayOfYear(c.m, c.d, c.y, &left), c.day) << c.m << "/" << c.d << "/" << c.y;
    EXPECT_EQ(left, c.left) << c.m << "/" << c.d << "/" << c.y;
  }
  EXPECT_TRUE(IsLeapYear(2000));
  EXPECT_FALSE(IsLeapYear(1900));
  EXPECT_TRUE(IsLeapYear(2024));
  EXPECT_FALSE(IsLeapYear(2026));
}

TEST(PageCalc, OrdinalSuffixes) {
  struct Case {
    int n;
    const char* s;
  } cases[] = {{1, "st"}, {2, "nd"}, {3, "rd"}, {4, "th"}, {11, "th"}, {12, "th"}, {13, "th"}, {21, "st"},
               {22, "nd"}, {23, "rd"}, {101, "st"}, {111, "th"}, {112, "th"}, {0, "th"}};
  for (const Case& c : cases) EXPECT_STREQ(OrdinalSuffix(c.n), c.s) << c.n;
}

TEST(PageCalc, FishingRating) {
  EXPECT_EQ(FishingRating(4, 2, 7), 2);    // Cancer, waxing
  EXPECT_EQ(FishingRating(12, 6, 22), 1);  // Pisces, waning
  EXPECT_EQ(FishingRating(1, 5, 14), 1);   // full-moon days by age
  EXPECT_EQ(FishingRating(1, 6, 16), 0);
  EXPECT_EQ(FishingRating(12, 0, 13), 2);
}

TEST(PageCalc, LargePhasePictureIndex) {
  struct Case {
    int phase, age, index;
  } cases[] = {{0, 29, 0}, {0, 1, 0}, {2, 8, 7},  {4, 14, 15}, {6, 21, 22}, {1, 7, 6},   {3, 7, 8},  {5, 22, 21},
               {7, 22, 23}, {7, 0, 29}, {7, 30, 29}, {1, 3, 3},  {3, 12, 12}, {5, 18, 18}, {7, 27, 27}, {5, 30, 29}};
  for (const Case& c : cases) EXPECT_EQ(LargePhaseIndex(c.phase, c.age), c.index) << c.phase << " " << c.age;
}

TEST(PageCalc, QuarterSymbolByAge) {
  const int expected[31] = {0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 0, 0, 0, 0, 0};
  for (int age = 0; age <= 30; ++age) EXPECT_EQ(QuarterSymbolIndex(age), expected[age]) << age;
}

TEST(PageCalc, JulianDayAtMidnight) {
  EXPECT_DOUBLE_EQ(DateToJulianDay(1, 1, 2000), 2451544.5);
  EXPECT_DOUBLE_EQ(DateToJulianDay(10, 15, 1582), 2299160.5 + 10);  // no Gregorian shift before 1583
  EXPECT_DOUBLE_EQ(DateToJulianDay(3, 25, 2026) - DateToJulianDay(3, 18, 2026), 7.0);
  EXPECT_DOUBLE_EQ(DateToJulianDay(3, 1, 2024) - DateToJulianDay(2, 28, 2024), 2.0);
}

TEST(PageCalc, SplitHoursAndClockTexts) {
  int h = 0, m = 0;
  SplitHours(23.9999, true, &h, &m);
  EXPECT_EQ(h, 0);
  EXPECT_EQ(m, 0);
  SplitHours(23.9999, false, &h, &m);
  EXPECT_EQ(h, 23);
  EXPECT_EQ(m, 59);
  SplitHours(-1.5, false, &h, &m);
  EXPECT_EQ(h, 22);
  EXPECT_EQ(m, 30);
  SplitHours(25.25, false, &h, &m);
  EXPECT_EQ(h, 1);
  EXPECT_EQ(m, 15);
  EXPECT_EQ(ClockText12(0.5), "12h. 30m. morning.");
  EXPECT_EQ(ClockText12(12.0), "12h. 0m. evening.");
  EXPECT_EQ(ClockText12(19.0 + 5.0 / 60 + 0.001), "7h. 5m. evening.");
  EXPECT_EQ(ClockText12(11.99), "11h. 59m. morning.");
}

TEST(PageCalc, RelativeDayNames) {
  const double today = DateToJulianDay(3, 25, 2026);
  struct Case {
    int d;
    const char* text;
  } cases[] = {{0, "Today"}, {1, "Tomorrow"}, {2, "Day after Tomorrow"}, {3, "This Friday"}, {4, "This Friday"},
               {5, "Next Friday"}, {7, "Next Friday"}, {8, "Friday"}, {9, "Friday"}, {-1, "Yesterday"},
               {-2, "Day before Yesterday"}, {-3, "Last Friday"}, {-7, "Last Friday"}, {-8, "Friday"}};
  for (const Case& c : cases) EXPECT_EQ(RelativeDayName("Friday", today + c.d, today), c.text) << c.d;
}

TEST(PageCalc, WeekdaysByTheDayCountRule) {
  dayfixture::SetDefaultSettings();
  EXPECT_EQ(WeekdayName(12, 27, 2026), "Sunday");
  EXPECT_EQ(WeekdayName(3, 25, 2026), "Wednesday");
  EXPECT_EQ(WeekdayName(1, 1, 2000), "Saturday");
  EXPECT_EQ(WeekdayName(2, 29, 2024), "Thursday");
  EXPECT_EQ(WeekdayName(3, 1, 2024), "Friday");
}

TEST(PageCalc, PlainVerseText) {
  EXPECT_EQ(PlainVerseText("\x97 Old \x93Saying\x94, it\x92s\x10\x11"), "-  Old \"Saying\", it's");
  EXPECT_EQ(PlainVerseText("plain"), "plain");
}

TEST(PageCalc, SignAttributesOutOfRangeAreNone) {
  EXPECT_STREQ(SignElement(1).Caption, "Fire");
  EXPECT_EQ(SignElement(1).Image, 1);
  EXPECT_STREQ(SignQuality(2).Caption, "Fixed");
  EXPECT_STREQ(SignNature(2).Caption, "Semi-Fruitful");
  EXPECT_EQ(SignNature(4).Image, 7);
  EXPECT_STREQ(SignElement(12).Caption, "Water");
  for (int bad : {0, 13, 14, -1, 1000}) {
    EXPECT_STREQ(SignElement(bad).Caption, "") << bad;
    EXPECT_EQ(SignQuality(bad).Image, 4) << bad;
    EXPECT_EQ(SignNature(bad).Image, 4) << bad;
  }
}

TEST(PageCalc, AbbreviatedWeekdayPicture) {
  EXPECT_EQ(AbbreviateWeekdayPicture("dddd, MMMM dd, yyyy"), "ddd, MMMM dd, yyyy");
  EXPECT_EQ(AbbreviateWeekdayPicture("ddd, MMMM d, yyyy"), "ddd, MMMM d, yyyy");
}
