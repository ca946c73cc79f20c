// Time texts: clock times, exact phase times and durations.
#pragma once

#include <cstdint>
#include <string>

#include "localetime.h"  // SystemTimeText

namespace kev {

struct HourMinute {
  int Hour = 0, Minute = 0;
};
// Hours below 0 get + 24, 24 or more are taken modulo 24; the minute is rounded to nearest when
// `rounded` is set, else truncated; a minute of 60 carries into the hour, an hour of 24 becomes 0.
HourMinute SplitHours(double hours, bool rounded);

// The clock separator: the first one or two characters of win.ini [intl] sTime, else the
// locale's time separator, else ":". Read now, and kept for the time texts that follow.
std::string ClockSeparator();
// Whether the locale's time-format item (LOCALE_ITIME) says 24-hour ("1"). Read now and kept.
bool Locale24Hour();
// Reads both (InitKevrant and ReadRegistry, so a changed setting is seen at the next recalculation).
void ReadLocaleClock();
// The values as last read (read once when never read).
const std::string& KnownClockSeparator();
bool KnownLocale24Hour();

// ClockText with chosen inputs: style 0 "a"/"p", 1 " mo."/" ev.", 2 " morn."/" eve.",
// 3 " morning."/" evening."; 12-hour, minute with a leading zero; at most 14 characters.
std::string ClockTextWith(int style, double hours, const std::string& separator);
// ClockText: the separator of the machine as last read, and the system's format when
// UseSystemTimeFormat is on.
std::string ClockText(int style, double hours);

// PhaseTimeText with a chosen clock kind: hour + "h. " + minute + "m.~ " + "morning."/"evening.".
std::string PhaseTimeTextWith(double hours, bool clock24);
// PhaseTimeText with the locale's clock kind as last read.
std::string PhaseTimeText(double hours);

// DurationText: hour + "h. " + minute + "m." (truncated minutes).
std::string DurationText(double hours);

}  // namespace kev
