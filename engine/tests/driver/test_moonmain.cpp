// One day through the exports, in the almanac program's and the taskbar program's call orders.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "Kevrant.h"
#include "almanaclines.h"
#include "regtest.h"
#include "state.h"
#include "textutil.h"
#include "voc.h"

using namespace kev;

namespace {

std::string Line(const TAlmanacLines& lines, int i) { return ShortString(lines.Lines[i].Text); }

struct OrviaData {
  int32_t Age = -1, ConstIndex = -1, SignIndex = -1;
  uint8_t PhaseIndex = 99;
  TShortText<11> SignName{};
  TShortText<1> ConstGlyph{}, SignGlyph{};
  int32_t ConstDegree = -1, ConstPercent = -1, ConstWidth = -1, SignDegree = -1, SignPercent = -1,
          SignWidth = -1;
  TShortText<40> PhaseName{};
  TAlmanacLines Lines{};
  int32_t LineCount = -1;
  TDiurnalEvents Events{};
};

OrviaData FetchOrvia() {
  OrviaData d;
  GetOrviaData(&d.Age, &d.ConstIndex, &d.SignIndex, &d.PhaseIndex, &d.SignName, &d.ConstGlyph,
               &d.SignGlyph, &d.ConstDegree, &d.ConstPercent, &d.ConstWidth, &d.SignDegree,
               &d.SignPercent, &d.SignWidth, &d.PhaseName, &d.Lines, &d.LineCount, &d.Events);
  return d;
}

class MoonMainDay : public ::testing::Test {
 protected:
  void SetUp() override {
    std::remove(VocFilePath().c_str());
    InitKevrant();
    ReadRegistry();  // no settings: Albany and every default
  }
  void TearDown() override { std::remove(VocFilePath().c_str()); }
  void At(int32_t month, int32_t day, int32_t year, double hours) {
    SetCurDate(month, day, year);
    g.DecimalHours = hours;
    g.Hour = static_cast<int32_t>(hours);
    g.Minute = static_cast<int32_t>((hours - g.Hour) * 60);
    g.Second = 0;
  }
  kevtest::CleanSettings clean_;
};

TEST_F(MoonMainDay, BeforeTheFirstMoonMainTheLineCountIsZero) {
  g.R = DayResults{};
  InitKevrant();
  OrviaData d = FetchOrvia();
  EXPECT_EQ(d.LineCount, 0);
  EXPECT_EQ(d.Lines.Lines[0].Height, 60);
}

// The almanac program's recalculation: MoonMain with the sign-change flag, then every getter.
TEST_F(MoonMainDay, FullMoonDayThroughTheAlmanacProgramsCalls) {
  At(1, 25, 2024, 21.0);
  MoonMain(1);

  OrviaData d = FetchOrvia();
  EXPECT_EQ(d.PhaseIndex, 4);
  EXPECT_EQ(ShortString(d.PhaseName), "Full \x93Wolf\x94.");
  ASSERT_EQ(d.LineCount, 4);
  const std::string l1 = Line(d.Lines, 0);
  EXPECT_EQ(l1.rfind("~Full \x93Wolf\x94 Moon,~ at ~", 0), 0u) << l1;
  EXPECT_NE(l1.find("m.~ "), std::string::npos) << l1;
  EXPECT_EQ(d.Lines.Lines[0].Height, 60);
  EXPECT_EQ(d.Lines.Lines[2].Color, LineRgb(0, 192, 0));
  EXPECT_GE(d.SignIndex, 1);
  EXPECT_LE(d.SignIndex, 12);
  EXPECT_GE(d.ConstIndex, 1);
  EXPECT_LE(d.ConstIndex, 14);
  EXPECT_EQ(d.SignWidth, 30);
  EXPECT_GE(d.Age, 13);
  EXPECT_LE(d.Age, 16);
  const std::string l3 = Line(d.Lines, 2);
  EXPECT_EQ(l3.rfind("Moon in {" + std::to_string(d.SignDegree), 0), 0u) << l3;
  EXPECT_NE(l3.find(ShortString(d.SignName)), std::string::npos) << l3;

  double sunrise = 0, sunset = 0, dawn = 0, dusk = 0;
  TVarText riseText, setText, dawnText, duskText, daylight, twilight, signSentence, constSentence;
  int32_t sunSign = 0;
  TShortText<11> sunSignName{};
  TShortText<1> sunConstGlyph{}, sunSignGlyph{};
  GetSunData(&sunrise, &sunset, &riseText, &setText, &dawn, &dusk, &dawnText, &duskText, &daylight,
             &twilight, &signSentence, &constSentence, &sunSign, &sunSignName, &sunConstGlyph,
             &sunSignGlyph);
  EXPECT_GT(sunrise, 6.5);
  EXPECT_LT(sunrise, 7.8);
  EXPECT_GT(sunset, 16.5);
  EXPECT_LT(sunset, 17.5);
  EXPECT_LT(dawn, sunrise);
  EXPECT_EQ(ShortString(sunSignName), "Aquarius");

  double moonrise = 0, moonset = 0;
  uint8_t riseOccurs = 9, setOccurs = 9;
  GetMoonlightHoursData(&moonrise, &moonset, &riseOccurs, &setOccurs);
  // Full moon: it rises about sunset and sets about sunrise.
  EXPECT_EQ(riseOccurs, 1);
  EXPECT_NEAR(moonrise, sunset, 1.5);
  int occurring = 0;
  for (const TDiurnalEvent& e : d.Events.Events) occurring += e.Occurs;
  EXPECT_GE(occurring, 2);

  TVarText hour1, hour2, hour3;
  int32_t hourColor = 0;
  GetPlanetaryHour(&hour1, &hour2, &hour3, &hourColor);
  EXPECT_STRNE(hour1.Text, "");
  EXPECT_NE(hourColor, 0);

  int32_t state = -1, voidNow = -1, outOfDate = -1;
  GetEventsAndVOC(&state, &voidNow, &outOfDate);
  EXPECT_EQ(voidNow, 0);  // no file
  EXPECT_EQ(outOfDate, 0);
  EXPECT_GE(state, 0);
  EXPECT_LE(state, 4);

  TManzil manzil{};
  GetManzil(&manzil);
  EXPECT_GT(manzil.ArabicName.Len, 0);

  TPhaseEventList thisMonth{}, nextMonth{};
  int32_t thisCount = 0, nextCount = 0;
  TShortText<20> thisLabel{}, nextLabel{};
  GetMonPhases(&thisMonth, &thisCount, &thisLabel, &nextMonth, &nextCount, &nextLabel);
  EXPECT_GE(thisCount, 4);
  EXPECT_GE(nextCount, 4);

  TShortText<4> seasonYear{};
  int32_t season = -1;
  static TSeasonLines seasons;
  GetSeasonsData(&seasonYear, &season, &seasons);
  EXPECT_EQ(ShortString(seasonYear), "2024");
  EXPECT_EQ(season, 3);  // winter

  static TCycleLines cycles;
  int32_t cyclesColor = 0;
  GetCyclesData(&cycles, &cyclesColor);
  EXPECT_STREQ(cycles.Lines[0].Text, "Chronological Cycles and Eras for 2024");
  EXPECT_EQ(IsSouthernHemisphere(), 0u);

  int32_t nodeMark = -1, nodeSign = -1;
  GetNodePosition(&nodeMark, &nodeSign);
  EXPECT_TRUE((nodeMark >= 0 && nodeMark <= 29) || nodeMark == 99 || nodeMark == 66);

  TShortText<6> ageAtMidnight{};
  MoonsAgeAtMidnight(&ageAtMidnight);
  ASSERT_EQ(ageAtMidnight.Len, 6);
  EXPECT_EQ(ShortString(ageAtMidnight).substr(0, 2), "13");  // new moon 11 January, 6:57

  int32_t change[6] = {0, 0, 0, 0, 0, 0};
  GetMoonsignChangeTime(&change[0], &change[1], &change[2], &change[3], &change[4], &change[5]);
  EXPECT_GE(change[0], 1);
  EXPECT_GE(change[1], -1);
  EXPECT_LE(change[1], 23);
  EXPECT_EQ(change[1] == -1 ? change[0] : change[2], d.SignIndex);
}

// The taskbar program's recalculation: MoonMain without the flag, then its texts.
TEST_F(MoonMainDay, TaskbarTextsOfANonQuarterDay) {
  At(1, 20, 2024, 21.0);  // waxing gibbous
  MoonMain(1);
  int32_t change[6];
  GetMoonsignChangeTime(&change[0], &change[1], &change[2], &change[3], &change[4], &change[5]);
  // Without the flag the sign-change values stay those of the last call that had it.
  At(1, 21, 2024, 21.0);
  MoonMain(0);
  int32_t again[6];
  GetMoonsignChangeTime(&again[0], &again[1], &again[2], &again[3], &again[4], &again[5]);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(again[i], change[i]);

  char age[12], con[4], sign[4], code[8], lines[10][91];
  GetVeltraneData(1, age, con, sign, code, lines[0], lines[1], lines[2], lines[3], lines[4], lines[5],
                  lines[6], lines[7], lines[8], lines[9]);
  OrviaData d = FetchOrvia();
  EXPECT_EQ(std::string(age), std::to_string(d.Age));
  EXPECT_EQ(std::string(sign), std::to_string(d.SignIndex));
  EXPECT_STREQ(code, "WXG");
  EXPECT_EQ(ShortString(d.PhaseName), "Waxing, Gibbous.");
  // The name without its "." in the lines; age mode 1 by default.
  EXPECT_EQ(Line(d.Lines, 0).rfind("~Waxing, Gibbous Moon~          Age: ~" + std::to_string(d.Age), 0), 0u);
  EXPECT_STREQ(lines[0], "Waxing, Gibbous Moon.");
  EXPECT_EQ(std::string(lines[1]).rfind("Moon's Age: " + std::to_string(d.Age), 0), 0u) << lines[1];
  EXPECT_EQ(std::string(lines[5]), "Moon in " + ShortString(d.SignName) + ".");
  for (int i = 0; i < 3; ++i) {
    const TDiurnalEvent& e = d.Events.Events[i];
    std::string caption = ShortString(e.Caption), expected;
    for (char c : caption)
      if (c != '^' && c != '~') expected += c;
    EXPECT_EQ(std::string(lines[7 + i]), e.Occurs ? expected : std::string()) << i;
  }

  GetVeltraneData(0, age, con, sign, code, lines[0], lines[1], lines[2], lines[3], lines[4], lines[5],
                  lines[6], lines[7], lines[8], lines[9]);
  EXPECT_EQ(std::string(lines[0]).rfind("Waxing, Gibbous Moon.\r\nAge: ", 0), 0u) << lines[0];
  EXPECT_EQ(std::string(lines[1]), Line(d.Lines, 1));
  EXPECT_EQ(std::string(lines[2]).rfind("Moon's Sign: \r\n", 0), 0u);
  for (int i = 4; i < 10; ++i) EXPECT_STREQ(lines[i], "");
}

// Every day of a month: the families agree with each other and with the day's values.
TEST_F(MoonMainDay, EveryDayOfAMonth) {
  int quarters = 0, viaCombusta = 0, withoutRiseOrSet = 0;
  for (int day = 1; day <= 31; ++day) {
    At(3, day, 2024, 22.5);
    MoonMain(0);
    OrviaData d = FetchOrvia();
    ASSERT_EQ(d.LineCount, 4) << day;
    const std::string name = ShortString(d.PhaseName);
    ASSERT_TRUE(name.ends_with(".")) << day;
    const std::string bare = name.substr(0, name.size() - 1);
    const std::string l1 = Line(d.Lines, 0), l2 = Line(d.Lines, 1);
    bool quarter = g.R.Moon.PhaseTime != -1.0;
    quarters += quarter;
    if (quarter)
      EXPECT_NE(l1.find(",~ at ~"), std::string::npos) << day << l1;
    else
      EXPECT_EQ(l1.rfind("~" + bare + " Moon~          Age: ~", 0), 0u) << day << l1;
    int32_t state = 0, voidNow = 0, outOfDate = 0;
    GetEventsAndVOC(&state, &voidNow, &outOfDate);
    if (state == 4) {
      ++viaCombusta;
      EXPECT_NE(l2.find("in Via Combusta"), std::string::npos) << day << l2;
      EXPECT_EQ(d.Lines.Lines[1].Color, kViaCombustaColor);
    } else {
      EXPECT_EQ(l2.find("Via Combusta"), std::string::npos) << day << l2;
      EXPECT_EQ(d.Lines.Lines[1].Color, kStateColor);
    }
    EXPECT_EQ(l2.back(), l2.find('~') == std::string::npos ? '.' : '~') << day << l2;
    int occurring = 0;
    for (const TDiurnalEvent& e : d.Events.Events) occurring += e.Occurs;
    EXPECT_GE(occurring, 2) << day;
    withoutRiseOrSet += occurring == 2;
    EXPECT_EQ(g.R.Taskbar.FrontPanel[4], "Moonsign: " + std::to_string(d.SignDegree) + "\xB0 " +
                                             ShortString(d.SignName) + ".");
  }
  EXPECT_EQ(quarters, 4);
  EXPECT_GE(viaCombusta, 2);
  EXPECT_GE(withoutRiseOrSet, 1);  // a day without moonrise and one without moonset each month
}

TEST_F(MoonMainDay, VoidDayTakesTheVoidColour) {
  // File times in the machine's standard time (bias 300, New York in January).
  std::FILE* f = std::fopen(VocFilePath().c_str(), "wb");
  ASSERT_TRUE(f);
  std::fputs("300\r\nTest periods\r\n2024/01\r\n1/25/2024 8:00 PM\r\n1/25/2024 11:00 PM\r\n\r\n"
             "2/1/2024 1:00 AM\r\n2/1/2024 2:00 AM\r\n\r\n", f);
  std::fclose(f);
  At(1, 25, 2024, 21.0);
  MoonMain(0);
  OrviaData d = FetchOrvia();
  int32_t state = 0, voidNow = 0, outOfDate = 1;
  EXPECT_EQ(GetEventsAndVOC(&state, &voidNow, &outOfDate), 0u);
  ASSERT_NE(d.SignDegree, 0);
  EXPECT_EQ(voidNow, 1);
  const std::string l2 = Line(d.Lines, 1);
  EXPECT_EQ(l2.rfind("Moon ", 0), 0u) << l2;
  EXPECT_NE(l2.find("Void of Course"), std::string::npos) << l2;
  EXPECT_EQ(d.Lines.Lines[1].Color, kVoidColor);
  EXPECT_EQ(g.R.Taskbar.ShortLines[1], l2);
}

// North of the Moon's reach some days have no moonrise or moonset at all; the day still completes.
TEST_F(MoonMainDay, DaysAtSeventyDegreesNorthComplete) {
  g.S.Latitude = 69.65;
  g.S.Longitude = -18.96;
  for (int day = 1; day <= 30; ++day) {
    At(6, day, 2024, 12.0);
    MoonMain(1);
    OrviaData d = FetchOrvia();
    ASSERT_EQ(d.LineCount, 4) << day;
    int occurring = 0;
    for (int i = 0; i < 3; ++i) {
      occurring += d.Events.Events[i].Occurs;
      EXPECT_EQ(g.R.Taskbar.LongLines[7 + i].empty(), d.Events.Events[i].Occurs == 0) << day;
    }
    EXPECT_GE(occurring, 1) << day;  // the transit stays
  }
}

}  // namespace
