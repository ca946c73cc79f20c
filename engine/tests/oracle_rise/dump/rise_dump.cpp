// Prints the day's moonrise, transit and moonset for a place over a run of days, with the zone of
// the machine: rise_dump <latitude> <longitude west> <year> <month> <day> <days>
// One line per day: year month day offset | per event: occurs hasTime estimate time | details.
#include <cstdio>
#include <cstdlib>

#include "calendar.h"
#include "moonpos.h"
#include "moonrise.h"
#include "state.h"
#include "timezone.h"

using namespace kev;

int main(int argc, char** argv) {
  if (argc != 7) {
    std::fprintf(stderr, "usage: rise_dump lat lonWest year month day days\n");
    return 2;
  }
  double lat = std::atof(argv[1]), lon = std::atof(argv[2]);
  int year = std::atoi(argv[3]), month = std::atoi(argv[4]), day = std::atoi(argv[5]);
  int days = std::atoi(argv[6]);
  double jd = JulianDay(month, day, year);
  for (int i = 0; i < days; ++i, jd += 1.0) {
    CalDate d = CalendarDate(jd + 0.5 / 24.0);
    ZoneOffsetFor(d.Month, d.Day, d.Year, 12.0);
    RiseInputs in;
    in.Latitude = lat;
    in.Longitude = lon;
    in.ZoneOffsetHours = Zone.OffsetHours;
    in.DaylightHours = DaylightHoursNow();
    in.Month = d.Month;
    in.Day = d.Day;
    in.Year = d.Year;
    in.Sun = DayWindow::Of(6, 18);
    in.MoonAt = [&](double h) {
      MoonPosition p = MoonPositionAtLocal(d.Month, d.Day, d.Year, h, in.ZoneOffsetHours, in.DaylightHours);
      return MoonSample{p.Longitude, p.Latitude, p.Rho, p.Size};
    };
    in.Clock = [](int, double) { return std::string("t"); };
    DiurnalDay r = ComputeDiurnalEvents(in);
    StoreDiurnalDay(r);
    std::printf("%d %d %d %.4f", d.Year, d.Month, d.Day, in.ZoneOffsetHours + in.DaylightHours);
    for (const DiurnalEvent& ev : r.ByKind)
      std::printf(" | %d %d %.6f %.6f", ev.Occurs ? 1 : 0, ev.HasTime ? 1 : 0, ev.Estimate, ev.Time);
    std::printf(" | %s | %s | %s\n", r.ByKind[0].Detail.c_str(), r.ByKind[1].Detail.c_str(),
                r.ByKind[2].Detail.c_str());
  }
  return 0;
}
