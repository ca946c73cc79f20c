// The library's process-global state: current date, time of day, settings and the day's results.
#pragma once

#include <cstdint>
#include <string>

#include "Kevrant.h"
#include "daywindow.h"

namespace kev {

enum Language : int { kEnglish = 0, kFrench, kJapanese, kGerman, kSpanish, kItalian, kManx };

struct Settings {
  std::string LatitudeText, LongitudeText;
  double Latitude = 0;   // north positive
  double Longitude = 0;  // west positive
  std::string PlaceName;  // at most 80 characters
  bool SouthernHemisphere = false;
  int Language = kEnglish;
  bool DebugZone = false;
  uint8_t MoonageMode = 0;
  std::string CrabTerm;  // "Crabba", "Cancer", "Moonsign" or "Moonchild"
  uint8_t FullMoonTradition = 0;  // 0..12
  bool Astrological = false;
  int NodeFormat = 0;     // 0..4
  int SouthsStyle = 0;    // 0..5
  int32_t LunisticeStyle = 0;
  bool UseSystemTimeFormat = false;
  // Front panel
  bool UseFPD = false;
  uint8_t FpdSize = 0;
  bool FpdShowsSign = false;
  bool FpdCentered = false;
  std::string FpdLineOrder;  // at most 4 characters
  // Glyph characters of the fonts
  char ZodAriesChar = 0, ZodOphChar = 0, NodeAscChar = 0, NodeDescChar = 0;
};

// Results of the last MoonMain, copied out by the getters. Zero until the first MoonMain.
struct MoonResults {
  int32_t Age = 0, ConstIndex = 0, SignIndex = 0;
  uint8_t PhaseIndex = 0;
  std::string SignName, ConstGlyph, SignGlyph;
  int32_t ConstDegree = 0, ConstPercent = 0, ConstWidth = 0;
  int32_t SignDegree = 0, SignPercent = 0, SignWidth = 0;
  std::string PhaseName;
  TAlmanacLines Lines{};  // heights and colours from InitKevrant
  int32_t LineCount = 0;
  TDiurnalEvents Events{};
  // The Moon's place now.
  double Longitude = 0;
  std::string ConstName;     // constellation's full name (CrabTerm applied)
  bool SameName = false;     // sign and constellation share their first three letters
  bool ViaCombusta = false;
  // The day's phase.
  bool Waxing = false;        // indexes 1-4
  double PhaseTime = -1.0;    // the quarter's local time of day, -1 when none falls on the day
  std::string PhaseTimeText;  // PhaseTimeText of it
  bool SecondFullMoon = false;
  double AgeNowDays = 0;      // moon age now in days (Age is its whole part)
};

struct SunResults {
  double SunriseHour = 0, SunsetHour = 0, DawnHour = 0, DuskHour = 0;
  DayWindow Day;  // sunrise and sunset unwrapped, for every day-or-night test
  std::string SunriseText, SunsetText, DawnText, DuskText, DaylightLength, TwilightLength;
  std::string SignSentence, ConstSentence;
  int32_t SignIndex = 0;
  std::string SignName, ConstGlyph, SignGlyph;
  std::string PlanetaryHour[3];
  int32_t PlanetaryColor = 0;
  std::string SeasonYear;
  int32_t CurrentSeason = 0;
  std::string SeasonLines[8];
};

struct MoonlightResults {
  double MoonriseHour = 0, MoonsetHour = 0;
  uint8_t MoonriseOccurs = 0, MoonsetOccurs = 0;
  // Captions and details of moonrise, transit and moonset (by kind) of the last computation in
  // which each occurred.
  std::string Caption[3], Detail[3];
};

struct EventResults {
  int32_t EventState = 0, VoidNow = 0, TableOutOfDate = 0;
};

struct NodeResults {
  std::string AscendingName, DescendingName;
  int32_t DegreeOrMark = 0, SignIndex = 0;
  // Node and equator/extreme texts of the day.
  std::string NodePlainText, NodeGlyphText, NodeShortText;
  int32_t ExtremeEvent = 0;   // 0 none, 1 equator, 2 low, 3 high (event-state values)
  std::string ExtremeText;    // the lunistice style's word, empty when none
  char ExtremeGlyph = ' ';    // "S" equator, "R" low, "Q" high, blank otherwise
};

struct SignChangeResults {
  int32_t SignAtMidnight = 0, SignChangeHour = 0, SignAfter = 0;
  int32_t ConstAtMidnight = 0, ConstChangeHour = 0, ConstAfter = 0;
};

struct PhaseListResults {
  TPhaseEventList ThisMonth{}, NextMonth{};
  int32_t ThisCount = 0, NextCount = 0;
  std::string ThisLabel, NextLabel;
  double AgeAtMidnightDays = 0;
  // The working list (the month last asked for).
  TPhaseEventList Working{};
  int32_t WorkingCount = 0;
};

struct TaskbarResults {
  std::string MoonAge, ConstIndex, SignIndex, PhaseCode;
  std::string LongLines[10];   // with the balloon flag
  std::string ShortLines[4];   // without it
  std::string FrontPanel[5];   // front-panel source lines 0-4
};

struct DayResults {
  MoonResults Moon;
  SunResults Sun;
  MoonlightResults Moonlight;
  EventResults Events;
  TManzil Manzil{};
  std::string CycleLines[16];
  int32_t CyclesColor = 0;
  std::string PlanetLines[25];
  int32_t PlanetLineCount = 0;
  NodeResults Nodes;
  SignChangeResults SignChange;
  PhaseListResults Phases;
  TaskbarResults Taskbar;
};

struct LibraryState {
  TCurrentDate CurrentDate{};
  // Julian-day form of the current date (fraction 0).
  int32_t JdMonth = 0;
  double JdDay = 0;
  int32_t JdYear = 0;
  // Time of day of the last InitKevrant.
  int32_t Hour = 0, Minute = 0, Second = 0;
  double DecimalHours = 0;
  int32_t MonthLength[12] = {};
  std::string MonthName[12], MonthAbbr[12];
  std::string LanguageName;  // English name of the user's language
  Settings S;
  DayResults R;
};

extern LibraryState g;

// Internal forms of the state exports.
void Init();
void ReadSettings();
// Style\FullMoonTradition alone (also re-read by ExtGetFullMoonName).
void ReadFullMoonTradition();
int32_t StepNextDay();
int32_t StepPrevDay();
int32_t SetToday();
int32_t SetDate(int32_t month, int32_t day, int32_t year);
TCurrentDate SystemToday();
void SetFebruaryFor(int32_t year);
// The years the library accepts.
inline constexpr int32_t kFirstYear = 1, kLastYear = 9999;
bool IsValidDate(int32_t month, int32_t day, int32_t year);
int LanguageFromSetting(const std::string& text, const std::string& localeLanguage);

}  // namespace kev
