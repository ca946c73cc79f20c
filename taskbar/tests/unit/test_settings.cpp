#include <gtest/gtest.h>

#include <climits>
#include <map>

#include "settings.h"

namespace veltrane {
namespace {

TEST(ParseSettingInt, LeadingDigitsAfterAnOptionalSign) {
  struct Case {
    const char* text;
    int value;
  } cases[] = {{"12", 12},         {"-3", -3},          {"+4", 4},         {"abc", 0},
               {"7x", 7},          {"", 0},             {" 5", 0},         {"0042", 42},
               {"-", 0},           {"99999999999", INT_MAX}, {"-99999999999", INT_MIN},
               {"2147483647", INT_MAX}, {"-2147483648", INT_MIN}};
  for (const auto& c : cases) EXPECT_EQ(ParseSettingInt(c.text), c.value) << c.text;
  EXPECT_EQ(ParseSettingInt(nullptr), 0);
}

SettingSource MapSource(const std::map<std::string, std::string>& values) {
  return [values](const char* name, size_t bufferSize, std::string& out) {
    auto it = values.find(name);
    if (it == values.end() || it->second.size() >= bufferSize) return false;
    out = it->second;
    return true;
  };
}

TEST(ReadTaskbarSettings, DefaultsWhenNothingIsStored) {
  TaskbarSettings s = ReadTaskbarSettings(MapSource({}));
  EXPECT_FALSE(s.BeepOnRecalc);
  EXPECT_FALSE(s.FlipPhaseForSouth);
  EXPECT_EQ(s.Timeout, 2);
  EXPECT_FALSE(s.WideSpacing);
  EXPECT_EQ(s.IconPakName, "Tarnvale XP");
  EXPECT_FALSE(s.BalloonTooltip);
  EXPECT_FALSE(s.Logging);
  EXPECT_TRUE(s.AlwaysOneClick);
  EXPECT_EQ(s.WhichData, 1);
  EXPECT_TRUE(s.SepIcon);
  EXPECT_TRUE(s.SepIconIsSign);
  EXPECT_FALSE(s.DoubleSpace);
  EXPECT_TRUE(s.LongLines);
}

TEST(ReadTaskbarSettings, StoredTextsAreReadAndKeptInRange) {
  TaskbarSettings s = ReadTaskbarSettings(MapSource({{"BeepOnRecalc", "1"},
                                                     {"Timeout", "15"},
                                                     {"AlwaysOneClick", "0"},
                                                     {"SepIcon", "no"},
                                                     {"WhichData", "3"},
                                                     {"IconPakName", "Night Sky"},
                                                     {"LongLines", "0"}}));
  EXPECT_TRUE(s.BeepOnRecalc);
  EXPECT_EQ(s.Timeout, 15);
  EXPECT_FALSE(s.AlwaysOneClick);
  EXPECT_FALSE(s.SepIcon);  // non-numeric text reads as 0
  EXPECT_EQ(s.WhichData, 3);
  EXPECT_EQ(s.IconPakName, "Night Sky");
  EXPECT_FALSE(s.LongLines);

  struct Case {
    const char* timeout;
    int expectTimeout;
    const char* which;
    int expectWhich;
  } cases[] = {{"-5", 0, "0", 1}, {"5000", 1440, "7", 3}, {"1440", 1440, "-2", 1}, {"0", 0, "2", 2}};
  for (const auto& c : cases) {
    TaskbarSettings r = ReadTaskbarSettings(MapSource({{"Timeout", c.timeout}, {"WhichData", c.which}}));
    EXPECT_EQ(r.Timeout, c.expectTimeout) << c.timeout;
    EXPECT_EQ(r.WhichData, c.expectWhich) << c.which;
  }
}

TEST(ReadTaskbarSettings, ThemeNameMustBeAPlainFileName) {
  const char* rejected[] = {"..\\..\\Windows\\evil", "C:evil", "a/b", "..", "x..y", ""};
  for (const char* name : rejected)
    EXPECT_EQ(ReadTaskbarSettings(MapSource({{"IconPakName", name}})).IconPakName, "Tarnvale XP") << name;
  std::string tooLong(kMaxThemeName + 1, 'a');
  EXPECT_EQ(ReadTaskbarSettings(MapSource({{"IconPakName", tooLong}})).IconPakName, "Tarnvale XP");
  std::string longest(kMaxThemeName, 'a');
  EXPECT_EQ(ReadTaskbarSettings(MapSource({{"IconPakName", longest}})).IconPakName, longest);
  EXPECT_TRUE(IsPlainThemeName("Tarnvale XP"));
  EXPECT_TRUE(IsPlainThemeName("Mond.2"));
}

TEST(ThemeFilePath, MissingThemeFallsBackToTheDefault) {
  const std::string folder = "C:\\Orvia\\";
  auto onlyDefault = [](const std::string& p) { return p == "C:\\Orvia\\Themes\\Taskbar\\Tarnvale XP.veltranetheme"; };
  EXPECT_EQ(ThemeFilePath(folder, "Missing", onlyDefault), "C:\\Orvia\\Themes\\Taskbar\\Tarnvale XP.veltranetheme");
  auto all = [](const std::string&) { return true; };
  EXPECT_EQ(ThemeFilePath(folder, "Night Sky", all), "C:\\Orvia\\Themes\\Taskbar\\Night Sky.veltranetheme");
  auto none = [](const std::string&) { return false; };
  EXPECT_EQ(ThemeFilePath(folder, "Night Sky", none), "C:\\Orvia\\Themes\\Taskbar\\Tarnvale XP.veltranetheme");
  EXPECT_EQ(ThemeFilePath(folder, "..\\x", all), "C:\\Orvia\\Themes\\Taskbar\\Tarnvale XP.veltranetheme");
}

TEST(WindowsVersionClass, Families) {
  struct Case {
    unsigned long platform, major, minor;
    int cls;
  } cases[] = {{1, 4, 0, 0}, {1, 4, 10, 1}, {1, 4, 90, 0}, {2, 4, 0, 3}, {2, 5, 0, 4}, {2, 5, 1, 5},
               {2, 5, 2, 6}, {2, 6, 0, 7}, {2, 6, 1, 2}, {2, 10, 0, 2}, {0, 3, 1, 2}};
  for (const auto& c : cases)
    EXPECT_EQ(WindowsVersionClass(c.platform, c.major, c.minor), c.cls) << c.platform << " " << c.major << "." << c.minor;
}

}  // namespace
}  // namespace veltrane
