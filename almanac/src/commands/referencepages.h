// The local reference pages of the Reference menu: their names and the address the viewer is given.
#pragma once

#include <string>

namespace orvia {

inline constexpr const char kZodiacPage[] = "zodiac";
inline constexpr const char kSaxonZodiacPage[] = "saxon";

// "file:///" + programFolder + "Reference/" + page + ".html", with ":" as "|", "\" as "/", blanks
// as "%20", "%" as "%25" and "#" as "%23".
std::string LocalWebPageAddress(const std::string& programFolder, const std::string& page);
// The moon weather table for the month: the summer table from April to October in the north, the
// winter table otherwise; the other way round in the southern hemisphere.
const char* WeatherTablePage(int month, bool southern);

}  // namespace orvia
