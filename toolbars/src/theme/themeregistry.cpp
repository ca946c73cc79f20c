#include "theme/themeregistry.h"

#include <windows.h>

#include <vector>

#include "platform/sysqueries.h"

namespace dk {

namespace {

struct TEntry {
  std::string Name;
  TDkxThemeClass Class;
  std::unique_ptr<TDkxTheme> Instance;
  int32_t Count = 0;
};

// Made on first use and freed by ClearThemeRegistry (no global object with a destructor).
std::vector<TEntry>* g_registry = nullptr;

std::vector<TEntry>& Registry() {
  if (!g_registry) g_registry = new std::vector<TEntry>;
  return *g_registry;
}

bool SameName(const std::string& a, const std::string& b) {
  return a.size() == b.size() && lstrcmpiA(a.c_str(), b.c_str()) == 0;
}

}  // namespace

void RegisterTheme(const std::string& name, TDkxThemeClass themeClass) {
  if (name.empty() || !themeClass) throw EDkxThemeError("Cannot register theme");
  if (FindThemeIndex(name) != -1) throw EDkxThemeError("Theme " + name + " is already registered");
  Registry().push_back(TEntry{name, std::move(themeClass), nullptr, 0});
}

int FindThemeIndex(const std::string& name) {
  if (!g_registry) return -1;
  for (size_t i = 0; i < g_registry->size(); ++i)
    if (SameName((*g_registry)[i].Name, name)) return static_cast<int>(i);
  return -1;
}

bool IsThemeRegistered(const std::string& name) { return FindThemeIndex(name) != -1; }

TDkxTheme* AcquireTheme(const std::string& name) {
  int index = FindThemeIndex(name);
  if (index < 0) throw EDkxThemeError("Unknown theme " + name);
  TEntry& e = (*g_registry)[index];
  if (e.Count == 0) {
    // Made and told first, stored after: a failure leaves the registry as it was.
    std::unique_ptr<TDkxTheme> theme = e.Class(e.Name);
    if (!theme) throw EDkxThemeError("Unknown theme " + name);
    cl::TMessage m{ThemeNotifyMessage, static_cast<WPARAM>(SystemQueries().AppActive() ? 1 : 0), 0, 0};
    theme->Dispatch(m);
    e.Instance = std::move(theme);
  }
  ++e.Count;
  return e.Instance.get();
}

void ReleaseTheme(TDkxTheme*& instance) {
  TEntry* entry = nullptr;
  if (g_registry)
    for (TEntry& e : *g_registry)
      if (e.Instance.get() == instance) {
        entry = &e;
        break;
      }
  if (!entry) throw EDkxThemeError("Cannot release theme");
  if (entry->Count < 1) throw EDkxThemeError("Cannot release theme " + entry->Name);
  if (--entry->Count == 0) {
    entry->Instance.reset();
    instance = nullptr;
  }
}

void ClearThemeRegistry() {
  delete g_registry;
  g_registry = nullptr;
}

int RegisteredThemeCount() { return g_registry ? static_cast<int>(g_registry->size()) : 0; }

int ThemeReferenceCount(const std::string& name) {
  int index = FindThemeIndex(name);
  return index < 0 ? 0 : (*g_registry)[index].Count;
}

// ---- Geometry -------------------------------------------------------------------------------

RECT FloatingCaptionRect(int windowWidth, POINT borderSize, int smallCaptionHeight, bool offset, bool withoutClose) {
  RECT r{0, 0, windowWidth, smallCaptionHeight - 1};
  if (withoutClose) r.right -= r.bottom - r.top;
  if (offset) OffsetRect(&r, borderSize.x, borderSize.y);
  return r;
}

RECT FloatingCloseButtonRect(int windowWidth, POINT borderSize, int smallCaptionHeight, bool offset) {
  RECT r = FloatingCaptionRect(windowWidth, borderSize, smallCaptionHeight, offset, false);
  r.left = r.right - (r.bottom - r.top);
  return r;
}

int ToolbarDragHandleSize(bool hasDragHandle, int32_t dragHandleStyle, bool closeButton) {
  if (!hasDragHandle) return 0;
  if (closeButton) return 14;
  switch (dragHandleStyle) {
    case dhDouble:
      return 9;
    case dhSingle:
      return 6;
    default:
      return 0;
  }
}

RECT ToolbarCloseButtonRect(const TDkxToolbarPaintInfo& t) {
  int side = ToolbarDragHandleSize(t.DockAllowsDrag, t.DragHandleStyle, t.CloseButtonState != 0) - 1;
  if (side < 0) side = 0;
  int left = t.DockedVertically ? t.BorderWidth + t.ClientWidth - side : t.BorderWidth;
  return RECT{left, t.BorderHeight, left + side, t.BorderHeight + side};
}

}  // namespace dk
