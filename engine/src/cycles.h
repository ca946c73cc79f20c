// The chronological cycles and eras of a year.
#pragma once

#include <cstdint>
#include <string>

namespace kev {

int32_t GoldenNumber(int32_t year);
int32_t Epact(int32_t year);

struct CyclesOfYear {
  std::string Lines[16];
  int32_t PlanetColor = 0;  // colour of the ruling planet, red in the low byte
};
CyclesOfYear CyclesForYear(int32_t year);

// Entry point of the daily driver: the cycles of the current date's year into g.R.
void ComputeCycles();

}  // namespace kev
