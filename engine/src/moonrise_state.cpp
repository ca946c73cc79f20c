// DiurnalEvents with the library's state.
#include "moonpos.h"
#include "moonrise.h"
#include "state.h"
#include "textutil.h"
#include "timetext.h"
#include "timezone.h"
#include "warnlog.h"

namespace kev {

void StoreDiurnalDay(const DiurnalDay& day) {
  for (const Warning& w : day.Warnings) WriteWarning(w.Routine, w.Message);
  g.R.Moon.Events = DiurnalRecord(day);
  MoonlightResults& m = g.R.Moonlight;
  const DiurnalEvent& rise = day.ByKind[kMoonrise];
  const DiurnalEvent& set = day.ByKind[kMoonset];
  m.MoonriseHour = rise.Time;
  m.MoonsetHour = set.Time;
  m.MoonriseOccurs = rise.Occurs ? 1 : 0;
  m.MoonsetOccurs = set.Occurs ? 1 : 0;
  for (const DiurnalEvent& ev : day.ByKind) {
    m.Caption[ev.Kind] = ev.Caption;
    m.Detail[ev.Kind] = ev.Detail;
  }
}

void DiurnalEvents() {
  RiseInputs in;
  in.MoonAt = [](double hours) {
    MoonPosition p = MoonPositionAt(hours);
    return MoonSample{p.Longitude, p.Latitude, p.Rho, p.Size};
  };
  in.Latitude = g.S.Latitude;
  in.Longitude = g.S.Longitude;
  in.ZoneOffsetHours = Zone.OffsetHours;
  in.DaylightHours = DaylightHoursNow();
  in.Month = g.CurrentDate.Month;
  in.Day = g.CurrentDate.Day;
  in.Year = g.CurrentDate.Year;
  in.Sun = g.R.Sun.Day;
  in.SouthsStyle = g.S.SouthsStyle;
  in.Clock = [](int style, double hours) { return ClockText(style, hours); };
  for (int k = 0; k < 3; ++k) {
    in.PreviousCaption[k] = g.R.Moonlight.Caption[k];
    in.PreviousDetail[k] = g.R.Moonlight.Detail[k];
  }
  StoreDiurnalDay(ComputeDiurnalEvents(in));
}

}  // namespace kev
