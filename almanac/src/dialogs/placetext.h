// Latitude and longitude texts of the settings dialog: what the user types becomes the place text
// the library reads ("42\xB0 39' 57\" N"). No window code.
#pragma once

#include <string>
#include <string_view>

namespace orvia {

// Any form the boxes accept (degrees minutes seconds with a letter, decimal degrees) to the place
// text; a comma gives the zero text, a value beyond 90 (180 for a longitude) degrees is capped there.
std::string NormalisePlaceText(bool isLongitude, std::string_view text);

// Decimal degrees ("-23.5", "23.5 S") to degrees, minutes, seconds and letter separated by blanks.
// The number is read with a point whatever the locale.
std::string DecimalToPlaceText(bool isLongitude, std::string_view text);

// Degrees (magnitude) of a degrees-minutes-seconds text; 0 with text set to "ERROR" when it is none.
double ParsePlaceDegrees(std::string& text);

// False when the longitude's nearest whole hour fits neither the zone's standard offset (minutes)
// nor the hour beside it: the settings dialog then warns.
bool LongitudeFitsZone(const std::string& longitudeText, int standardOffsetMinutes);

// The text of the longitude warning box.
extern const char kLongitudeWarningCaption[];
extern const char kLongitudeWarningText[];

}  // namespace orvia
