// Phases: the phase series of a month, the day's phase, the moon age and its texts,
// phase names in seven languages, the Moon word and full-moon names.
#pragma once

#include <cstdint>
#include <string>

#include "Kevrant.h"

namespace kev {

// ---- Phase series ----

// Julian day (dynamical time taken as universal time) of the phase `kind` (0 new, 1 first quarter,
// 2 full, 3 last quarter) of lunation k (Meeus, 1900 epoch), steps 1-4: universal time.
double PhaseEventJdUt(int32_t k, int kind);

struct PhaseEventTime {
  double LocalJd = 0;  // local clock time as a Julian day
  bool Daylight = false;  // daylight saving applied (the event's own moment)
  int32_t Month = 0, Day = 0, Year = 0;
  double Hours = 0;
};
// Step 5 with a chosen zone offset: + offset/24, + the daylight amount when daylight saving is in
// force at the event's own local standard time (IsDaylightSavingAt), then the calendar date.
PhaseEventTime PhaseEventLocal(int32_t k, int kind, double zoneOffsetHours);

// MonthPhaseList: the events of a month (at most 5, time order) with the zone state; fills `list`
// (names empty) and returns the count. Also kept as the working list in g.R.Phases.
int32_t MonthPhaseList(int32_t month, int32_t year, TPhaseEventList& list, bool* daylight = nullptr);
// (daylight, when given, receives for each event whether daylight saving was applied.)

// ---- The day's phase ----

struct DayPhaseResult {
  int Index = 0;            // 0-7
  std::string Name;         // phase name (astronomical in the language, or astrological)
  bool Waxing = false;
  bool QuarterDay = false;
  double EventTime = -1.0;  // local hours, -1 when no quarter falls on the day
  std::string EventTimeText;
  bool SecondFullMoon = false;
  bool Approximated = false;  // no event of the list fell on the day (warning logged)
};

// Steps 1-2 with chosen elongations a (0 h), b (next 0 h) and c (now): the index.
int DayPhaseIndex(double a, double b, double c, bool astrological, bool* quarterDay = nullptr);
// The astrological name of an elongation band / of a quarter index.
std::string AstrologicalName(int index, double c, bool quarterDay);

// DayPhase for the current date with the zone state and settings: fills g.R.Moon's phase fields
// and this and next month's lists and labels in g.R.Phases, and returns the result.
DayPhaseResult DayPhase();

// ---- Moon age ----

// MoonAge of the current date at 0 h (now = false) or at the time of day (now = true), in days.
double MoonAge(bool now);
// MoonAge with chosen inputs: date, hours of the moment, zone offset and daylight shift (hours).
double MoonAgeWith(int32_t month, int32_t day, int32_t year, double hours, double zoneOffsetHours,
                   double daylightHours);
// Styles 0 "3 days 12h. 0m.", 1 "3d. 12h. 0m.", 2 "031200", 3 whole days with " ¼"/" ½"/" ¾",
// 4 whole days with " 1/4"/" 1/2"/" 3/4".
std::string MoonAgeText(int style, double days);

// ---- Names ----

std::string PhaseName(int index, int language);
std::string PhaseName(int index);  // in the current language (g.S.Language)
// The word for the Moon in a language; nothing when `text` already contains "Moon".
std::string MoonWord(int language, const std::string& text = std::string());
// Full-moon name of a month (1-12) in a tradition (0-12); "Blue" with secondFull; empty outside.
std::string FullMoonName(int32_t month, int tradition, bool secondFull = false);
// The event name of GetMonPhases (kind, the event's month, second full moon of its list).
std::string EventName(int kind, int32_t month, bool secondFull, int language, int tradition);

}  // namespace kev
