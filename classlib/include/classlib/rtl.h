// Run-time helpers with the semantics the program's algorithms are written against: 1-based
// positions, truncation toward zero, rounding half to even, dates as days since 30 December 1899,
// one seedable random source, and shortcut texts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "classlib/sysutils.h"

namespace cl {

// 1-based position of sub in s, 0 when absent (or sub is empty).
int Pos(std::string_view sub, std::string_view s);
// count characters from 1-based index; out-of-range parts are dropped, Copy(s, 1, 0) is empty.
std::string Copy(std::string_view s, int index, int count);
// Removes count characters from 1-based index; nothing for an index outside the text.
void Delete(std::string& s, int index, int count);
// Cuts to at most n characters (a short string of n).
std::string CutTo(std::string_view s, size_t n);
// Removes characters up to the blank from both ends (or one end).
std::string Trim(std::string_view s);
std::string TrimLeft(std::string_view s);
std::string TrimRight(std::string_view s);
// ASCII letters only.
std::string UpperCase(std::string_view s);
std::string LowerCase(std::string_view s);
// Through the user's locale (Windows-1252 letters too).
std::string AnsiUpperCase(std::string_view s);
bool SameText(std::string_view a, std::string_view b);
std::string IntToStr(int64_t v);
// printf formatting into a string; fmt must be one of the program's own literals.
std::string Format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

int64_t Trunc(long double v);
long double Frac(long double v);
// Half to even, as the platform rounds.
int64_t Round(long double v);

// The random source: a 32-bit linear congruential generator, seeded once.
void Randomize();
void SetRandSeed(uint32_t seed);
uint32_t RandSeed();
// 0 <= result < range (0 for range <= 0).
int Random(int range);
// 0 <= result < 1.
double RandomFloat();

using TDateTime = double;
// EConvertError for an invalid date or time.
TDateTime EncodeDate(int year, int month, int day);
TDateTime EncodeTime(int hour, int min, int sec, int msec);
bool TryEncodeDate(int year, int month, int day, TDateTime& out);
void DecodeDate(TDateTime dt, int& year, int& month, int& day);
void DecodeTime(TDateTime dt, int& hour, int& min, int& sec, int& msec);
// 1 = Sunday ... 7 = Saturday.
int DayOfWeek(TDateTime dt);
bool IsLeapYear(int year);
int DaysInMonth(int year, int month);
TDateTime Now();
TDateTime Date();

// Shortcuts: a virtual key plus scShift / scCtrl / scAlt.
TShortCut ShortCut(uint16_t key, TShiftState shift);
void ShortCutToKey(TShortCut sc, uint16_t& key, TShiftState& shift);
// "Ctrl+S", "Shift+F5", "Alt+Enter"; empty for none.
std::string ShortCutToText(TShortCut sc);
TShortCut TextToShortCut(std::string_view text);
// "&File" -> "File", "A&&B" -> "A&B".
std::string StripHotkey(std::string_view caption);
// The accelerator character (upper case), or 0.
char GetHotkey(std::string_view caption);

}  // namespace cl
