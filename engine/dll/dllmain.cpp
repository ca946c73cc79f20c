// The library stays in memory once loaded. The static C++ runtime takes thread-local slots at every
// load and never returns them, so a caller that loads and unloads the library at each
// recalculation would run out of slots after about a thousand loads. Pinned, every later load finds
// the library already there; its state is process-global anyway and callers re-initialise it.
#include <windows.h>

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) {
    HMODULE self = nullptr;
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_PIN | GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS,
                       reinterpret_cast<LPCSTR>(instance), &self);
    DisableThreadLibraryCalls(instance);
  }
  return TRUE;
}
