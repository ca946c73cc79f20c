#include "platform/uxthemes.h"

#include "platform/sysqueries.h"
#include "platform/winhandles.h"

namespace dk {

namespace {

TUxThemeApi g_api;  // the library in it is freed by UnloadUxTheme

}  // namespace

const TUxThemeApi& UxTheme() { return g_api; }

bool LoadUxTheme() {
  if (g_api.Library) return true;
  HMODULE library = SystemQueries().LoadLibrary("uxtheme.dll");
  if (!library) return false;
  g_api.Library = library;
#define DK_UXTHEME_BIND(name) g_api.name = AsFunction<decltype(g_api.name)>(SystemQueries().Lookup(library, #name));
  DK_UXTHEME_ENTRIES(DK_UXTHEME_BIND)
#undef DK_UXTHEME_BIND
  return true;
}

void UnloadUxTheme() {
  if (!g_api.Library) return;
  TModule freed(g_api.Library);
  g_api = TUxThemeApi{};
}

bool UxThemed() {
  return g_api.Library && g_api.IsAppThemed && g_api.IsThemeActive && g_api.IsAppThemed() && g_api.IsThemeActive();
}

int BoundUxThemeEntries() {
  int n = 0;
#define DK_UXTHEME_COUNT(name) n += g_api.name != nullptr;
  DK_UXTHEME_ENTRIES(DK_UXTHEME_COUNT)
#undef DK_UXTHEME_COUNT
  return n;
}

}  // namespace dk
