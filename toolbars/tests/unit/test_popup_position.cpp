// Where popups go: context menus at a point with each alignment, submenus that flip to the left
// and keep to it, drop-downs near the bottom, popups beside a vertical parent, a second monitor;
// with the animation direction of each case.
#include <gtest/gtest.h>

#include <vector>

#include "menu/dkpopup.h"

using namespace dk;

namespace {

constexpr RECT kScreen{0, 0, 1024, 768};

struct Case {
  const char* Name;
  bool Submenu;
  int Alignment;
  bool OppositeAsked;
  RECT Monitor;
  RECT Item;
  bool HasParent;
  bool Vertical;
  std::vector<RECT> ParentItems;
  POINT Proposed;
  SIZE Size;
  POINT Expected;
  bool ExpectedOpposite;
  uint8_t Direction;
};

TEST(PopupPosition, Table) {
  const RECT atRight{1000, 100, 1000, 100}, atLeft{50, 100, 50, 100};
  const RECT button{100, 700, 150, 722}, button2{150, 700, 200, 722};
  const std::vector<RECT> column{{0, 100, 40, 140}, {0, 140, 40, 180}, {0, 180, 40, 220}};
  const std::vector<Case> cases = {
      {"context menu at the right edge flips left of the point", false, 0, false, kScreen, atRight, false, false, {},
       {1000, 100}, {150, 200}, {850, 100}, false, pdDownward | pdLeftward},
      {"right-aligned near the left edge flips right of the point", false, 1, false, kScreen, atLeft, false, false, {},
       {-100, 100}, {150, 200}, {50, 100}, false, pdDownward | pdRightward},
      {"centred at the right edge is pushed in", false, 2, false, kScreen, atRight, false, false, {}, {925, 100},
       {150, 200}, {874, 100}, false, pdDownward},
      {"context menu near the bottom opens above the point", false, 0, false, kScreen, RECT{300, 700, 300, 700}, false,
       false, {}, {300, 700}, {150, 200}, {300, 500}, false, pdUpward | pdRightward},
      {"submenu without room on the right opens left", true, 0, false, kScreen, RECT{900, 100, 1000, 117}, true, false,
       {}, {997, 97}, {150, 200}, {753, 97}, true, pdLeftward},
      {"a submenu of a left-opened one prefers the left", true, 0, true, kScreen, RECT{300, 150, 440, 167}, true, false,
       {}, {437, 147}, {150, 200}, {153, 147}, true, pdLeftward},
      {"the left asked for falls off the monitor: right again", true, 0, true, kScreen, RECT{100, 150, 240, 167}, true,
       false, {}, {237, 147}, {150, 200}, {237, 147}, false, pdRightward},
      {"neither side fits: left, held at the monitor's left", true, 0, true, RECT{0, 0, 400, 768},
       RECT{100, 150, 240, 167}, true, false, {}, {237, 147}, {300, 200}, {0, 147}, true, pdLeftward},
      {"submenu near the bottom aligns its bottom with the item", true, 0, false, kScreen, RECT{300, 700, 440, 717},
       true, false, {}, {437, 697}, {150, 200}, {437, 520}, false, pdRightward},
      {"toolbar drop-down near the bottom opens above", false, 0, false, kScreen, button, true, false, {button, button2},
       {100, 722}, {150, 200}, {100, 500}, false, pdUpward},
      {"too tall to open above: pushed up and beside the item", false, 0, false, kScreen, button, true, false,
       {button, button2}, {100, 722}, {150, 740}, {150, 28}, false, pdRightward},
      {"beside a vertical parent, off its items", false, 0, false, kScreen, column[1], true, true, column, {-150, 140},
       {150, 200}, {40, 140}, false, pdRightward},
      {"second monitor: stays in it near its bottom right", false, 0, false, RECT{1024, 0, 2048, 768},
       RECT{2000, 700, 2000, 700}, false, false, {}, {2000, 700}, {150, 200}, {1850, 500}, false,
       pdUpward | pdLeftward},
      {"second monitor: right-aligned at its left edge flips right", false, 1, false, RECT{1024, 0, 2048, 768},
       RECT{1050, 100, 1050, 100}, false, false, {}, {900, 100}, {150, 200}, {1050, 100}, false,
       pdDownward | pdRightward},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TDkPopupPosition p;
    p.PositionAsSubmenu = c.Submenu;
    p.Alignment = static_cast<uint8_t>(c.Alignment);
    p.Opposite = c.OppositeAsked;
    p.MonitorRect = c.Monitor;
    p.ParentItemRect = c.Item;
    p.BorderX = p.BorderY = 3;
    p.X = c.Proposed.x;
    p.Y = c.Proposed.y;
    p.Width = c.Size.cx;
    p.Height = c.Size.cy;
    TDkPopupParent parent;
    parent.Exists = c.HasParent;
    parent.Vertical = c.Vertical;
    parent.ShownItems = c.ParentItems;
    AdjustPopupPositionOf(p, parent);
    EXPECT_EQ(p.X, c.Expected.x);
    EXPECT_EQ(p.Y, c.Expected.y);
    if (c.Submenu) EXPECT_EQ(p.Opposite, c.ExpectedOpposite);
    EXPECT_EQ(p.AnimationDirection, c.Direction);
    EXPECT_GE(p.X, c.Monitor.left);
    EXPECT_LE(p.Y + p.Height, c.Monitor.bottom);
    EXPECT_TRUE(p.PlaySound);
  }
}

}  // namespace
