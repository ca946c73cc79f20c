// Prints the library's lunar-mansion start, planet places and planet rise/transit/set times on a
// fixed grid, one record a line, for the ephemeris comparison.
#include <cstdio>

#include "cycles.h"
#include "manzil.h"
#include "planets.h"

using namespace kev;

int main() {
  for (int y = 1990; y <= 2050; y += 5)
    for (int m : {1, 7}) std::printf("manzil %d %d %.6f\n", y, m, ManzilStartLongitude(y, m));

  for (int y = 2020; y <= 2032; ++y)
    for (int m : {1, 4, 7, 10})
      for (int p = 0; p < kPlanetCount; ++p) {
        PlanetPlace pl = PlanetPosition(p, m, 15, y);
        std::printf("planet %d %d 15 %d %.6f %.6f %.6f %.6f\n", y, m, p, pl.Longitude, pl.Latitude, pl.Ra, pl.Dec);
      }

  // Places: latitude, west longitude; times in universal time (zone offset 0).
  const double places[][2] = {{42.665833, 73.798889}, {-33.87, -151.21}, {0.0, 0.0}, {51.5, 0.12}};
  for (int y = 2024; y <= 2028; ++y)
    for (int m : {2, 5, 8, 11})
      for (const auto& pl : places)
        for (int p = 0; p < kPlanetCount; ++p) {
          PlanetPlace pos = PlanetPosition(p, m, 10, y);
          PlanetTimes t = PlanetRiseTransitSet(pos.Ra, pos.Dec, pl[0], pl[1], m, 10, y, 0.0);
          std::printf("riseset %d %d 10 %.6f %.6f %d %.6f %.6f %.6f\n", y, m, pl[0], pl[1], p, t.Rise,
                      t.Transit, t.Set);
        }

  for (int y : {2000, 2019, 2020, 2023, 2024, 2025, 2026, 2027, 2030, 2031, 2100}) {
    CyclesOfYear c = CyclesForYear(y);
    std::printf("cycles %d %d %d %s\n", y, GoldenNumber(y), Epact(y), c.Lines[15].c_str());
  }
  return 0;
}
