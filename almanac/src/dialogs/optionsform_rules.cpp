#include "optionsform_rules.h"

#include <cstdio>

namespace orvia {

const TItems kPhaseNameItems = {"Astronomical", "Astrological"};
const TItems kNodeItems = {"Ascending/Descending", "North/South", "Dragon's Head/Tail", "Caput/Cauda Draconis",
                           "Rahu/Ketu"};
const TItems kSouthsItems = {"Souths", "Transits", "Culminates", "Midheaven", "In Meridian", "On Meridian"};
const TItems kLunisticeItems = {"Runs High/Rides Low",
                                "Runs High/Runs Low",
                                "Rides High/Runs Low",
                                "At Northern Lunistice/Southern Lunistice",
                                "At Boreal Lunistice/Austral Lunistice",
                                "At North Turning/South Turning"};
const TItems kLanguageItems = {"Auto",
                               "English",
                               "Deutsch (German)",
                               "Espa\xF1ol (Spanish)",
                               "Fran\xE7" "ais (French)",
                               "Italiano (Italian)",
                               "Manx (Isle of Man)",
                               "Nihongo (Japanese)"};
const TItems kCrabItems = {"Crabba", "Cancer", "Moonsign", "Moonchild"};
const TItems kTimeStyleItems = {"\"Old Almanack\" Style", "System Time Style"};
const TItems kAgeItems = {"Day Only", "Day Plus Fraction", "Day, Hour, Minute"};
const TItems kFullMoonItems = {"Algonquin/Colonial \"A\"",
                               "Algonquin/Colonial \"B\"",
                               "Algonquin/Colonial \"C\"",
                               "Algonquin/Colonial \"D\"",
                               "Algonquin/Colonial \"E\"",
                               "Algonquin/Colonial \"F\"",
                               "Old English \"A\"",
                               "Old English \"B\"",
                               "Taos Native American",
                               "San Juan Native American",
                               "Neo-Pagan \"A\"",
                               "Simplified Maine Farmers' Almanac",
                               "Aradian"};
const TItems kIconsShownItems = {"Moon's Phase Only", "Phase & Sign", "Phase & Constellation"};
const TItems kHoverItems = {"Moon Phase, Age", "Moon's Constellation", "Moon's Sign"};

const char* const kOptionsPageNames[8] = {"Location",      "Moon Nomenclature", "System",       "Theme",
                                          "International", "Display Style",     "Taskbar Icon", "Full Moon Names"};

int ItemIndexOf(const TItems& items, const std::string& text) {
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i] == text) return static_cast<int>(i);
  return -1;
}

int StoredIndexItem(int stored, int count) { return stored >= 0 && stored < count ? stored : 0; }

int FullMoonTraditionIndex(int stored) {
  const int low = stored & 0xFF;
  return low > 12 ? 0 : low;
}

int OptionsPageOf(int stored) { return stored >= 0 && stored < 8 ? stored : 0; }

int WhichDataOfHoverItem(int index) {
  switch (index) {
    case 1: return 3;  // "Moon's Constellation": slot 3
    case 2: return 2;  // "Moon's Sign": slot 2
    default: return 1;
  }
}

int HoverItemOfWhichData(int whichData) {
  switch (whichData) {
    case 2: return 2;
    case 3: return 1;
    default: return 0;
  }
}

int IconsShownItem(bool sepIcon, bool sepIconIsSign) { return !sepIcon ? 0 : sepIconIsSign ? 1 : 2; }

bool HoverTextEnabled(int iconsShownItem, bool balloons) { return iconsShownItem == 0 && !balloons; }

std::string FullMoonGridText(const std::string& name) {
  return name.find("Moon") == std::string::npos ? name + " Moon" : name;
}

std::string TimeStyleExample(int item, const std::string& clock) {
  if (item == 0) return "Ex.: 10:24 eve.";
  if (item == 1) return "Ex.: " + clock;
  return std::string();
}

std::string AgeExample(int item) {
  switch (item) {
    case 0: return "Example: 14 days.";
    case 1: return "Example: 14 \xBE days.";
    case 2: return "Ex.: 14 days 19h. 4m.";
    default: return std::string();
  }
}

std::string IconThemeName(const std::string& fileName) { return fileName.substr(0, fileName.find('.')); }

int TaskbarRedrawCode(bool sepIconBefore, bool sepIconAfter, bool wideBefore, bool wideAfter) {
  int code = 0;
  if (sepIconBefore != sepIconAfter) code = sepIconAfter ? 3 : 2;
  if (wideBefore != wideAfter) code = 3;
  return code;
}

std::string WindowSizeText(int width, int height) {
  char buf[80];
  std::snprintf(buf, sizeof buf, "Current Background Size: %d x %d pixels", width, height);
  return buf;
}

}  // namespace orvia
