// MoonMain: the whole current day in order, into the results of the getters.
#include <cmath>

#include "almanaclines.h"
#include "calendar.h"
#include "cycles.h"
#include "dayfacts.h"
#include "frontpanel.h"
#include "manzil.h"
#include "moonpos.h"
#include "moonrise.h"
#include "moonsign.h"
#include "nodes.h"
#include "phases.h"
#include "planetaryhour.h"
#include "planets.h"
#include "seams.h"
#include "seasons.h"
#include "state.h"
#include "sun.h"
#include "textutil.h"
#include "timezone.h"
#include "voc.h"
#include "wholes.h"

namespace kev {

namespace {

void SetLine(TAlmanacLine& line, const std::string& text) { SetShort(line.Text, text); }

// The Moon at 0 h of the day after the current date.
MoonPosition MoonAtNextMidnight() {
  CalDate next = CalendarDate(JulianDay(g.CurrentDate.Month, g.CurrentDate.Day + 1.0, g.CurrentDate.Year));
  return MoonPositionAtLocal(next.Month, next.Day, next.Year, 0.0, Zone.OffsetHours, DaylightHoursNow());
}

}  // namespace

void RunMoonMain(bool withSignChange) {
  // The platform's part: the zone once, the void-of-course file's stamp once.
  ZoneOffsetNow();
  RefreshVocFile();
  ComputeDay(withSignChange);
}

void ComputeDay(bool withSignChange) {
  DayResults& r = g.R;
  r.Events.EventState = 0;
  int lineNumber = 1;

  // The phase, then the node and declination texts of the day.
  DayPhase();
  ExtremeResult extreme = NodeAndExtremeTexts(MoonPositionAt(0.0), MoonAtNextMidnight());
  r.Events.EventState = extreme.Event;

  // The Moon's age at 0 h and now.
  r.Phases.AgeAtMidnightDays = MoonAge(false);
  double age = MoonAge(true);
  r.Moon.AgeNowDays = age;
  r.Moon.Age = FloorToInt(age);

  // The Moon now: sign, constellation, Via Combusta, void of course, lunar mansion.
  MoonPlace place = MoonPlaceAt(g.DecimalHours);
  StoreMoonPlace(place);
  if (place.ViaCombusta) r.Events.EventState = 4;
  VoidNowOfDay(place.Sign.Degree);
  ComputeManzil(place.Longitude);

  // The Sun, the planetary hour, the seasons and the cycles.
  SunDay sun = SunDayNow();
  StoreSunDay(sun);
  PlanetaryHourNow(sun.Daylight);
  SeasonsNow();
  ComputeCycles();

  // Almanac lines 1-4 and the taskbar and front-panel lines built from the same facts.
  DayFacts facts = DayFactsFromState();
  PhaseTexts phase = BuildPhaseTexts(facts);
  StateTexts state = BuildStateTexts(facts);
  SignTexts sign = BuildSignTexts(facts);
  TAlmanacLine* lines = r.Moon.Lines.Lines;
  SetLine(lines[lineNumber++ - 1], phase.Almanac);
  SetLine(lines[lineNumber++ - 1], state.Almanac);
  lines[1].Color = state.Color;
  SetLine(lines[lineNumber++ - 1], sign.Almanac3);
  SetLine(lines[lineNumber++ - 1], sign.Almanac4);
  TaskbarResults& t = r.Taskbar;
  t.ShortLines[0] = phase.Short;
  t.ShortLines[1] = state.Short;
  t.ShortLines[2] = sign.Short3;
  t.ShortLines[3] = sign.Short4;
  t.LongLines[0] = phase.Long1;
  t.LongLines[1] = phase.Long2;
  t.LongLines[2] = state.Long3;
  t.LongLines[3] = sign.Long4;
  t.LongLines[4] = sign.Long5;
  t.LongLines[5] = sign.Long6;
  t.LongLines[6] = sign.Long7;
  t.FrontPanel[0] = phase.Panel0;
  t.FrontPanel[1] = phase.Panel1;
  t.FrontPanel[2] = state.Panel2;
  t.FrontPanel[3] = sign.Panel3;
  t.FrontPanel[4] = sign.Panel4;

  // The day's moon events (they need the Sun's day).
  DiurnalEvents();

  r.Moon.PhaseName = FinishedPhaseName(phase.PhaseName);
  r.Moon.LineCount = lineNumber - 1;
  SetTaskbarCodes(t, r.Moon);

  if (withSignChange) SignChangeHours();

  EventTexts events = BuildEventTexts(r.Moon.Events);
  for (int i = 0; i < 3; ++i) t.LongLines[7 + i] = events.Long[i];

  ComputePlanets();
}

}  // namespace kev
