// Zodiac signs and ecliptic constellations of a longitude, and the Via Combusta.
#pragma once

#include <cstdint>
#include <string>

namespace kev {

enum class BandKind { Sign, Constellation };

struct Classification {
  std::string Name;        // full name, or the three-letter form when asked
  std::string CommonName;  // "Ram", "Crab fish", "Serpent-Holder", ...
  int32_t Degree = 0;      // whole degrees into the band
  int32_t Width = 0;       // the band's width in degrees
  int32_t Index = 0;       // 1-12 or 1-14
  int32_t Percent = 0;     // trunc(degree / width * 100)
  char Glyph = 0;          // one character of the zodiac font
};

// Glyph characters and the Cancer name used by the classifier.
struct SignStyle {
  std::string CrabTerm = "Crabba";
  char AriesGlyph = 'A', OphiuchusGlyph = 'P';
};
// The style from the settings (g.S).
SignStyle SignStyleFromSettings();

// ConstellationSign with chosen inputs. The longitude is normalised into [0, 360) first; only a
// non-finite longitude ends in the fatal box ("ConstellationSign").
Classification ClassifyWith(double longitude, BandKind kind, bool threeLetter, const SignStyle& style);
// The band number alone (1-12 or 1-14), as ClassifyWith gives it.
int32_t BandIndex(double longitude, BandKind kind);
// ConstellationSign with the style of the settings.
Classification ConstellationSign(double longitude, BandKind kind, bool threeLetter = false);

// Via Combusta: the whole part of the longitude (normalised) lies in 195-224 inclusive.
bool InViaCombusta(double longitude);

// Lower boundaries of the 14 constellations (index 1-14) and 360.
extern const int kConstellationBounds[15];
// The sign names (index 1-12) as the table gives them ("Cancer" unreplaced).
const char* SignTableName(int index);

// The Moon's place at a local moment of the current date (run by MoonMain).
struct MoonPlace {
  double Longitude = 0;
  Classification Sign, Constellation;
  bool SameName = false;     // first three letters of the sign's and constellation's names equal
  bool ViaCombusta = false;
};
MoonPlace MoonPlaceAt(double localHours);
MoonPlace MoonPlaceOf(double longitude);
// Stores a place into g.R.Moon (indices, degrees, percentages, widths, sign name and glyphs).
void StoreMoonPlace(const MoonPlace& place);

}  // namespace kev
