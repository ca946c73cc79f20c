// The accessibility client of the window tests and the harness: a window's accessible objects
// read as a screen reader reads them (name, role, state, location, default action), found by
// name among the descendants, and used through their default action or a click at their place.
#pragma once

#include <windows.h>
#include <oleacc.h>

#include <string>
#include <vector>

namespace harness {

// One reference to an accessible object, released when the holder goes.
class TAccRef {
 public:
  TAccRef() = default;
  explicit TAccRef(IAccessible* p) : p_(p) {}
  ~TAccRef() { Reset(); }
  TAccRef(TAccRef&& o) noexcept : p_(o.p_) { o.p_ = nullptr; }
  TAccRef& operator=(TAccRef&& o) noexcept {
    if (this != &o) {
      Reset();
      p_ = o.p_;
      o.p_ = nullptr;
    }
    return *this;
  }
  TAccRef(const TAccRef&) = delete;
  TAccRef& operator=(const TAccRef&) = delete;
  IAccessible* Get() const { return p_; }
  IAccessible* operator->() const { return p_; }
  explicit operator bool() const { return p_ != nullptr; }
  void Reset() {
    if (p_) p_->Release();
    p_ = nullptr;
  }

 private:
  IAccessible* p_ = nullptr;
};

struct TAccInfo {
  HRESULT NameResult = E_FAIL;  // of the name query (E_FAIL: a detached object)
  std::string Name, DefaultAction, Shortcut;
  long Role = 0, State = 0, ChildCount = 0;
  long Left = 0, Top = 0, Width = 0, Height = 0;  // on the screen
};

// The client object of a window (through the window's object request).
TAccRef AccFromWindow(HWND wnd);
TAccInfo AccRead(IAccessible* object);
// The children that are objects of their own (child 1 to the child count).
std::vector<TAccRef> AccChildren(IAccessible* object);
// Depth-first, the first descendant (not the object itself) whose name, or its part before a
// tab, is name; at most maxDepth levels down.
TAccRef AccFind(IAccessible* root, const std::string& name, int maxDepth = 4);
HRESULT AccDoDefaultAction(IAccessible* object);
// A click (real input) at the centre of the object's location; false when it has none.
bool AccClick(IAccessible* object);
// The tree below object, one line per object: indentation, role, state (hex), location, name
// (tabs as "\t"), default action in brackets.
std::string AccDump(IAccessible* object, int maxDepth = 4);

}  // namespace harness
