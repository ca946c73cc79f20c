// Version texts and locale names.
#include <windows.h>
#include <gtest/gtest.h>

#include "settings/localenames.h"
#include "settings/versiontext.h"
#include "verse_fixture.h"

using namespace orvia;

namespace {

TEST(VersionTexts, SplitTable) {
  struct Case {
    const char* text;
    const char* version;
    const char* build;
  } cases[] = {{"1.2.3.4", "1.23.004", "004"},   {"3.10.2.1234", "3.102.1234", "1234"},
               {"1.2.3.", "1.23.000", "000"},    {"1.2.3", "1.2.3", ""},
               {"", "", ""},                     {"5", "5", ""},
               {"1.2.3.4.5", "1.23.4.5", "4.5"}, {"..3.45", ".3.045", "045"}};
  for (const Case& c : cases) {
    TVersionTexts t = SplitFileVersion(c.text);
    EXPECT_EQ(t.Version, c.version) << c.text;
    EXPECT_EQ(t.Build, c.build) << c.text;
  }
}

TEST(VersionTexts, ReadFromTheResourceOfThisProgram) {
  char path[MAX_PATH + 1] = {};
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string name = path;
  name = name.substr(name.find_last_of('\\') + 1);
  std::string version, build, product;
  GetFileVersionStrings(name, version, build, product);
  EXPECT_EQ(version, "1.23.004");
  EXPECT_EQ(build, "004");
  EXPECT_EQ(product, "1.2 (test)");
  GetFileVersionStrings("no such file.exe", version, build, product);
  EXPECT_EQ(version, "");
  EXPECT_EQ(build, "");
  EXPECT_EQ(product, "");
}

TEST(VersionTexts, FileWithoutResourceGivesEmptyTexts) {
  std::string file = versetest::ScratchFolder() + "plain.dat";
  versetest::WriteAll(file, std::vector<uint8_t>(600, 'M'));
  std::string version = "x", build = "x", product = "x";
  GetFileVersionStringsOfPath(file, version, build, product);
  EXPECT_EQ(version + build + product, "");
  DeleteFileA(file.c_str());
}

TEST(LocaleNames, EnglishMonthsAndDaysSundayFirst) {
  LoadLocaleMonthNames();
  LoadLocaleDayNames();
  EXPECT_EQ(LocaleMonthNames[0], "January");
  EXPECT_EQ(LocaleMonthNames[11], "December");
  EXPECT_EQ(LocaleDayNames[0], "Sunday");
  EXPECT_EQ(LocaleDayNames[1], "Monday");
  EXPECT_EQ(LocaleDayNames[6], "Saturday");
  // en-US starts the week on Sunday ("6").
  EXPECT_EQ(LocaleFirstDayOfWeek(), "6");
  EXPECT_TRUE(FirstDayOfWeekNotMonday(false));
}

}  // namespace
