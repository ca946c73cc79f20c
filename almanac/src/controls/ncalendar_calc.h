// The date-selection calendar's own arithmetic: Julian and Gregorian calendar dates and Julian
// days, month lengths, the 42 day cells of a month, the footer texts and the phase marks (the
// phase times are computed here, not by the library).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace orvia::ncal {

// The Julian day the calendar accepts (about 1000 BC to AD 9999).
constexpr double kMinJulianDay = 1356174.0;
constexpr double kMaxJulianDay = 5373120.0;

struct TCalDateTime {
  int Year = 0, Month = 0, Day = 0;
  int Hour = 0, Minute = 0, Second = 0;
};

// A calendar date to its Julian day (Julian calendar before 15 October 1582).
double EncodeJulianDay(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
// A Julian day to its calendar date and time of day.
TCalDateTime DecodeJulianDay(double jd);

bool IsGregorianDate(int year, int month, int day);
// Every fourth year before 1583, the Gregorian rule from then on.
bool IsLeapYear(int year);
// Month taken modulo 12 (0 and 12 are December); October 1582 has 21 days.
int DaysInMonth(int year, int month);
// 0 = Sunday, for the Julian day of a date at noon.
int WeekdayOfNoon(double jdNoon);

// The footer: "2026 CE" / "1 BC" (astronomical year 0), "Gregorian" / "Julian", "%7.1f".
std::string EraText(int year);
std::string CalendarSystemText(int year, int month, int day);
std::string JulianDayText(double jd);

// The selected date, held as a Julian day, and its rules: JulianDay accepts only the calendar's
// range; the indexed accessor (1 year, 2 month, 3 day) ignores a value that is unchanged or out of
// range (years 1800-9999, months 1-12, days 1-31), clamps the day to the month when the year or
// the month changes, and takes a day as given (31 February is 2 or 3 March).
enum class TDateChange { None, Year, Month, Day };
class TCalendarDate {
 public:
  explicit TCalendarDate(double jd) : jd_(jd) {}
  double JulianDay() const { return jd_; }
  bool SetJulianDay(double jd);
  int Get(int index) const;
  TDateChange Set(int index, int value);

 private:
  double jd_;
};

enum class TCellShade : uint8_t { Other, Selected, Weekend, Plain };

// Rows 2-7 of the grid, Sunday first.
struct TMonthCells {
  std::array<int, 42> Number{};
  std::array<TCellShade, 42> Shade{};
  int Leading = 0;      // cells of the previous month
  int MonthLength = 0;  // days of the shown month (21 for October 1582)
  int SelectedIndex = 0;
};
TMonthCells FillCells(int year, int month, int day);

enum class TPhaseKind : int32_t { New = 0, FirstQuarter = 1, Full = 2, LastQuarter = 3 };

struct TPhaseRecord {
  TPhaseKind Kind = TPhaseKind::New;
  double Time = 0;  // Julian day
  int32_t Day = 0;  // of the month
};

// The phase nearest lunation k (k in quarters: .0 new, .25 first quarter, .5 full, .75 last),
// Julian ephemeris day, first-edition periodic terms, no correction to universal time.
double PhaseTime(double k);
TPhaseKind PhaseKindOf(double k);

// The phases of a month; localBias (days, positive west) is subtracted from each time.
struct TMonthPhases {
  std::vector<TPhaseRecord> Records;  // at most five
  std::array<bool, 256> Days{};       // days of the month that carry a mark
};
TMonthPhases MonthPhases(int year, int month, double localBias);

// Minutes of the zone bias in force (bias plus the standard or daylight bias) as days.
double BiasInDays(long biasMinutes);

}  // namespace orvia::ncal
