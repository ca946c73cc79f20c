#include "moonrise.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "angles.h"
#include "calendar.h"
#include "textutil.h"

namespace kev {

namespace {

constexpr double kEarthRadii = 60.268322;  // mean distance in Earth radii
constexpr double kFlattening = 0.996647;
constexpr double kRefraction = 0.56666666667;

double TanD(double x) { return std::tan(x * kRad); }

double Wrap24(double h) {
  double r = std::fmod(h, 24.0);
  if (r < 0) r += 24.0;
  if (r >= 24.0) r -= 24.0;
  return r;
}

const char* const kCompass[33] = {
    "North.",     "N. by E.",   "N.N.E.", "N.E. by N.", "N.E.",   "N.E. by E.", "E.N.E.",
    "E. by N.",   "East.",      "E. by S.", "E.S.E.",   "S.E. by E.", "S.E.", "S.E. by S.",
    "S.S.E.",     "S. by E.",   "South.", "S. by W.",   "S.S.W.", "S.W. by S.", "S.W.",
    "S.W. by W.", "W.S.W.",     "W. by S.", "West.",    "W. by N.", "W.N.W.", "N.W. by W.",
    "N.W.",       "N.W. by N.", "N.N.W.", "N. by W.",   "North."};

const char* const kMeridianWords[6] = {"Souths: ", "Transits: ", "On Meridian: ",
                                       "In Meridian: ", "Culminates: ", "Midheaven: "};

// One position prepared for an event: topocentric coordinates at the event's hour angle.
struct Prepared {
  Equatorial Topo;
  double Size = 0;
  bool Ok = true;  // false: the Moon does not cross the horizon
};

Prepared Prepare(const MoonSample& s, const Equatorial& geo, int kind, double latitude, double meanDec,
                 bool useMean) {
  Prepared p;
  double h = 0;
  if (kind != kTransit) {
    if (!HorizonHourAngle(latitude, useMean ? meanDec : geo.Dec, &h)) {
      p.Ok = false;
      p.Topo = geo;
      return p;
    }
    if (kind == kMoonrise) h = -h;
  }
  p.Topo = Topocentric(geo, h, latitude, kEarthRadii * s.Rho);
  p.Size = s.Size;
  return p;
}

// Local sidereal time of the event for one position (step 3).
bool EventSidereal(int kind, const Equatorial& e, double latitude, double* lst) {
  if (kind == kTransit) {
    *lst = e.Ra;
    return true;
  }
  double h;
  if (!HorizonHourAngle(latitude, e.Dec, &h)) return false;
  *lst = kind == kMoonrise ? Wrap24(e.Ra + 24.0 - h) : Wrap24(e.Ra + h);
  return true;
}

// Step 5 applied to a sidereal time.
bool ApplyShift(int kind, double latitude, double dec, double size, double* lst) {
  if (kind == kTransit) return true;
  double shift;
  if (!RiseSetShift(latitude, dec, size, &shift)) return false;
  *lst = Wrap24(kind == kMoonrise ? *lst - shift : *lst + shift);
  return true;
}

// The sine and cosine of the observer's reduced latitude, kept for the latitude asked last.
struct ObserverTerms {
  bool Known = false;
  double Latitude = 0;
  double SinU = 0, CosU = 0;
  double TanLatitude = 0;
};
ObserverTerms g_observer;

const ObserverTerms& ObserverTermsAt(double latitude) {
  ObserverTerms& o = g_observer;
  if (!o.Known || std::memcmp(&o.Latitude, &latitude, sizeof latitude) != 0) {
    o.TanLatitude = TanD(latitude);
    double u = std::atan(kFlattening * o.TanLatitude);
    o.SinU = std::sin(u);
    o.CosU = std::cos(u);
    o.Latitude = latitude;
    o.Known = true;
  }
  return o;
}

}  // namespace

double LatitudeTangent(double latitude) { return ObserverTermsAt(latitude).TanLatitude; }

Equatorial EclipticToEquatorial(double lon, double lat) {
  Equatorial e;
  double sinLon = SinD(lon);  // sin and cos come back as doubles: one call serves both uses
  double sinDec = SinD(lat) * CosD(kObliquity) + CosD(lat) * SinD(kObliquity) * sinLon;
  e.Dec = std::asin(std::clamp(sinDec, -1.0, 1.0)) / kRad;
  double y = sinLon * CosD(kObliquity) - TanD(lat) * SinD(kObliquity);
  e.Ra = Wrap24(std::atan2(y, CosD(lon)) / kRad / 15.0);
  return e;
}

Equatorial Topocentric(const Equatorial& geo, double hourAngleHours, double latitude,
                       double distanceRadii) {
  const ObserverTerms& o = ObserverTermsAt(latitude);
  double rhoSin = kFlattening * o.SinU;
  double rhoCos = o.CosU;
  double sinPi = 1.0 / distanceRadii;
  double H = hourAngleHours * 15.0;
  double denom = CosD(geo.Dec) - rhoCos * sinPi * CosD(H);
  double dRa = std::atan2(-rhoCos * sinPi * SinD(H), denom);
  Equatorial t;
  t.Ra = Wrap24(geo.Ra + dRa / kRad / 15.0);
  t.Dec = std::atan2((SinD(geo.Dec) - rhoSin * sinPi) * std::cos(dRa), denom) / kRad;
  return t;
}

bool HorizonHourAngle(double latitude, double dec, double* hours) {
  double x = LatitudeTangent(latitude) * TanD(dec);
  if (!(std::fabs(x) < 1.0)) return false;
  *hours = (180.0 - std::acos(x) / kRad) / 15.0;
  return true;
}

bool RiseSetShift(double latitude, double dec, double sizeDegrees, double* hours) {
  double c = SinD(latitude) / CosD(dec);
  if (!(std::fabs(c) <= 1.0)) return false;
  double psi = std::acos(c);
  double s = SinD(sizeDegrees / 2.0 + kRefraction) / std::sin(psi);
  if (!(std::fabs(s) <= 1.0)) return false;
  double y = std::asin(s) / kRad;
  *hours = 240.0 * y / CosD(dec) / 3600.0;
  return true;
}

double InterpolateSidereal(double t0, double t12) {
  if (t0 >= 23.0 && t12 <= 1.0) t12 += 24.0;
  return Wrap24(12.03 * t0 / (12.03 + t0 - t12));
}

double SiderealToLocal(double lst, double longitudeWest, int32_t month, int32_t day, int32_t year,
                       double zoneOffsetHours, double daylightHours) {
  double gst = Wrap24(lst + longitudeWest / 15.0);
  double d = SiderealHoursSinceMidnight(gst, month, day, year);
  double local = d * 0.99727 + zoneOffsetHours + daylightHours;
  if (local < 0) local += 24.0;
  if (local >= 23.9667 && local < 24.0) local = 0;
  if (local >= 24.0) local -= 24.0;
  return local;
}

bool StraddlesMidnight(double estimate, double final) {
  auto late = [](double h) { return h >= 18.0 && h < 24.0; };
  auto early = [](double h) { return h >= 0.0 && h < 6.0; };
  return (late(estimate) && early(final)) || (early(estimate) && late(final));
}

const char* CompassWord(double azimuth) {
  long i = std::lround(azimuth / 11.25);
  return kCompass[std::clamp(i, 0L, 32L)];
}

const char* DiurnalLabel(int kind, int southsStyle, double latitude) {
  if (kind == kMoonrise) return "Moonrise: ";
  if (kind == kMoonset) return "Moonset: ";
  if (southsStyle <= 0 || southsStyle > 5) return latitude < 0 ? "Norths: " : "Souths: ";
  return kMeridianWords[southsStyle];
}

std::string TransitDetail(double latitude, double dec) {
  long height = std::lround(90.0 - std::fabs(latitude - dec));
  return std::to_string(height) + "\xB0" +
         (dec <= latitude ? " above Southern Horizon." : " above Northern Horizon.");
}

std::string CircumpolarMessage(double dec) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%6.3f", dec);
  return std::string("Object Circumpolar or Invisible at Decl ") + buf + "\xF8";
}

DiurnalDay ComputeDiurnalEvents(const RiseInputs& in) {
  DiurnalDay day;
  const double lat = in.Latitude;
  auto toLocal = [&](double lst) {
    return SiderealToLocal(lst, in.Longitude, in.Month, in.Day, in.Year, in.ZoneOffsetHours,
                           in.DaylightHours);
  };

  // Step 1: the Moon at 0 h and 12 h.
  MoonSample s0 = in.MoonAt(0.0), s12 = in.MoonAt(12.0);
  const Equatorial geo0 = EclipticToEquatorial(s0.Longitude, s0.Latitude);
  const Equatorial geo12 = EclipticToEquatorial(s12.Longitude, s12.Latitude);
  double meanDec = (geo0.Dec + geo12.Dec) / 2.0;
  bool circumpolarWarned = false;

  for (int kind = kMoonrise; kind <= kMoonset; ++kind) {
    DiurnalEvent& ev = day.ByKind[kind];
    ev.Kind = kind;
    double failDec = meanDec;  // the declination at which the event could not be computed
    // Steps 2-6: the first estimate.
    Prepared p0 = Prepare(s0, geo0, kind, lat, meanDec, true);
    Prepared p12 = Prepare(s12, geo12, kind, lat, meanDec, true);
    double st0 = 0, st12 = 0;
    bool ok = p0.Ok && p12.Ok && EventSidereal(kind, p0.Topo, lat, &st0) &&
              EventSidereal(kind, p12.Topo, lat, &st12);
    double lst = ok ? InterpolateSidereal(st0, st12) : 0;
    double dec = (p0.Topo.Dec + p12.Topo.Dec) / 2.0;
    ok = ok && ApplyShift(kind, lat, dec, (p0.Size + p12.Size) / 2.0, &lst);
    // Step 7: one refinement with the position at the first estimate.
    if (ok) {
      ev.Estimate = toLocal(lst);
      MoonSample s = in.MoonAt(ev.Estimate);
      Prepared p = Prepare(s, EclipticToEquatorial(s.Longitude, s.Latitude), kind, lat, 0, false);
      ok = p.Ok && EventSidereal(kind, p.Topo, lat, &lst) &&
           ApplyShift(kind, lat, p.Topo.Dec, p.Size, &lst);
      ev.Declination = failDec = p.Topo.Dec;
      if (ok) ev.Time = toLocal(lst);
    }
    // Step 9: directions; a Moon that does not cross the horizon neither rises nor sets.
    if (ok && kind != kTransit) {
      double c = SinD(ev.Declination) / CosD(lat);
      if (std::fabs(c) <= 1.0) {
        double a = std::acos(c) / kRad;
        ev.Detail = CompassWord(kind == kMoonrise ? a : 360.0 - a);
      } else {
        ok = false;
      }
    }
    if (!ok) {
      ev = DiurnalEvent{};
      ev.Kind = kind;
      if (!circumpolarWarned) {
        day.Warnings.push_back({"RiseSetDir", CircumpolarMessage(failDec)});
        circumpolarWarned = true;
      }
      continue;
    }
    ev.HasTime = true;
    if (kind == kTransit) ev.Detail = TransitDetail(lat, ev.Declination);
    // Step 8.
    ev.Occurs = !StraddlesMidnight(ev.Estimate, ev.Time);
  }

  // Step 10: sort by time; 0 to 3 events may occur.
  std::stable_sort(day.Order, day.Order + 3,
                   [&](int a, int b) { return day.ByKind[a].Time < day.ByKind[b].Time; });
  int occurring = 0;
  for (const DiurnalEvent& ev : day.ByKind) occurring += ev.Occurs ? 1 : 0;
  if (occurring < 2) day.Warnings.push_back({"SortMoonTimes", "Number of Diurnal Moon Events Not 2 or 3"});

  // Step 11: captions; an event that does not occur keeps the previous caption and detail (a
  // Moon that does not cross the horizon has no direction).
  for (DiurnalEvent& ev : day.ByKind) {
    if (ev.Occurs) {
      const char* mark = in.Sun.IsDay(ev.Time) ? "~" : "^";
      std::string clock = in.Clock ? in.Clock(2, ev.Time) : std::string();
      ev.Caption = std::string(mark) + DiurnalLabel(ev.Kind, in.SouthsStyle, lat) + mark + clock;
    } else {
      ev.Caption = in.PreviousCaption[ev.Kind];
      if (ev.HasTime) ev.Detail = in.PreviousDetail[ev.Kind];
    }
  }
  return day;
}

TDiurnalEvents DiurnalRecord(const DiurnalDay& day) {
  TDiurnalEvents rec{};
  for (int i = 0; i < 3; ++i) {
    const DiurnalEvent& ev = day.ByKind[day.Order[i]];
    SetShort(rec.Events[i].Caption, ev.Caption);
    SetShort(rec.Events[i].Detail, ev.Detail);
    rec.Events[i].Occurs = ev.Occurs ? 1 : 0;
  }
  return rec;
}

}  // namespace kev
