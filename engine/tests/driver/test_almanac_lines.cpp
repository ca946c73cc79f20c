// Each text family of the day against its table, from chosen day facts.
#include <gtest/gtest.h>

#include "almanaclines.h"
#include "moonsign.h"
#include "state.h"
#include "textutil.h"

using namespace kev;

namespace {

DayFacts Facts() {
  DayFacts f;
  f.Language = kEnglish;
  f.NodeMark = 12;
  f.NodeGlyphText = "Ascending Node {N{ is at ~12\xB0 Leo,~";
  f.NodePlainText = "Ascending Node is at 12\xB0 Leo,";
  SignStyle st;
  f.Sign = ClassifyWith(35.4, BandKind::Sign, false, st);                  // Taurus 5
  f.Constellation = ClassifyWith(35.4, BandKind::Constellation, false, st);  // Aries 7
  return f;
}

DayFacts Quarter(int index, const char* name, const char* fullName, int language = kEnglish) {
  DayFacts f = Facts();
  f.Language = language;
  f.PhaseIndex = index;
  f.PhaseName = name;
  f.QuarterDay = true;
  f.PhaseTimeText = "5h. 54m.~ evening.";
  f.FullMoonName = fullName;
  return f;
}

struct QuarterCase {
  DayFacts Facts;
  const char* Almanac;
  const char* Short;
  const char* Panel0;
  const char* Panel1;
  const char* Long1;
  const char* Long2;
  const char* Name;
};

class QuarterLine : public ::testing::TestWithParam<QuarterCase> {};

TEST_P(QuarterLine, PhaseWithItsTime) {
  const QuarterCase& c = GetParam();
  PhaseTexts t = BuildPhaseTexts(c.Facts);
  EXPECT_EQ(t.Almanac, c.Almanac);
  EXPECT_EQ(t.Short, c.Short);
  EXPECT_EQ(t.Panel0, c.Panel0);
  EXPECT_EQ(t.Panel1, c.Panel1);
  EXPECT_EQ(t.Long1, c.Long1);
  EXPECT_EQ(t.Long2, c.Long2);
  EXPECT_EQ(t.PhaseName, c.Name);
}

INSTANTIATE_TEST_SUITE_P(
    Table, QuarterLine,
    ::testing::Values(
        QuarterCase{Quarter(4, "Full", "Wolf"), "~Full \x93Wolf\x94 Moon,~ at ~5h. 54m.~ evening.",
                    "Full \x93Wolf\x94 Moon,\r\nat 5h. 54m. evening.", "Full \x93Wolf\x94 Moon.",
                    "At 5h. 54m. evening.", "Full \x93Wolf\x94 Moon.", "Full at 5h. 54m. evening.",
                    "Full \x93Wolf\x94"},
        // A second full moon of the month comes named "Blue" in the facts.
        QuarterCase{Quarter(4, "Full", "Blue"), "~Full \x93" "Blue\x94 Moon,~ at ~5h. 54m.~ evening.",
                    "Full \x93" "Blue\x94 Moon,\r\nat 5h. 54m. evening.", "Full \x93" "Blue\x94 Moon.",
                    "At 5h. 54m. evening.", "Full \x93" "Blue\x94 Moon.", "Full at 5h. 54m. evening.",
                    "Full \x93" "Blue\x94"},
        // A name that holds "Moon" takes no Moon word, and no blank before the comma or period.
        QuarterCase{Quarter(4, "Full", "Moon after Yule"),
                    "~Full \x93Moon after Yule\x94,~ at ~5h. 54m.~ evening.",
                    "Full \x93Moon after Yule\x94,\r\nat 5h. 54m. evening.", "Full \x93Moon after Yule\x94.",
                    "At 5h. 54m. evening.", "Full \x93Moon after Yule\x94.", "Full at 5h. 54m. evening.",
                    "Full \x93Moon after Yule\x94"},
        // German and Japanese: the name unquoted; the Moon word as for every language.
        QuarterCase{Quarter(4, "Vollmond", "Wolf", kGerman), "~Vollmond Wolf Mond,~ at ~5h. 54m.~ evening.",
                    "Vollmond Wolf Mond,\r\nat 5h. 54m. evening.", "Vollmond Wolf Mond.",
                    "At 5h. 54m. evening.", "Vollmond Wolf Mond.", "Vollmond at 5h. 54m. evening.",
                    "Vollmond Wolf"},
        QuarterCase{Quarter(4, "Mangetsu", "Wolf", kJapanese), "~Mangetsu Wolf Tsuki,~ at ~5h. 54m.~ evening.",
                    "Mangetsu Wolf Tsuki,\r\nat 5h. 54m. evening.", "Mangetsu Wolf Tsuki.",
                    "At 5h. 54m. evening.", "Mangetsu Wolf Tsuki.", "Mangetsu at 5h. 54m. evening.",
                    "Mangetsu Wolf"},
        QuarterCase{Quarter(4, "Pleine", "Loup", kFrench), "~Pleine \x93Loup\x94 Lune,~ at ~5h. 54m.~ evening.",
                    "Pleine \x93Loup\x94 Lune,\r\nat 5h. 54m. evening.", "Pleine \x93Loup\x94 Lune.",
                    "At 5h. 54m. evening.", "Pleine \x93Loup\x94 Lune.", "Pleine at 5h. 54m. evening.",
                    "Pleine \x93Loup\x94"},
        // Other quarters: no full-moon name, the language's Moon word.
        QuarterCase{Quarter(2, "First Quarter", ""), "~First Quarter Moon,~ at ~5h. 54m.~ evening.",
                    "First Quarter Moon,\r\nat 5h. 54m. evening.", "First Quarter Moon.",
                    "At 5h. 54m. evening.", "First Quarter Moon.", "First Quarter at 5h. 54m. evening.",
                    "First Quarter"},
        QuarterCase{Quarter(0, "Neumond", "", kGerman), "~Neumond Mond,~ at ~5h. 54m.~ evening.",
                    "Neumond Mond,\r\nat 5h. 54m. evening.", "Neumond Mond.", "At 5h. 54m. evening.",
                    "Neumond Mond.", "Neumond at 5h. 54m. evening.", "Neumond"}));

TEST(QuarterLine, FullMoonNameIsCutToFortyCharacters) {
  PhaseTexts t = BuildPhaseTexts(Quarter(4, "Waxing, Full Moon of the Longest Name", "Corn Tassel Appear"));
  EXPECT_EQ(t.PhaseName.size(), 40u);
  EXPECT_EQ(t.PhaseName, std::string("Waxing, Full Moon of the Longest Name \x93" "C"));
}

struct AgeCase {
  int Mode;
  double Days;
  const char* Almanac;
  const char* Short;
  const char* Panel1;
  const char* Long2;
};

class AgeLine : public ::testing::TestWithParam<AgeCase> {};

TEST_P(AgeLine, PhaseWithTheMoonsAgeByMode) {
  const AgeCase& c = GetParam();
  DayFacts f = Facts();
  f.PhaseIndex = 1;
  f.PhaseName = "Waxing, Crescent";
  f.MoonageMode = c.Mode;
  f.AgeDays = c.Days;
  f.AgeWhole = static_cast<int32_t>(c.Days);
  PhaseTexts t = BuildPhaseTexts(f);
  EXPECT_EQ(t.Almanac, c.Almanac);
  EXPECT_EQ(t.Short, c.Short);
  EXPECT_EQ(t.Panel1, c.Panel1);
  EXPECT_EQ(t.Long2, c.Long2);
  EXPECT_EQ(t.Panel0, "Waxing, Crescent Moon.");
  EXPECT_EQ(t.Long1, "Waxing, Crescent Moon.");
  EXPECT_EQ(t.PhaseName, "Waxing, Crescent");
}

INSTANTIATE_TEST_SUITE_P(
    Table, AgeLine,
    ::testing::Values(
        AgeCase{0, 3.55, "~Waxing, Crescent Moon~          Age: ~3~ days.",
                "Waxing, Crescent Moon.\r\nAge: 3 days.", "Moon's Age: 3 days.", "Moon's Age: 3 days."},
        AgeCase{0, 1.2, "~Waxing, Crescent Moon~          Age: ~1~ day.",
                "Waxing, Crescent Moon.\r\nAge: 1 day.", "Moon's Age: 1 day.", "Moon's Age: 1 day."},
        // Modes outside 0-2 read as 0.
        AgeCase{9, 3.55, "~Waxing, Crescent Moon~          Age: ~3~ days.",
                "Waxing, Crescent Moon.\r\nAge: 3 days.", "Moon's Age: 3 days.", "Moon's Age: 3 days."},
        AgeCase{1, 3.55, "~Waxing, Crescent Moon~          Age: ~3 \xBD~ days.",
                "Waxing, Crescent Moon.\r\nAge: 3 \xBD days.", "Moon's Age: 3 1/2 days.",
                "Moon's Age: 3 \xBD days."},
        AgeCase{1, 1.8, "~Waxing, Crescent Moon~          Age: ~1 \xBE~ day.",
                "Waxing, Crescent Moon.\r\nAge: 1 \xBE day.", "Moon's Age: 1 3/4 day.",
                "Moon's Age: 1 \xBE day."},
        AgeCase{1, 4.1, "~Waxing, Crescent Moon~          Age: ~4~ days.",
                "Waxing, Crescent Moon.\r\nAge: 4 days.", "Moon's Age: 4 days.", "Moon's Age: 4 days."},
        // Mode 2: the front panel takes the short form, the long one being over 19 characters; the
        // age text's own period ends it.
        AgeCase{2, 3.55, "~Waxing, Crescent Moon~          Age: ~3 days 13h. 12m.~",
                "Waxing, Crescent Moon.\r\nAge: 3 days 13h. 12m.", "Moon's Age: 3d. 13h. 12m.",
                "Moon's Age: 3 days 13h. 12m."}));

TEST(AgeLine, FrontPanelAndItsLongLineSayMoonInEveryLanguage) {
  DayFacts f = Facts();
  f.Language = kFrench;
  f.PhaseIndex = 3;
  f.PhaseName = "Croissance, Vo\xFBt\xE9";
  f.AgeDays = 10.3;
  f.AgeWhole = 10;
  PhaseTexts t = BuildPhaseTexts(f);
  EXPECT_EQ(t.Almanac, "~Croissance, Vo\xFBt\xE9 Lune~          Age: ~10~ days.");
  EXPECT_EQ(t.Panel0, "Croissance, Vo\xFBt\xE9 Moon.");
  EXPECT_EQ(t.Long1, "Croissance, Vo\xFBt\xE9 Lune.");
}

struct StateCase {
  const char* Name;
  const char* DeclText;
  char DeclGlyph;
  bool Void;
  int32_t EventState;
  int32_t NodeMark;
  const char* NodeGlyph;
  const char* Almanac;
  uint32_t Color;
};

class StateLine : public ::testing::TestWithParam<StateCase> {};

TEST_P(StateLine, MoonsStateAndColour) {
  const StateCase& c = GetParam();
  DayFacts f = Facts();
  f.DeclinationText = c.DeclText;
  f.DeclinationGlyph = c.DeclGlyph;
  f.VoidNow = c.Void;
  f.EventState = c.EventState;
  f.NodeMark = c.NodeMark;
  if (c.NodeGlyph) f.NodeGlyphText = c.NodeGlyph;
  StateTexts t = BuildStateTexts(f);
  EXPECT_EQ(t.Almanac, c.Almanac);
  EXPECT_EQ(t.Color, c.Color);
  EXPECT_EQ(t.Short, c.Almanac);
  EXPECT_EQ(t.Long3, f.NodePlainText);
  EXPECT_EQ(t.Panel2, f.NodePlainText);
}

const char* kCrossing = "at Ascending Node {N{,";

INSTANTIATE_TEST_SUITE_P(
    Table, StateLine,
    ::testing::Values(
        StateCase{"NodePosition", "", ' ', false, 0, 12, nullptr, "Ascending Node {N{ is at ~12\xB0 Leo.~",
                  kStateColor},
        StateCase{"Extreme", "Runs High", 'Q', false, 3, 12, nullptr, "Moon Runs High {Q{.", kStateColor},
        StateCase{"Equator", "On Equator", 'S', false, 1, 12, nullptr, "Moon On Equator {S{.", kStateColor},
        StateCase{"ViaCombusta", "", ' ', false, 4, 12, nullptr, "Moon in Via Combusta.", kViaCombustaColor},
        StateCase{"Void", "", ' ', true, 0, 12, nullptr, "Moon Void of Course.", kVoidColor},
        StateCase{"VoidInViaCombusta", "Rides Low", 'R', true, 4, 12, nullptr,
                  "Moon Rides Low {R{, Void of Course, in Via Combusta.", kVoidColor},
        StateCase{"AscendingCrossing", "", ' ', false, 0, 99, kCrossing, "Moon at Ascending Node {N{.",
                  kStateColor},
        StateCase{"DescendingCrossingWhileVoid", "", ' ', true, 0, 66, "at Descending Node {O{,",
                  "Moon Void of Course, at Descending Node {O{.", kVoidColor},
        StateCase{"CrossingWithoutGlyph", "Runs High", 'Q', false, 3, 99, "at Ascending Node,",
                  "Moon Runs High {Q{, at Ascending Node.", kStateColor}),
    [](const ::testing::TestParamInfo<StateCase>& i) { return std::string(i.param.Name); });

TEST(SignLines, SignAndConstellationOfDifferentNames) {
  SignTexts t = BuildSignTexts(Facts());
  EXPECT_EQ(t.Almanac3, "Moon in {5th{ degree of the Sign |B| ~Taurus,~ the ~Bull;~");
  EXPECT_EQ(t.Almanac4, "also in {7th{ deg. of the Constellation |A| ~Aries,~ the ~Ram.~");
  EXPECT_EQ(t.Short3, "Moon's Sign: \r\n5\xB0 Taurus, the Bull.");
  EXPECT_EQ(t.Short4, "Moon's Constellation: \r\n7\xB0 Aries, the Ram.");
  EXPECT_EQ(t.Long4, "Moon in Aries.");
  EXPECT_EQ(t.Long5, "Constellation: 7\xB0 Aries, the Ram.");
  EXPECT_EQ(t.Long6, "Moon in Taurus.");
  EXPECT_EQ(t.Long7, "Sign: 5\xB0 Taurus, the Bull.");
  EXPECT_EQ(t.Panel3, "Moon's Constellation: 7\xB0 Aries.");
  EXPECT_EQ(t.Panel4, "Moonsign: 5\xB0 Taurus.");
}

TEST(SignLines, SignAndConstellationOfTheSameName) {
  DayFacts f = Facts();
  SignStyle st;
  f.Sign = ClassifyWith(29.5, BandKind::Sign, false, st);  // Aries 29
  f.Constellation = ClassifyWith(29.5, BandKind::Constellation, false, st);  // Aries 1
  f.SameName = true;
  SignTexts t = BuildSignTexts(f);
  EXPECT_EQ(t.Almanac3, "Moon in {29th{ degree of the Sign, and {1st{ degree");
  EXPECT_EQ(t.Almanac4, "of the Constellation of |A| ~Aries,{ the ~Ram.~");
  EXPECT_EQ(t.Short3, "Moon's Sign: \r\n29\xB0 Aries, the Ram.");
  EXPECT_EQ(t.Long5, "Constellation: 1\xB0 Aries, the Ram.");
  EXPECT_EQ(t.Panel4, "Moonsign: 29\xB0 Aries.");
}

TEST(SignLines, CrabTermAndTheSerpentHolder) {
  DayFacts f = Facts();
  SignStyle st;
  st.CrabTerm = "Moonchild";
  f.Sign = ClassifyWith(100.2, BandKind::Sign, false, st);
  f.Constellation = ClassifyWith(250.0, BandKind::Constellation, false, st);
  SignTexts t = BuildSignTexts(f);
  EXPECT_EQ(t.Almanac3, "Moon in {10th{ degree of the Sign |D| ~Moonchild,~ the ~Crab fish;~");
  EXPECT_EQ(t.Almanac4, "also in {3rd{ deg. of the Constellation |P| ~Ophiuchus,~ the ~Serpent-Holder.~");
  EXPECT_EQ(t.Long4, "Moon in Ophiuchus.");
}

TDiurnalEvent Event(const char* caption, uint8_t occurs) {
  TDiurnalEvent e{};
  SetShort(e.Caption, caption);
  SetShort(e.Detail, "E.N.E.");
  e.Occurs = occurs;
  return e;
}

TEST(EventLines, CaptionsOfOccurringEventsWithoutMarks) {
  TDiurnalEvents all{{Event("^Moonrise: ^4:05 morn.", 1), Event("~Souths: ~10:41 morn.", 1),
                      Event("~Moonset: ~5:02 eve.", 1)}};
  EventTexts t = BuildEventTexts(all);
  EXPECT_EQ(t.Long[0], "Moonrise: 4:05 morn.");
  EXPECT_EQ(t.Long[1], "Souths: 10:41 morn.");
  EXPECT_EQ(t.Long[2], "Moonset: 5:02 eve.");
}

TEST(EventLines, DayWithoutMoonriseLeavesItsLineEmpty) {
  TDiurnalEvents day{{Event("^Moonset: ^1:10 morn.", 1), Event("~Souths: ~7:30 eve.", 1),
                      Event("^Moonrise: ^12:00 morn.", 0)}};
  EventTexts t = BuildEventTexts(day);
  EXPECT_EQ(t.Long[0], "Moonset: 1:10 morn.");
  EXPECT_EQ(t.Long[1], "Souths: 7:30 eve.");
  EXPECT_EQ(t.Long[2], "");
}

TEST(PhaseName, DotAppendedOnceAndCut) {
  EXPECT_EQ(FinishedPhaseName("Full \x93Wolf\x94"), "Full \x93Wolf\x94.");
  EXPECT_EQ(FinishedPhaseName("Waning, Gibbous."), "Waning, Gibbous.");
  std::string forty(40, 'x');
  EXPECT_EQ(FinishedPhaseName(forty), forty);
  EXPECT_EQ(FinishedPhaseName(std::string(39, 'x')), std::string(39, 'x') + ".");
}

}  // namespace
