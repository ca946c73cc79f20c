#include "zonetext.h"

#include <cstdio>
#include <cstdlib>

#include "pages/pagecalc.h"

namespace orvia {

namespace {

std::string NameText(const WCHAR* name) {
  char buf[128] = {};
  WideCharToMultiByte(CP_ACP, 0, name, -1, buf, sizeof buf - 1, nullptr, nullptr);
  return buf;
}

}  // namespace

std::string DescribeZoneRule(const SYSTEMTIME& rule, const TZoneWords& words) {
  if (rule.wYear != 0) return words.LongDateText ? words.LongDateText(rule) : std::string();
  std::string week = rule.wDay >= 5 ? std::string("Last")
                                    : std::to_string(rule.wDay) + OrdinalSuffix(rule.wDay);
  const std::string& day = words.DayNames[rule.wDayOfWeek % 7];
  const std::string month = rule.wMonth >= 1 && rule.wMonth <= 12 ? words.MonthNames[rule.wMonth - 1] : "";
  const std::string time = words.TimeText ? words.TimeText(rule.wHour % 24, rule.wMinute % 60) : "";
  return week + " " + day + " in " + month + " at " + time;
}

TZoneTexts DescribeZone(const TZoneReading& zone, const TZoneWords& words) {
  TZoneTexts t;
  const TIME_ZONE_INFORMATION& z = zone.Info;
  std::string name;
  switch (zone.State) {
    case TIME_ZONE_ID_UNKNOWN:
      name = NameText(z.StandardName);
      t.Offset = z.Bias;
      break;
    case TIME_ZONE_ID_STANDARD:
      name = NameText(z.StandardName);
      t.Offset = z.Bias + z.StandardBias;
      break;
    case TIME_ZONE_ID_DAYLIGHT:
      name = NameText(z.DaylightName);
      t.Offset = z.Bias + z.DaylightBias;
      break;
    case TIME_ZONE_ID_INVALID:
      name = "Invalid Time Zone";
      break;
    default:
      name = "Unknown Error in Time Zone Processing";
      break;
  }
  char buf[48];
  std::snprintf(buf, sizeof buf, "(GMT%s%.1f)", t.Offset < 0 ? "+" : "-", std::abs(t.Offset) / 60.0);
  t.Name = name;
  t.ZoneText = name + " " + buf;
  t.StandardOffset = z.Bias + z.StandardBias;
  const SYSTEMTIME& d = z.DaylightDate;
  const bool noDaylight =
      zone.State == TIME_ZONE_ID_UNKNOWN || (d.wYear == 0 && d.wMonth == 0 && d.wDay == 0);
  t.HasDaylight = !noDaylight;
  if (noDaylight) {
    t.DaylightStart = t.DaylightEnd = "Not Applicable";
  } else {
    t.DaylightStart = DescribeZoneRule(z.DaylightDate, words);
    t.DaylightEnd = DescribeZoneRule(z.StandardDate, words);
  }
  return t;
}

}  // namespace orvia
