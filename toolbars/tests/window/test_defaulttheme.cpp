// The Default theme's painting in the classic look (the test prefix's): every operation paints
// into a bitmap, with pixel checks where the look fixes colours; the picture is kept.
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>

#include "platform/colours.h"
#include "support/surface.h"
#include "support/themegallery.h"
#include "theme/dkxdefaulttheme.h"
#include "theme/themeregistry.h"
#include "theme/thememanager.h"
#include "winharness.h"

namespace {

using cl::TColor;
using dk::TDkxItemPaintState;
using dktest::Surface;

TColor Sys(int index) { return static_cast<TColor>(GetSysColor(index)); }

bool Uniform(Surface& s, TColor c) {
  for (int y = 0; y < s.bitmap.Height(); ++y)
    for (int x = 0; x < s.bitmap.Width(); ++x)
      if (s.At(x, y) != c) return false;
  return true;
}

TDkxItemPaintState Item(int32_t viewType, int32_t options, bool enabled = true, uint8_t hover = dk::hvNone) {
  return dktest::TThemeGallery::Item(viewType, options, enabled, hover);
}

// Flat menus set through the system's setter (not kept), the manager refreshed.
class FlatMenus {
 public:
  explicit FlatMenus(bool on) {
    SystemParametersInfoA(SPI_GETFLATMENU, 0, &saved_, 0);
    Set(on);
  }
  ~FlatMenus() { Set(saved_ != FALSE); }

 private:
  static void Set(bool on) {
    SystemParametersInfoA(SPI_SETFLATMENU, 0, reinterpret_cast<void*>(static_cast<UINT_PTR>(on)), 0);
    dk::ThemeManager()->Refresh();
  }
  BOOL saved_ = FALSE;
};

class DefaultThemeClassic : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(dk::ThemeVariables().VisualStylesActive) << "the test prefix has the classic look";
    theme = std::make_unique<dk::TDkxDefaultTheme>("Default");
  }
  // A popup menu's frame painted into a 40 x 40 surface.
  Surface& PopupFrame() {
    frame = std::make_unique<Surface>(40, 40, cl::clWindow);
    dk::TDkxPopupPaintInfo popup{};
    popup.ViewType = dk::vtPopupMenu;
    theme->DrawPopupFrame(frame->Canvas(), RECT{0, 0, 40, 40}, popup);
    return *frame;
  }
  std::unique_ptr<dk::TDkxDefaultTheme> theme;
  std::unique_ptr<Surface> frame;
};

TEST_F(DefaultThemeClassic, EveryOperationPaintsInBothMenuStyles) {
  for (bool flat : {true, false}) {
    FlatMenus menus(flat);
    dktest::TThemeGallery gallery(*theme);
    std::unique_ptr<Surface> s = gallery.Paint(true);
    s->Save(flat ? "defaulttheme-classic-flatmenus.png" : "defaulttheme-classic.png");
    for (const dktest::TGalleryCell& cell : gallery.Cells)
      EXPECT_EQ(dktest::TThemeGallery::Painted(*s, cell.Rect), !cell.DrawsNothing) << cell.Name << " flat " << flat;
  }
}

TEST_F(DefaultThemeClassic, PressedButtonSinksAndItsCaptionAndImageMove) {
  TDkxItemPaintState up = Item(dk::vtToolbar, dk::ioToolbarStyle, true, dk::hvMouse);
  TDkxItemPaintState down = up;
  down.Pushed = true;
  FlatMenus menus(false);

  Surface a(40, 24, cl::clBtnFace), b(40, 24, cl::clBtnFace);
  RECT r{0, 0, 40, 24};
  theme->DrawButtonFace(a.Canvas(), r, up);
  theme->DrawButtonFace(b.Canvas(), r, down);
  // Hot: a raised inner edge; pushed: a sunken outer one.
  EXPECT_EQ(a.At(0, 0), Sys(COLOR_BTNHIGHLIGHT));
  EXPECT_EQ(a.At(39, 23), Sys(COLOR_BTNSHADOW));
  EXPECT_EQ(b.At(0, 0), Sys(COLOR_BTNSHADOW));
  EXPECT_EQ(b.At(39, 23), Sys(COLOR_BTNHIGHLIGHT));
  EXPECT_EQ(b.At(20, 12), Sys(COLOR_BTNFACE));

  // The caption one pixel down and right.
  auto firstInk = [](Surface& s) {
    for (int y = 0; y < 24; ++y)
      for (int x = 0; x < 40; ++x)
        if (s.At(x, y) != Sys(COLOR_BTNFACE)) return POINT{x, y};
    return POINT{-1, -1};
  };
  Surface ca(40, 24, cl::clBtnFace), cb(40, 24, cl::clBtnFace);
  ca.Canvas().Font().SetColor(cl::clNone);
  cb.Canvas().Font().SetColor(cl::clNone);
  const UINT format = DT_SINGLELINE | DT_CENTER | DT_VCENTER;
  theme->DrawItemCaption(ca.Canvas(), r, up, "Ab", format, false);
  theme->DrawItemCaption(cb.Canvas(), r, down, "Ab", format, false);
  POINT p = firstInk(ca), q = firstInk(cb);
  ASSERT_GE(p.x, 0);
  EXPECT_EQ(q.x, p.x + 1);
  EXPECT_EQ(q.y, p.y + 1);
  EXPECT_EQ(ca.At(p.x, p.y), Sys(COLOR_BTNTEXT));

  // The image too, and the theme says so.
  auto images = dktest::GalleryImages();
  Surface ia(20, 20, cl::clBtnFace), ib(20, 20, cl::clBtnFace);
  theme->DrawItemImage(ia.Canvas(), RECT{2, 2, 18, 18}, up, images.get(), 0);
  theme->DrawItemImage(ib.Canvas(), RECT{2, 2, 18, 18}, down, images.get(), 0);
  EXPECT_EQ(ia.At(2, 2), cl::RGBColor(250, 200, 40));
  EXPECT_EQ(ib.At(2, 2), Sys(COLOR_BTNFACE));
  EXPECT_EQ(ib.At(3, 3), cl::RGBColor(250, 200, 40));
  EXPECT_EQ(ib.At(7, 7), cl::RGBColor(30, 60, 160));
  EXPECT_EQ(theme->ImageShift(ib.Canvas(), down, images.get()).x, 1);
  // No image for an index past the list or below 0.
  Surface none(20, 20, cl::clBtnFace);
  theme->DrawItemImage(none.Canvas(), RECT{2, 2, 18, 18}, up, images.get(), 1);
  theme->DrawItemImage(none.Canvas(), RECT{2, 2, 18, 18}, up, images.get(), -1);
  EXPECT_TRUE(Uniform(none, Sys(COLOR_BTNFACE)));
}

TEST_F(DefaultThemeClassic, FixedColours) {
  // A disabled caption embossed: 3D highlight one pixel down-right of the 3D shadow.
  {
    Surface s(40, 24, cl::clBtnFace);
    s.Canvas().Font().SetColor(cl::clNone);
    theme->DrawItemCaption(s.Canvas(), RECT{0, 0, 40, 24}, Item(dk::vtToolbar, dk::ioToolbarStyle, false), "l",
                           DT_SINGLELINE | DT_LEFT | DT_TOP, false);
    int shadow = 0, light = 0;
    for (int y = 0; y < 24; ++y)
      for (int x = 0; x < 40; ++x) {
        shadow += s.At(x, y) == Sys(COLOR_BTNSHADOW);
        light += s.At(x, y) == Sys(COLOR_BTNHIGHLIGHT);
      }
    EXPECT_GT(shadow, 0);
    EXPECT_GT(light, 0);
  }
  // Check and radio glyphs in button text, gray when disabled.
  for (bool enabled : {true, false}) {
    for (int32_t options : {0, static_cast<int32_t>(dk::ioRadio)}) {
      Surface s(16, 16, cl::clWindow);
      theme->DrawCheckGlyph(s.Canvas(), RECT{0, 0, 16, 16}, Item(dk::vtPopupMenu, options, enabled));
      EXPECT_EQ(s.At(8, 8), Sys(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT)) << options << enabled;
    }
  }
  // The flat menu bar's hot item and a hot menu row in highlight.
  {
    FlatMenus menus(true);
    Surface s(30, 20, cl::clWindow);
    theme->DrawButtonFace(s.Canvas(), RECT{0, 0, 30, 20}, Item(dk::vtMenuBar, dk::ioToolbarStyle, true, dk::hvMouse));
    EXPECT_EQ(s.At(0, 0), Sys(COLOR_HIGHLIGHT));
    EXPECT_EQ(s.At(29, 19), Sys(COLOR_HIGHLIGHT));
    Surface m(60, 20, cl::clWindow);
    theme->DrawMenuItem(m.Canvas(), RECT{0, 0, 60, 20}, Item(dk::vtPopupMenu, 0, true, dk::hvMouse));
    EXPECT_EQ(m.At(1, 10), Sys(COLOR_HIGHLIGHT));
    EXPECT_EQ(m.At(58, 10), Sys(COLOR_HIGHLIGHT));
    // The flat popup frame: a 3D-shadow ring, then the menu colour.
    Surface& f = PopupFrame();
    EXPECT_EQ(f.At(0, 20), Sys(COLOR_BTNSHADOW));
    EXPECT_EQ(f.At(1, 20), Sys(COLOR_MENU));
    EXPECT_EQ(f.At(2, 20), Sys(COLOR_MENU));
  }
  {
    FlatMenus menus(false);
    // A raised edge, then the menu colour.
    Surface& f = PopupFrame();
    EXPECT_EQ(f.At(0, 20), Sys(COLOR_3DLIGHT));
    EXPECT_EQ(f.At(1, 20), Sys(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(f.At(39, 20), Sys(COLOR_3DDKSHADOW));
    EXPECT_EQ(f.At(2, 20), Sys(COLOR_MENU));
  }
  // The status bar's face is button face; a panel is a thin sunken frame.
  {
    Surface s(40, 20, cl::clWindow);
    theme->DrawStatusBarPart(s.Canvas(), RECT{0, 0, 40, 20}, 0);
    EXPECT_EQ(s.At(20, 10), Sys(COLOR_BTNFACE));
    theme->DrawStatusBarPart(s.Canvas(), RECT{0, 0, 40, 20}, 2);
    EXPECT_EQ(s.At(0, 0), Sys(COLOR_BTNSHADOW));
    EXPECT_EQ(s.At(39, 19), Sys(COLOR_BTNHIGHLIGHT));
  }
  // An etched separator: 3D shadow above 3D highlight, 12 in from each end in menus.
  {
    Surface s(60, 10, cl::clWindow);
    theme->DrawSeparatorLine(s.Canvas(), RECT{0, 0, 60, 10}, Item(dk::vtPopupMenu, 0), true, false);
    EXPECT_EQ(s.At(30, 4), Sys(COLOR_BTNSHADOW));
    EXPECT_EQ(s.At(30, 5), Sys(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(s.At(11, 4), Sys(COLOR_WINDOW));
    EXPECT_EQ(s.At(12, 4), Sys(COLOR_BTNSHADOW));
    // A blank separator draws nothing.
    Surface blank(60, 10, cl::clWindow);
    theme->DrawSeparatorLine(blank.Canvas(), RECT{0, 0, 60, 10}, Item(dk::vtPopupMenu, 0, false), true, false);
    EXPECT_TRUE(Uniform(blank, Sys(COLOR_WINDOW)));
  }
  // The drop-down arrow's tip below its base: button text in menus' toolbar-less style.
  {
    Surface s(20, 20, cl::clWindow);
    theme->DrawDropDownArrow(s.Canvas(), RECT{0, 0, 20, 20}, Item(dk::vtToolbar, 0));
    EXPECT_EQ(s.At(10, 9), Sys(COLOR_BTNTEXT));   // base row (10, 9) from x - 2 to x + 2
    EXPECT_EQ(s.At(8, 9), Sys(COLOR_BTNTEXT));
    EXPECT_EQ(s.At(10, 11), Sys(COLOR_BTNTEXT));  // the tip
    EXPECT_EQ(s.At(10, 13), Sys(COLOR_WINDOW));
  }
  // The background: only the part inside the clip rectangle; nothing when transparent.
  {
    Surface s(20, 20, cl::clWindow);
    theme->DrawBackground(s.Canvas(), RECT{}, RECT{0, 0, 20, 20}, RECT{5, 5, 10, 10}, cl::clRed, false, dk::vtToolbar);
    EXPECT_EQ(s.At(5, 5), cl::clRed);
    EXPECT_EQ(s.At(9, 9), cl::clRed);
    EXPECT_EQ(s.At(10, 10), Sys(COLOR_WINDOW));
    theme->DrawBackground(s.Canvas(), RECT{}, RECT{0, 0, 20, 20}, RECT{0, 0, 20, 20}, cl::clBlue, true, dk::vtToolbar);
    EXPECT_EQ(s.At(0, 0), Sys(COLOR_WINDOW));
  }
}

TEST_F(DefaultThemeClassic, ToolbarFrameWithGripAndCloseButton) {
  Surface s(120, 30, cl::clWindow);
  dk::TDkxToolbarPaintInfo t{};
  t.ViewType = dk::vtToolbar;
  t.DockAllowsDrag = true;
  t.BorderStyle = 1;
  t.BorderWidth = t.BorderHeight = 2;
  t.ClientWidth = 120 - 4 - 14;
  t.ClientHeight = 26;
  t.DragHandleStyle = dk::dhDouble;
  t.CloseButtonState = 5;  // held down
  s.Canvas().Brush().SetColor(cl::clBtnFace);
  theme->DrawToolbarFrame(s.Canvas(), RECT{0, 0, 120, 30}, t);
  s.Save("defaulttheme-classic-toolbarframe.png");
  EXPECT_EQ(s.At(0, 0), Sys(COLOR_BTNHIGHLIGHT));  // the single border, raised
  EXPECT_EQ(s.At(119, 29), Sys(COLOR_BTNSHADOW));
  EXPECT_EQ(s.At(60, 15), Sys(COLOR_BTNFACE));     // filled with the prepared brush
  // Two raised grip lines below the close button: at 2 + 5 and 2 + 8, from 2 + 1 + 14.
  EXPECT_EQ(s.At(7, 20), Sys(COLOR_BTNHIGHLIGHT));
  EXPECT_EQ(s.At(9, 20), Sys(COLOR_BTNSHADOW));
  EXPECT_EQ(s.At(10, 20), Sys(COLOR_BTNHIGHLIGHT));
  EXPECT_EQ(s.At(7, 16), Sys(COLOR_BTNFACE));
  EXPECT_EQ(s.At(7, 17), Sys(COLOR_BTNHIGHLIGHT));
  // The held close button: sunken, its cross shifted by one, in button text.
  RECT button = dk::ToolbarCloseButtonRect(t);  // (2, 2, 15, 15)
  EXPECT_EQ(s.At(button.left, button.top), Sys(COLOR_BTNSHADOW));
  int ink = 0;
  for (int y = button.top; y < button.bottom; ++y)
    for (int x = button.left + 1; x < button.right - 1; ++x) ink += s.At(x, y) == Sys(COLOR_BTNTEXT);
  EXPECT_EQ(ink, 2 * 4 + 2 * 4 + 2);  // rows CC 78 30 78 CC: 4 + 4 + 2 + 4 + 4
}

}  // namespace
