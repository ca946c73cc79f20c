// The Moon's ecliptic position at a local moment of the current date (the epoch-1980
// method of Practical Astronomy with your Calculator).
#pragma once

#include <cstdint>

namespace kev {

struct MoonPosition {
  double Longitude = 0;      // ecliptic longitude of date, degrees [0, 360)
  double Latitude = 0;       // degrees
  double DistanceRadii = 0;  // Earth radii
  double Size = 0;           // angular diameter, degrees
  double Rho = 0;            // distance ratio
  double SunLongitude = 0;   // degrees
  double NodeLongitude = 0;  // ascending node N', degrees
};

// The position at a Julian day of universal time.
MoonPosition MoonPositionAtJd(double jdUt);

// The position at local hours h of a date, with a chosen zone offset (hours, west negative) and
// daylight shift (hours, 0 or the daylight amount). Hours may lie outside 0-24 (24 = next 0 h).
MoonPosition MoonPositionAtLocal(int32_t month, int32_t day, int32_t year, double hours,
                                 double zoneOffsetHours, double daylightHours);

// MoonPositionAt: local hours of the current date (g.JdMonth/JdDay/JdYear) with the
// zone state of the last ZoneOffsetNow ("in force now").
MoonPosition MoonPositionAt(double localHours);

// The Moon's ecliptic longitude (degrees, [0, 360)) at local hours of the current date.
double MoonLongitudeAt(double localHours);

// Elongation Moon - Sun in [0, 360).
double Elongation(const MoonPosition& p);

// x reduced into [0, 360).
double Norm360(double x);

}  // namespace kev
