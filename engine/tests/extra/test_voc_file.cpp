// The void-of-course file beside the module, the machine's texts and the committed file.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "calendar.h"
#include "home.h"
#include "regtest.h"
#include "state.h"
#include "textutil.h"
#include "timezone.h"
#include "seams.h"
#include "voc.h"

using namespace kev;

namespace {

class VocBesideModule : public ::testing::Test {
 protected:
  void SetUp() override {
    path_ = VocFilePath();
    std::remove(path_.c_str());
    saved_ = Zone;
    Zone.StandardBias = Zone.EffectiveBias = 0;
    Zone.DaylightNow = false;
    g.CurrentDate = TCurrentDate{1, 6, 2024};
    g.DecimalHours = 0.5;
  }
  void TearDown() override {
    std::remove(path_.c_str());
    Zone = saved_;
  }
  void Write(const char* text) {
    std::FILE* f = std::fopen(path_.c_str(), "wb");
    ASSERT_TRUE(f);
    std::fputs(text, f);
    std::fclose(f);
  }
  std::string path_;
  ZoneState saved_;
};

}  // namespace

TEST_F(VocBesideModule, MissingFileIsNotVoidAndNotOutOfDate) {
  g.R.Events.VoidNow = 7;
  EXPECT_EQ(ReadVoidNow(29), 0);
  EXPECT_EQ(g.R.Events.VoidNow, 0);
  EXPECT_EQ(g.R.Events.TableOutOfDate, 0);
  TVOCTable table;
  int32_t count = -1, first = -1, current = -1;
  uint8_t v = 9;
  EXPECT_FALSE(BuildVocTable(table, count, first, current, v));
}

TEST_F(VocBesideModule, FileInThePastIsOutOfDate) {
  Write("0\r\nh\r\nv\r\n1/1/2023 1:00 AM\r\n1/1/2023 2:00 AM\r\n\r\n");
  EXPECT_EQ(ReadVoidNow(10), 1);
  EXPECT_EQ(g.R.Events.TableOutOfDate, 1);
  EXPECT_EQ(g.R.Events.VoidNow, 0);
}

TEST_F(VocBesideModule, VoidNowAndTheTableWithLocaleTexts) {
  Write("0\r\nRule\r\n2024/01\r\n1/5/2024 11:30 PM\r\n1/6/2024 2:10 AM\r\n\r\n1/8/2024 12:15 PM\r\n1/8/2024 3:00 PM\r\n\r\n");
  EXPECT_EQ(ReadVoidNow(10), 0);
  EXPECT_EQ(g.R.Events.VoidNow, 1);
  EXPECT_EQ(g.R.Events.TableOutOfDate, 0);
  static TVOCTable table;
  int32_t count = 0, first = 0, current = 0;
  uint8_t v = 0;
  ASSERT_TRUE(BuildVocTable(table, count, first, current, v));
  EXPECT_EQ(count, 11);
  EXPECT_EQ(current, 1);
  EXPECT_EQ(v, 1);
  EXPECT_EQ(ShortString(table.Lines[0].Text), "Rule");
  EXPECT_EQ(ShortString(table.Lines[2].Text), "+0 min.");
  EXPECT_EQ(ShortString(table.Lines[4].Text), "2024/01");
  EXPECT_EQ(ShortString(table.Lines[5].Text), "Void from Friday, January 5, 2024 11:30 PM");
  EXPECT_EQ(ShortString(table.Lines[6].Text), "to Saturday, January 6, 2024 2:10 AM");
  EXPECT_EQ(ShortString(table.Lines[8].Text), "Void from Monday, January 8, 2024 12:15 PM");
}

// Periods before 1601, which the platform's date formatter does not take, and one that the file's
// bias moves from 1 January of year 1 into year 0, are listed with their dates.
TEST_F(VocBesideModule, EarlyPeriodsAreListedWithTheirDates) {
  Write("-300\r\nh\r\nv\r\n1/1/1 12:30 AM\r\n1/1/1 2:00 AM\r\n\r\n1/1/1500 9:00 PM\r\n1/2/1500 1:15 AM\r\n\r\n");
  static TVOCTable table;
  int32_t count = 0, first = 0, current = 0;
  uint8_t v = 0;
  ASSERT_TRUE(BuildVocTable(table, count, first, current, v));
  EXPECT_EQ(count, 11);
  EXPECT_EQ(ShortString(table.Lines[5].Text), "Void from Friday, December 31, 0000 7:30 PM");
  EXPECT_EQ(ShortString(table.Lines[6].Text), "to Friday, December 31, 0000 9:00 PM");
  EXPECT_EQ(ShortString(table.Lines[8].Text), "Void from Wednesday, January 1, 1500 4:00 PM");
  EXPECT_EQ(ShortString(table.Lines[9].Text), "to Wednesday, January 1, 1500 8:15 PM");
}

// A malformed period's warning carries its bytes as printable text: one line in the log.
TEST_F(VocBesideModule, MalformedPeriodWarningStaysOneLineOfText) {
  kevtest::CleanSettings clean;
  kevtest::SetText("Software\\Quorvex\\Veltrane\\Taskbar\\Settings", "Logging", "1");
  const std::string log = GetModulePath(ThisModule()) + "Veltrane Log.txt";
  std::remove(log.c_str());
  const char text[] = "0\r\nh\r\nv\r\n1/5/2024\x01\x1B 11:30 PM\r\n1/6/20\0x4 2:10 AM\r\n\r\n";
  std::FILE* f = std::fopen(path_.c_str(), "wb");
  ASSERT_TRUE(f);
  std::fwrite(text, 1, sizeof text - 1, f);
  std::fclose(f);
  static TVOCTable table;
  int32_t count = 0, first = 0, current = 0;
  uint8_t v = 0;
  ASSERT_TRUE(BuildVocTable(table, count, first, current, v));
  std::string logged;
  if (std::FILE* l = std::fopen(log.c_str(), "rb")) {
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, l)) > 0) logged.append(buf, n);
    std::fclose(l);
  }
  std::remove(log.c_str());
  EXPECT_NE(logged.find("Bad moment in void of course period: 1/5/2024\\x01\\x1B 11:30 PM / 1/6/20\\x00x4 2:10 AM\r\n"),
            std::string::npos)
      << logged;
  EXPECT_EQ(logged.find('\n'), logged.size() - 1);
  for (char c : logged.substr(0, logged.size() - 2)) EXPECT_GE(static_cast<unsigned char>(c), 0x20u);
}

TEST(VocCommittedFile, ReadsWholeAndFitsTheTable) {
  const char* source = std::getenv("KEV_SOURCE");
  ASSERT_TRUE(source);
  auto file = ReadVocFile(std::string(source) + "/assets/voc/Void of Course.orvia");
  ASSERT_TRUE(file.has_value());
  EXPECT_EQ(file->Bias, 0);
  EXPECT_EQ(file->Header2, "2029/12");
  int warnings = 0, boxes = 0;
  VocEnv env;
  env.Now = JulianDay(3, 1.5, 2027);
  env.BiasAt = [](double) { return 0; };
  env.FormatMoment = [](const VocLocalMinute&) { return std::string("x"); };
  env.Warn = [&](const std::string&, const std::string&) { ++warnings; };
  env.TooLarge = [&] { ++boxes; };
  static VocTableState st;
  BuildVocTableFrom(*file, env, st);
  EXPECT_EQ(warnings, 0);
  EXPECT_EQ(boxes, 0);
  EXPECT_EQ(st.LineCount, 5 + 3 * static_cast<int32_t>(file->Periods.size()));
  EXPECT_GT(file->Periods.size(), 600u);
  EXPECT_EQ(VoidNowFrom(*file, env, 10).OutOfDate, 0);
  env.Now = JulianDay(1, 2.0, 2030);
  EXPECT_EQ(VoidNowFrom(*file, env, 10).OutOfDate, 1);
}

TEST_F(VocBesideModule, EachMomentWithTheDaylightSavingOfItsOwnDate) {
  // The test machine's zone is New York: now in January (bias 300), a period in July (bias 240).
  ZoneOffsetFor(1, 6, 2024, 0.5);
  ASSERT_EQ(Zone.EffectiveBias, 300);
  Write("0\r\nRule\r\n2024/07\r\n7/1/2024 4:00 AM\r\n7/1/2024 6:30 AM\r\n\r\n1/10/2024 5:00 AM\r\n1/10/2024 7:00 AM\r\n\r\n");
  static TVOCTable table;
  int32_t count = 0, first = 0, current = 0;
  uint8_t v = 0;
  ASSERT_TRUE(BuildVocTable(table, count, first, current, v));
  EXPECT_EQ(ShortString(table.Lines[2].Text), "+300 min.");
  EXPECT_EQ(ShortString(table.Lines[3].Text), "-300 min.");
  EXPECT_EQ(ShortString(table.Lines[5].Text), "Void from Monday, July 1, 2024 12:00 AM");
  EXPECT_EQ(ShortString(table.Lines[6].Text), "to Monday, July 1, 2024 2:30 AM");
  EXPECT_EQ(ShortString(table.Lines[8].Text), "Void from Wednesday, January 10, 2024 12:00 AM");
}
