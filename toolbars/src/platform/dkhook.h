// Per-thread message hooks: framework objects watch activation, application activation, position
// changes, windows about to be destroyed and messages taken from the queue of their own thread.
// At most one system hook of each kind is installed per thread, and only while a registered
// routine needs it.
#pragma once

#include <windows.h>

#include <cstdint>

namespace dk {

enum THookCode : uint8_t {
  hcActivate = 0,          // a window is sent WM_ACTIVATE
  hcActivateApp = 1,       // a window is sent WM_ACTIVATEAPP
  hcWindowPosChanged = 2,  // a window is sent WM_WINDOWPOSCHANGED
  hcBeforeDestroy = 3,     // a window is about to be destroyed
  hcGetMessage = 4,        // a message is taken from the queue
};
// A set of codes: bit n is code n.
using THookCodes = uint8_t;
constexpr THookCodes HookCodeBit(THookCode code) { return static_cast<THookCodes>(1u << code); }

// Codes 0-2: the window, wParam and lParam of the message sent; code 3: the window and zeros;
// code 4: no window, the hook's wParam and the address of the MSG. What a routine throws is
// swallowed.
using THookRoutine = void (*)(THookCode code, HWND wnd, WPARAM wParam, LPARAM lParam);

// The system hook kinds, in the order of the per-thread tables.
enum THookKind : int { hkCallWndProc = 0, hkCbt = 1, hkGetMessage = 2 };
constexpr int kHookKinds = 3;
constexpr THookKind HookKindOf(THookCode code) {
  return code == hcBeforeDestroy ? hkCbt : code == hcGetMessage ? hkGetMessage : hkCallWndProc;
}

// Registers routine for user. The routine's codes are those of its first registration; each
// registration takes use counts for the hook kinds of the codes it gives.
void InstallHookRoutine(void* user, THookRoutine routine, THookCodes codes);
// Unregisters routine for user; a routine or user not registered changes nothing.
void RemoveHookRoutine(void* user, THookRoutine routine);
// Framework shut-down: removes this thread's installed hooks whatever their counts, and with
// them the registrations.
void RemoveAllHooks();

// Calls every registered routine whose codes hold code, in list order. The walk goes over a copy;
// a routine removed meanwhile (by itself or another) is not called.
void DispatchHookCode(THookCode code, HWND wnd, WPARAM wParam, LPARAM lParam);

// What the registry of this thread holds (for tests and diagnostics).
struct THookThreadCounts {
  HHOOK Handles[kHookKinds] = {};
  uint32_t UseCounts[kHookKinds] = {};
  int Routines = 0;  // entries in the list; 0 also when the list is freed
  bool ListExists = false;
};
THookThreadCounts HookThreadCounts();
// This thread's installed hook of a kind, or nullptr.
HHOOK InstalledHook(THookKind kind);

// The system side: installs the thread hook of a kind, removes one. Tests replace it.
struct THookInstaller {
  HHOOK (*Install)(THookKind kind);
  void (*Remove)(HHOOK hook);
};
THookInstaller& HookInstaller();
const THookInstaller& SystemHookInstaller();

// Restores the installer when it goes.
class THookInstallerOverride {
 public:
  explicit THookInstallerOverride(const THookInstaller& replacement) : saved_(HookInstaller()) {
    HookInstaller() = replacement;
  }
  ~THookInstallerOverride() { HookInstaller() = saved_; }
  THookInstallerOverride(const THookInstallerOverride&) = delete;
  THookInstallerOverride& operator=(const THookInstallerOverride&) = delete;

 private:
  THookInstaller saved_;
};

}  // namespace dk
