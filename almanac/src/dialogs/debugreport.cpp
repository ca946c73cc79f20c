#include "dialogs/debugreport.h"

#include <cstdio>

namespace orvia {

namespace {

std::string Trimmed(const std::string& s) {
  size_t b = s.find_first_not_of(" \t\r\n"), e = s.find_last_not_of(" \t\r\n");
  return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

std::string Narrow(const WCHAR* w, size_t cap) {
  size_t n = 0;
  while (n < cap && w[n]) ++n;
  if (n == 0) return std::string();
  int len = WideCharToMultiByte(CP_ACP, 0, w, static_cast<int>(n), nullptr, 0, nullptr, nullptr);
  std::string s(len > 0 ? len : 0, '\0');
  if (len > 0) WideCharToMultiByte(CP_ACP, 0, w, static_cast<int>(n), s.data(), len, nullptr, nullptr);
  return s;
}

struct TZoneLine {
  std::string Name;
  long Bias = 0;
  bool Daylight = false;
};

// Name and offset now in force, and whether the zone keeps daylight time at all.
TZoneLine ZoneLine(DWORD state, const TIME_ZONE_INFORMATION& z) {
  TZoneLine r;
  switch (state) {
    case TIME_ZONE_ID_UNKNOWN: r.Name = Narrow(z.StandardName, 32); r.Bias = z.Bias; break;
    case TIME_ZONE_ID_STANDARD: r.Name = Narrow(z.StandardName, 32); r.Bias = z.Bias + z.StandardBias; break;
    case TIME_ZONE_ID_DAYLIGHT: r.Name = Narrow(z.DaylightName, 32); r.Bias = z.Bias + z.DaylightBias; break;
    case TIME_ZONE_ID_INVALID: r.Name = "Invalid Time Zone"; break;
    default: r.Name = "Unknown Error in Time Zone Processing"; break;
  }
  r.Daylight = state != TIME_ZONE_ID_UNKNOWN &&
               !(z.DaylightDate.wYear == 0 && z.DaylightDate.wMonth == 0 && z.DaylightDate.wDay == 0);
  return r;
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
  TZoneLine zone = ZoneLine(in.ZoneState, in.Zone);
  line("Time Zone: " + zone.Name + ", Bias: " + std::to_string(zone.Bias));
  line(zone.Daylight ? "Location DOES Use Summer (DST) Time" : "Location NEVER Uses Summer (DST) Time");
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
