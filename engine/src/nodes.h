// Nodes, the celestial equator and the declination extremes of the day, and the hours of the
// day's sign and constellation changes.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "moonpos.h"

namespace kev {

// Node names of a style (setting NodeFormat 0-4): ascending, descending (8-bit, with 0xB4).
const char* AscendingNodeName(int style);
const char* DescendingNodeName(int style);
// Lunistice words of a style (setting LunisticeStyle 0-5; others read as 0).
const char* LunisticeLow(int style);
const char* LunisticeHigh(int style);
const char* LunisticeEquator(int style);

struct ExtremeResult {
  int32_t Event = 0;  // 0 none, 1 equator, 2 low, 3 high
  std::string Text;   // the style's word, empty when none
  char Glyph = ' ';   // "S", "R", "Q" or blank
};
// Equator and extremes from the Moon longitudes a (0 h today) and b (0 h tomorrow) and the
// latitude: wrap-aware (b is unwrapped to lie after a). A negative latitude with style 0-2
// exchanges high and low.
ExtremeResult EquatorAndExtremes(double a, double b, double latitude, int style);

struct NodeTexts {
  int32_t Mark = 0;        // 99 ascending crossing, 66 descending crossing, else degree in sign
  int32_t SignIndex = 0;   // sign of the ascending node; 0 on a crossing day (left unchanged)
  bool Crossing = false;
  std::string Plain, Glyph, Short;
};
// Node crossings and the node's position from Moon longitudes a, b and node longitudes p, q at
// 0 h today and tomorrow. Wrap-aware; the node position is the circular mean of p and q.
NodeTexts NodeTextsWith(double a, double b, double p, double q, int style, char ascGlyph,
                        char descGlyph, const std::string& crabTerm);

// NodeAndExtremeTexts: from the positions at 0 h today and 0 h tomorrow, with the settings; fills
// g.R.Nodes (names, texts, mark, sign index unless crossing, extreme) and returns the extreme.
ExtremeResult NodeAndExtremeTexts(const MoonPosition& today, const MoonPosition& tomorrow);
// Sets g.R.Nodes' names from the NodeFormat setting.
void StoreNodeNames();

struct SignChanges {
  int32_t SignAtMidnight = 0, SignChangeHour = -1, SignAfter = 0;
  int32_t ConstAtMidnight = 0, ConstChangeHour = -1, ConstAfter = 0;
};
// SignChangeHours from chosen longitudes: lon0 at 0 h and hourly[h] at each whole hour 0-23.
SignChanges SignChangesFrom(double lon0, const double hourly[24]);
// The same for the Moon's own steadily growing longitude, asking for only the hours it needs.
SignChanges SignChangesAlongDay(double lon0, const std::function<double(int)>& longitudeAtHour);
// SignChangeHours of the current date (positions by MoonPositionAt); fills g.R.SignChange.
SignChanges SignChangeHours();

}  // namespace kev
