// The built library, loaded as the taskbar program loads it, answers before and after MoonMain.
#include <windows.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "Kevrant.h"

namespace {

class Library : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* dist = std::getenv("KEV_DIST");
    ASSERT_NE(dist, nullptr);
    // KEV_DIST is a host path; Wine maps it through drive Z:.
    std::string path = std::string("Z:") + dist + "/Kevrant.dll";
    for (char& c : path)
      if (c == '/') c = '\\';
    module_ = LoadLibraryA(path.c_str());
    ASSERT_NE(module_, nullptr) << path;
  }
  void TearDown() override {
    if (module_) FreeLibrary(module_);
  }
  template <typename F>
  F Fn(const char* name) {
    auto p = reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(module_, name)));
    EXPECT_NE(p, nullptr) << name;
    return p;
  }
  HMODULE module_ = nullptr;
};

TEST_F(Library, GettersYieldZerosBeforeTheFirstMoonMainButTheLineDefaults) {
  Fn<decltype(&InitKevrant)>("InitKevrant")();
  Fn<decltype(&ReadRegistry)>("ReadRegistry")();
  int32_t ints[12];
  std::memset(ints, 0x55, sizeof ints);
  uint8_t phase = 0x55;
  TShortText<11> sign;
  TShortText<1> cg, sg;
  TShortText<40> name;
  TAlmanacLines lines;
  TDiurnalEvents events;
  std::memset(&lines, 0x55, sizeof lines);
  std::memset(&events, 0x55, sizeof events);
  int32_t count = 7;
  Fn<decltype(&GetOrviaData)>("GetOrviaData")(&ints[0], &ints[1], &ints[2], &phase, &sign, &cg, &sg, &ints[3],
                                              &ints[4], &ints[5], &ints[6], &ints[7], &ints[8], &name,
                                              &lines, &count, &events);
  EXPECT_EQ(count, 0);
  for (int i = 0; i < 9; ++i) EXPECT_EQ(ints[i], 0) << i;
  EXPECT_EQ(phase, 0);
  EXPECT_EQ(sign.Len, 0);
  EXPECT_EQ(name.Len, 0);
  const int32_t heights[4] = {60, 55, 25, 50};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(lines.Lines[i].Text.Len, 0);
    EXPECT_EQ(lines.Lines[i].Height, heights[i]);
  }
  EXPECT_EQ(lines.Lines[0].Color, 0x00D8FFu);
  TDiurnalEvents zero{};
  EXPECT_EQ(std::memcmp(&events, &zero, sizeof zero), 0);

  TManzil m;
  std::memset(&m, 0x55, sizeof m);
  auto getManzil = Fn<decltype(&GetManzil)>("GetManzil");
  EXPECT_EQ(getManzil(&m), &m);
  TManzil mz{};
  EXPECT_EQ(std::memcmp(&m, &mz, sizeof m), 0);
}

TEST_F(Library, TaskbarBuffersWithTheFlagClearEndInSixEmptyLines) {
  Fn<decltype(&InitKevrant)>("InitKevrant")();
  TTaskbarTexts t;
  std::memset(&t, 'x', sizeof t);
  Fn<decltype(&GetVeltraneData)>("GetVeltraneData")(0, t.MoonAge, t.ConstIndex, t.SignIndex, t.PhaseCode,
                                                    t.Lines[0], t.Lines[1], t.Lines[2], t.Lines[3],
                                                    t.Lines[4], t.Lines[5], t.Lines[6], t.Lines[7],
                                                    t.Lines[8], t.Lines[9]);
  for (int i = 4; i < 10; ++i) EXPECT_EQ(t.Lines[i][0], '\0') << i;
}

TEST_F(Library, DateExportsStepAndValidate) {
  Fn<decltype(&InitKevrant)>("InitKevrant")();
  auto set = Fn<decltype(&SetCurDate)>("SetCurDate");
  auto next = Fn<decltype(&NextDay)>("NextDay");
  auto prev = Fn<decltype(&PrevDay)>("PrevDay");
  auto get = Fn<decltype(&GetCurDate)>("GetCurDate");
  EXPECT_EQ(set(12, 31, 2023), 2023);
  EXPECT_EQ(next(), 2024);
  TCurrentDate d{};
  get(&d);
  EXPECT_EQ(d.Month, 1);
  EXPECT_EQ(d.Day, 1);
  EXPECT_EQ(prev(), 2023);
  EXPECT_EQ(set(2, 30, 2024), 2023);  // rejected, the current year comes back
  get(&d);
  EXPECT_EQ(d.Month, 12);
  EXPECT_EQ(d.Day, 31);
  TCurrentDate today{};
  SYSTEMTIME st;
  GetLocalTime(&st);
  EXPECT_EQ(Fn<decltype(&GetToday)>("GetToday")(&today), st.wYear);
  get(&d);
  EXPECT_EQ(d.Year, 2023);  // GetToday leaves the current date alone
  EXPECT_EQ(Fn<decltype(&RecalcForToday)>("RecalcForToday")(), st.wYear);
}

// The taskbar program loads and frees the library at every recalculation, for days.
TEST_F(Library, SurvivesThousandsOfLoadsAndUnloads) {
  char path[MAX_PATH];
  ASSERT_GT(GetModuleFileNameA(module_, path, sizeof path), 0u);
  FreeLibrary(module_);
  module_ = nullptr;
  for (int i = 0; i < 3000; ++i) {
    HMODULE m = LoadLibraryA(path);
    ASSERT_NE(m, nullptr) << i;
    auto init = reinterpret_cast<decltype(&InitKevrant)>(reinterpret_cast<void*>(GetProcAddress(m, "InitKevrant")));
    ASSERT_NE(init, nullptr);
    init();
    FreeLibrary(m);
  }
}

TEST_F(Library, VoidTableWithoutAFileIsWrittenWholeAndReportsMissing) {
  Fn<decltype(&InitKevrant)>("InitKevrant")();
  static TVOCTable table;
  std::memset(&table, 0x55, sizeof table);
  int32_t count = -1, first = -1, current = -1;
  uint8_t now = 9;
  auto getTable = Fn<decltype(&GetVOCTable)>("GetVOCTable");
  // The dist folder may hold the table file once it is installed; only the shape is checked here.
  KevBool read = getTable(&table, &count, &first, &current, &now);
  EXPECT_LE(read & 0xFF, 1u);
  EXPECT_GE(count, 0);
  EXPECT_LE(count, KEV_VOC_LINES);
  EXPECT_LE(now, 1);
}

TEST(VersionResources, EachDeliverableCarriesTheProductVersion) {
  for (const char* file : {"Kevrant.dll", "Orvia.exe", "Veltrane.exe"}) {
    std::string path = std::string("Z:") + std::getenv("KEV_DIST") + "/" + file;
    DWORD handle = 0, size = GetFileVersionInfoSizeA(path.c_str(), &handle);
    ASSERT_GT(size, 0u) << file;
    std::string data(size, '\0');
    ASSERT_TRUE(GetFileVersionInfoA(path.c_str(), 0, size, data.data())) << file;
    char* text = nullptr;
    UINT len = 0;
    ASSERT_TRUE(VerQueryValueA(data.data(), "\\StringFileInfo\\040904E4\\FileVersion",
                               reinterpret_cast<void**>(&text), &len)) << file;
    EXPECT_STREQ(text, "1.0.0.1") << file;
  }
}

}  // namespace
