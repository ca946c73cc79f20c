// The per-thread registry of hook routines and its dispatch; the system hooks are behind
// HookInstaller().
#include "platform/dkhook.h"

#include <algorithm>
#include <utility>
#include <memory>
#include <vector>

namespace dk {

namespace {

struct TUserNode {
  void* User;
  uint8_t Kinds;  // bit k: this user holds a use count of hook kind k
};

struct TRoutineEntry {
  THookRoutine Routine;
  THookCodes Codes;               // those of the first registration
  std::vector<TUserNode> Users;   // the newest first
};

struct THookThreadState {
  HHOOK Handles[kHookKinds] = {};
  uint32_t UseCounts[kHookKinds] = {};
  std::unique_ptr<std::vector<TRoutineEntry>> Routines;  // made on first use, freed when empty

  ~THookThreadState() {
    for (HHOOK& h : Handles)
      if (h) HookInstaller().Remove(std::exchange(h, nullptr));
  }
};

THookThreadState& State() {
  thread_local THookThreadState state;
  return state;
}

uint8_t KindsOf(THookCodes codes) {
  uint8_t kinds = 0;
  for (int c = hcActivate; c <= hcGetMessage; ++c)
    if (codes & (1u << c)) kinds |= static_cast<uint8_t>(1u << HookKindOf(static_cast<THookCode>(c)));
  return kinds;
}

TRoutineEntry* FindEntry(THookThreadState& s, THookRoutine routine) {
  if (!s.Routines) return nullptr;
  auto it = std::find_if(s.Routines->begin(), s.Routines->end(),
                         [routine](const TRoutineEntry& e) { return e.Routine == routine; });
  return it == s.Routines->end() ? nullptr : &*it;
}

}  // namespace

void InstallHookRoutine(void* user, THookRoutine routine, THookCodes codes) {
  if (!routine) return;
  THookThreadState& s = State();
  if (!s.Routines) s.Routines = std::make_unique<std::vector<TRoutineEntry>>();
  TRoutineEntry* entry = FindEntry(s, routine);
  if (!entry) {
    s.Routines->push_back(TRoutineEntry{routine, codes, {}});
    entry = &s.Routines->back();
  }
  auto node = std::find_if(entry->Users.begin(), entry->Users.end(), [user](const TUserNode& n) { return n.User == user; });
  if (node == entry->Users.end()) node = entry->Users.insert(entry->Users.begin(), TUserNode{user, 0});

  const uint8_t wanted = KindsOf(codes);
  for (int k = 0; k < kHookKinds; ++k) {
    const uint8_t bit = static_cast<uint8_t>(1u << k);
    if ((wanted & bit) && !(node->Kinds & bit)) {
      node->Kinds |= bit;
      ++s.UseCounts[k];
    }
  }
  for (int k = 0; k < kHookKinds; ++k)
    if ((node->Kinds & (1u << k)) && !s.Handles[k]) s.Handles[k] = HookInstaller().Install(static_cast<THookKind>(k));
}

void RemoveHookRoutine(void* user, THookRoutine routine) {
  THookThreadState& s = State();
  TRoutineEntry* entry = FindEntry(s, routine);
  if (!entry) return;
  auto node = std::find_if(entry->Users.begin(), entry->Users.end(), [user](const TUserNode& n) { return n.User == user; });
  if (node == entry->Users.end()) return;

  const uint8_t kinds = node->Kinds;
  entry->Users.erase(node);
  if (entry->Users.empty())
    s.Routines->erase(s.Routines->begin() + (entry - s.Routines->data()));
  for (int k = 0; k < kHookKinds; ++k) {
    if (!(kinds & (1u << k)) || s.UseCounts[k] == 0) continue;
    if (--s.UseCounts[k] == 0 && s.Handles[k]) HookInstaller().Remove(std::exchange(s.Handles[k], nullptr));
  }
  if (s.Routines->empty()) s.Routines.reset();
}

void RemoveAllHooks() {
  THookThreadState& s = State();
  for (HHOOK& h : s.Handles)
    if (h) HookInstaller().Remove(std::exchange(h, nullptr));
  // The registrations go with the hooks: their users are being freed with the framework.
  for (uint32_t& c : s.UseCounts) c = 0;
  s.Routines.reset();
}

void DispatchHookCode(THookCode code, HWND wnd, WPARAM wParam, LPARAM lParam) {
  THookThreadState& s = State();
  if (!s.Routines) return;
  const THookCodes bit = HookCodeBit(code);
  std::vector<THookRoutine> walk;
  walk.reserve(s.Routines->size());
  for (const TRoutineEntry& e : *s.Routines)
    if (e.Codes & bit) walk.push_back(e.Routine);
  for (THookRoutine routine : walk) {
    // A routine may have removed itself or others; only those still registered are called.
    const TRoutineEntry* entry = FindEntry(s, routine);
    if (!entry || !(entry->Codes & bit)) continue;
    try {
      routine(code, wnd, wParam, lParam);
    } catch (...) {
    }
  }
}

THookThreadCounts HookThreadCounts() {
  THookThreadState& s = State();
  THookThreadCounts c;
  for (int k = 0; k < kHookKinds; ++k) {
    c.Handles[k] = s.Handles[k];
    c.UseCounts[k] = s.UseCounts[k];
  }
  c.ListExists = s.Routines != nullptr;
  c.Routines = s.Routines ? static_cast<int>(s.Routines->size()) : 0;
  return c;
}

HHOOK InstalledHook(THookKind kind) { return State().Handles[kind]; }

THookInstaller& HookInstaller() {
  static THookInstaller live = SystemHookInstaller();
  return live;
}

}  // namespace dk
