#include "localenames.h"

#include <windows.h>

namespace orvia {

std::array<std::string, 12> LocaleMonthNames;
std::array<std::string, 7> LocaleDayNames;
std::array<std::string, 7> LocaleShortDayNames;

namespace {

// Room for any locale text, so a long name is cut rather than lost.
std::string LocaleText(LCTYPE type, size_t keep) {
  char buf[256] = {};
  int n = GetLocaleInfoA(LOCALE_USER_DEFAULT, type, buf, sizeof buf - 1);
  if (n <= 0) return std::string();
  buf[sizeof buf - 1] = '\0';
  std::string s(buf);
  return s.substr(0, keep);
}

}  // namespace

void LoadLocaleMonthNames() {
  for (int i = 0; i < 12; ++i) LocaleMonthNames[i] = LocaleText(LOCALE_SMONTHNAME1 + i, 30);
}

namespace {
// The locale numbers its days from Monday (1) to Sunday (7); the lists start on Sunday.
void LoadDays(std::array<std::string, 7>& names, LCTYPE monday, LCTYPE sunday) {
  names[0] = LocaleText(sunday, 20);
  for (int i = 0; i < 6; ++i) names[i + 1] = LocaleText(monday + i, 20);
}
}  // namespace

void LoadLocaleDayNames() { LoadDays(LocaleDayNames, LOCALE_SDAYNAME1, LOCALE_SDAYNAME7); }
void LoadLocaleShortDayNames() { LoadDays(LocaleShortDayNames, LOCALE_SABBREVDAYNAME1, LOCALE_SABBREVDAYNAME7); }

std::string LocaleFirstDayOfWeek() { return LocaleText(LOCALE_IFIRSTDAYOFWEEK, 30); }

bool FirstDayOfWeekNotMonday(bool showRaw) {
  std::string raw = LocaleFirstDayOfWeek();
  if (showRaw) MessageBoxA(nullptr, raw.c_str(), "Win32 FirstDayOfWeek Result", MB_OK | MB_ICONINFORMATION);
  return raw != "0";
}

}  // namespace orvia
