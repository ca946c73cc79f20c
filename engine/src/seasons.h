// The equinoxes and solstices of a year, their texts and the current season.
#pragma once

#include <cstdint>
#include <string>

namespace kev {

// The Sun's apparent longitude (degrees) at a Julian day (low-precision series, 1900 epoch).
double SunApparentLongitude(double jd);
// The event k (0 March equinox, 1 June solstice, 2 September equinox, 3 December solstice) of a
// year as a Julian day (dynamical time taken as universal time). The mean formula's linear term
// takes the year itself; the squared and cubed terms take year / 1000.
double SeasonJd(int k, int32_t year);

struct SeasonEvent {
  double LocalJd = 0;  // local clock time, daylight saving of the event's own moment applied
  int32_t Month = 0, Day = 0, Year = 0;
  double Hours = 0;
  bool Daylight = false;
};
SeasonEvent SeasonLocal(int k, int32_t year, double zoneOffsetHours);

struct SeasonTexts {
  std::string Year;      // four digits
  int32_t Current = 0;   // 0-3
  std::string Lines[8];  // line 1 and line 2 of k = 0, then of k = 1, ...
  SeasonEvent Events[4];
};

struct SeasonStyle {
  bool Southern = false;
  std::string CrabTerm = "Crabba";
  char AriesGlyph = 'A', AscGlyph = 'N', DescGlyph = 'O';
  std::string MonthNames[12];
};

// Season name, season word of k in a hemisphere.
const char* SeasonName(int k, bool southern);
const char* SeasonWord(int k, bool southern);
// The current season from the moment J and the event moments E[0..3].
int32_t CurrentSeason(double J, const double E[4], bool southern);

// Line 1 and line 2 of an event; `today` and `past` as seen from the current moment.
std::string SeasonLine1(int k, const SeasonEvent& e, bool today, bool past, const SeasonStyle& st);
std::string SeasonLine2(int k, bool past, const SeasonStyle& st);

// The seasons of a year with chosen inputs: the current date and hours, the zone offset.
SeasonTexts SeasonsWith(int32_t month, int32_t day, int32_t year, double hours, double zoneOffsetHours,
                        const SeasonStyle& st);
// Of the current date and time of day with the settings; fills g.R.Sun's season fields.
SeasonTexts SeasonsNow();

}  // namespace kev
