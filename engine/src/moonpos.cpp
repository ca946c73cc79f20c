#include "moonpos.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "angles.h"
#include "calendar.h"
#include "state.h"
#include "timezone.h"
#include "wholes.h"

namespace kev {

double Norm360(double x) {
  double r = std::fmod(x, 360.0);
  if (r < 0) r += 360.0;
  if (r >= 360.0) r -= 360.0;
  return r;
}

namespace {

// Out of line, so its arithmetic compiles as the one body every position comes from.
[[gnu::noinline]] MoonPosition ComputeMoonPosition(double jd);

// The positions of the moments asked for lately (a day asks for the same moments several times:
// midnight, now, the hours), by the exact Julian day.
struct PositionMemo {
  static constexpr int kSlots = 64;
  struct Slot {
    bool Used = false;
    uint64_t Key = 0;
    MoonPosition Position;
  };
  Slot Slots[kSlots];

  const MoonPosition& Of(double jd) {
    uint64_t key;
    std::memcpy(&key, &jd, sizeof key);
    uint64_t h = key * 0x9E3779B97F4A7C15ull;
    Slot& s = Slots[(h >> 58) & (kSlots - 1)];
    if (!s.Used || s.Key != key) {
      s.Position = ComputeMoonPosition(jd);
      s.Key = key;
      s.Used = true;
    }
    return s.Position;
  }
};
PositionMemo g_positions;

}  // namespace

MoonPosition MoonPositionAtJd(double jd) { return g_positions.Of(jd); }

namespace {

MoonPosition ComputeMoonPosition(double jd) {
  MoonPosition p;
  double D = jd - 2444238.5;
  // Sun
  double N = Norm360(0.9856473320990838408 * D);
  double M = N + 278.83354 - 282.596403;
  if (M < 0) M += 360.0;
  double sinM = SinD(M);  // sin and cos come back as doubles: one call serves every use
  double Ec = 1.9157416837994204808 * sinM;
  double sun = N + Ec + 278.83354;
  if (sun > 360.0) sun -= 360.0;
  p.SunLongitude = sun;
  // Moon
  double l = Norm360(13.176396 * D + 64.975464);
  double Mm = Norm360(l - 0.1114041 * D - 349.383063);
  double Nn = Norm360(151.950429 - 0.0529539 * D);
  double Ev = 1.2739 * SinD(2.0 * (l - sun) - Mm);
  double Ae = 0.1858 * sinM;
  double A3 = 0.37 * sinM;
  double Mm1 = Mm + Ev - Ae - A3;
  double Ec2 = 6.2886 * SinD(Mm1);
  double A4 = 0.214 * SinD(2.0 * Mm1);
  double l1 = l + Ev + Ec2 - Ae + A4;
  double V = 0.6583 * SinD(2.0 * (l1 - sun));
  double l2 = l1 + V;
  if (l2 > 360.0) l2 -= 360.0;
  if (l2 < 0) l2 += 360.0;
  double N1 = Nn - 0.16 * sinM;
  p.NodeLongitude = N1;
  // Ecliptic coordinates
  const double i = 0.089804101519;  // 5.145396 degrees
  double sinU = SinD(l2 - N1);
  double y = sinU * std::cos(i);
  double x = CosD(l2 - N1);
  double lon = std::atan2(y, x) / kRad + N1;
  lon = Norm360(lon);
  p.Longitude = lon;
  p.Latitude = std::asin(sinU * std::sin(i)) / kRad;
  p.Rho = 0.99698599 / (1.0 + 0.0549 * CosD(Mm1 + Ec2));
  p.Size = 0.5181 / p.Rho;
  p.DistanceRadii = 60.268322 * p.Rho;
  return p;
}

}  // namespace

MoonPosition MoonPositionAtLocal(int32_t month, int32_t day, int32_t year, double hours,
                                 double zoneOffsetHours, double daylightHours) {
  // u = h - offset; the date moves with u past 0 or 24 h, which the day-linear Julian day does by
  // itself; then minus the daylight shift.
  double u = hours - zoneOffsetHours;
  double jd = JulianDay(month, day, year) + u / 24.0 - daylightHours / 24.0;
  return MoonPositionAtJd(jd);
}

MoonPosition MoonPositionAt(double localHours) {
  return MoonPositionAtLocal(g.JdMonth, TruncToInt(g.JdDay), g.JdYear, localHours,
                             Zone.OffsetHours, DaylightHoursNow());
}

double MoonLongitudeAt(double localHours) { return MoonPositionAt(localHours).Longitude; }

double Elongation(const MoonPosition& p) {
  double e = p.Longitude - p.SunLongitude;
  if (e < 0) e += 360.0;
  if (e >= 360.0) e -= 360.0;
  return e;
}

}  // namespace kev
