// The handheld companion program's cache records: the header and one record per day, built from
// the result variables. No window code here.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "KevrantText.h"
#include "keys.h"

namespace orvia {

constexpr int kPocketHeaderSize = 250;
constexpr int kDailyRecordSize = 183;
using TPocketHeaderRecord = std::array<char, kPocketHeaderSize>;
using TDailyCacheRecord = std::array<char, kDailyRecordSize>;

// A text field: zero-terminated inside Width, cut to Width - 1 characters.
void PutTextField(char* record, int offset, int width, std::string_view text);
// A numeric field: the decimal text left-padded with "0" to Width, then its first Width characters
// (so -1 in two digits is "-1" and 123 is "12").
void PutNumberField(char* record, int offset, int width, int32_t value);

// "0" Crabba (and any unknown term), "1" Cancer, "2" Moonsign, "3" Moonchild.
char CrabTermCode(std::string_view term);

// Days in the daily cache of a year: the year and January of the next.
int DailyCacheDays(int year);

// An event field: the first 30 characters of the caption without ^ { | ~, or "INVALID".
std::string EventCaptionField(const TDiurnalEvent& event);

struct TPocketHeaderInputs {
  int Year = 0;
  std::string Version;
  std::string PlaceName = kev::kDefaultPlace.PlaceName, AreaName = kev::kDefaultPlace.AreaName;
  std::string Latitude = kev::kDefaultPlace.Latitude, Longitude = kev::kDefaultPlace.Longitude;
  std::string TimeZoneName;
  bool Southern = false;
  std::string AscendingNode, DescendingNode;
  std::string CrabTerm = "Crabba";
  bool FirstDayNotMonday = false;
};
TPocketHeaderRecord BuildPocketHeader(const TPocketHeaderInputs& in);

// The day record of Month/Day from the result variables of the last recalculation (which must
// have asked for the sign-change times).
TDailyCacheRecord BuildDailyCacheRecord(int month, int day);

}  // namespace orvia
