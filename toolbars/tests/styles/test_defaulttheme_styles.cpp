// The Default theme with visual styles (Wine's built-in style): its metrics, margins and colours
// from the style, every operation painted (kept as a picture), the "REBAR" gripper inside the
// band the theme computes; and the classic look again with the manager's flag off.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <memory>

#include "support/surface.h"
#include "support/themegallery.h"
#include "support/visual_styles.h"
#include "theme/dkxdefaulttheme.h"
#include "theme/dkxdefaulttheme_vs.h"
#include "theme/thememanager.h"
#include "winharness.h"

namespace {

using dktest::Surface;

RECT Margins(dk::TDkxTheme& t, int id) {
  RECT m{};
  t.MarginsFor(id, m);
  return m;
}

TEST(DefaultThemeStyles, AnswersFromTheStyleAndTheClassicLookWithTheFlagOff) {
  ASSERT_TRUE(dk::ThemeVariables().VisualStylesActive);
  dk::TDkxDefaultTheme theme("Default");
  EXPECT_EQ(theme.IntegerMetric(10), 7);  // the split drop-down part is 5 wide here
  EXPECT_EQ(theme.IntegerMetric(20), 8);
  EXPECT_EQ(theme.IntegerMetric(21), 3);
  EXPECT_EQ(theme.IntegerMetric(35), -1);
  EXPECT_TRUE(theme.BooleanMetric(5));
  EXPECT_FALSE(theme.BooleanMetric(6));
  RECT toolbar = Margins(theme, 1), status = Margins(theme, 3);
  std::printf("toolbar item margins %ld %ld %ld %ld, status panel margins %ld %ld %ld %ld\n", toolbar.left,
              toolbar.top, toolbar.right, toolbar.bottom, status.left, status.top, status.right, status.bottom);
  EXPECT_EQ(toolbar.left + toolbar.top + toolbar.right + toolbar.bottom, 0);  // the style's content margins: 0
  EXPECT_GE(status.left, 0);
  EXPECT_GE(status.bottom, 0);
  EXPECT_EQ(theme.BarFace(), dk::ThemeVariables().ToolbarColour);
  EXPECT_EQ(theme.StatusFace(), cl::clBtnFace);  // the style gives no status fill colour
  EXPECT_EQ(theme.PopupShadowKind(), 1);
  // Element by element: a class that did not open, or a part the style lacks, is drawn classic.
  EXPECT_NE(dk::StyledPart(dk::vsToolbar, 1), nullptr);
  EXPECT_NE(dk::StyledPart(dk::vsRebar, 0), nullptr);
  EXPECT_EQ(dk::StyledPart(dk::vsToolbar, 99), nullptr);
  EXPECT_EQ(dk::StyledPart(dk::vsExplorerBar, 0), nullptr);

  dktest::TThemeGallery gallery(theme);
  std::unique_ptr<Surface> styled = gallery.Paint(false);
  styled->Save("defaulttheme-styles.png");
  for (const dktest::TGalleryCell& cell : gallery.Cells)
    EXPECT_TRUE(dktest::TThemeGallery::Painted(*styled, cell.Rect)) << cell.Name;

  dktest::SwitchVisualStyles(false);
  EXPECT_EQ(dk::StyledPart(dk::vsToolbar, 1), nullptr);
  EXPECT_FALSE(theme.BooleanMetric(5));
  EXPECT_EQ(theme.IntegerMetric(10), 11);
  EXPECT_TRUE(EqualRect(&static_cast<const RECT&>(Margins(theme, 1)), &static_cast<const RECT&>(RECT{2, 2, 2, 2})));
  EXPECT_EQ(theme.BarFace(), cl::clBtnFace);
  std::unique_ptr<Surface> classic = gallery.Paint(true);
  classic->Save("defaulttheme-styles-off.png");
  // The hot button face looks different in the two looks.
  const RECT hot = gallery.Cells[1].Rect;
  bool differs = false;
  for (int y = hot.top; y < hot.bottom && !differs; ++y)
    for (int x = hot.left; x < hot.right && !differs; ++x) differs = styled->At(x, y) != classic->At(x, y);
  EXPECT_TRUE(differs);

  dktest::SwitchVisualStyles(true);
  EXPECT_TRUE(theme.BooleanMetric(5));
  EXPECT_EQ(theme.BarFace(), dk::ThemeVariables().ToolbarColour);
}

// Docked toolbars of several lengths on both dock kinds: every pixel the gripper changes lies in
// the band the theme computes, and the picture shows where it starts and ends.
TEST(DefaultThemeStyles, RebarGripperInItsBand) {
  ASSERT_TRUE(dk::ThemeVariables().VisualStylesActive);
  dk::TDkxDefaultTheme theme("Default");
  const int lengths[] = {20, 21, 22, 23, 24, 40};
  Surface s(6 * 20 + 8, 60 + 6 * 16, cl::clWindow);
  for (bool vertical : {false, true}) {
    for (int i = 0; i < 6; ++i) {
      const int n = lengths[i];
      dk::TDkxToolbarPaintInfo t{};
      t.ViewType = dk::vtToolbar;
      t.DockedVertically = vertical;
      t.DockAllowsDrag = true;
      t.BorderWidth = t.BorderHeight = 2;
      t.DragHandleStyle = dk::dhSingle;
      t.EffectiveColour = theme.BarFace();
      // Only the strip matters: its length is the client height (horizontal dock) or width.
      t.ClientWidth = vertical ? n : 2;
      t.ClientHeight = vertical ? 2 : n;
      const RECT window = vertical ? RECT{4, 56 + i * 16, 4 + n + 4, 56 + i * 16 + 10}
                                   : RECT{4 + i * 20, 4, 4 + i * 20 + 10, 4 + n + 4};
      Surface before(s.bitmap.Width(), s.bitmap.Height(), cl::clWindow);
      BitBlt(before.DC(), 0, 0, s.bitmap.Width(), s.bitmap.Height(), s.DC(), 0, 0, SRCCOPY);
      s.Canvas().Brush().SetStyle(cl::TBrushStyle::bsClear);
      theme.DrawToolbarFrame(s.Canvas(), window, t);
      const RECT band = dk::RebarGripperRect(dk::DragHandleStrip(window, t), t);
      int changed = 0;
      for (int y = 0; y < s.bitmap.Height(); ++y)
        for (int x = 0; x < s.bitmap.Width(); ++x) {
          if (s.At(x, y) == before.At(x, y)) continue;
          ++changed;
          POINT p{x, y};
          EXPECT_TRUE(PtInRect(&band, p)) << (vertical ? "vertical " : "horizontal ") << n << " at " << x << ","
                                          << y;
        }
      EXPECT_GT(changed, 0) << n;
    }
  }
  s.Save("defaulttheme-styles-gripper.png");
}

}  // namespace
