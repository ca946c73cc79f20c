#include "recording_kevrant.h"

#include <cstring>

#include "KevrantText.h"

// The program binds the real library here; the tests put the stand-in in its place.
const TKevrantApi* Kevrant = nullptr;

namespace reclib {

std::vector<std::string> Calls;
std::vector<TExportCall> Exports;
TCurrentDate Date{6, 15, 2024};
TDay Day;
std::function<void()> Derive;

namespace {

bool Leap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

void Rec(const char* name) { Calls.push_back(name); }
// A getter: recorded, then Day brought up to date.
void Get(const char* name) {
  Rec(name);
  if (Derive) Derive();
}
void CopyText(char* dst, const std::string& s) { std::strcpy(dst, s.c_str()); }

void KEVAPI FInit() { Rec("InitKevrant"); }
void KEVAPI FMain(KevFlag f) { Calls.push_back("MoonMain(" + std::to_string(f & 0xFF) + ")"); }
int32_t KEVAPI FNext() {
  Rec("NextDay");
  if (++Date.Day > MonthDays(Date.Month, Date.Year)) {
    Date.Day = 1;
    if (++Date.Month > 12) {
      Date.Month = 1;
      ++Date.Year;
    }
  }
  return Date.Year;
}
int32_t KEVAPI FPrev() {
  Rec("PrevDay");
  if (--Date.Day < 1) {
    if (--Date.Month < 1) {
      Date.Month = 12;
      --Date.Year;
    }
    Date.Day = MonthDays(Date.Month, Date.Year);
  }
  return Date.Year;
}
int32_t KEVAPI FToday() {
  Rec("RecalcForToday");
  Date = kToday;
  return Date.Year;
}
void KEVAPI FGetCur(TCurrentDate* d) {
  Rec("GetCurDate");
  *d = Date;
}
int32_t KEVAPI FSetCur(int32_t m, int32_t d, int32_t y) {
  Calls.push_back("SetCurDate(" + std::to_string(m) + "," + std::to_string(d) + "," + std::to_string(y) + ")");
  Date = {m, d, y};
  return y;
}
void KEVAPI FSun(double* riseHour, double*, TVarText* rise, TVarText* set, double*, double*, TVarText*, TVarText*,
                 TVarText*, TVarText*, TVarText*, TVarText*, int32_t*, TShortText<11>*, TShortText<1>*,
                 TShortText<1>*) {
  Get("GetSunData");
  *riseHour = Day.SunriseHour;
  kev::SetVar(rise, Day.SunriseText);
  kev::SetVar(set, Day.SunsetText);
}
void KEVAPI FOrvia(int32_t* age, int32_t*, int32_t*, uint8_t* phase, TShortText<11>*, TShortText<1>*,
                   TShortText<1>*, int32_t*, int32_t*, int32_t*, int32_t*, int32_t*, int32_t*,
                   TShortText<40>* phaseName, TAlmanacLines* lines, int32_t* count, TDiurnalEvents* events) {
  Get("GetOrviaData");
  *age = Day.Age;
  *phase = Day.Phase;
  kev::SetShort(*phaseName, Day.PhaseName);
  std::memset(lines, 0, sizeof *lines);
  kev::SetShort(lines->Lines[0].Text, Day.FirstLine);
  *count = Day.LineCount;
  std::memset(events, 0, sizeof *events);
  for (int i = 0; i < 3; ++i) {
    kev::SetShort(events->Events[i].Caption, Day.Events[i].Caption);
    kev::SetShort(events->Events[i].Detail, Day.Events[i].Detail);
    events->Events[i].Occurs = Day.Events[i].Occurs ? 1 : 0;
  }
}
void KEVAPI FRead() { Rec("ReadRegistry"); }
KevBool KEVAPI FEvents(int32_t* state, int32_t* voidNow, int32_t* voidToday) {
  Get("GetEventsAndVOC");
  *state = Day.EventState;
  *voidNow = Day.VoidNow;
  *voidToday = Day.VoidToday;
  return 1;
}
void KEVAPI FMoonlight(double*, double*, uint8_t*, uint8_t*) { Get("GetMoonlightHoursData"); }
void KEVAPI FZone(char* name) {
  Get("GetTimeZoneName");
  CopyText(name, Day.TimeZone);
}
void KEVAPI FPlanetary(TVarText* hour, TVarText*, TVarText*, int32_t* colour) {
  Get("GetPlanetaryHour");
  kev::SetVar(hour, Day.PlanetaryHour);
  *colour = Day.PlanetaryColor;
}
KevBool KEVAPI FVoc(TVOCTable*, int32_t*, int32_t*, int32_t*, uint8_t*) {
  Get("GetVOCTable");
  return 0;
}
TManzil* KEVAPI FManzil(TManzil* m) {
  Get("GetManzil");
  return m;
}
void KEVAPI FPhases(TPhaseEventList*, int32_t*, TShortText<20>*, TPhaseEventList*, int32_t*, TShortText<20>*) {
  Get("GetMonPhases");
}
void KEVAPI FSeasons(TShortText<4>*, int32_t* season, TSeasonLines*) {
  Get("GetSeasonsData");
  *season = Day.Season;
}
void KEVAPI FCycles(TCycleLines*, int32_t*) { Get("GetCyclesData"); }
KevBool KEVAPI FSouth() {
  Get("IsSouthernHemisphere");
  return Day.Southern ? 1 : 0;
}
KevBool KEVAPI FShell() {
  Get("IsShellInSingleClickMode");
  return 0;
}
void KEVAPI FExport(const char* name, int32_t format, int32_t year, KevFlag local) {
  Rec("ExportPhasesForYear");
  Exports.push_back({name, format, year, static_cast<int>(local & 0xFF)});
}
void KEVAPI FNodeNames(char* ascending, char* descending) {
  Get("GetNodeNames");
  CopyText(ascending, Day.AscendingNode);
  CopyText(descending, Day.DescendingNode);
}
void KEVAPI FNodePos(int32_t* degree, int32_t* sign) {
  Get("GetNodePosition");
  *degree = Day.NodeDegree;
  *sign = Day.NodeSign;
}
void KEVAPI FAge(TShortText<6>* age) {
  Get("MoonsAgeAtMidnight");
  kev::SetShort(*age, Day.AgeAtMidnight);
}
void KEVAPI FSignChange(int32_t* a, int32_t* b, int32_t* c, int32_t* d, int32_t* e, int32_t* f) {
  Get("GetMoonsignChangeTime");
  int32_t* out[6] = {a, b, c, d, e, f};
  for (int i = 0; i < 6; ++i) *out[i] = Day.SignChange[i];
}
void KEVAPI FFullName(TVarText*, int32_t, KevFlag) { Get("ExtGetFullMoonName"); }
void KEVAPI FPlanets(TPlanetLines*, int32_t*) { Get("GetPlanetData"); }

const TKevrantApi kApi = {FInit,   FMain,      FNext,    FPrev,    FToday,      FGetCur,   FSetCur,
                          FSun,    FOrvia,     FRead,    FEvents,  FMoonlight,  FZone,     FPlanetary,
                          FVoc,    FManzil,    FPhases,  FSeasons, FCycles,     FSouth,    FShell,
                          FExport, FNodeNames, FNodePos, FAge,     FSignChange, FFullName, FPlanets};

bool IsGetter(const std::string& call) {
  for (const char* prefix : {"Get", "Is", "MoonsAgeAtMidnight", "ExtGetFullMoonName"})
    if (call.rfind(prefix, 0) == 0) return true;
  return false;
}

}  // namespace

void Reset(TCurrentDate start) {
  Calls.clear();
  Exports.clear();
  Date = start;
  Day = TDay{};
  Derive = nullptr;
  Kevrant = &kApi;
}

std::vector<std::string> Commands() {
  std::vector<std::string> out;
  for (const std::string& c : Calls)
    if (!IsGetter(c)) out.push_back(c);
  return out;
}

int MonthDays(int m, int y) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && Leap(y) ? 29 : days[m - 1];
}

int DayOfYear(const TCurrentDate& d) {
  int n = d.Day;
  for (int m = 1; m < d.Month; ++m) n += MonthDays(m, d.Year);
  return n;
}

}  // namespace reclib
