#include "home.h"

#include <windows.h>

#include <vector>

namespace kev {

std::string FolderOfPath(std::string_view path) {
  size_t cut = path.find_last_of("\\:");
  if (cut == std::string_view::npos) return std::string(path.substr(0, path.empty() ? 0 : 1));
  return std::string(path.substr(0, cut + 1));
}

namespace {

// The ANSI form of a wide text, when converting it back gives the same text.
bool ToAnsiExactly(const std::wstring& wide, std::string& out) {
  out.clear();
  if (wide.empty()) return true;
  BOOL lossy = FALSE;
  int n = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), static_cast<int>(wide.size()), nullptr, 0,
                              nullptr, &lossy);
  if (n <= 0 || lossy) return false;
  out.resize(static_cast<size_t>(n));
  WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), static_cast<int>(wide.size()), out.data(), n,
                      nullptr, &lossy);
  int back = MultiByteToWideChar(CP_ACP, 0, out.data(), n, nullptr, 0);
  std::wstring again(static_cast<size_t>(back > 0 ? back : 0), L'\0');
  if (back > 0) MultiByteToWideChar(CP_ACP, 0, out.data(), n, again.data(), back);
  return !lossy && again == wide;
}

}  // namespace

std::string AnsiPathOf(const std::wstring& path) {
  std::string ansi;
  if (ToAnsiExactly(path, ansi)) return ansi;
  DWORD n = GetShortPathNameW(path.c_str(), nullptr, 0);
  if (n == 0 || n > 32768) return std::string();
  std::wstring shortPath(n, L'\0');
  n = GetShortPathNameW(path.c_str(), shortPath.data(), n);
  if (n == 0 || n >= shortPath.size()) return std::string();
  shortPath.resize(n);
  return ToAnsiExactly(shortPath, ansi) ? ansi : std::string();
}

std::string GetModulePath(void* module) {
  std::vector<wchar_t> buf(MAX_PATH + 1);
  for (;;) {
    DWORD n = GetModuleFileNameW(static_cast<HMODULE>(module), buf.data(), static_cast<DWORD>(buf.size()));
    if (n == 0) return std::string();
    if (n < buf.size() - 1) {
      std::string path = AnsiPathOf(std::wstring(buf.data(), n));
      return path.empty() ? std::string() : FolderOfPath(path);
    }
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
