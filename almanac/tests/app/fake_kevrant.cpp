#include "fake_kevrant.h"

#include <cstring>

#include "library/kevrant_api.h"

const TKevrantApi* Kevrant = nullptr;

namespace fakelib {

std::vector<std::string> Calls;
TCurrentDate Date{6, 15, 2024};

namespace {

void Rec(const char* name) { Calls.push_back(name); }

void KEVAPI FInit() { Rec("InitKevrant"); }
void KEVAPI FMain(KevFlag f) { Calls.push_back(std::string("MoonMain(") + std::to_string(f & 0xFF) + ")"); }
int32_t KEVAPI FNext() { Rec("NextDay"); ++Date.Day; return Date.Year; }
int32_t KEVAPI FPrev() { Rec("PrevDay"); --Date.Day; return Date.Year; }
int32_t KEVAPI FToday() { Rec("RecalcForToday"); return Date.Year; }
void KEVAPI FGetCur(TCurrentDate* d) { Rec("GetCurDate"); *d = Date; }
int32_t KEVAPI FSetCur(int32_t m, int32_t d, int32_t y) { Rec("SetCurDate"); Date = {m, d, y}; return y; }
void KEVAPI FSun(double*, double*, TVarText*, TVarText*, double*, double*, TVarText*, TVarText*, TVarText*, TVarText*,
                 TVarText*, TVarText*, int32_t*, TShortText<11>*, TShortText<1>*, TShortText<1>*) { Rec("GetSunData"); }
void KEVAPI FOrvia(int32_t* age, int32_t*, int32_t*, uint8_t*, TShortText<11>*, TShortText<1>*, TShortText<1>*, int32_t*,
                   int32_t*, int32_t*, int32_t*, int32_t*, int32_t*, TShortText<40>*, TAlmanacLines* l, int32_t* count,
                   TDiurnalEvents*) {
  Rec("GetOrviaData");
  *age = 7;
  std::memset(l, 0, sizeof *l);
  *count = 4;
}
void KEVAPI FRead() { Rec("ReadRegistry"); }
KevBool KEVAPI FEvents(int32_t*, int32_t*, int32_t*) { Rec("GetEventsAndVOC"); return 1; }
void KEVAPI FMoonlight(double*, double*, uint8_t*, uint8_t*) { Rec("GetMoonlightHoursData"); }
void KEVAPI FZone(char* z) { Rec("GetTimeZoneName"); z[0] = 0; }
void KEVAPI FPlanetary(TVarText*, TVarText*, TVarText*, int32_t*) { Rec("GetPlanetaryHour"); }
KevBool KEVAPI FVoc(TVOCTable*, int32_t*, int32_t*, int32_t*, uint8_t*) { Rec("GetVOCTable"); return 0; }
TManzil* KEVAPI FManzil(TManzil* m) { Rec("GetManzil"); return m; }
void KEVAPI FPhases(TPhaseEventList*, int32_t*, TShortText<20>*, TPhaseEventList*, int32_t*, TShortText<20>*) { Rec("GetMonPhases"); }
void KEVAPI FSeasons(TShortText<4>*, int32_t* season, TSeasonLines*) { Rec("GetSeasonsData"); *season = 1; }
void KEVAPI FCycles(TCycleLines*, int32_t*) { Rec("GetCyclesData"); }
KevBool KEVAPI FSouth() { Rec("IsSouthernHemisphere"); return 0; }
KevBool KEVAPI FShell() { Rec("IsShellInSingleClickMode"); return 0; }
void KEVAPI FExport(const char*, int32_t, int32_t, KevFlag) { Rec("ExportPhasesForYear"); }
void KEVAPI FNodeNames(char*, char*) { Rec("GetNodeNames"); }
void KEVAPI FNodePos(int32_t*, int32_t*) { Rec("GetNodePosition"); }
void KEVAPI FAge(TShortText<6>*) { Rec("MoonsAgeAtMidnight"); }
void KEVAPI FSignChange(int32_t*, int32_t*, int32_t*, int32_t*, int32_t*, int32_t*) { Rec("GetMoonsignChangeTime"); }
void KEVAPI FFullName(TVarText*, int32_t, KevFlag) { Rec("ExtGetFullMoonName"); }
void KEVAPI FPlanets(TPlanetLines*, int32_t*) { Rec("GetPlanetData"); }

const TKevrantApi fake = {FInit,   FMain,      FNext,    FPrev,    FToday,      FGetCur,   FSetCur,
                          FSun,    FOrvia,     FRead,    FEvents,  FMoonlight,  FZone,     FPlanetary,
                          FVoc,    FManzil,    FPhases,  FSeasons, FCycles,     FSouth,    FShell,
                          FExport, FNodeNames, FNodePos, FAge,     FSignChange, FFullName, FPlanets};

}  // namespace

void Install() { Kevrant = &fake; }

}  // namespace fakelib
