// The theme registry, the visual-styles binding, the manager's rules and flags, and the geometry
// helpers, with the test theme.
#include <gtest/gtest.h>
#include <windows.h>

#include "platform/sysqueries.h"
#include "platform/uxthemes.h"
#include "support/testtheme.h"
#include "theme/themeregistry.h"
#include "theme/thememanager.h"

namespace {

using dktest::TTestTheme;

template <class F>
std::string ErrorOf(F f) {
  try {
    f();
  } catch (const dk::EDkxThemeError& e) {
    return e.what();
  }
  return "(no error)";
}

bool Active() { return true; }
bool Inactive() { return false; }

class ThemeRegistry : public testing::Test {
 protected:
  void SetUp() override { dk::ClearThemeRegistry(); }
  void TearDown() override { dk::ClearThemeRegistry(); }
};

TEST_F(ThemeRegistry, RegisterAndFindIgnoringCase) {
  dk::RegisterTheme("Default", dk::ThemeClassOf<TTestTheme>());
  EXPECT_EQ(ErrorOf([] { dk::RegisterTheme("default", dk::ThemeClassOf<TTestTheme>()); }),
            "Theme default is already registered");
  EXPECT_EQ(ErrorOf([] { dk::RegisterTheme("", dk::ThemeClassOf<TTestTheme>()); }), "Cannot register theme");
  EXPECT_EQ(ErrorOf([] { dk::RegisterTheme("Other", nullptr); }), "Cannot register theme");
  EXPECT_EQ(dk::RegisteredThemeCount(), 1);  // failed calls change nothing
  dk::RegisterTheme("Second", dk::ThemeClassOf<TTestTheme>());
  EXPECT_EQ(dk::FindThemeIndex("DEFAULT"), 0);
  EXPECT_EQ(dk::FindThemeIndex("second"), 1);
  EXPECT_EQ(dk::FindThemeIndex("Defaul"), -1);
  EXPECT_TRUE(dk::IsThemeRegistered("dEfAuLt"));
  EXPECT_FALSE(dk::IsThemeRegistered("Missing"));
}

TEST_F(ThemeRegistry, AcquireAndReleaseCountReferences) {
  dk::TQueriesOverride q;
  q->AppActive = Active;
  dk::RegisterTheme("Default", dk::ThemeClassOf<TTestTheme>());
  EXPECT_EQ(ErrorOf([] { dk::AcquireTheme("Missing"); }), "Unknown theme Missing");
  dk::TDkxTheme* first = dk::AcquireTheme("default");
  dk::TDkxTheme* second = dk::AcquireTheme("Default");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first, second);
  EXPECT_EQ(first->Name(), "Default");  // the registered name
  EXPECT_EQ(TTestTheme::Live, 1);
  EXPECT_EQ(static_cast<TTestTheme*>(first)->Notices, (std::vector<WPARAM>{1}));  // once, application active
  EXPECT_EQ(dk::ThemeReferenceCount("Default"), 2);

  dk::ReleaseTheme(second);
  EXPECT_EQ(second, first);  // not the last release: the variable stays
  EXPECT_EQ(TTestTheme::Live, 1);
  dk::ReleaseTheme(first);
  EXPECT_EQ(first, nullptr);
  EXPECT_EQ(TTestTheme::Live, 0);
  EXPECT_EQ(ErrorOf([&] { dk::ReleaseTheme(first); }), "Cannot release theme Default");
  TTestTheme stranger("Stranger");
  dk::TDkxTheme* other = &stranger;
  EXPECT_EQ(ErrorOf([&] { dk::ReleaseTheme(other); }), "Cannot release theme");
  EXPECT_EQ(dk::ThemeReferenceCount("Default"), 0);

  q->AppActive = Inactive;
  dk::TDkxTheme* again = dk::AcquireTheme("Default");
  EXPECT_EQ(static_cast<TTestTheme*>(again)->Notices, (std::vector<WPARAM>{0}));
  dk::ReleaseTheme(again);
}

struct ThrowingTheme : TTestTheme {
  explicit ThrowingTheme(const std::string& name) : TTestTheme(name) { throw std::runtime_error("no theme"); }
};

TEST_F(ThemeRegistry, AFailedFirstAcquireLeavesTheEntryUnused) {
  dk::RegisterTheme("Broken", dk::ThemeClassOf<ThrowingTheme>());
  EXPECT_THROW(dk::AcquireTheme("Broken"), std::runtime_error);
  EXPECT_EQ(dk::ThemeReferenceCount("Broken"), 0);
  EXPECT_EQ(TTestTheme::Live, 0);
}

TEST(ThemeInterface, TheTestThemeAnswersEverySlot) {
  TTestTheme theme("Test");
  dk::TDkxItemPaintState item{};
  item.Pushed = true;
  cl::TBitmap bitmap;
  bitmap.SetSize(4, 4);
  EXPECT_EQ(theme.ImageShift(bitmap.Canvas(), item, nullptr).x, 1);
  EXPECT_EQ(theme.IntegerMetric(20), 8);
  EXPECT_EQ(theme.IntegerMetric(999), -1);
  EXPECT_FALSE(theme.BooleanMetric(999));
  EXPECT_TRUE(dk::IsMenuBarView(dk::vtMenuBar | dk::vtFloating));
  EXPECT_FALSE(dk::IsMenuBarView(dk::vtToolbar));
  EXPECT_TRUE(dk::IsPopupMenuView(dk::vtPopupMenu));
  EXPECT_FALSE(dk::IsPopupMenuView(dk::vtToolBoxPopup));
  EXPECT_TRUE(dk::IsPopupMenuView(dk::vtChevronPopup | 1));
}

HMODULE NoLibrary(const char*) { return nullptr; }
int g_loads = 0;
HMODULE CountingLoad(const char* name) {
  ++g_loads;
  return dk::RealSystemQueries().LoadLibrary(name);
}

TEST(UxThemeBinding, LoadUnloadAndLoadAgain) {
  dk::UnloadUxTheme();
  {
    dk::TQueriesOverride q;
    q->LoadLibrary = CountingLoad;
    g_loads = 0;
    ASSERT_TRUE(dk::LoadUxTheme());
    EXPECT_EQ(dk::BoundUxThemeEntries(), dk::kUxThemeEntryCount);
    HMODULE library = dk::UxTheme().Library;
    EXPECT_TRUE(dk::LoadUxTheme());  // no reload
    EXPECT_EQ(g_loads, 1);
    EXPECT_EQ(dk::UxTheme().Library, library);
    dk::UnloadUxTheme();
    EXPECT_EQ(dk::UxTheme().Library, nullptr);
    EXPECT_EQ(dk::BoundUxThemeEntries(), 0);
    EXPECT_FALSE(dk::UxThemed());
    ASSERT_TRUE(dk::LoadUxTheme());
    EXPECT_EQ(dk::BoundUxThemeEntries(), dk::kUxThemeEntryCount);
    EXPECT_EQ(g_loads, 2);
    // The test prefix has the classic look.
    EXPECT_FALSE(dk::UxThemed());
    dk::UnloadUxTheme();
  }
  dk::ThemeManager()->Refresh();
}

TEST(UxThemeBinding, MissingLibrary) {
  dk::UnloadUxTheme();
  {
    dk::TQueriesOverride q;
    q->LoadLibrary = NoLibrary;
    EXPECT_FALSE(dk::LoadUxTheme());
    EXPECT_EQ(dk::BoundUxThemeEntries(), 0);
    EXPECT_FALSE(dk::UxThemed());
    // The manager then opens nothing.
    dk::ThemeManager()->Refresh();
    EXPECT_FALSE(dk::ThemeVariables().VisualStylesActive);
    for (HTHEME h : dk::ThemeVariables().Handles) EXPECT_EQ(h, nullptr);
  }
  dk::ThemeManager()->Refresh();
}

TEST(ThemeManagerRules, DisplayFlags) {
  struct Case {
    int depth;
    COLORREF face;
    bool low, white, plain;
  } cases[] = {{8, RGB(192, 192, 192), true, false, true},   {32, RGB(255, 255, 255), false, true, true},
               {32, RGB(192, 192, 192), false, false, false}, {16, RGB(236, 233, 216), false, false, false},
               {11, RGB(255, 255, 255), true, true, true},    {12, RGB(255, 255, 254), false, false, false}};
  for (const auto& c : cases) {
    dk::TDisplayFlags f = dk::DisplayFlagsFor(c.depth, c.face);
    EXPECT_EQ(f.LowColour, c.low) << c.depth;
    EXPECT_EQ(f.WhiteFace, c.white) << c.depth;
    EXPECT_EQ(f.PlainDrawing, c.plain) << c.depth;
  }
}

TEST(ThemeManagerRules, FlatMenuTable) {
  const cl::TColor bar = cl::RGBColor(1, 2, 3), barText = cl::RGBColor(4, 5, 6);
  struct Case {
    bool system;
    int style;
    bool flat;
    cl::TColor menu, text;
  } cases[] = {
      {true, 0, true, cl::clMenu, cl::clMenuText},     {true, 1, false, bar, barText},
      {true, 2, true, cl::clMenu, cl::clMenuText},     {false, 0, false, cl::clMenu, cl::clMenuText},
      {false, 1, false, cl::clMenu, cl::clMenuText},   {false, 2, true, cl::clWindow, cl::clWindowText},
  };
  for (const auto& c : cases) {
    dk::TFlatMenuChoice m = dk::FlatMenuChoiceFor(c.system, c.style, bar, barText);
    EXPECT_EQ(m.FlatMenus, c.flat) << c.system << " " << c.style;
    EXPECT_EQ(m.MenuColour, c.menu) << c.system << " " << c.style;
    EXPECT_EQ(m.MenuTextColour, c.text) << c.system << " " << c.style;
  }
}

int Depth8() { return 8; }
COLORREF WhiteFace(int index) { return index == COLOR_BTNFACE ? RGB(255, 255, 255) : GetSysColor(index); }
BOOL FlatOff(UINT action, UINT param, void* value) {
  if (action == SPI_GETFLATMENU) {
    *static_cast<BOOL*>(value) = FALSE;
    return TRUE;
  }
  return SystemParametersInfoA(action, param, value, 0);
}
BOOL FlatOn(UINT action, UINT param, void* value) {
  if (action == SPI_GETFLATMENU) {
    *static_cast<BOOL*>(value) = TRUE;
    return TRUE;
  }
  return SystemParametersInfoA(action, param, value, 0);
}

TEST(ThemeManager, FlagsFromInjectedDisplayAndSettings) {
  dk::TDkxThemeManager& m = *dk::ThemeManager();
  {
    dk::TQueriesOverride q;
    q->DisplayDepth = Depth8;
    m.Refresh();
    EXPECT_TRUE(dk::ThemeVariables().LowColour);
    EXPECT_TRUE(dk::ThemeVariables().PlainDrawing);
    EXPECT_FALSE(dk::ThemeVariables().WhiteFace);
  }
  {
    dk::TQueriesOverride q;
    q->SysColour = WhiteFace;
    m.Refresh();
    EXPECT_FALSE(dk::ThemeVariables().LowColour);
    EXPECT_TRUE(dk::ThemeVariables().WhiteFace);
    EXPECT_TRUE(dk::ThemeVariables().PlainDrawing);
  }
  {
    dk::TQueriesOverride q;
    for (auto parameter : {FlatOff, FlatOn}) {
      q->SystemParameter = parameter;
      for (int style = 0; style < 3; ++style) {
        m.FlatMenuStyle = style;
        m.Refresh();
        dk::TFlatMenuChoice want = dk::FlatMenuChoiceFor(parameter == FlatOn, style, dk::ThemeVariables().ToolbarColour,
                                                         dk::ThemeVariables().ToolbarTextColour);
        EXPECT_EQ(dk::ThemeVariables().FlatMenus, want.FlatMenus) << style;
        EXPECT_EQ(dk::ThemeVariables().MenuColour, want.MenuColour) << style;
      }
    }
    m.FlatMenuStyle = dk::fmFollowSystem;
  }
  m.Refresh();
  EXPECT_FALSE(dk::ThemeVariables().PlainDrawing);
  // The classic look in the test prefix: toolbar colours are the system's.
  EXPECT_EQ(dk::ThemeVariables().ToolbarColour, cl::clBtnFace);
  EXPECT_EQ(dk::ThemeVariables().ToolbarTextColour, cl::clBtnText);
  EXPECT_EQ(dk::ThemeVariables().HotLightColour, cl::clHotLight);  // Wine has a hot-light brush
}

TEST(ThemeGeometry, CaptionCloseButtonAndDragHandles) {
  auto same = [](RECT a, RECT b) { return EqualRect(&a, &b) != FALSE; };
  POINT border{3, 4};
  EXPECT_TRUE(same(dk::FloatingCaptionRect(100, border, 16, false, false), RECT{0, 0, 100, 15}));
  EXPECT_TRUE(same(dk::FloatingCaptionRect(100, border, 16, false, true), RECT{0, 0, 85, 15}));
  EXPECT_TRUE(same(dk::FloatingCaptionRect(100, border, 16, true, false), RECT{3, 4, 103, 19}));
  EXPECT_TRUE(same(dk::FloatingCloseButtonRect(100, border, 16, false), RECT{85, 0, 100, 15}));
  EXPECT_TRUE(same(dk::FloatingCloseButtonRect(100, border, 16, true), RECT{88, 4, 103, 19}));

  struct Handle {
    bool has;
    int32_t style;
    bool close;
    int size;
  } handles[] = {{false, dk::dhDouble, false, 0}, {false, dk::dhSingle, true, 0}, {true, dk::dhDouble, false, 9},
                 {true, dk::dhNone, false, 0},    {true, dk::dhSingle, false, 6}, {true, dk::dhDouble, true, 14},
                 {true, dk::dhNone, true, 14},    {true, dk::dhSingle, true, 14}};
  for (const auto& h : handles) EXPECT_EQ(dk::ToolbarDragHandleSize(h.has, h.style, h.close), h.size) << h.style;

  dk::TDkxToolbarPaintInfo t{};
  t.DockAllowsDrag = true;
  t.DragHandleStyle = dk::dhSingle;
  t.CloseButtonState = 1;
  t.BorderWidth = 2;
  t.BorderHeight = 2;
  t.ClientWidth = 100;
  EXPECT_TRUE(same(dk::ToolbarCloseButtonRect(t), RECT{2, 2, 15, 15}));
  t.DockedVertically = true;
  EXPECT_TRUE(same(dk::ToolbarCloseButtonRect(t), RECT{89, 2, 102, 15}));
}

}  // namespace
