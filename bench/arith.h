// The library's own arithmetic for a day, linked in: the zone, the settings and the
// void-of-course periods already in memory, no platform query in the timed part.
#pragma once

#include <cstdint>

namespace kevbench {

// Reads the settings, the zone and the void-of-course file once and computes the day.
void ArithmeticSetUp(int32_t month, int32_t day, int32_t year);
// The next day, computed with what ArithmeticSetUp read.
void ArithmeticNextDay();

}  // namespace kevbench
