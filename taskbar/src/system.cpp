#include "system.h"

#include <shellapi.h>

#include <vector>

#include "keys.h"
#include "texts.h"

namespace veltrane {

std::string ReadRegString(const char* section, const char* value, const char* def, size_t bufferSize,
                          const char* key) {
  std::string path = std::string(key) + "\\" + section;
  HKEY opened = nullptr;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, KEY_QUERY_VALUE, &opened) != ERROR_SUCCESS)
    return def;
  std::vector<char> buf(bufferSize + 1, '\0');
  DWORD type = 0, size = static_cast<DWORD>(bufferSize);
  LONG r = RegQueryValueExA(opened, value, nullptr, &type, reinterpret_cast<BYTE*>(buf.data()), &size);
  RegCloseKey(opened);
  if (r != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ) || size > bufferSize) return def;
  buf[size < bufferSize ? size : bufferSize] = '\0';
  std::string text(buf.data());
  if (text.size() >= bufferSize) return def;  // no room for the terminator
  return text;
}

int ReadRegInt(const char* section, const char* value, int def, const char* key) {
  const char kMissing[] = "\x01";
  std::string text = ReadRegString(section, value, kMissing, 64, key);
  if (text == kMissing) return def;
  return ParseSettingInt(text.c_str());
}

SettingSource TaskbarSettingSource() {
  return [](const char* value, size_t bufferSize, std::string& out) {
    const char kMissing[] = "\x01";
    out = ReadRegString("Settings", value, kMissing, bufferSize, kev::kTaskbarKey);
    return out != kMissing;
  };
}

bool FileExists(const std::string& path) {
  HANDLE h = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  CloseHandle(h);
  return true;
}

int GetWindowsVersionClass() {
  OSVERSIONINFOA v{};
  v.dwOSVersionInfoSize = sizeof v;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
  if (!GetVersionExA(&v)) return 2;
#pragma GCC diagnostic pop
  return WindowsVersionClass(v.dwPlatformId, v.dwMajorVersion, v.dwMinorVersion);
}

std::string CurrentYearText() {
  char buf[16] = {};
  if (!GetDateFormatA(LOCALE_USER_DEFAULT, 0, nullptr, "yyyy", buf, sizeof buf)) return std::string();
  return buf;
}

std::string LogStamp() {
  char date[80] = {}, time[80] = {};
  GetDateFormatA(LOCALE_USER_DEFAULT, DATE_SHORTDATE, nullptr, nullptr, date, sizeof date);
  GetTimeFormatA(LOCALE_USER_DEFAULT, TIME_NOSECONDS, nullptr, nullptr, time, sizeof time);
  return std::string(date) + " " + time;
}

bool StartProgram(const std::string& path, const std::string& arguments) {
  std::string commandLine = QuoteArgument(path);
  if (!arguments.empty()) commandLine += " " + arguments;
  std::vector<char> cmd(commandLine.begin(), commandLine.end());
  cmd.push_back('\0');
  STARTUPINFOA si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  if (!CreateProcessA(path.c_str(), cmd.data(), nullptr, nullptr, FALSE, NORMAL_PRIORITY_CLASS, nullptr,
                      nullptr, &si, &pi))
    return false;
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);
  return true;
}

IconHandle ExtractSmallIcon(const std::string& path, int index) {
  HICON small = nullptr;
  if (index < 0 || path.empty()) return IconHandle();  // negative indexes name resource ids
  if (ExtractIconExA(path.c_str(), index, nullptr, &small, 1) == 0) return IconHandle();
  return IconHandle(small);
}

namespace {
BOOL CALLBACK FoundIconGroup(HMODULE, LPCSTR, LPSTR, LONG_PTR found) {
  *reinterpret_cast<bool*>(found) = true;
  return FALSE;  // one is enough
}
}  // namespace

bool IsIconLibrary(const std::string& path) {
  if (path.empty()) return false;
  UINT oldMode = SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
  HMODULE m = LoadLibraryExA(path.c_str(), nullptr, LOAD_LIBRARY_AS_IMAGE_RESOURCE | LOAD_LIBRARY_AS_DATAFILE);
  SetErrorMode(oldMode);
  if (!m) return false;
  bool found = false;
  EnumResourceNamesA(m, reinterpret_cast<LPCSTR>(RT_GROUP_ICON), FoundIconGroup, reinterpret_cast<LONG_PTR>(&found));
  FreeLibrary(m);
  return found;
}

}  // namespace veltrane
