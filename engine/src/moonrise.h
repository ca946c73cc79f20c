// Moonrise, meridian transit and moonset of a day, their directions, captions and the moonlight
// values. The method: two Moon positions (0 h and 12 h local), topocentric parallax, interpolated
// sidereal times, semi-diameter and refraction, sidereal to local time, one refinement per event.
// Plain functions of explicit inputs; DiurnalEvents() runs them with the library's state.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Kevrant.h"
#include "daywindow.h"

namespace kev {

// The Moon at a local hour of the day: ecliptic longitude and latitude (degrees), distance ratio
// (distance / mean distance) and angular size (degrees).
struct MoonSample {
  double Longitude = 0, Latitude = 0, Rho = 1, Size = 0.5181;
};
using MoonAtFn = std::function<MoonSample(double localHours)>;
using ClockFn = std::function<std::string(int style, double hours)>;

enum DiurnalKind : int { kMoonrise = 0, kTransit = 1, kMoonset = 2 };

struct RiseInputs {
  MoonAtFn MoonAt;
  double Latitude = 0;   // degrees, north positive
  double Longitude = 0;  // degrees, west positive
  double ZoneOffsetHours = 0;
  double DaylightHours = 0;  // added to local times while daylight saving is in force now
  int32_t Month = 1, Day = 1, Year = 2000;
  DayWindow Sun;  // the day's sunrise and sunset, for the "~" (day) and "^" (night) marks
  int SouthsStyle = 0;
  ClockFn Clock;  // ClockText
  // Captions and details by kind from the previous computation; kept for events that do not occur.
  std::string PreviousCaption[3], PreviousDetail[3];
};

struct DiurnalEvent {
  int Kind = kMoonrise;
  bool HasTime = false;  // false when the Moon does not cross the horizon (time 0)
  double Estimate = 0;   // first (interpolated) local time
  double Time = 0;       // final local time, hours
  bool Occurs = false;
  double Declination = 0;  // topocentric, at the final time
  std::string Caption, Detail;
};

struct Warning {
  std::string Routine, Message;
};

struct DiurnalDay {
  DiurnalEvent ByKind[3];  // moonrise, transit, moonset
  int Order[3] = {0, 1, 2};  // kinds sorted by time
  std::vector<Warning> Warnings;
};

// ---- The steps, for tests ----

struct Equatorial {
  double Ra = 0;   // hours [0, 24)
  double Dec = 0;  // degrees
};
// Ecliptic to equatorial with the obliquity 23.441884 degrees.
Equatorial EclipticToEquatorial(double lon, double lat);
// Topocentric right ascension and declination for an hour angle (hours) at a latitude, with the
// distance in Earth radii.
Equatorial Topocentric(const Equatorial& geo, double hourAngleHours, double latitude,
                       double distanceRadii);
// tan(latitude), kept for the latitude asked last (with the observer terms).
double LatitudeTangent(double latitude);
// Semi-diagonal hour angle of rising and setting, hours: arccos(-tan lat tan dec) / 15. False when
// the Moon does not cross the horizon (|tan lat tan dec| >= 1).
bool HorizonHourAngle(double latitude, double dec, double* hours);
// Sidereal shift for the semi-diameter and refraction, hours. False when it cannot be computed.
bool RiseSetShift(double latitude, double dec, double sizeDegrees, double* hours);
// Interpolated sidereal time of two instants 12 h apart (0 h value wraps past 24 handled).
double InterpolateSidereal(double t0, double t12);
// Local sidereal time to local clock time of a date.
double SiderealToLocal(double lst, double longitudeWest, int32_t month, int32_t day, int32_t year,
                       double zoneOffsetHours, double daylightHours);
// An estimate and a final time on opposite sides of midnight.
bool StraddlesMidnight(double estimate, double final);

// Compass word of an azimuth ("North.", "N. by E.", ... 33 entries for 0..360).
const char* CompassWord(double azimuth);
// "Moonrise: ", the meridian word of a style and latitude, "Moonset: ".
const char* DiurnalLabel(int kind, int southsStyle, double latitude);
// Height at the meridian and its horizon: "47\xB0 above Southern Horizon.".
std::string TransitDetail(double latitude, double dec);
// "Object Circumpolar or Invisible at Decl " + dec (%6.3f) + "\xF8".
std::string CircumpolarMessage(double dec);

// The whole day.
DiurnalDay ComputeDiurnalEvents(const RiseInputs& in);
// The record form: sorted events with captions, details and occurs bytes.
TDiurnalEvents DiurnalRecord(const DiurnalDay& day);

// DiurnalEvents of MoonMain: computes the current day with the library's state, stores the sorted
// events and the moonlight values and logs the warnings. Sunrise and sunset are the Sun's results
// of the day.
void DiurnalEvents();
// Stores a computed day into the results (events, moonlight values, captions kept by kind) and
// writes its warnings to the log.
void StoreDiurnalDay(const DiurnalDay& day);

}  // namespace kev
