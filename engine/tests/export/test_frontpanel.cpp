// The front-panel file and the taskbar buffers.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <string>

#include "Kevrant.h"
#include "devicestubs.h"
#include "frontpanel.h"
#include "state.h"
#include "warnlog.h"

using namespace kev;

namespace {

struct MoonlightCase {
  const char* what;
  MoonlightTimes times;
  const char* expected;
};

class MoonlightLineCases : public ::testing::TestWithParam<MoonlightCase> {};

TEST_P(MoonlightLineCases, OrderAndPresence) {
  const MoonlightCase& c = GetParam();
  EXPECT_EQ(MoonlightLine(c.times, "RISE", "SET"), c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MoonlightLineCases,
    ::testing::Values(MoonlightCase{"rise before set", {8.0, 20.0, true, true}, "R: RISE  S: SET"},
                      MoonlightCase{"rise at 22 h, set at 10 h", {22.0, 10.0, true, true}, "S: SET  R: RISE"},
                      MoonlightCase{"no set, rise first", {8.0, 20.0, true, false}, "R: RISE  "},
                      MoonlightCase{"no rise, rise first", {8.0, 20.0, false, true}, "S: SET"},
                      MoonlightCase{"no set, set first", {22.0, 10.0, true, false}, "R: RISE"},
                      MoonlightCase{"no rise, set first", {22.0, 10.0, false, true}, "S: SET  "},
                      MoonlightCase{"neither", {22.0, 10.0, false, false}, ""}));

TEST(MoonlightLine, CutTo80) {
  std::string longText(100, 'x');
  EXPECT_EQ(MoonlightLine({1, 2, true, true}, longText, "y").size(), 80u);
}

struct CenterCase {
  std::string in, out;
};

class CenterLineCases : public ::testing::TestWithParam<CenterCase> {};

TEST_P(CenterLineCases, Padded) { EXPECT_EQ(CenterLine(GetParam().in), GetParam().out); }

INSTANTIATE_TEST_SUITE_P(Cases, CenterLineCases,
                         ::testing::Values(CenterCase{"Waxing", "       Waxing       "},
                                           CenterCase{"", std::string(20, ' ')},
                                           CenterCase{"abcde", "       abcde        "},
                                           CenterCase{std::string(19, 'a'), std::string(19, 'a') + " "},
                                           CenterCase{std::string(20, 'b'), std::string(20, 'b')},
                                           CenterCase{std::string(25, 'c'), std::string(20, 'c')}));

const std::string kSource[6] = {"Line zero", "Line one", "Line two", "Line three", "Line four", "R: 8:00a"};

struct PanelCase {
  const char* what;
  bool centered;
  int size;
  std::string order;
  std::string expected;
};

class FrontPanelCases : public ::testing::TestWithParam<PanelCase> {};

TEST_P(FrontPanelCases, FileText) {
  const PanelCase& c = GetParam();
  EXPECT_EQ(FrontPanelText(kSource, c.centered, c.size, c.order), c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FrontPanelCases,
    ::testing::Values(
        PanelCase{"0124 size 2", false, 2, "0124", "Line zero\r\n#Line one\r\n#Line two\r\n#Line four\r\n"},
        PanelCase{"size 1, line 5", false, 1, "5310", "R: 8:00a\r\n#Line three\r\n#Line one\r\n#Line zero\r\n"},
        PanelCase{"two characters", false, 2, "40", "Line four\r\n#Line zero\r\n#\r\n#\r\n"},
        PanelCase{"other characters", false, 2, "6a-1", "\r\n#\r\n#\r\n#Line one\r\n"},
        PanelCase{"longer order cut to 4", false, 2, "01234", "Line zero\r\n#Line one\r\n#Line two\r\n#Line three\r\n"},
        PanelCase{"size 0", false, 0, "0124", "\r\n#\r\n#\r\n#\r\n"},
        PanelCase{"size 3", false, 3, "0124", "\r\n#\r\n#\r\n#\r\n"},
        PanelCase{"centered", true, 2, "0 5",
                  "     Line zero      \r\n#\r\n#      R: 8:00a      \r\n#\r\n"}));

TEST(FrontPanel, SourceLinesCutTo80) {
  std::string src[6] = {std::string(90, 'a'), "", "", "", "", ""};
  EXPECT_EQ(FrontPanelText(src, false, 2, "0"), std::string(80, 'a') + "\r\n#\r\n#\r\n#\r\n");
}

TEST(TaskbarCodes, FromTheDaysMoon) {
  const char* codes[8] = {"NM", "WXC", "FQ", "WXG", "FM", "WNG", "LQ", "WNC"};
  for (int i = 0; i < 8; ++i) {
    MoonResults m;
    m.Age = 3 * i;
    m.ConstIndex = 14 - i;
    m.SignIndex = 12 - i;
    m.PhaseIndex = static_cast<uint8_t>(i);
    TaskbarResults t;
    SetTaskbarCodes(t, m);
    EXPECT_EQ(t.MoonAge, std::to_string(3 * i));
    EXPECT_EQ(t.ConstIndex, std::to_string(14 - i));
    EXPECT_EQ(t.SignIndex, std::to_string(12 - i));
    EXPECT_EQ(t.PhaseCode, codes[i]);
  }
  EXPECT_STREQ(PhaseCode(8), "");
}

// The taskbar buffers and the file through the export.
class TaskbarData : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = g;
    path_ = GetProductDataFolder() + "FrontPanelDisplay.Orvia";
    DeleteFileA(path_.c_str());
    TaskbarResults& t = g.R.Taskbar;
    t.MoonAge = "14";
    t.ConstIndex = "7";
    t.SignIndex = "6";
    t.PhaseCode = "FM";
    for (int i = 0; i < 10; ++i) t.LongLines[i] = "Long " + std::to_string(i + 1);
    for (int i = 0; i < 4; ++i) t.ShortLines[i] = "Short " + std::to_string(i + 1);
    for (int i = 0; i < 5; ++i) t.FrontPanel[i] = "Panel " + std::to_string(i);
    g.S.FpdSize = 2;
    g.S.FpdCentered = false;
    g.S.FpdLineOrder = "0124";
  }
  void TearDown() override {
    DeleteFileA(path_.c_str());
    g = saved_;
  }

  struct Buffers {
    char age[12], cons[4], sign[4], code[8], lines[10][91];
  };
  void Fill(Buffers& b, KevFlag flag) {
    std::memset(&b, 'Z', sizeof b);
    GetVeltraneData(flag, b.age, b.cons, b.sign, b.code, b.lines[0], b.lines[1], b.lines[2],
                    b.lines[3], b.lines[4], b.lines[5], b.lines[6], b.lines[7], b.lines[8], b.lines[9]);
  }

  LibraryState saved_;
  std::string path_;
};

TEST_F(TaskbarData, QuarterDayLongAndShortForms) {
  Buffers b;
  Fill(b, 1);
  EXPECT_STREQ(b.age, "14");
  EXPECT_STREQ(b.cons, "7");
  EXPECT_STREQ(b.sign, "6");
  EXPECT_STREQ(b.code, "FM");
  for (int i = 0; i < 10; ++i) EXPECT_EQ(std::string(b.lines[i]), "Long " + std::to_string(i + 1));
  Fill(b, 0);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(std::string(b.lines[i]), "Short " + std::to_string(i + 1));
  for (int i = 4; i < 10; ++i) EXPECT_STREQ(b.lines[i], "");
  Fill(b, 0x100);  // only the low byte is the flag
  EXPECT_STREQ(b.lines[4], "");
}

TEST_F(TaskbarData, PlainDayWithOverlongTextsStaysInTheBuffers) {
  TaskbarResults& t = g.R.Taskbar;
  t.MoonAge = "123456789012345";
  t.ConstIndex = "1234";
  t.SignIndex = "12";
  t.PhaseCode = "WXG-long";
  t.LongLines[0] = std::string(120, 'L');
  Buffers b;
  Fill(b, 1);
  EXPECT_STREQ(b.age, "12345678901");
  EXPECT_STREQ(b.cons, "123");
  EXPECT_STREQ(b.sign, "12");
  EXPECT_STREQ(b.code, "WXG-lon");
  EXPECT_EQ(std::string(b.lines[0]), std::string(90, 'L'));
}

TEST_F(TaskbarData, FrontPanelFileOnlyWhenOn) {
  Buffers b;
  g.S.UseFPD = false;
  Fill(b, 0);
  EXPECT_FALSE(kevtest::FileExists(path_));
  g.S.UseFPD = true;
  g.R.Moonlight = MoonlightResults{};
  Fill(b, 0);
  ASSERT_TRUE(kevtest::FileExists(path_)) << path_;
  EXPECT_EQ(kevtest::ReadFileBytes(path_), "Panel 0\r\n#Panel 1\r\n#Panel 2\r\n#Panel 4\r\n");
}

TEST_F(TaskbarData, MoonlightLineInTheFile) {
  g.S.UseFPD = true;
  g.S.UseSystemTimeFormat = false;
  g.S.FpdLineOrder = "5";
  g.R.Moonlight = MoonlightResults{22.0, 10.0, 1, 1};
  Buffers b;
  Fill(b, 0);
  EXPECT_EQ(kevtest::ReadFileBytes(path_), "S: 10:00a  R: 10:00p\r\n#\r\n#\r\n#\r\n");
  g.R.Moonlight = MoonlightResults{7.25, 19.5, 1, 0};
  g.S.FpdCentered = true;
  g.S.FpdLineOrder = "15";
  Fill(b, 0);
  EXPECT_EQ(kevtest::ReadFileBytes(path_), "      Panel 1       \r\n#     R: 7:15a       \r\n#\r\n#\r\n");
}

}  // namespace
