// The themed test forms with visual styles (Wine's built-in style) and, with the manager's flag
// off, in the classic look: the system change reaches every toolbar and dock through the nexus,
// which lays them out and paints them again; both looks kept as pictures.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "support/dkxstatusform.h"
#include "support/themed_forms.h"
#include "support/toolbar_forms.h"
#include "support/visual_styles.h"
#include "theme/thememanager.h"
#include "themed/dkxdock.h"
#include "themed/dkxitem.h"
#include "themed/dkxnexus.h"
#include "themed/dkxpopup.h"
#include "themed/dkxtoolbar.h"
#include "winharness.h"

using namespace dk;

namespace {

void Settle() { harness::PumpUntil([] { return false; }, 200); }

TEST(DkxLayerStyles, ThemedFormsInBothLooksAndTheSwitchBetweenThem) {
  dktest::TFormClasses saved = dktest::FormClasses();
  dktest::FormClasses() = dktest::ThemedFormClasses();

  ASSERT_TRUE(SwitchTheme("Default"));
  dktest::SwitchVisualStyles(true);
  ASSERT_TRUE(ThemeVariables().VisualStylesActive) << "the prefix has visual styles on";
  dktest::TToolbarTestForm* main = dktest::MakeMainLikeForm(820, 260);
  dktest::AddNinePanelStatusBar(main, main);
  dktest::TToolbarTestForm* floating = dktest::MakeFloatingForm(520, 260);
  floating->Show();
  Settle();
  harness::SaveWindow(floating->Handle(), harness::ArtefactPath("dkx-floatingform-styles.png"));
  floating->Hide();
  main->Show();
  Settle();
  auto* dock = dynamic_cast<TDkxDock*>(main->MainDock);
  ASSERT_NE(dock, nullptr);
  EXPECT_TRUE(dock->ThemedBackground()) << "with visual styles the dock paints the theme's background";
  EXPECT_TRUE(dock->HasBackground());
  harness::SaveWindow(main->Handle(), harness::ArtefactPath("dkx-mainform-styles.png"));

  TDkToolbarView& view = main->ByName.at("PageToolbar")->View();
  int layouts = view.LayoutCount();
  dktest::SwitchVisualStyles(false);
  Settle();
  EXPECT_FALSE(ThemeVariables().VisualStylesActive);
  EXPECT_GT(view.LayoutCount(), layouts) << "the toolbars laid out again for the other look";
  EXPECT_FALSE(dock->ThemedBackground());
  harness::SaveWindow(main->Handle(), harness::ArtefactPath("dkx-mainform-styles-off.png"));

  layouts = view.LayoutCount();
  dktest::SwitchVisualStyles(true);
  Settle();
  EXPECT_GT(view.LayoutCount(), layouts);
  EXPECT_TRUE(dock->ThemedBackground());
  harness::SaveWindow(main->Handle(), harness::ArtefactPath("dkx-mainform-styles-again.png"));

  main->Free();
  floating->Free();
  dktest::FormClasses() = saved;
}

}  // namespace
