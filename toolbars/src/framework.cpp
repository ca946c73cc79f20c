// The framework's units in their start-up order; shut-down runs them backwards.
#include "toolbars/framework.h"

#include "access/dkacc.h"
#include "access/dkaccnotify.h"
#include "classlib/forms.h"
#include "items/dkitem.h"
#include "menu/dkmodal.h"
#include "menu/dkpopup.h"
#include "platform/dkanim.h"
#include "platform/dkcommon.h"
#include "platform/dkhook.h"
#include "platform/dkxutils.h"
#include "platform/uxthemes.h"
#include "theme/dkxdefaulttheme.h"
#include "theme/themeregistry.h"
#include "theme/thememanager.h"
#include "themed/dkxanimation.h"
#include "themed/dkxnexus.h"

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

void StartAnim() {}
// A popup's thread never ends with an animation running: the worker is joined here.
void StopAnim() { EndAnimation(nullptr); }

void StartHooks() {}
void StopHooks() { RemoveAllHooks(); }

// The toolbar system font from the system menu font.
void StartItems() { CreateToolbarSystemFont(); }
// The deferred-click window and slots of this thread go at shut-down.
void StopItems() {
  DestroyDeferredClickWindow();
  FreeToolbarSystemFont();
  ForgetLockForegroundFunction();
}

void StartAccNotify() {}
void StopAccNotify() { ForgetAccNotify(); }

// COM for the main thread comes with the application's initialisation, after the steps before it.
void StartAccess() { cl::Application()->AddInitProc(AccInitializeCom); }
void StopAccess() { AccFinalize(); }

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

void StartDefaultTheme() { CreateDefaultThemeCaptionFont(); }
void StopDefaultTheme() { FreeDefaultThemeCaptionFont(); }

// The themed layer: the start-up sound thread, the Default theme, the nexus with it as the
// current theme and the menu animation following the system.
void StartThemed() {
  StartSoundThread();
  RegisterDefaultTheme();
  CreateNexus("Default");
  CreateMenuAnimation();
}
void StopThemed() {
  FreeMenuAnimation();
  FreeNexus();
}

// The animation fades through the utilities' layered-window binding, read when an animation
// starts.
const TUnit kUnits[] = {
    {"DkCommon", StartCommon, StopCommon},
    {"DkAccNotify", StartAccNotify, StopAccNotify},
    {"DkAnim", StartAnim, StopAnim},
    {"DkAcc", StartAccess, StopAccess},
    {"DkItem", StartItems, StopItems},
    {"DkHook", StartHooks, StopHooks},
    {"DkxUtils", StartUtils, StopUtils},
    {"DkxThemes", StartThemes, StopThemes},
    {"DkxDefaultTheme", StartDefaultTheme, StopDefaultTheme},
    {"Dkx", StartThemed, StopThemed},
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
