#include <gtest/gtest.h>

#include <cmath>

#include "Kevrant.h"
#include "astro_fixtures.h"
#include "phases.h"
#include "textutil.h"

using namespace kev;

namespace {
std::string Name(const TPhaseEvent& e) { return ShortString(e.Name); }
}

TEST(PhaseSeries, AugustTwentyTwentyThreeInNewYork) {
  astrotest::DefaultStyles();
  astrotest::Day day(8, 30, 2023);
  TPhaseEventList list;
  int32_t n = MonthPhaseList(8, 2023, list);
  ASSERT_EQ(n, 5);
  const struct { int kind, day; double hours; } want[5] = {
      {2, 1, 14 + 31 / 60.0}, {3, 8, 6 + 28 / 60.0}, {0, 16, 5 + 38 / 60.0}, {1, 24, 5 + 57 / 60.0}, {2, 30, 21 + 35 / 60.0}};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(list.Events[i].Phase, want[i].kind) << i;
    EXPECT_EQ(list.Events[i].Month, 8);
    EXPECT_EQ(list.Events[i].Year, 2023);
    EXPECT_EQ(list.Events[i].Day, want[i].day) << i;
    EXPECT_NEAR(list.Events[i].Time, want[i].hours, 5 / 60.0) << i;  // the formula's own error
  }
}

TEST(PhaseSeries, DaylightSavingOfTheEventsOwnMoment) {
  astrotest::Day day(1, 15, 2024);  // standard time today
  // New moon 10 March 2024 09:00 UT: after the change at 2:00, so 5:00 daylight time.
  TPhaseEventList list;
  bool dst[5] = {};
  int32_t n = MonthPhaseList(3, 2024, list, dst);
  bool seen = false;
  for (int i = 0; i < n; ++i)
    if (list.Events[i].Phase == 0) {
      seen = true;
      EXPECT_EQ(list.Events[i].Day, 10);
      EXPECT_TRUE(dst[i]);
      EXPECT_NEAR(list.Events[i].Time, 5.0, 0.1);
    } else if (list.Events[i].Phase == 3) {  // 3 March 15:23 UT, standard time: 10:23
      EXPECT_EQ(list.Events[i].Day, 3);
      EXPECT_FALSE(dst[i]);
      EXPECT_NEAR(list.Events[i].Time, 10 + 23 / 60.0, 0.1);
    } else if (list.Events[i].Phase == 1) {  // 17 March 04:11 UT, daylight time: 0:11
      EXPECT_EQ(list.Events[i].Day, 17);
      EXPECT_TRUE(dst[i]);
      EXPECT_NEAR(list.Events[i].Time, 11 / 60.0, 0.1);
    }
  EXPECT_TRUE(seen);
}

TEST(DayPhase, SecondFullMoonOfTheMonthIsBlue) {
  astrotest::DefaultStyles();
  astrotest::Day day(8, 30, 2023, 12.0);
  DayPhaseResult r = DayPhase();
  EXPECT_EQ(r.Index, 4);
  EXPECT_TRUE(r.QuarterDay);
  EXPECT_TRUE(r.SecondFullMoon);
  EXPECT_TRUE(r.Waxing);
  EXPECT_NEAR(r.EventTime, 21 + 35 / 60.0, 5 / 60.0);
  EXPECT_EQ(r.EventTimeText.substr(0, 3), "9h.");
  EXPECT_EQ(g.R.Moon.PhaseName, "Full");
  EXPECT_EQ(g.R.Moon.PhaseIndex, 4);
  EXPECT_TRUE(g.R.Moon.SecondFullMoon);
  EXPECT_EQ(g.R.Phases.ThisLabel, "Aug 2023");
  EXPECT_EQ(g.R.Phases.NextLabel, "Sep 2023");
  TPhaseEventList thisList, nextList;
  int32_t thisCount = 0, nextCount = 0;
  TShortText<20> thisLabel, nextLabel;
  GetMonPhases(&thisList, &thisCount, &thisLabel, &nextList, &nextCount, &nextLabel);
  ASSERT_EQ(thisCount, 5);
  EXPECT_EQ(Name(thisList.Events[0]), "Full \x93Sturgeon\x94 Moon");
  EXPECT_EQ(Name(thisList.Events[1]), "Last Quarter");
  EXPECT_EQ(Name(thisList.Events[2]), "New Moon");
  EXPECT_EQ(Name(thisList.Events[3]), "First Quarter");
  EXPECT_EQ(Name(thisList.Events[4]), "Full \x93" "Blue\x94 Moon");
  EXPECT_EQ(ShortString(thisLabel), "Aug 2023");
  ASSERT_GE(nextCount, 4);
  EXPECT_EQ(ShortString(nextLabel), "Sep 2023");
  for (int i = 0; i < nextCount; ++i)
    if (nextList.Events[i].Phase == 2) EXPECT_EQ(Name(nextList.Events[i]), "Full \x93Harvest\x94 Moon");
}

TEST(DayPhase, OrdinaryDaysAndTheBandFallback) {
  astrotest::DefaultStyles();
  astrotest::Day day(8, 27, 2023, 12.0);
  DayPhaseResult r = DayPhase();
  EXPECT_EQ(r.Index, 3);
  EXPECT_FALSE(r.QuarterDay);
  EXPECT_EQ(r.EventTime, -1.0);
  EXPECT_EQ(r.Name, "Waxing, Gibbous");
  EXPECT_EQ(g.R.Moon.PhaseTime, -1.0);
  bool q = true;
  EXPECT_EQ(DayPhaseIndex(0.0, 12.0, 6.0, false, &q), 1);  // no case: the band of now
  EXPECT_FALSE(q);
  EXPECT_EQ(DayPhaseIndex(350, 3, 355, false), 0);
  EXPECT_EQ(DayPhaseIndex(80, 93, 85, false), 2);
  EXPECT_EQ(DayPhaseIndex(175, 188, 180, false), 4);
  EXPECT_EQ(DayPhaseIndex(265, 278, 270, false), 6);
  EXPECT_EQ(DayPhaseIndex(300, 313, 305, false), 7);
  EXPECT_EQ(DayPhaseIndex(200, 213, 205, false), 5);
}

TEST(DayPhase, NoEventOnTheQuarterDayUsesTheNearestOfItsKind) {
  // The elongation method puts the last quarter before midnight of 19/20 May 2044; the phase
  // formula puts it at 0:04 on the 20th.
  astrotest::DefaultStyles();
  astrotest::Day day(5, 19, 2044, 12.0);
  DayPhaseResult r = DayPhase();
  EXPECT_EQ(r.Index, 6);
  EXPECT_TRUE(r.Approximated);
  EXPECT_DOUBLE_EQ(r.EventTime, 23.9999999);
  EXPECT_FALSE(r.SecondFullMoon);
  EXPECT_EQ(r.EventTimeText, "11h. 59m.~ evening.");
}

TEST(DayPhase, AstrologicalNames) {
  bool q = true;
  int idx = DayPhaseIndex(95, 108, 100, true, &q);
  EXPECT_EQ(idx, 3);
  EXPECT_EQ(AstrologicalName(idx, 100, q), "Waxing, First Quarter");
  struct { double a, b, c; const char* name; } bands[] = {
      {20, 33, 30, "Waxing, New"}, {40, 53, 45, "Waxing, Crescent"}, {130, 143, 135, "Waxing, Gibbous"},
      {190, 203, 200, "Waning, Full"}, {225, 238, 230, "Waning, Disseminating"},
      {280, 293, 290, "Waning, Last Quarter"}, {310, 323, 320, "Waning, Balsamic"},
      {175, 188, 180, "Full"}, {350, 2, 355, "New"}, {80, 93, 85, "First Quarter"}};
  for (const auto& b : bands) {
    int i = DayPhaseIndex(b.a, b.b, b.c, true, &q);
    EXPECT_EQ(AstrologicalName(i, b.c, q), b.name) << b.c;
  }
  EXPECT_EQ(DayPhaseIndex(310, 323, 320, true, &q), 7);
  // Through DayPhase with the setting.
  astrotest::DefaultStyles();
  g.S.Astrological = true;
  astrotest::Day day(8, 27, 2023, 12.0);
  DayPhaseResult r = DayPhase();
  EXPECT_EQ(r.Index, 3);
  EXPECT_EQ(r.Name, "Waxing, First Quarter");  // elongation about 128 degrees at noon
  g.S.Astrological = false;
}

TEST(MoonAge, TextsAndTheMidnightExport) {
  EXPECT_EQ(MoonAgeText(2, 3.5), "031200");
  EXPECT_EQ(MoonAgeText(0, 3.5), "3 days 12h. 0m.");
  EXPECT_EQ(MoonAgeText(0, 1.0), "1 day 0h. 0m.");
  EXPECT_EQ(MoonAgeText(1, 12.25), "12d. 6h. 0m.");
  EXPECT_EQ(MoonAgeText(0, 2.99999), "3 days 0h. 0m.");  // rounded minutes carry
  EXPECT_EQ(MoonAgeText(2, 0.0), "000000");
  EXPECT_EQ(MoonAgeText(3, 3.1), "3");
  EXPECT_EQ(MoonAgeText(3, 3.3), "3 \xBC");
  EXPECT_EQ(MoonAgeText(3, 3.5), "3 \xBD");
  EXPECT_EQ(MoonAgeText(3, 3.8), "3 \xBE");
  EXPECT_EQ(MoonAgeText(4, 3.8), "3 3/4");
  EXPECT_EQ(MoonAgeText(4, 3.55), "3 1/2");
  g.R.Phases.AgeAtMidnightDays = 3.5;
  TShortText<6> age{};
  MoonsAgeAtMidnight(&age);
  EXPECT_EQ(ShortString(age), "031200");
  g.R.Phases.AgeAtMidnightDays = 0;
}

TEST(MoonAge, FromTheLastNewMoon) {
  astrotest::Day day(8, 16, 2023, 12.0);  // new moon 05:38 daylight time
  EXPECT_NEAR(MoonAge(true), (12.0 - (5 + 38 / 60.0)) / 24.0, 5 / 1440.0);
  // At 0 h the new moon of the lunation still lies ahead: the one of 17 July 14:32 counts.
  EXPECT_NEAR(MoonAge(false), 29.0 + (24.0 - (14 + 32 / 60.0)) / 24.0, 5 / 1440.0);
}

TEST(Names, PhaseNamesInSevenLanguages) {
  EXPECT_EQ(PhaseName(3, kFrench), "Croissance, Vo\xFBt\xE9");
  EXPECT_EQ(PhaseName(7, kFrench), "D\xE9" "croissance, Croissante");
  EXPECT_EQ(PhaseName(4, kJapanese), "Mangetsu");
  EXPECT_EQ(PhaseName(6, kGerman), "Dreiviertelmond");
  EXPECT_EQ(PhaseName(2, kSpanish), "Primer Cuarto");
  EXPECT_EQ(PhaseName(1, kItalian), "Incerare, Crecente");
  EXPECT_EQ(PhaseName(6, kManx), "Kerroo s'Jerree ny H");
  EXPECT_EQ(PhaseName(8, kEnglish), "");
  EXPECT_EQ(MoonWord(kSpanish), "Luna");
  EXPECT_EQ(MoonWord(kItalian), "Luna");
  EXPECT_EQ(MoonWord(kManx), "Eayst");
  EXPECT_EQ(MoonWord(kEnglish, "Full \x93Moon after Yule\x94"), "");
}

TEST(Names, EventNames) {
  EXPECT_EQ(EventName(2, 1, false, kGerman, 0), "Vollmond \x93Wolf\x94");
  EXPECT_EQ(EventName(0, 1, false, kGerman, 0), "Neumond");
  EXPECT_EQ(EventName(0, 1, false, kJapanese, 0), "Shin");
  EXPECT_EQ(EventName(2, 1, false, kJapanese, 0), "Mangetsu \x93Wolf\x94");
  EXPECT_EQ(EventName(2, 1, false, kEnglish, 11), "Full \x93Moon after Yule\x94");
  EXPECT_EQ(EventName(2, 12, false, kEnglish, 11), "Full \x93Moon before Yule\x94");
  EXPECT_EQ(EventName(2, 3, false, kFrench, 0), "Pleine \x93Worm\x94 Lune");
  EXPECT_EQ(EventName(0, 3, false, kSpanish, 0), "Nueva Luna");
  EXPECT_EQ(EventName(2, 3, true, kItalian, 6), "Piena \x93" "Blue\x94 Luna");
  EXPECT_EQ(EventName(1, 3, false, kManx, 0), "Kerroo");
  EXPECT_EQ(EventName(3, 3, false, kEnglish, 0), "Last Quarter");
  EXPECT_EQ(EventName(2, 6, false, kEnglish, 8), "Full \x93" "Corn Tassel Appear\x94 Moon");
  EXPECT_LE(EventName(2, 6, false, kManx, 8).size(), 40u);
}

TEST(Names, FullMoonTraditions) {
  EXPECT_EQ(FullMoonName(1, 0), "Wolf");
  EXPECT_EQ(FullMoonName(10, 0), "Hunter's");
  EXPECT_EQ(FullMoonName(12, 1), "Long Nights");
  EXPECT_EQ(FullMoonName(7, 12), "Antler/Horn");
  EXPECT_EQ(FullMoonName(2, 9), "Coyote Frighten");
  EXPECT_EQ(FullMoonName(5, 3, true), "Blue");
  EXPECT_EQ(FullMoonName(0, 0), "");
  EXPECT_EQ(FullMoonName(13, 0), "");
  g.S.FullMoonTradition = 7;
  TVarText name{};
  ExtGetFullMoonName(&name, 8, 0);
  EXPECT_STREQ(name.Text, "Corn");
  ExtGetFullMoonName(&name, 13, 0);
  EXPECT_STREQ(name.Text, "");
  ExtGetFullMoonName(&name, 0, 0);
  EXPECT_STREQ(name.Text, "");
  g.S.FullMoonTradition = 0;
}
