// Day and night at high latitudes through MoonMain: a sunset just after midnight (Reykjavik in
// June), the midnight sun and the polar night (Tromso). The reference applies the rules to the
// day's sunrise and sunset with the sunset kept after the sunrise.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Kevrant.h"
#include "calendar.h"
#include "planetaryhour.h"
#include "moonrise.h"
#include "planets.h"
#include "regtest.h"
#include "state.h"
#include "textutil.h"
#include "timezone.h"
#include "voc.h"

using namespace kev;

namespace {

ZoneInfo Iceland() {
  ZoneInfo z;
  z.Ok = true;
  z.StandardName = "Greenwich Standard Time";
  z.DaylightName = "Greenwich Daylight Time";
  return z;
}

ZoneInfo CentralEurope() {
  ZoneInfo z;
  z.Ok = true;
  z.Bias = -60;
  z.DaylightBias = -60;
  z.StandardName = "W. Europe Standard Time";
  z.DaylightName = "W. Europe Daylight Time";
  z.StandardDate = ZoneTransition{0, 10, 0, 5, 3, 0};  // last Sunday of October, 3:00
  z.DaylightDate = ZoneTransition{0, 3, 0, 5, 2, 0};   // last Sunday of March, 2:00
  return z;
}

struct Place {
  const char* Name;
  double Latitude, LongitudeWest;
  ZoneInfo Zone;
};
const Place kReykjavik{"Reykjavik", 64.1466, 21.9426, Iceland()};
const Place kTromso{"Tromso", 69.6492, -18.9553, CentralEurope()};

// The rules on the unwrapped times of the day.
struct Reference {
  double Rise = 0, Set = 0, Daylight = 0;
  bool MidnightSun = false, PolarNight = false;
  bool IsDay(double t, bool endsOpen = false) const {
    if (MidnightSun) return true;
    if (PolarNight) return false;
    auto in = [&](double u) { return Rise <= u && (endsOpen ? u < Set : u <= Set); };
    return in(t) || in(t + 24.0) || in(t - 24.0);
  }
};

class DayNight : public ::testing::Test {
 protected:
  void SetUp() override {
    std::remove(VocFilePath().c_str());
    InitKevrant();
    ReadRegistry();
  }
  void TearDown() override {
    SetZoneInfoOverride(nullptr);
    std::remove(VocFilePath().c_str());
  }
  // MoonMain at a place, date and clock hour; the reference from the Sun's results.
  Reference Run(const Place& p, int32_t month, int32_t day, int32_t year, double hours) {
    SetZoneInfoOverride(&p.Zone);
    g.S.Latitude = p.Latitude;
    g.S.Longitude = p.LongitudeWest;
    SetCurDate(month, day, year);
    g.DecimalHours = hours;
    g.Hour = static_cast<int32_t>(hours);
    g.Minute = static_cast<int32_t>((hours - g.Hour) * 60);
    g.Second = 0;
    MoonMain(1);
    Reference r;
    r.Rise = g.R.Sun.SunriseHour;
    r.Set = g.R.Sun.SunsetHour;
    if (r.Set < r.Rise) r.Set += 24.0;
    r.Daylight = r.Set - r.Rise;
    return r;
  }
  // The planetary hour's number by the rules: from the day's sunrise, the night from sunset, and
  // before sunrise from the previous day (its late sunset still to come, or its night).
  static int ReferenceHour(int weekday, const Reference& r, double daylight, double c) {
    double dayHour = daylight / 12.0, nightHour = (24.0 - daylight) / 12.0, n;
    if (r.Rise <= c && c < r.Set) n = FirstDayHourPlanet(weekday) + (c - r.Rise) / dayHour;
    else if (c < r.Rise && c + 24.0 < r.Set) n = FirstDayHourPlanet(weekday - 1) + (c + 24.0 - r.Rise) / dayHour;
    else if (c >= r.Set) n = FirstNightHourPlanet(weekday) + (c - r.Set) / nightHour;
    else n = FirstNightHourPlanet(weekday - 1) + (c + 24.0 - r.Set) / nightHour;
    int k = static_cast<int>(n);
    while (k > 7) k -= 7;
    return k;
  }
  // Every moon event's mark against the reference; returns how many events were checked.
  static int CheckMoonMarks(const Reference& r) {
    int checked = 0;
    const MoonlightResults& m = g.R.Moonlight;
    struct {
      int kind;
      double time;
      bool occurs;
    } events[] = {{kMoonrise, m.MoonriseHour, m.MoonriseOccurs != 0}, {kMoonset, m.MoonsetHour, m.MoonsetOccurs != 0}};
    for (const auto& e : events) {
      if (!e.occurs) continue;
      const char mark = r.IsDay(e.time) ? '~' : '^';
      EXPECT_EQ(m.Caption[e.kind].front(), mark) << m.Caption[e.kind] << " at " << e.time;
      ++checked;
    }
    return checked;
  }
  // The planets' groups by the rules, against the group headers above each planet's line.
  static void CheckPlanetGroups(const Reference& r, int32_t month, int32_t day, int32_t year,
                                const Place& p) {
    static const char* kHeaders[4] = {"Morning Stars.", "Evening Stars.", "Seen All Night.", "Not Seen."};
    static const char* kNames[kPlanetCount] = {"Venus", "Mars", "Jupiter", "Saturn", "Mercury"};
    double dst = Zone.DaylightNow ? Zone.DaylightAmount / 60.0 : 0.0;
    for (int planet = 0; planet < kPlanetCount; ++planet) {
      PlanetPlace pos = PlanetPosition(planet, month, day, year);
      PlanetTimes t = PlanetRiseTransitSet(pos.Ra, pos.Dec, p.Latitude, p.LongitudeWest, month, day,
                                           year, Zone.OffsetHours);
      auto night = [&](double h) { return !r.IsDay(std::fmod(h, 24.0) + dst); };
      int group;
      if (t.Rise == kNeverRises) group = 3;
      else if (t.Rise == kNeverSets) group = r.MidnightSun ? 3 : 2;
      else {
        bool a = night(t.Rise), tr = night(t.Transit), s = night(t.Set);
        group = (a && !s) ? 0 : (s && !a) ? 1 : ((!a && !s && tr) || (a && s && tr)) ? 2 : 3;
      }
      std::string header;
      bool found = false;
      for (int i = 0; i < g.R.PlanetLineCount; ++i) {
        const std::string& line = g.R.PlanetLines[i];
        if (line.back() == '.' && line.find(", in ") == std::string::npos) header = line;
        if (line.rfind(std::string(kNames[planet]) + ", in ", 0) == 0) {
          found = true;
          EXPECT_EQ(header, kHeaders[group]) << p.Name << " " << line;
        }
      }
      EXPECT_TRUE(found) << kNames[planet];
    }
  }
  kevtest::CleanSettings clean_;
};

// Reykjavik, Friday 21 June 2024: the Sun sets a few minutes after midnight.
TEST_F(DayNight, SunsetPastMidnight) {
  for (double hours : {0.02, 1.0, 2.0, 6.0, 12.0, 18.0, 23.9}) {
    Reference r = Run(kReykjavik, 6, 21, 2024, hours);
    ASSERT_LT(g.R.Sun.SunsetHour, 1.0) << "the Sun sets after midnight";
    ASSERT_GT(r.Daylight, 20.0);
    const bool day = r.IsDay(hours, true);
    EXPECT_EQ(day, hours != 1.0 && hours != 2.0) << hours;
    int weekday = WeekdayOf(6, 21, 2024).Number();
    int expected = ReferenceHour(weekday, r, std::floor(r.Daylight * 60) / 60, hours);
    EXPECT_EQ(std::string(g.R.Sun.PlanetaryHour[0]), PlanetOfHour(expected).Name) << hours;
    CheckMoonMarks(r);
    CheckPlanetGroups(r, 6, 21, 2024, kReykjavik);
    if (hours == 18.0) {
      // A day hour counted from Friday's first day hour.
      int n = static_cast<int>(FirstDayHourPlanet(weekday) + (18.0 - r.Rise) / (r.Daylight / 12.0));
      while (n > 7) n -= 7;
      EXPECT_EQ(expected, n);
    }
  }
  // At 18:00 the Sun is up: not all five planets read "Seen All Night".
  Run(kReykjavik, 6, 21, 2024, 18.0);
  int under = 0, allNight = 0;
  for (int i = 0; i < g.R.PlanetLineCount; ++i) {
    const std::string& line = g.R.PlanetLines[i];
    if (line.find(", in ") == std::string::npos) under = line == "Seen All Night.";
    else allNight += under;
  }
  EXPECT_LT(allNight, 5);
}

// Tromso: the midnight sun on 21 June is day all day, the polar night on 21 December night.
TEST_F(DayNight, MidnightSunAndPolarNight) {
  struct {
    int32_t month;
    bool midnightSun;
  } cases[] = {{6, true}, {12, false}};
  for (const auto& c : cases) {
    for (double hours : {0.5, 6.0, 12.0, 18.0, 23.5}) {
      Reference r = Run(kTromso, c.month, 21, 2024, hours);
      r.MidnightSun = c.midnightSun;
      r.PolarNight = !c.midnightSun;
      EXPECT_EQ(g.R.Sun.Day.MidnightSun, c.midnightSun);
      EXPECT_EQ(g.R.Sun.Day.PolarNight, !c.midnightSun);
      EXPECT_EQ(g.R.Sun.Day.IsDay(hours), c.midnightSun) << hours;
      for (const TDiurnalEvent& ev : g.R.Moon.Events.Events) {
        std::string caption = ShortString(ev.Caption);
        if (ev.Occurs && !caption.empty()) EXPECT_EQ(caption.front(), c.midnightSun ? '~' : '^') << caption;
      }
      CheckMoonMarks(r);
      CheckPlanetGroups(r, c.month, 21, 2024, kTromso);
      if (c.midnightSun) {
        for (int i = 0; i < g.R.PlanetLineCount; ++i) EXPECT_NE(g.R.PlanetLines[i], "Seen All Night.");
      }
    }
  }
}

}  // namespace
