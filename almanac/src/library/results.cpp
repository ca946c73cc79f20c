#include "results.h"

#include <cstring>

#include "kevrant_api.h"

int32_t MoonAgeDays, MoonConstIndex, MoonSignIndex;
uint8_t MoonPhaseIndex;
TShortText<11> MoonSignName;
TShortText<1> MoonConstGlyph, MoonSignGlyph;
int32_t MoonConstDegree, MoonConstPercent, MoonConstWidth, MoonSignDegree, MoonSignPercent, MoonSignWidth;
TShortText<40> MoonPhaseName;
TAlmanacLines AlmanacLines;
int32_t AlmanacLineCount;
TDiurnalEvents MoonEvents;
double SunriseHour, SunsetHour, DawnHour, DuskHour;
std::string SunriseText, SunsetText, DawnText, DuskText, DaylightText, TwilightText, SunSignSentence,
    SunConstSentence;
int32_t SunSignIndex;
TShortText<11> SunSignName;
TShortText<1> SunConstGlyph, SunSignGlyph;
double MoonriseHour, MoonsetHour;
uint8_t MoonriseOccurs, MoonsetOccurs;
std::string PlanetaryHourText[3];
int32_t PlanetaryHourColor;
int32_t MoonEventState, MoonVoidNow, VocTableResult;
TManzil ManzilRecord;
TPhaseEventList ThisMonthPhases, NextMonthPhases;
int32_t ThisMonthPhaseCount, NextMonthPhaseCount;
TShortText<20> ThisMonthLabel, NextMonthLabel;
TShortText<4> SeasonsYear;
int32_t SeasonsCount;
TSeasonLines SeasonLines;
TCycleLines CycleLines;
int32_t CyclesCount;
uint8_t InSouthernHemisphere;
int32_t NodeDegree, NodeSign;
TShortText<6> MoonAgeAtMidnight;
int32_t SignChange[6];

namespace {

std::string Text(const TVarText& t) { return std::string(t.Text, strnlen(t.Text, sizeof t.Text)); }

}  // namespace

void RecalcLibraryResults(uint8_t DoInit, uint8_t DoReadRegistry, uint8_t WithSignChange) {
  const TKevrantApi& k = *Kevrant;
  if (DoInit) k.InitKevrant();
  if (DoReadRegistry) k.ReadRegistry();
  k.MoonMain(WithSignChange);

  k.GetOrviaData(&MoonAgeDays, &MoonConstIndex, &MoonSignIndex, &MoonPhaseIndex, &MoonSignName,
                 &MoonConstGlyph, &MoonSignGlyph, &MoonConstDegree, &MoonConstPercent, &MoonConstWidth,
                 &MoonSignDegree, &MoonSignPercent, &MoonSignWidth, &MoonPhaseName, &AlmanacLines,
                 &AlmanacLineCount, &MoonEvents);

  static TVarText sunText[8];
  k.GetSunData(&SunriseHour, &SunsetHour, &sunText[0], &sunText[1], &DawnHour, &DuskHour, &sunText[2],
               &sunText[3], &sunText[4], &sunText[5], &sunText[6], &sunText[7], &SunSignIndex, &SunSignName,
               &SunConstGlyph, &SunSignGlyph);
  SunriseText = Text(sunText[0]);
  SunsetText = Text(sunText[1]);
  DawnText = Text(sunText[2]);
  DuskText = Text(sunText[3]);
  DaylightText = Text(sunText[4]);
  TwilightText = Text(sunText[5]);
  SunSignSentence = Text(sunText[6]);
  SunConstSentence = Text(sunText[7]);

  k.GetMoonlightHoursData(&MoonriseHour, &MoonsetHour, &MoonriseOccurs, &MoonsetOccurs);

  static TVarText planetary[3];
  k.GetPlanetaryHour(&planetary[0], &planetary[1], &planetary[2], &PlanetaryHourColor);
  for (int i = 0; i < 3; ++i) PlanetaryHourText[i] = Text(planetary[i]);

  int32_t voidNow = 0, tableResult = 0;
  k.GetEventsAndVOC(&MoonEventState, &voidNow, &tableResult);
  MoonVoidNow = voidNow;
  VocTableResult = tableResult;

  k.GetManzil(&ManzilRecord);
  k.GetMonPhases(&ThisMonthPhases, &ThisMonthPhaseCount, &ThisMonthLabel, &NextMonthPhases,
                 &NextMonthPhaseCount, &NextMonthLabel);
  k.GetSeasonsData(&SeasonsYear, &SeasonsCount, &SeasonLines);
  k.GetCyclesData(&CycleLines, &CyclesCount);
  InSouthernHemisphere = static_cast<uint8_t>(k.IsSouthernHemisphere() & 0xFF);
  k.GetNodePosition(&NodeDegree, &NodeSign);
  k.MoonsAgeAtMidnight(&MoonAgeAtMidnight);
  if (WithSignChange)
    k.GetMoonsignChangeTime(&SignChange[0], &SignChange[1], &SignChange[2], &SignChange[3], &SignChange[4],
                            &SignChange[5]);
}
