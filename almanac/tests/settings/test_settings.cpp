// Setting objects against the registry of the test prefix.
#include <windows.h>
#include <gtest/gtest.h>

#include "classlib/reginifile.h"
#include "settings/regsettings.h"
#include "regtest.h"

using namespace orvia;

namespace {

const std::string kKey = "Software\\Quorvex\\Veltrane\\Orvia";

// The stored text, or "(none)".
std::string Stored(const std::string& section, const char* name) {
  char buf[256] = {};
  DWORD size = sizeof buf - 1, type = 0;
  if (RegGetValueA(HKEY_CURRENT_USER, (kKey + "\\" + section).c_str(), name, RRF_RT_ANY, &type, buf, &size) !=
      ERROR_SUCCESS)
    return "(none)";
  return type == REG_SZ ? std::string(buf) : "(not text)";
}

class Settings : public ::testing::Test {
 protected:
  void SetUp() override { SettingsIni = new cl::TRegIniFile(kKey); }
  void TearDown() override {
    delete SettingsIni;
    SettingsIni = nullptr;
  }
  kevtest::CleanSettings clean_;
};

TEST_F(Settings, IntegerReadRules) {
  struct Case {
    const char* stored;
    int32_t want;
  } cases[] = {{"42", 42}, {"-7", -7}, {" 12 ", 12}, {"abc", 5}, {"", 5}, {"12abc", 5}, {"99999999999", 5}};
  for (const Case& c : cases) {
    kevtest::SetText(kKey + "\\View", "N", c.stored);
    TBrindorRegInt v;
    v.Init("View", "N", 5);
    EXPECT_EQ(v.Value(), c.want) << c.stored;
    EXPECT_EQ(v.Changed, 0);
  }
  TBrindorRegInt missing;
  missing.Init("Nowhere", "N", 77);
  EXPECT_EQ(missing.Value(), 77);
}

TEST_F(Settings, BooleanReadsAnyNonZeroAndWritesOneOrZero) {
  kevtest::SetText(kKey + "\\View", "B", "2");
  TBrindorRegBool b;
  b.Init("View", "B", false);
  EXPECT_TRUE(b.Value());
  b.MarkChanged();
  b.Save();
  EXPECT_EQ(Stored("View", "B"), "1");
  b.SetValue(false);
  b.Save();
  EXPECT_EQ(Stored("View", "B"), "0");
  kevtest::SetText(kKey + "\\View", "B", "yes");
  b.Init("View", "B", true);
  EXPECT_TRUE(b.Value());  // not an integer: the default
  b.Init("View", "Missing", false);
  EXPECT_FALSE(b.Value());
}

TEST_F(Settings, EqualValueChangesNothingAndSaveWritesNothing) {
  TBrindorRegInt i;
  i.Init("Window", "Left", 10);
  i.SetValue(10);
  EXPECT_EQ(i.Changed, 0);
  i.Save();
  EXPECT_EQ(Stored("Window", "Left"), "(none)");
  EXPECT_FALSE(kevtest::KeyExists((kKey + "\\Window").c_str()));
  TBrindorRegStr s;
  s.Init("View", "BGFile", "Sky.bmp");
  s.SetValue("Sky.bmp");
  s.Save();
  EXPECT_EQ(Stored("View", "BGFile"), "(none)");
}

TEST_F(Settings, ChangedValuesAreWrittenAndStayChanged) {
  TBrindorRegInt i;
  i.Init("Window", "Left", 10);
  i.SetValue(11);
  EXPECT_EQ(i.Value(), 11);
  EXPECT_EQ(i.Changed, 1);
  i.SetValue(10);  // back to the old value: still written
  i.Save();
  EXPECT_EQ(Stored("Window", "Left"), "10");  // the section's subkey is created
  EXPECT_EQ(i.Changed, 1);
  i.SetValue(-3);
  i.Save();
  EXPECT_EQ(Stored("Window", "Left"), "-3");

  TBrindorRegStr s;
  s.Init("View", "Name", "abc");
  s.SetValue("ABC");  // case counts
  EXPECT_EQ(s.Changed, 1);
  s.Save();
  EXPECT_EQ(Stored("View", "Name"), "ABC");
}

TEST_F(Settings, MarkChangedWritesAnUnchangedValue) {
  kevtest::SetText(kKey + "\\Misc", "Proxy", "host:80");
  TBrindorRegStr s;
  s.Init("Misc", "Proxy", "");
  EXPECT_EQ(s.Value(), "host:80");
  kevtest::SetText(kKey + "\\Misc", "Proxy", "other");
  s.Save();
  EXPECT_EQ(Stored("Misc", "Proxy"), "other");
  s.MarkChanged();
  s.Save();
  EXPECT_EQ(Stored("Misc", "Proxy"), "host:80");
}

TEST_F(Settings, InitResetsChanged) {
  TBrindorRegInt i;
  i.SetValue(4);
  EXPECT_EQ(i.Changed, 1);
  i.Init("View", "X", 3);
  EXPECT_EQ(i.Changed, 0);
  EXPECT_EQ(i.Section, "View");
  EXPECT_EQ(i.Ident, "X");
}

}  // namespace
