// Kept apart from the daily driver: planetaryhour.h and planets.h both name a kev::Planet.
#include "daysun.h"

#include "planetaryhour.h"
#include "seasons.h"
#include "sun.h"

namespace kev {

void ComputeSunDay() {
  SunDay sun = SunDayNow();
  StoreSunDay(sun);
  PlanetaryHourNow(sun.Daylight);
  SeasonsNow();
}

}  // namespace kev
