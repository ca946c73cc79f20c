// A library stand-in for the transfer tests: a real calendar walk, results derived from the date,
// and a record of the calls that matter here.
#pragma once

#include <string>
#include <vector>

#include "library/kevrant_api.h"

namespace fake {

extern std::vector<std::string> calls;
extern TCurrentDate date;
// Day of the year on which the third event (moonset) does not occur.
extern int noMoonsetDayOfYear;
extern std::string timeZone, ascending, descending;
extern bool southern;
struct TExportCall {
  std::string FileName;
  int Format = 0, Year = 0, Local = 0;
};
extern std::vector<TExportCall> exports;

int DayOfYear(const TCurrentDate& d);
const TKevrantApi& Api();
void Reset(TCurrentDate start);

}  // namespace fake
