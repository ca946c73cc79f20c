#include "calendar.h"
#include "wholes.h"

#include <cmath>

namespace kev {

namespace {
const char* const kWeekdays[7] = {"Saturday", "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday"};
const char* const kSuffixes[10] = {"th", "st", "nd", "rd", "th", "th", "th", "th", "th", "th"};
}  // namespace

double JulianDay(int32_t month, double day, int32_t year) {
  int32_t y = year, m = month;
  if (m < 3) {
    y -= 1;
    m += 12;
  }
  int32_t b = 0;
  if (y >= 1583) {
    int32_t a = y / 100;
    b = 2 - a + a / 4;
  }
  // trunc(365.25 y) and trunc(30.6001 (m + 1)) in integers: the same whole numbers, without two
  // calls of the runtime's trunc.
  static const int32_t kMonthDays[12] = {122, 153, 183, 214, 244, 275, 306, 336, 367, 397, 428, 459};
  double years = static_cast<double>(1461 * static_cast<int64_t>(y) / 4);
  double months = m >= 3 && m <= 14 ? kMonthDays[m - 3] : std::trunc(30.6001 * (m + 1));
  return years + months + day + b + 1720994.5;
}

CalDate CalendarDate(double jd) {
  double z = TruncWhole(jd + 0.5);
  double f = (jd + 0.5) - z;
  double A = z;
  if (z > 2299160) {
    double a = TruncWhole((z - 1867216.25) / 36524.25);
    A = z + 1 + a - TruncWhole(a / 4);
  }
  double B = A + 1524;
  double C = TruncWhole((B - 122.1) / 365.25);
  double D = TruncWhole(365.25 * C);
  double E = TruncWhole((B - D) / 30.6001);
  double dayf = B - D - TruncWhole(30.6001 * E) + f;
  CalDate r;
  r.Day = TruncToInt(dayf);
  r.Month = WholeToInt(E < 13.5 ? E - 1 : E - 13);
  r.Year = WholeToInt(r.Month > 2.5 ? C - 4716 : C - 4715);
  r.Hours = (dayf - TruncWhole(dayf)) * 24.0;
  return r;
}

Weekday WeekdayOf(int32_t month, int32_t day, int32_t year) {
  int idx = WeekdayIndexOf(month, day, year);
  return Weekday{idx, kWeekdays[idx]};
}

int WeekdayNumberOfPlatform(int platformWeekday) {
  int n = platformWeekday + 2;
  if (n > 7) n -= 7;
  return n;
}

int32_t DaysInMonth(int32_t month, int32_t year) {
  static const int32_t kLen[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return kLen[month - 1] + (month == 2 && IsLeapYear(year) ? 1 : 0);
}

int32_t LastWeekdayOfMonth(int number, int32_t month, int32_t year) {
  int32_t last = DaysInMonth(month, year);
  int have = WeekdayOf(month, last, year).Number();
  int back = ((have - number) % 7 + 7) % 7;
  return last - back;
}

int32_t MFeastFirst32(int occurrence, int number, int32_t month, int32_t year) {
  if (occurrence <= 0) return 0;
  if (occurrence >= 5) return LastWeekdayOfMonth(number, month, year);
  int have = WeekdayOf(month, 1, year).Number();
  int forward = ((number - have) % 7 + 7) % 7;
  return 1 + forward + 7 * (occurrence - 1);
}

const char* OrdinalSuffix(int32_t n) {
  int32_t a = n < 0 ? -n : n;
  int32_t h = a % 100;
  if (h == 11 || h == 12 || h == 13) return "th";
  return kSuffixes[a % 10];
}

const char* OrdinalSuffixOfText(const std::string& text) {
  int32_t n = 0;
  for (size_t i = 0; i < text.size() && i < 2 && text[i] >= '0' && text[i] <= '9'; ++i) n = n * 10 + (text[i] - '0');
  return OrdinalSuffix(n);
}

}  // namespace kev
