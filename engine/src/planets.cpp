#include "planets.h"

#include <cmath>
#include <cstring>

#include "angles.h"
#include "calendar.h"
#include "manzil.h"
#include "moonrise.h"
#include "moonsign.h"
#include "state.h"
#include "timetext.h"
#include "timezone.h"
#include "wholes.h"

namespace kev {

namespace {

struct Elements {
  double Period, EpochLongitude, Perihelion, Eccentricity, Axis, Inclination, Node;
};
// Epoch 1980.0 (JD 2444238.5): Venus, Mars, Jupiter, Saturn, Mercury, then the Earth.
const Elements kElements[6] = {
    {0.61521, 355.73352, 131.2895792, 0.0067826, 0.7233316, 3.394435, 76.4997524},
    {1.88089, 126.30783, 335.6908166, 0.0933865, 1.5236883, 1.8498011, 49.4032001},
    {11.86224, 146.966365, 14.0095493, 0.0484658, 5.202561, 1.3041819, 100.2520175},
    {29.45771, 165.322242, 92.6653974, 0.0556155, 9.554747, 2.4893741, 113.4888341},
    {0.24085, 231.2973, 77.1442128, 0.2056306, 0.3870986, 7.0043579, 48.0941733},
    {1.00004, 98.83354, 102.596403, 0.016718, 1.0, 0, 0},
};

const char* const kTemplates[kPlanetCount] = {"Venus, in . ", "Mars, in . ", "Jupiter, in . ",
                                              "Saturn, in . ", "Mercury, in . "};
const char* const kHeaders[4] = {"Morning Stars.", "Evening Stars.", "Seen All Night.", "Not Seen."};

double Mod360(double x) {
  x = std::fmod(x, 360.0);
  return x < 0 ? x + 360.0 : x;
}

double Mod24(double x) {
  x = std::fmod(x, 24.0);
  return x < 0 ? x + 24.0 : x;
}

struct Helio {
  double L, R;  // heliocentric longitude and radius
  double Psi;   // heliocentric latitude (planets)
  double Lp, Rp;  // projected longitude and radius
};

// The sine and cosine of each orbit's inclination, computed at the first use.
struct InclinationTerms {
  bool Known = false;
  double Sin = 0, Cos = 0;
};
InclinationTerms g_inclinations[6];

const InclinationTerms& InclinationOf(const Elements& el) {
  InclinationTerms& t = g_inclinations[&el - kElements];
  if (!t.Known) {
    t.Sin = std::sin(el.Inclination * kRad);
    t.Cos = std::cos(el.Inclination * kRad);
    t.Known = true;
  }
  return t;
}

Helio HelioOf(const Elements& el, double days) {
  Helio h{};
  const InclinationTerms& inc = InclinationOf(el);
  double n = Mod360(0.9856473320990838408 * days / el.Period);
  double m = n + el.EpochLongitude - el.Perihelion;
  double l = Mod360(n + 114.59155902616464175 * el.Eccentricity * std::sin(m * kRad) + el.EpochLongitude);
  if (l <= 0) l += 360.0;
  double v = l - el.Perihelion;
  h.L = l;
  h.R = el.Axis * (1 - el.Eccentricity * el.Eccentricity) / (1 + el.Eccentricity * std::cos(v * kRad));
  double s = std::sin((l - el.Node) * kRad);
  h.Psi = std::asin(s * inc.Sin) / kRad;
  h.Lp = std::atan2(s * inc.Cos, std::cos((l - el.Node) * kRad)) / kRad + el.Node;
  h.Rp = h.R * std::cos(h.Psi * kRad);
  return h;
}

// The Earth's place for the day asked last (every planet of a day needs the same one).
struct EarthMemo {
  bool Known = false;
  double Days = 0;
  Helio Place{};
};
EarthMemo g_earth;

const Helio& EarthOf(double days) {
  EarthMemo& m = g_earth;
  if (!m.Known || std::memcmp(&m.Days, &days, sizeof days) != 0) {
    m.Place = HelioOf(kElements[5], days);
    m.Days = days;
    m.Known = true;
  }
  return m.Place;
}

}  // namespace

PlanetPlace PlanetPosition(int planet, int32_t month, int32_t day, int32_t year) {
  PlanetPlace p;
  if (planet < 0 || planet >= kPlanetCount) return p;
  double days = TruncWhole(JulianDay(month, day, year) - 2444238.5);
  const Helio& e = EarthOf(days);
  Helio h = HelioOf(kElements[planet], days);
  double L = e.L, R = e.R;
  double lambda;
  if (planet == kVenus || planet == kMercury) {
    double d = (L - h.Lp) * kRad;
    lambda = 180.0 + L + std::atan(h.Rp * std::sin(d) / (R - h.Rp * std::cos(d))) / kRad;
  } else {
    double d = (h.Lp - L) * kRad;
    lambda = h.Lp + std::atan(R * std::sin(d) / (h.Rp - R * std::cos(d))) / kRad;
  }
  lambda = Mod360(lambda);
  double beta = std::atan(h.Rp * std::tan(h.Psi * kRad) * std::sin((lambda - h.Lp) * kRad) /
                          (R * std::sin((h.Lp - L) * kRad))) / kRad;
  p.Longitude = lambda;
  p.Latitude = beta;
  double e0 = kObliquity * kRad, lr = lambda * kRad, br = beta * kRad;
  double sinLr = std::sin(lr);
  p.Dec = std::asin(std::sin(br) * std::cos(e0) + std::cos(br) * std::sin(e0) * sinLr) / kRad;
  p.Ra = Mod360(std::atan2(sinLr * std::cos(e0) - std::tan(br) * std::sin(e0), std::cos(lr)) / kRad) / 15.0;
  PrecessLowPrecision(p.Ra, p.Dec, 1980, year, month);
  return p;
}

double SiderealToLocal(double lst, double westLongitude, int32_t month, int32_t day, int32_t year,
                       double zoneOffsetHours) {
  double gst = Mod24(lst + westLongitude / 15.0);
  double ut = SiderealHoursSinceMidnight(gst, month, day, year);
  ut *= 0.99727;
  double local = ut + zoneOffsetHours;
  if (local < 0) local += 24.0;
  if (local >= 24.0) local -= 24.0;
  return local;
}

PlanetTimes PlanetRiseTransitSet(double ra, double dec, double latitude, double westLongitude,
                                 int32_t month, int32_t day, int32_t year, double zoneOffsetHours) {
  PlanetTimes t;
  double f = LatitudeTangent(latitude) * std::tan(dec * kRad);
  auto local = [&](double lst) {
    return SiderealToLocal(Mod24(lst), westLongitude, month, day, year, zoneOffsetHours);
  };
  if (f < -1.0) {
    t.Rise = t.Transit = t.Set = kNeverRises;
    return t;
  }
  t.Transit = local(ra);
  if (f > 1.0) {
    t.Rise = t.Set = kNeverSets;
    return t;
  }
  double h = (180.0 - std::acos(f) / kRad) / 15.0;
  t.Rise = local(ra + 24.0 - h);
  t.Set = local(ra + h);
  return t;
}

PlanetNight ClassifyPlanetNight(const PlanetTimes& t, const DayWindow& day, double daylightHours) {
  PlanetNight n;
  n.Times = t;
  auto atNight = [&](double hours) { return day.IsNight(Mod24(hours) + daylightHours); };
  if (t.Rise == kNeverRises) {
    n.Group = kNotSeen;
    return n;
  }
  n.TransitAtNight = atNight(t.Transit);
  if (t.Rise == kNeverSets) {
    n.Group = day.MidnightSun ? kNotSeen : kSeenAllNight;  // no night under the midnight sun
    return n;
  }
  n.RiseAtNight = atNight(t.Rise);
  n.SetAtNight = atNight(t.Set);
  bool a = n.RiseAtNight, s = n.SetAtNight, tr = n.TransitAtNight;
  if (a && !s)
    n.Group = kMorningStar;
  else if (s && !a)
    n.Group = kEveningStar;
  else if (!a && !s && tr)
    n.Group = kSeenAllNight;
  else if (a && s && tr)
    n.Group = kSeenAllNight;
  else
    n.Group = kNotSeen;
  return n;
}

std::vector<std::string> PlanetLinesFor(const PlanetNight nights[kPlanetCount],
                                        const std::string signNames[kPlanetCount],
                                        double daylightHours,
                                        const std::function<std::string(double)>& clockText) {
  std::vector<std::string> lines;
  for (int group = 0; group < 4; ++group) {
    bool first = true;
    for (int p = 0; p < kPlanetCount; ++p) {
      const PlanetNight& n = nights[p];
      if (n.Group != group) continue;
      if (first) lines.push_back(kHeaders[group]);
      first = false;
      std::string line;
      line.reserve(80);
      line = kTemplates[p];
      line.insert(line.find("in ") + 3, signNames[p]);
      if (n.RiseAtNight) line.append("Rises: ").append(clockText(n.Times.Rise + daylightHours));
      if (n.TransitAtNight) line.append(" Souths: ").append(clockText(n.Times.Transit + daylightHours));
      if (n.SetAtNight) line.append(" Sets: ").append(clockText(n.Times.Set + daylightHours));
      while (!line.empty() && line.back() == ' ') line.pop_back();
      lines.push_back(line);
    }
  }
  return lines;
}

std::string PlanetSignName(double longitude) {
  return ConstellationSign(longitude, BandKind::Sign).Name;
}

void ComputePlanets(const std::function<std::string(double)>& clockText) {
  const TCurrentDate& d = g.CurrentDate;
  double daylight = DaylightHoursNow();
  PlanetNight nights[kPlanetCount];
  std::string signs[kPlanetCount];
  for (int p = 0; p < kPlanetCount; ++p) {
    PlanetPlace pos = PlanetPosition(p, d.Month, d.Day, d.Year);
    PlanetTimes t = PlanetRiseTransitSet(pos.Ra, pos.Dec, g.S.Latitude, g.S.Longitude, d.Month, d.Day,
                                         d.Year, Zone.OffsetHours);
    nights[p] = ClassifyPlanetNight(t, g.R.Sun.Day, daylight);
    signs[p] = PlanetSignName(pos.Longitude);
  }
  std::vector<std::string> lines = PlanetLinesFor(nights, signs, daylight, clockText);
  for (auto& l : g.R.PlanetLines) l.clear();
  for (size_t i = 0; i < lines.size() && i < 25; ++i) g.R.PlanetLines[i] = lines[i];
  g.R.PlanetLineCount = static_cast<int32_t>(lines.size());
}

void ComputePlanets() {
  // Style 2, never in the system's format.
  ComputePlanets([](double hours) { return ClockTextWith(2, hours, KnownClockSeparator()); });
}

}  // namespace kev
