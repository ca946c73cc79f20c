#include "mhform_rules.h"

#include <algorithm>
#include <cmath>

namespace orvia {

namespace {
int ClampSlot(double x) { return std::clamp(static_cast<int>(std::floor(x)), 0, 23); }
double Frac(double x) { return x - std::trunc(x); }
}  // namespace

int StartSlot(double x) {
  if (Frac(x) > 0.75 && std::trunc(x) != 23) x += 1;
  return ClampSlot(std::trunc(x));
}

int EndSlot(double x) {
  if (Frac(x) <= 0.0917 && std::trunc(x) != 0) x -= 1;
  return ClampSlot(std::trunc(x));
}

THourSlots FillHourSlots(const TMoonlightInputs& in) {
  double rise = in.MoonriseOccurs ? in.MoonriseHour : 0;
  double set = in.MoonsetOccurs ? in.MoonsetHour : 23.5;
  int sunStart = StartSlot(in.SunriseHour), sunEnd = EndSlot(in.SunsetHour);
  int moonStart = StartSlot(rise), moonEnd = EndSlot(set);
  THourSlots s;
  s.fill(THourSky::Dark);
  if (in.MoonsetHour > in.MoonriseHour) {
    for (int h = moonStart; h <= moonEnd; ++h) s[h] = THourSky::MoonVisible;
  } else {
    for (int h = 0; h <= moonEnd; ++h) s[h] = THourSky::MoonVisible;
    for (int h = moonStart; h <= 23; ++h) s[h] = THourSky::MoonVisible;
  }
  for (int h = sunStart; h <= sunEnd; ++h)
    s[h] = (h == sunStart || h == sunEnd) ? THourSky::SunRiseSet : THourSky::Daylight;
  return s;
}

const char* SlotPicture(THourSky sky, uint8_t phaseIndex) {
  switch (sky) {
    case THourSky::Daylight: return "mhday";
    case THourSky::SunRiseSet: return "mhsunrs";
    case THourSky::MoonVisible:
      return phaseIndex <= 1 ? "mhmoonwax" : phaseIndex == 7 ? "mhmoonwane" : "mhmoon";
    case THourSky::Dark: break;
  }
  return "mhdark";
}

const char* SlotHint(THourSky sky) {
  switch (sky) {
    case THourSky::Daylight: return " Daylight ";
    case THourSky::MoonVisible: return " Moon Visible in Sky ";
    case THourSky::SunRiseSet: return " Sun Rising or Setting During this Hour ";
    case THourSky::Dark: break;
  }
  return " Dark - Moon Not Visible ";
}

}  // namespace orvia
