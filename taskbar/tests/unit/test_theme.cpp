// The installed default theme: 69 icons in index order, each with a 16 x 16 picture with alpha.
#include <gtest/gtest.h>
#include <windows.h>
#include <shellapi.h>

#include <cstdlib>
#include <string>

#include "system.h"

namespace veltrane {
namespace {

std::string ThemePath() {
  const char* dist = std::getenv("KEV_DIST");
  std::string path = std::string(dist ? dist : "") + "\\Themes\\Taskbar\\Tarnvale XP.veltranetheme";
  for (char& c : path)
    if (c == '/') c = '\\';
  return path;
}

TEST(DefaultTheme, HoldsEveryPictureTheProgramAsksFor) {
  std::string path = ThemePath();
  ASSERT_TRUE(FileExists(path)) << path;
  EXPECT_EQ(ExtractIconExA(path.c_str(), -1, nullptr, nullptr, 0), 69u);
  for (int index : {0, 14, 29, 30, 31, 44, 45, 56, 57, 68}) {
    IconHandle icon = ExtractSmallIcon(path, index);
    ASSERT_NE(icon.Get(), nullptr) << index;
    ICONINFO info{};
    ASSERT_TRUE(GetIconInfo(icon.Get(), &info)) << index;
    BITMAP bm{};
    GetObjectA(info.hbmColor, sizeof bm, &bm);
    EXPECT_EQ(bm.bmWidth, 16) << index;
    EXPECT_EQ(bm.bmHeight, 16) << index;
    EXPECT_EQ(bm.bmBitsPixel, 32) << index;
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
  }
  EXPECT_EQ(ExtractSmallIcon(path, 69).Get(), nullptr);
  EXPECT_EQ(ExtractSmallIcon(path, -1).Get(), nullptr);
}

TEST(DefaultTheme, LoadsAsALibraryWithoutCode) {
  HMODULE m = LoadLibraryExA(ThemePath().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_NE(m, nullptr);
  EXPECT_NE(FindResourceA(m, MAKEINTRESOURCEA(1), reinterpret_cast<LPCSTR>(RT_GROUP_ICON)), nullptr);
  EXPECT_NE(FindResourceA(m, MAKEINTRESOURCEA(69), reinterpret_cast<LPCSTR>(RT_GROUP_ICON)), nullptr);
  FreeLibrary(m);
}

TEST(IconLibrary, OnlyALoadableLibraryWithIconGroupsCounts) {
  const std::string theme = ThemePath();
  EXPECT_TRUE(IsIconLibrary(theme));
  char dir[MAX_PATH] = {};
  GetTempPathA(sizeof dir, dir);
  const std::string cut = std::string(dir) + "veltrane-cut-" + std::to_string(GetCurrentProcessId()) + ".veltranetheme";
  HANDLE in = CreateFileA(theme.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(in, INVALID_HANDLE_VALUE);
  std::string bytes(GetFileSize(in, nullptr) / 2, '\0');
  DWORD got = 0;
  ReadFile(in, bytes.data(), static_cast<DWORD>(bytes.size()), &got, nullptr);
  CloseHandle(in);
  HANDLE out = CreateFileA(cut.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  ASSERT_NE(out, INVALID_HANDLE_VALUE);
  WriteFile(out, bytes.data(), got, &got, nullptr);
  CloseHandle(out);
  EXPECT_FALSE(IsIconLibrary(cut));  // the half that made the icon extractor read past its end
  DeleteFileA(cut.c_str());
  const char* dist = std::getenv("KEV_DIST");
  std::string library = std::string(dist ? dist : "") + "\\Kevrant.dll";
  for (char& c : library)
    if (c == '/') c = '\\';
  EXPECT_FALSE(IsIconLibrary(library));  // a library without icons
  EXPECT_FALSE(IsIconLibrary(""));
  EXPECT_FALSE(IsIconLibrary(std::string(dir) + "no such theme.veltranetheme"));
}

TEST(FileExists, ReadableFilesCount) {
  char dir[MAX_PATH] = {};
  GetTempPathA(sizeof dir, dir);
  std::string path = std::string(dir) + "veltrane-exists-" + std::to_string(GetCurrentProcessId()) + ".txt";
  EXPECT_FALSE(FileExists(path));
  HANDLE h = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  CloseHandle(h);
  EXPECT_TRUE(FileExists(path));
  SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY);  // a theme in a read-only installation
  EXPECT_TRUE(FileExists(path));
  SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
  DeleteFileA(path.c_str());
  EXPECT_FALSE(FileExists(dir + std::string("no such folder\\x.veltranetheme")));
}

}  // namespace
}  // namespace veltrane
