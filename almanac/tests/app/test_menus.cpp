// The menus' captions and states as they open, for every page code, over recording items; the
// reference pages' address and the weather table's choice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/menustates.h"
#include "commands/referencepages.h"
#include "recording_items.h"

using namespace orvia;

namespace {

// The last state each item got ("enabled X 1" ...), for the items of interest.
std::string Last(const RecordingItems& r, const std::string& what, const char* item) {
  std::string s = r.Last(what + " " + item + " ");
  return s.empty() ? "-" : s.substr(what.size() + std::string(item).size() + 2);
}

const uint8_t kCodes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 255};

}  // namespace

TEST(MenuStates, EditMenuByPage) {
  struct Row {
    uint8_t page;
    const char* caption;
    const char *copy, *verse;
  } rows[] = {
      {0, "&Copy", "0", "1"},
      {1, "&Copy Moon Almanack", "1", "1"},
      {2, "&Copy Lunar Mansion", "1", "1"},
      {3, "&Copy", "0", "0"},
      {4, "&Copy Sun Almanack", "1", "1"},
      {5, "&Copy Seasons", "1", "1"},
      {6, "&Copy Moon Phases", "1", "1"},
      {7, "&Copy Cycles and Eras", "1", "0"},
      {8, "&Copy", "0", "0"},
      {255, "&Copy", "0", "0"},
  };
  for (const Row& r : rows) {
    RecordingItems items;
    EditMenuStates(r.page, items);
    EXPECT_EQ(Last(items, "caption", "Copy1"), r.caption) << int(r.page);
    EXPECT_EQ(Last(items, "enabled", "Copy1"), r.copy) << int(r.page);
    EXPECT_EQ(Last(items, "enabled", "CopyPoemLore1"), r.verse) << int(r.page);
  }
}

TEST(MenuStates, FileViewNowAndPopupByPage) {
  for (uint8_t page : kCodes) {
    SCOPED_TRACE(int(page));
    const bool verse = page <= 6 && page != 3;
    const bool sign = page == 1 || page == 2 || page == 4 || page == 6;
    RecordingItems items;
    FileMenuStates(page, items);
    EXPECT_EQ(Last(items, "enabled", "Print1"), page == 0 ? "0" : "1");

    ViewMenuStates(page, false, items);
    EXPECT_EQ(Last(items, "enabled", "NewPoemLore1"), verse ? "1" : "0");
    EXPECT_EQ(Last(items, "enabled", "PoemLoreCitation1"), verse ? "1" : "0");
    for (const char* moonOnly : {"AllPoemLore1", "ShowMoonloreOnly1", "ShowAgeOnly1", "ShowMoonPoemsOnly1",
                                 "PoemLoreCriteria1", "CompassDirs1"})
      EXPECT_EQ(Last(items, "enabled", moonOnly), page == 1 ? "1" : "0") << moonOnly;
    EXPECT_EQ(Last(items, "enabled", "CenterWindowinScreen1"), "1");

    NowMenuStates(page, items);
    EXPECT_EQ(Last(items, "enabled", "SignAttributes"), sign ? "1" : "0");
    const char* caption = page == 4 ? "Info on Sun's Current Astrological &Sign..."
                          : sign    ? "Info on Moon's Current Astrological &Sign..."
                                    : "No Astrological Sign Info for this Page";
    EXPECT_EQ(Last(items, "caption", "SignAttributes"), caption);

    for (bool citation : {false, true}) {
      RecordingItems popup;
      PopupMenuStates(page, citation, popup);
      EXPECT_EQ(Last(popup, "checked", "PoemLoreCitation2"), citation ? "1" : "0");
      EXPECT_EQ(Last(popup, "enabled", "PoemLoreCitation2"), verse ? "1" : "0");
      EXPECT_EQ(Last(popup, "enabled", "NewPoemLore2"), verse ? "1" : "0");
    }
  }
  RecordingItems centred;
  ViewMenuStates(1, true, centred);
  EXPECT_EQ(Last(centred, "enabled", "CenterWindowinScreen1"), "0");
}

TEST(MenuStates, AlmanackAndReferenceCaptionsCarryTheYearAndThePageIsChecked) {
  struct Row {
    uint8_t page;
    const char* item;  // checked; "" none
  } rows[] = {{0, "TitlePage1"},    {1, "MoonAlmanack1"},      {2, "LunarMansions1"}, {4, "TheSun1"},
              {5, "TheSeasons1"},   {6, "PhasesfortheMonth1"}, {7, "CyclesAndEras1"}, {8, ""}, {255, ""}};
  for (const Row& r : rows) {
    RecordingItems items;
    AlmanackMenuStates(r.page, 2031, items);
    EXPECT_EQ(Last(items, "caption", "TheSeasons1"), "The &Seasons, 2031");
    EXPECT_EQ(Last(items, "caption", "CyclesAndEras1"), "&Cycles and Eras for 2031");
    int checks = 0;
    for (const std::string& s : items.log) checks += s.rfind("checked ", 0) == 0;
    EXPECT_EQ(checks, *r.item ? 1 : 0) << int(r.page);
    if (*r.item) EXPECT_EQ(Last(items, "checked", r.item), "1");
  }
  RecordingItems items;
  ReferenceMenuStates(-44, items);
  EXPECT_EQ(Last(items, "caption", "CalendarforYear1"), "&Calendar for -44...");
}

TEST(MenuStates, PocketDeviceItemsFollowTheDevice) {
  for (bool device : {false, true}) {
    RecordingItems items;
    TPocketMenuState s;
    s.DeviceItems = device;
    PocketMenuStates(s, items);
    for (const char* i : {"ToVeltranePalm1", "LaunchPocketVeltrane1", "WindowsCEDeviceInfo1"})
      EXPECT_EQ(Last(items, "enabled", i), device ? "1" : "0") << i;
    EXPECT_EQ(Last(items, "enabled", "WriteDatatoFiles1"), "1");
  }
}

TEST(ReferencePages, AddressForAwkwardFolders) {
  struct Case {
    const char *folder, *address;
  } cases[] = {
      {"C:\\Program Files\\Veltrane\\", "file:///C|/Program%20Files/Veltrane/Reference/zodiac.html"},
      {"D:\\Moon #2\\", "file:///D|/Moon%20%232/Reference/zodiac.html"},
      {"E:\\100%\\", "file:///E|/100%25/Reference/zodiac.html"},
      {"E:\\a%20b", "file:///E|/a%2520b/Reference/zodiac.html"},  // no trailing separator; "%" escaped first
      {"\\\\server\\share\\", "file://///server/share/Reference/zodiac.html"},
  };
  for (const Case& c : cases) EXPECT_EQ(LocalWebPageAddress(c.folder, kZodiacPage), c.address) << c.folder;
}

TEST(ReferencePages, WeatherTableByMonthAndHemisphere) {
  struct Case {
    int month;
    bool southern;
    const char* page;
  } cases[] = {{3, false, "mw-wintr"}, {4, false, "mw-sumr"}, {10, false, "mw-sumr"}, {11, false, "mw-wintr"},
               {3, true, "mw-sumr"},   {4, true, "mw-wintr"}, {6, true, "mw-wintr"},  {10, true, "mw-wintr"},
               {11, true, "mw-sumr"}};
  for (const Case& c : cases)
    EXPECT_STREQ(WeatherTablePage(c.month, c.southern), c.page) << c.month << " " << c.southern;
}
