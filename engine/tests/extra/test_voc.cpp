#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "calendar.h"
#include "textutil.h"
#include "voc.h"

using namespace kev;

namespace {

double Jd(int m, int d, int y, int h, int min) { return JulianDay(m, d + (h + min / 60.0) / 24.0, y); }

// A fixed machine: bias 0 everywhere, moments written as "m/d/y hh:mm".
VocEnv TestEnv(double now, int32_t biasNow = 0) {
  VocEnv env;
  env.Now = now;
  env.BiasNow = biasNow;
  env.BiasAt = [biasNow](double) { return biasNow; };
  env.FormatMoment = [](const VocLocalMinute& m) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%d/%d/%d %02d:%02d", m.Month, m.Day, m.Year, m.Hour, m.Minute);
    return std::string(buf);
  };
  return env;
}

std::string Line(const VocTableState& st, int n) { return ShortString(st.Table.Lines[n - 1].Text); }

const char* kOnePeriod =
    "0\r\nVoid of course periods\r\n2024/01\r\n"
    "1/5/2024 11:30 PM\r\n1/6/2024 2:10 AM\r\n\r\n";

}  // namespace

TEST(VocMoment, ParsesTheTwelveHourClock) {
  struct Case {
    const char* text;
    bool ok;
    int month, day, year, hour, minute;
  } cases[] = {
      {"1/5/2024 11:30 PM", true, 1, 5, 2024, 23, 30},
      {"1/6/2024 12:15 AM", true, 1, 6, 2024, 0, 15},
      {"1/6/2024 12:15 PM", true, 1, 6, 2024, 12, 15},
      {"  2/29/2024 3:05   pm  ", true, 2, 29, 2024, 15, 5},
      {"12/31/2029 9:00 AM", true, 12, 31, 2029, 9, 0},
      {"2/30/2024 1:00 AM", false, 2, 30, 2024, 1, 0},
      {"x/5/2024 1:00 AM", false, 0, 5, 2024, 1, 0},   // malformed number reads as 0
      {"1/5/2024 13:00 PM", false, 1, 5, 2024, 25, 0}, // PM adds 12 to 13
      {"1/5/2024 1:75 AM", false, 1, 5, 2024, 1, 75},
      {"1/5/2024", true, 1, 5, 2024, 0, 0},            // no time reads as 0:00
      {"", false, 0, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    VocMoment m;
    EXPECT_EQ(ParseVocMoment(c.text, m), c.ok) << c.text;
    EXPECT_EQ(m.Month, c.month) << c.text;
    EXPECT_EQ(m.Day, c.day) << c.text;
    EXPECT_EQ(m.Year, c.year) << c.text;
    EXPECT_EQ(m.Hour, c.hour) << c.text;
    EXPECT_EQ(m.Minute, c.minute) << c.text;
  }
}

TEST(VoidNow, AtTheEdgesOfAPeriod) {
  VocFileText f = ParseVocText(kOnePeriod);
  ASSERT_EQ(f.Periods.size(), 1u);
  struct Case {
    double now;
    int voidNow, outOfDate;
  } cases[] = {
      {Jd(1, 6, 2024, 0, 30), 1, 1},   // inside
      {Jd(1, 5, 2024, 23, 30), 1, 1},  // at the start
      {Jd(1, 6, 2024, 2, 10), 0, 1},   // at the end: over
      {Jd(1, 5, 2024, 23, 29), 0, 0},  // before: the file still has a future period
  };
  for (const auto& c : cases) {
    VoidNowResult r = VoidNowFrom(f, TestEnv(c.now), 15);
    EXPECT_EQ(r.VoidNow, c.voidNow) << c.now;
    EXPECT_EQ(r.OutOfDate, c.outOfDate) << c.now;
  }
}

TEST(VoidNow, WholeDegreesZeroAndTwentyNineOverrideTheFile) {
  VocFileText f = ParseVocText(kOnePeriod);
  EXPECT_EQ(VoidNowFrom(f, TestEnv(Jd(1, 6, 2024, 0, 30)), 0).VoidNow, 0);
  EXPECT_EQ(VoidNowFrom(f, TestEnv(Jd(3, 1, 2024, 0, 0)), 29).VoidNow, 1);
  EXPECT_EQ(VoidNowFrom(f, TestEnv(Jd(3, 1, 2024, 0, 0)), 28).VoidNow, 0);
}

TEST(VoidNow, FileBiasAgainstTheMachineBiasOfEachMoment) {
  // File in universal time; the machine is 300 minutes west, 240 while daylight saving holds.
  VocFileText f = ParseVocText("0\nh\nv\n7/1/2024 4:00 AM\n7/1/2024 6:00 AM\n\n1/10/2024 5:00 AM\n1/10/2024 7:00 AM\n\n");
  VocEnv env = TestEnv(0, 240);
  env.BiasAt = [](double utJd) { return utJd > JulianDay(3, 10, 2024) && utJd < JulianDay(11, 3, 2024) ? 240 : 300; };
  VocMoment m;
  ASSERT_TRUE(ParseVocMoment(f.Periods[0].Start, m));
  EXPECT_NEAR(VocLocalJd(m, 0, env), Jd(7, 1, 2024, 0, 0), 1e-7);  // 4:00 UT = 0:00 EDT
  ASSERT_TRUE(ParseVocMoment(f.Periods[1].Start, m));
  EXPECT_NEAR(VocLocalJd(m, 0, env), Jd(1, 10, 2024, 0, 0), 1e-7);  // 5:00 UT = 0:00 EST
  env.Now = Jd(1, 10, 2024, 1, 0);
  EXPECT_EQ(VoidNowFrom(f, env, 10).VoidNow, 1);
}

TEST(VocTable, HeaderShowsTheBiasesOfFileAndMachine) {
  VocFileText f = ParseVocText("300\nFirst header\nSecond header\n1/5/2024 11:30 PM\n1/6/2024 2:10 AM\n\n");
  VocTableState st;
  BuildVocTableFrom(f, TestEnv(Jd(1, 1, 2024, 0, 0), 240), st);
  EXPECT_EQ(Line(st, 1), "First header");
  EXPECT_EQ(Line(st, 2), "+300 min.");
  EXPECT_EQ(Line(st, 3), "+240 min.");
  EXPECT_EQ(Line(st, 4), "+60 min.");
  EXPECT_EQ(Line(st, 5), "Second header");
  // One hour later on the local clock.
  EXPECT_EQ(Line(st, 6), "Void from 1/6/2024 00:30");
  EXPECT_EQ(Line(st, 7), "to 1/6/2024 03:10");
  EXPECT_EQ(Line(st, 8), "");
  EXPECT_EQ(st.LineCount, 8);
  EXPECT_EQ(BiasText(-60), "-60 min.");
  EXPECT_EQ(BiasText(0), "+0 min.");
}

TEST(VocTable, OnlyHeaderLinesGiveFiveLines) {
  VocFileText f = ParseVocText("0\nA\nB\n");
  VocTableState st;
  BuildVocTableFrom(f, TestEnv(Jd(1, 1, 2024, 0, 0)), st);
  EXPECT_EQ(st.LineCount, 5);
  EXPECT_EQ(st.VoidNow, 0);
  EXPECT_EQ(st.CurrentRow, 0);
  VoidNowResult r = VoidNowFrom(f, TestEnv(Jd(1, 1, 2024, 0, 0)), 10);
  EXPECT_EQ(r.VoidNow, 0);
  EXPECT_EQ(r.OutOfDate, 1);
}

TEST(VocTable, RowMarksOfPastAndCurrentPeriods) {
  VocFileText f = ParseVocText(
      "0\nA\nB\n"
      "1/1/2024 1:00 AM\n1/1/2024 2:00 AM\n\n"
      "1/2/2024 1:00 AM\n1/2/2024 2:00 AM\n\n"
      "1/3/2024 1:00 AM\n1/3/2024 2:00 AM\n\n");
  VocTableState st;
  st.FirstRow = 77;
  BuildVocTableFrom(f, TestEnv(Jd(1, 2, 2024, 1, 30)), st);
  EXPECT_EQ(st.LineCount, 14);
  EXPECT_EQ(st.FirstRow, 6 - 9);
  EXPECT_EQ(st.CurrentRow, 9 - 5);
  EXPECT_EQ(st.VoidNow, 1);
  // Between periods: the past mark of the last period over.
  BuildVocTableFrom(f, TestEnv(Jd(1, 2, 2024, 12, 0)), st);
  EXPECT_EQ(st.FirstRow, 9 - 9);
  EXPECT_EQ(st.CurrentRow, 9 - 4);
  EXPECT_EQ(st.VoidNow, 0);
  // Before all: the first-row mark keeps its value, the current row is 0.
  st.FirstRow = 77;
  BuildVocTableFrom(f, TestEnv(Jd(12, 31, 2023, 0, 0)), st);
  EXPECT_EQ(st.FirstRow, 77);
  EXPECT_EQ(st.CurrentRow, 0);
}

TEST(VocTable, MinutesRoundOnTheWholeMomentAndCarryIntoTheDate) {
  VocLocalMinute m = RoundToMinute(JulianDay(12, 31, 2024) + (23 * 60 + 59.6) / 1440.0);
  EXPECT_EQ(m.Year, 2025);
  EXPECT_EQ(m.Month, 1);
  EXPECT_EQ(m.Day, 1);
  EXPECT_EQ(m.Hour, 0);
  EXPECT_EQ(m.Minute, 0);
  m = RoundToMinute(JulianDay(3, 1, 2024) + (10 * 60 + 29.4) / 1440.0);
  EXPECT_EQ(m.Day, 1);
  EXPECT_EQ(m.Hour, 10);
  EXPECT_EQ(m.Minute, 29);
}

TEST(VocFile, MalformedNumbersLinesAndLengths) {
  std::string longHeader(300, 'h');
  std::string text = "abc\n" + longHeader + "\nB\n" +
                     "1/1/2024 1:00 AM\n1/1/2024 2:00 AM\n\n"
                     "13/1/2024 1:00 AM\n1/1/2024 2:00 AM\n\n"  // bad month: skipped with a warning
                     "\n1/2/2024 2:00 AM\n\n"                    // empty start: skipped
                     "1/3/2024 1:00 AM\n";                        // no end line: skipped
  VocFileText f = ParseVocText(text);
  EXPECT_EQ(f.Bias, 0);
  EXPECT_EQ(f.Header1.size(), kVocMaxLineLength);
  int warnings = 0;
  VocEnv env = TestEnv(Jd(6, 1, 2024, 0, 0));
  env.Warn = [&](const std::string&, const std::string&) { ++warnings; };
  VocTableState st;
  BuildVocTableFrom(f, env, st);
  EXPECT_EQ(warnings, 1);
  EXPECT_EQ(st.LineCount, 8);
  EXPECT_EQ(Line(st, 1), std::string(60, 'h'));
  EXPECT_EQ(Line(st, 6), "Void from 1/1/2024 01:00");
}

TEST(VocFile, TooManyPeriodsStopAtTheTableAndTellOnce) {
  std::string text = "0\nA\nB\n";
  for (int i = 0; i < 5000; ++i) text += "1/1/2024 1:00 AM\n1/1/2024 2:00 AM\n\n";
  VocFileText f = ParseVocText(text);
  EXPECT_EQ(f.Periods.size(), static_cast<size_t>(kVocMaxPeriods + 1));
  int boxes = 0;
  VocEnv env = TestEnv(Jd(6, 1, 2024, 0, 0));
  env.TooLarge = [&] { ++boxes; };
  VocTableState st;
  BuildVocTableFrom(f, env, st);
  EXPECT_EQ(boxes, 1);
  EXPECT_EQ(st.LineCount, 5 + 3 * kVocMaxPeriods);
  EXPECT_LE(st.LineCount, KEV_VOC_LINES);
  EXPECT_EQ(Line(st, st.LineCount - 2), "Void from 1/1/2024 01:00");
  // A file that fits exactly tells nothing.
  f.Periods.pop_back();
  boxes = 0;
  BuildVocTableFrom(f, env, st);
  EXPECT_EQ(boxes, 0);
  EXPECT_EQ(st.LineCount, 5 + 3 * kVocMaxPeriods);
}

TEST(VocFile, MissingFileAndBoundedRead) {
  EXPECT_FALSE(ReadVocFile("no such folder\\no such file.orvia").has_value());
  const char* path = "voc_test_huge.orvia";
  std::FILE* fp = std::fopen(path, "wb");
  ASSERT_TRUE(fp);
  std::fputs("0\nA\nB\n", fp);
  std::string blank(1000, 'x');
  for (int i = 0; i < 20000; ++i) std::fputs((blank + "\n").c_str(), fp);
  std::fclose(fp);
  auto f = ReadVocFile(path);
  std::remove(path);
  ASSERT_TRUE(f.has_value());
  EXPECT_LE(f->Periods.size(), static_cast<size_t>(kVocMaxPeriods + 1));
  for (const auto& p : f->Periods) EXPECT_LE(p.Start.size(), kVocMaxLineLength);
}
