// The framework's units in their start-up order; shut-down runs them backwards.
#include "toolbars/framework.h"

#include "items/dkitem.h"
#include "platform/dkcommon.h"
#include "platform/dkxutils.h"
#include "platform/uxthemes.h"
#include "theme/themeregistry.h"
#include "theme/thememanager.h"

namespace dk {

namespace {

struct TUnit {
  const char* Name;
  void (*Start)();
  void (*Stop)();
};

void StartCommon() {}
void StopCommon() {
  ForgetMouseTracking();
  ForgetMonitorFunctions();
  ForgetRegistryMenuShowDelay();
}

void StartItems() {}
// The deferred-click window and slots of this thread go at shut-down.
void StopItems() { DestroyDeferredClickWindow(); }

void StartUtils() {
  BindOptionalFunctions();
  CreateHelperObjects();
}
void StopUtils() {
  FreeGradientCache();
  FreeHelperObjects();
  UnbindOptionalFunctions();
}

void StartThemes() {
  ClearThemeRegistry();
  CreateThemeManager();
}
void StopThemes() {
  FreeThemeManager();
  ClearThemeRegistry();
  UnloadUxTheme();
}

// Later units take their places here: the popup animation's binding, the accessibility unit,
// the item tree's font and the hooks before the utilities; the default theme and the themed
// layer after the themes unit.
const TUnit kUnits[] = {
    {"DkCommon", StartCommon, StopCommon},
    {"DkItem", StartItems, StopItems},
    {"DkxUtils", StartUtils, StopUtils},
    {"DkxThemes", StartThemes, StopThemes},
};

bool g_started = false;

}  // namespace

void FrameworkInit() {
  if (g_started) return;
  g_started = true;
  for (const TUnit& u : kUnits) u.Start();
}

void FrameworkShutdown() {
  if (!g_started) return;
  for (auto it = std::rbegin(kUnits); it != std::rend(kUnits); ++it) it->Stop();
  g_started = false;
}

bool FrameworkStarted() { return g_started; }

}  // namespace dk
