// The machine's time zone and daylight-saving state for the year of the current date.
#pragma once

#include <cstdint>
#include <string>

#include "calendar.h"

namespace kev {

struct ZoneState {
  int32_t StandardBias = 0;    // minutes, UTC = local + bias
  double OffsetHours = 0;      // StandardBias / -60
  int32_t EffectiveBias = 0;   // StandardBias - DaylightAmount while daylight saving is in force
  int32_t DaylightAmount = 60; // minutes added while daylight saving is in force (-DaylightBias)
  bool DaylightNow = false;
  std::string NameInForce;
};
extern ZoneState Zone;

// Reads the zone for the current date's year, decides whether daylight saving is in force now and
// returns the zone's offset in hours (west negative). Shows the dump boxes when DebugZone is on.
// The one platform query of a recalculation: the daylight-saving questions after it use the
// zone information it read.
double ZoneOffsetNow();

// Whether daylight saving is in force at the moment of a Julian day (local standard time), with
// the rule of that moment's year (from the zone information of the last ZoneOffsetNow).
bool IsDaylightSavingAt(double jd);

// Reads the platform's zone information for the questions that follow.
void RefreshZoneRules();
// Changes whenever the zone information read differs from the one before.
uint32_t ZoneRulesGeneration();

// An event's universal-time Julian day as local clock time: + offset/24, + the daylight amount
// when daylight saving is in force at the event's own local standard time, then the date. Event
// has the fields LocalJd, Daylight, Month, Day, Year and Hours. Inline: the caller's value keeps
// the extended precision of the x87, which a call would round.
template <class Event>
inline Event LocalEventFromUt(double jdUt, double zoneOffsetHours) {
  Event e;
  double jd = jdUt + zoneOffsetHours / 24.0;
  e.Daylight = IsDaylightSavingAt(jd);
  if (e.Daylight) jd += Zone.DaylightAmount / 1440.0;
  e.LocalJd = jd;
  CalDate d = CalendarDate(jd);
  e.Month = d.Month;
  e.Day = d.Day;
  e.Year = d.Year;
  e.Hours = d.Hours;
  return e;
}

// Hours to add to universal time for local clock time with the "in force now" state:
// OffsetHours, plus the daylight amount while daylight saving is in force now.
double LocalShiftNowHours();
// Hours of the daylight amount (normally 1) when daylight saving is in force, else 0.
inline double DaylightHoursNow() { return Zone.DaylightNow ? Zone.DaylightAmount / 60.0 : 0.0; }

// ---- The platform's zone information and the rule of a year (plain data, for tests) ----

// A transition as the platform gives it: month 1-12 (0: none), weekday 0 Sunday..6 Saturday,
// occurrence 1-5 (5 = last) or, with a non-zero year, the day of the month of an absolute date.
struct ZoneTransition {
  int Year = 0, Month = 0, Weekday = 0, Day = 0, Hour = 0, Minute = 0;
};
struct ZoneInfo {
  bool Ok = false;           // false: the information could not be read
  int32_t Bias = 0, StandardBias = 0, DaylightBias = 0;
  std::string StandardName, DaylightName;
  ZoneTransition StandardDate, DaylightDate;
};

struct ZoneRule {
  int32_t Year = 0;
  int32_t Bias = 0;            // standard bias in minutes
  int32_t DaylightAmount = 60; // minutes
  bool HasDaylight = false;
  std::string StandardName, DaylightName;
  // Transition moments as Julian days of local clock time: the start in standard time, the end in
  // daylight time (as the platform gives them). 31 December of the year when there is no saving.
  double Start = 0, End = 0;
  int32_t StartMonth = 12, StartDay = 31, EndMonth = 12, EndDay = 31;
  int StartHour = 0, StartMinute = 0, EndHour = 0, EndMinute = 0;
};

// The rule of a year from zone information (steps 1-3 of ReadTimeZone).
ZoneRule RuleFromInfo(const ZoneInfo& info, int32_t year);
// The platform's zone information, or the test override.
ZoneInfo PlatformZoneInfo();
// Tests: replace the platform's zone information (nullptr restores the platform); the next
// question reads it.
void SetZoneInfoOverride(const ZoneInfo* info);
// ReadTimeZone: the rule of a year from the platform's information.
ZoneRule ReadTimeZone(int32_t year);

// Daylight saving in force at local moment jd (a Julian day of local clock time). With
// standardTime set, jd is local standard time and the end moment is compared in standard time.
// S < E: in force when S <= t <= E; S > E (southern zones): in force unless E < t < S; S = E: never.
bool DaylightInForce(const ZoneRule& rule, double jd, bool standardTime);

// ZoneOffsetNow for a chosen current date and clock time (no dump boxes); fills Zone.
double ZoneOffsetFor(int32_t month, int32_t day, int32_t year, double clockHours);

// The texts of the two DebugZone boxes.
std::string DaylightDumpText(const ZoneRule& rule);
std::string ZoneDumpText();

}  // namespace kev
