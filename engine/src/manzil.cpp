#include "manzil.h"

#include <cmath>

#include "angles.h"
#include "state.h"
#include "textutil.h"
#include "warnlog.h"

namespace kev {

namespace {

struct ManzilText {
  const char* Arabic;
  const char* Meaning;
  const char* Latin;
  const char* LatinMeaning;
  const char* Stars;
  uint8_t Several;
  const char* Tags[3];
};

const ManzilText kManzils[28] = {
    {"Althurayya", "The Many Little Ones", "Caput Tauri", "The Head of the Bull", "Alcyone, in the Pleiades", 0, {"Alc", "Tau", "Ple"}},
    {"Aldabaran", "The Follower", "Cor Tauri", "The Heart of the Bull", "Aldebaran, in Taurus", 0, {"Ald", "Tau", ""}},
    {"Alhak'a", "A White Spot", "Caput Canis Validi", "The Head of the Strong Dog", "Meissa, in Orion", 0, {"Ori", "", ""}},
    {"Alhan'a", "A Brand, or Mark, on a Camel", "Sidus Parvum Lucis Magnae", "The Small, Bright Star", "Alhena, in Gemini", 0, {"Gem", "", ""}},
    {"Aldhira", "The Paw, or Forearm", "Bracchium", "The Arm", "Castor and Pollux, in Gemini", 1, {"Gem", "", ""}},
    {"Anathra", "The Gap in the Lion's Fur", "Nebulosa", "Misty, or Foggy", "The Aselli & Praesepe", 1, {"Bee", "", ""}},
    {"Altarf", "The Glance of the Lion's Eye", "Oculus Leonis", "The Eye of the Lion", "Lambda Leonis & Zeta Cancri", 1, {"Leo", "", ""}},
    {"Aljabha", "The Forehead of the Lion", "Frons Leonis", "The Face of the Lion", "Regulus & the Sickle, in Leo", 1, {"Leo", "Reg", ""}},
    {"Alzubra", "The Lion's Mane", "Capillus Leonis", "The Fur of the Lion", "Zosma & Al Haratan, in Leo", 1, {"Leo", "", ""}},
    {"Alsarfa", "The Changer of the Weather", "Cauda Leonis", "The Tail of the Lion", "Denebola, in Leo", 0, {"Leo", "", ""}},
    {"Al'awwa", "The Barker in the Kennel", "Canis", "The Dog", "Zavijava, Vindemiatrix, &c.", 1, {"Vir", "", ""}},
    {"Alsimak Al'a'zal", "The Lofty and Unarmed", "Spica", "The Ear of Corn", "Spica, in Virgo", 0, {"Vir", "", ""}},
    {"Alghafr", "The Covering", "Cooperta", "The Covering", "Syrma, in Virgo", 0, {"Vir", "", ""}},
    {"Alzubana", "The Scorpion's Claws", "Cornua Scorpionis", "The Claws of the Scorpion", "Zubenelgenubi & Zubeneschamali", 1, {"Sco", "Lib", ""}},
    {"Al'iklil", "The Crown of the Forehead", "Corona Super Caput", "The Crown Over the Head", "Graffias, in Scorpius", 0, {"Sco", "", ""}},
    {"Alkalb", "The Scorpion's Heart", "Cor Scorpionis", "The Heart of the Scorpion", "Antares, in Scorpius", 0, {"Sco", "", ""}},
    {"Alshaula", "The Sting of the Scorpion", "Cauda Scorpionis", "The Tail of the Scorpion", "Shaula, in Scorpius", 0, {"Sco", "", ""}},
    {"Alna'a'im", "The Ostriches", "Trabs", "The Beam, or Rafter", "Ascella, in Sagittarius", 0, {"Sag", "", ""}},
    {"Albalda", "The Empty District", "Desertum", "The Desert", "Pi Sagittarii", 0, {"Sag", "", ""}},
    {"Sa'd-Aldahbih", "The Lucky One of the Slaughterers", "Pastor et Aries", "The Shepherd and the Ram", "Algedi, in Capricornus", 0, {"Cap", "", ""}},
    {"Sa'd-Bula", "The Good Fortune of the Swallower", "Glutiens", "The Swallower", "Al Bulaan, in Aquarius", 0, {"Aqu", "", ""}},
    {"Sa'd Alsu'ud", "The Luckiest of the Lucky", "Sidus Fortunae", "The Star of Good Fortune", "Sadalsuud, in Aquarius", 0, {"Aqu", "", ""}},
    {"Sa'ad-Al'akhibiya", "The Lucky Star of Hidden Things", "Papilio", "The Butterfly", "Sadachbia, in Aquarius", 0, {"Aqu", "", ""}},
    {"Alfargh Al'awwal", "Fore-spout of the Water-bucket", "Hauriens Primus", "The Primary Spout", "Markab & Scheat, in Pegasus", 1, {"Peg", "", ""}},
    {"Alfargh Althani", "Lower Spout of the Water-bucket", "Hauriens Secundus", "The Following Spout", "Algenib, in Pegasus", 0, {"Peg", "", ""}},
    {"Batn-Alhut", "The Belly of the Fish", "Piscis", "The Fish", "Mirach, in Andromeda", 0, {"And", "Pis", "Pau"}},
    {"Alsharatan", "The Two Signs", "Cornua Arietis", "The Horns of the Ram", "Sharatan & Mesarthim, in Aries", 1, {"Ari", "", ""}},
    {"Albutain", "The Belly", "Venter Arietis", "The Belly of the Ram", "Botein, in Aries", 0, {"Ari", "", ""}},
};

double Reduce360(double x) {
  x = std::fmod(x, 360.0);
  if (x < 0) x += 360.0;
  if (x >= 360.0) x -= 360.0;
  return x;
}

}  // namespace

void PrecessLowPrecision(double& ra, double& dec, int32_t epochYear, int32_t year, int32_t month) {
  if (dec < -88.0 || dec > 88.0) return;
  double t = (epochYear - 1900) / 100.0;
  double m = 3.07234 + 0.00186 * t;  // seconds of time per year
  double n = 20.0468 - 0.0085 * t;   // seconds of arc per year
  double years = year + (month - 1) / 12.0 - epochYear;
  double a = 15.0 * ra * kRad;
  double ra2 = ra + (m + n / 15.0 * std::sin(a) * std::tan(dec * kRad)) * years / 3600.0;
  double dec2 = dec + n * std::cos(a) * years / 3600.0;
  ra = ra2;
  dec = dec2;
}

double ManzilStartLongitude(int32_t year, int32_t month) {
  double ra = 3.75, dec = 24.01666666666667;  // Alcyone, 1970.0
  PrecessLowPrecision(ra, dec, 1970, year, month);
  double a = 15.0 * ra * kRad, e = kObliquity * kRad;
  double l0 = std::atan2(std::sin(a) * std::cos(e) + std::tan(dec * kRad) * std::sin(e), std::cos(a)) / kRad;
  return Reduce360(l0);
}

int ManzilIndexOf(double longitude, double start) {
  if (!std::isfinite(longitude) || !std::isfinite(start)) return 0;
  double x = Reduce360(longitude);
  int found = 0;
  for (int i = 1; i <= 28; ++i) {
    // i * 360 / 28 keeps the last end exactly one turn after the start.
    double lo = start + (i - 1) * 360.0 / 28.0;
    double hi = start + i * 360.0 / 28.0;
    if (lo > 360.0) lo -= 360.0;
    if (hi > 360.0) hi -= 360.0;
    bool in = lo > hi ? (x >= lo && x < 360.0) || (x >= 0.0 && x < hi) : (x >= lo && x < hi);
    if (in) found = i;
  }
  return found;
}

TManzil ManzilRecord(int index) {
  TManzil r{};
  if (index < 1 || index > 28) return r;
  const ManzilText& t = kManzils[index - 1];
  SetShort(r.ArabicName, t.Arabic);
  SetShort(r.Meaning, t.Meaning);
  SetShort(r.LatinName, t.Latin);
  SetShort(r.LatinMeaning, t.LatinMeaning);
  SetShort(r.Stars, t.Stars);
  r.ManyStars = t.Several;
  for (int k = 0; k < 3; ++k) SetShort(r.Tag[k], t.Tags[k]);
  return r;
}

void ComputeManzil(double longitude) {
  int i = ManzilIndexOf(longitude, ManzilStartLongitude(g.CurrentDate.Year, g.CurrentDate.Month));
  if (i == 0) FatalError("Manzils", "Manzil Calc Error");
  g.R.Manzil = ManzilRecord(i);
}

}  // namespace kev
