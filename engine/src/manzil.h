// The lunar mansions: 28 equal parts of the ecliptic from the precessed longitude of Alcyone.
#pragma once

#include <cstdint>

#include "Kevrant.h"

namespace kev {

constexpr double kManzilWidth = 12.857142857142857143;

// Ecliptic longitude (degrees, 0-360) where the first mansion begins, for a year and month.
double ManzilStartLongitude(int32_t year, int32_t month);

// The mansion 1-28 that holds the longitude (reduced into 0-360 first); 0 for a non-finite one.
int ManzilIndexOf(double longitude, double start);

// The constant record of mansion 1-28.
TManzil ManzilRecord(int index);

// Entry point of the daily driver: the mansion of the Moon's longitude for the current date, into
// g.R.Manzil. A non-finite longitude ends the process through the fatal box.
void ComputeManzil(double longitude);

// Right ascension (hours) and declination (degrees) precessed by the low-precision method from the
// start of an epoch year to a year and month.
void PrecessLowPrecision(double& ra, double& dec, int32_t epochYear, int32_t year, int32_t month);

}  // namespace kev
