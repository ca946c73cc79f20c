// The product's web addresses and reference pages, kept in one place.
#pragma once

namespace orvia {

// The location-help page of the settings dialog: a build may set a web address here (opened through
// the web-address routine, settings/webaddress.h); while it is empty our own page
// Reference\location.html opens.
inline constexpr const char kLocationHelpAddress[] = "";
inline constexpr const char kLocationHelpPage[] = "location";

}  // namespace orvia
