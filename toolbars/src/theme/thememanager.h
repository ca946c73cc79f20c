// The theme manager: opens the visual-style handles, keeps the variables every theme reads, and
// turns the system's change messages into notifications to its listeners.
#pragma once

#include <windows.h>
#include <uxtheme.h>

#include <array>
#include <memory>
#include <vector>

#include "theme/dkxtheme.h"

namespace dk {

// The visual-style classes, in opening order.
enum TVisualStyleClass : int {
  vsButton, vsScrollBar, vsRebar, vsToolbar, vsWindow, vsComboBox, vsExplorerBar, vsStatus, vsSpin,
  kVisualStyleClassCount
};
extern const char* const kVisualStyleClassNames[kVisualStyleClassCount];

// The variables of the themes unit, refreshed on every system change.
struct TDkxThemeVariables {
  bool VisualStylesActive = false;
  std::array<HTHEME, kVisualStyleClassCount> Handles{};
  bool LowColour = false;    // bits per pixel times planes below 12
  bool WhiteFace = false;    // the button face is pure white
  bool PlainDrawing = false; // either of the two
  TColor ToolbarColour = cl::clBtnFace, ToolbarTextColour = cl::clBtnText;
  bool FlatMenus = false;
  TColor MenuColour = cl::clMenu, MenuTextColour = cl::clMenuText;
  TColor HotLightColour = cl::clHighlight;
};
const TDkxThemeVariables& ThemeVariables();
// The handle of one class; nullptr when it is not open (themes then draw the classic look).
HTHEME VisualStyleHandle(TVisualStyleClass c);

// ---- Rules (no window code) -----------------------------------------------------------------

struct TDisplayFlags {
  bool LowColour, WhiteFace, PlainDrawing;
};
TDisplayFlags DisplayFlagsFor(int depth, COLORREF buttonFace);

struct TFlatMenuChoice {
  bool FlatMenus;
  TColor MenuColour, MenuTextColour;
};
// systemFlat: the system's flat-menu setting (false before XP). style: 0 follow the system,
// 1 never flat, 2 always flat. toolbar colours: as refreshed just before.
TFlatMenuChoice FlatMenuChoiceFor(bool systemFlat, int style, TColor toolbarColour, TColor toolbarTextColour);

// The hot-light colour: the system's own when it has a brush for it, else the highlight colour.
TColor ChooseHotLightColour();

// ---- The manager ----------------------------------------------------------------------------

enum : int { fmFollowSystem = 0, fmNeverFlat = 1, fmAlwaysFlat = 2 };

class TDkxThemeManagerWindow;

class TDkxThemeManager {
 public:
  TDkxThemeManager();
  ~TDkxThemeManager();
  TDkxThemeManager(const TDkxThemeManager&) = delete;
  TDkxThemeManager& operator=(const TDkxThemeManager&) = delete;

  // Take effect at the next refresh (a system change, or Refresh).
  bool EnableVisualStyles = true;
  int FlatMenuStyle = fmFollowSystem;

  void AddListener(TDkxSystemChangeListener* listener);
  void RemoveListener(TDkxSystemChangeListener* listener);
  int ListenerCount() const { return static_cast<int>(listeners_.size()); }
  // The hidden top-level window that hears the broadcast changes (never shown).
  HWND Handle() const;
  // The shared variables made again (also done on every system change).
  void Refresh();
  // Sends ThemeNotifyMessage with code to every listener; the last one's result.
  LRESULT Notify(WPARAM code);
  // What the hidden window does with a message before the default handling.
  void HandleMessage(UINT msg, WPARAM wparam);

 private:
  void CloseHandles();
  std::vector<TDkxSystemChangeListener*> listeners_;
  TDkxThemeManagerWindow* window_ = nullptr;
};

// The one manager, from FrameworkInit to FrameworkShutdown (nullptr outside).
TDkxThemeManager* ThemeManager();
void CreateThemeManager();
void FreeThemeManager();

void AddSystemChangeListener(TDkxSystemChangeListener* listener);
void RemoveSystemChangeListener(TDkxSystemChangeListener* listener);

}  // namespace dk
