// A day of timer ticks with Timeout 0 (a recalculation at every tick) leaks no GDI or user objects.
// The library is the stand-in of testbin/standin-kevrant, whose data changes at every recalculation.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "veltrane.h"
#include "winharness.h"

namespace {

const char kSettingsKey[] = "Software\\Quorvex\\Veltrane\\Taskbar\\Settings";

using harness::GdiObjects;
using harness::UserObjects;

void Pump() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

void SetSetting(const char* name, const char* value) {
  HKEY key = nullptr;
  ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, kSettingsKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr),
            ERROR_SUCCESS);
  RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value), static_cast<DWORD>(strlen(value) + 1));
  RegCloseKey(key);
}

void DeleteSetting(const char* name) {
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, kSettingsKey, 0, KEY_SET_VALUE, &key) != ERROR_SUCCESS) return;
  RegDeleteValueA(key, name);
  RegCloseKey(key);
}

std::string Dist() {
  const char* d = std::getenv("KEV_DIST");
  return d ? d : "";
}

std::string TestFolder() {
  char path[MAX_PATH] = {};
  DWORD n = GetModuleFileNameA(nullptr, path, sizeof path);
  std::string p(path, n);
  return p.substr(0, p.find_last_of('\\') + 1);
}

// A program folder of its own: the library and the theme, as installed.
std::string MakeProgramFolder() {
  char temp[MAX_PATH] = {};
  GetTempPathA(sizeof temp, temp);
  std::string folder = std::string(temp) + "veltrane long run " + std::to_string(GetCurrentProcessId()) + "\\";
  CreateDirectoryA(folder.c_str(), nullptr);
  CreateDirectoryA((folder + "Themes").c_str(), nullptr);
  CreateDirectoryA((folder + "Themes\\Taskbar").c_str(), nullptr);
  std::string dist = Dist();
  for (char& c : dist)
    if (c == '/') c = '\\';
  CopyFileA((TestFolder() + "standin-kevrant\\Kevrant.dll").c_str(), (folder + "Kevrant.dll").c_str(), FALSE);
  CopyFileA((dist + "\\Themes\\Taskbar\\Tarnvale XP.veltranetheme").c_str(),
            (folder + "Themes\\Taskbar\\Tarnvale XP.veltranetheme").c_str(), FALSE);
  return folder;
}

long FileSize(const std::string& path) {
  WIN32_FILE_ATTRIBUTE_DATA a{};
  if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &a)) return -1;
  return static_cast<long>(a.nFileSizeLow);
}

TEST(VeltraneLongRun, ADayOfTicksLeaksNoHandles) {
  ASSERT_FALSE(Dist().empty());
  std::string folder = MakeProgramFolder();
  ASSERT_NE(GetFileAttributesA((folder + "Kevrant.dll").c_str()), INVALID_FILE_ATTRIBUTES);
  SetSetting("Timeout", "0");
  SetSetting("Logging", "1");
  SetSetting("BalloonTooltip", "1");

  HWND window = veltrane::CreateVeltraneWindow(GetModuleHandleA(nullptr), folder);
  ASSERT_NE(window, nullptr);
  auto tick = [&] {
    PostMessageA(window, WM_TIMER, veltrane::kRecalcTimer, 0);
    Pump();
  };
  // Warm up the caches of the system's icon and library loaders.
  for (int i = 0; i < 30; ++i) tick();
  // A balloon on each icon once, so its icon handles are in use too.
  SendMessageA(window, veltrane::kTrayMessage, veltrane::kPhaseIcon, WM_LBUTTONUP);
  SendMessageA(window, veltrane::kTrayMessage, veltrane::kSecondIcon, WM_LBUTTONUP);
  Pump();
  DWORD gdiBefore = GdiObjects(), userBefore = UserObjects();

  for (int i = 0; i < 1440; ++i) tick();
  SendMessageA(window, veltrane::kTrayMessage, veltrane::kPhaseIcon, WM_LBUTTONUP);
  Pump();

  DWORD gdiAfter = GdiObjects(), userAfter = UserObjects();
  std::printf("GDI objects %lu -> %lu, user objects %lu -> %lu\n", gdiBefore, gdiAfter, userBefore, userAfter);
  EXPECT_LE(gdiAfter, gdiBefore);
  EXPECT_LE(userAfter, userBefore);

  // Every tick recalculated and logged; the log was trimmed past 60 KB on the way.
  char calls[16] = {};
  GetEnvironmentVariableA("KEVRANT_STANDIN_CALLS", calls, sizeof calls);
  EXPECT_GE(std::atoi(calls), 1440 + 30);
  std::string log = folder + "Veltrane Log.txt";
  long size = FileSize(log);
  EXPECT_GT(size, 0);
  EXPECT_LE(size, 60 * 1024 + 1024);

  DestroyWindow(window);
  Pump();
  DeleteSetting("Timeout");
  DeleteSetting("Logging");
  DeleteSetting("BalloonTooltip");
  DeleteFileA(log.c_str());
}

}  // namespace
