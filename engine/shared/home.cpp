#include "home.h"

#include <windows.h>

#include <vector>

namespace kev {

std::string FolderOfPath(std::string_view path) {
  size_t cut = path.find_last_of("\\:");
  if (cut == std::string_view::npos) return std::string(path.substr(0, path.empty() ? 0 : 1));
  return std::string(path.substr(0, cut + 1));
}

std::string GetModulePath(void* module) {
  std::vector<char> buf(MAX_PATH + 1);
  for (;;) {
    DWORD n = GetModuleFileNameA(static_cast<HMODULE>(module), buf.data(), static_cast<DWORD>(buf.size()));
    if (n == 0) return std::string();
    if (n < buf.size() - 1) return FolderOfPath(std::string_view(buf.data(), n));
    if (buf.size() >= 32768) return std::string();
    buf.resize(buf.size() * 2);
  }
}

void* ThisModule() {
  HMODULE m = nullptr;
  GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                     reinterpret_cast<LPCSTR>(&ThisModule), &m);
  return m;
}

}  // namespace kev
