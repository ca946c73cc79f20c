#include "activesync.h"

#include "systemlibrary.h"

namespace kev {

ActiveSyncApi ActiveSync;

namespace {

template <typename F>
bool Bind(HMODULE m, const char* name, F& fn) {
  fn = reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(m, name)));
  return fn != nullptr;
}

}  // namespace

bool LoadActiveSyncApi() {
  UnloadActiveSyncApi();
  ActiveSyncApi a;
  a.Rapi = LoadSystemLibrary("RAPI.DLL");
  if (a.Rapi) a.CeUtil = LoadSystemLibrary("CEUTIL.DLL");
  bool ok = a.Rapi && a.CeUtil;
  if (ok) {
    ok = Bind(a.Rapi, "CeRapiInit", a.CeRapiInit) & Bind(a.Rapi, "CeRapiUninit", a.CeRapiUninit) &
         Bind(a.Rapi, "CeGetLastError", a.CeGetLastError) &
         Bind(a.Rapi, "CeGetSpecialFolderPath", a.CeGetSpecialFolderPath) &
         Bind(a.Rapi, "CeCreateProcess", a.CeCreateProcess) &
         Bind(a.Rapi, "CeCreateFile", a.CeCreateFile) & Bind(a.Rapi, "CeWriteFile", a.CeWriteFile) &
         Bind(a.Rapi, "CeCloseHandle", a.CeCloseHandle) &
         Bind(a.Rapi, "CeRegOpenKeyEx", a.CeRegOpenKeyEx) &
         Bind(a.Rapi, "CeRegQueryValueEx", a.CeRegQueryValueEx) &
         Bind(a.Rapi, "CeRegCloseKey", a.CeRegCloseKey) &
         Bind(a.Rapi, "CeGetVersionEx", a.CeGetVersionEx) &
         Bind(a.Rapi, "CeGetSystemInfo", a.CeGetSystemInfo) &
         Bind(a.CeUtil, "CeGetDeviceId", a.CeGetDeviceId);
  }
  if (!ok) {
    if (a.CeUtil) FreeLibrary(a.CeUtil);
    if (a.Rapi) FreeLibrary(a.Rapi);
    return false;
  }
  ActiveSync = a;
  return true;
}

void UnloadActiveSyncApi() {
  if (ActiveSync.CeUtil) FreeLibrary(ActiveSync.CeUtil);
  if (ActiveSync.Rapi) FreeLibrary(ActiveSync.Rapi);
  ActiveSync = ActiveSyncApi{};
}

}  // namespace kev
