// The library's entry points as the almanac program calls them, through one table so that tests
// can put a recording library in its place.
#pragma once

#include "Kevrant.h"

struct TKevrantApi {
  decltype(&::InitKevrant) InitKevrant;
  decltype(&::MoonMain) MoonMain;
  decltype(&::NextDay) NextDay;
  decltype(&::PrevDay) PrevDay;
  decltype(&::RecalcForToday) RecalcForToday;
  decltype(&::GetCurDate) GetCurDate;
  decltype(&::SetCurDate) SetCurDate;
  decltype(&::GetSunData) GetSunData;
  decltype(&::GetOrviaData) GetOrviaData;
  decltype(&::ReadRegistry) ReadRegistry;
  decltype(&::GetEventsAndVOC) GetEventsAndVOC;
  decltype(&::GetMoonlightHoursData) GetMoonlightHoursData;
  decltype(&::GetTimeZoneName) GetTimeZoneName;
  decltype(&::GetPlanetaryHour) GetPlanetaryHour;
  decltype(&::GetVOCTable) GetVOCTable;
  decltype(&::GetManzil) GetManzil;
  decltype(&::GetMonPhases) GetMonPhases;
  decltype(&::GetSeasonsData) GetSeasonsData;
  decltype(&::GetCyclesData) GetCyclesData;
  decltype(&::IsSouthernHemisphere) IsSouthernHemisphere;
  decltype(&::IsShellInSingleClickMode) IsShellInSingleClickMode;
  decltype(&::ExportPhasesForYear) ExportPhasesForYear;
  decltype(&::GetNodeNames) GetNodeNames;
  decltype(&::GetNodePosition) GetNodePosition;
  decltype(&::MoonsAgeAtMidnight) MoonsAgeAtMidnight;
  decltype(&::GetMoonsignChangeTime) GetMoonsignChangeTime;
  decltype(&::ExtGetFullMoonName) ExtGetFullMoonName;
  decltype(&::GetPlanetData) GetPlanetData;
};

// The table in use: the library bound through the import table, unless a test replaced it.
extern const TKevrantApi* Kevrant;
// The library bound by ordinal (defined only in the program).
const TKevrantApi& LinkedKevrant();
