#include "dialogs/debugreport.h"

#include <cstdio>

#include "dialogs/zonetext.h"

namespace orvia {

namespace {

std::string Trimmed(const std::string& s) {
  size_t b = s.find_first_not_of(" \t\r\n"), e = s.find_last_not_of(" \t\r\n");
  return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

}  // namespace

std::string OperatingSystemName(const TOsVersion& os) {
  switch (os.Platform) {
    case 0: return "Win32s";
    case 1: return os.Major == 4 && os.Minor == 10 ? "Windows 98" : "Windows 95";
    case 2:
      if (os.Major == 5 && os.Minor == 0) return "Windows 2000";
      if (os.Major == 5 && os.Minor == 1) return "Windows XP";
      if (os.Major == 5 && os.Minor == 2) return "Windows 2003 Server";
      if (os.Major == 6 && os.Minor == 0) return "Windows Vista";
      return "Windows NT";
    default: return "Unknown";
  }
}

std::string GetOperatingSystemText(const TOsVersion& os) {
  char buf[160];
  std::snprintf(buf, sizeof buf, "Operating System: %s, Version %lu.%lu.%lu", OperatingSystemName(os).c_str(),
                static_cast<unsigned long>(os.Major), static_cast<unsigned long>(os.Minor),
                static_cast<unsigned long>(os.Build & 0xFFFF));
  std::string text = buf;
  std::string sp = Trimmed(os.ServicePack);
  if (!sp.empty()) text += "\r\nOperating System Service Level: " + sp;
  return text;
}

std::string BuildDebugReport(const TDebugReportInput& in) {
  std::string r;
  auto line = [&r](const std::string& s) { r += s + "\r\n"; };
  line("Veltrane Debugging Information Report");
  line("");
  line("VELTRANE VERSION");
  line("Veltrane Version " + in.ProductVersion);
  line("Veltrane  build: " + in.OrviaVersion);
  line("Kevrant build: " + in.KevrantVersion);
  line("");
  line("FLAGS");
  line(std::string("ActiveSync Installed on this Machine: ") + (in.HandheldAvailable ? "Yes" : "No"));
  line("");
  line("OPERATING SYSTEM");
  line(GetOperatingSystemText(in.Os));
  if (OperatingSystemName(in.Os) == "Windows Vista")
    line(in.CompositionEnabled ? "Aero is ENABLED" : "Aero is NOT enabled");
  line("System Language: " + in.LanguageName);
  line("");
  line("TIME ZONE");
  TZoneReading reading;
  reading.State = in.ZoneState;
  reading.Info = in.Zone;
  TZoneTexts zone = DescribeZone(reading, TZoneWords{});
  line("Time Zone: " + zone.Name + ", Bias: " + std::to_string(zone.Offset));
  line(zone.HasDaylight ? "Location DOES Use Summer (DST) Time" : "Location NEVER Uses Summer (DST) Time");
  line("");
  line("TIME AND PLACE");
  line("Date: " + in.LongDate);
  line("Time: " + in.Time);
  line("Latitude: " + in.Latitude);
  line("Longitude: " + in.Longitude);
  line("Place: " + in.PlaceName + ", " + in.AreaName);
  line("");
  return r;
}

}  // namespace orvia
