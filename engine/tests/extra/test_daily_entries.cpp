// The entry points that the daily driver calls fill the results of the day.
#include <gtest/gtest.h>

#include "cycles.h"
#include "manzil.h"
#include "planets.h"
#include "state.h"
#include "textutil.h"
#include "timezone.h"

using namespace kev;

TEST(DailyEntries, MansionCyclesAndPlanetsOfTheCurrentDate) {
  g.CurrentDate = TCurrentDate{3, 15, 2024};
  double start = ManzilStartLongitude(2024, 3);
  ComputeManzil(start + 2.5 * kManzilWidth);
  EXPECT_EQ(ShortString(g.R.Manzil.ArabicName), "Alhak'a");

  ComputeCycles();
  EXPECT_EQ(g.R.CycleLines[0], "Chronological Cycles and Eras for 2024");
  EXPECT_EQ(g.R.CyclesColor, 255 | (255 << 8) | (176 << 16));  // (2024 - 1883) mod 7 = 1, the Sun

  ZoneState saved = Zone;
  Zone.OffsetHours = -5;
  Zone.DaylightNow = false;
  g.S.Latitude = 42.665833;
  g.S.Longitude = 73.798889;
  g.R.Sun.SunriseHour = 6.2;
  g.R.Sun.SunsetHour = 18.1;
  for (auto& l : g.R.PlanetLines) l = "old";
  ComputePlanets([](double h) { return std::to_string(static_cast<int>(h)); });
  std::string first[9];
  for (int i = 0; i < 9; ++i) first[i] = g.R.PlanetLines[i];
  // The page clock: style 2 texts, the same lines otherwise.
  ComputePlanets();
  for (int i = 0; i < g.R.PlanetLineCount; ++i) {
    const std::string& l = g.R.PlanetLines[i];
    EXPECT_EQ(l.substr(0, l.find(':')), first[i].substr(0, first[i].find(':')));
    if (l.find(": ") != std::string::npos)
      EXPECT_TRUE(l.ends_with(" morn.") || l.ends_with(" eve.")) << l;
  }
  Zone = saved;
  ASSERT_GE(g.R.PlanetLineCount, 6);
  ASSERT_LE(g.R.PlanetLineCount, 9);
  int planets = 0;
  for (int i = 0; i < g.R.PlanetLineCount; ++i) planets += g.R.PlanetLines[i].find(", in ") != std::string::npos;
  EXPECT_EQ(planets, 5);
  EXPECT_EQ(g.R.PlanetLines[g.R.PlanetLineCount], "");
}
