#include <windows.h>

#include "settings/localenames.h"
#include "localetime.h"
#include "zonetext.h"

namespace orvia {

namespace {

std::string LongDate(const SYSTEMTIME* date) {
  char buf[128] = {};
  if (GetDateFormatA(LOCALE_USER_DEFAULT, DATE_LONGDATE, date, nullptr, buf, sizeof buf) <= 0) return {};
  return buf;
}

}  // namespace

TZoneReading ReadSystemZone() {
  TZoneReading z;
  z.State = GetTimeZoneInformation(&z.Info);
  return z;
}

TZoneWords LocaleZoneWords() {
  if (LocaleMonthNames[0].empty()) LoadLocaleMonthNames();
  if (LocaleDayNames[0].empty()) LoadLocaleDayNames();
  TZoneWords w;
  w.MonthNames = LocaleMonthNames;
  w.DayNames = LocaleDayNames;
  w.TimeText = [](int h, int m) { return kev::SystemTimeText(h, m); };
  w.LongDateText = [](const SYSTEMTIME& d) {
    // A yearly rule's day may not be a valid date of its year; the locale then gives nothing.
    return LongDate(&d);
  };
  return w;
}

std::string SystemLongDateText() { return LongDate(nullptr); }

std::string SystemTimeNowText() {
  char buf[64] = {};
  if (GetTimeFormatA(LOCALE_USER_DEFAULT, 0, nullptr, nullptr, buf, sizeof buf) <= 0) return {};
  return buf;
}

}  // namespace orvia
