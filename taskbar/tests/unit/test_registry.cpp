#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "system.h"

namespace veltrane {
namespace {

// A key of its own under Software\Quorvex, so the real settings stay untouched.
class RegistryTest : public ::testing::Test {
 protected:
  std::string sub = "VeltraneUnit" + std::to_string(GetCurrentProcessId());
  std::string key = "Software\\Quorvex\\" + sub;
  std::string path = key + "\\Settings";
  void TearDown() override { RegDeleteTreeA(HKEY_CURRENT_USER, ("Software\\Quorvex\\" + sub).c_str()); }
  void Set(const char* name, DWORD type, const void* data, DWORD size) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    RegSetValueExA(key, name, 0, type, static_cast<const BYTE*>(data), size);
    RegCloseKey(key);
  }
  void SetText(const char* name, const std::string& text) {
    Set(name, REG_SZ, text.c_str(), static_cast<DWORD>(text.size() + 1));
  }
};

TEST_F(RegistryTest, MissingKeyOrValueGivesTheDefault) {
  EXPECT_EQ(ReadRegString("Settings", "Nothing", "dflt", 64, key.c_str()), "dflt");
  EXPECT_EQ(ReadRegInt("Settings", "Nothing", 7, key.c_str()), 7);
  SetText("Other", "1");
  EXPECT_EQ(ReadRegString("Settings", "Nothing", "dflt", 64, key.c_str()), "dflt");
}

TEST_F(RegistryTest, TextsAndIntegers) {
  SetText("Name", "Night Sky");
  SetText("Count", "15 minutes");
  SetText("Word", "many");
  SetText("Empty", "");
  EXPECT_EQ(ReadRegString("Settings", "Name", "dflt", 64, key.c_str()), "Night Sky");
  EXPECT_EQ(ReadRegInt("Settings", "Count", 2, key.c_str()), 15);
  EXPECT_EQ(ReadRegInt("Settings", "Word", 2, key.c_str()), 0);
  EXPECT_EQ(ReadRegInt("Settings", "Empty", 2, key.c_str()), 0);
  EXPECT_EQ(ReadRegString("Settings", "Empty", "dflt", 64, key.c_str()), "");
}

TEST_F(RegistryTest, TextThatDoesNotFitOrIsNoTextGivesTheDefault) {
  SetText("Long", std::string(600, 'a'));
  EXPECT_EQ(ReadRegString("Settings", "Long", "dflt", 512, key.c_str()), "dflt");
  SetText("Fits", std::string(511, 'a'));
  EXPECT_EQ(ReadRegString("Settings", "Fits", "dflt", 512, key.c_str()), std::string(511, 'a'));
  SetText("Exact", std::string(512, 'a'));  // no room for the terminator
  EXPECT_EQ(ReadRegString("Settings", "Exact", "dflt", 512, key.c_str()), "dflt");
  DWORD number = 5;
  Set("Dword", REG_DWORD, &number, sizeof number);
  EXPECT_EQ(ReadRegInt("Settings", "Dword", 9, key.c_str()), 9);
  const char unterminated[4] = {'4', '2', 'x', 'y'};
  Set("Raw", REG_SZ, unterminated, sizeof unterminated);
  EXPECT_EQ(ReadRegInt("Settings", "Raw", 9, key.c_str()), 42);
}

}  // namespace
}  // namespace veltrane
