#include <gtest/gtest.h>

#include "regtest.h"
#include "state.h"

using namespace kev;

namespace {

struct StepCase {
  TCurrentDate from;
  bool next;
  TCurrentDate to;
  int32_t february;
};

class DayStepping : public ::testing::TestWithParam<StepCase> {};

TEST_P(DayStepping, StepsAcrossMonthAndYearEnds) {
  const StepCase& c = GetParam();
  SetDate(c.from.Month, c.from.Day, c.from.Year);
  int32_t year = c.next ? StepNextDay() : StepPrevDay();
  EXPECT_EQ(g.CurrentDate.Month, c.to.Month);
  EXPECT_EQ(g.CurrentDate.Day, c.to.Day);
  EXPECT_EQ(g.CurrentDate.Year, c.to.Year);
  EXPECT_EQ(year, c.to.Year);
  EXPECT_EQ(g.MonthLength[1], c.february);
  EXPECT_EQ(g.JdDay, c.to.Day);
  EXPECT_EQ(g.JdMonth, c.to.Month);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DayStepping,
    ::testing::Values(StepCase{{12, 31, 2023}, true, {1, 1, 2024}, 29},
                      StepCase{{3, 1, 2023}, false, {2, 28, 2023}, 28},
                      StepCase{{3, 1, 2024}, false, {2, 29, 2024}, 29},
                      StepCase{{2, 28, 2024}, true, {2, 29, 2024}, 29},
                      StepCase{{2, 29, 2024}, true, {3, 1, 2024}, 29},
                      StepCase{{2, 28, 1900}, true, {3, 1, 1900}, 28},
                      StepCase{{2, 28, 2000}, true, {2, 29, 2000}, 29},
                      StepCase{{1, 1, 2024}, false, {12, 31, 2023}, 28},
                      StepCase{{4, 30, 2024}, true, {5, 1, 2024}, 29},
                      StepCase{{5, 1, 2024}, false, {4, 30, 2024}, 29}));

TEST(SetCurDate, RejectsImpossibleDatesAndKeepsTheCurrentOne) {
  SetDate(6, 15, 2024);
  const TCurrentDate bad[] = {{0, 1, 2024}, {13, 1, 2024}, {2, 30, 2024}, {2, 29, 2023},
                              {4, 31, 2024}, {1, 0, 2024}, {1, 1, 0},     {1, 1, 10000}};
  for (const auto& d : bad) {
    EXPECT_EQ(SetDate(d.Month, d.Day, d.Year), 2024);
    EXPECT_EQ(g.CurrentDate.Month, 6);
    EXPECT_EQ(g.CurrentDate.Day, 15);
  }
}

TEST(SetCurDate, ThenTodayInACommonYearKeepsFebruaryShort) {
  SetDate(6, 15, 2024);
  EXPECT_EQ(g.MonthLength[1], 29);
  int32_t year = SetToday();
  TCurrentDate today = SystemToday();
  EXPECT_EQ(year, today.Year);
  EXPECT_EQ(g.MonthLength[1], (today.Year % 4 == 0 && (today.Year % 100 != 0 || today.Year % 400 == 0)) ? 29 : 28);
}

TEST(InitKevrant, SetsTodayTimeMonthNamesAndLineDefaults) {
  Init();
  TCurrentDate today = SystemToday();
  EXPECT_EQ(g.CurrentDate.Year, today.Year);
  EXPECT_EQ(g.MonthName[0], "January");
  EXPECT_EQ(g.MonthAbbr[8], "Sep");
  EXPECT_EQ(g.LanguageName, "English");
  EXPECT_EQ(g.R.Moon.Lines.Lines[0].Height, 60);
  EXPECT_EQ(g.R.Moon.Lines.Lines[0].Color, 0x00D8FFu);
  EXPECT_EQ(g.R.Moon.Lines.Lines[2].Color, 0x00C000u);
  EXPECT_EQ(g.R.Moon.Lines.Lines[3].Height, 50);
  EXPECT_GE(g.DecimalHours, 0.0);
  EXPECT_LT(g.DecimalHours, 24.0);
}

}  // namespace
