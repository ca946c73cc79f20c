// The machine's side of the void-of-course reader: clock, zone, locale texts, log and box.
#include <windows.h>

#include "calendar.h"
#include "home.h"
#include "state.h"
#include "timezone.h"
#include "voc.h"
#include "warnlog.h"

namespace kev {

namespace {

std::string LocaleMomentText(const VocLocalMinute& m) {
  SYSTEMTIME st{};
  st.wYear = static_cast<WORD>(m.Year);
  st.wMonth = static_cast<WORD>(m.Month);
  st.wDay = static_cast<WORD>(m.Day);
  st.wHour = static_cast<WORD>(m.Hour);
  st.wMinute = static_cast<WORD>(m.Minute);
  char date[128], time[64];
  if (GetDateFormatA(LOCALE_USER_DEFAULT, DATE_LONGDATE, &st, nullptr, date, sizeof date) <= 0) date[0] = 0;
  if (GetTimeFormatA(LOCALE_USER_DEFAULT, TIME_NOSECONDS, &st, nullptr, time, sizeof time) <= 0) time[0] = 0;
  return std::string(date) + " " + time;
}

}  // namespace

VocEnv MachineVocEnv() {
  VocEnv env;
  env.Now = JulianDay(g.CurrentDate.Month, g.CurrentDate.Day + g.DecimalHours / 24.0, g.CurrentDate.Year);
  env.BiasNow = Zone.EffectiveBias;
  env.BiasAt = [](double utJd) {
    int32_t standard = Zone.StandardBias;
    bool daylight = IsDaylightSavingAt(utJd - standard / 1440.0);
    return standard - (daylight ? Zone.DaylightAmount : 0);
  };
  env.FormatMoment = LocaleMomentText;
  env.Warn = [](const std::string& routine, const std::string& message) { WriteWarning(routine, message); };
  env.TooLarge = [] {
    MessageBoxA(nullptr, "VOC File too large - Reduce the Number of Events in the File",
                "Veltrane Serious Error", MB_OK | MB_ICONINFORMATION);
  };
  return env;
}

std::string VocFilePath() { return GetModulePath(ThisModule()) + kVocFileName; }

}  // namespace kev
