// The system's time zone and daylight-saving rules in words, for the settings dialog's System page.
#pragma once

#include <windows.h>

#include <array>
#include <functional>
#include <string>

namespace orvia {

// What the system says of its zone: the state GetTimeZoneInformation returned and its record.
struct TZoneReading {
  DWORD State = TIME_ZONE_ID_UNKNOWN;
  TIME_ZONE_INFORMATION Info{};
};

// Locale texts the rules are written with.
struct TZoneWords {
  std::array<std::string, 12> MonthNames;  // January first
  std::array<std::string, 7> DayNames;     // Sunday first
  std::function<std::string(int hour, int minute)> TimeText;       // without seconds
  std::function<std::string(const SYSTEMTIME& date)> LongDateText;  // the locale's long date
};

struct TZoneTexts {
  std::string Name;               // "Eastern Standard Time", or the failure's text
  bool HasDaylight = false;       // the zone keeps daylight time at all
  std::string ZoneText;           // "Eastern Standard Time (GMT-5.0)"
  std::string DaylightStart;      // "2nd Sunday in March at 2:00 AM", a long date, or "Not Applicable"
  std::string DaylightEnd;
  int Offset = 0;                 // minutes west of Greenwich now in force
  int StandardOffset = 0;         // bias + standard bias
};

TZoneTexts DescribeZone(const TZoneReading& zone, const TZoneWords& words);

// The rule of one change as text: a long date when it has a year, else "2nd Sunday in April at 2:00 AM".
std::string DescribeZoneRule(const SYSTEMTIME& rule, const TZoneWords& words);

// The zone of this machine and the locale's words (Win32).
TZoneReading ReadSystemZone();
TZoneWords LocaleZoneWords();
// Today's long date and the time in the locale's format, as the System page shows them.
std::string SystemLongDateText();
std::string SystemTimeNowText();

}  // namespace orvia
