#include "planetaryhour.h"

#include <cmath>

#include "calendar.h"
#include "state.h"
#include "wholes.h"

namespace kev {

namespace {
constexpr uint32_t Rgb(uint32_t r, uint32_t gr, uint32_t b) { return r | (gr << 8) | (b << 16); }
const Planet kPlanets[7] = {
    {"Saturn", Rgb(128, 128, 128), "W", "sa"}, {"Jupiter", Rgb(203, 6, 238), "V", "ju"},
    {"Mars", Rgb(255, 0, 0), "U", "ma"},       {"Sun", Rgb(255, 255, 176), "Q", "su"},
    {"Venus", Rgb(1, 254, 185), "T", "ve"},    {"Mercury", Rgb(255, 255, 0), "S", "me"},
    {"Moon", Rgb(183, 179, 206), "R", "mo"}};
// By weekday number 1 Saturday .. 7 Friday.
const int kFirstDay[7] = {1, 4, 7, 3, 6, 2, 5};
const int kFirstNight[7] = {6, 2, 5, 1, 4, 7, 3};
int Wd(int w) { return ((w - 1) % 7 + 7) % 7; }
}  // namespace

const Planet& PlanetOfHour(int n) { return kPlanets[(n >= 1 && n <= 7) ? n - 1 : 0]; }
int FirstDayHourPlanet(int w) { return kFirstDay[Wd(w)]; }
int FirstNightHourPlanet(int w) { return kFirstNight[Wd(w)]; }

PlanetaryHour PlanetaryHourWith(int w, const DayWindow& day, double daylight, double c) {
  PlanetaryHour r;
  if (daylight < 0) {
    const Planet& mars = PlanetOfHour(3);
    r.TimezoneError = true;
    r.Name = "Timezone Error";
    r.Glyph = mars.Glyph;
    r.Abbreviation = mars.Abbreviation;
    r.Color = mars.Color;
    return r;
  }
  double dayHour = daylight / 12.0, nightHour = (24.0 - daylight) / 12.0;
  const double sunrise = day.Rise, sunset = day.Set;
  double n;
  if (dayHour <= 0 || nightHour <= 0) {
    // No day or no night: one-hour steps from sunrise.
    if (c >= sunrise) n = FirstDayHourPlanet(w) + (c - sunrise);
    else n = FirstDayHourPlanet(w - 1) + (c + 24.0 - sunrise);
  } else if (day.IsDay(c, true)) {
    if (c >= sunrise) n = FirstDayHourPlanet(w) + (c - sunrise) / dayHour;
    else n = FirstDayHourPlanet(w - 1) + (c + 24.0 - sunrise) / dayHour;  // before a late sunset
  } else if (c >= sunset) {
    n = FirstNightHourPlanet(w) + (c - sunset) / nightHour;
  } else {
    n = FirstNightHourPlanet(w - 1) + (c + 24.0 - sunset) / nightHour;
  }
  int k = TruncToInt(n);
  while (k > 7) k -= 7;
  if (k < 1) k = 1;
  const Planet& p = PlanetOfHour(k);
  r.Number = k;
  r.Name = p.Name;
  r.Glyph = p.Glyph;
  r.Abbreviation = p.Abbreviation;
  r.Color = p.Color;
  return r;
}

PlanetaryHour PlanetaryHourNow(double daylight) {
  int w = WeekdayOf(g.CurrentDate.Month, g.CurrentDate.Day, g.CurrentDate.Year).Number();
  PlanetaryHour r = PlanetaryHourWith(w, g.R.Sun.Day, daylight, g.DecimalHours);
  g.R.Sun.PlanetaryHour[0] = r.Name;
  g.R.Sun.PlanetaryHour[1] = r.Glyph;
  g.R.Sun.PlanetaryHour[2] = r.Abbreviation;
  g.R.Sun.PlanetaryColor = static_cast<int32_t>(r.Color);
  return r;
}

}  // namespace kev
