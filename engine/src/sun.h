// The Sun's day at the place: sunrise, sunset, civil twilight, the length of daylight, and the
// Sun's sign and constellation sentences (the Almanac for Computers method, west longitude
// positive).
#pragma once

#include <cstdint>
#include <string>

#include "daywindow.h"
#include "moonsign.h"

namespace kev {

// Zenith cosines of the method.
constexpr double kZenithSunrise = -0.01454, kZenithCivil = -0.10453, kZenithNautical = -0.20791,
                 kZenithAstronomical = -0.30902;

// One rising or setting computation (step 1-5) for day of year N.
struct SunEventCalc {
  double t = 0, M = 0, L = 0, RA = 0, SinDec = 0, CosH = 0, H = 0;
  double LocalHours = 0;  // local clock time (standard), 0-24
  int Polar = 0;          // 0 normal; +1 cosine above 1 (never reaches z); -1 below -1 (always above z)
};
SunEventCalc SunEvent(int32_t dayOfYear, double longitudeWest, double latitude, double zenith,
                      bool rising, double zoneOffsetHours);

struct SunDay {
  double Sunrise = 0, Sunset = 0, Dawn = 0, Dusk = 0;  // local hours, daylight saving applied
  double Daylight = 0;      // hours (whole minutes), 0-24
  double Twilight = 0;      // hours, civil dusk - sunset, never negative
  double SolarNoon = 0;     // local hours
  bool PolarNight = false, MidnightSun = false;
  DayWindow Window;         // the unwrapped sunrise and sunset for the day-or-night tests
  double MorningL = 0;      // the Sun's longitude of the morning computation
  std::string SunriseText, SunsetText, DawnText, DuskText, DaylightText, TwilightText;
  Classification Sign, Constellation;
  std::string SignSentence, ConstSentence;
};

// The Sun's day with chosen inputs (daylightHours: 0, or the daylight amount when in force now).
SunDay SunDayWith(int32_t month, int32_t day, int32_t year, double longitudeWest, double latitude,
                  double zoneOffsetHours, double daylightHours);
// The Sun's day of the current date at the place of the settings, with the zone state.
SunDay SunDayNow();
// Copies a Sun day into g.R.Sun.
void StoreSunDay(const SunDay& d);

// "Sun in {5th{ degree of the Sign |A| ~Aries,~ the {Ram;{" and the constellation sentence.
std::string SunSignSentence(const Classification& sign);
std::string SunConstSentence(const Classification& constellation);

}  // namespace kev
