#include "timezone.h"

#include <windows.h>

#include <cmath>
#include <cstdio>

#include "calendar.h"
#include "seams.h"
#include "state.h"

namespace kev {

ZoneState Zone;

namespace {

const ZoneInfo* g_override = nullptr;
ZoneInfo g_overrideCopy;

std::string Narrow(const WCHAR* w) {
  char buf[128] = {};
  int n = WideCharToMultiByte(CP_ACP, 0, w, -1, buf, sizeof buf - 1, nullptr, nullptr);
  if (n <= 0) return std::string();
  buf[sizeof buf - 1] = '\0';
  return buf;
}

ZoneTransition FromSystemTime(const SYSTEMTIME& s) {
  return ZoneTransition{s.wYear, s.wMonth, s.wDayOfWeek, s.wDay, s.wHour, s.wMinute};
}

// Day of the month of a transition in a year; 0 when the rule is unusable.
int32_t TransitionDay(const ZoneTransition& t, int32_t year) {
  if (t.Month < 1 || t.Month > 12) return 0;
  if (t.Year != 0) return t.Day;  // absolute date
  if (t.Day <= 0) return 0;
  return MFeastFirst32(t.Day, WeekdayNumberOfPlatform(t.Weekday), t.Month, year);
}

std::string LocaleDate(const SYSTEMTIME& st, bool date) {
  char buf[128] = {};
  int n = date ? GetDateFormatA(LOCALE_USER_DEFAULT, DATE_LONGDATE, &st, nullptr, buf, sizeof buf)
               : GetTimeFormatA(LOCALE_USER_DEFAULT, TIME_NOSECONDS, &st, nullptr, buf, sizeof buf);
  return n > 0 ? std::string(buf) : std::string();
}

SYSTEMTIME ToSystemTime(int32_t year, int32_t month, int32_t day, int hour, int minute) {
  SYSTEMTIME st{};
  st.wYear = static_cast<WORD>(year);
  st.wMonth = static_cast<WORD>(month);
  st.wDay = static_cast<WORD>(day);
  st.wHour = static_cast<WORD>(hour);
  st.wMinute = static_cast<WORD>(minute);
  st.wDayOfWeek = static_cast<WORD>((WeekdayOf(month, day, year).Index + 6) % 7);
  return st;
}

bool SameTransition(const ZoneTransition& a, const ZoneTransition& b) {
  return a.Year == b.Year && a.Month == b.Month && a.Weekday == b.Weekday && a.Day == b.Day &&
         a.Hour == b.Hour && a.Minute == b.Minute;
}

bool SameZoneInfo(const ZoneInfo& a, const ZoneInfo& b) {
  return a.Ok == b.Ok && a.Bias == b.Bias && a.StandardBias == b.StandardBias &&
         a.DaylightBias == b.DaylightBias && a.StandardName == b.StandardName &&
         a.DaylightName == b.DaylightName && SameTransition(a.StandardDate, b.StandardDate) &&
         SameTransition(a.DaylightDate, b.DaylightDate);
}

// The zone information of the last ZoneOffsetNow and the rules of the years asked since, so the
// daylight-saving questions of a recalculation need no platform query.
struct ZoneRules {
  bool Read = false;
  ZoneInfo Info;
  uint32_t Generation = 0;
  static constexpr int kYears = 8;
  ZoneRule Years[kYears];
  bool Filled[kYears] = {};
  int Next = 0;

  void Take(const ZoneInfo& info) {
    if (Read && SameZoneInfo(info, Info)) return;
    Info = info;
    Read = true;
    ++Generation;
    for (bool& f : Filled) f = false;
  }
  const ZoneRule& Of(int32_t year) {
    if (!Read) Take(PlatformZoneInfo());
    for (int i = 0; i < kYears; ++i)
      if (Filled[i] && Years[i].Year == year) return Years[i];
    int i = Next;
    Next = (Next + 1) % kYears;
    Years[i] = RuleFromInfo(Info, year);
    Filled[i] = true;
    return Years[i];
  }
};
ZoneRules g_rules;

}  // namespace

ZoneInfo PlatformZoneInfo() {
  if (g_override) return *g_override;
  ZoneInfo z;
  TIME_ZONE_INFORMATION tzi{};
  DWORD rc = GetTimeZoneInformation(&tzi);
  if (rc == TIME_ZONE_ID_INVALID) return z;
  z.Ok = true;
  z.Bias = tzi.Bias;
  z.StandardBias = tzi.StandardBias;
  z.DaylightBias = tzi.DaylightBias;
  z.StandardName = Narrow(tzi.StandardName);
  z.DaylightName = Narrow(tzi.DaylightName);
  z.StandardDate = FromSystemTime(tzi.StandardDate);
  z.DaylightDate = FromSystemTime(tzi.DaylightDate);
  return z;
}

void SetZoneInfoOverride(const ZoneInfo* info) {
  if (info) {
    g_overrideCopy = *info;
    g_override = &g_overrideCopy;
  } else {
    g_override = nullptr;
  }
  g_rules.Read = false;  // the next question reads the zone again
}

void RefreshZoneRules() { g_rules.Take(PlatformZoneInfo()); }

uint32_t ZoneRulesGeneration() {
  if (!g_rules.Read) RefreshZoneRules();
  return g_rules.Generation;
}

ZoneRule RuleFromInfo(const ZoneInfo& info, int32_t year) {
  ZoneRule r;
  r.Year = year;
  double lastDay = JulianDay(12, 31, year);
  r.Start = r.End = lastDay;
  if (!info.Ok) {
    r.Bias = 0;
    r.StandardName = "Unknown Std Time Zone";
    r.DaylightName = "Unknown Day Time Zone";
    return r;
  }
  int32_t startDay = TransitionDay(info.DaylightDate, year);
  int32_t endDay = TransitionDay(info.StandardDate, year);
  if (startDay == 0 || endDay == 0) {
    // No daylight saving (or zone data that names no usable transition).
    r.Bias = info.Bias;
    r.StandardName = info.StandardName;
    r.DaylightName = "There is no Daylight Zone here!";
    return r;
  }
  r.HasDaylight = true;
  r.Bias = info.Bias + info.StandardBias;
  r.DaylightAmount = -info.DaylightBias;
  r.StandardName = info.StandardName;
  r.DaylightName = info.DaylightName;
  const ZoneTransition& s = info.DaylightDate;
  const ZoneTransition& e = info.StandardDate;
  int32_t sy = s.Year != 0 ? s.Year : year, ey = e.Year != 0 ? e.Year : year;
  r.StartMonth = s.Month;
  r.StartDay = startDay;
  r.StartHour = s.Hour;
  r.StartMinute = s.Minute;
  r.EndMonth = e.Month;
  r.EndDay = endDay;
  r.EndHour = e.Hour;
  r.EndMinute = e.Minute;
  r.Start = JulianDay(s.Month, startDay + (s.Hour + s.Minute / 60.0) / 24.0, sy);
  r.End = JulianDay(e.Month, endDay + (e.Hour + e.Minute / 60.0) / 24.0, ey);
  return r;
}

ZoneRule ReadTimeZone(int32_t year) { return RuleFromInfo(PlatformZoneInfo(), year); }

bool DaylightInForce(const ZoneRule& rule, double t, bool standardTime) {
  if (!rule.HasDaylight) return false;
  double S = rule.Start;
  double E = rule.End;
  if (standardTime) E -= rule.DaylightAmount / 1440.0;
  if (S < E) return S <= t && t <= E;
  if (S > E) return !(E < t && t < S);
  return false;
}

double ZoneOffsetFor(int32_t month, int32_t day, int32_t year, double clockHours) {
  RefreshZoneRules();
  const ZoneRule& r = g_rules.Of(year);
  Zone.StandardBias = r.Bias;
  Zone.OffsetHours = r.Bias / -60.0 + 0.0;  // + 0.0: no "-0" for zero
  Zone.DaylightAmount = r.DaylightAmount;
  Zone.DaylightNow = DaylightInForce(r, JulianDay(month, day + clockHours / 24.0, year), false);
  Zone.NameInForce = Zone.DaylightNow ? r.DaylightName : r.StandardName;
  Zone.EffectiveBias = Zone.DaylightNow ? r.Bias - r.DaylightAmount : r.Bias;
  return Zone.OffsetHours;
}

std::string DaylightDumpText(const ZoneRule& r) {
  SYSTEMTIME s = ToSystemTime(r.Year, r.StartMonth, r.StartDay, r.StartHour, r.StartMinute);
  SYSTEMTIME e = ToSystemTime(r.Year, r.EndMonth, r.EndDay, r.EndHour, r.EndMinute);
  char text[512];
  std::snprintf(text, sizeof text, "For the Year %d...\r\rDST Starts: %s %s\r\rDST Ends: %s %s",
                static_cast<int>(r.Year), LocaleDate(s, true).c_str(), LocaleDate(s, false).c_str(),
                LocaleDate(e, true).c_str(), LocaleDate(e, false).c_str());
  return text;
}

std::string ZoneDumpText() {
  char text[512];
  std::snprintf(text, sizeof text,
                "Win32 Standard Time Zone Bias: %f min\r\rAlmanack Time Zone Offset: %f hrs\r\r"
                "DST Currently in Effect? %s\r\rCurrent Time Zone Name: %s",
                static_cast<double>(Zone.StandardBias), Zone.OffsetHours,
                Zone.DaylightNow ? "True" : "False", Zone.NameInForce.c_str());
  return text;
}

double ZoneOffsetNow() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  int32_t year = g.CurrentDate.Year, month = g.CurrentDate.Month, day = g.CurrentDate.Day;
  if (year == 0 || month == 0) {  // before InitKevrant: today
    year = now.wYear;
    month = now.wMonth;
    day = now.wDay;
  }
  double clock = now.wHour + now.wMinute / 60.0 + now.wSecond / 3600.0;
  double offset = ZoneOffsetFor(month, day, year, clock);
  if (g.S.DebugZone) {
    std::string a = DaylightDumpText(ReadTimeZone(year));
    MessageBoxA(nullptr, a.c_str(), "Kevrant.dll: Daylight Savings Dump", MB_OK | MB_ICONINFORMATION);
    std::string b = ZoneDumpText();
    MessageBoxA(nullptr, b.c_str(), "Kevrant.dll: Time Zone & Daylight Calc Dump", MB_OK | MB_ICONINFORMATION);
  }
  return offset;
}

bool IsDaylightSavingAt(double jd) {
  CalDate d = CalendarDate(jd);
  return DaylightInForce(g_rules.Of(d.Year), jd, true);
}

double LocalShiftNowHours() { return Zone.OffsetHours + DaylightHoursNow(); }

std::string& ZoneNameInForce() { return Zone.NameInForce; }

}  // namespace kev
