// The nexus of the themed layer: it holds the current theme and tells every themed control
// (the list of AddThemeNotify) about theme switches and system changes.
#pragma once

#include <windows.h>

#include <string>

#include "theme/dkxtheme.h"

namespace dk {

// The theme-change message of the themed controls: wParam 1 begin, 2 colours, 3 end (a switch
// and the system's colours, metrics, theme changes), 4 and 5 application active and inactive;
// lParam 1 for a theme switch, 0 for a system change.
constexpr UINT ThemeChangeMessage = 0x53A;

class TDkxNexus : public TDkxSystemChangeListener {
 public:
  // Acquires the named theme as the current one and joins the theme manager.
  explicit TDkxNexus(const std::string& themeName);
  ~TDkxNexus() override;
  TDkxNexus(const TDkxNexus&) = delete;
  TDkxNexus& operator=(const TDkxNexus&) = delete;

  // The manager's ThemeNotifyMessage, passed on as ThemeChangeMessage with lParam 0.
  void Dispatch(cl::TMessage& message) override;
  // ThemeChangeMessage to every listed control in joining order (a control that leaves the list
  // meanwhile is skipped).
  void Broadcast(WPARAM code, LPARAM switched);
  // Releases the current theme and acquires the named one.
  void ReplaceTheme(const std::string& themeName);
  TDkxTheme* Theme() const { return theme_; }

 private:
  void ReleaseOwn();
  TDkxTheme* theme_ = nullptr;
  std::string name_;
};

// The one nexus from start-up to shut-down (nullptr outside).
TDkxNexus* Nexus();
void CreateNexus(const std::string& themeName);
void FreeNexus();

// Makes the registered theme of that name current and tells every themed control (1, 2, 3 with
// lParam 1); false (and nothing sent) for a name not registered.
bool SwitchTheme(const std::string& themeName);

}  // namespace dk
