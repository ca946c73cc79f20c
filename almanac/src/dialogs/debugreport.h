// The advanced start-up's debugging report, built from one record of what the machine says.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

namespace orvia {

// The system's version record, as the version query gives it.
struct TOsVersion {
  DWORD Major = 0, Minor = 0, Build = 0, Platform = 0;
  std::string ServicePack;
};

// The system's name for the record: platform 0 Win32s, 1 Windows 95 (4.10 Windows 98), 2 Windows NT
// (5.0 2000, 5.1 XP, 5.2 2003 Server, 6.0 Vista; later versions stay "Windows NT").
std::string OperatingSystemName(const TOsVersion& os);
// "Operating System: %s, Version %d.%d.%d", and the service level on a second line when there is one.
std::string GetOperatingSystemText(const TOsVersion& os);

struct TDebugReportInput {
  std::string ProductVersion;   // of ORVIA.EXE
  std::string OrviaVersion;     // its reformatted file version
  std::string KevrantVersion;   // the library's
  bool HandheldAvailable = false;
  TOsVersion Os;
  bool CompositionEnabled = false;  // read only on Vista
  std::string LanguageName;     // the user locale's language, in English
  DWORD ZoneState = TIME_ZONE_ID_UNKNOWN;  // what the zone query returned
  TIME_ZONE_INFORMATION Zone{};
  std::string LongDate, Time;   // today in the locale's long date, the time with seconds
  std::string Latitude, Longitude, PlaceName, AreaName;
};

std::string BuildDebugReport(const TDebugReportInput& in);

}  // namespace orvia
