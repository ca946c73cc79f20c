// The one stand-in of the library for the almanac tests: it records every call in order (MoonMain
// and SetCurDate with their arguments), walks a real calendar, and answers the getters from Day,
// which a test fills, or derives from the date before each getter (Derive).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "library/kevrant_api.h"

namespace reclib {

struct TEventAnswer {
  std::string Caption, Detail;
  bool Occurs = false;
};

// What the getters answer.
struct TDay {
  // GetOrviaData
  int32_t Age = 7;
  uint8_t Phase = 0;
  std::string PhaseName, FirstLine;
  int32_t LineCount = 4;
  TEventAnswer Events[3];
  // GetSunData
  double SunriseHour = 0;
  std::string SunriseText, SunsetText;
  // GetEventsAndVOC
  int32_t EventState = 0, VoidNow = 0, VoidToday = 0;
  // GetPlanetaryHour
  std::string PlanetaryHour;
  int32_t PlanetaryColor = 0;
  // GetSeasonsData
  int32_t Season = 1;
  // IsSouthernHemisphere, GetTimeZoneName, GetNodeNames, GetNodePosition
  bool Southern = false;
  std::string TimeZone, AscendingNode, DescendingNode;
  int32_t NodeDegree = 0, NodeSign = 0;
  // MoonsAgeAtMidnight, GetMoonsignChangeTime
  std::string AgeAtMidnight;
  int32_t SignChange[6] = {};
};

struct TExportCall {
  std::string FileName;
  int Format = 0, Year = 0, Local = 0;
};

// The date RecalcForToday goes to.
inline constexpr TCurrentDate kToday{12, 27, 2026};

extern std::vector<std::string> Calls;
extern std::vector<TExportCall> Exports;
extern TCurrentDate Date;
extern TDay Day;
// Run before every getter, after the date has moved; empty by default.
extern std::function<void()> Derive;

// Clears the record, sets the date, Day to its defaults and no Derive, and puts the stand-in in
// the program's place (Kevrant).
void Reset(TCurrentDate start = {6, 15, 2024});
// The calls without the getters: what changed the library's state.
std::vector<std::string> Commands();

int MonthDays(int month, int year);
int DayOfYear(const TCurrentDate& d);

}  // namespace reclib
