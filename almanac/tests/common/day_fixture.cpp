#include "day_fixture.h"

#include <cstdio>
#include <cstring>

#include "drawing/canvasdraw.h"
#include "settings/localenames.h"
#include "settings/orviasettings.h"
#include "library/results.h"

namespace dayfixture {

namespace {

void Line(int i, const std::string& text, int height, uint32_t colour) {
  Put(AlmanacLines.Lines[i].Text, text);
  AlmanacLines.Lines[i].Height = height;
  AlmanacLines.Lines[i].Color = colour;
}

void Event(int i, const std::string& caption, const std::string& detail, bool occurs) {
  Put(MoonEvents.Events[i].Caption, caption);
  Put(MoonEvents.Events[i].Detail, detail);
  MoonEvents.Events[i].Occurs = occurs ? 1 : 0;
}

void Mansion(const char* arabic, const char* meaning, const char* latin, const char* latinMeaning, const char* stars) {
  std::memset(&ManzilRecord, 0, sizeof ManzilRecord);
  Put(ManzilRecord.ArabicName, arabic);
  Put(ManzilRecord.Meaning, meaning);
  Put(ManzilRecord.LatinName, latin);
  Put(ManzilRecord.LatinMeaning, latinMeaning);
  Put(ManzilRecord.Stars, stars);
  ManzilRecord.ManyStars = 1;
}

// Rise, set, dawn, dusk, daylight and twilight texts, then the two sign sentences.
void SunTexts(const char* const (&times)[6], const char* sign, const char* constellation) {
  SunriseText = times[0];
  SunsetText = times[1];
  DawnText = times[2];
  DuskText = times[3];
  DaylightText = times[4];
  TwilightText = times[5];
  SunSignSentence = sign;
  SunConstSentence = constellation;
}

void Phase(TPhaseEventList& list, int i, int phase, int m, int d, int y, double t, const std::string& name) {
  resulttext::PutPhaseEvent(list.Events[i], static_cast<uint8_t>(phase), m, d, y, t, name);
}

}  // namespace

void SetDefaultSettings() {
  using orvia::Settings;
  Settings.PriFontName.SetValue("Georgia");
  Settings.PriFontSize.SetValue(12);
  Settings.PriFontStyle.SetValue(0);
  Settings.SecFontName.SetValue("Verdana");
  Settings.SecFontSize.SetValue(9);
  Settings.SecFontStyle.SetValue(0);
  Settings.PLFontName.SetValue("Comic Sans MS");
  Settings.PLFontSize.SetValue(10);
  Settings.PLFontStyle.SetValue(0);
  Settings.PLFontColor.SetValue(0x80FFFF);
  Settings.ZodFontName.SetValue("QuorvexZodiac");
  Settings.NodeFontName.SetValue("QuorvexZodiac");
  Settings.ZodFontSizeDelta.SetValue(7);
  Settings.ZodFontyOffset.SetValue(-1);
  Settings.ShowCitation.SetValue(true);
  Settings.Moonglow.SetValue(true);
  Settings.ShowMoonLoc.SetValue(0);
  Settings.StatusBarCutoverColor.SetValue(380);
  Settings.WhatsOnStatusBar.SetValue(2);
  Settings.SwapInPLFont.SetValue(false);
  orvia::DoRule.SetValue(true);
  orvia::LocaleMonthNames = {"January", "February", "March",     "April",   "May",      "June",
                             "July",    "August",   "September", "October", "November", "December"};
  orvia::LocaleDayNames = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
}

void SetQuarterDay() {
  MoonAgeDays = 7;
  MoonPhaseIndex = 2;
  MoonSignIndex = 4;
  Put(MoonSignName, "Cancer");
  AlmanacLineCount = 4;
  Line(0, "~First Quarter Moon,~ at ~6h. 17m. evening.", 30, 0x00FFFF);
  Line(1, "Moon is Waxing, Ascending {a{, Nodes in Pisces", 30, 0xC0C0C0);
  Line(2, "Moon in {18th{ degree of the Sign, and {12th{ degree", 26, 0xFFFFFF);
  Line(3, "of the Constellation of |c| ~Cancer,{ the ~Crab.~", 26, 0xFFFFFF);
  Event(0, "Moonrise: ^11:02 a.m.^", "ENE", true);
  Event(1, "Souths: ^6:40 p.m.^", "S", true);
  Event(2, "Moonset: ^2:14 a.m.^", "WNW", true);
  MoonriseHour = 11.03;
  MoonsetHour = 2.23;
  Mansion("Al Dhira'", "the Forearm", "Brachium", "the Arm", "Castor and Pollux.");
  SunTexts({"6h. 59m. morning.", "7h. 11m. evening.", "6h. 32m. morning.", "7h. 38m. evening.",
            "12 hours, 12 minutes.", "27 minutes."},
           "Sun in {5th{ degree of the Sign |l| ~Pisces,~ the {Fishes;{",
           "also in {9th{ degree of the Constellation |l| ~Pisces,~ the {Fishes;{");
  SunriseHour = 6.98;
  SunsetHour = 19.18;
  DawnHour = 6.53;
  DuskHour = 19.63;
  SunSignIndex = 12;
  Put(SunSignName, "Pisces");
  PlanetaryHourText[0] = "Jupiter";
  PlanetaryHourColor = 0xFF8040;
  Put(SeasonsYear, "2026");
  static const char* const kSeasons[8] = {
      "~Vernal Equinox~ (Spring began) ~Friday, March 20th~ at 10:46 a.m.",
      "The Sun entered the sign of {a{ ~Aries.~",
      "~Summer Solstice~ (Summer begins) ~Sunday, June 21st~ at 4:24 a.m.",
      "The Sun enters the sign of {d{ ~Cancer.~",
      "~Autumnal Equinox~ (Fall begins) ~Tuesday, September 22nd~ at 8:05 p.m.",
      "The Sun enters the sign of {g{ ~Libra.~",
      "~Winter Solstice~ (Winter begins) ~Monday, December 21st~ at 3:50 p.m.",
      "The Sun enters the sign of {j{ ~Capricorn.~"};
  for (int i = 0; i < 8; ++i) Put(SeasonLines.Lines[i], kSeasons[i]);
  Phase(ThisMonthPhases, 0, 2, 3, 3, 2026, 6.63, "Full Worm Moon");
  Phase(ThisMonthPhases, 1, 3, 3, 11, 2026, 5.65, "Last Quarter");
  Phase(ThisMonthPhases, 2, 0, 3, 18, 2026, 21.5, "New Moon");
  Phase(ThisMonthPhases, 3, 1, 3, 25, 2026, 15.3, "First Quarter");
  ThisMonthPhaseCount = 4;
  Phase(NextMonthPhases, 0, 2, 4, 1, 2026, 22.25, "Full Pink Moon");
  Phase(NextMonthPhases, 1, 3, 4, 10, 2026, 0.9, "Last Quarter");
  Phase(NextMonthPhases, 2, 0, 4, 17, 2026, 7.87, "New Moon");
  Phase(NextMonthPhases, 3, 1, 4, 24, 2026, 22.5, "First Quarter");
  NextMonthPhaseCount = 4;
  Put(ThisMonthLabel, "March 2026");
  Put(NextMonthLabel, "April 2026");
  static const char* const kCycles[16] = {
      "Chronological Cycles and Eras for 2026",
      "This year\x97~2026~\x97is the second year after ~Bissextile,~ or ~Leap Year.~",
      "~Mars~ is the ^Ruling Planet^ this year.",
      "^Golden Number,^ or Lunar Cycle:/~13.~",
      "^Epact,^ (Moon's Age, January 1st):/~11~ days.",
      "^Solar Cycle:^/~19.~",
      "^Roman Indiction:^/~4.~",
      "^Julian Period:^/~6739.~",
      "^Dionysian Period:^/~351.~",
      "Since the founding of ^Rome^ (A.U.C.):/~2779~ years; on Jan. 14th.",
      "Of the ^Olympiads^ of Greece:/~2802~ years.",
      "^Byzantine^ Era:/~7535~ years; on September 14th.",
      "Era of ^Tyre:^/~2151~ years; on October 19th.",
      "Greek ^Seleucidae^ Era:/~2338~ years; on Sept. or Oct. 14th.",
      "^Diocletian^ Era:/~1743~ years; on September 12th.",
      "^Japanese^ Lunar Calendar:/Year of the ~Fire Horse."};
  for (int i = 0; i < 16; ++i) Put(CycleLines.Lines[i], kCycles[i]);
  CyclesCount = 0x3030FF;
  InSouthernHemisphere = 0;
}

void SetNoMoonriseDay() {
  SetQuarterDay();
  MoonAgeDays = 13;
  MoonPhaseIndex = 3;
  Line(0, "~Waxing Gibbous Moon~          Age: ~13~ days.", 30, 0x00FFFF);
  Event(0, "Moonset: ^5:48 a.m.^", "W", true);
  Event(1, "Souths: ^11:35 p.m.^", "S", true);
  Event(2, "No Moonrise", "", false);
  MoonriseHour = 0;
  MoonsetHour = 5.8;
}

void SetSouthernDay() {
  SetQuarterDay();
  InSouthernHemisphere = 1;
}

void SetCrescentDay() {
  std::memset(&AlmanacLines, 0, sizeof AlmanacLines);
  Put(AlmanacLines.Lines[0].Text, "~Waxing Crescent Moon~   Age: ~5~ days.");
  Put(AlmanacLines.Lines[1].Text, "Moon in ~Gemini~ |c|, Node in {b{ Aries");
  Put(AlmanacLines.Lines[2].Text, "Sign change at ~3:15 p.m.~");
  Put(AlmanacLines.Lines[3].Text, "not shown: beyond the count");
  AlmanacLineCount = 3;
  std::memset(&MoonEvents, 0, sizeof MoonEvents);
  Put(MoonEvents.Events[0].Caption, "~Moonrise~ 9:12 a.m.");
  MoonEvents.Events[0].Occurs = 1;
  Put(MoonEvents.Events[1].Caption, "Transit 5:40 p.m.");
  MoonEvents.Events[1].Occurs = 1;
  Put(MoonEvents.Events[2].Caption, "Moonset");
  MoonEvents.Events[2].Occurs = 0;

  Mansion("Al Han'ah", "The Brand", "Os Geminorum", "The Mouth of the Twins", "Gamma and Xi Geminorum.");
  SunTexts({"7:07 a.m.", "7:11 p.m.", "6:40 a.m.", "7:38 p.m.", "12h. 4m.", "27m."},
           "The Sun is in ~Pisces~ |l|.", "The Sun is in the constellation ~Aquarius~.");

  Put(SeasonsYear, "2024");
  const char* seasons[] = {"Vernal Equinox", "~March 19~ at 11:06 p.m.", "Summer Solstice", "~June 20~ at 4:51 p.m.",
                           "Autumnal Equinox", "~September 22~ at 8:43 a.m.", "Winter Solstice",
                           "~December 21~ at 4:20 a.m."};
  for (int i = 0; i < 8; ++i) Put(SeasonLines.Lines[i], seasons[i]);

  std::memset(&ThisMonthPhases, 0, sizeof ThisMonthPhases);
  std::memset(&NextMonthPhases, 0, sizeof NextMonthPhases);
  Phase(ThisMonthPhases, 0, 3, 3, 3, 2024, 10.4, "Last Quarter");
  Phase(ThisMonthPhases, 1, 0, 3, 10, 2024, 5.0, "New Moon");
  Phase(ThisMonthPhases, 2, 2, 3, 25, 2024, 23.9999, "Full Moon");
  ThisMonthPhaseCount = 3;
  Phase(NextMonthPhases, 0, 3, 4, 1, 2024, 23.25, "Last Quarter");
  NextMonthPhaseCount = 1;
  Put(ThisMonthLabel, "March 2024");
  Put(NextMonthLabel, "April 2024");

  const char* cycles[] = {"Chronological Cycles for 2024",
                          "Year of the Julian Period/6737",
                          "Dominical Letters/GF",
                          "Golden Number/11",
                          "A/B"};
  std::memset(&CycleLines, 0, sizeof CycleLines);
  for (int i = 0; i < 5; ++i) Put(CycleLines.Lines[i], cycles[i]);
  for (int i = 5; i < 16; ++i) Put(CycleLines.Lines[i], "Cycle " + std::to_string(i));
  CyclesCount = 16;
}

std::string TFixedDates::CurrentLongDate() { return "Saturday, March 16, 2024"; }

std::string TFixedDates::LongDate(int month, int day, int year) {
  static const char* names[] = {"January", "February", "March", "April", "May", "June", "July",
                                "August", "September", "October", "November", "December"};
  return std::string(names[(month - 1) % 12]) + " " + std::to_string(day) + ", " + std::to_string(year);
}

std::string TFixedDates::ShortTime(int hour, int minute) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%d:%.2d", hour, minute);
  return buf;
}

}  // namespace dayfixture
