// Stand-in remote interface library RAPI.DLL (test support only; configuration in stub.h).
// Built with STUB_WITHOUT_WRITEFILE it lacks the CeWriteFile entry point.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "stub.h"

namespace {

DWORD g_lastError = 0;

bool Fail(const char* call) {
  DWORD error = 0;
  if (!stub::ShouldFail(call, error)) return false;
  g_lastError = error;
  return true;
}

struct OsVersion {
  DWORD Size, Major, Minor, Build, PlatformId;
  WCHAR ServicePack[128];
};

// ---- device registry ----

struct RegValue {
  std::string Key, Name, Text;
  bool IsDword = false;
  DWORD Dword = 0;
};

std::string Lower(std::string s) {
  for (auto& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

std::string Trim(const std::string& s) {
  size_t a = s.find_first_not_of(" \t\r\n");
  if (a == std::string::npos) return std::string();
  size_t b = s.find_last_not_of(" \t\r\n");
  return s.substr(a, b - a + 1);
}

std::vector<RegValue> ReadRegistryFile() {
  std::vector<RegValue> values;
  std::string path = stub::Env("KEV_DEVICE_REGISTRY");
  if (path.empty()) return values;
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return values;
  std::string text(65536, '\0');
  size_t n = std::fread(text.data(), 1, text.size(), f);
  std::fclose(f);
  text.resize(n);
  std::string key;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    std::string line = Trim(text.substr(pos, end - pos));
    pos = end + 1;
    if (line.empty() || line[0] == ';') continue;
    if (line.front() == '[' && line.back() == ']') {
      key = Lower(line.substr(1, line.size() - 2));
      continue;
    }
    size_t eq = line.find('=');
    if (eq == std::string::npos || key.empty()) continue;
    RegValue v;
    v.Key = key;
    v.Name = Lower(Trim(line.substr(0, eq)));
    v.Text = Trim(line.substr(eq + 1));
    if (v.Text.rfind("dword:", 0) == 0) {
      char* stop = nullptr;
      unsigned long d = std::strtoul(v.Text.c_str() + 6, &stop, 0);
      if (stop && *stop == '\0') {
        v.IsDword = true;
        v.Dword = static_cast<DWORD>(d);
      }
    }
    values.push_back(v);
  }
  return values;
}

// Open keys: handle = 0x4B000000 + slot.
std::vector<std::string> g_keys;
constexpr uintptr_t kKeyBase = 0x4B000000;

bool KeyPath(HKEY key, std::string& path) {
  uintptr_t k = reinterpret_cast<uintptr_t>(key);
  switch (k) {
    case 0x80000000: path = "hkey_classes_root"; return true;
    case 0x80000001: path = "hkey_current_user"; return true;
    case 0x80000002: path = "hkey_local_machine"; return true;
    case 0x80000003: path = "hkey_users"; return true;
  }
  if (k >= kKeyBase && k < kKeyBase + g_keys.size() && !g_keys[k - kKeyBase].empty()) {
    path = g_keys[k - kKeyBase];
    return true;
  }
  return false;
}

}  // namespace

extern "C" {

__declspec(dllexport) HRESULT WINAPI CeRapiInit() {
  if (Fail("CeRapiInit")) return E_FAIL;
  if (!stub::Connected()) {
    g_lastError = ERROR_NOT_CONNECTED;
    return E_FAIL;
  }
  return S_OK;
}

__declspec(dllexport) HRESULT WINAPI CeRapiUninit() {
  if (Fail("CeRapiUninit")) return E_FAIL;
  return S_OK;
}

__declspec(dllexport) DWORD WINAPI CeGetLastError() { return g_lastError; }

__declspec(dllexport) DWORD WINAPI CeGetSpecialFolderPath(int Folder, DWORD Length, LPWSTR Buffer) {
  if (Fail("CeGetSpecialFolderPath")) return 0;
  const wchar_t* path = nullptr;
  switch (Folder) {
    case 0x02: path = L"\\Windows\\Start Menu\\Programs"; break;
    case 0x05: path = L"\\My Documents"; break;
    case 0x26: path = L"\\Program Files"; break;
    default: g_lastError = ERROR_INVALID_PARAMETER; return 0;
  }
  DWORD n = static_cast<DWORD>(wcslen(path));
  if (!Buffer || Length <= n) {
    g_lastError = ERROR_INSUFFICIENT_BUFFER;
    return n + 1;
  }
  std::memcpy(Buffer, path, (n + 1) * sizeof(wchar_t));
  return n;
}

__declspec(dllexport) BOOL WINAPI CeCreateProcess(LPCWSTR App, LPCWSTR CmdLine, void*, void*, BOOL,
                                                  DWORD, void*, LPWSTR, void*,
                                                  PROCESS_INFORMATION* Info) {
  if (Fail("CeCreateProcess")) return FALSE;
  std::wstring host;
  if (!stub::MapPath(App, host)) {
    g_lastError = stub::Connected() ? ERROR_ACCESS_DENIED : ERROR_NOT_CONNECTED;
    return FALSE;
  }
  if (GetFileAttributesW(host.c_str()) == INVALID_FILE_ATTRIBUTES) {
    g_lastError = ERROR_FILE_NOT_FOUND;
    return FALSE;
  }
  stub::Record("CeCreateProcess\t" + stub::Narrow(App) + "\t" + stub::Narrow(CmdLine));
  if (Info) {
    std::memset(Info, 0, sizeof *Info);
    Info->dwProcessId = 0x100;
    Info->dwThreadId = 0x104;
  }
  return TRUE;
}

__declspec(dllexport) HANDLE WINAPI CeCreateFile(LPCWSTR Name, DWORD Access, DWORD Share, void*,
                                                 DWORD Disposition, DWORD Attributes, HANDLE) {
  if (Fail("CeCreateFile")) return INVALID_HANDLE_VALUE;
  std::wstring host;
  if (!stub::MapPath(Name, host)) {
    g_lastError = stub::Connected() ? ERROR_ACCESS_DENIED : ERROR_NOT_CONNECTED;
    return INVALID_HANDLE_VALUE;
  }
  HANDLE h = CreateFileW(host.c_str(), Access, Share, nullptr, Disposition, Attributes, nullptr);
  if (h == INVALID_HANDLE_VALUE) {
    g_lastError = GetLastError();
    return h;
  }
  stub::Record("CeCreateFile\t" + stub::Narrow(Name));
  return h;
}

#ifndef STUB_WITHOUT_WRITEFILE
__declspec(dllexport) BOOL WINAPI CeWriteFile(HANDLE File, const void* Data, DWORD Size,
                                              DWORD* Written, void*) {
  if (Fail("CeWriteFile")) return FALSE;
  DWORD n = 0;
  if (!WriteFile(File, Data, Size, &n, nullptr)) {
    g_lastError = GetLastError();
    return FALSE;
  }
  if (Written) *Written = n;
  return TRUE;
}
#endif

__declspec(dllexport) BOOL WINAPI CeCloseHandle(HANDLE Object) {
  if (Fail("CeCloseHandle")) return FALSE;
  if (!CloseHandle(Object)) {
    g_lastError = ERROR_INVALID_HANDLE;
    return FALSE;
  }
  return TRUE;
}

__declspec(dllexport) LONG WINAPI CeRegOpenKeyEx(HKEY Key, LPCWSTR SubKey, DWORD, REGSAM,
                                                 HKEY* Result) {
  DWORD error = 0;
  if (stub::ShouldFail("CeRegOpenKeyEx", error)) return static_cast<LONG>(error);
  if (!Result) return ERROR_INVALID_PARAMETER;
  *Result = nullptr;
  if (!stub::Connected()) return ERROR_NOT_CONNECTED;
  std::string path;
  if (!KeyPath(Key, path)) return ERROR_INVALID_HANDLE;
  std::string sub = Lower(stub::Narrow(SubKey));
  while (!sub.empty() && sub.front() == '\\') sub.erase(0, 1);
  if (!sub.empty()) path += "\\" + sub;
  bool found = false;
  for (const RegValue& v : ReadRegistryFile())
    if (v.Key == path || v.Key.rfind(path + "\\", 0) == 0) found = true;
  if (!found) return ERROR_FILE_NOT_FOUND;
  g_keys.push_back(path);
  *Result = reinterpret_cast<HKEY>(kKeyBase + g_keys.size() - 1);
  return ERROR_SUCCESS;
}

__declspec(dllexport) LONG WINAPI CeRegQueryValueEx(HKEY Key, LPCWSTR Name, DWORD*, DWORD* Type,
                                                    BYTE* Data, DWORD* Size) {
  DWORD error = 0;
  if (stub::ShouldFail("CeRegQueryValueEx", error)) return static_cast<LONG>(error);
  std::string path;
  uintptr_t k = reinterpret_cast<uintptr_t>(Key);
  if (k < kKeyBase || !KeyPath(Key, path)) return ERROR_INVALID_HANDLE;
  std::string name = Lower(stub::Narrow(Name));
  for (const RegValue& v : ReadRegistryFile()) {
    if (v.Key != path || v.Name != name) continue;
    std::vector<BYTE> bytes;
    if (v.IsDword) {
      bytes.resize(4);
      std::memcpy(bytes.data(), &v.Dword, 4);
    } else {
      int n = MultiByteToWideChar(CP_ACP, 0, v.Text.c_str(), -1, nullptr, 0);
      bytes.resize(static_cast<size_t>(n) * sizeof(wchar_t));
      MultiByteToWideChar(CP_ACP, 0, v.Text.c_str(), -1, reinterpret_cast<wchar_t*>(bytes.data()), n);
    }
    if (Type) *Type = v.IsDword ? REG_DWORD : REG_SZ;
    DWORD need = static_cast<DWORD>(bytes.size());
    if (!Size) return Data ? ERROR_INVALID_PARAMETER : ERROR_SUCCESS;
    if (!Data) {
      *Size = need;
      return ERROR_SUCCESS;
    }
    if (*Size < need) {
      *Size = need;
      return ERROR_MORE_DATA;
    }
    std::memcpy(Data, bytes.data(), need);
    *Size = need;
    return ERROR_SUCCESS;
  }
  return ERROR_FILE_NOT_FOUND;
}

__declspec(dllexport) LONG WINAPI CeRegCloseKey(HKEY Key) {
  DWORD error = 0;
  if (stub::ShouldFail("CeRegCloseKey", error)) return static_cast<LONG>(error);
  uintptr_t k = reinterpret_cast<uintptr_t>(Key);
  if (k < kKeyBase || k >= kKeyBase + g_keys.size() || g_keys[k - kKeyBase].empty())
    return ERROR_INVALID_HANDLE;
  g_keys[k - kKeyBase].clear();
  return ERROR_SUCCESS;
}

__declspec(dllexport) BOOL WINAPI CeGetVersionEx(OsVersion* Info) {
  if (Fail("CeGetVersionEx")) return FALSE;
  if (!Info) {
    g_lastError = ERROR_INVALID_PARAMETER;
    return FALSE;
  }
  if (!stub::Connected()) {
    g_lastError = ERROR_NOT_CONNECTED;
    return FALSE;
  }
  unsigned major = 5, minor = 2, build = 1235;
  std::string v = stub::Env("KEV_DEVICE_VERSION");
  if (!v.empty()) std::sscanf(v.c_str(), "%u.%u.%u", &major, &minor, &build);
  DWORD size = Info->Size;
  std::memset(Info, 0, sizeof *Info);
  Info->Size = size;
  Info->Major = major;
  Info->Minor = minor;
  Info->Build = build;
  Info->PlatformId = 3;  // the handheld platform
  return TRUE;
}

__declspec(dllexport) void WINAPI CeGetSystemInfo(SYSTEM_INFO* Info) {
  if (!Info) return;
  std::memset(Info, 0, sizeof *Info);
  if (Fail("CeGetSystemInfo") || !stub::Connected()) return;
  Info->dwProcessorType = static_cast<DWORD>(stub::EnvNumber("KEV_DEVICE_PROCESSOR", 2577));
  Info->dwNumberOfProcessors = 1;
  Info->dwPageSize = 4096;
}

}  // extern "C"
