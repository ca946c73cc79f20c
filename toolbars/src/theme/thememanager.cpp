#include "theme/thememanager.h"

#include <algorithm>

#include "classlib/controls.h"
#include "platform/dkcommon.h"
#include "platform/dkxutils.h"
#include "platform/sysqueries.h"
#include "platform/uxthemes.h"

namespace dk {

const char* const kVisualStyleClassNames[kVisualStyleClassCount] = {
    "BUTTON", "SCROLLBAR", "REBAR", "TOOLBAR", "WINDOW", "COMBOBOX", "EXPLORERBAR", "STATUS", "SPIN"};

namespace {

TDkxThemeVariables g_vars;
TDkxThemeManager* g_manager = nullptr;  // made by CreateThemeManager, freed by FreeThemeManager

const wchar_t* const kClassNamesW[kVisualStyleClassCount] = {
    L"BUTTON", L"SCROLLBAR", L"REBAR", L"TOOLBAR", L"WINDOW", L"COMBOBOX", L"EXPLORERBAR", L"STATUS", L"SPIN"};

constexpr int kFillColourProperty = 3802, kTextColourProperty = 3803;

}  // namespace

const TDkxThemeVariables& ThemeVariables() { return g_vars; }

HTHEME VisualStyleHandle(TVisualStyleClass c) { return g_vars.Handles[c]; }

TColor ChooseHotLightColour() {
  return SystemQueries().SysColourBrush(COLOR_HOTLIGHT) ? cl::clHotLight : cl::clHighlight;
}

// A top-level window that is never shown: message-only windows do not hear the broadcast
// colour, display and theme changes.
class TDkxThemeManagerWindow : public cl::TWinControl {
 public:
  explicit TDkxThemeManagerWindow(TDkxThemeManager& manager) : cl::TWinControl(nullptr), manager_(manager) {}

  void WndProc(cl::TMessage& m) override {
    manager_.HandleMessage(m.Msg, m.WParam);
    cl::TWinControl::WndProc(m);
  }

 protected:
  void CreateParams(cl::TCreateParams& p) override {
    cl::TWinControl::CreateParams(p);
    p.Style = WS_POPUP;
    p.ExStyle = WS_EX_TOOLWINDOW;
    p.X = p.Y = 0;
    p.Width = p.Height = 0;
    p.WndParent = nullptr;
    p.WinClassName = "TDkxThemeManagerWindow";
  }

 private:
  TDkxThemeManager& manager_;
};

TDkxThemeManager::TDkxThemeManager() {
  window_ = new TDkxThemeManagerWindow(*this);
  window_->HandleNeeded();
  Refresh();
}

TDkxThemeManager::~TDkxThemeManager() {
  CloseHandles();
  UnloadUxTheme();
  if (window_) window_->Free();
  window_ = nullptr;
  listeners_.clear();
  CloseHandles();
  UnloadUxTheme();
}

HWND TDkxThemeManager::Handle() const { return window_ ? window_->Handle() : nullptr; }

void TDkxThemeManager::AddListener(TDkxSystemChangeListener* listener) {
  if (listener && std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end())
    listeners_.push_back(listener);
}

void TDkxThemeManager::RemoveListener(TDkxSystemChangeListener* listener) {
  listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), listener), listeners_.end());
}

void TDkxThemeManager::CloseHandles() {
  for (HTHEME& h : g_vars.Handles) {
    if (h && UxTheme().CloseThemeData) UxTheme().CloseThemeData(h);
    h = nullptr;
  }
  g_vars.VisualStylesActive = false;
}

void TDkxThemeManager::Refresh() {
  CreateHelperObjects();
  const TSystemQueries& q = SystemQueries();
  TDisplayFlags flags = DisplayFlagsFor(q.DisplayDepth(), q.SysColour(COLOR_BTNFACE));
  g_vars.LowColour = flags.LowColour;
  g_vars.WhiteFace = flags.WhiteFace;
  g_vars.PlainDrawing = flags.PlainDrawing;

  CloseHandles();
  UnloadUxTheme();
  if (IsXpOrLater() && EnableVisualStyles && LoadUxTheme()) {
    g_vars.VisualStylesActive = UxThemed();
    // Each class on its own: one that does not open stays empty and leaves the others open.
    if (g_vars.VisualStylesActive && UxTheme().OpenThemeData) {
      HWND wnd = Handle();
      for (int i = 0; i < kVisualStyleClassCount; ++i) g_vars.Handles[i] = UxTheme().OpenThemeData(wnd, kClassNamesW[i]);
    }
  }

  g_vars.ToolbarColour = cl::clBtnFace;
  g_vars.ToolbarTextColour = cl::clBtnText;
  if (HTHEME toolbar = g_vars.Handles[vsToolbar]; toolbar && UxTheme().GetThemeColor) {
    COLORREF c = 0;
    if (SUCCEEDED(UxTheme().GetThemeColor(toolbar, 0, 0, kFillColourProperty, &c))) g_vars.ToolbarColour = static_cast<TColor>(c);
    if (SUCCEEDED(UxTheme().GetThemeColor(toolbar, 0, 0, kTextColourProperty, &c)))
      g_vars.ToolbarTextColour = static_cast<TColor>(c);
  }

  TFlatMenuChoice menus = FlatMenuChoiceFor(FlatMenusOn(), FlatMenuStyle, g_vars.ToolbarColour, g_vars.ToolbarTextColour);
  g_vars.FlatMenus = menus.FlatMenus;
  g_vars.MenuColour = menus.MenuColour;
  g_vars.MenuTextColour = menus.MenuTextColour;
}

LRESULT TDkxThemeManager::Notify(WPARAM code) {
  LRESULT result = 0;
  // A copy: a listener may leave (or join) while it is told.
  std::vector<TDkxSystemChangeListener*> now = listeners_;
  for (TDkxSystemChangeListener* l : now) {
    if (std::find(listeners_.begin(), listeners_.end(), l) == listeners_.end()) continue;
    cl::TMessage m{ThemeNotifyMessage, code, 0, 0};
    l->Dispatch(m);
    result = m.Result;
  }
  return result;
}

void TDkxThemeManager::HandleMessage(UINT msg, WPARAM wparam) {
  switch (msg) {
    case WM_SYSCOLORCHANGE:
    case WM_DISPLAYCHANGE:
    case WM_THEMECHANGED:
      Refresh();
      if (!listeners_.empty()) {
        Notify(tnColours);
        Notify(tnMetrics);
        Notify(tnTheme);
      }
      break;
    case WM_ACTIVATEAPP:
      Notify(wparam ? tnAppActive : tnAppInactive);
      break;
    default:
      break;
  }
}

TDkxThemeManager* ThemeManager() { return g_manager; }

void CreateThemeManager() {
  FreeThemeManager();
  g_vars = TDkxThemeVariables{};
  g_vars.HotLightColour = ChooseHotLightColour();
  g_manager = new TDkxThemeManager;
}

void FreeThemeManager() {
  delete g_manager;
  g_manager = nullptr;
}

void AddSystemChangeListener(TDkxSystemChangeListener* listener) {
  if (g_manager) g_manager->AddListener(listener);
}

void RemoveSystemChangeListener(TDkxSystemChangeListener* listener) {
  if (g_manager) g_manager->RemoveListener(listener);
}

}  // namespace dk
