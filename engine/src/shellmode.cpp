#include "shellmode.h"

#include <windows.h>

namespace kev {

bool ShellInSingleClickMode() {
  HMODULE shell = LoadLibraryA("shell32.dll");
  if (!shell) return false;
  using GetSettingsFn = void(WINAPI*)(DWORD* flags, DWORD mask);
  auto fn = reinterpret_cast<GetSettingsFn>(reinterpret_cast<void*>(GetProcAddress(shell, "SHGetSettings")));
  if (!fn) {
    FreeLibrary(shell);
    return false;
  }
  DWORD flags = 0;
  fn(&flags, 0x80);  // double click in web view
  FreeLibrary(shell);
  return flags == 0;
}

}  // namespace kev
