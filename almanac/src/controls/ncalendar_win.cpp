#include "ncalendar_win.h"

#include <windows.h>

#include <stdexcept>
#include <string>

#include "ncalendar_calc.h"

namespace orvia::ncal {

double LocalTimeBias() {
  TIME_ZONE_INFORMATION tz{};
  DWORD id = GetTimeZoneInformation(&tz);
  if (id == TIME_ZONE_ID_INVALID) {
    DWORD error = GetLastError();
    char text[512] = {};
    FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0, text,
                   sizeof text - 1, nullptr);
    throw std::runtime_error(text[0] ? text : ("time zone error " + std::to_string(error)));
  }
  long bias = tz.Bias;
  if (id == TIME_ZONE_ID_STANDARD) bias += tz.StandardBias;
  if (id == TIME_ZONE_ID_DAYLIGHT) bias += tz.DaylightBias;
  return BiasInDays(bias);
}

}  // namespace orvia::ncal
