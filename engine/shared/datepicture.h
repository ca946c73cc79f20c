// Date pictures of the locale, shared by the library and the almanac program.
#pragma once

#include <string>
#include <string_view>

namespace kev {

// The long date picture with its first "dddd" shortened to "ddd".
std::string ShortenedDatePicture(std::string picture);

// Month and day names of a locale; days from Sunday.
struct DateNames {
  std::string Month[12], MonthAbbr[12], Day[7], DayAbbr[7];
};

// A date written with a date picture of the platform's kind: d, dd, ddd, dddd, M, MM, MMM, MMMM,
// y, yy, yyyy (and more y as yyyy), text in single quotes ('' within it for a quote); other
// characters as they stand. For the dates the platform does not format (years before 1601). weekday: 0 Sunday.
std::string FormatDatePicture(std::string_view picture, int month, int day, int year, int weekday,
                              const DateNames& names);

}  // namespace kev
