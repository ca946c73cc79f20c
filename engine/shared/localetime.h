// Clock times in the user's locale, shared by the library and the almanac program.
#pragma once

#include <string>

namespace kev {

// The user's locale time format without seconds for an hour and minute; empty on failure.
std::string SystemTimeText(int hour, int minute);

}  // namespace kev
