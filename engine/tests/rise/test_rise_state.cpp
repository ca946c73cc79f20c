#include <windows.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "home.h"
#include "moonpos.h"
#include "regtest.h"
#include "warnlog.h"

#include "moonrise.h"
#include "state.h"
#include "textutil.h"
#include "timezone.h"

using namespace kev;

namespace {

DiurnalDay Day(double rise, bool riseOccurs, double transit, double set) {
  DiurnalDay d;
  double times[3] = {rise, transit, set};
  for (int k = 0; k < 3; ++k) {
    DiurnalEvent& ev = d.ByKind[k];
    ev.Kind = k;
    ev.HasTime = true;
    ev.Time = ev.Estimate = times[k];
    ev.Occurs = k != kMoonrise || riseOccurs;
    ev.Caption = "caption " + std::to_string(k);
    ev.Detail = "detail " + std::to_string(k);
  }
  return d;
}

TEST(RiseStore, EventsAndMoonlightValues) {
  DiurnalDay d = Day(22.5, true, 4.0, 10.25);
  d.Order[0] = kTransit;
  d.Order[1] = kMoonset;
  d.Order[2] = kMoonrise;
  StoreDiurnalDay(d);
  const TDiurnalEvents& e = g.R.Moon.Events;
  EXPECT_EQ(ShortString(e.Events[0].Caption), "caption 1");
  EXPECT_EQ(ShortString(e.Events[1].Detail), "detail 2");
  EXPECT_EQ(ShortString(e.Events[2].Caption), "caption 0");
  EXPECT_EQ(e.Events[2].Occurs, 1);
  EXPECT_EQ(g.R.Moonlight.MoonriseHour, 22.5);
  EXPECT_EQ(g.R.Moonlight.MoonsetHour, 10.25);
  EXPECT_EQ(g.R.Moonlight.MoonriseOccurs, 1);
  EXPECT_EQ(g.R.Moonlight.MoonsetOccurs, 1);
}

// The whole day from the library's state: Albany's default place, a week of days, each with two
// or three events sorted by time, the moonlight values matching them, and the rise's caption kept
// from the day before when it does not occur.
TEST(RiseStore, DiurnalEventsFromTheLibraryState) {
  g.S.Latitude = 42.665833;
  g.S.Longitude = 73.798889;
  g.S.SouthsStyle = 0;
  g.R.Sun.Day = DayWindow::Of(7.0, 17.0);
  g.R.Moonlight = MoonlightResults{};
  bool sawMissingRise = false;
  for (int day = 1; day <= 31; ++day) {
    SetDate(1, day, 2025);
    ZoneOffsetFor(1, day, 2025, 12.0);
    std::string before = g.R.Moonlight.Caption[kMoonrise];
    DiurnalEvents();
    const TDiurnalEvents& e = g.R.Moon.Events;
    int occurring = e.Events[0].Occurs + e.Events[1].Occurs + e.Events[2].Occurs;
    EXPECT_GE(occurring, 2) << day;
    std::string rise;
    for (const TDiurnalEvent& ev : e.Events)
      if (ShortString(ev.Caption).find("Moonrise: ") != std::string::npos) rise = ShortString(ev.Caption);
    if (g.R.Moonlight.MoonriseOccurs) {
      EXPECT_EQ(rise.rfind(g.R.Moonlight.MoonriseHour >= 7.0 && g.R.Moonlight.MoonriseHour <= 17.0
                               ? "~Moonrise: ~" : "^Moonrise: ^", 0), 0u) << rise;
    } else {
      sawMissingRise = true;
      EXPECT_EQ(g.R.Moonlight.Caption[kMoonrise], before) << day;
    }
    bool souths = false;
    for (const TDiurnalEvent& ev : e.Events)
      souths |= ShortString(ev.Caption).find("Souths: ") != std::string::npos &&
                ShortString(ev.Detail).find(" above Southern Horizon.") != std::string::npos;
    EXPECT_TRUE(souths) << day;
  }
  EXPECT_TRUE(sawMissingRise);
}

void ThrowingSink(const char* routine, const char* message) {
  throw std::runtime_error(std::string(routine) + ": " + message);
}

// At Tromso the Moon stays up or down on some December days: those days go to the log as
// warnings, rise and set do not occur, and nothing reaches the fatal box.
TEST(RiseStore, FarNorthDaysAreWarningsNotFatal) {
  kevtest::CleanSettings clean;
  std::string log = GetModulePath(ThisModule()) + "Veltrane Log.txt";
  DeleteFileA(log.c_str());
  kevtest::SetText("Software\\Quorvex\\Veltrane\\Taskbar\\Settings", "Logging", "1");
  FatalSink old = SetFatalSink(ThrowingSink);
  g.S.Latitude = 69.6492;
  g.S.Longitude = -18.9553;
  g.R.Moonlight = MoonlightResults{};
  int withoutRiseOrSet = 0;
  for (int day = 1; day <= 31; ++day) {
    SetDate(12, day, 2026);
    ZoneOffsetFor(12, day, 2026, 12.0);
    EXPECT_NO_THROW(DiurnalEvents()) << day;
    if (!g.R.Moonlight.MoonriseOccurs && !g.R.Moonlight.MoonsetOccurs) {
      ++withoutRiseOrSet;
      EXPECT_EQ(g.R.Moonlight.MoonriseHour, 0.0);
      EXPECT_EQ(g.R.Moonlight.Detail[kMoonrise], "");
    }
  }
  SetFatalSink(old);
  EXPECT_GE(withoutRiseOrSet, 1);
  std::ifstream f(log, std::ios::binary);
  std::stringstream text;
  text << f.rdbuf();
  f.close();
  EXPECT_NE(text.str().find("WARNING - RiseSetDir - Object Circumpolar or Invisible at Decl "),
            std::string::npos) << text.str();
  EXPECT_NE(text.str().find("WARNING - SortMoonTimes - Number of Diurnal Moon Events Not 2 or 3\r\n"),
            std::string::npos);
  DeleteFileA(log.c_str());
}

}  // namespace

namespace {

// Quito, 15 August 2025: the first estimate of the rise is 23:51, the final time falls in the
// last two minutes of the day and becomes 0:00, so the rise does not occur on that day.
TEST(RiseDayReal, FinalRiseInTheLastMinutesBecomesMidnightAndDoesNotOccur) {
  RiseInputs in;
  in.Latitude = -0.2299;
  in.Longitude = 78.5249;
  in.ZoneOffsetHours = -5;
  in.Month = 8;
  in.Day = 15;
  in.Year = 2025;
  in.MoonAt = [](double h) {
    MoonPosition p = MoonPositionAtLocal(8, 15, 2025, h, -5, 0);
    return MoonSample{p.Longitude, p.Latitude, p.Rho, p.Size};
  };
  DiurnalDay d = ComputeDiurnalEvents(in);
  const DiurnalEvent& r = d.ByKind[kMoonrise];
  EXPECT_GT(r.Estimate, 23.8);
  EXPECT_LT(r.Estimate, 23.9667);
  EXPECT_EQ(r.Time, 0.0);
  EXPECT_FALSE(r.Occurs);
  EXPECT_TRUE(d.ByKind[kTransit].Occurs);
  EXPECT_TRUE(d.ByKind[kMoonset].Occurs);
  EXPECT_EQ(d.Order[0], kMoonrise);
  EXPECT_TRUE(d.Warnings.empty());
}

}  // namespace
