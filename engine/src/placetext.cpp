#include "placetext.h"

namespace kev {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Skips non-digits, then reads a run of digits. False when no run is left or it is absurdly long.
bool NextNumber(std::string_view t, size_t& i, long& value, bool& overflow) {
  while (i < t.size() && !IsDigit(t[i])) ++i;
  if (i >= t.size()) return false;
  value = 0;
  while (i < t.size() && IsDigit(t[i])) {
    if (value < 100000000) value = value * 10 + (t[i] - '0');
    else overflow = true;
    ++i;
  }
  return true;
}

}  // namespace

PlaceParse ParsePlaceText(std::string_view t, double maxDegrees) {
  PlaceParse r;
  if (t.find_first_of(".,") != std::string_view::npos) {
    r.Decimal = true;
    return r;
  }
  if (t.size() <= 4) return r;
  size_t i = 0;
  long deg = 0, min = 0, sec = 0;
  bool overflow = false;
  if (!NextNumber(t, i, deg, overflow)) return r;
  if (!NextNumber(t, i, min, overflow)) return r;
  if (!NextNumber(t, i, sec, overflow)) sec = 0;
  if (overflow) return r;
  double v = deg + min / 60.0 + sec / 3600.0;
  if (v > maxDegrees) {
    r.OutOfRange = true;
    return r;
  }
  if (t.find_first_of("SE") != std::string_view::npos) v = -v;
  r.Degrees = v;
  r.Ok = true;
  return r;
}

}  // namespace kev
