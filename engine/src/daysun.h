// The Sun's part of the day: the Sun, twilight, the planetary hour and the seasons.
#pragma once

namespace kev {

// Computes the Sun's day, the planetary hour of the moment and the seasons into g.R.Sun.
void ComputeSunDay();

}  // namespace kev
