#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "moonrise.h"
#include "textutil.h"

using namespace kev;

namespace {

std::string Clock(int style, double h) {
  int hh = static_cast<int>(h), mm = static_cast<int>((h - hh) * 60);
  return std::to_string(style) + "|" + std::to_string(hh) + ":" + std::to_string(mm);
}

// A Moon that moves linearly in longitude; day 0 starts at local 0 h of the inputs' date.
struct LinearMoon {
  double Lon0 = 0, Rate = 13.176396 / 24.0, Lat = 0;
  double DayOffset = 0;  // days added to the local hour
  MoonSample operator()(double h) const {
    MoonSample s;
    s.Longitude = std::fmod(Lon0 + Rate * (DayOffset * 24.0 + h) + 3600.0, 360.0);
    s.Latitude = Lat;
    s.Rho = 1.0;
    s.Size = 0.5181;
    return s;
  }
};

RiseInputs Albany() {
  RiseInputs in;
  in.Latitude = 42.665833;
  in.Longitude = 73.798889;
  in.ZoneOffsetHours = -5;
  in.Month = 3;
  in.Day = 10;
  in.Year = 2025;
  in.Sun = DayWindow::Of(6.5, 18.0);
  in.Clock = Clock;
  return in;
}

TEST(RiseSteps, EclipticToEquatorial) {
  struct {
    double lon, lat, ra, dec;
  } cases[] = {{0, 0, 0, 0},
               {90, 0, 6, 23.441884},
               {180, 0, 12, 0},
               {270, 0, 18, -23.441884}};
  for (const auto& c : cases) {
    Equatorial e = EclipticToEquatorial(c.lon, c.lat);
    EXPECT_NEAR(e.Ra, c.ra, 1e-9) << c.lon;
    EXPECT_NEAR(e.Dec, c.dec, 1e-9) << c.lon;
  }
  // Latitude north of the ecliptic at the vernal point: declination b cos e, right ascension just
  // before 24 h.
  Equatorial e = EclipticToEquatorial(0, 5);
  EXPECT_NEAR(e.Dec, 4.5869, 1e-3);
  EXPECT_GT(e.Ra, 23.5);
  EXPECT_LT(e.Ra, 24.0);
}

TEST(RiseSteps, TopocentricParallax) {
  Equatorial geo{6.0, 0.0};
  // On the meridian the right ascension stays and the Moon is lowered towards the horizon.
  Equatorial t = Topocentric(geo, 0, 45, 60.268322);
  EXPECT_NEAR(t.Ra, 6.0, 1e-12);
  EXPECT_LT(t.Dec, 0);
  EXPECT_NEAR(t.Dec, -0.67, 0.02);  // about 57' x sin 45
  // At the equator and the horizon (hour angle -6 h) the whole parallax goes into right ascension:
  // a rising Moon appears later (greater right ascension).
  t = Topocentric(geo, -6, 0, 60.268322);
  EXPECT_NEAR((t.Ra - 6.0) * 15.0, 0.9508, 0.001);
  EXPECT_NEAR(t.Dec, 0, 1e-9);
  t = Topocentric(geo, 6, 0, 60.268322);
  EXPECT_NEAR((t.Ra - 6.0) * 15.0, -0.9508, 0.001);
}

TEST(RiseSteps, HorizonHourAngleAndShift) {
  double h = 0;
  ASSERT_TRUE(HorizonHourAngle(0, 20, &h));
  EXPECT_NEAR(h, 6.0, 1e-12);
  ASSERT_TRUE(HorizonHourAngle(42.665833, 0, &h));
  EXPECT_NEAR(h, 6.0, 1e-12);
  ASSERT_TRUE(HorizonHourAngle(45, 20, &h));
  EXPECT_NEAR(h, 7.4229, 1e-3);  // arccos(-tan 45 tan 20) = 111.34 degrees
  // The Moon never sets (north) or never rises (south) at 70 degrees with 25 degrees declination.
  EXPECT_FALSE(HorizonHourAngle(70, 25, &h));
  EXPECT_FALSE(HorizonHourAngle(70, -25, &h));
  EXPECT_FALSE(HorizonHourAngle(-70, 25, &h));

  // At the equator with the Moon on the equator the shift is the depression itself: 240 s per degree.
  double s = 0;
  ASSERT_TRUE(RiseSetShift(0, 0, 0.5181, &s));
  EXPECT_NEAR(s, 240.0 * (0.5181 / 2 + 0.56666666667) / 3600.0, 1e-9);
  ASSERT_TRUE(RiseSetShift(42.67, 10, 0.5181, &s));
  EXPECT_GT(s, 240.0 * 0.8257 / 3600.0);
  EXPECT_FALSE(RiseSetShift(70, 25, 0.5181, &s));  // sin lat > cos dec
}

TEST(RiseSteps, InterpolatedSiderealTime) {
  EXPECT_NEAR(InterpolateSidereal(5.0, 5.0), 5.0, 1e-12);
  EXPECT_NEAR(InterpolateSidereal(5.0, 5.5), 12.03 * 5.0 / (12.03 - 0.5), 1e-12);
  // Past 24 h between the instants: the 12 h value counts from the next sidereal day.
  EXPECT_NEAR(InterpolateSidereal(23.5, 0.2), std::fmod(12.03 * 23.5 / (12.03 + 23.5 - 24.2), 24.0),
              1e-12);
  double t = InterpolateSidereal(23.9, 0.3);
  EXPECT_GE(t, 0.0);
  EXPECT_LT(t, 24.0);
}

TEST(RiseSteps, SiderealToLocalTime) {
  // Greenwich sidereal 4h 40m 5.23s on 22 April 1980 is 14h 36m 51.67s universal time.
  double gst = 4 + 40 / 60.0 + 5.23 / 3600.0;
  EXPECT_NEAR(SiderealToLocal(gst, 0, 4, 22, 1980, 0, 0), 14 + 36 / 60.0 + 51.67 / 3600.0, 2 / 3600.0);
  // West longitude and the zone: the same moment in Albany's standard and daylight time.
  double lst = gst - 73.798889 / 15.0;
  EXPECT_NEAR(SiderealToLocal(lst, 73.798889, 4, 22, 1980, -5, 0), 9.6143, 1e-3);
  EXPECT_NEAR(SiderealToLocal(lst, 73.798889, 4, 22, 1980, -5, 1), 10.6143, 1e-3);
  // Wrapping: negative local times come into the day, the last two minutes become midnight.
  double ut = SiderealToLocal(gst, 0, 4, 22, 1980, 0, 0);
  EXPECT_NEAR(SiderealToLocal(gst, 0, 4, 22, 1980, 10.0 - ut, 0), 10.0, 1e-9);
  EXPECT_NEAR(SiderealToLocal(gst, 0, 4, 22, 1980, -ut - 1.0, 0), 23.0, 1e-9);
  EXPECT_NEAR(SiderealToLocal(gst, 0, 4, 22, 1980, 23.96 - ut, 0), 23.96, 1e-9);
  EXPECT_EQ(SiderealToLocal(gst, 0, 4, 22, 1980, 23.98 - ut, 0), 0.0);  // 23:59 becomes 0:00
  EXPECT_NEAR(SiderealToLocal(gst, 0, 4, 22, 1980, 24.5 - ut, 0), 0.5, 1e-9);
}

TEST(RiseSteps, OccursUnlessEstimateAndFinalStraddleMidnight) {
  struct {
    double estimate, final;
    bool straddles;
  } cases[] = {{23.9, 0.0, true}, {0.1, 23.95, true}, {18.0, 5.99, true}, {17.99, 0.5, false},
               {23.5, 23.7, false}, {0.2, 0.1, false}, {6.0, 23.0, false}, {12.0, 12.2, false}};
  for (const auto& c : cases)
    EXPECT_EQ(StraddlesMidnight(c.estimate, c.final), c.straddles) << c.estimate << " " << c.final;
}

TEST(RiseTexts, CompassWords) {
  struct {
    double az;
    const char* word;
  } cases[] = {{0, "North."},       {5.6, "North."},    {5.7, "N. by E."}, {11.25, "N. by E."},
               {45, "N.E."},        {67.5, "E.N.E."},   {90, "East."},     {101.25, "E. by S."},
               {112.5, "E.S.E."},   {180, "South."},    {247.5, "W.S.W."}, {258.75, "W. by S."},
               {270, "West."},      {292.5, "W.N.W."},  {348.75, "N. by W."}, {354.3, "N. by W."},
               {354.5, "North."},   {360, "North."}};
  for (const auto& c : cases) EXPECT_STREQ(CompassWord(c.az), c.word) << c.az;
}

TEST(RiseTexts, Labels) {
  struct {
    int kind, style;
    double lat;
    const char* label;
  } cases[] = {{kMoonrise, 0, 42, "Moonrise: "},   {kMoonset, 3, -30, "Moonset: "},
               {kTransit, 0, 42, "Souths: "},      {kTransit, 0, 0, "Souths: "},
               {kTransit, 0, -33.9, "Norths: "},   {kTransit, 1, -33.9, "Transits: "},
               {kTransit, 2, 42, "On Meridian: "}, {kTransit, 3, 42, "In Meridian: "},
               {kTransit, 4, 42, "Culminates: "},  {kTransit, 5, -10, "Midheaven: "}};
  for (const auto& c : cases)
    EXPECT_STREQ(DiurnalLabel(c.kind, c.style, c.lat), c.label) << c.kind << " " << c.style;
}

TEST(RiseTexts, TransitHeightAndHorizon) {
  struct {
    double lat, dec;
    const char* detail;
  } cases[] = {{42.665833, 10.2, "58\xB0 above Southern Horizon."},
               {42.665833, -28.4, "19\xB0 above Southern Horizon."},
               // Tropics, the Moon on the pole side of the zenith: never above 90 degrees.
               {0, 20, "70\xB0 above Northern Horizon."},
               {10, 25, "75\xB0 above Northern Horizon."},
               {-33.87, 10, "46\xB0 above Northern Horizon."},
               {-33.87, -40, "84\xB0 above Southern Horizon."},
               {51.5, 51.5, "90\xB0 above Southern Horizon."}};
  for (const auto& c : cases) EXPECT_EQ(TransitDetail(c.lat, c.dec), c.detail) << c.lat << " " << c.dec;
}

TEST(RiseTexts, CircumpolarMessage) {
  EXPECT_EQ(CircumpolarMessage(28.5), "Object Circumpolar or Invisible at Decl 28.500\xF8");
  EXPECT_EQ(CircumpolarMessage(-5.25), "Object Circumpolar or Invisible at Decl -5.250\xF8");
}

// A Moon standing still on the equator at the equator: rise, transit and set six sidereal hours
// apart, widened by the depression shift, transit 90 - |0 - dec| high.
TEST(RiseDay, FixedMoonIsSymmetricAboutTransit) {
  RiseInputs in = Albany();
  in.Latitude = 0;
  in.Longitude = 0;
  in.ZoneOffsetHours = 0;
  in.Month = 9;  // sidereal time about 0 h at 0 h UT: the three events fall in one sidereal day
  in.Day = 23;
  in.MoonAt = [](double) { return MoonSample{180.0, 0.0, 1.0, 0.5181}; };
  DiurnalDay d = ComputeDiurnalEvents(in);
  const DiurnalEvent &r = d.ByKind[kMoonrise], &t = d.ByKind[kTransit], &s = d.ByKind[kMoonset];
  ASSERT_TRUE(r.HasTime && t.HasTime && s.HasTime);
  auto gap = [](double a, double b) { return std::fmod(b - a + 48.0, 24.0); };
  // Parallax makes the rising later and the setting earlier; the depression works the other way.
  EXPECT_NEAR(gap(r.Time, t.Time), gap(t.Time, s.Time), 2 / 60.0);
  EXPECT_NEAR(gap(r.Time, s.Time), 12 * 0.99727 + 2 * (0.8257 - 0.9508) * 240 / 3600 * 0.99727, 2 / 60.0);
  EXPECT_EQ(r.Detail, "East.");
  EXPECT_EQ(s.Detail, "West.");
  EXPECT_EQ(t.Detail.rfind("90\xB0 above ", 0), 0u) << t.Detail;
  EXPECT_TRUE(d.Warnings.empty());
}

TEST(RiseDay, CaptionsMarksAndRecord) {
  RiseInputs in = Albany();
  in.MoonAt = LinearMoon{200.0};
  in.PreviousCaption[0] = "old rise";
  DiurnalDay d = ComputeDiurnalEvents(in);
  for (const DiurnalEvent& ev : d.ByKind) {
    ASSERT_TRUE(ev.HasTime);
    ASSERT_TRUE(ev.Occurs) << ev.Kind;
    const char* mark = (6.5 <= ev.Time && ev.Time <= 18.0) ? "~" : "^";
    EXPECT_EQ(ev.Caption, std::string(mark) + DiurnalLabel(ev.Kind, 0, in.Latitude) + mark +
                              Clock(2, ev.Time));
    EXPECT_LT(std::fabs(ev.Time - ev.Estimate), 1.5) << ev.Kind;
  }
  TDiurnalEvents rec = DiurnalRecord(d);
  for (int i = 0; i < 3; ++i) {
    const DiurnalEvent& ev = d.ByKind[d.Order[i]];
    EXPECT_EQ(ShortString(rec.Events[i].Caption), ev.Caption);
    EXPECT_EQ(ShortString(rec.Events[i].Detail), ev.Detail);
    EXPECT_EQ(rec.Events[i].Occurs, 1);
    if (i > 0) {
      EXPECT_LE(d.ByKind[d.Order[i - 1]].Time, ev.Time);
    }
  }
}

TEST(RiseDay, SouthernPlaceWithSouthsStyle) {
  RiseInputs in = Albany();
  in.Latitude = -33.8688;
  in.Longitude = -151.2093;
  in.ZoneOffsetHours = 10;
  in.MoonAt = LinearMoon{60.0};
  DiurnalDay d = ComputeDiurnalEvents(in);
  const DiurnalEvent& t = d.ByKind[kTransit];
  ASSERT_TRUE(t.Occurs);
  EXPECT_NE(t.Caption.find("Norths: "), std::string::npos) << t.Caption;
  EXPECT_NE(t.Detail.find(" above Northern Horizon."), std::string::npos) << t.Detail;
}

// A month of a steadily moving Moon: every day has two or three events in time order; on the day
// that the rise slips past midnight it does not occur and lies near midnight.
TEST(RiseDay, DayWithoutMoonrise) {
  int withoutRise = 0;
  for (int day = 0; day < 30; ++day) {
    RiseInputs in = Albany();
    LinearMoon moon{100.0};
    moon.DayOffset = day;
    in.MoonAt = moon;
    DiurnalDay d = ComputeDiurnalEvents(in);
    int occurring = 0;
    for (const DiurnalEvent& ev : d.ByKind) occurring += ev.Occurs;
    EXPECT_GE(occurring, 2) << day;
    EXPECT_TRUE(d.Warnings.empty()) << day;
    for (int i = 1; i < 3; ++i) EXPECT_LE(d.ByKind[d.Order[i - 1]].Time, d.ByKind[d.Order[i]].Time);
    if (!d.ByKind[kMoonrise].Occurs) {
      ++withoutRise;
      double t = d.ByKind[kMoonrise].Time;
      EXPECT_TRUE(t < 1.0 || t > 23.0) << t;
      EXPECT_EQ(d.ByKind[kMoonrise].Caption, "");  // no previous caption
      EXPECT_EQ(d.Order[0], kMoonrise);
    }
  }
  EXPECT_GE(withoutRise, 1);
}

TEST(RiseDay, MoonThatNeitherRisesNorSets) {
  RiseInputs in = Albany();
  in.Latitude = 69.65;  // Tromso
  in.Longitude = -18.96;
  in.ZoneOffsetHours = 1;
  in.PreviousCaption[kMoonrise] = "^Moonrise: ^1:00 morn.";
  in.PreviousDetail[kMoonrise] = "N.E.";
  for (double lon : {90.0, 270.0}) {  // always up, never up
    in.MoonAt = LinearMoon{lon, 0.0, 0.0};
    DiurnalDay d = ComputeDiurnalEvents(in);
    for (int kind : {kMoonrise, kMoonset}) {
      const DiurnalEvent& ev = d.ByKind[kind];
      EXPECT_FALSE(ev.Occurs) << lon;
      EXPECT_FALSE(ev.HasTime);
      EXPECT_EQ(ev.Time, 0.0);
      EXPECT_EQ(ev.Detail, "");
    }
    EXPECT_EQ(d.ByKind[kMoonrise].Caption, "^Moonrise: ^1:00 morn.");
    EXPECT_TRUE(d.ByKind[kTransit].Occurs);
    ASSERT_EQ(d.Warnings.size(), 2u);
    EXPECT_EQ(d.Warnings[0].Routine, "RiseSetDir");
    EXPECT_EQ(d.Warnings[0].Message, CircumpolarMessage(lon == 90.0 ? 23.441884 : -23.441884));
    EXPECT_EQ(d.Warnings[1].Routine, "SortMoonTimes");
    EXPECT_EQ(d.Warnings[1].Message, "Number of Diurnal Moon Events Not 2 or 3");
    TDiurnalEvents rec = DiurnalRecord(d);
    EXPECT_EQ(rec.Events[0].Occurs + rec.Events[1].Occurs + rec.Events[2].Occurs, 1);
  }
  // The always-up Moon passes high in the south, the never-up one below the horizon.
  in.MoonAt = LinearMoon{90.0, 0.0, 0.0};
  EXPECT_EQ(ComputeDiurnalEvents(in).ByKind[kTransit].Detail.find("43\xB0"), 0u);
}

}  // namespace
