// The one day fixture of the almanac tests: result variables of chosen days (a quarter day, a day
// without moonrise, a southern place, a crescent day), the settings the pages read, fixed date texts.
#pragma once

#include <string>

#include "Kevrant.h"
#include "library/results.h"
#include "result_text.h"
#include "transfer/copytext.h"

namespace dayfixture {

using resulttext::Put;

// First quarter on 25 March 2026 at Albany: the moon rises, souths and sets.
void SetQuarterDay();
// 3 March 2026, the day before the full moon: the Moon does not rise that day.
void SetNoMoonriseDay();
// The quarter day for a southern place.
void SetSouthernDay();
// 16 March 2024 at a northern place: a waxing crescent, no moonset, three almanac lines.
void SetCrescentDay();
// Settings the pages read, at their start-up defaults.
void SetDefaultSettings();

// Fixed date texts: "Saturday, March 16, 2024" as today, English month names, 24-hour times.
struct TFixedDates : orvia::TPageDates {
  std::string CurrentLongDate() override;
  std::string LongDate(int month, int day, int year) override;
  std::string ShortTime(int hour, int minute) override;
};

}  // namespace dayfixture
