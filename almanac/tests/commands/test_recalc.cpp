// RecalcLibraryResults and the date commands against a library that records its calls.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "commands/datecommands.h"
#include "library/kevrant_api.h"
#include "library/results.h"

// The program binds the real library here; the tests put the recording one in its place.
const TKevrantApi* Kevrant = nullptr;

namespace {

std::vector<std::string> calls;
TCurrentDate libDate{6, 15, 2024};
std::string firstLine;

#define REC(name) calls.push_back(#name)

void KEVAPI FInit() { REC(InitKevrant); }
void KEVAPI FMain(KevFlag f) { calls.push_back(std::string("MoonMain(") + std::to_string(f & 0xFF) + ")"); }
int32_t KEVAPI FNext() { REC(NextDay); ++libDate.Day; return libDate.Year; }
int32_t KEVAPI FPrev() { REC(PrevDay); --libDate.Day; return libDate.Year; }
int32_t KEVAPI FToday() { REC(RecalcForToday); libDate = {12, 27, 2026}; return libDate.Year; }
void KEVAPI FGetCur(TCurrentDate* d) { REC(GetCurDate); *d = libDate; }
int32_t KEVAPI FSetCur(int32_t m, int32_t d, int32_t y) { REC(SetCurDate); libDate = {m, d, y}; return y; }
void KEVAPI FSun(double* a, double*, TVarText* t, TVarText*, double*, double*, TVarText*, TVarText*, TVarText*,
                 TVarText*, TVarText*, TVarText*, int32_t*, TShortText<11>*, TShortText<1>*, TShortText<1>*) {
  REC(GetSunData);
  *a = 6.5;
  std::strcpy(t->Text, "6:30a");
}
void KEVAPI FOrvia(int32_t* age, int32_t*, int32_t*, uint8_t*, TShortText<11>*, TShortText<1>*, TShortText<1>*,
                   int32_t*, int32_t*, int32_t*, int32_t*, int32_t*, int32_t*, TShortText<40>*, TAlmanacLines* l,
                   int32_t* count, TDiurnalEvents*) {
  REC(GetOrviaData);
  *age = 7;
  std::memset(l, 0, sizeof *l);
  l->Lines[0].Text.Len = static_cast<uint8_t>(firstLine.size());
  std::memcpy(l->Lines[0].Text.Chars, firstLine.data(), firstLine.size());
  *count = 4;
}
void KEVAPI FRead() { REC(ReadRegistry); }
KevBool KEVAPI FEvents(int32_t* s, int32_t* v, int32_t* t) { REC(GetEventsAndVOC); *s = 4; *v = 1; *t = 1; return 1; }
void KEVAPI FMoonlight(double*, double*, uint8_t*, uint8_t*) { REC(GetMoonlightHoursData); }
void KEVAPI FZone(char*) { REC(GetTimeZoneName); }
void KEVAPI FPlanetary(TVarText* a, TVarText*, TVarText*, int32_t* c) { REC(GetPlanetaryHour); std::strcpy(a->Text, "Mars"); *c = 255; }
KevBool KEVAPI FVoc(TVOCTable*, int32_t*, int32_t*, int32_t*, uint8_t*) { REC(GetVOCTable); return 0; }
TManzil* KEVAPI FManzil(TManzil* m) { REC(GetManzil); return m; }
void KEVAPI FPhases(TPhaseEventList*, int32_t*, TShortText<20>*, TPhaseEventList*, int32_t*, TShortText<20>*) { REC(GetMonPhases); }
void KEVAPI FSeasons(TShortText<4>*, int32_t*, TSeasonLines*) { REC(GetSeasonsData); }
void KEVAPI FCycles(TCycleLines*, int32_t*) { REC(GetCyclesData); }
KevBool KEVAPI FSouth() { REC(IsSouthernHemisphere); return 1; }
KevBool KEVAPI FShell() { REC(IsShellInSingleClickMode); return 0; }
void KEVAPI FExport(const char*, int32_t, int32_t, KevFlag) { REC(ExportPhasesForYear); }
void KEVAPI FNodeNames(char*, char*) { REC(GetNodeNames); }
void KEVAPI FNodePos(int32_t*, int32_t*) { REC(GetNodePosition); }
void KEVAPI FAge(TShortText<6>*) { REC(MoonsAgeAtMidnight); }
void KEVAPI FSignChange(int32_t* a, int32_t*, int32_t*, int32_t*, int32_t*, int32_t*) { REC(GetMoonsignChangeTime); *a = 9; }
void KEVAPI FFullName(TVarText*, int32_t, KevFlag) { REC(ExtGetFullMoonName); }
void KEVAPI FPlanets(TPlanetLines*, int32_t*) { REC(GetPlanetData); }

const TKevrantApi fake = {FInit,   FMain,     FNext,     FPrev,      FToday,    FGetCur,  FSetCur,
                          FSun,    FOrvia,    FRead,     FEvents,    FMoonlight, FZone,   FPlanetary,
                          FVoc,    FManzil,   FPhases,   FSeasons,   FCycles,   FSouth,   FShell,
                          FExport, FNodeNames, FNodePos, FAge,       FSignChange, FFullName, FPlanets};

const std::vector<std::string> kGetters = {
    "GetOrviaData", "GetSunData", "GetMoonlightHoursData", "GetPlanetaryHour", "GetEventsAndVOC",
    "GetManzil", "GetMonPhases", "GetSeasonsData", "GetCyclesData", "IsSouthernHemisphere",
    "GetNodePosition", "MoonsAgeAtMidnight"};

std::vector<std::string> Expected(bool init, bool read, bool sign) {
  std::vector<std::string> v;
  if (init) v.push_back("InitKevrant");
  if (read) v.push_back("ReadRegistry");
  v.push_back(sign ? "MoonMain(1)" : "MoonMain(0)");
  v.insert(v.end(), kGetters.begin(), kGetters.end());
  if (sign) v.push_back("GetMoonsignChangeTime");
  return v;
}

struct Host : TRecalcHost {
  TClockReading clock{27, 13, 59};
  uint8_t page = 4;
  bool heartbeat = true, today = false, dialogOk = true;
  TCurrentDate chosen{7, 4, 2025}, shown{};
  int verses = 0, repaints = 0, colors = 0;
  TClockReading Clock() override { return clock; }
  uint8_t PageShown() override { return page; }
  bool HeartbeatEnabled() override { return heartbeat; }
  void SetHeartbeatEnabled(bool on) override { heartbeat = on; }
  void SetTodayEnabled(bool on) override { today = on; }
  void PickVerse(bool) override { ++verses; }
  void NewRandomVerseColor() override { ++colors; }
  void Repaint() override { ++repaints; }
  std::optional<TCurrentDate> RunDateDialog(bool, const TCurrentDate& offered) override {
    shown = offered;
    if (!dialogOk) return std::nullopt;
    return chosen;
  }
  TCurrentDate RealToday() override { return {12, 27, 2026}; }
};

class Recalc : public ::testing::Test {
 protected:
  void SetUp() override {
    Kevrant = &fake;
    calls.clear();
    libDate = {6, 15, 2024};
    firstLine.clear();
    Heartbeat = THeartbeatState{13, 27, 59, false};
  }
};

TEST_F(Recalc, CallsTheLibraryInItsFixedOrderForEachFlagSet) {
  for (int flags = 0; flags < 8; ++flags) {
    calls.clear();
    bool init = flags & 1, read = flags & 2, sign = flags & 4;
    RecalcLibraryResults(init, read, sign);
    EXPECT_EQ(calls, Expected(init, read, sign)) << flags;
  }
  EXPECT_EQ(MoonAgeDays, 7);
  EXPECT_EQ(SunriseHour, 6.5);
  EXPECT_EQ(SunriseText, "6:30a");
  EXPECT_EQ(PlanetaryHourText[0], "Mars");
  EXPECT_EQ(MoonEventState, 4);
  EXPECT_EQ(MoonVoidNow, 1);
  EXPECT_EQ(InSouthernHemisphere, 1);
}

TEST_F(Recalc, SignChangeValuesKeepTheirLastContentsWithoutTheFlag) {
  RecalcLibraryResults(0, 0, 1);
  EXPECT_EQ(SignChange[0], 9);
  SignChange[0] = 5;
  RecalcLibraryResults(0, 0, 0);
  EXPECT_EQ(SignChange[0], 5);
}

TEST(HeartbeatDecision, Table) {
  const std::string toMinute = "~Waxing Crescent Moon~          Age: ~5 days 4h. 12m.~";
  const std::string toDay = "~Waxing Crescent Moon~          Age: ~5~ days.";
  struct {
    TClockReading now;
    uint8_t page;
    std::string line;
    bool timeChanged, want;
  } cases[] = {
      {{27, 14, 0}, 4, "", false, true},    // 13:59 -> 14:00 on the sun page: new hour
      {{27, 13, 0}, 0, "", false, false},   // front cover, only the minute changed
      {{27, 13, 0}, 4, "", false, true},    // sun page: every minute
      {{27, 13, 0}, 1, toMinute, false, true},
      {{27, 13, 0}, 1, toDay, false, false},
      {{28, 13, 59}, 0, "", false, true},   // new day
      {{27, 13, 59}, 4, "", false, false},  // nothing changed
      {{27, 13, 59}, 0, "", true, true},    // time change signalled
  };
  for (const auto& c : cases) {
    THeartbeatState s{13, 27, 59, c.timeChanged};
    EXPECT_EQ(HeartbeatWantsRecalc(c.now, s, c.page, c.line), c.want)
        << c.now.Hour << ":" << c.now.Minute << " page " << int(c.page);
  }
}

TEST_F(Recalc, HeartbeatRecalculatesWithInitAndStoresTheClock) {
  Host h;
  h.clock = {27, 14, 0};
  HeartbeatTick(h);
  EXPECT_EQ(calls, Expected(true, true, false));
  EXPECT_EQ(Heartbeat.LastHour, 14);
  EXPECT_EQ(Heartbeat.LastMinute, 0);
  EXPECT_EQ(h.verses, 1);
  EXPECT_EQ(h.repaints, 1);
  calls.clear();
  HeartbeatTick(h);  // same minute: nothing
  EXPECT_TRUE(calls.empty());
}

TEST_F(Recalc, LeavingTodayStopsTheHeartbeatAndTodayRestartsIt) {
  Host h;
  NextDay1Click(h);
  EXPECT_EQ(calls.front(), "NextDay");
  EXPECT_EQ(std::vector<std::string>(calls.begin() + 1, calls.end()), Expected(false, false, false));
  EXPECT_FALSE(h.heartbeat);
  EXPECT_TRUE(h.today);

  calls.clear();
  WMTimeChange(h);  // another day is shown: nothing happens
  EXPECT_TRUE(calls.empty());
  WMWinIniChange(h);
  EXPECT_TRUE(calls.empty());

  Heartbeat.TimeChangePending = false;
  Today1Click(h);
  EXPECT_TRUE(h.heartbeat);
  EXPECT_FALSE(h.today);
  EXPECT_EQ(calls.front(), "RecalcForToday");
}

TEST_F(Recalc, TimeChangeWhileShowingTodayRecalculatesAtOnce) {
  Host h;
  WMTimeChange(h);
  EXPECT_EQ(calls, Expected(true, true, false));
  EXPECT_FALSE(Heartbeat.TimeChangePending);
}

TEST_F(Recalc, JumpToADateCancelledChangesNothing) {
  Host h;
  h.dialogOk = false;
  JumptoaDate1Click(h);
  EXPECT_EQ(calls, std::vector<std::string>{"GetCurDate"});
  EXPECT_EQ(h.shown.Month, 6);  // the dialog is offered the library's date
  EXPECT_EQ(h.shown.Day, 15);
  EXPECT_EQ(h.shown.Year, 2024);
  EXPECT_TRUE(h.heartbeat);
  h.dialogOk = true;
  calls.clear();
  JumptoaDate1Click(h);
  EXPECT_EQ(libDate.Month, 7);
  EXPECT_EQ(libDate.Day, 4);
  EXPECT_FALSE(h.heartbeat);
  EXPECT_TRUE(h.today);
}

TEST_F(Recalc, YearCalendarOnAnotherDayLeavesTodayAndOnTodayActsAsToday) {
  Host h;
  CalendarforYear1Click(h);
  EXPECT_FALSE(h.heartbeat);
  EXPECT_TRUE(h.today);
  h.chosen = {12, 27, 2026};
  calls.clear();
  CalendarforYear1Click(h);
  EXPECT_TRUE(h.heartbeat);
  EXPECT_FALSE(h.today);
  EXPECT_NE(std::find(calls.begin(), calls.end(), "RecalcForToday"), calls.end());
}

}  // namespace
