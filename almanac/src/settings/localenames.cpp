#include "localenames.h"

#include <windows.h>

namespace orvia {

std::array<std::string, 12> LocaleMonthNames;
std::array<std::string, 7> LocaleDayNames;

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

void LoadLocaleDayNames() {
  LocaleDayNames[0] = LocaleText(LOCALE_SDAYNAME7, 20);
  for (int i = 0; i < 6; ++i) LocaleDayNames[i + 1] = LocaleText(LOCALE_SDAYNAME1 + i, 20);
}

std::string LocaleFirstDayOfWeek() { return LocaleText(LOCALE_IFIRSTDAYOFWEEK, 30); }

bool FirstDayOfWeekNotMonday(bool showRaw) {
  std::string raw = LocaleFirstDayOfWeek();
  if (showRaw) MessageBoxA(nullptr, raw.c_str(), "Win32 FirstDayOfWeek Result", MB_OK | MB_ICONINFORMATION);
  return raw != "0";
}

}  // namespace orvia
