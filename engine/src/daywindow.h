// Day or night at a clock hour of the current date, from the day's unwrapped sunrise and sunset
// (a sunset just after midnight stays after the sunrise) and the polar cases.
#pragma once

namespace kev {

struct DayWindow {
  double Rise = 6, Set = 18;  // local hours; Rise in [0, 24), Set in [Rise, Rise + 24]
  bool MidnightSun = false, PolarNight = false;

  // From sunrise and sunset in any order of wrapping (sunset is taken after sunrise).
  static DayWindow Of(double sunrise, double sunset, bool midnightSun = false, bool polarNight = false);
  // Sunrise <= t <= sunset (t < sunset with endsOpen), t also taken a day earlier or later so
  // that the hour after a sunset past midnight is day.
  bool IsDay(double t, bool endsOpen = false) const;
  bool IsNight(double t) const { return !IsDay(t); }
  double Daylight() const { return MidnightSun ? 24.0 : PolarNight ? 0.0 : Set - Rise; }
};

}  // namespace kev
