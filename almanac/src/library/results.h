// The almanac program's copies of the library's results for the current date. Only
// RecalcLibraryResults writes them; pages, the status bar, copy, print and dialogs read them.
#pragma once

#include <cstdint>
#include <string>

#include "Kevrant.h"

// GetOrviaData
extern int32_t MoonAgeDays, MoonConstIndex, MoonSignIndex;
extern uint8_t MoonPhaseIndex;
extern TShortText<11> MoonSignName;
extern TShortText<1> MoonConstGlyph, MoonSignGlyph;
extern int32_t MoonConstDegree, MoonConstPercent, MoonConstWidth, MoonSignDegree, MoonSignPercent,
    MoonSignWidth;
extern TShortText<40> MoonPhaseName;
extern TAlmanacLines AlmanacLines;
extern int32_t AlmanacLineCount;
extern TDiurnalEvents MoonEvents;
// GetSunData
extern double SunriseHour, SunsetHour, DawnHour, DuskHour;
extern std::string SunriseText, SunsetText, DawnText, DuskText, DaylightText, TwilightText,
    SunSignSentence, SunConstSentence;
extern int32_t SunSignIndex;
extern TShortText<11> SunSignName;
extern TShortText<1> SunConstGlyph, SunSignGlyph;
// GetMoonlightHoursData
extern double MoonriseHour, MoonsetHour;
extern uint8_t MoonriseOccurs, MoonsetOccurs;
// GetPlanetaryHour
extern std::string PlanetaryHourText[3];
extern int32_t PlanetaryHourColor;
// GetEventsAndVOC
extern int32_t MoonEventState, MoonVoidNow, VocTableResult;
// GetManzil
extern TManzil ManzilRecord;
// GetMonPhases
extern TPhaseEventList ThisMonthPhases, NextMonthPhases;
extern int32_t ThisMonthPhaseCount, NextMonthPhaseCount;
extern TShortText<20> ThisMonthLabel, NextMonthLabel;
// GetSeasonsData
extern TShortText<4> SeasonsYear;
extern int32_t SeasonsCount;
extern TSeasonLines SeasonLines;
// GetCyclesData
extern TCycleLines CycleLines;
extern int32_t CyclesCount;
extern uint8_t InSouthernHemisphere;
// GetNodePosition
extern int32_t NodeDegree, NodeSign;
// MoonsAgeAtMidnight
extern TShortText<6> MoonAgeAtMidnight;
// GetMoonsignChangeTime: sign at 0 h, hour of change, sign after; the same for the constellation
extern int32_t SignChange[6];

// Asks the library to compute the current day and copies every result above.
void RecalcLibraryResults(uint8_t DoInit, uint8_t DoReadRegistry, uint8_t WithSignChange);
