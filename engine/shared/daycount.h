// Day counting of the calendar, shared by the library and the almanac program.
#pragma once

#include <cstdint>

namespace kev {

inline bool IsLeapYear(int32_t y) { return y % 4 == 0 && (y % 100 != 0 || y % 400 == 0); }

// Day number of a date in its year (1 January is 1).
int32_t DayOfYear(int32_t month, int32_t day, int32_t year);

// Weekday index of a date by the day-count rule: 0 Saturday .. 6 Friday.
int WeekdayIndexOf(int32_t month, int32_t day, int32_t year);

// The weekday (0 Sunday .. 6 Saturday) of the day that holds a Julian day.
int WeekdayOfJulianDay(double jd);

}  // namespace kev
