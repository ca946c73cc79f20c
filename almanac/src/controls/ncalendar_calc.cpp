#include "ncalendar_calc.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "daycount.h"

namespace orvia::ncal {

namespace {

constexpr double kDegree = 3.14159265358979323846 / 180.0;

double Frac(double x) { return x - std::trunc(x); }
double SinDeg(double d) { return std::sin(d * kDegree); }
double CosDeg(double d) { return std::cos(d * kDegree); }

}  // namespace

double EncodeJulianDay(int year, int month, int day, int hour, int minute, int second) {
  double t = hour / 24.0 + minute / 1440.0 + second / 86400.0;
  int y = month < 3 ? year - 1 : year;
  int m = month < 3 ? month + 12 : month;
  double b = 0;
  if (year + month / 100.0 + day / 10000.0 + t / 10000.0 + 1e-16 >= 1582.1015) {
    double a = std::trunc(y / 100.0);
    b = 2 - a + std::trunc(a / 4);
  }
  double yearDays = y < 0 ? std::trunc(365.25 * y - 0.75) : std::trunc(365.25 * y);
  return b + t + day + std::trunc((m + 1) * 30.6001) + 1720994.5 + yearDays;
}

TCalDateTime DecodeJulianDay(double jd) {
  double z = std::trunc(jd + 0.5), f = Frac(jd + 0.5);
  double a = z;
  if (z > 2299160) {
    double alpha = std::trunc((z - 1867216.25) / 36524.25);
    a = z + 1 + alpha - std::trunc(alpha / 4);
  }
  double b = a + 1524;
  double c = std::trunc((b - 122.1) / 365.25);
  double d = std::trunc(365.25 * c);
  double e = std::trunc((b - d) / 30.6001);
  double day = b - d - std::trunc(30.6001 * e) + f;
  TCalDateTime r;
  r.Day = static_cast<int>(std::trunc(day));
  r.Month = static_cast<int>(e < 14 ? e - 1 : e - 13);
  r.Year = static_cast<int>(r.Month > 2 ? c - 4716 : c - 4715);
  long seconds = std::lround(Frac(day) * 86400);
  r.Hour = static_cast<int>(seconds / 3600 % 24);
  r.Minute = static_cast<int>(seconds / 60 % 60);
  r.Second = static_cast<int>(seconds % 60);
  return r;
}

bool IsGregorianDate(int year, int month, int day) {
  return year > 1582 || (year == 1582 && month > 10) || (year == 1582 && month == 10 && day > 4);
}

bool IsLeapYear(int year) { return year < 1583 ? year % 4 == 0 : kev::IsLeapYear(year); }

int DaysInMonth(int year, int month) {
  int m = ((month % 12) + 12) % 12;
  if (m == 2) return IsLeapYear(year) ? 29 : 28;
  if (m == 4 || m == 6 || m == 9 || m == 11) return 30;
  if (m == 10 && year == 1582) return 21;
  return 31;
}

// The control's days all lie after Julian day 0, where truncating and flooring agree.
int WeekdayOfNoon(double jdNoon) { return kev::WeekdayOfJulianDay(jdNoon); }

std::string EraText(int year) {
  return year > 0 ? std::to_string(year) + " CE" : std::to_string(1 - year) + " BC";
}

std::string CalendarSystemText(int year, int month, int day) {
  return IsGregorianDate(year, month, day) ? "Gregorian" : "Julian";
}

std::string JulianDayText(double jd) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%7.1f", jd);
  return buf;
}

bool TCalendarDate::SetJulianDay(double jd) {
  if (jd == jd_ || jd < kMinJulianDay || jd > kMaxJulianDay) return false;
  jd_ = jd;
  return true;
}

int TCalendarDate::Get(int index) const {
  TCalDateTime d = DecodeJulianDay(jd_);
  switch (index) {
    case 1: return d.Year;
    case 2: return d.Month;
    case 3: return d.Day;
    default: return -1;
  }
}

TDateChange TCalendarDate::Set(int index, int value) {
  TCalDateTime d = DecodeJulianDay(jd_);
  TDateChange change = TDateChange::None;
  switch (index) {
    case 1:
      if (value == d.Year || value < 1800 || value > 9999) return TDateChange::None;
      d.Year = value;
      d.Day = std::min(d.Day, DaysInMonth(d.Year, d.Month));
      change = TDateChange::Year;
      break;
    case 2:
      if (value == d.Month || value < 1 || value > 12) return TDateChange::None;
      d.Month = value;
      d.Day = std::min(d.Day, DaysInMonth(d.Year, d.Month));
      change = TDateChange::Month;
      break;
    case 3:
      if (value == d.Day || value < 1 || value > 31) return TDateChange::None;
      d.Day = value;
      change = TDateChange::Day;
      break;
    default: return TDateChange::None;
  }
  jd_ = EncodeJulianDay(d.Year, d.Month, d.Day, 12);
  return change;
}

TMonthCells FillCells(int year, int month, int day) {
  TMonthCells c;
  int previous = DaysInMonth(year, month - 1);
  c.MonthLength = DaysInMonth(year, month);
  c.Leading = WeekdayOfNoon(EncodeJulianDay(year, month, 1, 12));
  int i = 0;
  for (; i < c.Leading; ++i) c.Number[i] = previous - c.Leading + 1 + i;
  for (int d = 1; d <= c.MonthLength; ++d, ++i) c.Number[i] = d;
  for (int next = 1; i < 42; ++i, ++next) c.Number[i] = next;
  // October 1582: the 4th is followed by the 15th.
  if (c.MonthLength == 21)
    for (int k = 5; k <= 21; ++k) c.Number[k] += 10;
  int end = c.Leading + c.MonthLength;
  for (int k = 0; k < 42; ++k) {
    if (k < c.Leading || k >= end)
      c.Shade[k] = TCellShade::Other;
    else if (c.Number[k] == day)
      c.Shade[k] = TCellShade::Selected;
    else if (k % 7 == 0 || k % 7 == 6)
      c.Shade[k] = TCellShade::Weekend;
    else
      c.Shade[k] = TCellShade::Plain;
    if (c.Shade[k] != TCellShade::Other && c.Number[k] == day) c.SelectedIndex = k;
  }
  return c;
}

TPhaseKind PhaseKindOf(double k) {
  long h = std::lround(Frac(k) * 100);
  if (h == 25 || h == -75) return TPhaseKind::FirstQuarter;
  if (h == 50 || h == -50) return TPhaseKind::Full;
  if (h == 75 || h == -25) return TPhaseKind::LastQuarter;
  return TPhaseKind::New;
}

double PhaseTime(double k) {
  const double t = k / 1236.85, t2 = t * t, t3 = t2 * t, t4 = t3 * t;
  double jde = 2451550.09765 + 29.530588853 * k + 0.0001337 * t2 - 0.000000150 * t3 + 0.00000000073 * t4;
  const double e = 1 - 0.002516 * t - 0.0000074 * t2, e2 = e * e;
  const double m = 2.5534 + 29.10535669 * k - 0.0000218 * t2 - 0.00000011 * t3;
  const double mp = 201.5643 + 385.81693528 * k + 0.0107438 * t2 + 0.00001239 * t3 - 0.000000058 * t4;
  const double f = 160.7108 + 390.67050274 * k - 0.0016341 * t2 - 0.00000227 * t3 + 0.000000011 * t4;
  const double om = 124.7746 - 1.56375580 * k + 0.0020691 * t2 + 0.00000215 * t3;
  const TPhaseKind kind = PhaseKindOf(k);
  double c = 0;
  if (kind == TPhaseKind::New || kind == TPhaseKind::Full) {
    const bool isNew = kind == TPhaseKind::New;
    c = (isNew ? -0.40720 : -0.40614) * SinDeg(mp) + (isNew ? 0.17241 : 0.17302) * e * SinDeg(m) +
        (isNew ? 0.01608 : 0.01614) * SinDeg(2 * mp) + (isNew ? 0.01039 : 0.01043) * SinDeg(2 * f) +
        (isNew ? 0.00739 : 0.00734) * e * SinDeg(mp - m) - (isNew ? 0.00514 : 0.00515) * e * SinDeg(mp + m) +
        (isNew ? 0.00208 : 0.00209) * e2 * SinDeg(2 * m) - 0.00111 * SinDeg(mp - 2 * f) -
        0.00057 * SinDeg(mp + 2 * f) + 0.00056 * e * SinDeg(2 * mp + m) - 0.00042 * SinDeg(3 * mp) +
        0.00042 * e * SinDeg(m + 2 * f) + 0.00038 * e * SinDeg(m - 2 * f) - 0.00024 * e * SinDeg(2 * mp - m) -
        0.00017 * SinDeg(om) - 0.00007 * SinDeg(mp + 2 * m) + 0.00004 * SinDeg(2 * mp - 2 * f) +
        0.00004 * SinDeg(3 * m) + 0.00003 * SinDeg(mp + m - 2 * f) + 0.00003 * SinDeg(2 * mp + 2 * f) -
        0.00003 * SinDeg(mp + m + 2 * f) + 0.00003 * SinDeg(mp - m + 2 * f) - 0.00002 * SinDeg(mp - m - 2 * f) -
        0.00002 * SinDeg(3 * mp + m) + 0.00002 * SinDeg(4 * mp);
  } else {
    c = -0.62801 * SinDeg(mp) + 0.17172 * e * SinDeg(m) - 0.01183 * e * SinDeg(mp + m) + 0.00862 * SinDeg(2 * mp) +
        0.00804 * SinDeg(2 * f) + 0.00454 * e * SinDeg(mp - m) + 0.00204 * e2 * SinDeg(2 * m) -
        0.00180 * SinDeg(mp - 2 * f) - 0.00070 * SinDeg(mp + 2 * f) - 0.00040 * SinDeg(3 * mp) -
        0.00034 * e * SinDeg(2 * mp - m) + 0.00032 * e * SinDeg(m + 2 * f) + 0.00032 * e * SinDeg(m - 2 * f) -
        0.00028 * e2 * SinDeg(mp + 2 * m) + 0.00027 * e * SinDeg(2 * mp + m) - 0.00017 * SinDeg(om) -
        0.00005 * SinDeg(mp - m - 2 * f) + 0.00004 * SinDeg(2 * mp + 2 * f) - 0.00004 * SinDeg(mp + m + 2 * f) +
        0.00004 * SinDeg(mp - 2 * m) + 0.00003 * SinDeg(mp + m - 2 * f) + 0.00003 * SinDeg(3 * m) +
        0.00002 * SinDeg(2 * mp - 2 * f) + 0.00002 * SinDeg(mp - m + 2 * f) - 0.00002 * SinDeg(3 * mp + m);
    double w = 0.00306 - 0.00038 * e * CosDeg(m) + 0.00026 * CosDeg(mp) - 0.00002 * CosDeg(mp - m) +
               0.00002 * CosDeg(mp + m) + 0.00002 * CosDeg(2 * f);
    c += kind == TPhaseKind::FirstQuarter ? w : -w;
  }
  static const double kArgs[14][2] = {
      {299.77, 0.107408}, {251.88, 0.016321}, {251.83, 26.651886}, {349.42, 36.412478}, {84.66, 18.206239},
      {141.74, 53.303771}, {207.14, 2.453732}, {154.84, 7.306860}, {34.52, 27.261239},  {207.19, 0.121824},
      {291.34, 1.844379},  {161.72, 24.198154}, {239.56, 25.513099}, {331.55, 3.592518}};
  static const double kCoef[14] = {0.000325, 0.000165, 0.000164, 0.000126, 0.000110, 0.000062, 0.000060,
                                   0.000056, 0.000047, 0.000042, 0.000040, 0.000037, 0.000035, 0.000023};
  double planets = 0;
  for (int i = 0; i < 14; ++i) {
    double a = kArgs[i][0] + kArgs[i][1] * k - (i == 0 ? 0.009173 * t2 : 0);
    planets += kCoef[i] * SinDeg(a);
  }
  return jde + c + planets;
}

TMonthPhases MonthPhases(int year, int month, double localBias) {
  TMonthPhases r;
  int n = (year == 1582 && month == 10) ? 31 : DaysInMonth(year, month);
  double j0 = EncodeJulianDay(year, month, 1), j1 = EncodeJulianDay(year, month, n + 1);
  double k = std::nearbyint((year + (month - 1) / 12.0 + 1 / 365.25 - 2000) * 12.3685);
  auto timeOf = [localBias](double kk) { return PhaseTime(kk) - localBias; };
  double t = timeOf(k);
  while (t >= j0) {
    k -= 0.25;
    t = timeOf(k);
  }
  do {
    if (j0 <= t && t <= j1) {
      TPhaseRecord rec{PhaseKindOf(k), t, DecodeJulianDay(t).Day};
      r.Records.push_back(rec);
      r.Days[static_cast<uint8_t>(rec.Day)] = true;
    }
    k += 0.25;
    t = timeOf(k);
  } while (t < j1 && r.Records.size() < 5);
  return r;
}

double BiasInDays(long biasMinutes) { return biasMinutes / 1440.0; }

}  // namespace orvia::ncal
