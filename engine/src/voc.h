// The void-of-course file: the void-now test of the day and the printable table.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Kevrant.h"

namespace kev {

constexpr const char* kVocFileName = "Void of Course.orvia";
// Longest line kept from the file; the rest of a longer line is dropped.
constexpr size_t kVocMaxLineLength = 250;
// Periods that fit in the table after its five header lines.
constexpr int kVocMaxPeriods = (KEV_VOC_LINES - 5) / 3;

// The file's lines as read: bias, two headers, then start and end line of each period.
struct VocFileText {
  int32_t Bias = 0;  // minutes, universal time = file time + bias
  std::string Header1, Header2;
  struct Period {
    std::string Start, End;
  };
  std::vector<Period> Periods;  // at most kVocMaxPeriods + 1 with both lines non-empty
};

std::optional<VocFileText> ReadVocFile(const std::string& path);
// The same from text in memory.
VocFileText ParseVocText(std::string_view text);

// A moment line "month/day/year hour:minutes AM|PM" with the hour made 0-23.
struct VocMoment {
  int32_t Month = 0, Day = 0, Year = 0, Hour = 0, Minute = 0;
};
// False when the fields do not make a valid date and time (a malformed number reads as 0).
bool ParseVocMoment(std::string_view line, VocMoment& out);

// A local moment rounded to whole minutes.
struct VocLocalMinute {
  int32_t Month = 0, Day = 0, Year = 0, Hour = 0, Minute = 0;
};
VocLocalMinute RoundToMinute(double jd);

// What the void-of-course reader needs from the machine.
struct VocEnv {
  double Now = 0;         // local Julian day of the current moment
  int32_t BiasNow = 0;    // machine's effective bias now, minutes
  // Machine's effective bias (daylight saving included) in force at a moment in universal time.
  std::function<int32_t(double utJd)> BiasAt;
  // "date time" text of a local moment.
  std::function<std::string(const VocLocalMinute&)> FormatMoment;
  std::function<void(const std::string& routine, const std::string& message)> Warn;
  std::function<void()> TooLarge;
};

// Local Julian day of a file moment.
double VocLocalJd(const VocMoment& m, int32_t fileBias, const VocEnv& env);

// A period's moments as local Julian days. Empty: a line of it is empty; Bad: a line is not a
// valid moment (the readers warn of it and skip it).
struct VocPeriodTimes {
  bool Empty = false, Bad = false;
  double Start = 0, End = 0;
};
// The local times of every period of a file, in the file's order.
std::vector<VocPeriodTimes> VocPeriodTimesOf(const VocFileText& file, const VocEnv& env);

struct VoidNowResult {
  int32_t VoidNow = 0;
  int32_t OutOfDate = 0;
};
// The void-now test over a read file; signDegree is the Moon's whole degree in its sign.
VoidNowResult VoidNowFrom(const VocFileText& file, const VocEnv& env, int32_t signDegree);
// The same over the periods' local times computed before.
VoidNowResult VoidNowOver(const VocFileText& file, const std::vector<VocPeriodTimes>& times,
                          const VocEnv& env, int32_t signDegree);

// The library's table and its marks; kept between calls.
struct VocTableState {
  TVOCTable Table{};
  int32_t LineCount = 0, FirstRow = 0, CurrentRow = 0;
  uint8_t VoidNow = 0;
};
void BuildVocTableFrom(const VocFileText& file, const VocEnv& env, VocTableState& st);
void BuildVocTableOver(const VocFileText& file, const std::vector<VocPeriodTimes>& times,
                       const VocEnv& env, VocTableState& st);

// "+60 min." / "-300 min."
std::string BiasText(int32_t minutes);

// The file's size and last-write time; Exists false when there is no such file.
struct VocFileStamp {
  bool Exists = false;
  uint64_t Size = 0, WriteTime = 0;
  bool operator==(const VocFileStamp&) const = default;
};

// The machine's side (voc_win.cpp): now, the zone's biases, the locale's texts, log and box.
VocEnv MachineVocEnv();
std::string VocFilePath();
VocFileStamp VocStampOf(const std::string& path);

// The file beside the module: one attribute query, and a read only when the file is new, changed
// (size or last-write time), re-created or was missing. False when there is no readable file.
bool RefreshVocFile();
// The void-now test of the current moment over the file as last refreshed: sets
// g.R.Events.VoidNow and g.R.Events.TableOutOfDate and returns the out-of-date flag.
int32_t VoidNowOfDay(int32_t signDegree);
// Entry point of the daily driver: RefreshVocFile, then VoidNowOfDay.
int32_t ReadVoidNow(int32_t signDegree);

}  // namespace kev
