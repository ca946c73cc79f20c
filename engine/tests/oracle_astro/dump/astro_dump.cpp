// Dumps the library's Moon positions, sign-change hours, day phases and month phase lists for a
// fixed set of dates between 1950 and 2050, in the zone of the process (TZ under Wine), for the
// ephem oracle (oracle_astro.py).
#include <cstdio>
#include <cstdlib>

#include "calendar.h"
#include "moonpos.h"
#include "nodes.h"
#include "phases.h"
#include "seasons.h"
#include "sun.h"
#include "state.h"
#include "timezone.h"

using namespace kev;

int main(int argc, char** argv) {
  // Optional place: latitude (north positive) and longitude (west positive).
  g.S.Latitude = argc > 2 ? std::atof(argv[1]) : 42.665833;
  g.S.Longitude = argc > 2 ? std::atof(argv[2]) : 73.798889;
  g.S.CrabTerm = "Crabba";
  g.S.ZodAriesChar = 'A';
  g.S.ZodOphChar = 'P';
  g.S.Language = kEnglish;
  for (int m = 0; m < 12; ++m) g.MonthAbbr[m] = "M" + std::to_string(m + 1);
  const double start = JulianDay(1, 1, 1950), end = JulianDay(12, 31, 2050);
  const double hours[4] = {0.0, 6.25, 13.5, 20.75};
  int i = 0;
  for (double jd = start + 3; jd < end; jd += 97.37, ++i) {
    CalDate d = CalendarDate(jd + 0.5);
    SetFebruaryFor(d.Year);
    g.CurrentDate = TCurrentDate{d.Month, d.Day, d.Year};
    g.JdMonth = d.Month;
    g.JdDay = d.Day;
    g.JdYear = d.Year;
    g.DecimalHours = 12.0;
    ZoneOffsetFor(d.Month, d.Day, d.Year, 12.0);
    std::printf("D %d %d %d %.6f %d %d\n", d.Year, d.Month, d.Day, Zone.OffsetHours,
                Zone.DaylightNow ? 1 : 0, Zone.DaylightAmount);
    for (double h : hours) std::printf("L %.4f %.6f\n", h, MoonLongitudeAt(h));
    SignChanges s = SignChangeHours();
    std::printf("S %d %d %d %d %d %d\n", s.SignAtMidnight, s.SignChangeHour, s.SignAfter,
                s.ConstAtMidnight, s.ConstChangeHour, s.ConstAfter);
    DayPhaseResult p = DayPhase();
    std::printf("P %d %d %.6f %d\n", p.Index, p.QuarterDay ? 1 : 0, p.EventTime, p.Approximated ? 1 : 0);
    SunDay sd = SunDayNow();
    std::printf("R %.6f %.6f %.6f %.6f %.6f %d\n", sd.Sunrise, sd.Sunset, sd.Dawn, sd.Dusk, sd.Daylight,
                sd.PolarNight ? 1 : (sd.MidnightSun ? -1 : 0));
    for (int k = 0; k < 4; ++k) {
      SeasonEvent e = SeasonLocal(k, d.Year, Zone.OffsetHours);
      std::printf("Q %d %d %d %d %.6f %d\n", k, e.Year, e.Month, e.Day, e.Hours, e.Daylight ? 1 : 0);
    }
    TPhaseEventList list;
    bool dst[5] = {};
    int32_t n = MonthPhaseList(d.Month, d.Year, list, dst);
    for (int k = 0; k < n; ++k) {
      const TPhaseEvent& e = list.Events[k];
      std::printf("E %d %d %d %d %.6f %d\n", e.Phase, e.Year, e.Month, e.Day, e.Time,
                  dst[k] ? 1 : 0);
    }
  }
  std::printf("END %d\n", i);
  return 0;
}
