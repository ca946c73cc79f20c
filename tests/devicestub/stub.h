// Shared helpers of the handheld-device stand-ins (RAPI.DLL, CEUTIL.DLL). Test support only.
//
// Configuration, read from the environment at every call:
//   KEV_DEVICE_ROOT      Windows folder that plays the device's file system; the device path
//                        "\a\b.txt" is ROOT\a\b.txt. Unset or missing folder: no device is connected
//                        (CeRapiInit fails, CeGetDeviceId returns 0, file calls fail).
//   KEV_DEVICE_REGISTRY  text file with the device registry: lines "[HKEY_LOCAL_MACHINE\Sub\Key]"
//                        then "Name=text" (REG_SZ) or "Name=dword:123" (REG_DWORD); ";" starts a
//                        comment line. Unset: an empty registry.
//   KEV_DEVICE_LOG       file that records calls instead of acting on the device: one line per
//                        started process ("CeCreateProcess<TAB>app<TAB>command line") and per
//                        created file ("CeCreateFile<TAB>device path"). Unset: nothing recorded.
//   KEV_DEVICE_FAIL      comma-separated entry-point names that fail, each optionally with the error
//                        number the device then reports: "CeCreateFile:5,CeWriteFile". Default 31.
//   KEV_DEVICE_VERSION   "major.minor.build" for CeGetVersionEx (default "5.2.1235").
//   KEV_DEVICE_PROCESSOR processor type for CeGetSystemInfo (default 2577).
//   KEV_DEVICE_ID        value of CeGetDeviceId while connected (default 0x4B455631).
//
// Device paths that leave the root (a ".." part, a drive, a colon or a UNC start) are refused
// with ERROR_ACCESS_DENIED. Handles are real handles of the mapped host files.
#pragma once

#include <windows.h>

#include <cstdlib>
#include <string>

namespace stub {

inline std::string Env(const char* name) {
  char buf[1024];
  DWORD n = GetEnvironmentVariableA(name, buf, sizeof buf);
  if (n == 0 || n >= sizeof buf) return std::string();
  return std::string(buf, n);
}

inline unsigned long EnvNumber(const char* name, unsigned long fallback) {
  std::string v = Env(name);
  if (v.empty()) return fallback;
  char* end = nullptr;
  unsigned long n = std::strtoul(v.c_str(), &end, 0);
  return (end && *end == '\0') ? n : fallback;
}

// Whether the named call is told to fail; error receives its error number.
inline bool ShouldFail(const char* call, DWORD& error) {
  std::string list = Env("KEV_DEVICE_FAIL");
  size_t pos = 0;
  while (pos <= list.size()) {
    size_t comma = list.find(',', pos);
    if (comma == std::string::npos) comma = list.size();
    std::string item = list.substr(pos, comma - pos);
    std::string name = item, code;
    size_t colon = item.find(':');
    if (colon != std::string::npos) {
      name = item.substr(0, colon);
      code = item.substr(colon + 1);
    }
    if (name == call) {
      error = 31;  // ERROR_GEN_FAILURE
      if (!code.empty()) {
        char* end = nullptr;
        unsigned long n = std::strtoul(code.c_str(), &end, 0);
        if (end && *end == '\0') error = static_cast<DWORD>(n);
      }
      return true;
    }
    pos = comma + 1;
  }
  return false;
}

// The device root as a wide path without a trailing separator; empty when no device is connected.
inline std::wstring Root() {
  wchar_t buf[1024];
  DWORD n = GetEnvironmentVariableW(L"KEV_DEVICE_ROOT", buf, 1024);
  if (n == 0 || n >= 1024) return std::wstring();
  std::wstring root(buf, n);
  while (root.size() > 3 && (root.back() == L'\\' || root.back() == L'/')) root.pop_back();
  DWORD attr = GetFileAttributesW(root.c_str());
  if (attr == INVALID_FILE_ATTRIBUTES || !(attr & FILE_ATTRIBUTE_DIRECTORY)) return std::wstring();
  return root;
}

inline bool Connected() { return !Root().empty(); }

// Maps a device path to the host file below the root; false when it would leave the root.
inline bool MapPath(const wchar_t* devicePath, std::wstring& host) {
  if (!devicePath) return false;
  std::wstring p(devicePath);
  for (auto& c : p)
    if (c == L'/') c = L'\\';
  if (p.empty() || p[0] != L'\\' || p.find(L':') != std::wstring::npos) return false;
  if (p.size() > 1 && p[1] == L'\\') return false;
  size_t pos = 0;
  while (pos < p.size()) {
    size_t next = p.find(L'\\', pos);
    if (next == std::wstring::npos) next = p.size();
    std::wstring part = p.substr(pos, next - pos);
    if (part == L"..") return false;
    pos = next + 1;
  }
  std::wstring root = Root();
  if (root.empty()) return false;
  host = root + p;
  return true;
}

inline void Record(const std::string& line) {
  std::string path = Env("KEV_DEVICE_LOG");
  if (path.empty()) return;
  HANDLE f = CreateFileA(path.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
  if (f == INVALID_HANDLE_VALUE) return;
  std::string text = line + "\r\n";
  DWORD written = 0;
  WriteFile(f, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
  CloseHandle(f);
}

inline std::string Narrow(const wchar_t* w) {
  if (!w) return std::string();
  int n = WideCharToMultiByte(CP_ACP, 0, w, -1, nullptr, 0, nullptr, nullptr);
  if (n <= 0) return std::string();
  std::string s(static_cast<size_t>(n), '\0');
  WideCharToMultiByte(CP_ACP, 0, w, -1, s.data(), n, nullptr, nullptr);
  s.resize(static_cast<size_t>(n - 1));
  return s;
}

}  // namespace stub
