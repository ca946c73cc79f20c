// RecalcLibraryResults and the date commands against the recording library.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "commands/datecommands.h"
#include "library/kevrant_api.h"
#include "library/results.h"
#include "recording_kevrant.h"

namespace {

using reclib::Calls;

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
    reclib::Reset({6, 15, 2024});
    reclib::TDay& day = reclib::Day;
    day.SunriseHour = 6.5;
    day.SunriseText = "6:30a";
    day.EventState = 4;
    day.VoidNow = 1;
    day.VoidToday = 1;
    day.PlanetaryHour = "Mars";
    day.PlanetaryColor = 255;
    day.Southern = true;
    day.SignChange[0] = 9;
    Heartbeat = THeartbeatState{13, 27, 59, false};
  }
};

TEST_F(Recalc, CallsTheLibraryInItsFixedOrderForEachFlagSet) {
  for (int flags = 0; flags < 8; ++flags) {
    Calls.clear();
    bool init = flags & 1, read = flags & 2, sign = flags & 4;
    RecalcLibraryResults(init, read, sign);
    EXPECT_EQ(Calls, Expected(init, read, sign)) << flags;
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
  EXPECT_EQ(Calls, Expected(true, true, false));
  EXPECT_EQ(Heartbeat.LastHour, 14);
  EXPECT_EQ(Heartbeat.LastMinute, 0);
  EXPECT_EQ(h.verses, 1);
  EXPECT_EQ(h.repaints, 1);
  Calls.clear();
  HeartbeatTick(h);  // same minute: nothing
  EXPECT_TRUE(Calls.empty());
}

TEST_F(Recalc, LeavingTodayStopsTheHeartbeatAndTodayRestartsIt) {
  Host h;
  NextDay1Click(h);
  EXPECT_EQ(Calls.front(), "NextDay");
  EXPECT_EQ(std::vector<std::string>(Calls.begin() + 1, Calls.end()), Expected(false, false, false));
  EXPECT_FALSE(h.heartbeat);
  EXPECT_TRUE(h.today);

  Calls.clear();
  WMTimeChange(h);  // another day is shown: nothing happens
  EXPECT_TRUE(Calls.empty());
  WMWinIniChange(h);
  EXPECT_TRUE(Calls.empty());

  Heartbeat.TimeChangePending = false;
  Today1Click(h);
  EXPECT_TRUE(h.heartbeat);
  EXPECT_FALSE(h.today);
  EXPECT_EQ(Calls.front(), "RecalcForToday");
}

TEST_F(Recalc, TimeChangeWhileShowingTodayRecalculatesAtOnce) {
  Host h;
  WMTimeChange(h);
  EXPECT_EQ(Calls, Expected(true, true, false));
  EXPECT_FALSE(Heartbeat.TimeChangePending);
}

TEST_F(Recalc, JumpToADateCancelledChangesNothing) {
  Host h;
  h.dialogOk = false;
  JumptoaDate1Click(h);
  EXPECT_EQ(Calls, std::vector<std::string>{"GetCurDate"});
  EXPECT_EQ(h.shown.Month, 6);  // the dialog is offered the library's date
  EXPECT_EQ(h.shown.Day, 15);
  EXPECT_EQ(h.shown.Year, 2024);
  EXPECT_TRUE(h.heartbeat);
  h.dialogOk = true;
  Calls.clear();
  JumptoaDate1Click(h);
  EXPECT_EQ(reclib::Date.Month, 7);
  EXPECT_EQ(reclib::Date.Day, 4);
  EXPECT_FALSE(h.heartbeat);
  EXPECT_TRUE(h.today);
}

TEST_F(Recalc, YearCalendarOnAnotherDayLeavesTodayAndOnTodayActsAsToday) {
  Host h;
  CalendarforYear1Click(h);
  EXPECT_FALSE(h.heartbeat);
  EXPECT_TRUE(h.today);
  h.chosen = {12, 27, 2026};
  Calls.clear();
  CalendarforYear1Click(h);
  EXPECT_TRUE(h.heartbeat);
  EXPECT_FALSE(h.today);
  EXPECT_NE(std::find(Calls.begin(), Calls.end(), "RecalcForToday"), Calls.end());
}

}  // namespace
