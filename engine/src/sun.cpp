#include "sun.h"

#include <cmath>

#include "angles.h"
#include "calendar.h"
#include "moonpos.h"
#include "state.h"
#include "timetext.h"
#include "timezone.h"
#include "wholes.h"

namespace kev {

namespace {
double Wrap24(double h) {
  h = std::fmod(h, 24.0);
  if (h < 0) h += 24.0;
  return h;
}
// Hours split into whole hours and truncated minutes, back as hours.
double WholeMinutes(double h) {
  HourMinute hm = SplitHours(h, false);
  return hm.Hour + hm.Minute / 60.0;
}
}  // namespace

SunEventCalc SunEvent(int32_t N, double lonW, double lat, double z, bool rising, double offset) {
  SunEventCalc c;
  double lngHour = lonW / 15.0;
  c.t = N + ((rising ? 6.0 : 18.0) + lngHour) / 24.0;
  c.M = 0.9856 * c.t - 3.289;
  c.L = Norm360(c.M + 1.916 * std::sin(c.M * kRad) + 0.020 * std::sin(2 * c.M * kRad) + 282.634);
  double ra = std::atan(0.91746 * std::tan(c.L * kRad)) / kRad;
  ra = Norm360(ra);
  double lq = FloorWhole(c.L / 90.0) * 90.0, rq = FloorWhole(ra / 90.0) * 90.0;
  c.RA = ra + (lq - rq);
  c.SinDec = 0.39782 * std::sin(c.L * kRad);
  double cosDec = std::cos(std::asin(c.SinDec));
  c.CosH = (z - c.SinDec * std::sin(lat * kRad)) / (cosDec * std::cos(lat * kRad));
  double cosH = c.CosH;
  if (cosH > 1) {
    c.Polar = 1;
    cosH = 1;
  } else if (cosH < -1) {
    c.Polar = -1;
    cosH = -1;
  }
  c.H = std::acos(cosH) / kRad;
  if (rising) c.H = 360.0 - c.H;
  double T = c.H / 15.0 + c.RA / 15.0 - 0.06571 * c.t - 6.622;
  if (T < 0) T += 24.0;
  T = std::fmod(T, 24.0);
  c.LocalHours = T + lngHour + offset;  // unwrapped; callers take it modulo 24
  return c;
}

std::string SunSignSentence(const Classification& s) {
  return "Sun in {" + std::to_string(s.Degree) + OrdinalSuffix(s.Degree) + "{ degree of the Sign |" +
         std::string(1, s.Glyph) + "| ~" + s.Name + ",~ the {" + s.CommonName + ";{";
}

std::string SunConstSentence(const Classification& c) {
  return "also in {" + std::to_string(c.Degree) + OrdinalSuffix(c.Degree) + "{ degree of the Constellation |" +
         std::string(1, c.Glyph) + "| ~" + c.Name + ",~ the {" + c.CommonName + ";{";
}

SunDay SunDayWith(int32_t month, int32_t day, int32_t year, double lonW, double lat, double offset,
                  double dst) {
  SunDay d;
  int32_t N = DayOfYear(month, day, year);
  SunEventCalc rise = SunEvent(N, lonW, lat, kZenithSunrise, true, offset);
  SunEventCalc set = SunEvent(N, lonW, lat, kZenithSunrise, false, offset);
  SunEventCalc dusk = SunEvent(N, lonW, lat, kZenithCivil, false, offset);
  d.MorningL = rise.L;
  // Solar noon and midnight of the evening computation (H = 0 and H = 180).
  double noonT = std::fmod(set.RA / 15.0 - 0.06571 * set.t - 6.622 + 48.0, 24.0);
  double noon = noonT + lonW / 15.0 + offset;
  d.SolarNoon = Wrap24(noon);

  double r = rise.LocalHours, s = set.LocalHours;
  // Unwrapped: sunset after sunrise.
  while (s < r) s += 24.0;
  while (s - r > 24.0) s -= 24.0;
  if (set.Polar == 1 || rise.Polar == 1) {
    d.PolarNight = true;
    r = s = noon;
    d.Daylight = 0;
  } else if (set.Polar == -1 || rise.Polar == -1) {
    d.MidnightSun = true;
    r = noon - 12.0;
    s = noon + 12.0;
    d.Daylight = 24.0;
  } else {
    d.Daylight = WholeMinutes(Wrap24(s)) - WholeMinutes(Wrap24(r));
    if (d.Daylight < 0) d.Daylight += 24.0;
  }
  // Civil twilight.
  double du = dusk.LocalHours;
  if (dusk.Polar == -1) {  // never 6 degrees below the horizon: dusk at solar midnight
    du = noon + 12.0;
  } else if (dusk.Polar == 1) {  // never above -6 degrees: dawn = dusk = solar noon
    du = noon;
  }
  while (du < s) du += 24.0;
  while (du - s >= 24.0) du -= 24.0;
  double tw = du - s;
  if (dusk.Polar == 1) tw = 0;
  if (d.MidnightSun) tw = 0;
  if (tw < 0) tw = 0;
  double dawn = r - tw;
  if (dusk.Polar == 1) dawn = du = noon;
  d.Twilight = tw;
  d.Window = DayWindow::Of(r + dst, s + dst, d.MidnightSun, d.PolarNight);
  d.Sunrise = Wrap24(r + dst);
  d.Sunset = Wrap24(s + dst);
  d.Dawn = Wrap24(dawn + dst);
  d.Dusk = Wrap24(du + dst);
  d.SolarNoon = Wrap24(noon + dst);
  d.SunriseText = ClockText(2, d.Sunrise);
  d.SunsetText = ClockText(2, d.Sunset);
  d.DawnText = ClockText(2, d.Dawn);
  d.DuskText = ClockText(2, d.Dusk);
  d.DaylightText = d.Daylight >= 24.0 ? std::string("24h. 0m.") : DurationText(d.Daylight);
  d.TwilightText = DurationText(d.Twilight);
  SignStyle st = SignStyleFromSettings();
  d.Sign = ClassifyWith(rise.L, BandKind::Sign, false, st);
  d.Constellation = ClassifyWith(rise.L, BandKind::Constellation, false, st);
  d.SignSentence = SunSignSentence(d.Sign);
  d.ConstSentence = SunConstSentence(d.Constellation);
  return d;
}

SunDay SunDayNow() {
  return SunDayWith(g.CurrentDate.Month, g.CurrentDate.Day, g.CurrentDate.Year, g.S.Longitude,
                    g.S.Latitude, Zone.OffsetHours, DaylightHoursNow());
}

void StoreSunDay(const SunDay& d) {
  SunResults& s = g.R.Sun;
  s.SunriseHour = d.Sunrise;
  s.SunsetHour = d.Sunset;
  s.Day = d.Window;
  s.DawnHour = d.Dawn;
  s.DuskHour = d.Dusk;
  s.SunriseText = d.SunriseText;
  s.SunsetText = d.SunsetText;
  s.DawnText = d.DawnText;
  s.DuskText = d.DuskText;
  s.DaylightLength = d.DaylightText;
  s.TwilightLength = d.TwilightText;
  s.SignSentence = d.SignSentence;
  s.ConstSentence = d.ConstSentence;
  s.SignIndex = d.Sign.Index;
  s.SignName = d.Sign.Name.substr(0, 11);
  s.ConstGlyph = std::string(1, d.Constellation.Glyph);
  s.SignGlyph = std::string(1, d.Sign.Glyph);
}

}  // namespace kev
