// The verse and lore file: opening and checking, the page pickers, the loaded record and its drawing.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "poemlore_format.h"
#include "drawing/textport.h"

struct TManzil;

namespace orvia {

// Where the fatal errors of the verse file go. The default shows the error box; the program then
// ends with exit code 255 whatever the sink does, unless the sink leaves by an exception (tests).
using PoemLoreFatalSink = void (*)(const char* message);
PoemLoreFatalSink SetPoemLoreFatalSink(PoemLoreFatalSink sink);
[[noreturn]] void PoemLoreFatal(std::string_view message);
void DefaultPoemLoreFatalSink(const char* message);

struct TCategoryEntry {
  int16_t First = 0;
  uint8_t Count = 0;
};

// A record after descrambling and splitting.
struct TVerseRecord {
  std::string Title;
  std::array<std::string, poemlore::kMaxLines> Lines{};
  int NumLines = 0;
  int LongLine = 0;
  int LongestLine = 1;  // 1-based
  std::string Citation;      // as stored
  std::string CitationLine;  // em dash + citation with its codes expanded
};

enum class TVerseParse { Ok, BadNumLines, BadLongLine };

// Splits one descrambled 400-byte record.
TVerseParse ParseVerseRecord(const uint8_t* plain, TVerseRecord& out);
void DescrambleRecord(const uint8_t* stored, uint8_t* plain);
std::string ExpandCitation(std::string_view citation);

struct TPoemLoreState {
  std::string Folder;  // program folder, with its trailing backslash
  bool Open = false;
  int RecordCount = 0;  // records in the file, header included
  std::array<TCategoryEntry, poemlore::kCategoryCount> Categories{};
  std::vector<int> VerseCandidates;
  int LastVerseRecord = 0;
  bool Loaded = false;
  TVerseRecord Verse;  // the last pick
};
extern TPoemLoreState PoemLoreState;

// The folder the file is read from; the program folder unless a test sets another.
void SetPoemLoreFolder(std::string folder);
void SeedVerseRandom(uint32_t seed);

void PoemLoreOpen();   // mode 0
void PoemLorePick();   // mode 1
void PoemLoreClose();  // mode 3
// Mode 2: draws the loaded record centred in Rect in the port's current font. -1 when it does not fit.
int PoemLoreDraw(TTextPort& port, TColour colour, const TTextRect& rect, bool force, bool withCitation,
                 int* rightX);

// Candidate lists (each picker ends with a pick).
void AddCategoryCandidates(int category);
void PickFrontCoverVerse();
// MoonEvent is the day's event text; "Rides Low" and "Runs High" add their categories.
void PickMoonPageVerse(int ageDays, bool loreOnly, bool poemsOnly, bool ageOnly,
                       std::string_view moonEvent = {});
void PickMansionVerse(const std::array<std::string, 3>& tags);
void PickMansionVerse(const TManzil& manzil);
void PickSunVerse();
void PickSeasonsVerse(int season);
void PickMonthVerse(int month);

}  // namespace orvia
