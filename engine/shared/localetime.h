// Clock times in the user's locale, shared by the library and the almanac program.
#pragma once

#include <string>

namespace kev {

// The user's locale time format without seconds for an hour and minute; empty on failure.
std::string SystemTimeText(int hour, int minute);

// A date in the user's locale with a date picture (empty: the long date format). The platform
// formats only years from 1601; earlier dates are written here with the locale's names.
// weekday: 0 Sunday, in the calendar of the date given.
std::string FormatLocaleDate(const std::string& picture, int month, int day, int year, int weekday);

}  // namespace kev
