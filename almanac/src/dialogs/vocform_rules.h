// What the void-of-course dialogs show: the memo's lines, where the now line goes and which part
// of the text is selected, the memo's colours, and the details grid's texts.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "Kevrant.h"
#include "classlib/color.h"

namespace orvia {

// "NOW: " + date + ", " + time.
std::string VocNowLine(const std::string& longDate, const std::string& time);

// The five header lines of a table (line 1 is the title, line 5 the expiry).
using TVocHeader = std::array<std::string, 5>;

struct TVocTableRead {
  bool Loaded = false;
  std::vector<std::string> Lines;  // lines 1 .. line count, each at most 60 characters
  int32_t FirstRow = 0, CurrentRow = 0;
  bool VoidNow = false;
};
// The table as GetVOCTable left it: the line count bounded to the table.
TVocTableRead ReadVocTable(const TVOCTable& table, bool loaded, int32_t lineCount, int32_t firstRow,
                           int32_t currentRow, uint8_t voidNow);
TVocHeader VocHeader(const TVocTableRead& t);

struct TVocMemo {
  std::vector<std::string> Lines;
  int ScrollLines = 0;    // lines scrolled before the now line goes in
  int NowIndex = -1;      // the now line's index (-1: none)
  int SelStart = 0, SelLength = 0;
  bool Centred = false;
  cl::TColor FontColor = cl::clWindowText, BackColor = cl::clWindow;
};

// The memo for a table (or the notice when none is installed), with the void-now and out-of-date
// flags of the last recalculation.
TVocMemo BuildVocMemo(const TVocTableRead& t, const std::string& nowLine, bool moonVoidNow, bool tableOutOfDate);

// Character offset of a line in the memo's text (lines joined by CR LF).
int LineOffset(const std::vector<std::string>& lines, int index);

// Rows 0-6 of the details grid: labels and values.
struct TVocDetailsInput {
  std::string Title, Expiry;
  std::array<std::string, 3> ZoneTexts;
};
TVocDetailsInput VocDetailsFromHeader(const TVocHeader& h);
extern const std::array<const char*, 7> kVocDetailLabels;
std::array<std::string, 7> VocDetailValues(const TVocDetailsInput& in);

}  // namespace orvia
