#include "timetext.h"

#include <windows.h>

#include <charconv>
#include <cmath>

#include "state.h"
#include "wholes.h"

namespace kev {

HourMinute SplitHours(double hours, bool rounded) {
  if (!std::isfinite(hours)) return HourMinute{};
  if (hours < 0) hours += 24.0;
  if (hours >= 24.0) hours = std::fmod(hours, 24.0);
  if (hours < 0) hours = std::fmod(hours, 24.0) + 24.0;
  HourMinute r;
  r.Hour = TruncToInt(hours);
  double m = (hours - r.Hour) * 60.0;
  r.Minute = rounded ? WholeToInt(FloorWhole(m + 0.5)) : TruncToInt(m);
  if (r.Minute >= 60) {
    r.Minute = 0;
    r.Hour += 1;
  }
  if (r.Hour >= 24) r.Hour = 0;
  return r;
}

namespace {
// The locale texts as last read (InitKevrant, ReadRegistry): a time text costs no profile read.
struct LocaleClock {
  bool HaveSeparator = false, HaveClock24 = false;
  std::string Separator;
  bool Clock24 = false;
};
LocaleClock g_clock;
}  // namespace

std::string ClockSeparator() {
  char buf[16] = {};
  GetProfileStringA("intl", "sTime", "", buf, sizeof buf);
  std::string sep(buf);
  if (sep.empty()) {
    char loc[16] = {};
    if (GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_STIME, loc, sizeof loc) > 0) sep = loc;
  }
  if (sep.empty()) sep = ":";
  g_clock.Separator = sep.substr(0, 2);
  g_clock.HaveSeparator = true;
  return g_clock.Separator;
}

bool Locale24Hour() {
  char buf[8] = {};
  g_clock.Clock24 = GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_ITIME, buf, sizeof buf) > 0 &&
                    std::string(buf) == "1";
  g_clock.HaveClock24 = true;
  return g_clock.Clock24;
}

void ReadLocaleClock() {
  ClockSeparator();
  Locale24Hour();
}

const std::string& KnownClockSeparator() {
  if (!g_clock.HaveSeparator) ClockSeparator();
  return g_clock.Separator;
}

bool KnownLocale24Hour() {
  if (!g_clock.HaveClock24) Locale24Hour();
  return g_clock.Clock24;
}

namespace {
const char* Suffix(int style, bool morning) {
  switch (style) {
    case 1: return morning ? " mo." : " ev.";
    case 2: return morning ? " morn." : " eve.";
    case 3: return morning ? " morning." : " evening.";
    default: return morning ? "a" : "p";
  }
}

double Wrap24(double hours) {
  if (hours < 0) hours += 24.0;
  if (hours >= 24.0 || hours < 0) {
    hours = std::fmod(hours, 24.0);
    if (hours < 0) hours += 24.0;
  }
  return hours;
}
}  // namespace

std::string ClockTextWith(int style, double hours, const std::string& separator) {
  HourMinute hm = SplitHours(Wrap24(hours), false);
  int h = hm.Hour;
  const char* suffix = Suffix(style, h < 12);
  if (h > 12) h -= 12;
  if (h == 0) h = 12;
  // Built in one buffer: "h" separator "mm" suffix, at most 14 characters.
  char number[12];
  std::string text;
  text.reserve(32);
  text.append(number, std::to_chars(number, number + sizeof number, h).ptr);
  text += separator;
  if (hm.Minute < 10) text += '0';
  text.append(number, std::to_chars(number, number + sizeof number, hm.Minute).ptr);
  text += suffix;
  if (text.size() > 14) text.resize(14);
  return text;
}

std::string ClockText(int style, double hours) {
  if (g.S.UseSystemTimeFormat) {
    HourMinute hm = SplitHours(Wrap24(hours), false);
    return SystemTimeText(hm.Hour, hm.Minute);
  }
  return ClockTextWith(style, hours, KnownClockSeparator());
}

std::string PhaseTimeTextWith(double hours, bool clock24) {
  HourMinute hm = SplitHours(hours, false);
  int h = hm.Hour;
  bool morning = h < 12;
  if (!clock24) {
    if (h > 12) h -= 12;
    if (h == 0) h = 12;
  }
  return std::to_string(h) + "h. " + std::to_string(hm.Minute) + "m.~ " +
         (morning ? "morning." : "evening.");
}

std::string PhaseTimeText(double hours) { return PhaseTimeTextWith(hours, KnownLocale24Hour()); }

std::string DurationText(double hours) {
  HourMinute hm = SplitHours(hours, false);
  return std::to_string(hm.Hour) + "h. " + std::to_string(hm.Minute) + "m.";
}

}  // namespace kev
