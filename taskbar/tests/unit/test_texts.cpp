#include <gtest/gtest.h>

#include "texts.h"

namespace veltrane {
namespace {

TEST(PhaseIconNumber, FirstMatchingRule) {
  struct Case {
    const char* age;
    const char* code;
    const char* number;
  } cases[] = {{"3", "NM", "0"},    {"1", "FQ", "7"},    {"15", "FM", "14"},  {"21", "LQ", "22"},
               {"0", "WNC", "29"},  {"7", "WXC", "6"},   {"7", "WXG", "8"},   {"14", "WXG", "13"},
               {"22", "WNG", "21"}, {"22", "WNC", "23"}, {"30", "WNC", "29"}, {"30", "NM", "0"},
               {"29", "WNC", "29"}, {"11", "WXG", "11"}, {"", "", ""}};
  for (const auto& c : cases) EXPECT_EQ(PhaseIconNumber(c.age, c.code), c.number) << c.age << " " << c.code;
}

TEST(FlipIconNumberForSouth, MirrorsTheAge) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {{"14", "14"}, {"15", "15"}, {"0", "0"},  {"7", "22"}, {"22", "7"},
               {"29", "30"}, {"30", "30"}, {"8", "21"}, {"1", "28"}, {"28", "1"}};
  for (const auto& c : cases) EXPECT_EQ(FlipIconNumberForSouth(c.in), c.out) << c.in;
  EXPECT_EQ(FlipIconNumberForSouth(PhaseIconNumber("7", "WXG")), "21");
  EXPECT_EQ(FlipIconNumberForSouth(PhaseIconNumber("29", "WNC")), "30");
}

TEST(PhaseIconIndex, OutOfRangeGivesTheNewMoon) {
  struct Case {
    const char* number;
    int index;
  } cases[] = {{"0", 0}, {"13", 13}, {"30", 30}, {"31", 0}, {"-1", 0}, {"", 0}, {"x", 0}, {"1000", 0}};
  for (const auto& c : cases) EXPECT_EQ(PhaseIconIndex(c.number), c.index) << c.number;
}

TEST(SecondIcon, IndexAndTooltipSlot) {
  EXPECT_EQ(SecondIconIndex(true, false, 1, 9), 45);
  EXPECT_EQ(SecondIconIndex(true, false, 12, 9), 56);
  EXPECT_EQ(SecondIconIndex(true, true, 1, 9), 57);
  EXPECT_EQ(SecondIconIndex(true, true, 12, 9), 68);
  EXPECT_EQ(SecondIconIndex(false, true, 5, 1), 31);
  EXPECT_EQ(SecondIconIndex(false, false, 5, 14), 44);
  EXPECT_EQ(SecondIconTipSlot(true), 2);
  EXPECT_EQ(SecondIconTipSlot(false), 3);
}

TEST(DataTextSlot, OrderByBalloonFlag) {
  const int shortOrder[10] = {1, 4, 2, 3, 5, 6, 7, 8, 9, 10};
  for (int n = 0; n < 10; ++n) {
    EXPECT_EQ(DataTextSlot(true, n), n + 1);
    EXPECT_EQ(DataTextSlot(false, n), shortOrder[n]);
  }
}

TEST(AppendVoidOfCourse, SuffixByLengthAndAlwaysKept) {
  std::string s41(42, 's');  // 41 after the last character goes
  AppendVoidOfCourse(s41);
  EXPECT_EQ(s41, std::string(41, 's') + ".\r\nVoid of Course.");
  std::string s40(41, 's');
  AppendVoidOfCourse(s40);
  EXPECT_EQ(s40, std::string(40, 's') + ".\r\nMoon Void of Course.");
  std::string full(90, 'f');
  AppendVoidOfCourse(full);
  EXPECT_EQ(full.size(), 90u);
  EXPECT_EQ(full.substr(full.size() - 18), ".\r\nVoid of Course.");
  std::string empty;
  AppendVoidOfCourse(empty);
  EXPECT_EQ(empty, ".\r\nMoon Void of Course.");
}

TextSlots Slots() {
  TextSlots s;
  for (int i = 1; i < kSlotCount; ++i) s[i] = "s" + std::to_string(i);
  return s;
}

TEST(PhaseBalloon, LongAndShortLines) {
  TextSlots s = Slots();
  BalloonText b = PhaseBalloon(s, false, true);
  EXPECT_EQ(b.title, "s1");
  EXPECT_EQ(b.text, "s2\ns8  s9  s10");
  EXPECT_EQ(PhaseBalloon(s, true, false).text, "s2\n\ns8\ns9\ns10");
  s[9].clear();
  EXPECT_EQ(PhaseBalloon(s, false, true).text, "s2\ns8  s10");
  EXPECT_EQ(PhaseBalloon(s, false, false).text, "s2\ns8\ns10");
  s[8].clear();
  s[10].clear();
  EXPECT_EQ(PhaseBalloon(s, false, true).text, "s2\n");
}

TEST(SignBalloon, SlotsBySignFlag) {
  TextSlots s = Slots();
  BalloonText sign = SignBalloon(s, true, false, true);
  EXPECT_EQ(sign.title, "s6");
  EXPECT_EQ(sign.text, "s7  \ns3");
  BalloonText cons = SignBalloon(s, false, true, false);
  EXPECT_EQ(cons.title, "s4");
  EXPECT_EQ(cons.text, "s5\n\n\ns3");
}

TEST(Balloons, TitleAndTextAreCut) {
  TextSlots s;
  for (auto& t : s) t = std::string(90, 'x');
  BalloonText p = PhaseBalloon(s, true, true);
  EXPECT_EQ(p.title.size(), kBalloonTitleChars);
  EXPECT_EQ(p.text.size(), kBalloonTextChars);
  BalloonText g = SignBalloon(s, true, true, true);
  EXPECT_EQ(g.title.size(), kBalloonTitleChars);
  EXPECT_LE(g.text.size(), kBalloonTextChars);
  EXPECT_EQ(Cut("abc", 2), "ab");
  EXPECT_EQ(Cut("abc", 5), "abc");
}

TEST(LogEntry, Kinds) {
  TextSlots s = Slots();
  EXPECT_EQ(LogEntry(1, "1/2/2026 3:04 PM", 12345, 2, s),
            "1/2/2026 3:04 PM: Lunar data recalc'd (12345 msec since system started)\n"
            "1/2/2026 3:04 PM: Current data: s1\n"
            "1/2/2026 3:04 PM: Current data: s2\n"
            "1/2/2026 3:04 PM: Current data: s3\n\n");
  EXPECT_EQ(LogEntry(2, "T", 0, 15, s), "T: Recalc rate: every 15 minute(s)\n");
  EXPECT_EQ(LogEntry(3, "T", 0, 2, s), "\nT: Starting New Veltrane Run\n");
  EXPECT_EQ(LogEntry(4, "T", 0, 2, s),
            "T: Immediate Lunar data recalc requested\n"
            "T: Current lunar data: s1\nT: Current lunar data: s2\nT: Current lunar data: s3\n");
  EXPECT_NE(LogEntry(1, "T", 4294967295u, 2, s).find("(4294967295 msec since"), std::string::npos);
}

TEST(RecalcDue, TimeoutForcedAndWrap) {
  struct Case {
    bool forced;
    uint32_t now, last;
    int timeout;
    bool due;
  } cases[] = {{false, 1000 + 119999, 1000, 2, false}, {false, 1000 + 120000, 1000, 2, true},
               {true, 1000, 1000, 2, true},            {false, 1000, 1000, 0, true},
               {false, 5, 4000000000u, 2, true},       {false, 4000000000u, 1000, 1440, true},
               {false, 86400000u, 1000, 1440, false}};
  for (const auto& c : cases)
    EXPECT_EQ(RecalcDue(c.forced, c.now, c.last, c.timeout), c.due) << c.now << " " << c.last << " " << c.timeout;
}

TEST(StickyNote, TextAndQuoting) {
  EXPECT_EQ(StickyNoteText("Full Moon,\r\nat 3:04"), "Full Moon,\\nat 3:04\\n\\n");
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {{"plain", "\"plain\""},
               {"two words", "\"two words\""},
               {"say \"hi\"", "\"say \\\"hi\\\"\""},
               {"ends\\", "\"ends\\\\\""},
               {"a\\nb", "\"a\\nb\""},
               {"q\\\"", "\"q\\\\\\\"\""},
               {"", "\"\""}};
  for (const auto& c : cases) EXPECT_EQ(QuoteArgument(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace veltrane
