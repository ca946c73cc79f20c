#include "fake_kevrant.h"

#include <cstring>

#include "../common/result_text.h"

// The program binds the real library here; the tests put the fake in its place.
const TKevrantApi* Kevrant = nullptr;

namespace fake {

std::vector<std::string> calls;
TCurrentDate date{6, 15, 2024};
int noMoonsetDayOfYear = 40;
std::string timeZone = "Eastern Standard", ascending = "Dragon\xB4s Head", descending = "Dragon\xB4s Tail";
bool southern = false;
std::vector<TExportCall> exports;

namespace {

bool Leap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }
int MonthDays(int m, int y) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && Leap(y) ? 29 : days[m - 1];
}

using resulttext::Put;
void Copy(TVarText* t, const std::string& s) { Put(*t, s); }

void KEVAPI FInit() { calls.push_back("InitKevrant"); }
void KEVAPI FMain(KevFlag f) { calls.push_back("MoonMain(" + std::to_string(f & 0xFF) + ")"); }
int32_t KEVAPI FNext() {
  calls.push_back("NextDay");
  if (++date.Day > MonthDays(date.Month, date.Year)) {
    date.Day = 1;
    if (++date.Month > 12) {
      date.Month = 1;
      ++date.Year;
    }
  }
  return date.Year;
}
int32_t KEVAPI FPrev() { return date.Year; }
int32_t KEVAPI FToday() {
  calls.push_back("RecalcForToday");
  date = {12, 27, 2026};
  return date.Year;
}
void KEVAPI FGetCur(TCurrentDate* d) { *d = date; }
int32_t KEVAPI FSetCur(int32_t m, int32_t d, int32_t y) {
  calls.push_back("SetCurDate(" + std::to_string(m) + "," + std::to_string(d) + "," + std::to_string(y) + ")");
  date = {m, d, y};
  return y;
}
void KEVAPI FSun(double*, double*, TVarText* rise, TVarText* set, double*, double*, TVarText*, TVarText*,
                 TVarText*, TVarText*, TVarText*, TVarText*, int32_t*, TShortText<11>*, TShortText<1>*,
                 TShortText<1>*) {
  Copy(rise, "7:" + std::to_string(10 + date.Day) + " a.m.");
  Copy(set, "4:45 p.m. (a long sunset text)");
}
void KEVAPI FOrvia(int32_t* age, int32_t*, int32_t*, uint8_t* phase, TShortText<11>*, TShortText<1>*,
                   TShortText<1>*, int32_t*, int32_t*, int32_t*, int32_t*, int32_t*, int32_t*,
                   TShortText<40>* phaseName, TAlmanacLines*, int32_t*, TDiurnalEvents* events) {
  *age = date.Day % 30;
  *phase = static_cast<uint8_t>(date.Day % 8);
  Put(*phaseName, "Waxing Crescent Moon of the month number " + std::to_string(date.Month));
  std::memset(events, 0, sizeof *events);
  Put(events->Events[0].Caption, "~Moonrise~ ^" + std::to_string(date.Day) + "^");
  events->Events[0].Occurs = 1;
  // 30 characters before the marks go: the tail beyond them is lost.
  Put(events->Events[1].Caption, "|x|{T{~Transit~ at the meridian of the place");
  events->Events[1].Occurs = 1;
  Put(events->Events[2].Caption, "Moonset");
  events->Events[2].Occurs = DayOfYear(date) != noMoonsetDayOfYear;
}
void KEVAPI FRead() { calls.push_back("ReadRegistry"); }
KevBool KEVAPI FEvents(int32_t* s, int32_t* v, int32_t* t) {
  *s = date.Day % 5;
  *v = 0;
  *t = 0;
  return 1;
}
void KEVAPI FMoonlight(double*, double*, uint8_t*, uint8_t*) {}
void KEVAPI FZone(char* name) { std::strcpy(name, timeZone.c_str()); }
void KEVAPI FPlanetary(TVarText*, TVarText*, TVarText*, int32_t*) {}
KevBool KEVAPI FVoc(TVOCTable*, int32_t*, int32_t*, int32_t*, uint8_t*) { return 0; }
TManzil* KEVAPI FManzil(TManzil* m) { return m; }
void KEVAPI FPhases(TPhaseEventList*, int32_t*, TShortText<20>*, TPhaseEventList*, int32_t*, TShortText<20>*) {}
void KEVAPI FSeasons(TShortText<4>*, int32_t*, TSeasonLines*) {}
void KEVAPI FCycles(TCycleLines*, int32_t*) {}
KevBool KEVAPI FSouth() { return southern; }
KevBool KEVAPI FShell() { return 0; }
void KEVAPI FExport(const char* name, int32_t format, int32_t year, KevFlag local) {
  calls.push_back("ExportPhasesForYear");
  exports.push_back({name, format, year, static_cast<int>(local & 0xFF)});
}
void KEVAPI FNodeNames(char* a, char* d) {
  std::strcpy(a, ascending.c_str());
  std::strcpy(d, descending.c_str());
}
void KEVAPI FNodePos(int32_t* degree, int32_t* sign) {
  *degree = date.Day;
  *sign = date.Month;
}
void KEVAPI FAge(TShortText<6>* age) { Put(*age, std::to_string(date.Day % 30) + ".5d"); }
void KEVAPI FSignChange(int32_t* a, int32_t* b, int32_t* c, int32_t* d, int32_t* e, int32_t* f) {
  *a = date.Month;
  *b = date.Day == 1 ? -1 : date.Day % 24;
  *c = date.Month % 12 + 1;
  *d = 14;
  *e = date.Day == 2 ? 123 : 0;
  *f = 1;
}
void KEVAPI FFullName(TVarText*, int32_t, KevFlag) {}
void KEVAPI FPlanets(TPlanetLines*, int32_t*) {}

const TKevrantApi api = {FInit,   FMain,      FNext,    FPrev,   FToday,      FGetCur,   FSetCur,
                         FSun,    FOrvia,     FRead,    FEvents, FMoonlight,  FZone,     FPlanetary,
                         FVoc,    FManzil,    FPhases,  FSeasons, FCycles,    FSouth,    FShell,
                         FExport, FNodeNames, FNodePos, FAge,    FSignChange, FFullName, FPlanets};

}  // namespace

int DayOfYear(const TCurrentDate& d) {
  int n = d.Day;
  for (int m = 1; m < d.Month; ++m) n += MonthDays(m, d.Year);
  return n;
}

const TKevrantApi& Api() { return api; }

void Reset(TCurrentDate start) {
  calls.clear();
  exports.clear();
  date = start;
  noMoonsetDayOfYear = 40;
  southern = false;
  Kevrant = &api;
}

}  // namespace fake
