// The text families of the day: almanac lines, short and long taskbar lines and front-panel
// lines, each built from the day's facts alone.
#pragma once

#include <cstdint>
#include <string>

#include "Kevrant.h"
#include "dayfacts.h"

namespace kev {

// Line 1: the phase with its time or the Moon's age.
struct PhaseTexts {
  std::string PhaseName;  // P, with the full-moon name on a full-moon day (no final ".")
  std::string Almanac, Short, Long1, Long2, Panel0, Panel1;
};
PhaseTexts BuildPhaseTexts(const DayFacts& f);

// Line 2: the Moon's state (declination, void, Via Combusta, nodes).
struct StateTexts {
  std::string Almanac, Short, Long3, Panel2;
  uint32_t Color = 0;  // red in the low byte
};
StateTexts BuildStateTexts(const DayFacts& f);

// Lines 3 and 4: sign and constellation.
struct SignTexts {
  std::string Almanac3, Almanac4, Short3, Short4, Long4, Long5, Long6, Long7, Panel3, Panel4;
};
SignTexts BuildSignTexts(const DayFacts& f);

// Long lines 8-10: captions of the sorted events that occur, without "^" and "~".
struct EventTexts {
  std::string Long[3];
};
EventTexts BuildEventTexts(const TDiurnalEvents& events);

// The phase name as published: "." appended unless it ends with one, cut to 40.
std::string FinishedPhaseName(const std::string& p);

// Colours of almanac line 2.
constexpr uint32_t LineRgb(uint32_t r, uint32_t g, uint32_t b) { return r | (g << 8) | (b << 16); }
constexpr uint32_t kStateColor = LineRgb(0, 192, 255);
constexpr uint32_t kViaCombustaColor = LineRgb(255, 128, 0);
constexpr uint32_t kVoidColor = LineRgb(253, 66, 84);

}  // namespace kev
