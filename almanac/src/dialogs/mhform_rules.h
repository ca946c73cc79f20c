// The moonlight hours table: which of the day's 24 hours are dark, in daylight, lit by the Moon or
// have the Sun rising or setting, and the picture and hint of each.
#pragma once

#include <array>
#include <cstdint>

namespace orvia {

enum class THourSky : uint8_t { Dark = 0, Daylight = 1, MoonVisible = 2, SunRiseSet = 3 };
using THourSlots = std::array<THourSky, 24>;

struct TMoonlightInputs {
  double SunriseHour = 0, SunsetHour = 0;
  double MoonriseHour = 0, MoonsetHour = 0;
  bool MoonriseOccurs = false, MoonsetOccurs = false;
};

// The first slot of a span starting at x (a start late in its hour counts from the next one) and
// the last slot of a span ending at x (an end early in its hour counts to the one before); both
// clamped to 0..23.
int StartSlot(double x);
int EndSlot(double x);

THourSlots FillHourSlots(const TMoonlightInputs& in);

// The bitmap resource and the hint of a slot; the moon picture follows the phase index.
const char* SlotPicture(THourSky sky, uint8_t phaseIndex);
const char* SlotHint(THourSky sky);

}  // namespace orvia
