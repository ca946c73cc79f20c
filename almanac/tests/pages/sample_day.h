// Chosen result values for the page tests: a quarter day, a day without moonrise, a southern place.
#pragma once

#include <string>

#include "Kevrant.h"

namespace pagetest {

template <int N>
void Put(TShortText<N>& s, const std::string& text) {
  s.Len = static_cast<uint8_t>(text.size() < N ? text.size() : N);
  for (int i = 0; i < s.Len; ++i) s.Chars[i] = text[i];
}
void Put(TVarText& t, const std::string& text);

// First quarter on 25 March 2026 at Albany: the moon rises, souths and sets.
void SetQuarterDay();
// 3 March 2026, the day before the full moon: the Moon does not rise that day.
void SetNoMoonriseDay();
// The quarter day for a southern place.
void SetSouthernDay();
// Settings the pages read, at their start-up defaults.
void SetDefaultSettings();

}  // namespace pagetest
