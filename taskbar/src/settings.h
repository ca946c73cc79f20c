// The taskbar program's settings (Software\Quorvex\Veltrane\Taskbar\Settings) and its theme file.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace veltrane {

inline constexpr const char kDefaultTheme[] = "Tarnvale XP";
inline constexpr size_t kThemeNameBuffer = 512;
inline constexpr size_t kMaxThemeName = 128;

// Leading decimal digits of the text after an optional sign; no digits give 0. Saturates at the
// 32-bit limits.
int ParseSettingInt(const char* text);

struct TaskbarSettings {
  bool BeepOnRecalc = false;
  bool FlipPhaseForSouth = false;
  int Timeout = 2;  // minutes, 0..1440
  bool WideSpacing = false;
  std::string IconPakName = kDefaultTheme;
  bool BalloonTooltip = false;
  bool Logging = false;
  bool AlwaysOneClick = true;
  int WhichData = 1;  // 1..3
  bool SepIcon = true;
  bool SepIconIsSign = true;
  bool DoubleSpace = false;
  bool LongLines = true;
};

// Reads one value of the Settings section into a buffer of the given size; false when the key or
// the value is missing or does not fit.
using SettingSource = std::function<bool(const char* value, size_t bufferSize, std::string& out)>;

int ReadSettingInt(const SettingSource& source, const char* value, int def);
std::string ReadSettingString(const SettingSource& source, const char* value, const char* def,
                              size_t bufferSize);

// All settings in their reading order, kept in range.
TaskbarSettings ReadTaskbarSettings(const SettingSource& source);
// Re-reads FlipPhaseForSouth alone.
bool ReadFlipPhaseForSouth(const SettingSource& source);

// A theme name is a plain file name: no path separators, drive colons or "..", bounded length.
bool IsPlainThemeName(const std::string& name);

// Folder + "Themes\Taskbar\" + name + ".veltranetheme", or the default theme when that file is
// not there.
std::string ThemeFilePath(const std::string& folder, const std::string& name,
                          const std::function<bool(const std::string&)>& exists);

// Number of the Windows family: 0 95/Me, 1 98, 2 others, 3 NT 4, 4 2000, 5 XP, 6 5.2, 7 Vista.
int WindowsVersionClass(unsigned long platformId, unsigned long major, unsigned long minor);

}  // namespace veltrane
