#include "daycount.h"

#include <cmath>

namespace kev {

int32_t DayOfYear(int32_t month, int32_t day, int32_t year) {
  int32_t k = IsLeapYear(year) ? 1 : 2;
  return 275 * month / 9 - k * ((month + 9) / 12) + day - 30;
}

int WeekdayIndexOf(int32_t month, int32_t day, int32_t year) {
  int64_t n = 365LL * year + day + 31LL * (month - 1);
  if (month < 3) {
    n += (year - 1) / 4 - static_cast<int64_t>(std::trunc(0.75 * ((year - 1) / 100 + 1)));
  } else {
    n -= static_cast<int64_t>(std::trunc(0.4 * month + 2.3));
    n += year / 4 - static_cast<int64_t>(std::trunc(0.75 * (year / 100 + 1)));
  }
  return static_cast<int>(((n % 7) + 7) % 7);
}

int WeekdayOfJulianDay(double jd) {
  int64_t n = static_cast<int64_t>(std::floor(jd + 1.5));
  return static_cast<int>(((n % 7) + 7) % 7);
}

}  // namespace kev
