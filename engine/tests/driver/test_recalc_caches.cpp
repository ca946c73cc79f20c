// What the library keeps between recalculations is read again when its source changes: the
// void-of-course file, the zone and the clock separator.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <string>

#include "Kevrant.h"
#include "keys.h"
#include "regtest.h"
#include "state.h"
#include "textutil.h"
#include "timezone.h"
#include "voc.h"

using namespace kev;

namespace {

struct VocView {
  KevBool Read = 0;
  int32_t Lines = 0, First = 0, Current = 0;
  uint8_t InProgress = 0;
  int32_t VoidNow = -1, OutOfDate = -1;
  std::string Header;
};

VocView FetchVoc() {
  static TVOCTable table;
  VocView v;
  v.Read = GetVOCTable(&table, &v.Lines, &v.First, &v.Current, &v.InProgress);
  v.Header = ShortString(table.Lines[4].Text);
  int32_t state = 0;
  GetEventsAndVOC(&state, &v.VoidNow, &v.OutOfDate);
  return v;
}

class RecalcCaches : public ::testing::Test {
 protected:
  void SetUp() override {
    path_ = VocFilePath();
    std::remove(path_.c_str());
    InitKevrant();
    ReadRegistry();
    // 6 January 2024 at noon, New York standard time (17:00 universal time).
    SetCurDate(1, 6, 2024);
    g.DecimalHours = 12.0;
  }
  void TearDown() override {
    std::remove(path_.c_str());
    SetZoneInfoOverride(nullptr);
  }
  // Writes the file; a non-zero minutes value sets its last-write time that far from a fixed moment.
  void Write(const std::string& text, int minutes = 0) {
    std::FILE* f = std::fopen(path_.c_str(), "wb");
    ASSERT_TRUE(f);
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
    if (minutes) {
      HANDLE h = CreateFileA(path_.c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING, 0, nullptr);
      ASSERT_NE(h, INVALID_HANDLE_VALUE);
      SYSTEMTIME st{2024, 1, 0, 1, 0, 0, 0, 0};
      FILETIME ft;
      SystemTimeToFileTime(&st, &ft);
      ULARGE_INTEGER t{{ft.dwLowDateTime, ft.dwHighDateTime}};
      t.QuadPart += static_cast<ULONGLONG>(minutes) * 60 * 10000000ULL;
      ft.dwLowDateTime = t.LowPart;
      ft.dwHighDateTime = t.HighPart;
      ASSERT_TRUE(SetFileTime(h, nullptr, nullptr, &ft));
      CloseHandle(h);
    }
  }
  std::string path_;
  kevtest::CleanSettings clean_;
};

// Two periods in universal time; the first is void at noon in New York.
const std::string kFirstCurrent =
    "0\r\nFirst\r\n2024/01\r\n1/6/2024 4:00 PM\r\n1/6/2024 6:00 PM\r\n\r\n1/9/2024 1:00 AM\r\n1/9/2024 3:00 AM\r\n\r\n";
// Three periods; the second is void at noon.
const std::string kSecondCurrent =
    "0\r\nSecond\r\n2024/01\r\n1/3/2024 1:00 AM\r\n1/3/2024 3:00 AM\r\n\r\n1/6/2024 4:00 PM\r\n1/6/2024 6:00 PM\r\n\r\n"
    "1/9/2024 1:00 AM\r\n1/9/2024 3:00 AM\r\n\r\n";
// The same size as kSecondCurrent, every period in the past.
const std::string kAllPast =
    "0\r\nPassed\r\n2023/01\r\n1/3/2023 1:00 AM\r\n1/3/2023 3:00 AM\r\n\r\n1/6/2023 4:00 PM\r\n1/6/2023 6:00 PM\r\n\r\n"
    "1/9/2023 1:00 AM\r\n1/9/2023 3:00 AM\r\n\r\n";

}  // namespace

TEST_F(RecalcCaches, VoidOfCourseFileReplacedRemovedAndRecreated) {
  ASSERT_EQ(kAllPast.size(), kSecondCurrent.size());
  Write(kFirstCurrent);
  MoonMain(0);
  VocView a = FetchVoc();
  EXPECT_EQ(a.Read, 1u);
  EXPECT_EQ(a.Header, "2024/01");
  EXPECT_EQ(a.Current, 1);  // the first period's row
  EXPECT_EQ(a.InProgress, 1);
  EXPECT_EQ(a.OutOfDate, 0);

  // Replaced: another period is the current one at the next MoonMain.
  Write(kSecondCurrent, 10);
  MoonMain(0);
  VocView b = FetchVoc();
  EXPECT_EQ(b.Header, "2024/01");
  EXPECT_EQ(b.Lines, 5 + 3 * 3);
  EXPECT_EQ(b.Current, 4);  // the second period's row
  EXPECT_EQ(b.InProgress, 1);

  // Removed: nothing is void and nothing out of date; the table is not read.
  std::remove(path_.c_str());
  MoonMain(0);
  VocView c = FetchVoc();
  EXPECT_EQ(c.Read, 0u);
  EXPECT_EQ(c.VoidNow, 0);
  EXPECT_EQ(c.OutOfDate, 0);

  // Re-created with the same size but a new time: read again, every period past.
  Write(kSecondCurrent, 20);
  MoonMain(0);
  EXPECT_EQ(FetchVoc().Current, 4);
  Write(kAllPast, 30);
  MoonMain(0);
  VocView d = FetchVoc();
  EXPECT_EQ(d.Read, 1u);
  EXPECT_EQ(d.Header, "2023/01");
  EXPECT_EQ(d.InProgress, 0);
  EXPECT_EQ(d.OutOfDate, 1);
  EXPECT_EQ(d.VoidNow, 0);
}

// Periods out of order and overlapping: a long period that holds noon comes after later-starting
// short ones that ended before it; then only ended periods. The void-now answer agrees with the
// table's own walk over the file.
TEST_F(RecalcCaches, VoidNowOverPeriodsOutOfOrderAndOverlapping) {
  struct Case {
    const char* Periods;
    int32_t VoidNow, OutOfDate;
  } cases[] = {
      {"1/9/2024 1:00 AM\r\n1/9/2024 3:00 AM\r\n\r\n1/6/2024 1:00 AM\r\n1/6/2024 2:00 AM\r\n\r\n"
       "1/5/2024 1:00 AM\r\n1/7/2024 1:00 AM\r\n\r\n1/6/2024 3:00 AM\r\n1/6/2024 4:00 AM\r\n\r\n",
       1, 0},
      {"1/6/2024 1:00 AM\r\n1/6/2024 2:00 AM\r\n\r\n1/4/2024 1:00 AM\r\n1/4/2024 2:00 AM\r\n\r\n", 0, 1},
      {"1/7/2024 1:00 AM\r\n1/7/2024 2:00 AM\r\n\r\n1/6/2024 4:00 PM\r\n1/6/2024 4:59 PM\r\n\r\n", 0, 0},
      {"1/6/2024 4:59 PM\r\n1/6/2024 5:01 PM\r\n\r\n", 1, 1},
  };
  int minutes = 40;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Periods);
    Write(std::string("0\r\nMixed\r\n2024/01\r\n") + c.Periods, minutes++);
    MoonMain(0);
    VocView v = FetchVoc();
    EXPECT_EQ(v.VoidNow, c.VoidNow);
    EXPECT_EQ(v.VoidNow, v.InProgress);
    EXPECT_EQ(v.OutOfDate, c.OutOfDate);
  }
}

TEST_F(RecalcCaches, ZoneChangedBetweenTwoRecalculations) {
  // A full moon in July: its local time moves with the zone's bias and with its daylight rule.
  ZoneInfo eastern;
  eastern.Ok = true;
  eastern.Bias = 300;
  eastern.DaylightBias = -60;
  eastern.StandardName = "Eastern Standard Time";
  eastern.DaylightName = "Eastern Daylight Time";
  eastern.StandardDate = ZoneTransition{0, 11, 0, 1, 2, 0};
  eastern.DaylightDate = ZoneTransition{0, 3, 0, 2, 2, 0};
  ZoneInfo noSaving = eastern;  // the same bias, no daylight saving
  noSaving.StandardDate = ZoneTransition{};
  noSaving.DaylightDate = ZoneTransition{};
  ZoneInfo central = eastern;
  central.Bias = 360;
  central.StandardName = "Central Standard Time";
  central.DaylightName = "Central Daylight Time";

  SetCurDate(7, 10, 2024);
  auto fullMoonHours = [] {
    TPhaseEventList list{}, next{};
    int32_t n = 0, m = 0;
    GetMonPhases(&list, &n, nullptr, &next, &m, nullptr);
    for (int i = 0; i < n; ++i)
      if (list.Events[i].Phase == 2) return list.Events[i].Day * 24.0 + list.Events[i].Time;
    return -1.0;
  };
  auto zoneName = [] {
    char name[266] = {};
    GetTimeZoneName(name);
    return std::string(name);
  };
  SetZoneInfoOverride(&eastern);
  MoonMain(0);
  double a = fullMoonHours();
  ASSERT_GT(a, 0);
  EXPECT_EQ(zoneName(), "Eastern Daylight");

  SetZoneInfoOverride(&central);
  MoonMain(0);
  EXPECT_NEAR(fullMoonHours(), a - 1.0, 1e-6);
  EXPECT_EQ(zoneName(), "Central Daylight");

  SetZoneInfoOverride(&noSaving);
  MoonMain(0);
  EXPECT_NEAR(fullMoonHours(), a - 1.0, 1e-6);
  EXPECT_EQ(zoneName(), "Eastern Standard");

  SetZoneInfoOverride(&eastern);
  MoonMain(0);
  EXPECT_NEAR(fullMoonHours(), a, 1e-9);
}

TEST_F(RecalcCaches, ClockSeparatorChangedBetweenTwoInitKevrantCalls) {
  char old[16] = {};
  GetProfileStringA("intl", "sTime", "", old, sizeof old);
  auto sunrise = [] {
    static TVarText text;
    GetSunData(nullptr, nullptr, &text, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
               nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    return std::string(text.Text);
  };
  WriteProfileStringA("intl", "sTime", ".");
  InitKevrant();
  SetCurDate(1, 6, 2024);
  MoonMain(0);
  std::string dotted = sunrise();
  EXPECT_NE(dotted.find('.'), std::string::npos) << dotted;
  EXPECT_EQ(dotted.find(':'), std::string::npos) << dotted;

  // Kept until the next InitKevrant, which every caller runs after a settings change.
  WriteProfileStringA("intl", "sTime", ":");
  MoonMain(0);
  EXPECT_EQ(sunrise(), dotted);
  InitKevrant();
  SetCurDate(1, 6, 2024);
  MoonMain(0);
  std::string colon = sunrise();
  EXPECT_NE(colon.find(':'), std::string::npos) << colon;
  std::string expected = dotted;
  expected[expected.find('.')] = ':';
  EXPECT_EQ(colon, expected);

  WriteProfileStringA("intl", "sTime", old[0] ? old : nullptr);
}

// The season lines are kept from day to day; a season beginning, the clock separator and the
// style settings each give new ones.
TEST_F(RecalcCaches, SeasonLinesFollowTheDayAndTheSettings) {
  const std::string key = std::string(kev::kKevrantKey) + "\\Style";
  auto lines = [] { return g.R.Sun.SeasonLines; };
  // 2024's vernal equinox is on 19 March at 23:06 New York time.
  SetCurDate(3, 19, 2024);
  MoonMain(0);
  EXPECT_NE(lines()[0].find("~Today~"), std::string::npos) << lines()[0];
  EXPECT_NE(lines()[0].find("begins"), std::string::npos) << lines()[0];
  EXPECT_NE(lines()[1].find("enters"), std::string::npos) << lines()[1];
  NextDay();
  MoonMain(0);
  EXPECT_NE(lines()[0].find("~March 19th~"), std::string::npos) << lines()[0];
  EXPECT_NE(lines()[0].find("began"), std::string::npos) << lines()[0];
  EXPECT_NE(lines()[1].find("entered"), std::string::npos) << lines()[1];
  std::string summer = lines()[3];
  EXPECT_NE(summer.find("~Crabba.~"), std::string::npos) << summer;

  kevtest::SetText(key, "CrabTerm", "Cancer");
  ReadRegistry();
  SetCurDate(3, 20, 2024);
  MoonMain(0);
  EXPECT_NE(lines()[3].find("~Cancer.~"), std::string::npos) << lines()[3];

  char old[16] = {};
  GetProfileStringA("intl", "sTime", "", old, sizeof old);
  std::string colon = lines()[0];
  WriteProfileStringA("intl", "sTime", ".");
  InitKevrant();
  SetCurDate(3, 20, 2024);
  MoonMain(0);
  std::string dotted = colon;
  dotted[dotted.rfind(':')] = '.';
  EXPECT_EQ(lines()[0], dotted);
  WriteProfileStringA("intl", "sTime", old[0] ? old : nullptr);
  kevtest::DeleteTree(key.c_str());
}
