// The visual-styles library, bound at run time: the program starts where it is missing, and
// nothing of the program imports it.
#pragma once

#include <windows.h>
#include <uxtheme.h>

namespace dk {

// The entry points in binding order; each member has the platform's signature for its name.
#define DK_UXTHEME_ENTRIES(X)                                                                                    \
  X(OpenThemeData) X(CloseThemeData) X(DrawThemeBackground) X(DrawThemeText) X(GetThemeBackgroundContentRect)    \
  X(GetThemePartSize) X(GetThemeTextExtent) X(GetThemeTextMetrics) X(GetThemeBackgroundRegion)                   \
  X(HitTestThemeBackground) X(DrawThemeEdge) X(DrawThemeIcon) X(IsThemePartDefined)                              \
  X(IsThemeBackgroundPartiallyTransparent) X(GetThemeColor) X(GetThemeMetric) X(GetThemeString) X(GetThemeBool)  \
  X(GetThemeInt) X(GetThemeEnumValue) X(GetThemePosition) X(GetThemeFont) X(GetThemeRect) X(GetThemeMargins)     \
  X(GetThemeIntList) X(GetThemePropertyOrigin) X(SetWindowTheme) X(GetThemeFilename) X(GetThemeSysColor)         \
  X(GetThemeSysColorBrush) X(GetThemeSysBool) X(GetThemeSysSize) X(GetThemeSysFont) X(GetThemeSysString)         \
  X(GetThemeSysInt) X(IsThemeActive) X(IsAppThemed) X(GetWindowTheme) X(EnableThemeDialogTexture)                \
  X(IsThemeDialogTextureEnabled) X(GetThemeAppProperties) X(SetThemeAppProperties) X(GetCurrentThemeName)        \
  X(GetThemeDocumentationProperty) X(DrawThemeParentBackground) X(EnableTheming)

struct TUxThemeApi {
  HMODULE Library = nullptr;
#define DK_UXTHEME_MEMBER(name) decltype(&::name) name = nullptr;
  DK_UXTHEME_ENTRIES(DK_UXTHEME_MEMBER)
#undef DK_UXTHEME_MEMBER
};

constexpr int kUxThemeEntryCount = 46;

// The bound library and entry points (all empty while it is not loaded).
const TUxThemeApi& UxTheme();
// Loads "uxtheme.dll" from the system folder and looks every entry point up (a missing one
// stays empty); a second call does not reload. True when the library is loaded.
bool LoadUxTheme();
// Frees the library and clears the handle and every entry point.
void UnloadUxTheme();
// The library is loaded and the application is themed and the theme active.
bool UxThemed();
// How many entry points are bound.
int BoundUxThemeEntries();

}  // namespace dk
