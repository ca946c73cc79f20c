// The machine's time zone and daylight-saving state for the year of the current date.
#pragma once

#include <cstdint>
#include <string>

namespace kev {

struct ZoneState {
  int32_t StandardBias = 0;    // minutes, UTC = local + bias
  double OffsetHours = 0;      // StandardBias / -60
  int32_t EffectiveBias = 0;   // StandardBias - 60 while daylight saving is in force
  int32_t DaylightAmount = 60; // minutes added while daylight saving is in force
  bool DaylightNow = false;
  std::string NameInForce;
};
extern ZoneState Zone;

// Reads the zone for the current date's year, decides whether daylight saving is in force now and
// returns the zone's offset in hours (west negative). Shows the dump boxes when DebugZone is on.
double ZoneOffsetNow();

// Whether daylight saving is in force at the moment of a Julian day (local standard time).
bool IsDaylightSavingAt(double jd);

}  // namespace kev
