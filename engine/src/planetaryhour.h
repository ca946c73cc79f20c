// The planetary hour of a moment: the Chaldean order from the weekday's first day or night hour.
#pragma once

#include <cstdint>
#include <string>

#include "daywindow.h"

namespace kev {

struct Planet {
  const char* Name;
  uint32_t Color;  // red in the low byte
  const char* Glyph;
  const char* Abbreviation;
};
// Planet 1-7: Saturn, Jupiter, Mars, Sun, Venus, Mercury, Moon.
const Planet& PlanetOfHour(int number);
// First day-hour and night-hour planet of a weekday number (1 Saturday .. 7 Friday).
int FirstDayHourPlanet(int weekday);
int FirstNightHourPlanet(int weekday);

struct PlanetaryHour {
  int Number = 0;          // 1-7, 0 with the timezone error
  std::string Name, Glyph, Abbreviation;
  uint32_t Color = 0;
  bool TimezoneError = false;
};
// From the weekday number of the date, the day's sunrise and sunset, daylight (hours) and the
// moment c (hours). Before sunrise the hour counts from the previous day: from its sunset, or from
// its sunrise while that day's sunset (past midnight) is still to come.
PlanetaryHour PlanetaryHourWith(int weekday, const DayWindow& day, double daylight, double c);
// Of the current date and time of day with the Sun's results of g.R.Sun and `daylight`; fills
// g.R.Sun's planetary-hour fields.
PlanetaryHour PlanetaryHourNow(double daylight);

}  // namespace kev
