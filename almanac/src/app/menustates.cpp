#include "menustates.h"

#include <string>

#include "itemnames.h"
#include "pages/pagetable.h"

namespace orvia {

namespace {

bool AnyOf(uint8_t page, std::initializer_list<uint8_t> pages) {
  for (uint8_t p : pages)
    if (p == page) return true;
  return false;
}

}  // namespace

void FileMenuStates(uint8_t page, TFrameworkItems& items) { items.SetEnabled(item::Print1, page != 0); }

void EditMenuStates(uint8_t page, TFrameworkItems& items) {
  items.SetEnabled(item::Copy1, true);
  const char* caption = "&Copy";
  bool copy = true, verse = true;
  switch (page) {
    case 0: copy = false; break;
    case 1: caption = "&Copy Moon Almanack"; break;
    case 2: caption = "&Copy Lunar Mansion"; break;
    case 4: caption = "&Copy Sun Almanack"; break;
    case 5: caption = "&Copy Seasons"; break;
    case 6: caption = "&Copy Moon Phases"; break;
    case 7: caption = "&Copy Cycles and Eras"; verse = false; break;
    default: copy = verse = false; break;
  }
  items.SetCaption(item::Copy1, caption);
  if (!copy) items.SetEnabled(item::Copy1, false);
  items.SetEnabled(item::CopyPoemLore1, verse);
}

void ViewMenuStates(uint8_t page, bool windowCentred, TFrameworkItems& items) {
  const char* const moonPageOnly[] = {item::AllPoemLore1, item::ShowMoonloreOnly1, item::ShowAgeOnly1,
                                      item::ShowMoonPoemsOnly1, item::PoemLoreCriteria1, item::CompassDirs1};
  for (const char* i : moonPageOnly) items.SetEnabled(i, false);
  const bool verse = AnyOf(page, {0, 1, 2, 4, 5, 6});
  items.SetEnabled(item::NewPoemLore1, verse);
  items.SetEnabled(item::PoemLoreCitation1, verse);
  if (page == 1)
    for (const char* i : moonPageOnly) items.SetEnabled(i, true);
  items.SetEnabled(item::CenterWindowinScreen1, !windowCentred);
}

void AlmanackMenuStates(uint8_t page, int year, TFrameworkItems& items) {
  items.SetCaption(PageRow(5).MenuItem, "The &Seasons, " + std::to_string(year));
  items.SetCaption(PageRow(7).MenuItem, "&Cycles and Eras for " + std::to_string(year));
  if (const char* own = PageRow(page).MenuItem; *own) items.SetChecked(own, true);
}

void NowMenuStates(uint8_t page, TFrameworkItems& items) {
  const char* caption = "No Astrological Sign Info for this Page";
  if (AnyOf(page, {1, 2, 6})) caption = "Info on Moon's Current Astrological &Sign...";
  else if (page == 4) caption = "Info on Sun's Current Astrological &Sign...";
  items.SetCaption(item::SignAttributes, caption);
  items.SetEnabled(item::SignAttributes, AnyOf(page, {1, 2, 4, 6}));
}

void ReferenceMenuStates(int year, TFrameworkItems& items) {
  items.SetCaption(item::CalendarforYear1, "&Calendar for " + std::to_string(year) + "...");
}

void PocketMenuStates(const TPocketMenuState& state, TFrameworkItems& items) {
  for (const char* i : {item::ToVeltranePalm1, item::LaunchPocketVeltrane1, item::WindowsCEDeviceInfo1})
    items.SetEnabled(i, state.DeviceItems);
  items.SetEnabled(item::WriteDatatoFiles1, state.WriteDatatoFiles);
}

void PopupMenuStates(uint8_t page, bool showCitation, TFrameworkItems& items) {
  items.SetChecked(item::PoemLoreCitation2, showCitation);
  const bool verse = AnyOf(page, {0, 1, 2, 4, 5, 6});
  items.SetEnabled(item::PoemLoreCitation2, verse);
  items.SetEnabled(item::NewPoemLore2, verse);
}

}  // namespace orvia
