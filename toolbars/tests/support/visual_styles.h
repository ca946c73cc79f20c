// Turns the framework's visual styles on or off as a system theme change would.
#pragma once

#include <windows.h>

#include "theme/thememanager.h"

namespace dktest {

inline void SwitchVisualStyles(bool on) {
  dk::TDkxThemeManager& m = *dk::ThemeManager();
  m.EnableVisualStyles = on;
  SendMessageA(m.Handle(), WM_THEMECHANGED, 0, 0);  // the themes hear it as listeners
}

}  // namespace dktest
