// The facts of the day that the almanac lines are built from, gathered once per MoonMain.
#pragma once

#include <cstdint>
#include <string>

#include "moonsign.h"

namespace kev {

struct DayFacts {
  int Language = 0;
  int MoonageMode = 0;
  // The day's phase.
  int PhaseIndex = 0;
  std::string PhaseName;        // P, as the day's phase gives it
  bool QuarterDay = false;      // a quarter falls on the day
  std::string PhaseTimeText;    // T, the quarter's time text
  std::string FullMoonName;     // F: the month's full-moon name on a full-moon day, else empty
  // The Moon's age now.
  int32_t AgeWhole = 0;         // W
  double AgeDays = 0;           // A
  // The Moon's state.
  std::string DeclinationText;  // equator or extreme word, empty when none
  char DeclinationGlyph = ' ';
  bool VoidNow = false;
  int32_t EventState = 0;       // 4 in the Via Combusta
  int32_t NodeMark = 0;         // 99 or 66 on a crossing day
  std::string NodeGlyphText, NodePlainText;
  // Sign and constellation now.
  Classification Sign, Constellation;
  bool SameName = false;
};

// The facts from the day's results in the library state (after the phase, the age, the Moon's
// place, the void test and the node texts have been computed).
DayFacts DayFactsFromState();

}  // namespace kev
