// The settings' integer rule, shared by the library and the almanac program.
#pragma once

#include <cstdint>
#include <string_view>

namespace kev {

// A decimal integer: optional blanks, an optional sign, digits, optional blanks; nothing else.
// False on anything else or on overflow of 32 bits.
bool ParseDecimalInt(std::string_view text, int32_t& value);

}  // namespace kev
