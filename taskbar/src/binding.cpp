#include "binding.h"

#include <cstdio>
#include <vector>

namespace veltrane {

namespace {

void ErrorBox(const char* format, const std::string& path) {
  std::vector<char> text(path.size() + 128);
  std::snprintf(text.data(), text.size(), format, path.c_str());
  MessageBoxA(nullptr, text.data(), "Veltrane Error", MB_OK | MB_ICONERROR);
}

template <typename F>
bool Bind(HMODULE m, const char* name, F& fn) {
  fn = reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(m, name)));
  return fn != nullptr;
}

}  // namespace

std::string ProgramFolder() {
  std::vector<char> buf(MAX_PATH + 1);
  for (;;) {
    DWORD n = GetModuleFileNameA(nullptr, buf.data(), static_cast<DWORD>(buf.size()));
    if (n == 0) return std::string();
    if (n < buf.size() - 1) {
      std::string path(buf.data(), n);
      size_t cut = path.find_last_of("\\:");
      return cut == std::string::npos ? std::string() : path.substr(0, cut + 1);
    }
    if (buf.size() >= 32768) return std::string();
    buf.resize(buf.size() * 2);
  }
}

bool Library::Load(const std::string& path) {
  Unload();
  UINT oldMode = SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
  module_ = LoadLibraryExA(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
  SetErrorMode(oldMode);
  if (!module_) {
    ErrorBox("Fatal Error trying to load library %s", path);
    return false;
  }
  bool ok = Bind(module_, "GetVeltraneData", GetVeltraneData) & Bind(module_, "InitKevrant", InitKevrant) &
            Bind(module_, "ReadRegistry", ReadRegistry) & Bind(module_, "MoonMain", MoonMain) &
            Bind(module_, "GetEventsAndVOC", GetEventsAndVOC) &
            Bind(module_, "IsShellInSingleClickMode", IsShellInSingleClickMode);
  if (!ok) {
    ErrorBox("Fatal Error locating an entry point in %s", path);
    Unload();
    return false;
  }
  return true;
}

void Library::Unload() {
  if (module_) FreeLibrary(module_);
  module_ = nullptr;
  GetVeltraneData = nullptr;
  InitKevrant = nullptr;
  ReadRegistry = nullptr;
  MoonMain = nullptr;
  GetEventsAndVOC = nullptr;
  IsShellInSingleClickMode = nullptr;
}

}  // namespace veltrane
