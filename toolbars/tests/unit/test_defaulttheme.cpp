// The Default theme's answers as tables: metrics, colours by view type and item state with
// injected flags and colours, margins, border sizes, button states, the gripper and grip-line
// geometry, separator lines; and the theme object with its registration.
#include <gtest/gtest.h>
#include <windows.h>

#include "platform/colours.h"
#include "platform/sysqueries.h"
#include "theme/dkxdefaulttheme.h"
#include "theme/themeregistry.h"
#include "theme/thememanager.h"

namespace {

using cl::TColor;
using dk::TDefaultLook;
using dk::TDkxItemPaintState;
using dk::TDkxMargins;

// Colours no system colour equals, so every answer names its source.
constexpr TColor kBar = 0x010203, kStatus = 0x040506, kPanel = 0x070809, kMenu = 0x0A0B0C, kMenuText = 0x0D0E0F;

TDefaultLook LookWith(bool styles, bool flat) {
  TDefaultLook l;
  l.VisualStyles = styles;
  l.FlatMenus = flat;
  l.BarFace = kBar;
  l.StatusFace = kStatus;
  l.PanelFace = kPanel;
  l.MenuColour = kMenu;
  l.MenuTextColour = kMenuText;
  return l;
}

TDkxItemPaintState Item(int32_t viewType, int32_t options, bool enabled, uint8_t hover = dk::hvNone) {
  TDkxItemPaintState s{};
  s.ViewType = viewType;
  s.Options = options;
  s.Enabled = enabled;
  s.Hover = hover;
  return s;
}

TEST(DefaultThemeRules, IntegerMetricsInBothLooks) {
  struct Case {
    int Id, Classic, Styled;
  } cases[] = {
      {10, 11, 7},  // the styled split part 5 wide, + 2
      {20, 8, 8},   {21, 3, 3},   {32, 1, 1},   {62, 1, 1},   {33, 2, 2},   {34, 2, 2},  {36, 2, 2},
      {60, 2, 2},   {61, 2, 2},   {37, 4, 4},   {50, 6, 6},   {65, 13, 13}, {66, 0, 0},  {35, -1, -1},
      {0, -1, -1},  {11, -1, -1}, {-5, -1, -1}, {999, -1, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(dk::DefaultIntegerMetric(c.Id, -1), c.Classic) << c.Id;
    EXPECT_EQ(dk::DefaultIntegerMetric(c.Id, 5), c.Styled) << c.Id;
  }
}

TEST(DefaultThemeRules, BooleanMetrics) {
  for (int id : {0, 1, 2, 5, 6, 7, 100}) {
    EXPECT_FALSE(dk::DefaultBooleanMetric(id, false)) << id;
    EXPECT_EQ(dk::DefaultBooleanMetric(id, true), id == 5) << id;
  }
}

TEST(DefaultThemeRules, ViewColourByViewType) {
  const TDefaultLook look = LookWith(false, false);
  struct Case {
    int32_t Type;
    TColor Colour;
  } cases[] = {
      {dk::vtToolbar, kBar},
      {dk::vtMenuBar, kBar},
      {dk::vtToolbar | dk::vtFloating | dk::vtResizable, kBar},
      {dk::vtPopupMenu, kMenu},
      {dk::vtListPopup, cl::clWindow},
      {dk::vtToolBoxPopup, kBar},
      {dk::vtChevronPopup, kMenu},
      {0x2010, kBar},  // another popup
      {dk::vtDockPanel, kPanel},
      {dk::vtStatusBar, kStatus},
      {0, cl::clBtnFace},
  };
  for (const Case& c : cases) EXPECT_EQ(dk::DefaultViewColour(look, c.Type), c.Colour) << std::hex << c.Type;
}

TEST(DefaultThemeRules, ItemColour) {
  struct Case {
    bool Styles;
    TDkxItemPaintState Item;
    TColor Colour;
  } cases[] = {
      {false, Item(dk::vtPopupMenu, 0, true, dk::hvMouse), cl::clHighlight},
      {false, Item(dk::vtPopupMenu, 0, false, dk::hvKeyboard), cl::clHighlight},
      {true, Item(dk::vtPopupMenu, 0, true, dk::hvMouse), kMenu},
      {false, Item(dk::vtPopupMenu, 0, true), kMenu},
      {false, Item(dk::vtPopupMenu, dk::ioToolbarStyle, true, dk::hvMouse), kMenu},
      {false, Item(dk::vtToolBoxPopup, dk::ioToolbarStyle, true, dk::hvMouse), kBar},
      {false, Item(dk::vtToolbar, dk::ioToolbarStyle, true, dk::hvMouse), kBar},
      {false, Item(dk::vtStatusBar, 0, true, dk::hvMouse), kStatus},
  };
  for (const Case& c : cases)
    EXPECT_EQ(dk::DefaultItemColour(LookWith(c.Styles, false), c.Item), c.Colour)
        << std::hex << c.Item.ViewType << " " << int(c.Item.Hover) << " styles " << c.Styles;
}

TEST(DefaultThemeRules, ItemTextColour) {
  const int32_t tb = dk::ioToolbarStyle, active = dk::ioAppActive;
  struct Case {
    bool Flat;
    TDkxItemPaintState Item;
    TColor Colour;
  } cases[] = {
      {false, Item(dk::vtToolbar, tb | active, false), cl::clGrayText},
      {true, Item(dk::vtPopupMenu, active, false, dk::hvMouse), cl::clGrayText},
      // menu style
      {false, Item(dk::vtPopupMenu, active, true, dk::hvMouse), cl::clHighlightText},
      {false, Item(dk::vtPopupMenu, active, true), kMenuText},
      {false, Item(dk::vtPopupMenu, 0, true), kMenuText},  // inactive, but no menu bar
      // a menu bar with flat menus
      {true, Item(dk::vtMenuBar, tb | active, true, dk::hvMouse), cl::clHighlightText},
      {true, Item(dk::vtMenuBar, tb | active, true), kMenuText},
      {true, Item(dk::vtMenuBar, tb, true), cl::clGrayText},
      // toolbar style otherwise
      {false, Item(dk::vtMenuBar, tb | active, true, dk::hvMouse), cl::clBtnText},
      {false, Item(dk::vtMenuBar, tb, true), cl::clGrayText},
      {false, Item(dk::vtToolbar, tb, true, dk::hvMouse), cl::clBtnText},
      {true, Item(dk::vtToolbar, tb | active, true, dk::hvMouse), cl::clBtnText},
  };
  for (const Case& c : cases)
    EXPECT_EQ(dk::DefaultItemTextColour(LookWith(false, c.Flat), c.Item), c.Colour)
        << std::hex << c.Item.ViewType << " options " << c.Item.Options << " enabled " << c.Item.Enabled << " hover "
        << int(c.Item.Hover) << " flat " << c.Flat;
}

TEST(DefaultThemeRules, ItemImageBackColour) {
  struct Case {
    bool Flat;
    TDkxItemPaintState Item;
    TColor Colour;
  } cases[] = {
      {true, Item(dk::vtMenuBar, 1, true, dk::hvMouse), cl::clHighlight},
      {true, Item(dk::vtMenuBar, 1, true), kBar},
      {true, Item(dk::vtChevronPopup, 0, true), kBar},
      {true, Item(dk::vtPopupMenu, 0, true, dk::hvKeyboard), kBar},
      {true, Item(dk::vtPopupMenu, 0, true), kMenu},
      {false, Item(dk::vtMenuBar, 1, true, dk::hvMouse), kBar},
      {false, Item(dk::vtChevronPopup, 0, true), kMenu},
      {false, Item(dk::vtPopupMenu, 0, true, dk::hvMouse), kMenu},
  };
  for (const Case& c : cases)
    EXPECT_EQ(dk::DefaultItemImageBackColour(LookWith(false, c.Flat), c.Item), c.Colour)
        << std::hex << c.Item.ViewType << " hover " << int(c.Item.Hover) << " flat " << c.Flat;
}

TEST(DefaultThemeRules, ImageShiftWhenPushedOrSelected) {
  TDkxItemPaintState s = Item(dk::vtToolbar, 1, true, dk::hvMouse);
  EXPECT_EQ(dk::DefaultImageShift(s).x, 0);
  s.Pushed = true;
  EXPECT_EQ(dk::DefaultImageShift(s).x, 1);
  EXPECT_EQ(dk::DefaultImageShift(s).y, 1);
  s.Pushed = false;
  s.Selected = true;
  EXPECT_EQ(dk::DefaultImageShift(s).y, 1);
}

TEST(DefaultThemeRules, Margins) {
  EXPECT_EQ(dk::ClassicMargins(1), (TDkxMargins{2, 2, 2, 2}));
  EXPECT_EQ(dk::ClassicMargins(2), (TDkxMargins{0, 0, 2, 2}));
  EXPECT_EQ(dk::ClassicMargins(3), (TDkxMargins{1, 3, 1, 1}));  // left 1, right 3, top and bottom 1
  EXPECT_EQ(dk::ClassicMargins(0), (TDkxMargins{}));
  EXPECT_EQ(dk::ClassicMargins(4), (TDkxMargins{}));
  // The style's content margins, or 2 on each side when they cannot be read.
  EXPECT_EQ(dk::ToolbarItemMargins(true, MARGINS{0, 0, 0, 0}), (TDkxMargins{0, 0, 0, 0}));
  EXPECT_EQ(dk::ToolbarItemMargins(true, MARGINS{1, 2, 3, 4}), (TDkxMargins{1, 2, 3, 4}));
  EXPECT_EQ(dk::ToolbarItemMargins(false, MARGINS{9, 9, 9, 9}), (TDkxMargins{2, 2, 2, 2}));
  // The status pane's margins from a 100 x 100 rectangle and its content.
  EXPECT_EQ(dk::MarginsBetween(RECT{0, 0, 100, 100}, RECT{1, 2, 97, 99}), (TDkxMargins{1, 3, 2, 1}));
  // Handed out in the call's order: left, top, right, bottom.
  RECT r = dk::MarginsRect(TDkxMargins{1, 3, 2, 4});
  EXPECT_EQ(r.left, 1);
  EXPECT_EQ(r.top, 2);
  EXPECT_EQ(r.right, 3);
  EXPECT_EQ(r.bottom, 4);
}

TEST(DefaultThemeRules, ViewBorderSizeAndMargins) {
  const POINT fixed{3, 4}, sizing{5, 6};
  struct Case {
    int32_t Type;
    POINT Size;
    TDkxMargins Margins;
  } cases[] = {
      {dk::vtPopupMenu, {3, 3}, {}},
      {dk::vtChevronPopup, {3, 3}, {}},
      {dk::vtToolBoxPopup, {3, 3}, {}},
      {dk::vtListPopup, {1, 1}, {}},
      {dk::vtToolbar, {2, 2}, {}},
      {dk::vtMenuBar, {2, 2}, {}},
      {dk::vtToolbar | dk::vtEmbeddedButtons, {2, 2}, {}},
      {dk::vtToolbar | dk::vtFloating, fixed, {4, 4, 2, 1}},
      {dk::vtToolbar | dk::vtFloating | dk::vtResizable, sizing, {4, 4, 2, 1}},
      {dk::vtToolbar | dk::vtResizable, {2, 2}, {}},
      {dk::vtDockPanel, {2, 2}, {}},
      {dk::vtDockPanel | dk::vtFloating, fixed, {}},
      {dk::vtStatusBar, {0, 0}, {}},
      {0, {0, 0}, {}},
  };
  for (const Case& c : cases) {
    POINT s = dk::DefaultViewBorderSize(c.Type, fixed, sizing);
    EXPECT_EQ(s.x, c.Size.x) << std::hex << c.Type;
    EXPECT_EQ(s.y, c.Size.y) << std::hex << c.Type;
    EXPECT_EQ(dk::DefaultViewMargins(c.Type), c.Margins) << std::hex << c.Type;
  }
}

TEST(DefaultThemeRules, PanelFaceBlendsWithTheWindowColour) {
  EXPECT_EQ(dk::PanelFaceFor(0x000000), dk::MixColours(0x000000, cl::clWindow, 64));
  EXPECT_EQ(dk::PanelFaceFor(cl::RGBColor(255, 255, 255)), dk::MixColours(0xFFFFFF, cl::clWindow, 64));
}

TEST(DefaultThemeRules, ToolbarPartsAndStates) {
  struct Case {
    bool Enabled, Pushed, Selected;
    uint8_t Hover;
    int State;
  } cases[] = {
      {true, false, false, dk::hvNone, 1},  {true, false, false, dk::hvMouse, 2},
      {true, false, false, dk::hvKeyboard, 2}, {true, true, false, dk::hvMouse, 3},
      {true, true, true, dk::hvNone, 3},    {true, false, true, dk::hvNone, 5},
      {true, false, true, dk::hvMouse, 6},  {false, false, false, dk::hvNone, 4},
      {false, true, true, dk::hvMouse, 4},  {false, false, false, dk::hvKeyboard, 2},
  };
  for (const Case& c : cases) {
    TDkxItemPaintState s = Item(dk::vtToolbar, 1, c.Enabled, c.Hover);
    s.Pushed = c.Pushed;
    s.Selected = c.Selected;
    EXPECT_EQ(dk::ToolbarButtonState(s), c.State)
        << c.Enabled << c.Pushed << c.Selected << " hover " << int(c.Hover);
    EXPECT_EQ(dk::ItemIsHot(s), (c.Enabled && c.Hover) || (!c.Enabled && c.Hover == dk::hvKeyboard));
  }
  TDkxItemPaintState s{};
  for (uint8_t part = 0; part < 4; ++part) {
    s.ButtonPart = part;
    EXPECT_EQ(dk::ToolbarButtonPart(s), part + 1);
  }
  EXPECT_TRUE(dk::IsEmbeddedView(dk::vtToolbar | dk::vtEmbeddedButtons));
  EXPECT_FALSE(dk::IsEmbeddedView(dk::vtToolbar));
  EXPECT_FALSE(dk::IsEmbeddedView(dk::vtPopupMenu | dk::vtEmbeddedButtons));
}

dk::TDkxToolbarPaintInfo Toolbar(bool vertical, int32_t style, int32_t close, int clientW, int clientH) {
  dk::TDkxToolbarPaintInfo t{};
  t.DockedVertically = vertical;
  t.DockAllowsDrag = true;
  t.BorderWidth = t.BorderHeight = 2;
  t.ClientWidth = clientW;
  t.ClientHeight = clientH;
  t.DragHandleStyle = style;
  t.CloseButtonState = close;
  return t;
}

bool Same(const RECT& a, const RECT& b) { return EqualRect(&a, &b) != FALSE; }
std::string Text(const RECT& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
         std::to_string(r.bottom);
}

TEST(DefaultThemeRules, DragHandleStripAndGripper) {
  const RECT window{0, 0, 100, 30};
  // A horizontal dock: the strip left of the client area, the gripper along it.
  dk::TDkxToolbarPaintInfo t = Toolbar(false, dk::dhSingle, 0, 80, 22);
  RECT strip = dk::DragHandleStrip(window, t);
  EXPECT_TRUE(Same(strip, RECT{2, 2, 8, 24})) << Text(strip);
  // Length 22: 20 + 3 = 23; bit 1 of 22 set: starts at the strip's top.
  EXPECT_TRUE(Same(dk::RebarGripperRect(strip, t), RECT{2, 2, 8, 25})) << Text(dk::RebarGripperRect(strip, t));
  t.ClientHeight = 21;  // 20 + 3 again, bit 1 of 21 clear: one pixel earlier
  strip = dk::DragHandleStrip(window, t);
  EXPECT_TRUE(Same(dk::RebarGripperRect(strip, t), RECT{2, 1, 8, 24})) << Text(dk::RebarGripperRect(strip, t));
  // A double handle is 9 wide: the band of 6 centred in it.
  t.DragHandleStyle = dk::dhDouble;
  strip = dk::DragHandleStrip(window, t);
  EXPECT_EQ(strip.right - strip.left, 9);
  EXPECT_EQ(dk::RebarGripperRect(strip, t).left, 3);
  // With a close button (14) the gripper starts below it and is shorter by 15.
  t = Toolbar(false, dk::dhSingle, 1, 80, 40);
  strip = dk::DragHandleStrip(window, t);
  EXPECT_TRUE(Same(strip, RECT{2, 2, 16, 42})) << Text(strip);
  // 40 - 15 = 25: 24 + 3 = 27, bit 1 of 25 clear: from 2 + 15 - 1.
  EXPECT_TRUE(Same(dk::RebarGripperRect(strip, t), RECT{6, 16, 12, 43})) << Text(dk::RebarGripperRect(strip, t));

  // A vertical dock: the strip above, the gripper across; 30 wide gives 28 + 2 from the left.
  t = Toolbar(true, dk::dhSingle, 0, 30, 80);
  strip = dk::DragHandleStrip(window, t);
  EXPECT_TRUE(Same(strip, RECT{2, 2, 32, 8})) << Text(strip);
  EXPECT_TRUE(Same(dk::RebarGripperRect(strip, t), RECT{2, 2, 32, 8})) << Text(dk::RebarGripperRect(strip, t));
  // No drag allowed: no strip.
  t.DockAllowsDrag = false;
  strip = dk::DragHandleStrip(window, t);
  EXPECT_EQ(strip.bottom - strip.top, 0);
}

TEST(DefaultThemeRules, ClassicGripLines) {
  const RECT window{0, 0, 100, 30};
  dk::TDkxToolbarPaintInfo t = Toolbar(false, dk::dhSingle, 0, 80, 22);
  std::vector<RECT> lines = dk::ClassicGripLines(dk::DragHandleStrip(window, t), t);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(Same(lines[0], RECT{2, 3, 5, 23})) << Text(lines[0]);  // at 0, one shorter at each end
  t.DragHandleStyle = dk::dhDouble;
  lines = dk::ClassicGripLines(dk::DragHandleStrip(window, t), t);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].left, 4);  // 2 in
  EXPECT_EQ(lines[1].left, 7);  // 3 further
  t.CloseButtonState = 1;
  lines = dk::ClassicGripLines(dk::DragHandleStrip(window, t), t);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].left, 7);   // 5 in with a close button
  EXPECT_EQ(lines[0].top, 17);   // below the button's 14
  t.DragHandleStyle = dk::dhSingle;
  lines = dk::ClassicGripLines(dk::DragHandleStrip(window, t), t);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].left, 4);  // 2 in
  // A vertical dock: horizontal lines, shorter at the right by the close button.
  t = Toolbar(true, dk::dhSingle, 1, 60, 80);
  lines = dk::ClassicGripLines(dk::DragHandleStrip(window, t), t);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(Same(lines[0], RECT{3, 4, 47, 7})) << Text(lines[0]);
  t.DragHandleStyle = dk::dhNone;
  t.CloseButtonState = 0;
  EXPECT_TRUE(dk::ClassicGripLines(dk::DragHandleStrip(window, t), t).empty());
}

TEST(DefaultThemeRules, SeparatorLines) {
  const RECT r{10, 20, 110, 30};
  struct Case {
    int32_t Type, Options;
    bool Horizontal, Break;
    RECT Line;
  } cases[] = {
      {dk::vtPopupMenu, 0, true, false, {22, 24, 98, 26}},              // menus: 12 each side
      {dk::vtToolbar, 1, true, true, {14, 24, 106, 26}},                // row break: 4
      {dk::vtToolbar | dk::vtFloating, 1, true, true, {11, 24, 109, 26}},  // floating: 1
      {dk::vtToolbar, 1, true, false, {10, 24, 110, 26}},
      {dk::vtToolbar, 1, false, false, {59, 20, 61, 30}},
      {dk::vtToolbar, 1, false, true, {59, 24, 61, 26}},
      {dk::vtToolbar | dk::vtFloating, 1, false, true, {59, 21, 61, 29}},
  };
  for (const Case& c : cases) {
    RECT line = dk::SeparatorLineRect(r, Item(c.Type, c.Options, true), c.Horizontal, c.Break);
    EXPECT_TRUE(Same(line, c.Line)) << std::hex << c.Type << " " << c.Horizontal << c.Break << ": " << Text(line);
  }
}

// The theme object itself, as the registry makes it.
class DefaultTheme : public testing::Test {
 protected:
  void SetUp() override {
    dk::ClearThemeRegistry();
    dk::RegisterDefaultTheme();
  }
  void TearDown() override {
    dk::ClearThemeRegistry();
    dk::RegisterDefaultTheme();  // as the start-up left it
  }
};

int Metric(int index) {
  switch (index) {
    case SM_CXFIXEDFRAME:
      return 3;
    case SM_CYFIXEDFRAME:
      return 4;
    case SM_CXSIZEFRAME:
      return 5;
    case SM_CYSIZEFRAME:
      return 6;
    default:
      return dk::RealSystemQueries().Metric(index);
  }
}

TEST_F(DefaultTheme, AcquiredByNameJoinsTheManagerAndAnswersTheClassicLook) {
  ASSERT_NE(dk::ThemeManager(), nullptr);
  const int listeners = dk::ThemeManager()->ListenerCount();
  dk::TDkxTheme* theme = dk::AcquireTheme("default");
  auto* d = dynamic_cast<dk::TDkxDefaultTheme*>(theme);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(theme->Name(), "Default");
  EXPECT_EQ(dk::ThemeManager()->ListenerCount(), listeners + 1);

  EXPECT_EQ(theme->PopupShadowKind(), 1);
  EXPECT_EQ(theme->IntegerMetric(10), 11);
  EXPECT_EQ(theme->IntegerMetric(20), 8);
  EXPECT_EQ(theme->IntegerMetric(21), 3);
  EXPECT_EQ(theme->IntegerMetric(35), -1);
  EXPECT_FALSE(theme->BooleanMetric(5));
  EXPECT_EQ(d->BarFace(), cl::clBtnFace);
  EXPECT_EQ(d->StatusFace(), cl::clBtnFace);
  EXPECT_EQ(d->PanelFace(), dk::MixColours(cl::clBtnFace, cl::clWindow, 64));
  EXPECT_EQ(theme->ViewColour(dk::vtToolbar), cl::clBtnFace);
  EXPECT_EQ(theme->ViewColour(dk::vtPopupMenu), dk::ThemeVariables().MenuColour);

  RECT m{};
  theme->MarginsFor(1, m);
  EXPECT_TRUE(Same(m, RECT{2, 2, 2, 2}));
  theme->MarginsFor(2, m);
  EXPECT_TRUE(Same(m, RECT{0, 2, 0, 2})) << Text(m);
  theme->MarginsFor(3, m);
  EXPECT_TRUE(Same(m, RECT{1, 1, 3, 1})) << Text(m);
  theme->ViewMargins(dk::vtToolbar | dk::vtFloating, m);
  EXPECT_TRUE(Same(m, RECT{4, 2, 4, 1})) << Text(m);

  dk::TQueriesOverride q;
  q->Metric = Metric;
  POINT s{};
  theme->ViewBorderSize(dk::vtToolbar | dk::vtFloating, s);
  EXPECT_EQ(s.x, 3);
  EXPECT_EQ(s.y, 4);
  theme->ViewBorderSize(dk::vtToolbar | dk::vtFloating | dk::vtResizable, s);
  EXPECT_EQ(s.x, 5);
  EXPECT_EQ(s.y, 6);

  // The metrics change refreshes the colours; the others leave them.
  cl::TMessage notice{dk::ThemeNotifyMessage, dk::tnMetrics, 0, 0};
  theme->Dispatch(notice);
  EXPECT_EQ(d->BarFace(), cl::clBtnFace);

  dk::ReleaseTheme(theme);
  EXPECT_EQ(theme, nullptr);
  EXPECT_EQ(dk::ThemeManager()->ListenerCount(), listeners);
}

TEST_F(DefaultTheme, RegisteredOnceByName) {
  EXPECT_TRUE(dk::IsThemeRegistered("Default"));
  EXPECT_THROW(dk::RegisterDefaultTheme(), dk::EDkxThemeError);
  EXPECT_EQ(dk::RegisteredThemeCount(), 1);
}

TEST(DefaultThemeFont, CaptionFontIsTheSmallCaptionFont) {
  NONCLIENTMETRICSA m{};
  m.cbSize = sizeof m;
  ASSERT_TRUE(SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof m, &m, 0));
  EXPECT_EQ(dk::DefaultThemeCaptionFont().Name(), m.lfSmCaptionFont.lfFaceName);
  EXPECT_EQ(dk::DefaultThemeCaptionFont().Height(), m.lfSmCaptionFont.lfHeight);
}

}  // namespace
