#include <gtest/gtest.h>

#include "astro_fixtures.h"
#include "nodes.h"

#include <cmath>

#include "Kevrant.h"

using namespace kev;

struct LuniCase {
  double a, b, latitude;
  int style;
  int event;
  const char* text;
  char glyph;
};

class Lunistice : public ::testing::TestWithParam<LuniCase> {};

TEST_P(Lunistice, WordsAndGlyphs) {
  const LuniCase& c = GetParam();
  ExtremeResult r = EquatorAndExtremes(c.a, c.b, c.latitude, c.style);
  EXPECT_EQ(r.Event, c.event);
  EXPECT_EQ(r.Text, c.text);
  EXPECT_EQ(r.Glyph, c.glyph);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Lunistice,
    ::testing::Values(
        LuniCase{85, 98, 42.7, 0, 3, "Runs High", 'Q'}, LuniCase{85, 98, -33.9, 0, 2, "Rides Low", 'R'},
        LuniCase{85, 98, 42.7, 3, 3, "at Northern Lunistice", 'Q'},
        LuniCase{85, 98, -33.9, 3, 3, "at Northern Lunistice", 'Q'},
        LuniCase{265, 278, 42.7, 0, 2, "Rides Low", 'R'}, LuniCase{265, 278, -33.9, 0, 3, "Runs High", 'Q'},
        LuniCase{265, 278, 42.7, 1, 2, "Runs Low", 'R'}, LuniCase{85, 98, 42.7, 2, 3, "Rides High", 'Q'},
        LuniCase{265, 278, -33.9, 2, 3, "Rides High", 'Q'},
        LuniCase{265, 278, -33.9, 4, 2, "at Austral Lunistice", 'R'},
        LuniCase{85, 98, 10, 5, 3, "at North Turning", 'Q'}, LuniCase{265, 278, 10, 5, 2, "at South Turning", 'R'},
        LuniCase{175, 188, 42.7, 0, 1, "On Equator", 'S'}, LuniCase{355, 8, 42.7, 0, 1, "On Equator", 'S'},
        LuniCase{350, 360, 42.7, 3, 1, "on Celestial Equator", 'S'},
        LuniCase{175, 188, 42.7, 5, 1, "Crosses Equatorial Line", 'S'},
        LuniCase{10, 23, 42.7, 0, 0, "", ' '}, LuniCase{90, 103, 42.7, 0, 3, "Runs High", 'Q'},
        LuniCase{77, 90, 42.7, 0, 3, "Runs High", 'Q'}, LuniCase{91, 104, 42.7, 0, 0, "", ' '},
        LuniCase{175, 188, 42.7, 9, 1, "On Equator", 'S'}));

TEST(Nodes, NamesOfTheStyles) {
  EXPECT_STREQ(AscendingNodeName(0), "Ascending Node");
  EXPECT_STREQ(DescendingNodeName(0), "Descending Node");
  EXPECT_STREQ(AscendingNodeName(1), "Moon\xB4s North Node");
  EXPECT_STREQ(DescendingNodeName(2), "Dragon\xB4s Tail");
  EXPECT_STREQ(AscendingNodeName(3), "Caput Draconis");
  EXPECT_STREQ(DescendingNodeName(4), "Ketu");
  EXPECT_STREQ(AscendingNodeName(7), "Ascending Node");
}

TEST(Nodes, AscendingAndDescendingCrossings) {
  NodeTexts a = NodeTextsWith(100, 113, 105, 104.95, 0, 'N', 'O', "Crabba");
  EXPECT_TRUE(a.Crossing);
  EXPECT_EQ(a.Mark, 99);
  EXPECT_EQ(a.Plain, "at Ascending Node,");
  EXPECT_EQ(a.Glyph, "at Ascending Node {N{,");
  NodeTexts n = NodeTextsWith(100, 113, 105, 104.95, 0, '\x01', 'O', "Crabba");
  EXPECT_EQ(n.Glyph, "at Ascending Node,");
  NodeTexts d = NodeTextsWith(100, 113, 285, 284.95, 4, 'N', 'O', "Crabba");
  EXPECT_EQ(d.Mark, 66);
  EXPECT_EQ(d.Plain, "at Ketu,");
  EXPECT_EQ(d.Glyph, "at Ketu {O{,");
  // Across 0/360: the Moon from 355 to 8, the node at 2.
  NodeTexts w = NodeTextsWith(355, 8, 2, 1.95, 0, 'N', 'O', "Crabba");
  EXPECT_EQ(w.Mark, 99);
  // The node itself just past 0 while the Moon passes it.
  NodeTexts w2 = NodeTextsWith(352, 5, 0.02, 359.97, 0, 'N', 'O', "Crabba");
  EXPECT_EQ(w2.Mark, 99);
  // No crossing when the node lies behind the Moon.
  NodeTexts none = NodeTextsWith(110, 123, 105, 104.95, 0, 'N', 'O', "Crabba");
  EXPECT_FALSE(none.Crossing);
}

TEST(Nodes, PositionTexts) {
  NodeTexts t = NodeTextsWith(200, 213, 45.52, 45.47, 0, 'N', 'O', "Crabba");
  EXPECT_EQ(t.Mark, 15);
  EXPECT_EQ(t.SignIndex, 2);
  EXPECT_EQ(t.Plain, "Ascending Node is at 15\xB0 Taurus,");
  EXPECT_EQ(t.Glyph, "Ascending Node {N{ is at ~15\xB0 Taurus,~");
  EXPECT_EQ(t.Short, "Asc. Node: 15\xB0 Tau.");
  NodeTexts g1 = NodeTextsWith(200, 213, 100.5, 100.45, 1, '\x01', 'O', "Moonsign");
  EXPECT_EQ(g1.Glyph, "Moon\xB4s North Node is at ~10\xB0 Moonsign,~");
  EXPECT_EQ(g1.Short, "Asc. Node: 10\xB0 Moo.");
  // Circular mean across 0/360.
  NodeTexts c = NodeTextsWith(200, 213, 0.02, 359.97, 0, 'N', 'O', "Crabba");
  EXPECT_EQ(c.SignIndex, 12);
  EXPECT_EQ(c.Mark, 29);
}

TEST(Nodes, DayTextsKeepTheSignIndexOnACrossingDay) {
  astrotest::DefaultStyles();
  g.R.Nodes.SignIndex = 7;
  MoonPosition today, tomorrow;
  today.Longitude = 100;
  tomorrow.Longitude = 113;
  today.NodeLongitude = 105;
  tomorrow.NodeLongitude = 104.95;
  NodeAndExtremeTexts(today, tomorrow);
  EXPECT_EQ(g.R.Nodes.DegreeOrMark, 99);
  EXPECT_EQ(g.R.Nodes.SignIndex, 7);
  EXPECT_EQ(g.R.Nodes.AscendingName, "Ascending Node");
  EXPECT_EQ(g.R.Nodes.DescendingName, "Descending Node");
  int32_t mark = 0, sign = 0;
  GetNodePosition(&mark, &sign);
  EXPECT_EQ(mark, 99);
  EXPECT_EQ(sign, 7);
  char asc[18], desc[18];
  GetNodeNames(asc, desc);
  EXPECT_STREQ(asc, "Ascending Node");
  EXPECT_STREQ(desc, "Descending Node");
}

TEST(SignChanges, FirstWholeHourAfterAChange) {
  double hourly[24];
  for (int h = 0; h < 24; ++h) hourly[h] = 29.5 + 0.55 * h;
  SignChanges s = SignChangesFrom(29.5, hourly);
  EXPECT_EQ(s.SignAtMidnight, 1);
  EXPECT_EQ(s.SignChangeHour, 1);
  EXPECT_EQ(s.SignAfter, 2);
  EXPECT_EQ(s.ConstAtMidnight, 2);
  EXPECT_EQ(s.ConstChangeHour, -1);
  EXPECT_EQ(s.ConstAfter, 2);
  // Two constellation changes in a day: the last one wins.
  for (int h = 0; h < 24; ++h) hourly[h] = 239.0 + 0.55 * h;
  SignChanges t = SignChangesFrom(239.0, hourly);
  EXPECT_EQ(t.ConstAtMidnight, 8);
  EXPECT_EQ(t.ConstChangeHour, 15);  // 247.25 at 15 h
  EXPECT_EQ(t.ConstAfter, 10);
  EXPECT_EQ(t.SignChangeHour, 2);
  EXPECT_EQ(t.SignAfter, 9);
  // A change after 23 h is not seen.
  for (int h = 0; h < 24; ++h) hourly[h] = 17.0 + 0.55 * h;
  EXPECT_EQ(SignChangesFrom(17.0, hourly).SignChangeHour, -1);
  // Across 0/360.
  for (int h = 0; h < 24; ++h) hourly[h] = std::fmod(355.0 + 0.55 * h, 360.0);
  SignChanges w = SignChangesFrom(355.0, hourly);
  EXPECT_EQ(w.SignAtMidnight, 12);
  EXPECT_EQ(w.SignChangeHour, 10);
  EXPECT_EQ(w.SignAfter, 1);
  EXPECT_EQ(w.ConstChangeHour, 10);  // the index steps from 14 to 1 (Pisces both)
  EXPECT_EQ(w.ConstAfter, 1);
}

TEST(SignChanges, OfTheCurrentDateFillTheResults) {
  astrotest::Day day(8, 30, 2023);
  SignChanges s = SignChangeHours();
  int32_t v[6];
  GetMoonsignChangeTime(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5]);
  EXPECT_EQ(v[0], s.SignAtMidnight);
  EXPECT_EQ(v[1], s.SignChangeHour);
  EXPECT_EQ(v[2], s.SignAfter);
  EXPECT_EQ(v[3], s.ConstAtMidnight);
  EXPECT_EQ(v[4], s.ConstChangeHour);
  EXPECT_EQ(v[5], s.ConstAfter);
  EXPECT_GE(s.SignAtMidnight, 1);
}

TEST(SignChanges, AlongTheDayAsEveryHourWouldGive) {
  // The halving search over the Moon's own longitude against the hour-by-hour scan, for the
  // synthetic days above and for every day of three years (several hundred changes of each kind).
  for (double start : {29.5, 239.0, 17.0, 355.0}) {
    double hourly[24];
    for (int h = 0; h < 24; ++h) hourly[h] = std::fmod(start + 0.55 * h, 360.0);
    SignChanges a = SignChangesFrom(start, hourly);
    SignChanges b = SignChangesAlongDay(start, [&](int h) { return hourly[h]; });
    EXPECT_EQ(b.SignChangeHour, a.SignChangeHour) << start;
    EXPECT_EQ(b.SignAfter, a.SignAfter) << start;
    EXPECT_EQ(b.ConstChangeHour, a.ConstChangeHour) << start;
    EXPECT_EQ(b.ConstAfter, a.ConstAfter) << start;
  }
  astrotest::Day day(1, 1, 2024);
  int signChanges = 0, constChanges = 0;
  for (int i = 0; i < 3 * 366; ++i) {
    double hourly[24];
    for (int h = 0; h < 24; ++h) hourly[h] = MoonLongitudeAt(h);
    SignChanges a = SignChangesFrom(MoonLongitudeAt(0.0), hourly);
    SignChanges b = SignChangeHours();
    ASSERT_EQ(b.SignAtMidnight, a.SignAtMidnight) << i;
    ASSERT_EQ(b.SignChangeHour, a.SignChangeHour) << i;
    ASSERT_EQ(b.SignAfter, a.SignAfter) << i;
    ASSERT_EQ(b.ConstAtMidnight, a.ConstAtMidnight) << i;
    ASSERT_EQ(b.ConstChangeHour, a.ConstChangeHour) << i;
    ASSERT_EQ(b.ConstAfter, a.ConstAfter) << i;
    signChanges += a.SignChangeHour >= 0;
    constChanges += a.ConstChangeHour >= 0;
    StepNextDay();
  }
  EXPECT_GT(signChanges, 400);
  EXPECT_GT(constChanges, 400);
}
