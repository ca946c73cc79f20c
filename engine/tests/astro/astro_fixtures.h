// Zone data and state set-up shared by the astro tests.
#pragma once

#include "calendar.h"
#include "state.h"
#include "timezone.h"

namespace astrotest {

inline kev::ZoneInfo UsEastern() {
  kev::ZoneInfo z;
  z.Ok = true;
  z.Bias = 300;
  z.DaylightBias = -60;
  z.StandardName = "Eastern Standard Time";
  z.DaylightName = "Eastern Daylight Time";
  z.StandardDate = kev::ZoneTransition{0, 11, 0, 1, 2, 0};  // first Sunday of November, 2:00
  z.DaylightDate = kev::ZoneTransition{0, 3, 0, 2, 2, 0};   // second Sunday of March, 2:00
  return z;
}

inline kev::ZoneInfo Sydney() {
  kev::ZoneInfo z;
  z.Ok = true;
  z.Bias = -600;
  z.DaylightBias = -60;
  z.StandardName = "AUS Eastern Standard Time";
  z.DaylightName = "AUS Eastern Daylight Time";
  z.StandardDate = kev::ZoneTransition{0, 4, 0, 1, 3, 0};   // first Sunday of April, 3:00
  z.DaylightDate = kev::ZoneTransition{0, 10, 0, 1, 2, 0};  // first Sunday of October, 2:00
  return z;
}

// Sets the current date, the time of day and the zone (from an override) for a computation.
struct Day {
  explicit Day(int32_t m, int32_t d, int32_t y, double hours = 12.0, const kev::ZoneInfo& zone = UsEastern()) {
    kev::SetZoneInfoOverride(&zone);
    kev::SetDate(m, d, y);
    kev::g.DecimalHours = hours;
    kev::ZoneOffsetFor(m, d, y, hours);
  }
  ~Day() { kev::SetZoneInfoOverride(nullptr); }
};

// Default styles of the settings.
inline void DefaultStyles() {
  kev::Settings& s = kev::g.S;
  s.CrabTerm = "Crabba";
  s.ZodAriesChar = 'A';
  s.ZodOphChar = 'P';
  s.NodeAscChar = 'N';
  s.NodeDescChar = 'O';
  s.Language = kev::kEnglish;
  s.FullMoonTradition = 0;
  s.Astrological = false;
  s.NodeFormat = 0;
  s.LunisticeStyle = 0;
  s.Latitude = 42.665833;
  s.UseSystemTimeFormat = false;
  for (int m = 0; m < 12; ++m) kev::g.MonthAbbr[m] = std::string("JanFebMarAprMayJunJulAugSepOctNovDec").substr(3 * m, 3);
}

}  // namespace astrotest
