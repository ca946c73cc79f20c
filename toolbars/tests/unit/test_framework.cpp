// Start-up and shut-down of the framework's units.
#include <gtest/gtest.h>
#include <windows.h>

#include "platform/dkxutils.h"
#include "platform/uxthemes.h"
#include "support/testtheme.h"
#include "theme/themeregistry.h"
#include "theme/thememanager.h"
#include "toolbars/framework.h"

namespace {

TEST(Framework, ShutdownUndoesTheStartAndAStartMakesItAgain) {
  ASSERT_TRUE(dk::FrameworkStarted());
  dk::TDkxThemeManager* before = dk::ThemeManager();
  dk::FrameworkInit();  // a second start does nothing
  EXPECT_EQ(dk::ThemeManager(), before);
  HWND wnd = before->Handle();
  dk::RegisterTheme("Test", dk::ThemeClassOf<dktest::TTestTheme>());
  dk::AcquireTheme("Test");

  dk::FrameworkShutdown();
  EXPECT_FALSE(dk::FrameworkStarted());
  EXPECT_EQ(dk::ThemeManager(), nullptr);
  EXPECT_FALSE(IsWindow(wnd));
  EXPECT_EQ(dk::RegisteredThemeCount(), 0);
  EXPECT_EQ(dktest::TTestTheme::Live, 0);  // the registry freed its instance
  EXPECT_EQ(dk::UxTheme().Library, nullptr);
  EXPECT_EQ(dk::HelperDC(), nullptr);
  EXPECT_EQ(dk::DkxOptional().AlphaBlend, nullptr);
  dk::FrameworkShutdown();  // nothing more to do

  dk::FrameworkInit();
  ASSERT_NE(dk::ThemeManager(), nullptr);
  EXPECT_TRUE(IsWindow(dk::ThemeManager()->Handle()));
  EXPECT_NE(dk::HelperDC(), nullptr);
  EXPECT_NE(dk::DkxOptional().AlphaBlend, nullptr);
  EXPECT_NE(dk::DkxOptional().GradientFill, nullptr);
  EXPECT_NE(dk::DkxOptional().UpdateLayeredWindow, nullptr);
  EXPECT_EQ(dk::RegisteredThemeCount(), 1);  // Default again, the test theme gone
  EXPECT_TRUE(dk::IsThemeRegistered("Default"));
}

}  // namespace
