// The machine's side of the void-of-course reader: clock, zone, locale texts, log and box.
#include <windows.h>

#include "calendar.h"
#include "home.h"
#include "localetime.h"
#include "state.h"
#include "timezone.h"
#include "voc.h"
#include "warnlog.h"

namespace kev {

namespace {

// Dates before 1601 (a period of year 1 moved into year 0 by the bias) in the locale's words too.
std::string LocaleMomentText(const VocLocalMinute& m) {
  int weekday = WeekdayOfJulianDay(JulianDay(m.Month, m.Day, m.Year));
  return FormatLocaleDate(std::string(), m.Month, m.Day, m.Year, weekday) + " " + SystemTimeText(m.Hour, m.Minute);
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

// The module's file name is fixed while it is loaded: asked once.
std::string VocFilePath() {
  static const std::string path = GetModulePath(ThisModule()) + kVocFileName;
  return path;
}

VocFileStamp VocStampOf(const std::string& path) {
  VocFileStamp s;
  WIN32_FILE_ATTRIBUTE_DATA a{};
  if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &a)) return s;
  if (a.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return s;
  s.Exists = true;
  s.Size = (static_cast<uint64_t>(a.nFileSizeHigh) << 32) | a.nFileSizeLow;
  s.WriteTime = (static_cast<uint64_t>(a.ftLastWriteTime.dwHighDateTime) << 32) | a.ftLastWriteTime.dwLowDateTime;
  return s;
}

}  // namespace kev
