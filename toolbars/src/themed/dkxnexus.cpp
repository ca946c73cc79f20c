#include "themed/dkxnexus.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "theme/themeregistry.h"
#include "theme/thememanager.h"
#include "themed/dkxhelpers.h"

namespace dk {

namespace {
std::unique_ptr<TDkxNexus>& NexusSlot() {
  static std::unique_ptr<TDkxNexus> slot;
  return slot;
}
}  // namespace

TDkxNexus::TDkxNexus(const std::string& themeName) {
  theme_ = AcquireTheme(themeName);
  name_ = themeName;
  SetCurrentTheme(theme_);
  AddSystemChangeListener(this);
}

TDkxNexus::~TDkxNexus() {
  RemoveSystemChangeListener(this);
  if (CurrentTheme() == theme_) SetCurrentTheme(nullptr);
  ReleaseOwn();
}

void TDkxNexus::ReleaseOwn() {
  // An emptied registry has freed the instance already (its count is gone with it).
  if (theme_ && ThemeReferenceCount(name_) > 0) {
    try {
      ReleaseTheme(theme_);
    } catch (const EDkxThemeError&) {
    }
  }
  theme_ = nullptr;
}

void TDkxNexus::Dispatch(cl::TMessage& message) {
  if (message.Msg == ThemeNotifyMessage) Broadcast(message.WParam, 0);
}

void TDkxNexus::Broadcast(WPARAM code, LPARAM switched) {
  const std::vector<cl::TControl*> controls = ThemeNotifyControls();
  for (cl::TControl* c : controls) {
    const auto& now = ThemeNotifyControls();
    if (std::find(now.begin(), now.end(), c) == now.end()) continue;
    c->Perform(ThemeChangeMessage, code, switched);
  }
}

void TDkxNexus::ReplaceTheme(const std::string& themeName) {
  SetCurrentTheme(nullptr);
  ReleaseOwn();
  theme_ = AcquireTheme(themeName);
  name_ = themeName;
  SetCurrentTheme(theme_);
}

TDkxNexus* Nexus() { return NexusSlot().get(); }
void CreateNexus(const std::string& themeName) { NexusSlot() = std::make_unique<TDkxNexus>(themeName); }
void FreeNexus() { NexusSlot().reset(); }

bool SwitchTheme(const std::string& themeName) {
  if (!IsThemeRegistered(themeName)) return false;
  TDkxNexus* nexus = Nexus();
  if (!nexus) return false;
  nexus->ReplaceTheme(themeName);
  for (WPARAM code : {WPARAM{1}, WPARAM{2}, WPARAM{3}}) nexus->Broadcast(code, 1);
  return true;
}

}  // namespace dk
