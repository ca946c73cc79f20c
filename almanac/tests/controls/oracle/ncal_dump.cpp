// Prints the date calendar's phase marks of every month from 1900 to 2050, in universal time and
// with the zone's bias: "U|L year month kind julian-day day", then the bias and "END".
#include <cstdio>

#include "controls/ncalendar_calc.h"
#include "controls/ncalendar_win.h"

int main() {
  using namespace orvia::ncal;
  double bias = LocalTimeBias();
  for (int y = 1900; y <= 2050; ++y)
    for (int m = 1; m <= 12; ++m)
      for (double b : {0.0, bias}) {
        TMonthPhases p = MonthPhases(y, m, b);
        for (const auto& r : p.Records)
          std::printf("%c %d %d %d %.6f %d\n", b == 0.0 ? 'U' : 'L', y, m, static_cast<int>(r.Kind), r.Time, r.Day);
        if (bias == 0.0) break;
      }
  std::printf("BIAS %.8f\nEND\n", bias);
  return 0;
}
