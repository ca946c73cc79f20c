// Whole parts of numbers without switching the x87 rounding mode. The compiler's truncation sets
// the control word twice per conversion, and each switch waits for the floating-point pipeline
// to drain; a day takes dozens of whole parts. These give the same values in any rounding mode.
// The arguments are long double so an intermediate keeps its full precision, as it does for the
// compiler's own truncation.
#pragma once

#include <cstdint>

namespace kev {

// Rounded in the current rounding mode.
inline long double RoundInMode(long double x) {
  asm("frndint" : "+t"(x));
  return x;
}

// std::trunc of the same value.
inline long double TruncWhole(long double x) {
  long double r = RoundInMode(x);
  if (x >= 0 ? r > x : r < x) r += x >= 0 ? -1.0L : 1.0L;
  return r;
}

// std::floor of the same value.
inline long double FloorWhole(long double x) {
  long double r = RoundInMode(x);
  if (r > x) r -= 1.0L;
  return r;
}

// A whole number as an integer (exact in any rounding mode).
inline int32_t WholeToInt(long double whole) {
  int32_t i;
  asm("fistpl %0" : "=m"(i) : "t"(whole) : "st");
  return i;
}

// static_cast<int32_t> of the same value.
inline int32_t TruncToInt(long double x) { return WholeToInt(TruncWhole(x)); }

// The value as a double in memory: what a call of a runtime function taking a double receives.
inline double Rounded(double x) {
  asm("" : "+m"(x));
  return x;
}

// static_cast<int32_t>(std::floor(x)) where std::floor is the runtime's call.
inline int32_t FloorToInt(double x) { return WholeToInt(FloorWhole(Rounded(x))); }

}  // namespace kev
