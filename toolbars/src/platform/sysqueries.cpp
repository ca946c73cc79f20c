#include "platform/sysqueries.h"

#include "classlib/forms.h"
#include "systemlibrary.h"

namespace dk {

namespace {

TOsVersion RealVersion() {
  OSVERSIONINFOA v{};
  v.dwOSVersionInfoSize = sizeof v;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
  if (!GetVersionExA(&v)) return TOsVersion{true, 5, 1};
#pragma GCC diagnostic pop
  return TOsVersion{v.dwPlatformId == VER_PLATFORM_WIN32_NT, v.dwMajorVersion, v.dwMinorVersion};
}

BOOL RealSystemParameter(UINT action, UINT param, void* value) {
  return SystemParametersInfoA(action, param, value, 0);
}

int RealDisplayDepth() {
  HDC dc = GetDC(nullptr);
  if (!dc) return 32;
  int depth = GetDeviceCaps(dc, BITSPIXEL) * GetDeviceCaps(dc, PLANES);
  ReleaseDC(nullptr, dc);
  return depth;
}

int RealMetric(int index) { return GetSystemMetrics(index); }
COLORREF RealSysColour(int index) { return GetSysColor(index); }
HBRUSH RealSysColourBrush(int index) { return GetSysColorBrush(index); }

TUserValue RealReadUserValue(const char* subkey, const char* name, void* buffer, DWORD size) {
  TUserValue r;
  HKEY key = nullptr;
  r.Status = RegOpenKeyExA(HKEY_CURRENT_USER, subkey, 0, KEY_QUERY_VALUE, &key);
  if (r.Status != ERROR_SUCCESS) return r;
  r.Size = size;
  r.Status = RegQueryValueExA(key, name, nullptr, &r.Type, static_cast<BYTE*>(buffer), &r.Size);
  RegCloseKey(key);
  return r;
}

FARPROC RealLookup(HMODULE module, const char* name) { return module ? GetProcAddress(module, name) : nullptr; }

bool RealAppActive() { return cl::Application()->Active(); }

const TSystemQueries kReal{RealVersion,       RealSystemParameter, RealMetric,      RealDisplayDepth,
                           RealSysColour,     RealSysColourBrush,  RealReadUserValue,     kev::LoadSystemLibrary,
                           RealLookup,        RealAppActive};

}  // namespace

TSystemQueries& SystemQueries() {
  static TSystemQueries live = kReal;
  return live;
}

const TSystemQueries& RealSystemQueries() { return kReal; }

FARPROC LookupLoaded(const char* module, const char* name) {
  return SystemQueries().Lookup(GetModuleHandleA(module), name);
}

}  // namespace dk
