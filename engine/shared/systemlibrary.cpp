#include "systemlibrary.h"

#include <string>

namespace kev {

HMODULE LoadSystemLibrary(const char* name) {
  char dir[MAX_PATH + 1];
  UINT n = GetSystemDirectoryA(dir, sizeof dir);
  if (n == 0 || n >= sizeof dir) return nullptr;
  std::string path(dir, n);
  if (path.back() != '\\') path += '\\';
  path += name;
  UINT oldMode = SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
  HMODULE m = LoadLibraryExA(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
  SetErrorMode(oldMode);
  return m;
}

}  // namespace kev
