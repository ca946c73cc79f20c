// The 30 exports: thin, exception-safe copies out of the library state.
#include <windows.h>

#include <cstdio>
#include <exception>

#include "Kevrant.h"
#include "phases.h"
#include "seams.h"
#include "shellmode.h"
#include "state.h"
#include "textutil.h"
#include "warnlog.h"

using namespace kev;

namespace {

// No C++ exception ever leaves an export.
template <typename F>
auto Guard(const char* routine, F&& body) -> decltype(body()) {
  try {
    return body();
  } catch (const std::exception& e) {
    FatalError(routine, e.what());
  } catch (...) {
    FatalError(routine, "Unexpected internal error");
  }
}

template <typename T>
void Put(T* dst, const T& value) {
  if (dst) *dst = value;
}

template <int N>
void PutShort(TShortText<N>* dst, const std::string& s) {
  if (dst) SetShort(*dst, s);
}

}  // namespace

extern "C" {

void KEVAPI InitKevrant() {
  Guard("InitKevrant", [] { Init(); });
}

void KEVAPI MoonMain(KevFlag WithSignChange) {
  Guard("MoonMain", [&] { RunMoonMain((WithSignChange & 0xFF) != 0); });
}

int32_t KEVAPI NextDay() {
  return Guard("NextDay", [] { return StepNextDay(); });
}

int32_t KEVAPI PrevDay() {
  return Guard("PrevDay", [] { return StepPrevDay(); });
}

int32_t KEVAPI RecalcForToday() {
  return Guard("RecalcForToday", [] { return SetToday(); });
}

void KEVAPI GetCurDate(TCurrentDate* Date) { Put(Date, g.CurrentDate); }

int32_t KEVAPI SetCurDate(int32_t Month, int32_t Day, int32_t Year) {
  return Guard("SetCurDate", [&] { return SetDate(Month, Day, Year); });
}

int32_t KEVAPI GetToday(TCurrentDate* Date) {
  TCurrentDate t = SystemToday();
  Put(Date, t);
  return t.Year;
}

void KEVAPI GetSunData(double* SunriseHour, double* SunsetHour, TVarText* SunriseText,
                       TVarText* SunsetText, double* DawnHour, double* DuskHour, TVarText* DawnText,
                       TVarText* DuskText, TVarText* DaylightLength, TVarText* TwilightLength,
                       TVarText* SunSignSentence, TVarText* SunConstSentence, int32_t* SunSignIndex,
                       TShortText<11>* SunSignName, TShortText<1>* SunConstGlyph,
                       TShortText<1>* SunSignGlyph) {
  const SunResults& s = g.R.Sun;
  Put(SunriseHour, s.SunriseHour);
  Put(SunsetHour, s.SunsetHour);
  SetVar(SunriseText, s.SunriseText);
  SetVar(SunsetText, s.SunsetText);
  Put(DawnHour, s.DawnHour);
  Put(DuskHour, s.DuskHour);
  SetVar(DawnText, s.DawnText);
  SetVar(DuskText, s.DuskText);
  SetVar(DaylightLength, s.DaylightLength);
  SetVar(TwilightLength, s.TwilightLength);
  SetVar(SunSignSentence, s.SignSentence);
  SetVar(SunConstSentence, s.ConstSentence);
  Put(SunSignIndex, s.SignIndex);
  PutShort(SunSignName, s.SignName);
  PutShort(SunConstGlyph, s.ConstGlyph);
  PutShort(SunSignGlyph, s.SignGlyph);
}

void KEVAPI GetOrviaData(int32_t* MoonAge, int32_t* ConstIndex, int32_t* SignIndex,
                         uint8_t* PhaseIndex, TShortText<11>* SignName, TShortText<1>* ConstGlyph,
                         TShortText<1>* SignGlyph, int32_t* ConstDegree, int32_t* ConstPercent,
                         int32_t* ConstWidth, int32_t* SignDegree, int32_t* SignPercent,
                         int32_t* SignWidth, TShortText<40>* PhaseName, TAlmanacLines* Lines,
                         int32_t* LineCount, TDiurnalEvents* Events) {
  const MoonResults& m = g.R.Moon;
  Put(MoonAge, m.Age);
  Put(ConstIndex, m.ConstIndex);
  Put(SignIndex, m.SignIndex);
  Put(PhaseIndex, m.PhaseIndex);
  PutShort(SignName, m.SignName);
  PutShort(ConstGlyph, m.ConstGlyph);
  PutShort(SignGlyph, m.SignGlyph);
  Put(ConstDegree, m.ConstDegree);
  Put(ConstPercent, m.ConstPercent);
  Put(ConstWidth, m.ConstWidth);
  Put(SignDegree, m.SignDegree);
  Put(SignPercent, m.SignPercent);
  Put(SignWidth, m.SignWidth);
  PutShort(PhaseName, m.PhaseName);
  Put(Lines, m.Lines);
  Put(LineCount, m.LineCount);
  Put(Events, m.Events);
}

void KEVAPI ReadRegistry() {
  Guard("ReadRegistry", [] { ReadSettings(); });
}

KevBool KEVAPI GetEventsAndVOC(int32_t* EventState, int32_t* VoidNow, int32_t* TableOutOfDate) {
  const EventResults& e = g.R.Events;
  Put(EventState, e.EventState);
  Put(VoidNow, e.VoidNow);
  Put(TableOutOfDate, e.TableOutOfDate);
  return e.TableOutOfDate ? 1 : 0;
}

void KEVAPI GetVeltraneData(KevFlag Balloon, char* MoonAge, char* ConstIndex, char* SignIndex,
                            char* PhaseCode, char* Line1, char* Line2, char* Line3, char* Line4,
                            char* Line5, char* Line6, char* Line7, char* Line8, char* Line9,
                            char* Line10) {
  Guard("GetVeltraneData", [&] {
    const TaskbarResults& t = g.R.Taskbar;
    CopyZ(MoonAge, 12, t.MoonAge);
    CopyZ(ConstIndex, 4, t.ConstIndex);
    CopyZ(SignIndex, 4, t.SignIndex);
    CopyZ(PhaseCode, 8, t.PhaseCode);
    char* lines[10] = {Line1, Line2, Line3, Line4, Line5, Line6, Line7, Line8, Line9, Line10};
    bool longForm = (Balloon & 0xFF) != 0;
    for (int i = 0; i < 10; ++i) {
      std::string text = longForm ? t.LongLines[i] : (i < 4 ? t.ShortLines[i] : std::string());
      CopyZ(lines[i], 91, text);
    }
    if (g.S.UseFPD) WriteFrontPanelFile();
  });
}

void KEVAPI GetMoonlightHoursData(double* MoonriseHour, double* MoonsetHour,
                                  uint8_t* MoonriseOccurs, uint8_t* MoonsetOccurs) {
  const MoonlightResults& m = g.R.Moonlight;
  Put(MoonriseHour, m.MoonriseHour);
  Put(MoonsetHour, m.MoonsetHour);
  Put(MoonriseOccurs, m.MoonriseOccurs);
  Put(MoonsetOccurs, m.MoonsetOccurs);
}

void KEVAPI GetTimeZoneName(char* Name) {
  std::string& zone = ZoneNameInForce();
  size_t cut = zone.find(" Time");
  if (cut != std::string::npos) zone.erase(cut);
  CopyZ(Name, 266, zone);
}

void KEVAPI GetPlanetaryHour(TVarText* Text1, TVarText* Text2, TVarText* Text3,
                             int32_t* PlanetColor) {
  const SunResults& s = g.R.Sun;
  SetVar(Text1, s.PlanetaryHour[0]);
  SetVar(Text2, s.PlanetaryHour[1]);
  SetVar(Text3, s.PlanetaryHour[2]);
  Put(PlanetColor, s.PlanetaryColor);
}

KevBool KEVAPI GetVOCTable(TVOCTable* Table, int32_t* LineCount, int32_t* FirstRow,
                           int32_t* CurrentRow, uint8_t* VoidNow) {
  return Guard("GetVOCTable", [&]() -> KevBool {
    static TVOCTable scratch;
    TVOCTable& t = Table ? *Table : scratch;
    int32_t count = 0, first = 0, current = 0;
    uint8_t now = 0;
    bool read = BuildVocTable(t, count, first, current, now);
    Put(LineCount, count);
    Put(FirstRow, first);
    Put(CurrentRow, current);
    Put(VoidNow, now);
    return read ? 1 : 0;
  });
}

TManzil* KEVAPI GetManzil(TManzil* Manzil) {
  Put(Manzil, g.R.Manzil);
  return Manzil;
}

void KEVAPI GetMonPhases(TPhaseEventList* ThisMonth, int32_t* ThisCount, TShortText<20>* ThisLabel,
                         TPhaseEventList* NextMonth, int32_t* NextCount,
                         TShortText<20>* NextLabel) {
  Guard("GetMonPhases", [&] {
    PhaseListResults& p = g.R.Phases;
    NamePhaseEvents(p.ThisMonth, p.ThisCount);
    NamePhaseEvents(p.NextMonth, p.NextCount);
    Put(ThisMonth, p.ThisMonth);
    Put(ThisCount, p.ThisCount);
    PutShort(ThisLabel, p.ThisLabel);
    Put(NextMonth, p.NextMonth);
    Put(NextCount, p.NextCount);
    PutShort(NextLabel, p.NextLabel);
  });
}

void KEVAPI GetSeasonsData(TShortText<4>* Year, int32_t* CurrentSeason, TSeasonLines* Lines) {
  const SunResults& s = g.R.Sun;
  PutShort(Year, s.SeasonYear);
  Put(CurrentSeason, s.CurrentSeason);
  if (Lines)
    for (int i = 0; i < 8; ++i) SetVar(&Lines->Lines[i], s.SeasonLines[i]);
}

void KEVAPI GetCyclesData(TCycleLines* Lines, int32_t* PlanetColor) {
  if (Lines)
    for (int i = 0; i < 16; ++i) SetVar(&Lines->Lines[i], g.R.CycleLines[i]);
  Put(PlanetColor, g.R.CyclesColor);
}

KevBool KEVAPI IsSouthernHemisphere() { return g.S.SouthernHemisphere ? 1 : 0; }

KevBool KEVAPI IsShellInSingleClickMode() {
  return Guard("IsShellInSingleClickMode", [] { return ShellInSingleClickMode() ? 1u : 0u; });
}

void KEVAPI ExportPhasesForYear(const char* FileName, int32_t Format, int32_t Year, KevFlag Local) {
  Guard("ExportPhasesForYear", [&] { ExportPhases(FileName, Format, Year, (Local & 0xFF) != 0); });
}

void KEVAPI GetNodeNames(char* Ascending, char* Descending) {
  CopyZ(Ascending, 18, g.R.Nodes.AscendingName);
  CopyZ(Descending, 18, g.R.Nodes.DescendingName);
}

void KEVAPI GetNodePosition(int32_t* DegreeOrMark, int32_t* SignIndex) {
  Put(DegreeOrMark, g.R.Nodes.DegreeOrMark);
  Put(SignIndex, g.R.Nodes.SignIndex);
}

void KEVAPI MoonsAgeAtMidnight(TShortText<6>* Age) {
  Guard("MoonsAgeAtMidnight", [&] {
    if (!Age) return;
    // MoonAgeText style 2 ("%.2d%.2d%.2d" of days, hours, rounded minutes) cut to 6 characters.
    SetShort(*Age, MoonAgeText(2, g.R.Phases.AgeAtMidnightDays).substr(0, 6));
  });
}

void KEVAPI GetMoonsignChangeTime(int32_t* SignAtMidnight, int32_t* SignChangeHour,
                                  int32_t* SignAfter, int32_t* ConstAtMidnight,
                                  int32_t* ConstChangeHour, int32_t* ConstAfter) {
  const SignChangeResults& c = g.R.SignChange;
  Put(SignAtMidnight, c.SignAtMidnight);
  Put(SignChangeHour, c.SignChangeHour);
  Put(SignAfter, c.SignAfter);
  Put(ConstAtMidnight, c.ConstAtMidnight);
  Put(ConstChangeHour, c.ConstChangeHour);
  Put(ConstAfter, c.ConstAfter);
}

void KEVAPI ExtGetFullMoonName(TVarText* Name, int32_t Month, KevFlag Reread) {
  Guard("ExtGetFullMoonName", [&] {
    if (Reread & 0xFF) ReadFullMoonTradition();
    SetVar(Name, FullMoonNameOfMonth(Month));
  });
}

void KEVAPI GetPlanetData(TPlanetLines* Lines, int32_t* LineCount) {
  if (Lines)
    for (int i = 0; i < 25; ++i) SetVar(&Lines->Lines[i], g.R.PlanetLines[i]);
  Put(LineCount, g.R.PlanetLineCount);
}

}  // extern "C"
