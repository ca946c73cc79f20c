#include "settings.h"

#include <climits>

namespace veltrane {

int ParseSettingInt(const char* text) {
  if (!text) return 0;
  const char* p = text;
  bool negative = false;
  if (*p == '+' || *p == '-') negative = *p++ == '-';
  long long value = 0;
  for (; *p >= '0' && *p <= '9'; ++p) {
    value = value * 10 + (*p - '0');
    if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
  }
  if (negative) value = -value;
  if (value > INT_MAX) value = INT_MAX;
  return static_cast<int>(value);
}

int ReadSettingInt(const SettingSource& source, const char* value, int def) {
  std::string text;
  if (!source(value, 64, text)) return def;
  return ParseSettingInt(text.c_str());
}

std::string ReadSettingString(const SettingSource& source, const char* value, const char* def,
                              size_t bufferSize) {
  std::string text;
  if (!source(value, bufferSize, text)) return def;
  return text;
}

namespace {

int Clamp(int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; }

bool ReadBool(const SettingSource& source, const char* value, bool def) {
  return ReadSettingInt(source, value, def ? 1 : 0) != 0;
}

}  // namespace

TaskbarSettings ReadTaskbarSettings(const SettingSource& source) {
  TaskbarSettings s;
  s.BeepOnRecalc = ReadBool(source, "BeepOnRecalc", false);
  s.FlipPhaseForSouth = ReadBool(source, "FlipPhaseForSouth", false);
  s.Timeout = Clamp(ReadSettingInt(source, "Timeout", 2), 0, 1440);
  s.WideSpacing = ReadBool(source, "WideSpacing", false);
  s.IconPakName = ReadSettingString(source, "IconPakName", kDefaultTheme, kThemeNameBuffer);
  if (!IsPlainThemeName(s.IconPakName)) s.IconPakName = kDefaultTheme;
  s.BalloonTooltip = ReadBool(source, "BalloonTooltip", false);
  s.Logging = ReadBool(source, "Logging", false);
  s.AlwaysOneClick = ReadBool(source, "AlwaysOneClick", true);
  s.WhichData = Clamp(ReadSettingInt(source, "WhichData", 1), 1, 3);
  s.SepIcon = ReadBool(source, "SepIcon", true);
  s.SepIconIsSign = ReadBool(source, "SepIconIsSign", true);
  s.DoubleSpace = ReadBool(source, "DoubleSpace", false);
  s.LongLines = ReadBool(source, "LongLines", true);
  return s;
}

bool ReadFlipPhaseForSouth(const SettingSource& source) {
  return ReadBool(source, "FlipPhaseForSouth", false);
}

bool IsPlainThemeName(const std::string& name) {
  if (name.empty() || name.size() > kMaxThemeName) return false;
  if (name.find_first_of("\\/:") != std::string::npos) return false;
  if (name.find("..") != std::string::npos) return false;
  for (unsigned char c : name)
    if (c < 0x20) return false;
  return true;
}

std::string ThemeFilePath(const std::string& folder, const std::string& name,
                          const std::function<bool(const std::string&)>& exists) {
  auto path = [&](const std::string& n) { return folder + "Themes\\Taskbar\\" + n + ".veltranetheme"; };
  std::string chosen = path(IsPlainThemeName(name) ? name : std::string(kDefaultTheme));
  if (exists(chosen)) return chosen;
  return path(kDefaultTheme);
}

int WindowsVersionClass(unsigned long platformId, unsigned long major, unsigned long minor) {
  if (platformId == 1) return minor == 10 ? 1 : 0;  // 95 (4.0) and Me (4.90); 98 is 4.10
  if (platformId != 2) return 2;
  if (major == 4) return 3;
  if (major == 5 && minor == 0) return 4;
  if (major == 5 && minor == 1) return 5;
  if (major == 5 && minor == 2) return 6;
  if (major == 6 && minor == 0) return 7;
  return 2;
}

}  // namespace veltrane
