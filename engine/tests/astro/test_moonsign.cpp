#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "astro_fixtures.h"
#include "moonsign.h"
#include "warnlog.h"

using namespace kev;

namespace {
int Const(double lon) { return ConstellationSign(lon, BandKind::Constellation).Index; }
int Sign(double lon) { return ConstellationSign(lon, BandKind::Sign).Index; }
[[noreturn]] void Throwing(const char* routine, const char* message) {
  throw std::runtime_error(std::string(routine) + ": " + message);
}
}  // namespace

TEST(Classifier, ConstellationBoundaries) {
  astrotest::DefaultStyles();
  EXPECT_EQ(Const(28.0), 2);
  EXPECT_EQ(Const(27.99), 1);
  EXPECT_EQ(Const(359.5), 14);
  EXPECT_EQ(Const(0.0), 1);
  EXPECT_EQ(Const(246.99), 9);
  EXPECT_EQ(Const(247.0), 10);
  EXPECT_EQ(Const(351.0), 14);
  // Normalised first.
  EXPECT_EQ(Const(-0.5), 14);
  EXPECT_EQ(Const(360.0), 1);
  EXPECT_EQ(Const(388.0), 2);
  EXPECT_EQ(Const(1000.0), Const(280.0));
  Classification o = ConstellationSign(250.0, BandKind::Constellation);
  EXPECT_EQ(o.Name, "Ophiuchus");
  EXPECT_EQ(o.CommonName, "Serpent-Holder");
  EXPECT_EQ(o.Degree, 3);
  EXPECT_EQ(o.Width, 19);
  EXPECT_EQ(o.Percent, 15);
  EXPECT_EQ(o.Glyph, 'P');
  EXPECT_EQ(ConstellationSign(10.0, BandKind::Constellation).Glyph, 'A' + 11);
  EXPECT_EQ(ConstellationSign(30.0, BandKind::Constellation).Glyph, 'A');
  EXPECT_EQ(ConstellationSign(280.0, BandKind::Constellation, true).Name, "Sag");
  EXPECT_EQ(ConstellationSign(280.0, BandKind::Constellation).CommonName, "Archer");
}

TEST(Classifier, Signs) {
  astrotest::DefaultStyles();
  EXPECT_EQ(Sign(0.0), 1);
  EXPECT_EQ(Sign(29.999), 1);
  EXPECT_EQ(Sign(30.0), 2);
  EXPECT_EQ(Sign(359.99), 12);
  Classification s = ConstellationSign(245.5, BandKind::Sign);
  EXPECT_EQ(s.Name, "Sagittarius");
  EXPECT_EQ(s.CommonName, "Bowman");
  EXPECT_EQ(s.Degree, 5);
  EXPECT_EQ(s.Width, 30);
  EXPECT_EQ(s.Percent, 16);
  EXPECT_EQ(s.Glyph, 'A' + 8);
  EXPECT_EQ(ConstellationSign(100.0, BandKind::Sign).Name, "Crabba");
  EXPECT_EQ(ConstellationSign(100.0, BandKind::Sign, true).Name, "Cra");
}

TEST(Classifier, CrabTerm) {
  astrotest::DefaultStyles();
  g.S.CrabTerm = "Moonchild";
  EXPECT_EQ(ConstellationSign(100.0, BandKind::Sign).Name, "Moonchild");
  EXPECT_EQ(ConstellationSign(100.0, BandKind::Sign, true).Name, "Moo");
  EXPECT_EQ(ConstellationSign(120.0, BandKind::Constellation).Name, "Moonchild");
  EXPECT_EQ(ConstellationSign(120.0, BandKind::Constellation, true).Name, "Moo");
  g.S.CrabTerm = "Cancer";
  EXPECT_EQ(ConstellationSign(100.0, BandKind::Sign).Name, "Cancer");
  EXPECT_EQ(ConstellationSign(100.0, BandKind::Sign, true).Name, "Can");
  astrotest::DefaultStyles();
}

TEST(Classifier, ViaCombusta) {
  EXPECT_TRUE(InViaCombusta(195.0));
  EXPECT_TRUE(InViaCombusta(224.99));
  EXPECT_FALSE(InViaCombusta(225.0));
  EXPECT_FALSE(InViaCombusta(194.99));
  EXPECT_TRUE(InViaCombusta(195.0 + 360.0));
  EXPECT_TRUE(InViaCombusta(200.0 - 720.0));
}

TEST(Classifier, OnlyANonFiniteLongitudeIsFatal) {
  FatalSink old = SetFatalSink(Throwing);
  EXPECT_THROW(ConstellationSign(NAN, BandKind::Sign), std::runtime_error);
  EXPECT_THROW(InViaCombusta(INFINITY), std::runtime_error);
  try {
    ConstellationSign(NAN, BandKind::Constellation);
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()).rfind("ConstellationSign: Celestial Long. out of range: ", 0), 0u);
  }
  EXPECT_NO_THROW(ConstellationSign(-725.0, BandKind::Sign));
  SetFatalSink(old);
}

TEST(Classifier, MoonPlaceSameName) {
  astrotest::DefaultStyles();
  MoonPlace p = MoonPlaceOf(40.0);  // Taurus sign, Aries constellation
  EXPECT_FALSE(p.SameName);
  MoonPlace q = MoonPlaceOf(60.0);  // Gemini sign, Taurus constellation
  EXPECT_FALSE(q.SameName);
  MoonPlace r = MoonPlaceOf(75.0);  // Gemini sign, Taurus constellation
  EXPECT_FALSE(r.SameName);
  MoonPlace s = MoonPlaceOf(100.0);  // Crabba sign, Gemini constellation
  EXPECT_FALSE(s.SameName);
  MoonPlace t = MoonPlaceOf(125.0);  // Leo sign, Crabba constellation
  EXPECT_FALSE(t.SameName);
  MoonPlace u = MoonPlaceOf(140.0);  // Leo and Leo
  EXPECT_TRUE(u.SameName);
  MoonPlace v = MoonPlaceOf(200.0);
  EXPECT_TRUE(v.ViaCombusta);
  StoreMoonPlace(u);
  EXPECT_EQ(g.R.Moon.SignIndex, 5);
  EXPECT_EQ(g.R.Moon.ConstIndex, 6);
  EXPECT_EQ(g.R.Moon.SignName, "Leo");
  EXPECT_EQ(g.R.Moon.SignGlyph, "E");
  EXPECT_EQ(g.R.Moon.ConstDegree, 3);
  EXPECT_EQ(g.R.Moon.ConstWidth, 36);
  EXPECT_EQ(g.R.Moon.ConstPercent, 8);
  EXPECT_EQ(g.R.Moon.SignDegree, 20);
  EXPECT_EQ(g.R.Moon.SignPercent, 66);
  EXPECT_TRUE(g.R.Moon.SameName);
}
