// Loading Kevrant.dll by full path and fetching the six functions the program calls.
#pragma once

#include <windows.h>

#include <string>

#include "Kevrant.h"

namespace veltrane {

// The folder of the running program, with its trailing backslash.
std::string ProgramFolder();

class Library {
 public:
  Library() = default;
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;
  ~Library() { Unload(); }

  // Loads the library and binds the six functions; reports a failure in a "Veltrane Error" box
  // and frees the library again. False on failure.
  bool Load(const std::string& path);
  void Unload();

  decltype(&::GetVeltraneData) GetVeltraneData = nullptr;
  decltype(&::InitKevrant) InitKevrant = nullptr;
  decltype(&::ReadRegistry) ReadRegistry = nullptr;
  decltype(&::MoonMain) MoonMain = nullptr;
  decltype(&::GetEventsAndVOC) GetEventsAndVOC = nullptr;
  decltype(&::IsShellInSingleClickMode) IsShellInSingleClickMode = nullptr;

 private:
  HMODULE module_ = nullptr;
};

}  // namespace veltrane
