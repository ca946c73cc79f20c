#include "binding.h"

#include <cstdio>
#include <vector>

#include "classlib/handles.h"
#include "home.h"

namespace veltrane {

namespace {

void ErrorBox(const char* format, const std::string& path) {
  std::vector<char> text(path.size() + 128);
  std::snprintf(text.data(), text.size(), format, path.c_str());
  MessageBoxA(nullptr, text.data(), "Veltrane Error", MB_OK | MB_ICONERROR);
}

template <typename F>
bool Bind(HMODULE m, const char* name, F& fn) {
  fn = cl::ProcAddress<F>(m, name);
  return fn != nullptr;
}

}  // namespace

std::string ProgramFolder() { return kev::GetModulePath(nullptr); }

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
