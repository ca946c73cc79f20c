#include "daywindow.h"

#include <cmath>
#include <initializer_list>

namespace kev {

DayWindow DayWindow::Of(double sunrise, double sunset, bool midnightSun, bool polarNight) {
  DayWindow w;
  w.Rise = std::fmod(sunrise, 24.0);
  if (w.Rise < 0) w.Rise += 24.0;
  w.Set = w.Rise + std::fmod(std::fmod(sunset - sunrise, 24.0) + 24.0, 24.0);
  w.MidnightSun = midnightSun;
  w.PolarNight = polarNight && !midnightSun;
  return w;
}

bool DayWindow::IsDay(double t, bool endsOpen) const {
  if (MidnightSun) return true;
  if (PolarNight) return false;
  for (double shift : {0.0, 24.0, -24.0}) {
    double u = t + shift;
    if (Rise <= u && (endsOpen ? u < Set : u <= Set)) return true;
  }
  return false;
}

}  // namespace kev
