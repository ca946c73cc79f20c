// The five naked-eye planets: positions (epoch 1980 elements), rising, transit and setting, and the
// planet lines of the day.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "daywindow.h"

namespace kev {

enum PlanetBody : int { kVenus = 0, kMars, kJupiter, kSaturn, kMercury, kPlanetCount };

struct PlanetPlace {
  double Longitude = 0;  // geocentric ecliptic longitude, epoch 1980 (degrees)
  double Latitude = 0;   // degrees
  double Ra = 0;         // hours, precessed to the date
  double Dec = 0;        // degrees, precessed to the date
};
// Position on a date (the planet's place at 0 h of that day).
PlanetPlace PlanetPosition(int planet, int32_t month, int32_t day, int32_t year);

constexpr double kNeverRises = 99.0;
constexpr double kNeverSets = 88.0;

// Local hours of rising, transit and setting (zone offset, no daylight saving), or the sentinels:
// all three kNeverRises, or rise and set kNeverSets with the transit computed.
struct PlanetTimes {
  double Rise = 0, Transit = 0, Set = 0;
};
PlanetTimes PlanetRiseTransitSet(double ra, double dec, double latitude, double westLongitude,
                                 int32_t month, int32_t day, int32_t year, double zoneOffsetHours);

// Local hours of the sidereal time lst on a date (west longitude positive).
double SiderealToLocal(double lst, double westLongitude, int32_t month, int32_t day, int32_t year,
                       double zoneOffsetHours);

enum PlanetGroup : int { kMorningStar = 0, kEveningStar, kSeenAllNight, kNotSeen };

struct PlanetNight {
  PlanetTimes Times;
  bool RiseAtNight = false, TransitAtNight = false, SetAtNight = false;
  int Group = kNotSeen;
};
// The night flags and the group from the day's sunrise and sunset; daylightHours is added to the
// planet's times (the daylight saving in force now).
PlanetNight ClassifyPlanetNight(const PlanetTimes& t, const DayWindow& day, double daylightHours);

// The lines: group headers and the planets of each group with their night-time moments.
// signName gives the sign of a planet; clockText the text of a clock hour.
std::vector<std::string> PlanetLinesFor(const PlanetNight nights[kPlanetCount],
                                        const std::string signNames[kPlanetCount],
                                        double daylightHours,
                                        const std::function<std::string(double)>& clockText);

// The name of the sign of a longitude (the CrabTerm setting names Cancer).
std::string PlanetSignName(double longitude);

// Entry point of the daily driver (after the Sun's day): the planet lines of the current date into
// g.R.PlanetLines and g.R.PlanetLineCount. Needs the sunrise and sunset of g.R.Sun.
void ComputePlanets(const std::function<std::string(double)>& clockText);
// The same with the clock texts of the pages (style 2).
void ComputePlanets();

}  // namespace kev
