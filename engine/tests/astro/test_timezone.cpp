#include <gtest/gtest.h>

#include "astro_fixtures.h"
#include "timezone.h"

#include <windows.h>

#include <string>

using namespace kev;
using astrotest::Sydney;
using astrotest::UsEastern;

namespace {
double At(int m, int d, int y, double h) { return JulianDay(m, d + h / 24.0, y); }
}

TEST(ZoneRule, NorthernRuleAndItsChangeDays) {
  ZoneRule r = RuleFromInfo(UsEastern(), 2024);
  EXPECT_TRUE(r.HasDaylight);
  EXPECT_EQ(r.Bias, 300);
  EXPECT_EQ(r.DaylightAmount, 60);
  EXPECT_EQ(r.StartMonth, 3);
  EXPECT_EQ(r.StartDay, 10);
  EXPECT_EQ(r.EndMonth, 11);
  EXPECT_EQ(r.EndDay, 3);
  // Clock time (the "now" test).
  EXPECT_FALSE(DaylightInForce(r, At(1, 15, 2024, 12), false));
  EXPECT_FALSE(DaylightInForce(r, At(3, 10, 2024, 1.99), false));
  EXPECT_TRUE(DaylightInForce(r, At(3, 10, 2024, 2.0), false));
  EXPECT_TRUE(DaylightInForce(r, At(7, 1, 2024, 12), false));
  EXPECT_TRUE(DaylightInForce(r, At(11, 3, 2024, 1.5), false));
  EXPECT_FALSE(DaylightInForce(r, At(11, 3, 2024, 2.01), false));
  // Local standard time (an event's own moment): daylight saving ends at 1:00 standard time.
  EXPECT_TRUE(DaylightInForce(r, At(11, 3, 2024, 0.9), true));
  EXPECT_FALSE(DaylightInForce(r, At(11, 3, 2024, 1.5), true));
  // Another year's rule: 2023 starts 12 March and ends 5 November.
  ZoneRule r23 = RuleFromInfo(UsEastern(), 2023);
  EXPECT_EQ(r23.StartDay, 12);
  EXPECT_EQ(r23.EndDay, 5);
}

TEST(ZoneRule, SouthernRuleIsInForceInJanuary) {
  ZoneRule r = RuleFromInfo(Sydney(), 2024);
  EXPECT_TRUE(r.HasDaylight);
  EXPECT_EQ(r.StartMonth, 10);
  EXPECT_EQ(r.StartDay, 6);
  EXPECT_EQ(r.EndMonth, 4);
  EXPECT_EQ(r.EndDay, 7);
  EXPECT_TRUE(DaylightInForce(r, At(1, 15, 2024, 12), false));
  EXPECT_TRUE(DaylightInForce(r, At(12, 25, 2024, 12), false));
  EXPECT_FALSE(DaylightInForce(r, At(6, 21, 2024, 12), false));
  EXPECT_TRUE(DaylightInForce(r, At(4, 7, 2024, 2.5), false));
  EXPECT_FALSE(DaylightInForce(r, At(4, 7, 2024, 3.01), false));
  EXPECT_FALSE(DaylightInForce(r, At(10, 6, 2024, 1.99), false));
  EXPECT_TRUE(DaylightInForce(r, At(10, 6, 2024, 2.0), false));
  // In standard time the end is at 2:00.
  EXPECT_FALSE(DaylightInForce(r, At(4, 7, 2024, 2.5), true));
  EXPECT_TRUE(DaylightInForce(r, At(4, 7, 2024, 1.5), true));
}

TEST(ZoneRule, LastWeekdayRulesAndAbsoluteDates) {
  ZoneInfo eu = UsEastern();
  eu.Bias = 0;
  eu.DaylightDate = ZoneTransition{0, 3, 0, 5, 1, 0};   // last Sunday of March
  eu.StandardDate = ZoneTransition{0, 10, 0, 5, 2, 0};  // last Sunday of October
  ZoneRule r = RuleFromInfo(eu, 2024);
  EXPECT_EQ(r.StartDay, 31);
  EXPECT_EQ(r.EndDay, 27);
  ZoneInfo abs = UsEastern();
  abs.DaylightDate = ZoneTransition{2024, 4, 3, 17, 2, 0};  // an absolute date: 17 April 2024
  ZoneRule a = RuleFromInfo(abs, 2024);
  EXPECT_EQ(a.StartMonth, 4);
  EXPECT_EQ(a.StartDay, 17);
}

TEST(ZoneRule, ZonesWithoutDaylightSavingAndBadData) {
  ZoneInfo none;
  none.Ok = true;
  none.Bias = -330;  // a half-hour zone
  none.StandardName = "India Standard Time";
  ZoneRule r = RuleFromInfo(none, 2024);
  EXPECT_FALSE(r.HasDaylight);
  EXPECT_EQ(r.Bias, -330);
  EXPECT_EQ(r.DaylightName, "There is no Daylight Zone here!");
  EXPECT_FALSE(DaylightInForce(r, At(7, 1, 2024, 12), false));
  EXPECT_DOUBLE_EQ(r.Start, JulianDay(12, 31, 2024));

  ZoneInfo bad = UsEastern();
  bad.DaylightDate.Day = 0;  // occurrence 0
  EXPECT_FALSE(RuleFromInfo(bad, 2024).HasDaylight);
  bad = UsEastern();
  bad.StandardDate.Month = 0;
  EXPECT_FALSE(RuleFromInfo(bad, 2024).HasDaylight);

  ZoneInfo unread;  // could not be read
  ZoneRule u = RuleFromInfo(unread, 2024);
  EXPECT_EQ(u.Bias, 0);
  EXPECT_EQ(u.StandardName, "Unknown Std Time Zone");
  EXPECT_EQ(u.DaylightName, "Unknown Day Time Zone");
  EXPECT_FALSE(u.HasDaylight);
}

TEST(ZoneOffset, FillsTheZoneStateForTheCurrentDate) {
  ZoneInfo z = UsEastern();
  SetZoneInfoOverride(&z);
  EXPECT_DOUBLE_EQ(ZoneOffsetFor(7, 1, 2024, 12.0), -5.0);
  EXPECT_TRUE(Zone.DaylightNow);
  EXPECT_EQ(Zone.StandardBias, 300);
  EXPECT_EQ(Zone.EffectiveBias, 240);
  EXPECT_EQ(Zone.NameInForce, "Eastern Daylight Time");
  EXPECT_DOUBLE_EQ(LocalShiftNowHours(), -4.0);
  ZoneOffsetFor(1, 15, 2024, 12.0);
  EXPECT_FALSE(Zone.DaylightNow);
  EXPECT_EQ(Zone.EffectiveBias, 300);
  EXPECT_EQ(Zone.NameInForce, "Eastern Standard Time");
  // The daylight amount is the zone's own.
  z.DaylightBias = -30;
  SetZoneInfoOverride(&z);
  ZoneOffsetFor(7, 1, 2024, 12.0);
  EXPECT_EQ(Zone.DaylightAmount, 30);
  EXPECT_EQ(Zone.EffectiveBias, 270);
  // An event's own moment uses the rule of its year.
  SetZoneInfoOverride(&z);
  EXPECT_TRUE(IsDaylightSavingAt(At(7, 1, 2031, 12)));
  EXPECT_FALSE(IsDaylightSavingAt(At(12, 1, 2031, 12)));
  SetZoneInfoOverride(nullptr);
}

TEST(ZoneOffset, PlatformZoneFollowsTheProcessZone) {
  // The test wrapper runs under America/New_York unless KEV_TZ says otherwise.
  ZoneInfo p = PlatformZoneInfo();
  ASSERT_TRUE(p.Ok);
  char tz[64] = {};
  GetEnvironmentVariableA("TZ", tz, sizeof tz);
  if (std::string(tz) == "America/New_York" || tz[0] == 0) {
    EXPECT_EQ(p.Bias, 300);
    EXPECT_EQ(ZoneOffsetFor(7, 1, 2024, 12.0), -5.0);
    EXPECT_TRUE(Zone.DaylightNow);
    ZoneOffsetFor(1, 15, 2024, 12.0);
    EXPECT_FALSE(Zone.DaylightNow);
  }
}

TEST(ZoneOffset, DumpTexts) {
  ZoneInfo z = UsEastern();
  SetZoneInfoOverride(&z);
  ZoneOffsetFor(7, 1, 2024, 12.0);
  std::string t = ZoneDumpText();
  EXPECT_NE(t.find("Win32 Standard Time Zone Bias: 300.000000 min\r\rAlmanack Time Zone Offset: -5.000000 hrs"), std::string::npos);
  EXPECT_NE(t.find("DST Currently in Effect? True\r\rCurrent Time Zone Name: Eastern Daylight Time"), std::string::npos);
  std::string d = DaylightDumpText(ReadTimeZone(2024));
  EXPECT_EQ(d.rfind("For the Year 2024...\r\rDST Starts: ", 0), 0u);
  EXPECT_NE(d.find("\r\rDST Ends: "), std::string::npos);
  SetZoneInfoOverride(nullptr);
}
