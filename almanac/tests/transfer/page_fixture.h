// Result variables of one chosen day, and fixed date texts, shared by the copy and print tests.
#pragma once

#include <cstring>
#include <string>

#include "../common/result_text.h"
#include "transfer/copytext.h"
#include "library/results.h"

namespace fixture {

using resulttext::Put;

struct Dates : orvia::TPageDates {
  std::string CurrentLongDate() override { return "Saturday, March 16, 2024"; }
  std::string LongDate(int month, int day, int year) override {
    static const char* names[] = {"January", "February", "March", "April", "May", "June", "July",
                                  "August", "September", "October", "November", "December"};
    return std::string(names[(month - 1) % 12]) + " " + std::to_string(day) + ", " + std::to_string(year);
  }
  std::string ShortTime(int hour, int minute) override {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%d:%.2d", hour, minute);
    return buf;
  }
};

// 16 March 2024 at a northern place.
inline void FillDay() {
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

  std::memset(&ManzilRecord, 0, sizeof ManzilRecord);
  Put(ManzilRecord.ArabicName, "Al Han'ah");
  Put(ManzilRecord.Meaning, "The Brand");
  Put(ManzilRecord.LatinName, "Os Geminorum");
  Put(ManzilRecord.LatinMeaning, "The Mouth of the Twins");
  Put(ManzilRecord.Stars, "Gamma and Xi Geminorum.");
  ManzilRecord.ManyStars = 1;

  SunriseText = "7:07 a.m.";
  SunsetText = "7:11 p.m.";
  DaylightText = "12h. 4m.";
  DawnText = "6:40 a.m.";
  DuskText = "7:38 p.m.";
  TwilightText = "27m.";
  SunSignSentence = "The Sun is in ~Pisces~ |l|.";
  SunConstSentence = "The Sun is in the constellation ~Aquarius~.";

  Put(SeasonsYear, "2024");
  const char* seasons[] = {"Vernal Equinox", "~March 19~ at 11:06 p.m.", "Summer Solstice", "~June 20~ at 4:51 p.m.",
                           "Autumnal Equinox", "~September 22~ at 8:43 a.m.", "Winter Solstice",
                           "~December 21~ at 4:20 a.m."};
  for (int i = 0; i < 8; ++i) Put(SeasonLines.Lines[i], seasons[i]);

  std::memset(&ThisMonthPhases, 0, sizeof ThisMonthPhases);
  std::memset(&NextMonthPhases, 0, sizeof NextMonthPhases);
  resulttext::PutPhaseEvent(ThisMonthPhases.Events[0], 3, 3, 3, 2024, 10.4, "Last Quarter");
  resulttext::PutPhaseEvent(ThisMonthPhases.Events[1], 0, 3, 10, 2024, 5.0, "New Moon");
  resulttext::PutPhaseEvent(ThisMonthPhases.Events[2], 2, 3, 25, 2024, 23.9999, "Full Moon");
  ThisMonthPhaseCount = 3;
  resulttext::PutPhaseEvent(NextMonthPhases.Events[0], 3, 4, 1, 2024, 23.25, "Last Quarter");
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

}  // namespace fixture
