#include "localetime.h"

#include <windows.h>

#include "datepicture.h"

namespace kev {

std::string SystemTimeText(int hour, int minute) {
  SYSTEMTIME st{};
  st.wYear = 2000;
  st.wMonth = 1;
  st.wDay = 1;
  st.wHour = static_cast<WORD>(hour);
  st.wMinute = static_cast<WORD>(minute);
  char buf[64] = {};
  if (GetTimeFormatA(LOCALE_USER_DEFAULT, TIME_NOSECONDS, &st, nullptr, buf, sizeof buf) <= 0)
    return std::string();
  return buf;
}

namespace {

std::string Info(LCTYPE item) {
  char buf[128] = {};
  if (GetLocaleInfoA(LOCALE_USER_DEFAULT, item, buf, sizeof buf) <= 0) return std::string();
  buf[sizeof buf - 1] = '\0';
  return buf;
}

}  // namespace

std::string FormatLocaleDate(const std::string& picture, int month, int day, int year, int weekday) {
  if (year >= 1601 && year <= 30827) {
    SYSTEMTIME st{};
    st.wYear = static_cast<WORD>(year);
    st.wMonth = static_cast<WORD>(month);
    st.wDay = static_cast<WORD>(day);
    char buf[256] = {};
    if (GetDateFormatA(LOCALE_USER_DEFAULT, picture.empty() ? DATE_LONGDATE : 0, &st,
                       picture.empty() ? nullptr : picture.c_str(), buf, sizeof buf) > 0)
      return buf;
  }
  DateNames names;
  for (int i = 0; i < 12; ++i) {
    names.Month[i] = Info(LOCALE_SMONTHNAME1 + i);
    names.MonthAbbr[i] = Info(LOCALE_SABBREVMONTHNAME1 + i);
  }
  for (int i = 0; i < 7; ++i) {  // the locale's days run from Monday
    names.Day[(i + 1) % 7] = Info(LOCALE_SDAYNAME1 + i);
    names.DayAbbr[(i + 1) % 7] = Info(LOCALE_SABBREVDAYNAME1 + i);
  }
  return FormatDatePicture(picture.empty() ? Info(LOCALE_SLONGDATE) : picture, month, day, year, weekday, names);
}

}  // namespace kev
