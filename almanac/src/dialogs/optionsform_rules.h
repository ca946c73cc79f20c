// The settings dialog's decisions, free of window code: its combo items, how stored values map to
// them and back, the example texts and the taskbar program's redraw code.
#pragma once

#include <string>
#include <vector>

namespace orvia {

using TItems = std::vector<std::string>;

extern const TItems kPhaseNameItems, kNodeItems, kSouthsItems, kLunisticeItems, kLanguageItems, kCrabItems,
    kTimeStyleItems, kAgeItems, kFullMoonItems, kIconsShownItems, kHoverItems;

extern const char* const kOptionsPageNames[8];

// The item equal to text (case-sensitive), or -1.
int ItemIndexOf(const TItems& items, const std::string& text);
// A stored index shown in a combo of count items: outside 0..count-1 it shows the first item.
int StoredIndexItem(int stored, int count);
// FullMoonTradition as the library uses it: the low byte, 0 above 12.
int FullMoonTraditionIndex(int stored);
// The page a stored LastActivePage opens; outside the eight pages the first.
int OptionsPageOf(int stored);

// Hover text: the taskbar program shows slot 2 (sign) or 3 (constellation) as the tooltip, so
// "Moon's Sign" stores 2 and "Moon's Constellation" 3 while the items keep their order.
int WhichDataOfHoverItem(int index);
int HoverItemOfWhichData(int whichData);  // whichData within 1..3

// "Moon's Phase Only", "Phase & Sign", "Phase & Constellation".
int IconsShownItem(bool sepIcon, bool sepIconIsSign);
// The hover-text combo is usable only with one icon and without balloons.
bool HoverTextEnabled(int iconsShownItem, bool balloons);

// The tradition's name of a month as the grid shows it: " Moon" added unless it holds "Moon".
std::string FullMoonGridText(const std::string& name);

// Examples under the time-style and moon-age combos; clock is 22:24 in the locale's format.
std::string TimeStyleExample(int item, const std::string& clock);
std::string AgeExample(int item);

// An icon theme's name: its file name up to the first dot.
std::string IconThemeName(const std::string& fileName);

// The code of "VeltraneTaskbarRedraw": 2 when the sign icon went off, 3 when it came on or the
// spacing changed, else 0.
int TaskbarRedrawCode(bool sepIconBefore, bool sepIconAfter, bool wideBefore, bool wideAfter);

// "Current Background Size: 788 x 611 pixels".
std::string WindowSizeText(int width, int height);

}  // namespace orvia
