// The per-thread hook registry with a fake installer: use counts per kind, codes fixed by the
// first registration, a throwing routine, unknown removals, removals during the walk.
#include <gtest/gtest.h>
#include <windows.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/dkhook.h"

namespace {

std::vector<std::string> g_log;
int g_nextHook = 0;

HHOOK FakeInstall(dk::THookKind kind) {
  g_log.push_back("install " + std::to_string(kind));
  return reinterpret_cast<HHOOK>(static_cast<intptr_t>(0x100 + ++g_nextHook));
}
void FakeRemove(HHOOK hook) { g_log.push_back("remove " + std::to_string(reinterpret_cast<intptr_t>(hook) - 0x100)); }

class Hooks : public testing::Test {
 protected:
  void SetUp() override {
    g_log.clear();
    g_nextHook = 0;
    calls.clear();
  }
  void TearDown() override { dk::RemoveAllHooks(); }
  dk::THookInstallerOverride fake{dk::THookInstaller{FakeInstall, FakeRemove}};
  int a = 0, b = 0;

 public:
  static inline std::vector<std::string> calls;
};

void Docking(dk::THookCode code, HWND, WPARAM, LPARAM) { Hooks::calls.push_back("dock " + std::to_string(code)); }
void MenuBar(dk::THookCode code, HWND, WPARAM, LPARAM) { Hooks::calls.push_back("bar " + std::to_string(code)); }
void Throwing(dk::THookCode code, HWND, WPARAM, LPARAM) {
  Hooks::calls.push_back("throw " + std::to_string(code));
  throw std::runtime_error("routine failed");
}

constexpr dk::THookCodes kDockCodes = dk::HookCodeBit(dk::hcActivate) | dk::HookCodeBit(dk::hcActivateApp) |
                                      dk::HookCodeBit(dk::hcWindowPosChanged) | dk::HookCodeBit(dk::hcBeforeDestroy);
constexpr dk::THookCodes kBarCodes = dk::HookCodeBit(dk::hcGetMessage);

TEST_F(Hooks, TwoUsersOfOneRoutineShareOneHookOfEachKind) {
  dk::InstallHookRoutine(&a, Docking, kDockCodes);
  dk::InstallHookRoutine(&b, Docking, kDockCodes);
  EXPECT_EQ(g_log, (std::vector<std::string>{"install 0", "install 1"}));
  dk::THookThreadCounts c = dk::HookThreadCounts();
  EXPECT_EQ(c.UseCounts[dk::hkCallWndProc], 2u);
  EXPECT_EQ(c.UseCounts[dk::hkCbt], 2u);
  EXPECT_EQ(c.UseCounts[dk::hkGetMessage], 0u);
  EXPECT_EQ(c.Routines, 1);

  dk::InstallHookRoutine(&a, Docking, kDockCodes);  // again: no second count
  EXPECT_EQ(dk::HookThreadCounts().UseCounts[dk::hkCallWndProc], 2u);

  dk::RemoveHookRoutine(&a, Docking);
  EXPECT_EQ(g_log.size(), 2u);  // still held by b
  dk::RemoveHookRoutine(&b, Docking);
  EXPECT_EQ(g_log, (std::vector<std::string>{"install 0", "install 1", "remove 1", "remove 2"}));
  c = dk::HookThreadCounts();
  EXPECT_FALSE(c.ListExists);
  for (int k = 0; k < dk::kHookKinds; ++k) {
    EXPECT_EQ(c.Handles[k], nullptr);
    EXPECT_EQ(c.UseCounts[k], 0u);
  }
}

TEST_F(Hooks, ARoutinesCodesAreThoseOfItsFirstRegistration) {
  dk::InstallHookRoutine(&a, Docking, dk::HookCodeBit(dk::hcActivate));
  // b asks for the queued messages too: it takes a count of that kind and the hook is installed,
  // but the routine is not called for code 4.
  dk::InstallHookRoutine(&b, Docking, dk::HookCodeBit(dk::hcActivate) | kBarCodes);
  EXPECT_EQ(g_log, (std::vector<std::string>{"install 0", "install 2"}));
  dk::DispatchHookCode(dk::hcGetMessage, nullptr, 0, 0);
  dk::DispatchHookCode(dk::hcActivate, nullptr, 0, 0);
  dk::DispatchHookCode(dk::hcBeforeDestroy, nullptr, 0, 0);
  EXPECT_EQ(calls, (std::vector<std::string>{"dock 0"}));
  dk::RemoveHookRoutine(&b, Docking);
  EXPECT_EQ(g_log.back(), "remove 2");  // the get-message hook went with b
  EXPECT_EQ(dk::HookThreadCounts().UseCounts[dk::hkCallWndProc], 1u);
}

TEST_F(Hooks, DispatchCallsMatchingRoutinesInOrderAndSwallowsErrors) {
  dk::InstallHookRoutine(&a, Throwing, kDockCodes | kBarCodes);
  dk::InstallHookRoutine(&a, Docking, kDockCodes);
  dk::InstallHookRoutine(&b, MenuBar, kBarCodes);
  dk::DispatchHookCode(dk::hcWindowPosChanged, nullptr, 0, 0);
  dk::DispatchHookCode(dk::hcGetMessage, nullptr, 0, 0);
  EXPECT_EQ(calls, (std::vector<std::string>{"throw 2", "dock 2", "throw 4", "bar 4"}));
}

TEST_F(Hooks, RemovingWhatWasNeverRegisteredChangesNothing) {
  dk::RemoveHookRoutine(&a, Docking);  // no list at all
  EXPECT_FALSE(dk::HookThreadCounts().ListExists);
  dk::InstallHookRoutine(&a, Docking, kDockCodes);
  dk::RemoveHookRoutine(&b, Docking);    // another user
  dk::RemoveHookRoutine(&a, MenuBar);    // another routine
  dk::THookThreadCounts c = dk::HookThreadCounts();
  EXPECT_EQ(c.UseCounts[dk::hkCallWndProc], 1u);
  EXPECT_EQ(c.Routines, 1);
  EXPECT_EQ(g_log.size(), 2u);
}

int g_user1, g_user2;
void RemovesItselfAndTheNext(dk::THookCode code, HWND, WPARAM, LPARAM) {
  Hooks::calls.push_back("self " + std::to_string(code));
  dk::RemoveHookRoutine(&g_user1, RemovesItselfAndTheNext);
  dk::RemoveHookRoutine(&g_user2, MenuBar);
}

TEST_F(Hooks, ARoutineMayRemoveItselfAndAnotherDuringTheWalk) {
  dk::InstallHookRoutine(&g_user1, RemovesItselfAndTheNext, kBarCodes);
  dk::InstallHookRoutine(&g_user2, MenuBar, kBarCodes);
  dk::InstallHookRoutine(&a, Docking, kBarCodes);
  dk::DispatchHookCode(dk::hcGetMessage, nullptr, 0, 0);
  // MenuBar was removed before its turn and is not called; Docking still is.
  EXPECT_EQ(calls, (std::vector<std::string>{"self 4", "dock 4"}));
  EXPECT_EQ(dk::HookThreadCounts().Routines, 1);
  EXPECT_EQ(dk::HookThreadCounts().UseCounts[dk::hkGetMessage], 1u);
  dk::RemoveHookRoutine(&a, Docking);
  EXPECT_EQ(g_log, (std::vector<std::string>{"install 2", "remove 1"}));
}

TEST_F(Hooks, ShutDownRemovesEveryHookWhateverTheCounts) {
  dk::InstallHookRoutine(&a, Docking, kDockCodes | kBarCodes);
  dk::InstallHookRoutine(&b, Docking, kDockCodes);
  dk::RemoveAllHooks();
  EXPECT_EQ(g_log, (std::vector<std::string>{"install 0", "install 1", "install 2", "remove 1", "remove 2", "remove 3"}));
  EXPECT_FALSE(dk::HookThreadCounts().ListExists);
  dk::RemoveHookRoutine(&a, Docking);  // a user freed later finds nothing
  EXPECT_EQ(g_log.size(), 6u);
}

}  // namespace
