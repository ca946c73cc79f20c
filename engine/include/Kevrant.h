// Kevrant.dll: every export and every record that crosses the library boundary.
// Records are packed exactly; texts are Windows-1252.
#pragma once

#include <cstddef>
#include <cstdint>

#if defined(_WIN32)
#define KEVAPI __stdcall
#else
#define KEVAPI
#endif

#pragma pack(push, 1)

// Short text [N]: a length byte followed by N character bytes.
template <int N>
struct TShortText {
  uint8_t Len;
  char Chars[N];
};

// Variable text: a caller-owned, zero-terminated buffer that the library fills with a truncating copy.
constexpr int KEV_VARTEXT_SIZE = 256;
struct TVarText {
  char Text[KEV_VARTEXT_SIZE];
};

struct TCurrentDate {
  int32_t Month;
  int32_t Day;
  int32_t Year;
};

struct TPhaseEvent {
  uint8_t Phase;  // 0 new, 1 first quarter, 2 full, 3 last quarter
  uint8_t Pad1[3];
  int32_t Month;
  int32_t Day;
  int32_t Year;
  double Time;  // local hours, 0 <= t < 24
  TShortText<40> Name;
  uint8_t Pad2[7];
};

struct TPhaseEventList {
  TPhaseEvent Events[5];
};

struct TAlmanacLine {
  TShortText<90> Text;
  uint8_t Pad;
  int32_t Height;  // 1/480 of the page height
  uint32_t Color;  // red in the low byte
};

struct TAlmanacLines {
  TAlmanacLine Lines[4];
};

struct TDiurnalEvent {
  TShortText<30> Caption;
  TShortText<30> Detail;
  uint8_t Occurs;
};

struct TDiurnalEvents {
  TDiurnalEvent Events[3];  // moonrise, transit, moonset, sorted by time
};

struct TManzil {
  TShortText<20> ArabicName;
  TShortText<52> Meaning;
  TShortText<28> LatinName;
  TShortText<52> LatinMeaning;
  TShortText<40> Stars;
  uint8_t ManyStars;
  TShortText<3> Tag[3];
  uint8_t Reserved[22];
};

struct TVOCTableLine {
  TShortText<60> Text;
};

constexpr int KEV_VOC_LINES = 2500;
struct TVOCTable {
  TVOCTableLine Lines[KEV_VOC_LINES];
};

struct TSeasonLines {
  TVarText Lines[8];
};
struct TCycleLines {
  TVarText Lines[16];
};
struct TPlanetLines {
  TVarText Lines[25];
};

#pragma pack(pop)

// The fourteen buffers of GetVeltraneData, for callers that keep them together.
struct TTaskbarTexts {
  char MoonAge[12];
  char ConstIndex[4];
  char SignIndex[4];
  char PhaseCode[8];
  char Lines[10][91];
};

static_assert(sizeof(TShortText<1>) == 2);
static_assert(sizeof(TVarText) == KEV_VARTEXT_SIZE);
static_assert(sizeof(TCurrentDate) == 12);
static_assert(offsetof(TCurrentDate, Day) == 4 && offsetof(TCurrentDate, Year) == 8);
static_assert(sizeof(TPhaseEvent) == 72);
static_assert(offsetof(TPhaseEvent, Month) == 4 && offsetof(TPhaseEvent, Day) == 8);
static_assert(offsetof(TPhaseEvent, Year) == 12 && offsetof(TPhaseEvent, Time) == 16);
static_assert(offsetof(TPhaseEvent, Name) == 24 && offsetof(TPhaseEvent, Pad2) == 65);
static_assert(sizeof(TPhaseEventList) == 360);
static_assert(sizeof(TAlmanacLine) == 100);
static_assert(offsetof(TAlmanacLine, Pad) == 91 && offsetof(TAlmanacLine, Height) == 92);
static_assert(offsetof(TAlmanacLine, Color) == 96);
static_assert(sizeof(TAlmanacLines) == 400);
static_assert(sizeof(TDiurnalEvent) == 63);
static_assert(offsetof(TDiurnalEvent, Detail) == 31 && offsetof(TDiurnalEvent, Occurs) == 62);
static_assert(sizeof(TDiurnalEvents) == 189);
static_assert(sizeof(TManzil) == 232);
static_assert(offsetof(TManzil, Meaning) == 21 && offsetof(TManzil, LatinName) == 74);
static_assert(offsetof(TManzil, LatinMeaning) == 103 && offsetof(TManzil, Stars) == 156);
static_assert(offsetof(TManzil, ManyStars) == 197 && offsetof(TManzil, Tag) == 198);
static_assert(offsetof(TManzil, Reserved) == 210);
static_assert(sizeof(TVOCTableLine) == 61);
static_assert(sizeof(TVOCTable) == 152500);

// Phase index: 0 new .. 7 waning crescent.
enum : uint8_t { kNewMoon, kWaxingCrescent, kFirstQuarter, kWaxingGibbous, kFullMoon, kWaningGibbous, kLastQuarter, kWaningCrescent };

// Flags travel in 32-bit slots of which only the low byte is read; boolean results are 0 or 1.
using KevFlag = uint32_t;
using KevBool = uint32_t;

extern "C" {
void KEVAPI InitKevrant();                                          // 1
void KEVAPI MoonMain(KevFlag WithSignChange);                       // 2
int32_t KEVAPI NextDay();                                           // 3
int32_t KEVAPI PrevDay();                                           // 4
int32_t KEVAPI RecalcForToday();                                    // 5
void KEVAPI GetCurDate(TCurrentDate* Date);                         // 6
int32_t KEVAPI SetCurDate(int32_t Month, int32_t Day, int32_t Year);  // 7
int32_t KEVAPI GetToday(TCurrentDate* Date);                        // 8
void KEVAPI GetSunData(double* SunriseHour, double* SunsetHour, TVarText* SunriseText,
                       TVarText* SunsetText, double* DawnHour, double* DuskHour,
                       TVarText* DawnText, TVarText* DuskText, TVarText* DaylightLength,
                       TVarText* TwilightLength, TVarText* SunSignSentence,
                       TVarText* SunConstSentence, int32_t* SunSignIndex,
                       TShortText<11>* SunSignName, TShortText<1>* SunConstGlyph,
                       TShortText<1>* SunSignGlyph);  // 9
void KEVAPI GetOrviaData(int32_t* MoonAge, int32_t* ConstIndex, int32_t* SignIndex,
                         uint8_t* PhaseIndex, TShortText<11>* SignName,
                         TShortText<1>* ConstGlyph, TShortText<1>* SignGlyph,
                         int32_t* ConstDegree, int32_t* ConstPercent, int32_t* ConstWidth,
                         int32_t* SignDegree, int32_t* SignPercent, int32_t* SignWidth,
                         TShortText<40>* PhaseName, TAlmanacLines* Lines, int32_t* LineCount,
                         TDiurnalEvents* Events);  // 10
void KEVAPI ReadRegistry();                        // 11
KevBool KEVAPI GetEventsAndVOC(int32_t* EventState, int32_t* VoidNow,
                               int32_t* TableOutOfDate);  // 12
void KEVAPI GetVeltraneData(KevFlag Balloon, char* MoonAge, char* ConstIndex, char* SignIndex,
                            char* PhaseCode, char* Line1, char* Line2, char* Line3, char* Line4,
                            char* Line5, char* Line6, char* Line7, char* Line8, char* Line9,
                            char* Line10);  // 13
void KEVAPI GetMoonlightHoursData(double* MoonriseHour, double* MoonsetHour,
                                  uint8_t* MoonriseOccurs, uint8_t* MoonsetOccurs);  // 14
void KEVAPI GetTimeZoneName(char* Name);                                             // 15
void KEVAPI GetPlanetaryHour(TVarText* Text1, TVarText* Text2, TVarText* Text3,
                             int32_t* PlanetColor);  // 16
KevBool KEVAPI GetVOCTable(TVOCTable* Table, int32_t* LineCount, int32_t* FirstRow,
                           int32_t* CurrentRow, uint8_t* VoidNow);  // 17
TManzil* KEVAPI GetManzil(TManzil* Manzil);                         // 18
void KEVAPI GetMonPhases(TPhaseEventList* ThisMonth, int32_t* ThisCount,
                         TShortText<20>* ThisLabel, TPhaseEventList* NextMonth,
                         int32_t* NextCount, TShortText<20>* NextLabel);  // 19
void KEVAPI GetSeasonsData(TShortText<4>* Year, int32_t* CurrentSeason,
                           TSeasonLines* Lines);                     // 20
void KEVAPI GetCyclesData(TCycleLines* Lines, int32_t* PlanetColor);  // 21
KevBool KEVAPI IsSouthernHemisphere();                               // 22
KevBool KEVAPI IsShellInSingleClickMode();                           // 23
void KEVAPI ExportPhasesForYear(const char* FileName, int32_t Format, int32_t Year,
                                KevFlag Local);                             // 24
void KEVAPI GetNodeNames(char* Ascending, char* Descending);               // 25
void KEVAPI GetNodePosition(int32_t* DegreeOrMark, int32_t* SignIndex);    // 26
void KEVAPI MoonsAgeAtMidnight(TShortText<6>* Age);                        // 27
void KEVAPI GetMoonsignChangeTime(int32_t* SignAtMidnight, int32_t* SignChangeHour,
                                  int32_t* SignAfter, int32_t* ConstAtMidnight,
                                  int32_t* ConstChangeHour, int32_t* ConstAfter);  // 28
void KEVAPI ExtGetFullMoonName(TVarText* Name, int32_t Month, KevFlag Reread);    // 29
void KEVAPI GetPlanetData(TPlanetLines* Lines, int32_t* LineCount);                // 30
}
