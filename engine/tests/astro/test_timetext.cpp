#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "astro_fixtures.h"
#include "timetext.h"

using namespace kev;

TEST(TimeText, SplitHours) {
  HourMinute a = SplitHours(10.9999, true);
  EXPECT_EQ(a.Hour, 11);
  EXPECT_EQ(a.Minute, 0);
  HourMinute b = SplitHours(10.9999, false);
  EXPECT_EQ(b.Hour, 10);
  EXPECT_EQ(b.Minute, 59);
  HourMinute c = SplitHours(-1.5, false);
  EXPECT_EQ(c.Hour, 22);
  EXPECT_EQ(c.Minute, 30);
  HourMinute d = SplitHours(25.25, false);
  EXPECT_EQ(d.Hour, 1);
  EXPECT_EQ(d.Minute, 15);
  HourMinute e = SplitHours(23.9999, true);  // 24:00 becomes 0:00
  EXPECT_EQ(e.Hour, 0);
  EXPECT_EQ(e.Minute, 0);
}

TEST(TimeText, ClockTextStyles) {
  EXPECT_EQ(ClockTextWith(3, 23.99, ":"), "11:59 evening.");
  EXPECT_EQ(ClockTextWith(3, 0.5, ":"), "12:30 morning.");
  EXPECT_EQ(ClockTextWith(0, 6.06, ":"), "6:03a");
  EXPECT_EQ(ClockTextWith(0, 12.0, ":"), "12:00p");
  EXPECT_EQ(ClockTextWith(1, 13.75, ":"), "1:45 ev.");
  EXPECT_EQ(ClockTextWith(2, 9.5, "."), "9.30 morn.");
  EXPECT_EQ(ClockTextWith(2, 21.5, ":"), "9:30 eve.");
  EXPECT_EQ(ClockTextWith(0, -1.0, ":"), "11:00p");
  EXPECT_EQ(ClockTextWith(0, 25.0, ":"), "1:00a");
  EXPECT_EQ(ClockTextWith(3, 23.99, "::"), "11::59 evening");  // at most 14 characters
}

TEST(TimeText, PhaseTimeAndDurations) {
  EXPECT_EQ(PhaseTimeTextWith(13.5, false), "1h. 30m.~ evening.");
  EXPECT_EQ(PhaseTimeTextWith(13.5, true), "13h. 30m.~ evening.");
  EXPECT_EQ(PhaseTimeTextWith(0.1, false), "12h. 6m.~ morning.");
  EXPECT_EQ(PhaseTimeTextWith(0.1, true), "0h. 6m.~ morning.");
  EXPECT_EQ(PhaseTimeTextWith(23.9999999, false), "11h. 59m.~ evening.");
  EXPECT_EQ(DurationText(9.75), "9h. 45m.");
  EXPECT_EQ(DurationText(14.999), "14h. 59m.");
}

namespace {
// Sets a locale value of the user for a test and restores it.
struct LocaleValue {
  LCTYPE type;
  char old[80] = {};
  LocaleValue(LCTYPE t, const char* value) : type(t) {
    GetLocaleInfoA(LOCALE_USER_DEFAULT, type, old, sizeof old);
    SetLocaleInfoA(LOCALE_USER_DEFAULT, type, value);
  }
  ~LocaleValue() { SetLocaleInfoA(LOCALE_USER_DEFAULT, type, old); }
};
}  // namespace

TEST(TimeText, TwentyFourHourLocale) {
  {
    LocaleValue fmt(LOCALE_STIMEFORMAT, "HH:mm:ss");
    LocaleValue itime(LOCALE_ITIME, "1");
    EXPECT_TRUE(Locale24Hour());
    EXPECT_EQ(PhaseTimeText(13.5), "13h. 30m.~ evening.");
    g.S.UseSystemTimeFormat = true;
    EXPECT_EQ(ClockText(0, 13.5), "13:30");
    g.S.UseSystemTimeFormat = false;
  }
  {
    LocaleValue fmt(LOCALE_STIMEFORMAT, "h:mm:ss tt");
    LocaleValue itime(LOCALE_ITIME, "0");
    EXPECT_FALSE(Locale24Hour());
    EXPECT_EQ(PhaseTimeText(13.5), "1h. 30m.~ evening.");
    g.S.UseSystemTimeFormat = true;
    EXPECT_EQ(ClockText(0, 13.5), "1:30 PM");
    g.S.UseSystemTimeFormat = false;
  }
}

TEST(TimeText, SeparatorFromTheIntlProfileThenTheLocale) {
  char old[16] = {};
  GetProfileStringA("intl", "sTime", "", old, sizeof old);
  WriteProfileStringA("intl", "sTime", ".");
  EXPECT_EQ(ClockSeparator(), ".");
  g.S.UseSystemTimeFormat = false;
  EXPECT_EQ(ClockText(0, 13.5), "1.30p");
  WriteProfileStringA("intl", "sTime", nullptr);
  {
    LocaleValue sep(LOCALE_STIME, ":");
    EXPECT_EQ(ClockSeparator(), ":");
    EXPECT_EQ(ClockText(3, 0.5), "12:30 morning.");
  }
  if (old[0]) WriteProfileStringA("intl", "sTime", old);
}
