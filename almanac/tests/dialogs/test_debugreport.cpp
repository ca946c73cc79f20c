// The debugging report and the operating-system text, from fixed records.
#include <gtest/gtest.h>

#include <cwchar>

#include "dialogs/debugreport.h"

using namespace orvia;

TEST(DebugReport, OperatingSystemNamesFromTheVersionRecord) {
  struct Case {
    DWORD platform, major, minor;
    const char* name;
  } cases[] = {
      {0, 3, 10, "Win32s"},       {1, 4, 0, "Windows 95"},          {1, 4, 10, "Windows 98"},
      {1, 4, 90, "Windows 95"},   {2, 4, 0, "Windows NT"},          {2, 5, 0, "Windows 2000"},
      {2, 5, 1, "Windows XP"},    {2, 5, 2, "Windows 2003 Server"}, {2, 6, 0, "Windows Vista"},
      {2, 6, 1, "Windows NT"},    {2, 6, 2, "Windows NT"},          {2, 10, 0, "Windows NT"},
      {3, 5, 1, "Unknown"},       {1, 5, 1, "Windows 95"},
  };
  for (const Case& c : cases) {
    TOsVersion os{c.major, c.minor, 1234, c.platform, ""};
    EXPECT_EQ(OperatingSystemName(os), c.name) << c.platform << " " << c.major << "." << c.minor;
  }
  // The build's low 16 bits; a service pack adds a trimmed second line.
  EXPECT_EQ(GetOperatingSystemText({6, 1, 7601, 2, ""}), "Operating System: Windows NT, Version 6.1.7601");
  EXPECT_EQ(GetOperatingSystemText({4, 10, 0x040A0B6C, 1, ""}), "Operating System: Windows 98, Version 4.10.2924");
  EXPECT_EQ(GetOperatingSystemText({6, 1, 7601, 2, "  Service Pack 1 "}),
            "Operating System: Windows NT, Version 6.1.7601\r\nOperating System Service Level: Service Pack 1");
  EXPECT_EQ(GetOperatingSystemText({5, 1, 2600, 2, "   "}), "Operating System: Windows XP, Version 5.1.2600");
}

namespace {

TDebugReportInput Sample() {
  TDebugReportInput in;
  in.ProductVersion = "1.00";
  in.OrviaVersion = "1.00.001";
  in.KevrantVersion = "1.00.001";
  in.HandheldAvailable = false;
  in.Os = {6, 1, 7601, 2, "Service Pack 1"};
  in.LanguageName = "English";
  in.ZoneState = TIME_ZONE_ID_STANDARD;
  in.Zone.Bias = 300;
  in.Zone.StandardBias = 0;
  in.Zone.DaylightBias = -60;
  std::wcscpy(in.Zone.StandardName, L"Eastern Standard Time");
  std::wcscpy(in.Zone.DaylightName, L"Eastern Daylight Time");
  in.Zone.StandardDate = SYSTEMTIME{0, 11, 0, 1, 2, 0, 0, 0};
  in.Zone.DaylightDate = SYSTEMTIME{0, 3, 0, 2, 2, 0, 0, 0};
  in.LongDate = "Sunday, December 27, 2026";
  in.Time = "9:41:07 PM";
  in.Latitude = "42\xB0 39' 57\" N";
  in.Longitude = "73\xB0 47' 56\" W";
  in.PlaceName = "Albany";
  in.AreaName = "New York";
  return in;
}

}  // namespace

TEST(DebugReport, TheWholeReportForAFixedRecord) {
  EXPECT_EQ(BuildDebugReport(Sample()),
            "Veltrane Debugging Information Report\r\n"
            "\r\n"
            "VELTRANE VERSION\r\n"
            "Veltrane Version 1.00\r\n"
            "Veltrane  build: 1.00.001\r\n"
            "Kevrant build: 1.00.001\r\n"
            "\r\n"
            "FLAGS\r\n"
            "ActiveSync Installed on this Machine: No\r\n"
            "\r\n"
            "OPERATING SYSTEM\r\n"
            "Operating System: Windows NT, Version 6.1.7601\r\n"
            "Operating System Service Level: Service Pack 1\r\n"
            "System Language: English\r\n"
            "\r\n"
            "TIME ZONE\r\n"
            "Time Zone: Eastern Standard Time, Bias: 300\r\n"
            "Location DOES Use Summer (DST) Time\r\n"
            "\r\n"
            "TIME AND PLACE\r\n"
            "Date: Sunday, December 27, 2026\r\n"
            "Time: 9:41:07 PM\r\n"
            "Latitude: 42\xB0 39' 57\" N\r\n"
            "Longitude: 73\xB0 47' 56\" W\r\n"
            "Place: Albany, New York\r\n"
            "\r\n");
}

TEST(DebugReport, ZoneStatesFlagsAndTheAeroLine) {
  auto block = [](const std::string& report, const std::string& head) {
    size_t b = report.find(head + "\r\n");
    size_t e = report.find("\r\n\r\n", b);
    return report.substr(b + head.size() + 2, e - b - head.size() - 2);
  };
  struct Case {
    DWORD state;
    bool noRule;
    const char* lines;
  } cases[] = {
      {TIME_ZONE_ID_DAYLIGHT, false, "Time Zone: Eastern Daylight Time, Bias: 240\r\nLocation DOES Use Summer (DST) Time"},
      {TIME_ZONE_ID_STANDARD, true, "Time Zone: Eastern Standard Time, Bias: 300\r\nLocation NEVER Uses Summer (DST) Time"},
      {TIME_ZONE_ID_UNKNOWN, false, "Time Zone: Eastern Standard Time, Bias: 300\r\nLocation NEVER Uses Summer (DST) Time"},
      {TIME_ZONE_ID_INVALID, false, "Time Zone: Invalid Time Zone, Bias: 0\r\nLocation DOES Use Summer (DST) Time"},
      {7, false, "Time Zone: Unknown Error in Time Zone Processing, Bias: 0\r\nLocation DOES Use Summer (DST) Time"},
  };
  for (const Case& c : cases) {
    TDebugReportInput in = Sample();
    in.ZoneState = c.state;
    if (c.noRule) in.Zone.DaylightDate = SYSTEMTIME{};
    EXPECT_EQ(block(BuildDebugReport(in), "TIME ZONE"), c.lines) << c.state;
  }
  // A zone east of Greenwich with a standard bias.
  TDebugReportInput east = Sample();
  east.Zone.Bias = -330;
  east.Zone.StandardBias = 0;
  std::wcscpy(east.Zone.StandardName, L"India Standard Time");
  east.Zone.DaylightDate = SYSTEMTIME{};
  EXPECT_EQ(block(BuildDebugReport(east), "TIME ZONE"),
            "Time Zone: India Standard Time, Bias: -330\r\nLocation NEVER Uses Summer (DST) Time");

  TDebugReportInput vista = Sample();
  vista.Os = {6, 0, 6002, 2, ""};
  vista.HandheldAvailable = true;
  vista.CompositionEnabled = true;
  std::string r = BuildDebugReport(vista);
  EXPECT_EQ(block(r, "FLAGS"), "ActiveSync Installed on this Machine: Yes");
  EXPECT_EQ(block(r, "OPERATING SYSTEM"),
            "Operating System: Windows Vista, Version 6.0.6002\r\nAero is ENABLED\r\nSystem Language: English");
  vista.CompositionEnabled = false;
  EXPECT_NE(BuildDebugReport(vista).find("\r\nAero is NOT enabled\r\n"), std::string::npos);
  // On 6.1 no Aero line, whatever composition says.
  TDebugReportInput seven = Sample();
  seven.CompositionEnabled = true;
  EXPECT_EQ(BuildDebugReport(seven).find("Aero"), std::string::npos);
}
