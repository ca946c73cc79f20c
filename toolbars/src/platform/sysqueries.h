// The system queries the framework's flags depend on, each through one replaceable function, so
// tests can give a 256-colour display, an older system, two monitors or a missing function.
#pragma once

#include <windows.h>

#include <cstddef>

namespace dk {

struct TOsVersion {
  bool Nt = true;  // NT-family platform
  DWORD Major = 0, Minor = 0;
};

// The outcome of a bounded registry read of a current-user value.
struct TUserValue {
  LONG Status = ERROR_FILE_NOT_FOUND;  // of opening the key, then of reading the value
  DWORD Type = REG_NONE;
  DWORD Size = 0;  // bytes read (or needed, with ERROR_MORE_DATA)
};

struct TSystemQueries {
  TOsVersion (*Version)();
  BOOL (*SystemParameter)(UINT action, UINT param, void* value);
  int (*Metric)(int index);
  // Bits per pixel times planes of the screen.
  int (*DisplayDepth)();
  COLORREF (*SysColour)(int index);
  HBRUSH (*SysColourBrush)(int index);
  // Reads value name of HKEY_CURRENT_USER\subkey (opened read-only) into buffer, at most size bytes.
  TUserValue (*ReadUserValue)(const char* subkey, const char* name, void* buffer, DWORD size);
  // An optional library of the system folder; nullptr when absent.
  HMODULE (*LoadLibrary)(const char* name);
  // An entry point of a module that is loaded (user32) or was loaded above.
  FARPROC (*Lookup)(HMODULE module, const char* name);
  // The application is active.
  bool (*AppActive)();
};

// The live table. Tests replace entries through TQueriesOverride.
TSystemQueries& SystemQueries();
// The table as the system answers.
const TSystemQueries& RealSystemQueries();

// Restores the whole table when it goes.
class TQueriesOverride {
 public:
  TQueriesOverride() : saved_(SystemQueries()) {}
  ~TQueriesOverride() { SystemQueries() = saved_; }
  TQueriesOverride(const TQueriesOverride&) = delete;
  TQueriesOverride& operator=(const TQueriesOverride&) = delete;
  TSystemQueries* operator->() { return &SystemQueries(); }

 private:
  TSystemQueries saved_;
};

// Entry point name of module (already loaded, looked up through SystemQueries().Lookup).
FARPROC LookupLoaded(const char* module, const char* name);

template <class F>
F AsFunction(FARPROC p) {
  return reinterpret_cast<F>(reinterpret_cast<void*>(p));
}

}  // namespace dk
