// Themed items through the Default theme (the classic look of the test prefix): the states the
// viewers hand the theme show as the theme's faces (hot raised, pressed sunken with the caption
// and image one pixel on), the checked radio item of a group shows the dot and the others none, a
// default item is measured bold; screenshots of a toolbar and of a menu with flat menus on and off.
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>

#include "classlib/graphics.h"
#include "platform/dkxutils.h"
#include "support/dkxitemfixtures.h"
#include "support/itemfixtures.h"
#include "theme/themeregistry.h"
#include "theme/thememanager.h"
#include "themed/dkxhelpers.h"
#include "themed/dkxitem.h"
#include "winharness.h"

using namespace dk;

namespace {

struct DefaultThemed : testing::Test {
  std::unique_ptr<cl::TComponent, cl::TComponentDeleter> owner{new cl::TComponent(nullptr)};
  TDkRootItem* root = new TDkRootItem(owner.get());
  cl::TImageList* images = new cl::TImageList(owner.get());
  TDkxTheme* theme = nullptr;
  std::unique_ptr<dktest::TThemedScope> scope;
  std::unique_ptr<dktest::TThemedHost> host;

  void SetUp() override {
    ASSERT_FALSE(ThemeVariables().VisualStylesActive) << "the test prefix has the classic look";
    dktest::FillTestImages(*images);
    theme = AcquireTheme("Default");
    scope = std::make_unique<dktest::TThemedScope>(theme, nullptr);
  }
  void TearDown() override {
    if (host) host->DestroyHandle();
    host.reset();
    scope.reset();
    if (theme) ReleaseTheme(theme);
  }
  template <class T = TDkxItem>
  T* Add(const std::string& caption, int image = -1) {
    auto* i = new T(owner.get());
    i->SetCaption(caption);
    i->SetImages(images);
    i->SetImageIndex(image);
    root->Add(i);
    return i;
  }
  void Separator() { root->Add(new TDkxSeparatorItem(owner.get())); }
  void Show(bool toolbar, int32_t type, int left = 40) {
    host = std::make_unique<dktest::TThemedHost>(root, toolbar, type);
    host->SetBounds(left, 40, 10, 10);
    host->HandleNeeded();
    ShowWindow(host->Handle(), SW_SHOWNOACTIVATE);
    host->View().ValidatePositions();
    Repaint();
  }
  void Repaint() {
    InvalidateRect(host->Handle(), nullptr, TRUE);
    UpdateWindow(host->Handle());
    harness::PumpWaiting();
  }
  TDkItemViewer* ViewerOf(TDkCustomItem* item) { return host->View().ViewerOf(item); }
  // Paints one viewer as the view would, in the given state, into the window.
  void PaintViewer(TDkCustomItem* item, bool selected, bool pushed) {
    TDkItemViewer* v = ViewerOf(item);
    HDC dc = GetDC(host->Handle());
    RECT r = v->ItemRect;
    FillRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
    SetWindowOrgEx(dc, -r.left, -r.top, nullptr);
    SelectObject(dc, host->Font().Handle());
    v->Paint(dc, RECT{0, 0, r.right - r.left, r.bottom - r.top}, selected, pushed, false);
    ReleaseDC(host->Handle(), dc);
  }
  COLORREF Pixel(int x, int y) {
    HDC dc = GetDC(host->Handle());
    COLORREF c = GetPixel(dc, x, y);
    ReleaseDC(host->Handle(), dc);
    return c;
  }
  // The first column (from the item's left) whose pixel in row y is not the button face.
  int FirstInk(TDkCustomItem* item, int y) {
    RECT r = ViewerOf(item)->ItemRect;
    for (int x = r.left + 2; x < r.right - 2; ++x)
      if (Pixel(x, r.top + y) != GetSysColor(COLOR_BTNFACE)) return x - r.left;
    return -1;
  }
  void Save(const std::string& name) {
    harness::PumpWaiting();
    harness::SaveWindow(host->Handle(), harness::ArtefactPath(name));
  }
};

TEST_F(DefaultThemed, ToolbarFacesFollowTheItemsState) {
  auto* open = Add("&Open", 0);
  open->SetDisplayMode(TDkItemDisplayMode::nbdmImageAndText);
  Add("Image", 1);
  Separator();
  auto* split = Add<TDkxSubmenuItem>("&Split", 2);
  split->SetDisplayMode(TDkItemDisplayMode::nbdmImageAndText);
  split->SetDropdownCombo(true);
  auto* arrow = Add<TDkxSubmenuItem>("&Arrow");
  arrow->SetOptions(dkoDropdownArrow);
  auto* top = Add<TDkxSubmenuItem>("Top", 1);
  top->SetOptions(dkoDropdownArrow | dkoImageAboveCaption);
  Add("Checked")->SetChecked(true);
  auto* off = Add("Off", 0);
  off->SetDisplayMode(TDkItemDisplayMode::nbdmImageAndText);
  off->SetEnabled(false);
  Show(true, vtToolbar);
  Save("toolbars-dkxitem-default-toolbar.png");

  RECT r = ViewerOf(open)->ItemRect;
  const int midY = (r.bottom - r.top) / 2;
  int imageAt = FirstInk(open, midY);
  EXPECT_EQ(Pixel(r.left, r.top), GetSysColor(COLOR_BTNFACE));  // no edge at rest
  PaintViewer(open, true, false);
  EXPECT_EQ(Pixel(r.left, r.top), GetSysColor(COLOR_BTNHIGHLIGHT));  // hot: raised
  EXPECT_EQ(FirstInk(open, midY), imageAt);
  PaintViewer(open, true, true);
  harness::PumpWaiting();
  EXPECT_EQ(Pixel(r.left, r.top), GetSysColor(COLOR_BTNSHADOW));  // pressed: sunken
  EXPECT_EQ(FirstInk(open, midY + 1), imageAt + 1);  // the image one pixel on
  PaintViewer(split, true, true);  // pressed without the capture: the arrow part only
  RECT s = ViewerOf(split)->ItemRect;
  EXPECT_NE(Pixel(s.left, s.top), GetSysColor(COLOR_BTNSHADOW));
  EXPECT_EQ(Pixel(s.right - 11, s.top), GetSysColor(COLOR_BTNSHADOW));
  Save("toolbars-dkxitem-default-toolbar-pressed.png");
}

TEST_F(DefaultThemed, MenuWithFlatMenusOnAndOff) {
  BOOL flat = FALSE;
  SystemParametersInfoA(SPI_GETFLATMENU, 0, &flat, 0);
  auto setFlat = [](BOOL on) {
    SystemParametersInfoA(SPI_SETFLATMENU, 0, reinterpret_cast<void*>(static_cast<UINT_PTR>(on)), 0);
    ThemeManager()->Refresh();
  };
  Add("&Plain item\tCtrl+P");
  Add("With &image", 0);
  Separator();
  TDkxItem* radios[3];
  for (int i = 0; i < 3; ++i) {
    radios[i] = Add(std::string("Page &") + char('1' + i));
    radios[i]->SetRadioItem(true);
    radios[i]->SetGroupIndex(1212);
  }
  radios[1]->SetChecked(true);
  Add("&Checked")->SetChecked(true);
  Separator();
  auto* bold = Add("Lunistice Medium");
  bold->SetOptions(dkoDefault);
  auto* same = Add("Lunistice Medium");
  auto* off = Add("&Disabled\tF5", 1);
  off->SetEnabled(false);
  Add<TDkxSubmenuItem>("&More");
  for (BOOL on : {TRUE, FALSE}) {
    setFlat(on);
    Show(false, vtPopupMenu, on ? 40 : 240);
    host->View().Select(ViewerOf(radios[0]), false);
    UpdateWindow(host->Handle());
    // The dot in the checked radio item's column only.
    for (int i = 0; i < 3; ++i) {
      RECT r = ViewerOf(radios[i])->ItemRect;
      int h = r.bottom - r.top;
      COLORREF centre = Pixel(r.left + h / 2, (r.top + r.bottom) / 2);
      if (i == 1) EXPECT_EQ(centre, GetSysColor(COLOR_MENUTEXT)) << on;
      else EXPECT_NE(centre, GetSysColor(COLOR_MENUTEXT)) << on << " " << i;
    }
    dktest::TFakeMetrics unused;
    int bw = 0, bh = 0, pw = 0, ph = 0;
    ViewerOf(bold)->MeasureSize(unused, bw, bh);
    ViewerOf(same)->MeasureSize(unused, pw, ph);
    EXPECT_GT(bw, pw);  // measured bold
    Save(on ? "toolbars-dkxitem-default-menu-flat.png" : "toolbars-dkxitem-default-menu.png");
    host->DestroyHandle();
    host.reset();
  }
  setFlat(flat);
}

}  // namespace
