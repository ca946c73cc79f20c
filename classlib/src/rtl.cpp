#include "classlib/rtl.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <vector>

namespace cl {

int Pos(std::string_view sub, std::string_view s) {
  if (sub.empty()) return 0;
  size_t p = s.find(sub);
  return p == std::string_view::npos ? 0 : static_cast<int>(p) + 1;
}

std::string Copy(std::string_view s, int index, int count) {
  if (index < 1) index = 1;
  if (count <= 0 || index > static_cast<int>(s.size())) return {};
  return std::string(s.substr(index - 1, static_cast<size_t>(count)));
}

void Delete(std::string& s, int index, int count) {
  if (index < 1 || index > static_cast<int>(s.size()) || count <= 0) return;
  s.erase(index - 1, static_cast<size_t>(count));
}

std::string CutTo(std::string_view s, size_t n) { return std::string(s.substr(0, n)); }

std::string TrimLeft(std::string_view s) {
  size_t i = 0;
  while (i < s.size() && static_cast<unsigned char>(s[i]) <= ' ') ++i;
  return std::string(s.substr(i));
}

std::string TrimRight(std::string_view s) {
  size_t n = s.size();
  while (n > 0 && static_cast<unsigned char>(s[n - 1]) <= ' ') --n;
  return std::string(s.substr(0, n));
}

std::string Trim(std::string_view s) { return TrimRight(TrimLeft(s)); }

std::string UpperCase(std::string_view s) {
  std::string r(s);
  for (char& c : r) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  }
  return r;
}

std::string LowerCase(std::string_view s) {
  std::string r(s);
  for (char& c : r) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  }
  return r;
}

bool SameText(std::string_view a, std::string_view b) { return a.size() == b.size() && UpperCase(a) == UpperCase(b); }

std::string IntToStr(int64_t v) { return std::to_string(v); }

std::string Format(const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  va_list copy;
  va_copy(copy, ap);
  int n = std::vsnprintf(nullptr, 0, fmt, copy);
  va_end(copy);
  std::string out;
  if (n > 0) {
    std::vector<char> buf(static_cast<size_t>(n) + 1);
    std::vsnprintf(buf.data(), buf.size(), fmt, ap);
    out.assign(buf.data(), static_cast<size_t>(n));
  }
  va_end(ap);
  return out;
}

int64_t Trunc(long double v) { return static_cast<int64_t>(v); }

long double Frac(long double v) { return v - std::trunc(v); }

int64_t Round(long double v) { return static_cast<int64_t>(std::nearbyint(v)); }

namespace {
uint32_t g_seed = 0;
}

void SetRandSeed(uint32_t seed) { g_seed = seed; }
uint32_t RandSeed() { return g_seed; }

int Random(int range) {
  g_seed = g_seed * 134775813u + 1u;
  if (range <= 0) return 0;
  return static_cast<int>((static_cast<uint64_t>(g_seed) * static_cast<uint32_t>(range)) >> 32);
}

double RandomFloat() {
  g_seed = g_seed * 134775813u + 1u;
  return g_seed / 4294967296.0;
}

bool IsLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (m < 1 || m > 12) return 0;
  return m == 2 && IsLeapYear(y) ? 29 : days[m - 1];
}

bool TryEncodeDate(int y, int m, int d, TDateTime& out) {
  if (y < 1 || y > 9999 || m < 1 || m > 12 || d < 1 || d > DaysInMonth(y, m)) return false;
  int64_t days = d;
  for (int i = 1; i < m; ++i) days += DaysInMonth(y, i);
  int64_t py = y - 1;
  days += py * 365 + py / 4 - py / 100 + py / 400;
  out = static_cast<double>(days - 693594);  // day 1 of year 1 .. 30 December 1899
  return true;
}

TDateTime EncodeDate(int y, int m, int d) {
  TDateTime t;
  if (!TryEncodeDate(y, m, d, t)) throw EConvertError("Invalid argument to date encode");
  return t;
}

TDateTime EncodeTime(int h, int mi, int s, int ms) {
  if (h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59 || ms < 0 || ms > 999)
    throw EConvertError("Invalid argument to time encode");
  return (h * 3600000.0 + mi * 60000.0 + s * 1000.0 + ms) / 86400000.0;
}

void DecodeDate(TDateTime dt, int& year, int& month, int& day) {
  int64_t days = static_cast<int64_t>(std::floor(dt)) + 693594;  // days since 1 January of year 1, from 1
  if (days <= 0) {
    year = month = day = 0;
    return;
  }
  int64_t n = days - 1;
  int64_t y400 = n / 146097;
  n %= 146097;
  int64_t y100 = std::min<int64_t>(n / 36524, 3);
  n -= y100 * 36524;
  int64_t y4 = n / 1461;
  n %= 1461;
  int64_t y1 = std::min<int64_t>(n / 365, 3);
  n -= y1 * 365;
  year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
  month = 1;
  while (n >= DaysInMonth(year, month)) n -= DaysInMonth(year, month++);
  day = static_cast<int>(n) + 1;
}

void DecodeTime(TDateTime dt, int& hour, int& min, int& sec, int& msec) {
  double f = dt - std::floor(dt);
  int64_t ms = static_cast<int64_t>(std::llround(f * 86400000.0));
  if (ms >= 86400000) ms = 86399999;
  hour = static_cast<int>(ms / 3600000);
  min = static_cast<int>(ms / 60000 % 60);
  sec = static_cast<int>(ms / 1000 % 60);
  msec = static_cast<int>(ms % 1000);
}

int DayOfWeek(TDateTime dt) {
  int64_t d = static_cast<int64_t>(std::floor(dt));
  return static_cast<int>(((d - 1) % 7 + 7) % 7) + 1;  // 30 December 1899 was a Saturday
}

TShortCut ShortCut(uint16_t key, TShiftState shift) {
  TShortCut sc = key & 0xFF;
  if (shift & ssShift) sc |= scShift;
  if (shift & ssCtrl) sc |= scCtrl;
  if (shift & ssAlt) sc |= scAlt;
  return sc;
}

void ShortCutToKey(TShortCut sc, uint16_t& key, TShiftState& shift) {
  key = sc & 0xFF;
  shift = 0;
  if (sc & scShift) shift |= ssShift;
  if (sc & scCtrl) shift |= ssCtrl;
  if (sc & scAlt) shift |= ssAlt;
}

namespace {

struct KeyName {
  uint16_t key;
  const char* name;
};
const KeyName kNames[] = {{0x08, "BkSp"}, {0x09, "Tab"},   {0x0D, "Enter"}, {0x1B, "Esc"},  {0x20, "Space"},
                          {0x21, "PgUp"}, {0x22, "PgDn"},  {0x23, "End"},   {0x24, "Home"}, {0x25, "Left"},
                          {0x26, "Up"},   {0x27, "Right"}, {0x28, "Down"},  {0x2D, "Ins"},  {0x2E, "Del"}};

std::string KeyText(uint16_t key) {
  for (const KeyName& k : kNames) {
    if (k.key == key) return k.name;
  }
  if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z')) return std::string(1, static_cast<char>(key));
  if (key >= 0x70 && key <= 0x87) return "F" + std::to_string(key - 0x70 + 1);
  if (key >= 0x60 && key <= 0x69) return "Num " + std::to_string(key - 0x60);
  return {};
}

}  // namespace

std::string ShortCutToText(TShortCut sc) {
  std::string key = KeyText(sc & 0xFF);
  if (key.empty()) return {};
  std::string t;
  if (sc & scShift) t += "Shift+";
  if (sc & scCtrl) t += "Ctrl+";
  if (sc & scAlt) t += "Alt+";
  return t + key;
}

TShortCut TextToShortCut(std::string_view text) {
  TShortCut mods = 0;
  std::string rest(text);
  for (;;) {
    if (rest.size() > 6 && SameText(rest.substr(0, 6), "Shift+")) {
      mods |= scShift;
      rest = rest.substr(6);
    } else if (rest.size() > 5 && SameText(rest.substr(0, 5), "Ctrl+")) {
      mods |= scCtrl;
      rest = rest.substr(5);
    } else if (rest.size() > 4 && SameText(rest.substr(0, 4), "Alt+")) {
      mods |= scAlt;
      rest = rest.substr(4);
    } else {
      break;
    }
  }
  for (uint16_t k = 1; k < 256; ++k) {
    std::string name = KeyText(k);
    if (!name.empty() && SameText(name, rest)) return static_cast<TShortCut>(k | mods);
  }
  return 0;
}

std::string StripHotkey(std::string_view caption) {
  std::string r;
  for (size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&') {
      if (i + 1 < caption.size() && caption[i + 1] == '&') {
        r += '&';
        ++i;
      }
      continue;
    }
    r += caption[i];
  }
  return r;
}

char GetHotkey(std::string_view caption) {
  for (size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] == '&') {
      if (caption[i + 1] == '&') {
        ++i;
        continue;
      }
      char c = caption[i + 1];
      return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
    }
  }
  return 0;
}

}  // namespace cl
