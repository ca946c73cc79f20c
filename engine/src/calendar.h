// Calendar arithmetic: Julian days, leap years, day of the year, weekdays, ordinal suffixes.
#pragma once

#include <cstdint>
#include <string>

#include "daycount.h"  // IsLeapYear, DayOfYear, WeekdayIndexOf, WeekdayOfJulianDay

namespace kev {

// Julian day of a date whose day carries a fraction (Meeus). Years before 1583 (after the
// January/February adjustment) get no Gregorian correction, so dates
// between 15 October 1582 and 28 February 1583 do not round-trip through CalendarDate (which
// switches to the Gregorian calendar after JD 2299160). Kept so on purpose.

double JulianDay(int32_t month, double day, int32_t year);

struct CalDate {
  int32_t Month = 0, Day = 0, Year = 0;
  double Hours = 0;
};
CalDate CalendarDate(double jd);

// Sidereal hours from 0 h universal time of a date to the Greenwich sidereal time gst (0..24);
// times 0.99727 they are universal hours.
// Inline: the caller's gst keeps the extended precision of the x87, which a call would round.
inline double SiderealHoursSinceMidnight(double gst, int32_t month, int32_t day, int32_t year) {
  double t = (JulianDay(1, 0.0, year) - 2415020.0) / 36525.0;
  double b = 24.0 - (6.6460656 + 2400.051262 * t + 0.00002581 * t * t) + 24.0 * (year - 1900);
  double t0 = DayOfYear(month, day, year) * 0.0657098 - b;
  if (t0 < 0) t0 += 24.0;
  double d = gst - t0;
  if (d < 0) d += 24.0;
  return d;
}

// Weekday index 0 Saturday .. 6 Friday.
struct Weekday {
  int Index = 0;         // 0 Saturday .. 6 Friday
  const char* Name = "";
  int Number() const { return Index + 1; }  // what the routine returns: 1 Saturday .. 7 Friday
};
Weekday WeekdayOf(int32_t month, int32_t day, int32_t year);

// Weekday number 1 Saturday .. 7 Friday of a platform weekday (0 Sunday .. 6 Saturday).
int WeekdayNumberOfPlatform(int platformWeekday);

// Day of the month of the last weekday `number` (1 Saturday .. 7 Friday) of a month.
int32_t LastWeekdayOfMonth(int number, int32_t month, int32_t year);
// Day of the month of the n-th (1-4) weekday `number` of a month. An occurrence of 5 or more
// means the last one; an occurrence of 0 or less gives 0 (no such day).
int32_t MFeastFirst32(int occurrence, int number, int32_t month, int32_t year);

// Days in a month of a year (leap-year aware).
int32_t DaysInMonth(int32_t month, int32_t year);

const char* OrdinalSuffix(int32_t n);
// The number in the first one or two characters of a text.
const char* OrdinalSuffixOfText(const std::string& text);

}  // namespace kev
