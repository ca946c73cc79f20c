// The dialogs' decisions: the moonlight hour slots and the void-of-course memo and details.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "dialogs/mhform_rules.h"
#include "dialogs/vocform_rules.h"

using namespace orvia;

TEST(MoonlightSlots, Rounding) {
  struct Case {
    double x;
    int start, end;
  };
  const Case cases[] = {
      {18.80, 19, 18}, {23.80, 23, 23}, {5.05, 5, 4}, {0.05, 0, 0}, {6.75, 6, 6},
      {6.76, 7, 6},    {7.09, 7, 6},    {7.095, 7, 7}, {24.0, 23, 23}, {26.3, 23, 23},
      {-0.4, 0, 0},    {-1.9, 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StartSlot(c.x), c.start) << c.x;
    EXPECT_EQ(EndSlot(c.x), c.end) << c.x;
  }
}

namespace {
std::string Row(const THourSlots& s) {
  std::string r;
  for (auto v : s) r += static_cast<char>('0' + static_cast<int>(v));
  return r;
}
}  // namespace

TEST(MoonlightSlots, Days) {
  struct Case {
    TMoonlightInputs in;
    const char* row;  // hours 0-23: 0 dark, 1 day, 2 moon, 3 sun rising or setting
  };
  const Case cases[] = {
      // Moonrise 18.80 fills from 19; the sun 6.5 to 17.5.
      {{6.5, 17.5, 18.80, 22.0, true, true}, "000000311111111113022200"},
      // Moonset 4.2 before moonrise 20.5: the Moon is up across both midnights.
      {{6.5, 17.5, 20.5, 4.2, true, true}, "222220311111111113002222"},
      // No moonset that day (23.5 used) while the library's moonset exceeds its moonrise.
      {{6.5, 17.5, 19.2, 21.0, true, false}, "000000311111111113022222"},
      // Moonset 5.05 ends the Moon at slot 4, moonrise 23.80 stays at 23.
      {{6.5, 17.5, 23.80, 5.05, true, true}, "222220311111111113000002"},
      // No moonrise that day (0 used), moonset 0.05: only slot 0.
      {{6.5, 17.5, 0.0, 0.05, false, true}, "200000311111111113000000"},
      // Midnight sun: sunrise before 0 h and sunset at 24 h or more stay inside the 24 slots.
      {{-0.7, 24.3, 10.0, 12.0, true, true}, "311111111111111111111113"},
      {{0.0, 30.0, 10.0, 12.0, true, true}, "311111111111111111111113"},
  };
  for (const auto& c : cases) EXPECT_EQ(Row(FillHourSlots(c.in)), c.row);
}

TEST(MoonlightSlots, PicturesAndHints) {
  EXPECT_STREQ(SlotPicture(THourSky::MoonVisible, 0), "mhmoonwax");
  EXPECT_STREQ(SlotPicture(THourSky::MoonVisible, 1), "mhmoonwax");
  for (uint8_t i = 2; i <= 6; ++i) EXPECT_STREQ(SlotPicture(THourSky::MoonVisible, i), "mhmoon");
  EXPECT_STREQ(SlotPicture(THourSky::MoonVisible, 7), "mhmoonwane");
  EXPECT_STREQ(SlotPicture(THourSky::Dark, 4), "mhdark");
  EXPECT_STREQ(SlotPicture(THourSky::Daylight, 4), "mhday");
  EXPECT_STREQ(SlotPicture(THourSky::SunRiseSet, 4), "mhsunrs");
  EXPECT_STREQ(SlotHint(THourSky::Dark), " Dark - Moon Not Visible ");
  EXPECT_STREQ(SlotHint(THourSky::Daylight), " Daylight ");
  EXPECT_STREQ(SlotHint(THourSky::MoonVisible), " Moon Visible in Sky ");
  EXPECT_STREQ(SlotHint(THourSky::SunRiseSet), " Sun Rising or Setting During this Hour ");
}

namespace {

// A table as the library fills it: lines numbered from 1.
struct TableFixture {
  std::unique_ptr<TVOCTable> table = std::make_unique<TVOCTable>();
  int count = 0;
  void Add(const std::string& s) {
    auto& t = table->Lines[count++].Text;
    t.Len = static_cast<uint8_t>(s.size());
    std::memcpy(t.Chars, s.data(), s.size());
  }
  TableFixture() {
    for (const char* h : {"Title|Planets|Aspects", "+300 min.", "+300 min.", "+0 min.", "2029.12"}) Add(h);
  }
  void AddPeriod(const std::string& from, const std::string& to) {
    Add("Void from " + from);
    Add("to " + to);
    Add("");
  }
};

}  // namespace

TEST(VocMemo, NowLineBetweenPeriods) {
  TableFixture f;
  f.AddPeriod("A", "B");  // lines 6-8: ended
  f.AddPeriod("C", "D");  // lines 9-11: ended
  f.AddPeriod("E", "F");  // lines 12-14: ahead
  // The library's marks for the last ended period starting at line 9: first row 0, past mark 5.
  TVocTableRead t = ReadVocTable(*f.table, true, f.count, 0, 5, 0);
  ASSERT_EQ(t.Lines.size(), 14u);
  EXPECT_EQ(VocHeader(t)[4], "2029.12");
  std::string now = VocNowLine("Sunday, December 27, 2026", "9:40 PM");
  EXPECT_EQ(now, "NOW: Sunday, December 27, 2026, 9:40 PM");
  TVocMemo m = BuildVocMemo(t, now, false, false);
  const std::vector<std::string> expected = {"Void from A", "to B", "", "Void from C", "to D", "",
                                             now, "", "Void from E", "to F", ""};
  EXPECT_EQ(m.Lines, expected);
  EXPECT_EQ(m.NowIndex, 6);
  EXPECT_EQ(m.SelStart, LineOffset(m.Lines, 6));
  EXPECT_EQ(m.SelStart, (11 + 2) + (4 + 2) + 2 + (11 + 2) + (4 + 2) + 2);
  EXPECT_EQ(m.SelLength, static_cast<int>(now.size()));
  EXPECT_EQ(m.ScrollLines, 0);
  EXPECT_FALSE(m.Centred);
  EXPECT_EQ(m.BackColor, cl::clWindow);
}

TEST(VocMemo, NowLineInsideAPeriodAndMarksOutOfRange) {
  TableFixture f;
  f.AddPeriod("A", "B");
  f.AddPeriod("C", "D");  // in progress: current mark 9 - 5 = 4
  TVocTableRead t = ReadVocTable(*f.table, true, f.count, 0, 4, 1);
  TVocMemo m = BuildVocMemo(t, "NOW", true, false);
  const std::vector<std::string> expected = {"Void from A", "to B", "", "Void from C", "NOW", "to D", ""};
  EXPECT_EQ(m.Lines, expected);
  EXPECT_EQ(m.NowIndex, 4);
  EXPECT_EQ(m.FontColor, static_cast<cl::TColor>(0x0000FF));
  EXPECT_EQ(m.BackColor, static_cast<cl::TColor>(0x000060));
  // A negative first-row mark scrolls nothing; insert marks beyond either end are clamped.
  EXPECT_EQ(BuildVocMemo(ReadVocTable(*f.table, true, f.count, -4, 2, 0), "NOW", false, false).ScrollLines, 0);
  EXPECT_EQ(BuildVocMemo(ReadVocTable(*f.table, true, f.count, 7, 2, 0), "NOW", false, false).ScrollLines, 7);
  TVocMemo below = BuildVocMemo(ReadVocTable(*f.table, true, f.count, 0, 999, 1), "NOW", false, false);
  EXPECT_EQ(below.NowIndex, 6);
  EXPECT_EQ(below.Lines.back(), "NOW");
  TVocMemo above = BuildVocMemo(ReadVocTable(*f.table, true, f.count, 0, -3, 0), "NOW", false, false);
  EXPECT_EQ(above.NowIndex, 1);
  EXPECT_EQ(above.Lines[0], "");
  EXPECT_EQ(above.SelStart, 2);
  // A line count beyond the table is bounded to it.
  EXPECT_EQ(ReadVocTable(*f.table, true, 99999, 0, 0, 0).Lines.size(), static_cast<size_t>(KEV_VOC_LINES));
}

TEST(VocMemo, FiveLineTableAndNotice) {
  TableFixture f;
  TVocMemo m = BuildVocMemo(ReadVocTable(*f.table, true, 5, 0, 0, 0), "NOW", false, false);
  const std::vector<std::string> onlyNow = {"", "NOW"};
  EXPECT_EQ(m.Lines, onlyNow);
  TVocMemo notice = BuildVocMemo(ReadVocTable(*f.table, false, 0, 0, 0, 0), "NOW", false, false);
  ASSERT_EQ(notice.Lines.size(), 10u);
  EXPECT_EQ(notice.Lines[3], "No Moon 'Void of Course' Table is Installed.");
  EXPECT_EQ(notice.Lines[9], "from the Quorvex Labs Website.");
  EXPECT_EQ(notice.NowIndex, -1);
  EXPECT_TRUE(notice.Centred);
  EXPECT_EQ(notice.FontColor, cl::clBtnShadow);
  EXPECT_EQ(notice.BackColor, cl::clBtnFace);
  // Out of date and void at once: yellow on olive, the notice line appended last.
  TVocMemo both = BuildVocMemo(ReadVocTable(*f.table, true, 5, 0, 0, 1), "NOW", true, true);
  EXPECT_EQ(both.FontColor, static_cast<cl::TColor>(0x00FFFF));
  EXPECT_EQ(both.BackColor, static_cast<cl::TColor>(0x006060));
  EXPECT_TRUE(both.Centred);
  EXPECT_EQ(both.Lines.back(), "Moon 'Void of Course' Table is Out of Date");
  EXPECT_EQ(both.Lines[both.NowIndex], "NOW");
}

TEST(VocDetails, TitleSplitAndRows) {
  struct Case {
    const char* title;
    const char* row0;
    const char* row1;
    const char* row2;
  };
  const Case cases[] = {
      {"Orvia table|Sun to Pluto|Major aspects", "Orvia table", "Sun to Pluto", "Major aspects"},
      {"No separators here", "", "", "No separators here"},
      {"One|Two", "One", "", "Two"},
      {"a|b|c|d", "a", "b", "c|d"},
      {"", "", "", ""},
  };
  for (const auto& c : cases) {
    auto v = VocDetailValues({c.title, "2029.12", {"+300 min.", "+300 min.", "+0 min."}});
    EXPECT_EQ(v[0], c.row0);
    EXPECT_EQ(v[1], c.row1);
    EXPECT_EQ(v[2], c.row2);
    EXPECT_EQ(v[3], "2029.12");
    EXPECT_EQ(v[6], "+0 min.");
  }
  TVocHeader h = {"T", "+300 min.", "+240 min.", "+60 min.", "2029.12"};
  TVocDetailsInput in = VocDetailsFromHeader(h);
  EXPECT_EQ(in.Title, "T");
  EXPECT_EQ(in.Expiry, "2029.12");
  EXPECT_EQ(in.ZoneTexts[1], "+240 min.");
  EXPECT_STREQ(kVocDetailLabels[3], "Table Expiry Date (yyyy.mm)");
  EXPECT_STREQ(kVocDetailLabels[6], "Correction We've Applied to Table's Times");
}
