#include "kevrant_api.h"

const TKevrantApi& LinkedKevrant() {
  static const TKevrantApi api = {
      ::InitKevrant,      ::MoonMain,         ::NextDay,           ::PrevDay,
      ::RecalcForToday,   ::GetCurDate,       ::SetCurDate,        ::GetSunData,
      ::GetOrviaData,     ::ReadRegistry,     ::GetEventsAndVOC,   ::GetMoonlightHoursData,
      ::GetTimeZoneName,  ::GetPlanetaryHour, ::GetVOCTable,       ::GetManzil,
      ::GetMonPhases,     ::GetSeasonsData,   ::GetCyclesData,     ::IsSouthernHemisphere,
      ::IsShellInSingleClickMode, ::ExportPhasesForYear, ::GetNodeNames, ::GetNodePosition,
      ::MoonsAgeAtMidnight, ::GetMoonsignChangeTime, ::ExtGetFullMoonName, ::GetPlanetData};
  return api;
}

const TKevrantApi* Kevrant = &LinkedKevrant();
