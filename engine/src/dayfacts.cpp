#include "dayfacts.h"

#include "phases.h"
#include "state.h"

namespace kev {

DayFacts DayFactsFromState() {
  DayFacts f;
  const MoonResults& m = g.R.Moon;
  f.Language = g.S.Language;
  f.MoonageMode = g.S.MoonageMode;
  f.PhaseIndex = m.PhaseIndex;
  f.PhaseName = m.PhaseName;
  f.QuarterDay = m.PhaseTime != -1.0;
  f.PhaseTimeText = m.PhaseTimeText;
  if (f.QuarterDay && f.PhaseIndex == 4)
    f.FullMoonName = FullMoonName(g.CurrentDate.Month, g.S.FullMoonTradition, m.SecondFullMoon);
  f.AgeWhole = m.Age;
  f.AgeDays = m.AgeNowDays;
  const NodeResults& n = g.R.Nodes;
  f.DeclinationText = n.ExtremeText;
  f.DeclinationGlyph = n.ExtremeGlyph;
  f.VoidNow = g.R.Events.VoidNow != 0;
  f.EventState = g.R.Events.EventState;
  f.NodeMark = n.DegreeOrMark;
  f.NodeGlyphText = n.NodeGlyphText;
  f.NodePlainText = n.NodePlainText;
  MoonPlace place = MoonPlaceOf(m.Longitude);
  f.Sign = place.Sign;
  f.Constellation = place.Constellation;
  f.SameName = m.SameName;
  return f;
}

}  // namespace kev
