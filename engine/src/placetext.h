// Place texts: degrees, minutes and seconds with a compass letter, e.g. 42° 39' 57" N.
#pragma once

#include <string_view>

namespace kev {

struct PlaceParse {
  double Degrees = 0;  // 0 on failure
  bool Ok = false;
  bool Decimal = false;  // the text contained "." or ","
  bool OutOfRange = false;  // the degrees, minutes and seconds came to more than the maximum
};

// North and west positive; "S" or "E" anywhere makes the value negative. A value beyond
// maxDegrees, or a digit run too long to be a degree count, is a failure.
PlaceParse ParsePlaceText(std::string_view text, double maxDegrees);

}  // namespace kev
