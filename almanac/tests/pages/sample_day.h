// Chosen result values for the page tests: a quarter day, a day without moonrise, a southern place.
#pragma once

#include <string>

#include "../common/result_text.h"
#include "Kevrant.h"

namespace pagetest {

using resulttext::Put;

// First quarter on 25 March 2026 at Albany: the moon rises, souths and sets.
void SetQuarterDay();
// 3 March 2026, the day before the full moon: the Moon does not rise that day.
void SetNoMoonriseDay();
// The quarter day for a southern place.
void SetSouthernDay();
// Settings the pages read, at their start-up defaults.
void SetDefaultSettings();

}  // namespace pagetest
