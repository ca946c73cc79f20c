// The process-wide registry of themes by name, with reference-counted instances, and the
// geometry helpers themes share.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "classlib/sysutils.h"
#include "theme/dkxtheme.h"

namespace dk {

// Every error of the theme registry.
class EDkxThemeError : public cl::Exception {
  using cl::Exception::Exception;
};

// Makes an instance of a theme class with its registered name.
using TDkxThemeClass = std::function<std::unique_ptr<TDkxTheme>(const std::string& name)>;

template <class T>
TDkxThemeClass ThemeClassOf() {
  return [](const std::string& name) { return std::make_unique<T>(name); };
}

void RegisterTheme(const std::string& name, TDkxThemeClass themeClass);
// Index of the theme of that name (case ignored); -1 when none.
int FindThemeIndex(const std::string& name);
bool IsThemeRegistered(const std::string& name);
// The theme's instance, made on the first acquire (and sent ThemeNotifyMessage with wParam 1
// when the application is active, 0 otherwise).
TDkxTheme* AcquireTheme(const std::string& name);
// One release of an acquired instance; the last frees it and clears the caller's variable.
void ReleaseTheme(TDkxTheme*& instance);
// Empties the registry, freeing every instance (unit start and end).
void ClearThemeRegistry();
int RegisteredThemeCount();
int ThemeReferenceCount(const std::string& name);

// ---- Geometry helpers -----------------------------------------------------------------------

// The caption strip of a floating window: (0, 0, width, caption height - 1); without the close
// button its right edge moves left by its height; with offset it moves by the border size.
RECT FloatingCaptionRect(int windowWidth, POINT borderSize, int smallCaptionHeight, bool offset, bool withoutClose);
// The square at the caption's right end.
RECT FloatingCloseButtonRect(int windowWidth, POINT borderSize, int smallCaptionHeight, bool offset);
// 0 without a drag handle; else 9 double, 0 none, 6 single; 14 whenever a close button shows.
int ToolbarDragHandleSize(bool hasDragHandle, int32_t dragHandleStyle, bool closeButton);
// A square of the drag-handle size - 1 at the border offset (a vertical toolbar: at its right end).
RECT ToolbarCloseButtonRect(const TDkxToolbarPaintInfo& toolbar);

}  // namespace dk
