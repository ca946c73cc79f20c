#include <gtest/gtest.h>

#include "cycles.h"

using namespace kev;

TEST(Cycles, KnownYears) {
  EXPECT_EQ(GoldenNumber(2000), 6);
  EXPECT_EQ(GoldenNumber(2024), 11);
  EXPECT_EQ(Epact(2024), 19);
  CyclesOfYear c = CyclesForYear(2024);
  EXPECT_EQ(c.Lines[0], "Chronological Cycles and Eras for 2024");
  EXPECT_EQ(c.Lines[1], "This year\x97~2024~\x97is ~Bissextile,~ or Leap Year.");
  EXPECT_EQ(c.Lines[3], "^Golden Number,^ or Lunar Cycle:/~11.~");
  EXPECT_EQ(c.Lines[4], "^Epact,^ (Moon's Age, January 1st):/~19~ days.");
  EXPECT_EQ(c.Lines[5], "^Solar Cycle:^/~17.~");
  EXPECT_EQ(c.Lines[6], "^Roman Indiction:^/~2.~");
  EXPECT_EQ(c.Lines[7], "^Julian Period:^/~6737.~");
  EXPECT_EQ(c.Lines[9], "Since the founding of ^Rome^ (A.U.C.):/~2777~ years; on Jan. 14th.");
  EXPECT_EQ(c.Lines[14], "^Diocletian^ Era:/~1741~ years; on September 12th.");
  EXPECT_EQ(c.Lines[15], "^Japanese^ Lunar Calendar:/Year of the ~Tatsu~ (Dragon).");

  c = CyclesForYear(2020);
  EXPECT_EQ(c.Lines[2], "~The Moon~ is the ^Ruling Planet^ this year.");
  EXPECT_EQ(c.PlanetColor, 183 | (179 << 8) | (206 << 16));
  EXPECT_EQ(c.Lines[15], "^Japanese^ Lunar Calendar:/Year of the ~Ne~ (Mouse).");
  EXPECT_EQ(CyclesForYear(2031).Lines[15], "^Japanese^ Lunar Calendar:/Year of the ~Inoshishi~ (Boar).");
}

TEST(Cycles, YearsAfterALeapYear) {
  EXPECT_EQ(CyclesForYear(2027).Lines[1],
            "This year\x97~2027~\x97is the third year after ~Bissextile,~ or ~Leap Year.~");
  EXPECT_EQ(CyclesForYear(2100).Lines[1],
            "This year\x97~2100~\x97is the fourth year after ~Bissextile,~ or ~Leap Year.~");
  EXPECT_EQ(CyclesForYear(1903).Lines[1],
            "This year\x97~1903~\x97is the seventh year after ~Bissextile,~ or ~Leap Year.~");
}

TEST(Cycles, EpactRulesAndZeroCycles) {
  // e = 24 is shown as 25, e = 0 as 30, and 25 with a Golden Number above 11 as 26.
  struct Case {
    int year, epact;
  } cases[] = {{2024, 19}, {2025, 30}, {2026, 11}, {2000, 25}, {2019, 25}, {2023, 8}, {2030, 26}};
  for (const auto& c : cases) EXPECT_EQ(Epact(c.year), c.epact) << c.year;
  // Solar Cycle 0 is shown as 28; Roman Indiction 0 as 15.
  EXPECT_EQ(CyclesForYear(2035).Lines[5], "^Solar Cycle:^/~28.~");
  EXPECT_EQ(CyclesForYear(2022).Lines[6], "^Roman Indiction:^/~15.~");
}
