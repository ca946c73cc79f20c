#include "moonsign.h"

#include <cmath>
#include <cstdio>

#include "moonpos.h"
#include "state.h"
#include "warnlog.h"
#include "wholes.h"

namespace kev {

namespace {

const char* const kSignNames[12] = {"Aries", "Taurus", "Gemini", "Cancer", "Leo", "Virgo",
                                    "Libra", "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces"};
const char* const kSignShort[12] = {"Ari", "Tau", "Gem", "Can", "Leo", "Vir",
                                    "Lib", "Sco", "Sag", "Cap", "Aqr", "Pis"};
const char* const kSignCommon[12] = {"Ram", "Bull", "Twins", "Crab fish", "Lion", "Virgin",
                                     "Balance", "Scorpion", "Bowman", "Goat", "Waterman", "Fishes"};

const char* const kConstNames[14] = {"Pisces", "Aries", "Taurus", "Gemini", "Cancer", "Leo", "Virgo",
                                     "Libra", "Scorpius", "Ophiuchus", "Sagittarius", "Capricornus",
                                     "Aquarius", "Pisces"};
const char* const kConstShort[14] = {"Pis", "Ari", "Tau", "Gem", "Can", "Leo", "Vir",
                                     "Lib", "Sco", "Oph", "Sag", "Cap", "Aqr", "Pis"};
const char* const kConstCommon[14] = {"Fishes", "Ram", "Bull", "Twins", "Crab", "Lion", "Virgin",
                                      "Balance", "Scorpion", "Serpent-Holder", "Archer", "Goat",
                                      "Water-Bearer", "Fishes"};
// Glyph offsets from the Aries glyph; -1 is the Ophiuchus glyph.
const int kConstGlyph[14] = {11, 0, 1, 2, 3, 4, 5, 6, 7, -1, 8, 9, 10, 11};

std::string Replace(const std::string& name, bool threeLetter, const SignStyle& st) {
  if (threeLetter) {
    if (name == "Can") return st.CrabTerm.substr(0, 3);
    return name;
  }
  if (name == "Cancer") return st.CrabTerm.substr(0, 11);
  return name;
}

}  // namespace

const int kConstellationBounds[15] = {0, 28, 52, 89, 117, 137, 173, 217, 240, 247, 266, 299, 327, 351, 360};

const char* SignTableName(int index) { return index >= 1 && index <= 12 ? kSignNames[index - 1] : ""; }

SignStyle SignStyleFromSettings() {
  SignStyle st;
  if (!g.S.CrabTerm.empty()) st.CrabTerm = g.S.CrabTerm;
  if (g.S.ZodAriesChar) st.AriesGlyph = g.S.ZodAriesChar;
  if (g.S.ZodOphChar) st.OphiuchusGlyph = g.S.ZodOphChar;
  return st;
}

namespace {
// The longitude taken into 0-360, the error raised for one that is not a number.
double CheckedLongitude(double lon) {
  if (!std::isfinite(lon)) {
    char msg[80];
    std::snprintf(msg, sizeof msg, "Celestial Long. out of range: %g", lon);
    FatalError("ConstellationSign", msg);
  }
  return Norm360(lon);
}

// The band (0-11 or 0-13) of a longitude already in 0-360.
int BandOf(double lon, BandKind kind) {
  if (kind == BandKind::Sign) {
    int i = FloorToInt(lon / 30.0);
    if (i > 11) i = 11;
    if (i < 0) i = 0;
    return i;
  }
  int i = 0;
  while (i < 13 && !(kConstellationBounds[i + 1] > lon)) ++i;
  return i;
}
}  // namespace

int32_t BandIndex(double lon, BandKind kind) { return BandOf(CheckedLongitude(lon), kind) + 1; }

Classification ClassifyWith(double lon, BandKind kind, bool threeLetter, const SignStyle& st) {
  lon = CheckedLongitude(lon);
  Classification c;
  int i = BandOf(lon, kind);
  if (kind == BandKind::Sign) {
    c.Index = i + 1;
    c.Name = Replace(threeLetter ? kSignShort[i] : kSignNames[i], threeLetter, st);
    c.CommonName = kSignCommon[i];
    c.Degree = TruncToInt(lon - 30.0 * i);
    c.Width = 30;
    c.Glyph = static_cast<char>(st.AriesGlyph + i);
  } else {
    c.Index = i + 1;
    c.Name = Replace(threeLetter ? kConstShort[i] : kConstNames[i], threeLetter, st);
    c.CommonName = kConstCommon[i];
    c.Degree = TruncToInt(lon - kConstellationBounds[i]);
    c.Width = kConstellationBounds[i + 1] - kConstellationBounds[i];
    c.Glyph = kConstGlyph[i] < 0 ? st.OphiuchusGlyph : static_cast<char>(st.AriesGlyph + kConstGlyph[i]);
  }
  if (c.CommonName.size() > 14) c.CommonName.resize(14);
  if (c.Name.size() > 16) c.Name.resize(16);
  c.Percent = TruncToInt(static_cast<double>(c.Degree) / c.Width * 100.0);
  return c;
}

Classification ConstellationSign(double longitude, BandKind kind, bool threeLetter) {
  return ClassifyWith(longitude, kind, threeLetter, SignStyleFromSettings());
}

bool InViaCombusta(double lon) {
  if (!std::isfinite(lon)) {
    char msg[80];
    std::snprintf(msg, sizeof msg, "Celestial Long. out of range: %g", lon);
    FatalError("InViaCombusta", msg);
  }
  int whole = static_cast<int>(std::trunc(Norm360(lon)));
  return whole >= 195 && whole <= 224;
}

MoonPlace MoonPlaceOf(double longitude) {
  MoonPlace p;
  p.Longitude = longitude;
  SignStyle st = SignStyleFromSettings();
  p.Sign = ClassifyWith(longitude, BandKind::Sign, false, st);
  p.Constellation = ClassifyWith(longitude, BandKind::Constellation, false, st);
  p.SameName = p.Sign.Name.compare(0, 3, p.Constellation.Name, 0, 3) == 0;
  p.ViaCombusta = InViaCombusta(longitude);
  return p;
}

MoonPlace MoonPlaceAt(double localHours) { return MoonPlaceOf(MoonLongitudeAt(localHours)); }

void StoreMoonPlace(const MoonPlace& p) {
  MoonResults& m = g.R.Moon;
  m.Longitude = p.Longitude;
  m.SignIndex = p.Sign.Index;
  m.SignName = p.Sign.Name.substr(0, 11);
  m.SignGlyph = std::string(1, p.Sign.Glyph);
  m.SignDegree = p.Sign.Degree;
  m.SignPercent = p.Sign.Percent;
  m.SignWidth = p.Sign.Width;
  m.ConstIndex = p.Constellation.Index;
  m.ConstGlyph = std::string(1, p.Constellation.Glyph);
  m.ConstDegree = p.Constellation.Degree;
  m.ConstPercent = p.Constellation.Percent;
  m.ConstWidth = p.Constellation.Width;
  m.ConstName = p.Constellation.Name;
  m.SameName = p.SameName;
  m.ViaCombusta = p.ViaCombusta;
}

}  // namespace kev
