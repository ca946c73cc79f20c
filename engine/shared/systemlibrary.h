// Loading an optional library of the system folder (shared by the library, the almanac program
// and the toolbar framework).
#pragma once

#include <windows.h>

namespace kev {

// The system folder + "\" + name, loaded without the critical-error boxes; null when absent.
HMODULE LoadSystemLibrary(const char* name);

// A library loaded for one routine: freed when the holder goes.
class TSystemLibrary {
 public:
  TSystemLibrary() = default;
  explicit TSystemLibrary(HMODULE m) : module_(m) {}
  ~TSystemLibrary() { Reset(); }
  TSystemLibrary(const TSystemLibrary&) = delete;
  TSystemLibrary& operator=(const TSystemLibrary&) = delete;
  // Takes over m, freeing what it held.
  void Attach(HMODULE m) {
    Reset();
    module_ = m;
  }
  HMODULE Get() const { return module_; }
  explicit operator bool() const { return module_ != nullptr; }
  void Reset() {
    if (module_) FreeLibrary(module_);
    module_ = nullptr;
  }
  // Binds fn to the export of that name; false when it is missing.
  template <typename F>
  bool Bind(const char* name, F& fn) const {
    fn = module_ ? reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(module_, name))) : nullptr;
    return fn != nullptr;
  }

 private:
  HMODULE module_ = nullptr;
};

}  // namespace kev
