// The visual-styles look, run by visual_styles.sh in a prefix of its own where the system's
// theme is active: every class but "EXPLORERBAR" opens; turning the manager's flag off gives the
// classic look with every handle empty, and on again the styles.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>

#include "platform/dkxutils.h"
#include "platform/uxthemes.h"
#include "support/visual_styles.h"
#include "theme/thememanager.h"
#include "winharness.h"

namespace {

void ExpectStylesOpen() {
  EXPECT_TRUE(dk::UxThemed());
  EXPECT_TRUE(dk::ThemeVariables().VisualStylesActive);
  for (int i = 0; i < dk::kVisualStyleClassCount; ++i) {
    bool open = dk::ThemeVariables().Handles[i] != nullptr;
    std::printf("%-12s %s\n", dk::kVisualStyleClassNames[i], open ? "open" : "not open");
    EXPECT_EQ(open, i != dk::vsExplorerBar) << dk::kVisualStyleClassNames[i];
  }
}

TEST(VisualStyles, OpenInAThemedPrefixAndOffThroughTheManager) {
  ExpectStylesOpen();
  std::printf("toolbar colours %06lx %06lx\n", static_cast<unsigned long>(dk::ThemeVariables().ToolbarColour),
              static_cast<unsigned long>(dk::ThemeVariables().ToolbarTextColour));

  // A themed toolbar button (hot) drawn through the bound entry point, kept as an artefact.
  cl::TBitmap b;
  b.SetPixelFormat(cl::TPixelFormat::pf32bit);
  b.SetSize(120, 40);
  RECT all{0, 0, 120, 40}, button{10, 8, 60, 32}, checked{64, 8, 110, 32};
  dk::FillRectColour(b.Canvas().Handle(), all, cl::clBtnFace);
  HTHEME toolbar = dk::VisualStyleHandle(dk::vsToolbar);
  EXPECT_EQ(dk::UxTheme().DrawThemeBackground(toolbar, b.Canvas().Handle(), 1, 2, &button, nullptr), S_OK);
  EXPECT_EQ(dk::UxTheme().DrawThemeBackground(toolbar, b.Canvas().Handle(), 1, 5, &checked, nullptr), S_OK);
  harness::SaveDcArea(b.Canvas().Handle(), all, harness::ArtefactPath("toolbars-themed-buttons.png"));

  dktest::SwitchVisualStyles(false);
  EXPECT_FALSE(dk::ThemeVariables().VisualStylesActive);
  for (HTHEME h : dk::ThemeVariables().Handles) EXPECT_EQ(h, nullptr);
  EXPECT_EQ(dk::ThemeVariables().ToolbarColour, cl::clBtnFace);
  EXPECT_EQ(dk::UxTheme().Library, nullptr);  // unloaded with the handles

  dktest::SwitchVisualStyles(true);
  ExpectStylesOpen();
}

}  // namespace
