#include <gtest/gtest.h>

#include <cstdio>

#include "planets.h"
#include "state.h"

using namespace kev;

namespace {

std::string Clock(double h) {
  while (h >= 24) h -= 24;
  int m = static_cast<int>(h * 60);
  char buf[16];
  std::snprintf(buf, sizeof buf, "%d:%02d", m / 60, m % 60);
  return buf;
}

PlanetNight Night(double rise, double transit, double set, double daylight = 0) {
  return ClassifyPlanetNight(PlanetTimes{rise, transit, set}, DayWindow::Of(6 + 10 / 60.0, 18.0), daylight);
}

const std::string kAries[kPlanetCount] = {"Aries", "Aries", "Aries", "Aries", "Aries"};

}  // namespace

TEST(PlanetNight, GroupsFromTheNightFlags) {
  struct Case {
    double rise, transit, set;
    int group;
  } cases[] = {
      {4.5, 10.0, 15.0, kMorningStar},   // rises before sunrise, sets by day
      {10.0, 16.0, 21.0, kEveningStar},  // sets after sunset
      {19.0, 1.0, 5.0, kSeenAllNight},   // all three at night
      {8.0, 13.0, 17.0, kNotSeen},       // all by day
      {5.0, 12.0, 19.0, kNotSeen},       // rises and sets at night around a day transit
      {kNeverRises, kNeverRises, kNeverRises, kNotSeen},
      {kNeverSets, 23.0, kNeverSets, kSeenAllNight},
      {kNeverSets, 12.0, kNeverSets, kSeenAllNight},
  };
  for (const auto& c : cases) EXPECT_EQ(Night(c.rise, c.transit, c.set).Group, c.group) << c.rise << " " << c.set;
  // The sentinels are no times.
  PlanetNight never = Night(kNeverRises, kNeverRises, kNeverRises);
  EXPECT_FALSE(never.RiseAtNight || never.TransitAtNight || never.SetAtNight);
  PlanetNight always = Night(kNeverSets, 12.0, kNeverSets);
  EXPECT_FALSE(always.RiseAtNight || always.TransitAtNight || always.SetAtNight);
  // Daylight saving moves the planet's times onto the clock of sunrise and sunset.
  EXPECT_EQ(Night(5.5, 11.0, 16.0, 0).Group, kMorningStar);
  EXPECT_EQ(Night(5.5, 11.0, 16.0, 1).Group, kNotSeen);
}

TEST(PlanetLines, HeadersOnlyForGroupsWithPlanets) {
  PlanetNight n[kPlanetCount];
  for (auto& x : n) x = Night(8.0, 13.0, 17.0);
  auto lines = PlanetLinesFor(n, kAries, 0, Clock);
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0], "Not Seen.");
  EXPECT_EQ(lines[1], "Venus, in Aries.");
  EXPECT_EQ(lines[5], "Mercury, in Aries.");

  n[kVenus] = Night(4.5, 10.0, 15.0);
  n[kSaturn] = Night(19.0, 1.0, 5.0);
  n[kMars] = Night(kNeverSets, 23.5, kNeverSets);
  const std::string signs[kPlanetCount] = {"Aries", "Leo", "Taurus", "Pisces", "Crabba"};
  lines = PlanetLinesFor(n, signs, 0, Clock);
  std::vector<std::string> want = {
      "Morning Stars.",
      "Venus, in Aries. Rises: 4:30",
      "Seen All Night.",
      "Mars, in Leo.  Souths: 23:30",
      "Saturn, in Pisces. Rises: 19:00 Souths: 1:00 Sets: 5:00",
      "Not Seen.",
      "Jupiter, in Taurus.",
      "Mercury, in Crabba.",
  };
  EXPECT_EQ(lines, want);
  // Times carry the daylight hour.
  lines = PlanetLinesFor(n, signs, 1, Clock);
  EXPECT_EQ(lines[1], "Venus, in Aries. Rises: 5:30");
}

TEST(PlanetRiseSet, CircumpolarAndInvisible) {
  PlanetTimes t = PlanetRiseTransitSet(6.0, 25.0, 70.0, 0, 6, 21, 2024, 0);
  EXPECT_EQ(t.Rise, kNeverSets);
  EXPECT_EQ(t.Set, kNeverSets);
  EXPECT_LT(t.Transit, 24.0);
  t = PlanetRiseTransitSet(6.0, -25.0, 70.0, 0, 6, 21, 2024, 0);
  EXPECT_EQ(t.Rise, kNeverRises);
  EXPECT_EQ(t.Transit, kNeverRises);
  // On the equator a body on the celestial equator is up twelve sidereal hours.
  t = PlanetRiseTransitSet(6.0, 0.0, 0.0, 0, 6, 21, 2024, 0);
  double up = t.Set - t.Rise;
  if (up < 0) up += 24;
  EXPECT_NEAR(up, 12 * 0.99727, 0.01);
}

TEST(PlanetLines, SignNamesFollowTheCrabTerm) {
  g.S.CrabTerm = "Moonchild";
  EXPECT_EQ(PlanetSignName(100.0), "Moonchild");
  EXPECT_EQ(PlanetSignName(359.9), "Pisces");
  EXPECT_EQ(PlanetSignName(0.0), "Aries");
  g.S.CrabTerm.clear();
}
