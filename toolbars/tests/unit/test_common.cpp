// Lists, the sort, caption texts, downward-text preparation and the settings' text rules.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "platform/dkcommon.h"

namespace {

bool ShiftJisLead(unsigned char c) { return IsDBCSLeadByteEx(932, c) != FALSE; }

TEST(Lists, AddUniqueMakesTheListAndRemoveFreesItWhenEmpty) {
  int a = 1, b = 2;
  dk::TObjectList<int> list;
  EXPECT_TRUE(dk::AddUnique(list, &a));
  ASSERT_TRUE(list);
  EXPECT_FALSE(dk::AddUnique(list, &a));
  EXPECT_TRUE(dk::AddUniqueToFront(list, &b));
  EXPECT_FALSE(dk::AddUniqueToFront(list, &a));
  EXPECT_EQ(*list, (std::vector<int*>{&b, &a}));
  dk::RemoveAndFreeEmpty(list, &b);
  EXPECT_EQ(*list, (std::vector<int*>{&a}));
  dk::RemoveAndFreeEmpty(list, &a);
  EXPECT_FALSE(list);
  dk::RemoveAndFreeEmpty(list, &a);  // no list: nothing happens
  EXPECT_FALSE(list);
}

TEST(SortList, LeavesEqualKeysWhereTheQuicksortPutsThem) {
  // Worked by hand: pivot (2,c); exchanges 0-4 and 2-3; left part pivot (1,b) exchanges 0-2;
  // right part pivot (2,c) exchanges 3-4. A stable sort would give "bdace".
  std::vector<std::pair<int, char>> items = {{2, 'a'}, {1, 'b'}, {2, 'c'}, {1, 'd'}, {2, 'e'}};
  int calls = 0;
  dk::SortList(items, [&](const auto& x, const auto& y) {
    ++calls;
    return x.first - y.first;
  });
  std::string order;
  for (const auto& i : items) order += i.second;
  EXPECT_EQ(order, "dbeac");

  std::vector<int> numbers = {5, 3, 9, 1, 7, 3, 8, 2, 6, 4, 0};
  dk::SortList(numbers, [](int x, int y) { return x - y; });
  EXPECT_TRUE(std::is_sorted(numbers.begin(), numbers.end()));
  std::vector<int> one = {1};
  calls = 0;
  dk::SortList(one, [&](int, int) { return ++calls, 0; });
  EXPECT_EQ(calls, 0);
}

TEST(CaptionTexts, AcceleratorMarks) {
  struct Case {
    const char* text;
    char last;
    const char* removed;
    const char* doubled;
  } cases[] = {
      {"&File &Edit", 'E', "File Edit", "&&File &&Edit"},
      {"Save && Close", 0, "Save & Close", "Save &&&& Close"},
      {"Save &", 0, "Save ", "Save &&"},
      {"&&&X", 'X', "&X", "&&&&&&X"},
      {"", 0, "", ""},
      {"Plain", 0, "Plain", "Plain"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(dk::LastAccelChar(c.text), c.last) << c.text;
    EXPECT_EQ(dk::RemoveAccelMarks(c.text), c.removed) << c.text;
    EXPECT_EQ(dk::DoubleAmpersands(c.text), c.doubled) << c.text;
  }
}

TEST(CaptionTexts, TrimCaptionTailRemovesOneTail) {
  struct Case {
    const char* text;
    const char* trimmed;
  } cases[] = {{"Open...", "Open"}, {"Name:", "Name"}, {"Name:...", "Name:"}, {"Wait..:", "Wait.."},
               {"Go..", "Go.."},    {"...", ""},       {"", ""},             {":", ""}};
  for (const auto& c : cases) EXPECT_EQ(dk::TrimCaptionTail(c.text), c.trimmed) << c.text;
}

TEST(CaptionTexts, DoubleByteCharactersAreSkippedWhole) {
  // 0x81 starts a double-byte character in code page 932: the byte after it is never a mark.
  const std::string text = "A\x81&&B\x81:";
  EXPECT_EQ(dk::LastAccelChar(text, ShiftJisLead), 'B');
  EXPECT_EQ(dk::RemoveAccelMarks(text, ShiftJisLead), "A\x81&B\x81:");
  EXPECT_EQ(dk::DoubleAmpersands(text, ShiftJisLead), "A\x81&&&B\x81:");
  EXPECT_EQ(dk::TrimCaptionTail(text, ShiftJisLead), text);  // its ':' is a trail byte
  EXPECT_EQ(dk::TrimCaptionTail("\x81\x40...", ShiftJisLead), "\x81\x40");
  EXPECT_EQ(dk::TrimCaptionTail("\x81...", ShiftJisLead), "\x81...");  // its first '.' is a trail byte
  // The same bytes in a single-byte code page.
  EXPECT_EQ(dk::TrimCaptionTail(text, [](unsigned char) { return false; }), "A\x81&&B\x81");
}

TEST(Arithmetic, DivideAwayFromZeroAndFriends) {
  struct Case {
    int a, b, q;
  } cases[] = {{7, 2, 4}, {-7, 2, -4}, {6, 2, 3}, {7, -2, -4}, {-7, -2, 4}, {0, 5, 0}, {1, 3, 1}, {-1, 3, -1}};
  for (const auto& c : cases) EXPECT_EQ(dk::DivideAwayFromZero(c.a, c.b), c.q) << c.a << "/" << c.b;
  EXPECT_EQ(dk::MinOf(3, -2), -2);
  EXPECT_TRUE(dk::SamePoint(POINT{1, 2}, POINT{1, 2}));
  EXPECT_FALSE(dk::SamePoint(POINT{1, 2}, POINT{2, 1}));
}

TEST(DownwardText, AcceleratorAndEllipsis) {
  auto five = [](std::string_view s) { return static_cast<int>(s.size()) * 5; };
  struct Case {
    const char* text;
    int height;
    UINT format;
    const char* drawn;
    int accel;
  } cases[] = {
      {"&Open", 100, 0, "Open", 0},
      {"Op&en", 100, 0, "Open", 2},
      {"A&&B", 100, 0, "A&B", -1},
      {"&Open", 100, dk::dtNoPrefix, "&Open", -1},
      {"Abcdefgh", 30, dk::dtEndEllipsis, "Abc...", -1},
      {"Abcdefgh", 30, 0, "Abcdefgh", -1},
      {"&Abcdefgh", 30, dk::dtEndEllipsis, "Abc...", 0},
      {"Abcde&fgh", 30, dk::dtEndEllipsis, "Abc...", -1},
      {"Abcdefgh", 2, dk::dtEndEllipsis, "A", -1},
      {"A", 2, dk::dtEndEllipsis, "A", -1},
      {"Abcdefgh", 10, dk::dtEndEllipsis, "...", -1},
  };
  for (const auto& c : cases) {
    dk::TDownwardText t = dk::PrepareDownwardText(c.text, c.height, c.format, five);
    EXPECT_EQ(t.Text, c.drawn) << c.text << " in " << c.height;
    EXPECT_EQ(t.AccelIndex, c.accel) << c.text << " in " << c.height;
  }
}

TEST(SettingsTexts, MenuShowDelayFromARead) {
  struct Case {
    LONG status;
    DWORD type;
    const char* text;
    int delay;
  } cases[] = {
      {ERROR_FILE_NOT_FOUND, REG_NONE, "", 400}, {ERROR_PATH_NOT_FOUND, REG_NONE, "", 400},
      {ERROR_SUCCESS, REG_SZ, "300", 300},      {ERROR_SUCCESS, REG_SZ, "abc", 0},
      {ERROR_SUCCESS, REG_SZ, "-5", 0},         {ERROR_SUCCESS, REG_SZ, "", 0},
      {ERROR_SUCCESS, REG_SZ, "99999999999", 0}, {ERROR_SUCCESS, REG_BINARY, "300", 0},
      {ERROR_SUCCESS, REG_DWORD, "300", 0},     {ERROR_MORE_DATA, REG_SZ, "300", 0},
      {ERROR_ACCESS_DENIED, REG_SZ, "300", 0},  {ERROR_SUCCESS, REG_EXPAND_SZ, " 250 ", 250},
  };
  for (const auto& c : cases)
    EXPECT_EQ(dk::MenuShowDelayFrom(c.status, c.type, c.text), c.delay) << c.status << " " << c.type << " " << c.text;
}

TEST(SettingsTexts, CodePageFromText) {
  EXPECT_EQ(dk::CodePageFrom("1252"), 1252u);
  EXPECT_EQ(dk::CodePageFrom("932"), 932u);
  EXPECT_EQ(dk::CodePageFrom(""), 0u);
  EXPECT_EQ(dk::CodePageFrom("12x"), 0u);
  EXPECT_EQ(dk::CodePageFrom("-1252"), 0u);
  EXPECT_EQ(dk::CodePageFrom("99999999999"), 0u);
}

}  // namespace
