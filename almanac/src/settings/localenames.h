// Month and day names of the user's locale, and the first day of the week.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace orvia {

extern std::array<std::string, 12> LocaleMonthNames;  // January first, at most 30 characters
extern std::array<std::string, 7> LocaleDayNames;     // Sunday first, at most 20 characters
extern std::array<std::string, 7> LocaleShortDayNames;  // Sunday first, at most 20 characters

void LoadLocaleMonthNames();
void LoadLocaleDayNames();
void LoadLocaleShortDayNames();

// The raw LOCALE_IFIRSTDAYOFWEEK value of the user default locale ("0" is Monday).
std::string LocaleFirstDayOfWeek();
// True when the week does not start on Monday; with ShowRaw the raw value is shown first in a box.
bool FirstDayOfWeekNotMonday(bool showRaw);

}  // namespace orvia
