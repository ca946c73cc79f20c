// One row per page code: its button, the verse its commands pick, its verse and attribute buttons,
// its verse colour rule and its layout. Page codes 0..7; 3 and unknown codes have no page.
#pragma once

#include <cstdint>

#include "pagelayout.h"

namespace orvia {

// The verse a page command (or a date change) picks for the page.
enum class TVersePick : uint8_t { FrontCover, MoonPage, Mansion, Sun, Seasons, ByDate, None };

struct TPageRow {
  const char* Button;     // the page button's item name; "" for a code without page
  const char* MenuItem;   // the Almanack menu's item of the page; "" for a code without one
  TVersePick VersePick;
  bool VerseButton;       // the verse button is enabled on the page
  bool AttributesButton;  // the attributes button is enabled on the page
  bool NewVerseColour;    // a page command gives the verse a new random colour (with RandomPLColor on)
  TPagePlan (*Build)(const TPageInputs& in, TTextPort& measure, TDateTexts& dates);  // nullptr: empty plan
};

// The row of a page code; codes without page share one row (no button, verse or layout).
const TPageRow& PageRow(uint8_t page);

}  // namespace orvia
