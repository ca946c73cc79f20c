// Themed items through the Default theme with visual styles (Wine's built-in style) and, with the
// manager's flag off, in the classic look again: a toolbar and a menu kept as pictures; the
// style's split part is measured (metric 10 from the style).
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>

#include "classlib/graphics.h"
#include "platform/dkxutils.h"
#include "support/dkxitemfixtures.h"
#include "support/visual_styles.h"
#include "theme/themeregistry.h"
#include "theme/thememanager.h"
#include "themed/dkxhelpers.h"
#include "themed/dkxitem.h"
#include "winharness.h"

using namespace dk;

namespace {

struct ItemsWithStyles : testing::Test {
  std::unique_ptr<cl::TComponent, cl::TComponentDeleter> owner{new cl::TComponent(nullptr)};
  TDkRootItem* bar = new TDkRootItem(owner.get());
  TDkRootItem* menu = new TDkRootItem(owner.get());
  cl::TImageList* images = new cl::TImageList(owner.get());
  TDkxTheme* theme = nullptr;
  std::unique_ptr<dktest::TThemedScope> scope;

  void SetUp() override {
    dktest::FillTestImages(*images);
    theme = AcquireTheme("Default");
    scope = std::make_unique<dktest::TThemedScope>(theme, nullptr);
  }
  void TearDown() override {
    scope.reset();
    ReleaseTheme(theme);
    dktest::SwitchVisualStyles(true);
  }
  template <class T = TDkxItem>
  T* Add(TDkRootItem* root, const std::string& caption, int image = -1) {
    auto* i = new T(owner.get());
    i->SetCaption(caption);
    i->SetImages(images);
    i->SetImageIndex(image);
    root->Add(i);
    return i;
  }
  void Fill() {
    auto* open = Add(bar, "&Open", 0);
    open->SetDisplayMode(TDkItemDisplayMode::nbdmImageAndText);
    Add(bar, "Image", 1);
    bar->Add(new TDkxSeparatorItem(owner.get()));
    auto* split = Add<TDkxSubmenuItem>(bar, "&Split", 1);
    split->SetDisplayMode(TDkItemDisplayMode::nbdmImageAndText);
    split->SetDropdownCombo(true);
    Add<TDkxSubmenuItem>(bar, "&Arrow")->SetOptions(dkoDropdownArrow);
    Add(bar, "Checked")->SetChecked(true);
    Add(bar, "Off", 0)->SetEnabled(false);

    Add(menu, "&Plain item\tCtrl+P");
    Add(menu, "With &image", 0);
    menu->Add(new TDkxSeparatorItem(owner.get()));
    auto* radio = Add(menu, "Page &2");
    radio->SetRadioItem(true);
    radio->SetChecked(true);
    Add(menu, "&Checked")->SetChecked(true);
    Add(menu, "&Disabled")->SetEnabled(false);
    Add<TDkxSubmenuItem>(menu, "&More");
  }
  // Shows both views, the first item of each selected; saves them; answers the split item's width.
  int ShowAndSave(const std::string& suffix) {
    dktest::TThemedHost toolbar(bar, true, vtToolbar), popup(menu, false, vtPopupMenu);
    toolbar.SetBounds(40, 40, 10, 10);
    popup.SetBounds(40, 120, 10, 10);
    int splitWidth = 0;
    for (dktest::TThemedHost* h : {&toolbar, &popup}) {
      h->HandleNeeded();
      ShowWindow(h->Handle(), SW_SHOWNOACTIVATE);
      h->View().ValidatePositions();
      h->View().Select(h->View().Viewers(0), false);
      InvalidateRect(h->Handle(), nullptr, TRUE);
      UpdateWindow(h->Handle());
    }
    harness::PumpWaiting();
    harness::SaveWindow(toolbar.Handle(), harness::ArtefactPath("toolbars-dkxitem-toolbar" + suffix + ".png"));
    harness::SaveWindow(popup.Handle(), harness::ArtefactPath("toolbars-dkxitem-menu" + suffix + ".png"));
    TDkItemViewer* split = toolbar.View().Viewers(3);
    splitWidth = split->ItemRect.right - split->ItemRect.left;
    toolbar.DestroyHandle();
    popup.DestroyHandle();
    return splitWidth;
  }
};

TEST_F(ItemsWithStyles, ToolbarAndMenuInBothLooks) {
  ASSERT_TRUE(ThemeVariables().VisualStylesActive);
  Fill();
  int styled = ShowAndSave("-styles");
  dktest::SwitchVisualStyles(false);
  ASSERT_FALSE(ThemeVariables().VisualStylesActive);
  bar->NotifyChange(TItemChangeKind::ChangeInvalidateResize, -1, nullptr);
  int classic = ShowAndSave("-styles-classic");
  EXPECT_EQ(classic - styled, 11 - 7);  // the split part: 11 classic, the style's 5 + 2
}

}  // namespace
