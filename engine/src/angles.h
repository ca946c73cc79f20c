// Angle constants of the engine and sine and cosine of degrees.
#pragma once

#include <cmath>

namespace kev {

inline constexpr double kPi = 3.14159265358979323846;
// Radians per degree.
inline constexpr double kRad = kPi / 180.0;
// Mean obliquity of the ecliptic, degrees.
inline constexpr double kObliquity = 23.441884;

inline double SinD(double degrees) { return std::sin(degrees * kRad); }
inline double CosD(double degrees) { return std::cos(degrees * kRad); }

}  // namespace kev
