// Date pictures of the locale, shared by the library and the almanac program.
#pragma once

#include <string>

namespace kev {

// The long date picture with its first "dddd" shortened to "ddd".
std::string ShortenedDatePicture(std::string picture);

}  // namespace kev
