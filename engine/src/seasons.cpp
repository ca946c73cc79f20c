#include "seasons.h"

#include <cmath>
#include <cstring>

#include "angles.h"
#include "calendar.h"
#include "moonpos.h"
#include "state.h"
#include "timetext.h"
#include "timezone.h"

namespace kev {

namespace {
const char* const kNorthNames[4] = {"Vernal Equinox", "Summer Solstice", "Autumnal Equinox", "Winter Solstice"};
const char* const kNorthWords[4] = {"Spring", "Summer", "Fall", "Winter"};
const char* const kSouthNames[4] = {"Autumnal Equinox", "Winter Solstice", "Vernal Equinox", "Summer Solstice"};
const char* const kSouthWords[4] = {"Fall", "Winter", "Spring", "Summer"};
}  // namespace

double SunApparentLongitude(double jd) {
  double T = (jd - 2415020.0) / 36525.0, T2 = T * T;
  double L = Norm360(279.69668 + 36000.76892 * T + 0.0003025 * T2);
  double M = Norm360(358.47583 + 35999.04975 * T + 0.00015 * T2 + 0.0000033 * T2 * T);
  double Cc = (1.919469 - 0.004789 * T - 0.000014 * T2) * SinD(M) + (0.020094 - 0.0001 * T) * SinD(2 * M) +
              0.000293 * SinD(3 * M);
  return L + Cc + 0.00134 * CosD(153.23 + 22518.7541 * T) + 0.00154 * CosD(216.57 + 45037.5082 * T) +
         0.002 * CosD(312.69 + 32964.3577 * T) + 0.00179 * SinD(350.74 + 445267.1142 * T + 0.00144 * T2) +
         0.00178 * SinD(231.19 + 20.2 * T) - 0.00569 - 0.00479 * SinD(259.18 - 1934.142 * T);
}

double SeasonJd(int k, int32_t year) {
  double y = year, Y = year / 1000.0, Y2 = Y * Y, Y3 = Y2 * Y;
  double jde;
  switch (k) {
    case 0: jde = 1721139.2855 + 365.2421376 * y + 0.067919 * Y2 - 0.0027879 * Y3; break;
    case 1: jde = 1721233.2486 + 365.2417284 * y - 0.053018 * Y2 + 0.009332 * Y3; break;
    case 2: jde = 1721325.6978 + 365.2425055 * y - 0.126689 * Y2 + 0.0019401 * Y3; break;
    default: jde = 1721414.392 + 365.2428898 * y - 0.010965 * Y2 - 0.0084885 * Y3; break;
  }
  for (int i = 0; i < 100; ++i) {
    double corr = 58.0 * SinD(90.0 * k - SunApparentLongitude(jde));
    jde += corr;
    if (std::fabs(corr) < 0.001) break;
  }
  return jde;
}

namespace {
// The four moments of the year asked for last, with the zone they were computed in.
struct SeasonMemo {
  bool Used = false;
  int32_t Year = 0;
  double Offset = 0;
  int32_t DaylightAmount = 0;
  uint32_t ZoneGeneration = 0;
  bool Known[4] = {};
  SeasonEvent Events[4];
};
SeasonMemo g_seasons;

[[gnu::noinline]] SeasonEvent ComputeSeasonLocal(int k, int32_t year, double offset) {
  return LocalEventFromUt<SeasonEvent>(SeasonJd(k, year), offset);
}
}  // namespace

SeasonEvent SeasonLocal(int k, int32_t year, double offset) {
  if (k < 0 || k > 3) return ComputeSeasonLocal(k, year, offset);
  SeasonMemo& m = g_seasons;
  uint32_t generation = ZoneRulesGeneration();
  if (!m.Used || m.Year != year || m.Offset != offset || m.DaylightAmount != Zone.DaylightAmount ||
      m.ZoneGeneration != generation) {
    m = SeasonMemo{};
    m.Used = true;
    m.Year = year;
    m.Offset = offset;
    m.DaylightAmount = Zone.DaylightAmount;
    m.ZoneGeneration = generation;
  }
  if (!m.Known[k]) {
    m.Events[k] = ComputeSeasonLocal(k, year, offset);
    m.Known[k] = true;
  }
  return m.Events[k];
}

const char* SeasonName(int k, bool southern) { return (southern ? kSouthNames : kNorthNames)[k & 3]; }
const char* SeasonWord(int k, bool southern) { return (southern ? kSouthWords : kNorthWords)[k & 3]; }

int32_t CurrentSeason(double J, const double E[4], bool southern) {
  int32_t s;
  if (J < E[0]) s = 3;
  else if (J < E[1]) s = 0;
  else if (J < E[2]) s = 1;
  else if (J < E[3]) s = 2;
  else s = 3;
  if (southern) s = (s + 2) % 4;
  return s;
}

std::string SeasonLine1(int k, const SeasonEvent& e, bool today, bool past, const SeasonStyle& st) {
  std::string when;
  if (today) when = "Today";
  else {
    std::string month = (e.Month >= 1 && e.Month <= 12) ? st.MonthNames[e.Month - 1] : std::string();
    when = month + " " + std::to_string(e.Day) + OrdinalSuffix(e.Day);
  }
  return "~" + std::string(SeasonName(k, st.Southern)) + "~ (" + SeasonWord(k, st.Southern) + " " +
         (past ? "began" : "begins") + ") ~" + when + "~ at " + ClockText(3, e.Hours);
}

std::string SeasonLine2(int k, bool past, const SeasonStyle& st) {
  static const int kOffsets[4] = {0, 3, 6, 9};
  std::string sign;
  switch (k & 3) {
    case 0: sign = "Aries"; break;
    case 1: sign = st.CrabTerm.empty() ? std::string("Crabba") : st.CrabTerm; break;
    case 2: sign = "Libra"; break;
    default: sign = "Capricorn"; break;
  }
  std::string glyph(1, static_cast<char>(st.AriesGlyph + kOffsets[k & 3]));
  std::string ending = std::string(past ? "entered" : "enters") + " the sign of {" + glyph + "{ ~" + sign + ".~";
  auto node = [](char g) { return g == '\x01' ? std::string() : " {" + std::string(1, g) + "{"; };
  switch (k & 3) {
    case 0: return "Sun on Equator" + node(st.AscGlyph) + ", crosses the line North, " + ending;
    case 2: return "Sun on Equator" + node(st.DescGlyph) + ", crosses the line South, " + ending;
    case 1: return "Sun Runs High {Q{, at Northern tropic (turn), " + ending;
    default: return "Sun Rides Low {R{, at Southern tropic (turn), " + ending;
  }
}

namespace {
// Each season's two lines as last built, with everything they were built from: day after day the
// same texts come back until a season begins or a setting changes.
struct SeasonLineMemo {
  bool Known1 = false;
  int32_t Month = 0, Day = 0;
  double Hours = 0;
  bool Today = false, Past1 = false, Southern = false;
  std::string MonthName, Separator, Line1;
  bool Known2 = false, Past2 = false;
  std::string CrabTerm;
  char Aries = 0, Asc = 0, Desc = 0;
  std::string Line2;
};
SeasonLineMemo g_lines[4];

const std::string& CachedLine1(int k, const SeasonEvent& e, bool today, bool past, const SeasonStyle& st,
                               std::string& scratch) {
  if (g.S.UseSystemTimeFormat) return scratch = SeasonLine1(k, e, today, past, st);  // the system's text, read fresh
  static const std::string kNoMonth;
  const std::string& month = (e.Month >= 1 && e.Month <= 12) ? st.MonthNames[e.Month - 1] : kNoMonth;
  const std::string& separator = KnownClockSeparator();
  SeasonLineMemo& m = g_lines[k];
  if (!m.Known1 || m.Month != e.Month || m.Day != e.Day || std::memcmp(&m.Hours, &e.Hours, sizeof m.Hours) != 0 ||
      m.Today != today || m.Past1 != past || m.Southern != st.Southern || m.MonthName != month ||
      m.Separator != separator) {
    m.Line1 = SeasonLine1(k, e, today, past, st);
    m.Known1 = true;
    m.Month = e.Month;
    m.Day = e.Day;
    m.Hours = e.Hours;
    m.Today = today;
    m.Past1 = past;
    m.Southern = st.Southern;
    m.MonthName = month;
    m.Separator = separator;
  }
  return m.Line1;
}

const std::string& CachedLine2(int k, bool past, const SeasonStyle& st) {
  SeasonLineMemo& m = g_lines[k];
  if (!m.Known2 || m.Past2 != past || m.CrabTerm != st.CrabTerm || m.Aries != st.AriesGlyph ||
      m.Asc != st.AscGlyph || m.Desc != st.DescGlyph) {
    m.Line2 = SeasonLine2(k, past, st);
    m.Known2 = true;
    m.Past2 = past;
    m.CrabTerm = st.CrabTerm;
    m.Aries = st.AriesGlyph;
    m.Asc = st.AscGlyph;
    m.Desc = st.DescGlyph;
  }
  return m.Line2;
}
}  // namespace

SeasonTexts SeasonsWith(int32_t month, int32_t day, int32_t year, double hours, double offset,
                        const SeasonStyle& st) {
  SeasonTexts t;
  t.Year = std::to_string(year).substr(0, 4);
  double J = JulianDay(month, day + hours / 24.0, year);
  double E[4];
  for (int k = 0; k < 4; ++k) {
    t.Events[k] = SeasonLocal(k, year, offset);
    E[k] = t.Events[k].LocalJd;
    const SeasonEvent& e = t.Events[k];
    bool today = e.Month == month && e.Day == day && e.Year == year;
    bool past = J > e.LocalJd;
    std::string scratch;
    t.Lines[2 * k] = CachedLine1(k, e, today, past, st, scratch);
    t.Lines[2 * k + 1] = CachedLine2(k, past, st);
  }
  t.Current = CurrentSeason(J, E, st.Southern);
  return t;
}

SeasonTexts SeasonsNow() {
  SeasonStyle st;
  st.Southern = g.S.SouthernHemisphere;
  if (!g.S.CrabTerm.empty()) st.CrabTerm = g.S.CrabTerm;
  if (g.S.ZodAriesChar) st.AriesGlyph = g.S.ZodAriesChar;
  st.AscGlyph = g.S.NodeAscChar ? g.S.NodeAscChar : 'N';
  st.DescGlyph = g.S.NodeDescChar ? g.S.NodeDescChar : 'O';
  for (int m = 0; m < 12; ++m) st.MonthNames[m] = g.MonthName[m];
  SeasonTexts t = SeasonsWith(g.CurrentDate.Month, g.CurrentDate.Day, g.CurrentDate.Year, g.DecimalHours,
                              Zone.OffsetHours, st);
  SunResults& s = g.R.Sun;
  s.SeasonYear = t.Year;
  s.CurrentSeason = t.Current;
  for (int i = 0; i < 8; ++i) s.SeasonLines[i] = t.Lines[i];
  return t;
}

}  // namespace kev
