// Dumps, for months spread over years 1 to 9999 (and every month of the first and last years),
// the month's bounds and its phase events as Julian days, and the moon age at a few moments, for
// the ephem oracle (oracle_far.py). In a zone of offset 0 without daylight saving (whatever the
// machine's), so local time is the series' own time.
#include <cstdio>

#include "calendar.h"
#include "phases.h"
#include "state.h"
#include "timezone.h"

using namespace kev;

namespace {

void DumpMonth(int32_t month, int32_t year) {
  int32_t nm = month == 12 ? 1 : month + 1, ny = month == 12 ? year + 1 : year;
  std::printf("M %d %d %.6f %.6f\n", year, month, JulianDay(month, 1.0, year), JulianDay(nm, 1.0, ny));
  TPhaseEventList list;
  int32_t n = MonthPhaseList(month, year, list);
  for (int32_t i = 0; i < n; ++i) {
    const TPhaseEvent& e = list.Events[i];
    std::printf("E %d %.6f\n", e.Phase, JulianDay(e.Month, e.Day + e.Time / 24.0, e.Year));
  }
  for (int32_t day : {1, 9, 17, 25}) {
    double hours = 7.5;
    std::printf("A %.6f %.6f\n", JulianDay(month, day + hours / 24.0, year),
                MoonAgeWith(month, day, year, hours, 0.0, 0.0));
  }
}

}  // namespace

int main() {
  static ZoneInfo utc;
  utc.Ok = true;
  utc.StandardName = utc.DaylightName = "UTC";
  SetZoneInfoOverride(&utc);
  ZoneOffsetFor(6, 1, 2000, 12.0);
  for (int m = 0; m < 12; ++m) g.MonthAbbr[m] = "M" + std::to_string(m + 1);
  int months = 0;
  for (int32_t year = 1; year <= 9999; ++year) {
    bool whole = year <= 2 || year >= 9997;
    for (int32_t month = 1; month <= 12; ++month) {
      if (!whole && (year * 12 + month) % 211 != 0) continue;
      DumpMonth(month, year);
      ++months;
    }
  }
  std::printf("END %d\n", months);
  return 0;
}
