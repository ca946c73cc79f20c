// Computations of the day and of the computing exports. Each lives in the module of its topic.
#pragma once

#include <cstdint>
#include <string>

#include "Kevrant.h"

namespace kev {

// daily.cpp: computes the whole current day into g.R.
void RunMoonMain(bool withSignChange);
// The same with the zone and the void-of-course file as RunMoonMain last read them.
void ComputeDay(bool withSignChange);

// voc.cpp: reads the void-of-course file and builds the table; false when the file is missing.
bool BuildVocTable(TVOCTable& table, int32_t& lineCount, int32_t& firstRow, int32_t& currentRow,
                   uint8_t& voidNow);

// phasenames.cpp: names the month's events in the chosen language (GetMonPhases).
void NamePhaseEvents(TPhaseEventList& list, int32_t count);
// phasenames.cpp: full-moon name of a month (1-12) in the chosen tradition; empty outside 1-12.
std::string FullMoonNameOfMonth(int32_t month);

// yearexport.cpp: writes a year of phases.
void ExportPhases(const char* fileName, int32_t format, int32_t year, bool local);

// frontpanel.cpp: writes "FrontPanelDisplay.Orvia" when the option is on.
void WriteFrontPanelFile();

// timezone.cpp: the name of the zone in force.
std::string& ZoneNameInForce();

}  // namespace kev
