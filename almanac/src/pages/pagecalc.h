// Calendar, clock and text helpers of the almanac pages and the status bar (no window code).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace orvia {

bool IsLeapYear(int year);
// Day number of the date in its year; daysLeft gets the days that follow it.
int DayOfYear(int month, int day, int year, int* daysLeft);
// "st", "nd", "rd" or "th".
const char* OrdinalSuffix(int n);
// 0 fair, 1 good, 2 best.
int FishingRating(int moonSignIndex, int phaseIndex, int ageDays);
// A verse citation as plain text: characters 16 and 17 go, curly quotes and dashes become plain ones.
std::string PlainVerseText(std::string_view text);

// Index into the large phase pictures (0..29) for the day's phase and age.
int LargePhaseIndex(int phaseIndex, int ageDays);
// Quarter symbol (0 new, 1 first quarter, 2 full, 3 last quarter) for the moon's age.
int QuarterSymbolIndex(int ageDays);

// Julian day at 0 h.
double DateToJulianDay(int month, int day, int year);
// Hours to hour and minute, within 0..23 and 0..59.
void SplitHours(double hours, bool round, int* hour, int* minute);
// "7h. 5m. evening."
std::string ClockText12(double hours);
// "Today", "Tomorrow", "Next Friday", ... or the weekday alone.
std::string RelativeDayName(const std::string& weekday, double eventJd, double todayJd);
// 0 Saturday .. 6 Friday, by the day-count rule.
int WeekdayIndex(int month, int day, int year);
// The weekday's name from the locale's day names (Sunday first).
std::string WeekdayName(int month, int day, int year);

// Sign attributes of the status bar: sign 1..12, anything else is "none".
struct TSignAttribute {
  const char* Caption;
  int Image;
};
TSignAttribute SignElement(int sign);
TSignAttribute SignQuality(int sign);
TSignAttribute SignNature(int sign);
// The sign's action words (the second may be empty) and its keyword list, for the sign dialog.
struct TSignTexts {
  const char* ActionWord;
  const char* ActionWord2;
  const char* Keywords;
};
TSignTexts SignTexts(int sign);

// A long-date picture with one "d" taken out of its first "dddd" (the weekday abbreviated).
std::string AbbreviateWeekdayPicture(std::string picture);

}  // namespace orvia
