#include "warnlog.h"

#include <windows.h>
#include <shlobj.h>

#include <cstdio>

#include "home.h"
#include "keys.h"
#include "regini.h"

namespace kev {

namespace {

void DefaultFatalSink(const char* routine, const char* message) {
  std::string text = FatalBoxText(routine, message);
  MessageBoxA(nullptr, text.c_str(), "Kevrant.dll Fatal Internal Error", MB_OK | MB_ICONERROR);
}

FatalSink g_fatalSink = DefaultFatalSink;

std::string LocaleText(bool date) {
  char buf[128];
  int n = date ? GetDateFormatA(LOCALE_USER_DEFAULT, DATE_SHORTDATE, nullptr, nullptr, buf, sizeof buf)
               : GetTimeFormatA(LOCALE_USER_DEFAULT, TIME_NOSECONDS, nullptr, nullptr, buf, sizeof buf);
  return n > 0 ? std::string(buf) : std::string();
}

}  // namespace

std::string PrintableLogText(std::string_view text) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (char ch : text) {
    unsigned char c = static_cast<unsigned char>(ch);
    bool undefined = c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D;
    if (c < 0x20 || c == 0x7F || undefined) {
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 15];
    } else {
      out += ch;
    }
  }
  return out;
}

std::string FormatWarningLine(std::string_view date, std::string_view time, std::string_view routine,
                              std::string_view message) {
  std::string line;
  line.append(date).append(" ").append(time).append(": ");
  line.append("WARNING - ").append(PrintableLogText(routine)).append(" - ").append(PrintableLogText(message));
  return line;
}

void WriteWarning(std::string_view routine, std::string_view message) {
  RegIniReader ini(kev::kTaskbarKey);
  if (!ini.ReadBool("Settings", "Logging", false)) return;
  std::string folder = GetModulePath(ThisModule());
  if (folder.empty()) return;
  std::string path = folder + "Veltrane Log.txt";
  FILE* f = std::fopen(path.c_str(), "ab");
  if (!f) return;
  std::string line = FormatWarningLine(LocaleText(true), LocaleText(false), routine, message) + "\r\n";
  std::fwrite(line.data(), 1, line.size(), f);
  std::fclose(f);
}

FatalSink SetFatalSink(FatalSink sink) {
  FatalSink old = g_fatalSink;
  g_fatalSink = sink ? sink : DefaultFatalSink;
  return old;
}

std::string FatalBoxText(std::string_view routine, std::string_view message) {
  std::string text = "Module: ";
  text.append(routine).append("\r\rError: ").append(message);
  return text;
}

void FatalError(std::string_view routine, std::string_view message) {
  std::string r(routine), m(message);
  g_fatalSink(r.c_str(), m.c_str());
  ExitProcess(255);
}

std::string GetProductDataFolder() {
  // In wide characters: a profile folder's name need not fit the ANSI code page.
  std::wstring base;
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders", 0,
                    KEY_QUERY_VALUE, &key) == ERROR_SUCCESS) {
    wchar_t buf[MAX_PATH + 1] = {};
    DWORD type = 0, size = sizeof buf - sizeof(wchar_t);
    if (RegQueryValueExW(key, L"Appdata", nullptr, &type, reinterpret_cast<BYTE*>(buf), &size) == ERROR_SUCCESS &&
        (type == REG_SZ || type == REG_EXPAND_SZ))
      base.assign(buf, wcsnlen(buf, size / sizeof(wchar_t)));
    RegCloseKey(key);
  }
  if (base.empty()) {
    wchar_t buf[MAX_PATH + 1] = {};
    if (SUCCEEDED(SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, buf))) base = buf;
  }
  if (base.empty()) return std::string();
  if (base.back() == L'\\') base.pop_back();
  std::wstring folder = base + L"\\Veltrane";
  CreateDirectoryW(folder.c_str(), nullptr);
  std::string ansi = AnsiPathOf(folder);
  return ansi.empty() ? std::string() : ansi + "\\";
}

}  // namespace kev
