// The latitude and longitude texts, the longitude check against the zone and the zone texts.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "dialogs/placetext.h"
#include "dialogs/zonetext.h"

using namespace orvia;

namespace {

std::string P(const char* d, const char* m, const char* s, char letter) {
  return std::string(d) + "\xB0 " + m + "' " + s + "\" " + letter;
}

}  // namespace

TEST(PlaceText, NormalisesLatitudes) {
  struct Case {
    const char* typed;
    std::string shown;
  } cases[] = {
      {"23 30 0 s", P("23", "30", "0", 'S')},
      {"23 30", P("23", "30", "0", 'N')},
      {"42.6658", P("42", "39", "56", 'N')},  // truncated at each step
      {"23.5 S", P("23", "30", "0", 'S')},
      {"-23.5", P("23", "30", "0", 'S')},
      {"1,5", P("0", "0", "0", 'N')},
      {"42\xB0 39' 57\" N", P("42", "39", "57", 'N')},
      {"42 39 57 N S", P("42", "39", "57", 'S')},
      {"042 7 08", P("042", "7", "08", 'N')},        // digits kept as typed
      {"89 60 0", P("89", "60", "0", 'N')},          // the library adds 60 minutes itself
      {"95 0 0", P("90", "0", "0", 'N')},            // capped at the pole
      {"90 0 0 s", P("90", "0", "0", 'S')},
      {"90 0 1 S", P("90", "0", "0", 'S')},          // judged on the whole value
      {"89 59 3600", P("90", "0", "0", 'N')},
      {"123456789012 0 0", P("90", "0", "0", 'N')},  // an eight-digit run is still capped
      {"99999999 99999999 99999999", P("90", "0", "0", 'N')},
      {"123.5", P("90", "0", "0", 'N')},
      {"1E400.5", P("90", "0", "0", 'N')},           // a huge decimal never reaches an integer
      {"", P("0", "0", "0", 'N')},
      {"north", P("0", "0", "0", 'N')},
      {"\xFF\x01 12", P("12", "0", "0", 'N')},
  };
  for (const Case& c : cases) EXPECT_EQ(NormalisePlaceText(false, c.typed), c.shown) << c.typed;
}

TEST(PlaceText, NormalisesLongitudes) {
  struct Case {
    const char* typed;
    std::string shown;
  } cases[] = {
      {"-75.5", P("75", "30", "0", 'E')},
      {"75.5", P("75", "30", "0", 'W')},
      {"0.0", P("0", "0", "0", 'W')},
      {"1,5", P("0", "0", "0", 'W')},
      {"73 47 56 w", P("73", "47", "56", 'W')},
      {"2 20 0 e", P("2", "20", "0", 'E')},
      {"10 0 0 E W", P("10", "0", "0", 'W')},
      {"95 0 0", P("95", "0", "0", 'W')},
      {"190 0 0 E", P("180", "0", "0", 'E')},
      {"180 0 0 E", P("180", "0", "0", 'E')},
      {"-181.25", P("180", "0", "0", 'E')},
      {"  151.2167 e", P("151", "13", "0", 'E')},
  };
  for (const Case& c : cases) EXPECT_EQ(NormalisePlaceText(true, c.typed), c.shown) << c.typed;
}

TEST(PlaceText, DecimalDegrees) {
  struct Case {
    bool lon;
    const char* typed;
    const char* result;
  } cases[] = {
      {false, "42.6658", "42 39 56 N"},  {false, "-0.5", "0 30 0 S"},     {true, "-75.5", "75 30 0 E"},
      {true, "75.5x", "75 30 0 W"},      {true, "E 3.25", "0 0 0 E"},     {true, ".5", "0 30 0 W"},
      {false, "12.5 N S", "12 30 0 S"},  {true, "-1e1000.", "180 0 0 E"}, {false, "garbage.", "0 0 0 N"},
  };
  for (const Case& c : cases) EXPECT_EQ(DecimalToPlaceText(c.lon, c.typed), c.result) << c.typed;
}

TEST(PlaceText, ParsesDegrees) {
  struct Case {
    const char* text;
    double degrees;  // < 0: ERROR
  } cases[] = {
      {"42\xB0 39' 57\" N", 42 + 39 / 60.0 + 57 / 3600.0},
      {"73\xB0 47' 56\" W", 73 + 47 / 60.0 + 56 / 3600.0},
      {"-75 30 0", 75.5},
      {"12 30", 12.5},
      {"12345678 30 0", 12345678.5},
      {"1234", -1},
      {"12.5 N", -1},
      {"1,5 0 0", -1},
      {"   12 ", -1},
      {"+-7 30 0", -1},
      {"abc def", -1},
      {"", -1},
  };
  for (const Case& c : cases) {
    std::string text = c.text;
    const double v = ParsePlaceDegrees(text);
    if (c.degrees < 0) {
      EXPECT_EQ(v, 0) << c.text;
      EXPECT_EQ(text, "ERROR") << c.text;
    } else {
      EXPECT_NEAR(v, c.degrees, 1e-9) << c.text;
      EXPECT_EQ(text, c.text);
    }
  }
}

TEST(PlaceText, LongitudeAgainstZone) {
  struct Case {
    const char* lon;
    int offset;
    bool fits;
  } cases[] = {
      {"75\xB0 0' 0\" W", 300, true},   {"75\xB0 0' 0\" W", 360, true},  {"90\xB0 0' 0\" W", 300, false},
      {"73\xB0 47' 56\" W", 300, true}, {"2\xB0 20' 0\" E", -60, true},  {"37\xB0 30' 0\" W", 240, false},
      {"52\xB0 30' 0\" W", 240, true},  {"7\xB0 30' 0\" E", 60, true},   {"88\xB0 22' 0\" E", -330, false},
      {"ERROR", 0, true},               {"ERROR", 300, false},
  };
  // 37.5 and 52.5 degrees are 2.5 and 3.5 hours: halves go to the even hour.
  for (const Case& c : cases) EXPECT_EQ(LongitudeFitsZone(c.lon, c.offset), c.fits) << c.lon << " " << c.offset;
}

namespace {

TZoneWords Words() {
  TZoneWords w;
  const char* months[] = {"January", "February", "March",     "April",   "May",      "June",
                          "July",    "August",   "September", "October", "November", "December"};
  const char* days[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
  for (int i = 0; i < 12; ++i) w.MonthNames[i] = months[i];
  for (int i = 0; i < 7; ++i) w.DayNames[i] = days[i];
  w.TimeText = [](int h, int m) {
    char b[16];
    std::snprintf(b, sizeof b, "%d:%02d %s", h % 12 == 0 ? 12 : h % 12, m, h < 12 ? "AM" : "PM");
    return std::string(b);
  };
  w.LongDateText = [](const SYSTEMTIME& d) {
    return "long " + std::to_string(d.wYear) + "-" + std::to_string(d.wMonth) + "-" + std::to_string(d.wDay);
  };
  return w;
}

void SetName(WCHAR* field, const wchar_t* name) {
  for (int i = 0; i < 31 && (field[i] = name[i]) != 0; ++i) {
  }
}

SYSTEMTIME Rule(int year, int month, int dayOfWeek, int day, int hour) {
  SYSTEMTIME s{};
  s.wYear = static_cast<WORD>(year);
  s.wMonth = static_cast<WORD>(month);
  s.wDayOfWeek = static_cast<WORD>(dayOfWeek);
  s.wDay = static_cast<WORD>(day);
  s.wHour = static_cast<WORD>(hour);
  return s;
}

TZoneReading Zone(DWORD state, int bias, int standardBias, int daylightBias, const wchar_t* standard,
                  const wchar_t* daylight) {
  TZoneReading z;
  z.State = state;
  z.Info.Bias = bias;
  z.Info.StandardBias = standardBias;
  z.Info.DaylightBias = daylightBias;
  SetName(z.Info.StandardName, standard);
  SetName(z.Info.DaylightName, daylight);
  return z;
}

}  // namespace

TEST(ZoneText, EveryStateAndRule) {
  const TZoneWords w = Words();
  TZoneReading ny = Zone(TIME_ZONE_ID_STANDARD, 300, 0, -60, L"Eastern Standard Time", L"Eastern Daylight Time");
  ny.Info.DaylightDate = Rule(0, 3, 0, 2, 2);
  ny.Info.StandardDate = Rule(0, 11, 0, 1, 2);
  TZoneTexts t = DescribeZone(ny, w);
  EXPECT_EQ(t.ZoneText, "Eastern Standard Time (GMT-5.0)");
  EXPECT_EQ(t.DaylightStart, "2nd Sunday in March at 2:00 AM");
  EXPECT_EQ(t.DaylightEnd, "1st Sunday in November at 2:00 AM");
  EXPECT_EQ(t.Offset, 300);
  EXPECT_EQ(t.StandardOffset, 300);

  ny.State = TIME_ZONE_ID_DAYLIGHT;
  t = DescribeZone(ny, w);
  EXPECT_EQ(t.ZoneText, "Eastern Daylight Time (GMT-4.0)");
  EXPECT_EQ(t.Offset, 240);
  EXPECT_EQ(t.StandardOffset, 300);  // the longitude check keeps the standard offset

  // An eastern zone with its last-week rule; a fixed-date rule is the locale's long date.
  TZoneReading cet = Zone(TIME_ZONE_ID_STANDARD, -60, 0, -60, L"Romance Standard Time", L"Romance Daylight Time");
  cet.Info.DaylightDate = Rule(0, 3, 0, 5, 2);
  cet.Info.StandardDate = Rule(2027, 10, 0, 31, 3);
  t = DescribeZone(cet, w);
  EXPECT_EQ(t.ZoneText, "Romance Standard Time (GMT+1.0)");
  EXPECT_EQ(t.DaylightStart, "Last Sunday in March at 2:00 AM");
  EXPECT_EQ(t.DaylightEnd, "long 2027-10-31");
  EXPECT_EQ(t.StandardOffset, -60);

  // A half-hour zone without daylight saving.
  t = DescribeZone(Zone(TIME_ZONE_ID_UNKNOWN, -330, 0, 0, L"India Standard Time", L""), w);
  EXPECT_EQ(t.ZoneText, "India Standard Time (GMT+5.5)");
  EXPECT_EQ(t.DaylightStart, "Not Applicable");
  EXPECT_EQ(t.DaylightEnd, "Not Applicable");
  EXPECT_EQ(t.Offset, -330);

  // A rule of all zeros is no daylight saving, whatever the state says.
  t = DescribeZone(Zone(TIME_ZONE_ID_STANDARD, -570, 0, -60, L"Cen. Australia Standard Time", L"x"), w);
  EXPECT_EQ(t.ZoneText, "Cen. Australia Standard Time (GMT+9.5)");
  EXPECT_EQ(t.DaylightStart, "Not Applicable");

  t = DescribeZone(Zone(TIME_ZONE_ID_INVALID, 300, 0, -60, L"Eastern Standard Time", L""), w);
  EXPECT_EQ(t.ZoneText, "Invalid Time Zone (GMT-0.0)");
  EXPECT_EQ(t.Offset, 0);
  t = DescribeZone(Zone(7, 300, 0, -60, L"Eastern Standard Time", L""), w);
  EXPECT_EQ(t.ZoneText, "Unknown Error in Time Zone Processing (GMT-0.0)");
  EXPECT_EQ(t.Offset, 0);
}

TEST(ZoneText, RecurringRuleWeeks) {
  const TZoneWords w = Words();
  const char* weeks[] = {"1st", "2nd", "3rd", "4th", "Last"};
  for (int week = 1; week <= 5; ++week)
    EXPECT_EQ(DescribeZoneRule(Rule(0, 4, 6, week, 14), w),
              std::string(weeks[week - 1]) + " Saturday in April at 2:00 PM");
}
