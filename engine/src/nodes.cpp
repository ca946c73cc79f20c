#include "nodes.h"

#include <cmath>
#include <functional>

#include "moonsign.h"
#include "state.h"
#include "textutil.h"

namespace kev {

namespace {
const char* const kAsc[5] = {"Ascending Node", "Moon\xB4s North Node", "Dragon\xB4s Head", "Caput Draconis", "Rahu"};
const char* const kDesc[5] = {"Descending Node", "Moon\xB4s South Node", "Dragon\xB4s Tail", "Cauda Draconis", "Ketu"};
const char* const kLow[6] = {"Rides Low", "Runs Low", "Runs Low", "at Southern Lunistice", "at Austral Lunistice", "at South Turning"};
const char* const kHigh[6] = {"Runs High", "Runs High", "Rides High", "at Northern Lunistice", "at Boreal Lunistice", "at North Turning"};
const char* const kEq[6] = {"On Equator", "On Equator", "On Equator", "on Celestial Equator", "on Celestial Equator", "Crosses Equatorial Line"};

int NodeStyle(int s) { return s >= 0 && s <= 4 ? s : 0; }
int LuniStyle(int s) { return s >= 0 && s <= 5 ? s : 0; }

// b unwrapped to lie at or after a (within one turn).
double Unwrap(double a, double b) { return a + Norm360(b - a); }

// Whether x (or x + 360) lies in [a, b'].
bool Passes(double a, double bu, double x) {
  return (a <= x && x <= bu) || (a <= x + 360.0 && x + 360.0 <= bu);
}
}  // namespace

const char* AscendingNodeName(int style) { return kAsc[NodeStyle(style)]; }
const char* DescendingNodeName(int style) { return kDesc[NodeStyle(style)]; }
const char* LunisticeLow(int style) { return kLow[LuniStyle(style)]; }
const char* LunisticeHigh(int style) { return kHigh[LuniStyle(style)]; }
const char* LunisticeEquator(int style) { return kEq[LuniStyle(style)]; }

ExtremeResult EquatorAndExtremes(double a, double b, double latitude, int style) {
  a = Norm360(a);
  double bu = Unwrap(a, b);
  int ev = 0;  // 1 equator, 2 low, 3 high
  if (Passes(a, bu, 90.0)) ev = 3;
  else if (Passes(a, bu, 180.0)) ev = 1;
  else if (Passes(a, bu, 270.0)) ev = 2;
  else if (Passes(a, bu, 0.0) || Passes(a, bu, 360.0)) ev = 1;
  int st = LuniStyle(style);
  if (latitude < 0 && st <= 2) {
    if (ev == 2) ev = 3;
    else if (ev == 3) ev = 2;
  }
  ExtremeResult r;
  r.Event = ev;
  switch (ev) {
    case 1: r.Text = kEq[st]; r.Glyph = 'S'; break;
    case 2: r.Text = kLow[st]; r.Glyph = 'R'; break;
    case 3: r.Text = kHigh[st]; r.Glyph = 'Q'; break;
    default: break;
  }
  return r;
}

NodeTexts NodeTextsWith(double a, double b, double p, double q, int style, char ascGlyph,
                        char descGlyph, const std::string& crabTerm) {
  NodeTexts t;
  const char* asc = AscendingNodeName(style);
  const char* desc = DescendingNodeName(style);
  a = Norm360(a);
  double bu = Unwrap(a, b);
  // The node regresses: tomorrow's node q unwrapped next to today's p.
  auto crosses = [&](double pp, double qq) {
    pp = Norm360(pp);
    double qu = pp + std::remainder(qq - pp, 360.0);
    for (double k : {0.0, 360.0})
      if (a < pp + k && bu > qu + k) return true;
    return false;
  };
  auto crossingText = [&](const char* name, char glyph, std::string& plain, std::string& withGlyph) {
    plain = std::string("at ") + name + ",";
    if (glyph == '\x01') withGlyph = plain;
    else withGlyph = std::string("at ") + name + " {" + std::string(1, glyph) + "{,";
  };
  if (crosses(p, q)) {
    crossingText(asc, ascGlyph, t.Plain, t.Glyph);
    t.Mark = 99;
    t.Crossing = true;
    return t;
  }
  double pd = Norm360(p + 180.0), qd = Norm360(q + 180.0);
  if (crosses(pd, qd)) {
    crossingText(desc, descGlyph, t.Plain, t.Glyph);
    t.Mark = 66;
    t.Crossing = true;
    return t;
  }
  // Circular mean of the two node longitudes.
  double pn = Norm360(p), qn = Norm360(q);
  double mean = Norm360(pn + std::remainder(qn - pn, 360.0) / 2.0);
  SignStyle ss;
  ss.CrabTerm = crabTerm.empty() ? std::string("Crabba") : crabTerm;
  Classification c = ClassifyWith(mean, BandKind::Sign, false, ss);
  std::string deg = std::to_string(c.Degree);
  t.Plain = Joined({asc, " is at ", deg, "\xB0 ", c.Name, ","});
  if (ascGlyph == '\x01')
    t.Glyph = Joined({asc, " is at ~", deg, "\xB0 ", c.Name, ",~"});
  else
    t.Glyph = Joined({asc, " {", std::string_view(&ascGlyph, 1), "{", " is at ~", deg, "\xB0 ", c.Name, ",~"});
  t.Short = Joined({"Asc. Node: ", deg, "\xB0 ", std::string_view(c.Name).substr(0, 3), "."});
  t.Mark = c.Degree;
  t.SignIndex = c.Index;
  return t;
}

void StoreNodeNames() {
  g.R.Nodes.AscendingName = AscendingNodeName(g.S.NodeFormat);
  g.R.Nodes.DescendingName = DescendingNodeName(g.S.NodeFormat);
}

ExtremeResult NodeAndExtremeTexts(const MoonPosition& today, const MoonPosition& tomorrow) {
  ExtremeResult e = EquatorAndExtremes(today.Longitude, tomorrow.Longitude, g.S.Latitude, g.S.LunisticeStyle);
  NodeTexts n = NodeTextsWith(today.Longitude, tomorrow.Longitude, today.NodeLongitude,
                              tomorrow.NodeLongitude, g.S.NodeFormat, g.S.NodeAscChar,
                              g.S.NodeDescChar, g.S.CrabTerm);
  NodeResults& r = g.R.Nodes;
  StoreNodeNames();
  r.DegreeOrMark = n.Mark;
  if (!n.Crossing) r.SignIndex = n.SignIndex;
  r.NodePlainText = n.Plain;
  r.NodeGlyphText = n.Glyph;
  r.NodeShortText = n.Short;
  r.ExtremeEvent = e.Event;
  r.ExtremeText = e.Text;
  r.ExtremeGlyph = e.Glyph;
  return e;
}

SignChanges SignChangesFrom(double lon0, const double hourly[24]) {
  SignChanges r;
  r.SignAtMidnight = BandIndex(lon0, BandKind::Sign);
  r.ConstAtMidnight = BandIndex(lon0, BandKind::Constellation);
  r.SignAfter = r.SignAtMidnight;
  r.ConstAfter = r.ConstAtMidnight;
  int lastSign = r.SignAtMidnight, lastConst = r.ConstAtMidnight;
  for (int h = 0; h < 24; ++h) {
    int s = BandIndex(hourly[h], BandKind::Sign);
    int c = BandIndex(hourly[h], BandKind::Constellation);
    if (s != lastSign) {
      r.SignChangeHour = h;
      r.SignAfter = s;
      lastSign = s;
    }
    if (c != lastConst) {
      r.ConstChangeHour = h;
      r.ConstAfter = c;
      lastConst = c;
    }
  }
  return r;
}

namespace {

// The last hour (1-23) at which the band index differs from the hour before, -1 when none; and
// the index at 23 h. The longitude only grows, by less than a band's width minus its own
// travel, so a band left is not entered again within the day: the index at an hour equals the
// one at 23 h from the last change on, and the change is found by halving.
template <typename IndexAt>
int32_t LastChangeHour(const IndexAt& indexAt, int32_t atMidnight) {
  int32_t last = indexAt(23);
  if (last == atMidnight) return -1;
  int lo = 0, hi = 23;  // index(lo) differs from the last, index(hi) equals it
  while (hi - lo > 1) {
    int mid = (lo + hi) / 2;
    if (indexAt(mid) == last) hi = mid;
    else lo = mid;
  }
  return hi;
}

}  // namespace

SignChanges SignChangesAlongDay(double lon0, const std::function<double(int)>& longitudeAtHour) {
  double hourly[24];
  bool known[24] = {};
  auto at = [&](int h) {
    if (!known[h]) {
      hourly[h] = longitudeAtHour(h);
      known[h] = true;
    }
    return hourly[h];
  };
  SignChanges r;
  r.SignAtMidnight = BandIndex(lon0, BandKind::Sign);
  r.ConstAtMidnight = BandIndex(lon0, BandKind::Constellation);
  auto sign = [&](int h) { return BandIndex(at(h), BandKind::Sign); };
  auto cons = [&](int h) { return BandIndex(at(h), BandKind::Constellation); };
  r.SignChangeHour = LastChangeHour(sign, r.SignAtMidnight);
  r.SignAfter = sign(23);
  r.ConstChangeHour = LastChangeHour(cons, r.ConstAtMidnight);
  r.ConstAfter = cons(23);
  return r;
}

SignChanges SignChangeHours() {
  double lon0 = MoonLongitudeAt(0.0);
  SignChanges r = SignChangesAlongDay(lon0, [](int h) { return MoonLongitudeAt(h); });
  SignChangeResults& out = g.R.SignChange;
  out.SignAtMidnight = r.SignAtMidnight;
  out.SignChangeHour = r.SignChangeHour;
  out.SignAfter = r.SignAfter;
  out.ConstAtMidnight = r.ConstAtMidnight;
  out.ConstChangeHour = r.ConstChangeHour;
  out.ConstAfter = r.ConstAfter;
  return r;
}

}  // namespace kev
