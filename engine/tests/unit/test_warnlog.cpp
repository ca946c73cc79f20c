#include <windows.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "home.h"
#include "regtest.h"
#include "warnlog.h"

using namespace kev;

namespace {

std::string LogPath() { return GetModulePath(ThisModule()) + "Veltrane Log.txt"; }

std::string ReadAll(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

TEST(ModulePath, CutsAfterTheLastSeparator) {
  struct {
    const char* path;
    const char* folder;
  } cases[] = {{"C:\\Program Files\\X\\lib.dll", "C:\\Program Files\\X\\"},
               {"C:lib.dll", "C:"},
               {"\\\\server\\share\\a.exe", "\\\\server\\share\\"},
               {"lib.dll", "l"},
               {"", ""}};
  for (const auto& c : cases) EXPECT_EQ(FolderOfPath(c.path), c.folder) << c.path;
  std::string own = GetModulePath(ThisModule());
  ASSERT_FALSE(own.empty());
  EXPECT_EQ(own.back(), '\\');
}

TEST(WarningLog, LineFormat) {
  EXPECT_EQ(FormatWarningLine("12/27/2026", "4:15 PM", "SetCurDate", "Invalid date"),
            "12/27/2026 4:15 PM: WARNING - SetCurDate - Invalid date");
}

TEST(WarningLog, WritesOnlyWhenLoggingIsOnAndAppends) {
  kevtest::CleanSettings clean;
  DeleteFileA(LogPath().c_str());
  WriteWarning("Routine", "not logged");
  EXPECT_EQ(GetFileAttributesA(LogPath().c_str()), INVALID_FILE_ATTRIBUTES);

  kevtest::SetText("Software\\Quorvex\\Veltrane\\Taskbar\\Settings", "Logging", "1");
  WriteWarning("First", "one");
  std::string once = ReadAll(LogPath());
  EXPECT_NE(once.find(": WARNING - First - one\r\n"), std::string::npos) << once;
  EXPECT_EQ(once.find("\r\n"), once.size() - 2);
  WriteWarning("Second", "two");
  std::string twice = ReadAll(LogPath());
  EXPECT_EQ(twice.rfind(once, 0), 0u);
  EXPECT_NE(twice.find("WARNING - Second - two\r\n", once.size()), std::string::npos);
  DeleteFileA(LogPath().c_str());
}

struct FatalSeen : std::runtime_error {
  using std::runtime_error::runtime_error;
};

void ThrowingSink(const char* routine, const char* message) { throw FatalSeen(FatalBoxText(routine, message)); }

TEST(FatalError, GoesThroughTheReplaceableSinkWithTheBoxText) {
  FatalSink old = SetFatalSink(ThrowingSink);
  try {
    FatalError("Manzils", "Manzil Calc Error");
    ADD_FAILURE() << "FatalError returned";
  } catch (const FatalSeen& e) {
    EXPECT_STREQ(e.what(), "Module: Manzils\r\rError: Manzil Calc Error");
  }
  SetFatalSink(old);
}

TEST(ProductDataFolder, UsesTheShellFolderValueOrFallsBack) {
  const char* key = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
  char saved[MAX_PATH] = {};
  DWORD size = sizeof saved;
  bool had = RegGetValueA(HKEY_CURRENT_USER, key, "Appdata", RRF_RT_REG_SZ, nullptr, saved, &size) == ERROR_SUCCESS;

  char temp[MAX_PATH];
  GetTempPathA(sizeof temp, temp);
  std::string base = std::string(temp) + "kevappdata";
  CreateDirectoryA(base.c_str(), nullptr);
  kevtest::SetText(key, "Appdata", base);
  EXPECT_EQ(GetProductDataFolder(), base + "\\Veltrane\\");
  EXPECT_NE(GetFileAttributesA((base + "\\Veltrane").c_str()), INVALID_FILE_ATTRIBUTES);

  kevtest::SetText(key, "Appdata", "");  // empty: the shell's own folder, never the drive root
  std::string fallback = GetProductDataFolder();
  EXPECT_FALSE(fallback.empty());
  EXPECT_NE(fallback, "\\Veltrane\\");
  EXPECT_NE(fallback.find("\\Veltrane\\"), std::string::npos);

  if (had) kevtest::SetText(key, "Appdata", saved);
  RemoveDirectoryA((base + "\\Veltrane").c_str());
  RemoveDirectoryA(base.c_str());
}

}  // namespace
