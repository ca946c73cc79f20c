#include <gtest/gtest.h>

#include <cmath>

#include <cstdio>

#include "home.h"
#include "placetext.h"
#include "regini.h"
#include "regtest.h"
#include "state.h"
#include "warnlog.h"

using namespace kev;
using kevtest::SetText;

namespace {

const std::string kKev = "Software\\Quorvex\\Veltrane\\Kevrant";

TEST(ReadRegistry, MissingValuesGiveTheDefaultsAndCreateNoKeys) {
  kevtest::CleanSettings clean;
  Init();
  ReadSettings();
  const Settings& s = g.S;
  EXPECT_NEAR(s.Latitude, 42.665833, 1e-6);
  EXPECT_NEAR(s.Longitude, 73.798889, 1e-6);
  EXPECT_EQ(s.PlaceName, "Albany");
  EXPECT_FALSE(s.SouthernHemisphere);
  EXPECT_EQ(s.Language, kEnglish);  // "Auto" and an English locale
  EXPECT_EQ(s.MoonageMode, 1);
  EXPECT_EQ(s.CrabTerm, "Crabba");
  EXPECT_EQ(s.FullMoonTradition, 0);
  EXPECT_FALSE(s.Astrological);
  EXPECT_EQ(s.NodeFormat, 0);
  EXPECT_EQ(s.SouthsStyle, 0);
  EXPECT_EQ(s.FpdSize, 2);
  EXPECT_TRUE(s.FpdShowsSign);
  EXPECT_EQ(s.FpdLineOrder, "0124");
  EXPECT_EQ(s.ZodAriesChar, 'A');
  EXPECT_EQ(s.ZodOphChar, 'P');
  EXPECT_EQ(s.NodeAscChar, 'N');
  EXPECT_EQ(s.NodeDescChar, 'O');
  EXPECT_FALSE(kevtest::KeyExists("Software\\Quorvex"));
}

TEST(ReadRegistry, WrittenValuesAreConvertedAsStored) {
  kevtest::CleanSettings clean;
  SetText(kKev + "\\Location", "Latitude", "33\xB0 52' 0\" S");
  SetText(kKev + "\\Location", "Longitude", "151\xB0 12' 0\" E");
  SetText(kKev + "\\Location", "PlaceName", "Sydney");
  SetText(kKev + "\\Location", "SouthernHemisphere", "1");
  SetText(kKev + "\\Style", "Language", "Deutsch (German)");
  SetText(kKev + "\\Style", "MoonageMode", "258");
  SetText(kKev + "\\Style", "CrabTerm", "Moonchild");
  SetText(kKev + "\\Style", "FullMoonTradition", "268");
  SetText(kKev + "\\Style", "PhaseNameFormat", "Astrological");
  SetText(kKev + "\\Style", "NodeFormat", "Rahu/Ketu");
  SetText(kKev + "\\Style", "SouthsStyle", "Midheaven");
  SetText(kKev + "\\Style", "LunisticeStyle", "3");
  SetText(kKev + "\\Time", "UseSystemTimeFormat", "1");
  SetText("Software\\Quorvex\\Veltrane\\Devices\\FPD", "LineOrder", "53210");
  SetText("Software\\Quorvex\\Veltrane\\Orvia\\Fonts", "ZodFontAriesChar", "ab");
  SetText("Software\\Quorvex\\Veltrane\\Orvia\\Fonts", "NodeFontAscChar", "");
  Init();
  ReadSettings();
  const Settings& s = g.S;
  EXPECT_NEAR(s.Latitude, -(33 + 52 / 60.0), 1e-9);
  EXPECT_NEAR(s.Longitude, -(151 + 12 / 60.0), 1e-9);
  EXPECT_EQ(s.PlaceName, "Sydney");
  EXPECT_TRUE(s.SouthernHemisphere);
  EXPECT_EQ(s.Language, kGerman);
  EXPECT_EQ(s.MoonageMode, 2);
  EXPECT_EQ(s.CrabTerm, "Moonchild");
  EXPECT_EQ(s.FullMoonTradition, 12);
  EXPECT_TRUE(s.Astrological);
  EXPECT_EQ(s.NodeFormat, 4);
  EXPECT_EQ(s.SouthsStyle, 5);
  EXPECT_EQ(s.LunisticeStyle, 3);
  EXPECT_TRUE(s.UseSystemTimeFormat);
  EXPECT_EQ(s.FpdLineOrder, "5321");
  EXPECT_EQ(s.ZodAriesChar, 'a');
  EXPECT_EQ(s.NodeAscChar, '\x01');
}

TEST(ReadRegistry, MalformedValuesFallBackToDefaults) {
  kevtest::CleanSettings clean;
  SetText(kKev + "\\Style", "MoonageMode", "two");
  SetText(kKev + "\\Style", "CrabTerm", "Crab");
  SetText(kKev + "\\Style", "FullMoonTradition", "13");
  SetText(kKev + "\\Style", "NodeFormat", "north/south");  // comparisons are case-sensitive
  SetText(kKev + "\\Style", "Language", "Klingon");
  SetText(kKev + "\\Location", "Latitude", "42.6658");
  SetText(kKev + "\\Location", "Longitude", "999\xB0 0' 0\" W");
  SetText(kKev + "\\Location", "PlaceName", std::string(300, 'x'));
  kevtest::SetDword(kKev + "\\Location", "SouthernHemisphere", 1);  // not text: missing
  SetText("Software\\Quorvex\\Veltrane\\Devices\\FPD", "Size", "99999999999999");
  SetText("Software\\Quorvex\\Veltrane\\Orvia\\Fonts", "ZodFontOphChar", "");
  Init();
  ReadSettings();
  const Settings& s = g.S;
  EXPECT_EQ(s.MoonageMode, 1);
  EXPECT_EQ(s.CrabTerm, "Crabba");
  EXPECT_EQ(s.FullMoonTradition, 0);
  EXPECT_EQ(s.NodeFormat, 0);
  EXPECT_EQ(s.Language, kEnglish);
  EXPECT_EQ(s.Latitude, 0.0);
  EXPECT_EQ(s.Longitude, 0.0);
  EXPECT_EQ(s.PlaceName.size(), 80u);
  EXPECT_FALSE(s.SouthernHemisphere);
  EXPECT_EQ(s.FpdSize, 2);
  EXPECT_EQ(s.ZodOphChar, 'P');
}

TEST(ParseDecimalInt, AcceptsOnlyWholeDecimalNumbers) {
  struct {
    const char* text;
    bool ok;
    int32_t value;
  } cases[] = {{"0", true, 0},          {"-15", true, -15},         {" 42 ", true, 42},
               {"+7", true, 7},         {"2147483647", true, INT32_MAX}, {"-2147483648", true, INT32_MIN},
               {"2147483648", false, 0}, {"", false, 0},           {"-", false, 0},
               {"1x", false, 0},        {"0x10", false, 0},         {"1 2", false, 0},
               {"99999999999999999999", false, 0}};
  for (const auto& c : cases) {
    int32_t v = 0;
    EXPECT_EQ(ParseDecimalInt(c.text, v), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(v, c.value) << c.text;
    }
  }
}

TEST(PlaceText, ParsesDegreesMinutesSecondsWithinBounds) {
  struct {
    const char* text;
    double max;
    double value;
    bool ok;
  } cases[] = {
      {"42\xB0 39' 57\" N", 90, 42.665833333, true},
      {"42\xB0 39' 57\" S", 90, -42.665833333, true},
      {"73\xB0 47' 56\" W", 180, 73.798888889, true},
      {"73\xB0 47' 56\" E", 180, -73.798888889, true},
      {"42\xB0 39' N", 90, 42.65, true},          // no seconds
      {"N 42 39", 90, 42.65, true},
      {"42\xB0 N", 90, 0, false},                 // no minutes
      {"42.5", 90, 0, false},                      // decimal
      {"42,39,57 N", 90, 0, false},
      {"4239", 90, 0, false},                      // four characters or fewer
      {"", 90, 0, false},
      {"91\xB0 0' 0\" N", 90, 0, false},          // beyond the pole
      {"180\xB0 0' 0\" W", 180, 180, true},
      {"181\xB0 0' 0\" W", 180, 0, false},
      {"99999999999999999999999\xB0 1' 1\" N", 90, 0, false},
      {"1\xB0 99999999999999999999999' 1\" N", 90, 0, false},
  };
  for (const auto& c : cases) {
    PlaceParse p = ParsePlaceText(c.text, c.max);
    EXPECT_EQ(p.Ok, c.ok) << c.text;
    EXPECT_NEAR(p.Degrees, c.value, 1e-8) << c.text;
  }
  EXPECT_TRUE(ParsePlaceText("42.5", 90).Decimal);
  std::string huge(100000, '7');
  EXPECT_FALSE(ParsePlaceText(huge, 90).Ok);
}

std::string FileText(const std::string& path) {
  std::string out;
  if (FILE* f = std::fopen(path.c_str(), "rb")) {
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
    std::fclose(f);
  }
  return out;
}

// Every place text that reads as 0 without being 0 gets one warning line per reading.
TEST(ReadRegistry, PlaceTextsThatReadAsZeroAreLogged) {
  kevtest::CleanSettings clean;
  SetText("Software\\Quorvex\\Veltrane\\Taskbar\\Settings", "Logging", "1");
  const std::string log = GetModulePath(ThisModule()) + "Veltrane Log.txt";
  struct Case {
    const char* ident;
    std::string text;
    const char* why;
  } cases[] = {
      {"Latitude", "91\xB0 0' 0\" N", "is beyond the largest value"},
      {"Longitude", "181\xB0 0' 0\" E", "is beyond the largest value"},
      {"Latitude", "abc", "is not a place text"},
      {"Latitude", "42 N", "is not a place text"},
      {"Longitude", "", "is not a place text"},
      {"Latitude", "42.6658", "is written as a decimal number"},
      {"Latitude", "ab\x01\x02 N\r\nxyz", "is not a place text"},
  };
  for (const Case& c : cases) {
    DeleteFileA(log.c_str());
    SetText(kKev + "\\Location", "Latitude", "42\xB0 39' 57\" N");
    SetText(kKev + "\\Location", "Longitude", "73\xB0 47' 56\" W");
    SetText(kKev + "\\Location", c.ident, c.text);
    Init();
    ReadSettings();
    EXPECT_EQ(std::string(c.ident) == "Latitude" ? g.S.Latitude : g.S.Longitude, 0.0) << c.text;
    std::string text = FileText(log);
    std::string line = std::string("WARNING - ReadRegistry - ") + c.ident + " " + c.why + " and reads as 0: ";
    size_t at = text.find(line);
    ASSERT_NE(at, std::string::npos) << c.text << "\n" << text;
    EXPECT_EQ(text.find("WARNING", at + 1), std::string::npos) << text;  // one line
    EXPECT_EQ(text.find('\n'), text.size() - 1) << text;                   // the text's own bytes escaped
  }
  // Place texts that read as what they say: no line.
  DeleteFileA(log.c_str());
  SetText(kKev + "\\Location", "Latitude", "0\xB0 0' 0\" N");
  SetText(kKev + "\\Location", "Longitude", "180\xB0 0' 0\" W");
  Init();
  ReadSettings();
  EXPECT_EQ(GetFileAttributesA(log.c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST(WarningLog, BytesOutsidePrintableTextAreWrittenAsEscapes) {
  EXPECT_EQ(PrintableLogText("42\xB0 39' N \x93ok\x94"), "42\xB0 39' N \x93ok\x94");
  EXPECT_EQ(PrintableLogText(std::string("a\0b\r\n\t\x1B\x7F\x81\x8D\x8F\x90\x9D", 13)),
            "a\\x00b\\x0D\\x0A\\x09\\x1B\\x7F\\x81\\x8D\\x8F\\x90\\x9D");
  EXPECT_EQ(FormatWarningLine("d", "t", "R\n", "m\r"), "d t: WARNING - R\\x0A - m\\x0D");
}

}  // namespace
