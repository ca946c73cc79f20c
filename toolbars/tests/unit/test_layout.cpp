// Placing a view's items: separators, wrapping and row breaks, the chevron's overflow rule, the
// empty view, popup scrolling, mirroring, line breaks, right alignment and same widths.
#include <gtest/gtest.h>

#include <vector>

#include "items/dklayout.h"

using namespace dk;

namespace {

TLayoutEntry Button(int w = 40, int h = 22) {
  TLayoutEntry e;
  e.Candidate = true;
  e.ToolbarSize = true;
  e.Width = w;
  e.Height = h;
  return e;
}
TLayoutEntry Separator() {
  TLayoutEntry e = Button(6, 6);
  e.Separator = true;
  return e;
}
TLayoutEntry Chevron() {
  TLayoutEntry e = Button(12, 22);
  e.Chevron = true;
  return e;
}
TLayoutParams Toolbar() {
  TLayoutParams p;
  p.Toolbar = true;
  return p;
}
std::vector<bool> Shown(const std::vector<TLayoutEntry>& e) {
  std::vector<bool> s;
  for (auto& x : e) s.push_back(x.Show);
  return s;
}
RECT R(int l, int t, int r, int b) { return RECT{l, t, r, b}; }
bool Same(const RECT& a, const RECT& b) { return EqualRect(&a, &b) != FALSE; }

TEST(Layout, AdjacentLeadingAndTrailingSeparatorsAreHidden) {
  std::vector<TLayoutEntry> e{Separator(), Button(), Separator(), Separator(), Button(), Separator()};
  TLayoutResult r = LayoutEntries(e, Toolbar());
  EXPECT_EQ(Shown(e), (std::vector<bool>{false, true, true, false, true, false}));
  EXPECT_EQ(r.Total.cx, 86);
  EXPECT_TRUE(Same(e[4].Rect, R(46, 0, 86, 22)));
  // A hidden item between two separators leaves one of them.
  std::vector<TLayoutEntry> f{Button(), Separator(), Button(), Separator(), Button()};
  f[2].Candidate = false;
  LayoutEntries(f, Toolbar());
  EXPECT_EQ(Shown(f), (std::vector<bool>{true, true, false, false, true}));
}

TEST(Layout, WrapLengthHundredGivesTwoRowsAtLeastHundredWide) {
  std::vector<TLayoutEntry> e{Button(), Button(), Button()};
  TLayoutParams p = Toolbar();
  p.WrapLength = 100;
  TLayoutResult r = LayoutEntries(e, p);
  EXPECT_TRUE(Same(e[0].Rect, R(0, 0, 40, 22)));
  EXPECT_TRUE(Same(e[1].Rect, R(40, 0, 80, 22)));
  EXPECT_TRUE(Same(e[2].Rect, R(0, 22, 40, 44)));
  EXPECT_GE(r.Total.cx, 100);
  EXPECT_EQ(r.Total.cy, 44);
  EXPECT_EQ(r.Base.cx, 120);  // the sum along, before wrapping
}

TEST(Layout, ASeparatorWhoseGroupDoesNotFitBecomesARowBreak) {
  std::vector<TLayoutEntry> e{Button(), Separator(), Button(), Button()};
  TLayoutParams p = Toolbar();
  p.WrapLength = 100;
  TLayoutResult r = LayoutEntries(e, p);
  EXPECT_TRUE(e[1].RowBreak);
  EXPECT_TRUE(Same(e[1].Rect, R(0, 22, r.Total.cx, 28)));  // 6 high across the whole toolbar
  EXPECT_TRUE(Same(e[2].Rect, R(0, 28, 40, 50)));
  EXPECT_TRUE(Same(e[3].Rect, R(40, 28, 80, 50)));
  EXPECT_EQ(r.Total.cx, 80);
  // A separator that never breaks rows stays in the row when the row did not wrap.
  std::vector<TLayoutEntry> f{Button(), Separator(), Button()};
  f[1].NoLineBreak = true;
  LayoutEntries(f, p);
  EXPECT_FALSE(f[1].RowBreak);
}

TEST(Layout, ChevronHidesTheLowestPriorityFirstAndKeepsOneItem) {
  std::vector<TLayoutEntry> e{Button(30), Button(30), Separator(), Button(30), Button(30), Chevron()};
  TLayoutParams p = Toolbar();
  p.ChevronSize = 12;
  p.AvailableLength = 80;
  p.Priority = {3, 0, 1, 4};  // item 3 first, item 4 last
  TLayoutResult r = LayoutEntries(e, p);
  EXPECT_TRUE(r.ChevronUsed);
  EXPECT_TRUE(r.ChevronEnabled);
  // 126 wide in 80 - 12: items 4 and 1 go (lowest priority first); the separator stays between 0 and 3.
  EXPECT_TRUE(e[4].OffEdge);
  EXPECT_TRUE(e[1].OffEdge);
  EXPECT_FALSE(e[0].OffEdge);
  EXPECT_FALSE(e[3].OffEdge);
  EXPECT_TRUE(e[5].Show);
  EXPECT_EQ(e[5].Rect.left, 68);  // max(available - chevron, extent)
  EXPECT_EQ(e[5].Rect.right - e[5].Rect.left, 12);

  // Far too little room: one non-separator stays.
  p.AvailableLength = 10;
  LayoutEntries(e, p);
  int shown = 0;
  for (auto& x : e)
    if (x.Show && !x.Separator && !x.Chevron) ++shown;
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(e[3].Show);  // the highest priority

  // Only controls hidden: the chevron stays disabled.
  std::vector<TLayoutEntry> c{Button(30), Button(30), Chevron()};
  c[1].Control = true;
  p.Priority.clear();
  p.AvailableLength = 50;
  TLayoutResult rc = LayoutEntries(c, p);
  EXPECT_TRUE(c[1].OffEdge);
  EXPECT_TRUE(rc.ChevronUsed);
  EXPECT_FALSE(rc.ChevronEnabled);
}

TEST(Layout, AnEmptyViewIs23By22) {
  std::vector<TLayoutEntry> none;
  TLayoutResult r = LayoutEntries(none, Toolbar());
  EXPECT_EQ(r.Base.cx, 23);
  EXPECT_EQ(r.Base.cy, 22);
  EXPECT_EQ(r.Total.cx, 23);
  EXPECT_EQ(r.Total.cy, 22);
}

TLayoutEntry MenuRow(int h = 20) {
  TLayoutEntry e;
  e.Candidate = true;
  e.Width = 50;
  e.Height = h;
  return e;
}

TEST(Layout, PopupRowsTakeTheFullWidthAndScrollUnderArrows) {
  std::vector<TLayoutEntry> e(10, MenuRow());
  e[3].Width = 80;
  TLayoutParams p;  // a popup
  p.MaximumHeight = 100;
  TLayoutResult r = LayoutEntries(e, p);
  EXPECT_EQ(e[0].Rect.right - e[0].Rect.left, 80);
  EXPECT_FALSE(r.TopArrow);
  EXPECT_TRUE(r.BottomArrow);
  EXPECT_EQ(r.Total.cy, 100);
  // Rows reaching below 100 - 19 are clipped.
  EXPECT_TRUE(e[3].Show);
  EXPECT_TRUE(e[4].Clipped && !e[4].Show);  // 80..100
  EXPECT_TRUE(e[9].Clipped);

  p.ScrollOffset = 40;
  r = LayoutEntries(e, p);
  EXPECT_TRUE(r.TopArrow);
  EXPECT_TRUE(r.BottomArrow);
  EXPECT_TRUE(Same(e[2].Rect, R(0, 0, 80, 20)));
  EXPECT_TRUE(e[2].Clipped);  // under the top arrow
  EXPECT_TRUE(e[3].Show);

  p.ScrollOffset = 1000;  // limited to total - maximum
  r = LayoutEntries(e, p);
  EXPECT_EQ(r.ScrollOffset, 100);
  EXPECT_FALSE(r.BottomArrow);
  EXPECT_TRUE(e[9].Show);

  p.MaximumHeight = 500;  // fits: no offset, no arrows
  r = LayoutEntries(e, p);
  EXPECT_EQ(r.ScrollOffset, 0);
  EXPECT_FALSE(r.TopArrow || r.BottomArrow);
}

TEST(Layout, VerticalColumnsAreMirroredSoNewOnesAppearLeft) {
  std::vector<TLayoutEntry> e{Button(22, 40), Button(22, 40), Button(22, 40)};
  TLayoutParams p = Toolbar();
  p.Orientation = TDkOrientation::Vertical;
  p.WrapLength = 100;
  TLayoutResult r = LayoutEntries(e, p);
  EXPECT_EQ(r.Total.cx, 44);
  EXPECT_TRUE(Same(e[0].Rect, R(22, 0, 44, 40)));
  EXPECT_TRUE(Same(e[1].Rect, R(22, 40, 44, 80)));
  EXPECT_TRUE(Same(e[2].Rect, R(0, 0, 22, 40)));
  EXPECT_EQ(r.Base.cy, 120);
}

TEST(Layout, AfterToolbarSizeItemsANewLineStarts) {
  TLayoutEntry wide = MenuRow();
  std::vector<TLayoutEntry> e{Button(30), Button(30), wide, MenuRow()};
  TLayoutParams p;  // a popup with two toolbar-size items on top
  LayoutEntries(e, p);
  EXPECT_TRUE(Same(e[0].Rect, R(0, 0, 30, 22)));
  EXPECT_TRUE(Same(e[1].Rect, R(30, 0, 60, 22)));
  EXPECT_EQ(e[2].Rect.top, 22);
  EXPECT_EQ(e[2].Rect.left, 0);
  EXPECT_EQ(e[3].Rect.top, 42);
}

TEST(Layout, RightAlignedItemsGoToTheRowEnd) {
  // The second row is pushed to the wrapped width; a row alone is as wide as itself.
  std::vector<TLayoutEntry> e{Button(), Button(), Button(30), Button(30)};
  e[2].RightAlign = true;
  TLayoutParams p = Toolbar();
  p.WrapLength = 100;
  LayoutEntries(e, p);
  EXPECT_TRUE(Same(e[1].Rect, R(40, 0, 80, 22)));
  EXPECT_TRUE(Same(e[2].Rect, R(40, 22, 70, 44)));
  EXPECT_TRUE(Same(e[3].Rect, R(70, 22, 100, 44)));
  std::vector<TLayoutEntry> f{Button(30), Button(30)};
  f[1].RightAlign = true;
  p.WrapLength = 0;
  LayoutEntries(f, p);
  EXPECT_TRUE(Same(f[1].Rect, R(30, 0, 60, 22)));
}

TEST(Layout, SameWidthItemsTakeTheWidestAndShortItemsAreCentred) {
  std::vector<TLayoutEntry> e{Button(30, 40), Button(50, 22), Button(20, 22)};
  e[0].SameWidth = e[1].SameWidth = true;
  TLayoutResult r = LayoutEntries(e, Toolbar());
  EXPECT_EQ(e[0].Rect.right - e[0].Rect.left, 50);
  EXPECT_EQ(r.Total.cx, 120);
  EXPECT_TRUE(Same(e[2].Rect, R(100, 9, 120, 31)));  // (40 - 22) / 2
}

TEST(Layout, FloatingMarginsAndStretchedSeparators) {
  std::vector<TLayoutEntry> e{Button(30, 40), Button(6, 6), Button(30)};
  e[1].Separator = true;
  TLayoutParams p = Toolbar();
  p.Orientation = TDkOrientation::Floating;
  p.Margins = R(4, 2, 4, 1);
  TLayoutResult r = LayoutEntries(e, p);
  EXPECT_EQ(e[0].Rect.left, 4);
  EXPECT_EQ(e[0].Rect.top, 2);
  EXPECT_EQ(e[1].Rect.bottom - e[1].Rect.top, 40);  // a separator spans the row
  EXPECT_EQ(r.Total.cx, 4 + 66 + 4);
  EXPECT_EQ(r.Total.cy, 2 + 40 + 1);
}

}  // namespace
