#include <gtest/gtest.h>

#include <cmath>

#include "astro_fixtures.h"
#include "planetaryhour.h"
#include "seasons.h"
#include "sun.h"

using namespace kev;

TEST(Sun, AlbanyInJune) {
  astrotest::DefaultStyles();
  // 21 June 2024 at Albany, Eastern Daylight Time: sunrise 5:17, sunset 8:37 p.m.
  SunDay d = SunDayWith(6, 21, 2024, 73.798889, 42.665833, -5.0, 1.0);
  EXPECT_NEAR(d.Sunrise, 5 + 17 / 60.0, 3 / 60.0);
  EXPECT_NEAR(d.Sunset, 20 + 37 / 60.0, 3 / 60.0);
  EXPECT_GT(d.Twilight, 0.5);
  EXPECT_LT(d.Twilight, 0.6);
  EXPECT_NEAR(d.Dawn, d.Sunrise - d.Twilight, 1e-9);
  EXPECT_NEAR(d.Daylight, 15.33, 0.1);
  EXPECT_EQ(d.SunriseText.substr(0, 2), "5:");
  EXPECT_EQ(d.SunriseText.substr(d.SunriseText.size() - 6), " morn.");
  EXPECT_EQ(d.SunsetText.substr(d.SunsetText.size() - 5), " eve.");
  EXPECT_EQ(d.DaylightText.substr(0, 4), "15h.");
  EXPECT_EQ(d.Sign.Index, 4);  // just past the solstice: Cancer, its first degree
  EXPECT_EQ(d.Sign.Degree, 0);
  EXPECT_EQ(d.SignSentence, "Sun in {0th{ degree of the Sign |D| ~Crabba,~ the {Crab fish;{");
  EXPECT_EQ(d.ConstSentence.rfind("also in {", 0), 0u);
  EXPECT_NE(d.ConstSentence.find("{ degree of the Constellation |C| ~Gemini,~ the {Twins;{"), std::string::npos);
}

TEST(Sun, PolarCases) {
  astrotest::DefaultStyles();
  // Tromso (69.65 N, 18.96 E) in zone +1: polar night in December, midnight sun in June.
  SunDay night = SunDayWith(12, 21, 2024, -18.96, 69.65, 1.0, 0.0);
  EXPECT_TRUE(night.PolarNight);
  EXPECT_EQ(night.Daylight, 0.0);
  EXPECT_DOUBLE_EQ(night.Sunrise, night.Sunset);
  EXPECT_NEAR(night.Sunrise, night.SolarNoon, 1e-9);
  EXPECT_EQ(night.DaylightText, "0h. 0m.");
  EXPECT_GE(night.Twilight, 0.0);
  EXPECT_LE(night.Dawn, night.Sunrise);

  SunDay day = SunDayWith(6, 21, 2024, -18.96, 69.65, 1.0, 1.0);
  EXPECT_TRUE(day.MidnightSun);
  EXPECT_EQ(day.Daylight, 24.0);
  EXPECT_EQ(day.DaylightText, "24h. 0m.");
  EXPECT_EQ(day.Twilight, 0.0);
  EXPECT_EQ(day.TwilightText, "0h. 0m.");

  // 65 N in June: the Sun never gets 6 degrees below the horizon, dawn and dusk at solar midnight.
  SunDay white = SunDayWith(6, 21, 2024, 20.0, 65.0, -1.0, 0.0);
  EXPECT_FALSE(white.MidnightSun);
  EXPECT_GT(white.Twilight, 0.0);
  EXPECT_NEAR(std::fmod(white.Dusk - white.SolarNoon + 48.0, 24.0), 12.0, 1e-6);
  EXPECT_NEAR(std::fmod(white.Dawn - white.SolarNoon + 48.0, 24.0), 12.0, 0.01);  // sunrise - twilight
  SunEventCalc c = SunEvent(DayOfYear(6, 21, 2024), 20.0, 65.0, kZenithCivil, false, -1.0);
  EXPECT_LT(c.CosH, -1.0);  // the civil cosine outside -1..1
  EXPECT_EQ(c.Polar, -1);
  // No negative lengths anywhere in the year at 60-70 degrees.
  for (double lat : {60.0, 63.0, 66.5, 68.0, 70.0})
    for (int doy = 1; doy <= 365; doy += 7) {
      CalDate dt = CalendarDate(JulianDay(1, doy, 2024));
      SunDay s = SunDayWith(dt.Month, dt.Day, dt.Year, -20.0, lat, 1.0, 0.0);
      EXPECT_GE(s.Daylight, 0.0);
      EXPECT_LE(s.Daylight, 24.0);
      EXPECT_GE(s.Twilight, 0.0);
      EXPECT_LE(std::fmod(s.Sunrise - s.Dawn + 48.0, 24.0), 12.0 + 1e-6) << lat << " " << doy;
    }
}

TEST(PlanetaryHour, DayAndNightHours) {
  // Sunday (weekday 2): first day hour Sun (4), first night hour Jupiter (2).
  PlanetaryHour a = PlanetaryHourWith(2, DayWindow::Of(6.0, 18.0), 12.0, 6.0);
  EXPECT_EQ(a.Number, 4);
  EXPECT_EQ(a.Name, "Sun");
  EXPECT_EQ(a.Glyph, "Q");
  EXPECT_EQ(a.Abbreviation, "su");
  EXPECT_EQ(a.Color, 255u | (255u << 8) | (176u << 16));
  EXPECT_EQ(PlanetaryHourWith(2, DayWindow::Of(6.0, 18.0), 12.0, 6.999).Number, 4);
  EXPECT_EQ(PlanetaryHourWith(2, DayWindow::Of(6.0, 18.0), 12.0, 7.0).Number, 5);   // Venus
  EXPECT_EQ(PlanetaryHourWith(2, DayWindow::Of(6.0, 18.0), 12.0, 17.99).Number, 1);  // 4 + 11 = 15 -> 1 Saturn
  EXPECT_EQ(PlanetaryHourWith(2, DayWindow::Of(6.0, 18.0), 12.0, 18.0).Number, 2);   // Jupiter
  EXPECT_EQ(PlanetaryHourWith(2, DayWindow::Of(6.0, 18.0), 12.0, 23.5).Number, 7);   // 2 + 5.5 -> 7 Moon
  // 0:30 on a Sunday before sunrise: from Saturday's first night hour, Mercury (6).
  PlanetaryHour b = PlanetaryHourWith(2, DayWindow::Of(6.0, 18.0), 12.0, 0.5);
  EXPECT_EQ(b.Number, (6 + 6) - 7);  // 6 + (0.5 + 24 - 18) / 1 = 12.5 -> 5 Venus
  EXPECT_EQ(PlanetaryHourWith(2, DayWindow::Of(6.0, 18.0), 12.0, 5.99).Number, (6 + 11) - 14);  // 17.99 -> 3 Mars
  // Saturday before sunrise counts from Friday's night (Mars).
  EXPECT_EQ(PlanetaryHourWith(1, DayWindow::Of(6.0, 18.0), 12.0, 0.0).Number, (3 + 6) - 7);
  // Unequal hours: daylight 15 h -> day hour 1.25 h, night hour 0.75 h.
  EXPECT_EQ(PlanetaryHourWith(2, DayWindow::Of(5.0, 20.0), 15.0, 6.24).Number, 4);
  EXPECT_EQ(PlanetaryHourWith(2, DayWindow::Of(5.0, 20.0), 15.0, 6.25).Number, 5);
  // Negative daylight: the timezone error with Mars's colour.
  PlanetaryHour e = PlanetaryHourWith(2, DayWindow::Of(6.0, 18.0), -1.0, 12.0);
  EXPECT_TRUE(e.TimezoneError);
  EXPECT_EQ(e.Name, "Timezone Error");
  EXPECT_EQ(e.Color, 255u);
  EXPECT_EQ(e.Glyph, "U");
  // No day or no night: one-hour steps from sunrise.
  EXPECT_EQ(PlanetaryHourWith(2, DayWindow::Of(12.0, 12.0), 0.0, 14.5).Number, 6);  // 4 + 2.5
  EXPECT_EQ(PlanetaryHourWith(2, DayWindow::Of(0.0, 0.0), 24.0, 3.0).Number, 7);    // 4 + 3
}

TEST(Seasons, MeanFormulaAndIterationPutTheEventsRight) {
  // 2024: March 20 03:06 UT, June 20 20:51, September 22 12:44, December 21 09:20.
  const double want[4] = {JulianDay(3, 20 + (3 + 6 / 60.0) / 24, 2024), JulianDay(6, 20 + (20 + 51 / 60.0) / 24, 2024),
                          JulianDay(9, 22 + (12 + 44 / 60.0) / 24, 2024), JulianDay(12, 21 + (9 + 20 / 60.0) / 24, 2024)};
  for (int k = 0; k < 4; ++k) EXPECT_NEAR(SeasonJd(k, 2024), want[k], 6 / 1440.0) << k;
}

TEST(Seasons, TextsInBothHemispheres) {
  astrotest::DefaultStyles();
  astrotest::Day day(3, 19, 2024, 12.0);  // New York: the equinox is at 23:06 daylight time
  SeasonStyle st;
  const char* names[12] = {"January", "February", "March", "April", "May", "June", "July", "August", "September", "October", "November", "December"};
  for (int m = 0; m < 12; ++m) st.MonthNames[m] = names[m];
  SeasonTexts t = SeasonsWith(3, 19, 2024, 12.0, -5.0, st);
  EXPECT_EQ(t.Year, "2024");
  EXPECT_TRUE(t.Events[0].Daylight);
  EXPECT_EQ(t.Lines[0].rfind("~Vernal Equinox~ (Spring begins) ~Today~ at 11:0", 0), 0u) << t.Lines[0];
  EXPECT_EQ(t.Lines[0].substr(t.Lines[0].size() - 9), " evening.");
  EXPECT_EQ(t.Lines[1], "Sun on Equator {N{, crosses the line North, enters the sign of {A{ ~Aries.~");
  EXPECT_EQ(t.Lines[2].rfind("~Summer Solstice~ (Summer begins) ~June 20th~ at ", 0), 0u) << t.Lines[2];
  EXPECT_EQ(t.Lines[3], "Sun Runs High {Q{, at Northern tropic (turn), enters the sign of {D{ ~Crabba.~");
  EXPECT_EQ(t.Lines[5], "Sun on Equator {O{, crosses the line South, enters the sign of {G{ ~Libra.~");
  EXPECT_EQ(t.Lines[7], "Sun Rides Low {R{, at Southern tropic (turn), enters the sign of {J{ ~Capricorn.~");
  EXPECT_EQ(t.Current, 3);  // before the March equinox: winter
  // After it: past tense.
  SeasonTexts later = SeasonsWith(4, 15, 2024, 12.0, -5.0, st);
  EXPECT_EQ(later.Lines[0].rfind("~Vernal Equinox~ (Spring began) ~March 19th~ at ", 0), 0u) << later.Lines[0];
  EXPECT_NE(later.Lines[1].find(", entered the sign of {A{"), std::string::npos);
  EXPECT_EQ(later.Current, 0);
  // Southern hemisphere: the March event is the autumnal equinox; April is season 2.
  st.Southern = true;
  SeasonTexts south = SeasonsWith(4, 15, 2024, 12.0, -5.0, st);
  EXPECT_EQ(south.Lines[0].rfind("~Autumnal Equinox~ (Fall began) ~March 19th~", 0), 0u) << south.Lines[0];
  EXPECT_EQ(south.Lines[2].rfind("~Winter Solstice~ (Winter begins)", 0), 0u);
  EXPECT_EQ(south.Current, 2);
  // No node glyph: the text goes without it.
  st.AscGlyph = '\x01';
  EXPECT_EQ(SeasonLine2(0, false, st), "Sun on Equator, crosses the line North, enters the sign of {A{ ~Aries.~");
  double E[4] = {10, 20, 30, 40};
  EXPECT_EQ(CurrentSeason(5, E, false), 3);
  EXPECT_EQ(CurrentSeason(10, E, false), 0);
  EXPECT_EQ(CurrentSeason(25, E, false), 1);
  EXPECT_EQ(CurrentSeason(35, E, false), 2);
  EXPECT_EQ(CurrentSeason(40, E, false), 3);
  EXPECT_EQ(CurrentSeason(25, E, true), 3);
}
