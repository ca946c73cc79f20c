// Calendar arithmetic: Julian days, leap years, day of the year, weekdays, ordinal suffixes.
#pragma once

#include <cstdint>
#include <string>

namespace kev {

inline bool IsLeapYear(int32_t y) { return y % 4 == 0 && (y % 100 != 0 || y % 400 == 0); }

// Julian day of a date whose day carries a fraction. Years before 1583 get no Gregorian
// correction, so dates between 15 October 1582 and 1583 do not round-trip through CalendarDate.
double JulianDay(int32_t month, double day, int32_t year);

struct CalDate {
  int32_t Month = 0, Day = 0, Year = 0;
  double Hours = 0;
};
CalDate CalendarDate(double jd);

int32_t DayOfYear(int32_t month, int32_t day, int32_t year);

// Weekday index 0 Saturday .. 6 Friday.
struct Weekday {
  int Index = 0;
  const char* Name = "";
};
Weekday WeekdayOf(int32_t month, int32_t day, int32_t year);

const char* OrdinalSuffix(int32_t n);
// The number in the first one or two characters of a text.
const char* OrdinalSuffixOfText(const std::string& text);

}  // namespace kev
