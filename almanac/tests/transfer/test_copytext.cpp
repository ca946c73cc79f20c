// The copied text of every page for one day.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "transfer/copytext.h"
#include "day_fixture.h"

using namespace orvia;

namespace {

std::string Joined(const std::vector<std::string>& lines) {
  std::string s;
  for (const auto& l : lines) s += l + "\r\n";
  return s;
}

std::string Blanks(int n) { return std::string(static_cast<size_t>(n), ' '); }

}  // namespace

TEST(CopyText, EveryPageOfTheDay) {
  dayfixture::SetCrescentDay();
  dayfixture::TFixedDates dates;
  struct {
    uint8_t page;
    std::vector<std::string> lines;
  } pages[] = {
      {0, {""}},
      {1,
       {"Veltrane Moon Almanack for Saturday, March 16, 2024", "", "Waxing Crescent Moon   Age: 5 days.",
        "Moon in Gemini, Node in Aries", "Sign change at 3:15 p.m.", "",
        "Moonrise 9:12 a.m.  Transit 5:40 p.m.  ", ""}},
      {2,
       {"Veltrane Lunar Mansion", "", "Al Han'ah, The Brand,", "", "also known as", "",
        "Os Geminorum, The Mouth of the Twins.", "Marked by the fix'd Stars: Gamma and Xi Geminorum.", ""}},
      {3, {""}},
      {4,
       {"Veltrane Sun Almanack for Saturday, March 16, 2024", "", "Sunrise: 7:07 a.m.    Sunset: 7:11 p.m.",
        "Length of Day: 12h. 4m.", "", "Dawn: 6:40 a.m.    Dusk: 7:38 p.m.", "Length of Twilight: 27m.", "",
        "The Sun is in Pisces.", "The Sun is in the constellation Aquarius.", ""}},
      {5,
       {"Veltrane; The Seasons, 2024", "", "Vernal Equinox", "March 19 at 11:06 p.m.", "", "Summer Solstice",
        "June 20 at 4:51 p.m.", "", "Autumnal Equinox", "September 22 at 8:43 a.m.", "", "Winter Solstice",
        "December 21 at 4:20 a.m.", "", ""}},
      {6,
       {"Veltrane Moon Phases", "", "Last Quarter falls on March 3, 2024 at 10:24",
        "New Moon falls on March 10, 2024 at 5:00", "Full Moon falls on March 25, 2024 at 23:59", "",
        "Last Quarter falls on April 1, 2024 at 23:15", ""}},
      {7,
       {"Veltrane's Chronological Cycles for 2024", "", "Year of the Julian Period" + Blanks(39 - 25) + "6737", "",
        "Dominical Letters" + Blanks(39 - 17) + "GF", "", "Golden Number" + Blanks(26) + "11",
        "A" + Blanks(30) + "B", "Cycle 5", "Cycle 6", "Cycle 7", "Cycle 8", "Cycle 9", "Cycle 10", "Cycle 11",
        "Cycle 12", "Cycle 13", "Cycle 14", "Cycle 15", ""}},
      {9, {""}},
  };
  for (const auto& p : pages) {
    EXPECT_EQ(CopyText(PageTextLines(p.page, dates)), Joined(p.lines)) << "page " << int(p.page);
  }
}

TEST(CopyText, HeadingsKeepTheirMarkUntilJoined) {
  dayfixture::SetCrescentDay();
  dayfixture::TFixedDates dates;
  for (uint8_t page : {1, 2, 4, 5, 6, 7}) {
    std::vector<std::string> lines = PageTextLines(page, dates);
    EXPECT_EQ(lines.front().substr(0, 1), "*") << int(page);
    EXPECT_NE(CopyText(lines).substr(0, 1), "*");
  }
}

TEST(CopyText, MansionWithOneStarAndTheEventsLine) {
  dayfixture::SetCrescentDay();
  dayfixture::TFixedDates dates;
  dayfixture::Put(ManzilRecord.Stars, "Regulus");
  ManzilRecord.ManyStars = 0;
  std::vector<std::string> lines = PageTextLines(2, dates);
  EXPECT_EQ(lines[7], "Marked by the fix'd Star: Regulus.");
  // A day without any moon event (high latitudes) gives an empty events line.
  for (auto& e : MoonEvents.Events) e.Occurs = 0;
  lines = PageTextLines(1, dates);
  EXPECT_EQ(lines[6], "");
}

TEST(CopyText, MarkupRemoval) {
  struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"Age: ~5~ days.", "Age: 5 days."},  // a one-character highlight stays
      {"Age: ^0^ days.", "Age: 0 days."},
      {"Moon in |a|", "Moon in"},          // glyph with the blank before it
      {"Node {b{ and |c| glyphs", "Node and glyphs"},
      {"|a| at the start", "a at the start"},  // no character before it: only the marks go
      {"plain text", "plain text"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(RemoveCopyMarkup(c.in), c.out) << c.in;
}

TEST(CopyText, SlashesAlignTheRightHalfAtColumnForty) {
  EXPECT_EQ(ExpandSlashes("Epact/23"), "Epact" + Blanks(30) + "23");  // at most 30 blanks
  std::string s = ExpandSlashes("Roman Indiction/2");
  EXPECT_EQ(s.find('2'), 39u);
  EXPECT_EQ(ExpandSlashes(std::string(39, 'x') + "/y"), std::string(39, 'x') + "y");
  EXPECT_EQ(ExpandSlashes("no slash"), "no slash");
}

TEST(CopyText, OnTheClipboardAsPlainText) {
  ASSERT_TRUE(PutClipboardText("Veltrane\r\nAge: 5 days.\r\n"));
  ASSERT_TRUE(OpenClipboard(nullptr));
  HANDLE h = GetClipboardData(CF_TEXT);
  std::string text = h ? static_cast<const char*>(GlobalLock(h)) : "";
  if (h) GlobalUnlock(h);
  CloseClipboard();
  EXPECT_EQ(text, "Veltrane\r\nAge: 5 days.\r\n");
}
