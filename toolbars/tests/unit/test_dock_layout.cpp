// The dock's row layout over plain member descriptors: rows of their own, squeezed rows, wrapping,
// offsets with gaps and overlaps, room for a dragged window, shrinking, stretching, the order of
// equal keys and the thickness across.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dock/dkdock_layout.h"

using namespace dk;

namespace {

TDkLayoutBar Bar(int row, int pos, int length, int thickness = 22) {
  TDkLayoutBar b;
  b.DockRow = row;
  b.DockPos = pos;
  b.NaturalLength = length;
  b.BaseThickness = thickness;
  b.ClientThickness = thickness;
  return b;
}
TDkLayoutBar Shrinking(TDkLayoutBar b, TDkShrinkMode mode, int least) {
  b.Shrink = mode;
  b.MinLength = least;
  return b;
}
TDkLayoutBar Hidden(TDkLayoutBar b) {
  b.Shown = false;
  return b;
}
TDkLayoutBar Full(TDkLayoutBar b) {
  b.FullSize = true;
  return b;
}
TDkLayoutBar Stretched(TDkLayoutBar b) {
  b.Stretch = true;
  return b;
}
TDkLayoutBar NewRow(TDkLayoutBar b) {
  b.NewRowWanted = true;
  return b;
}

struct Case {
  std::string Name;
  std::vector<TDkLayoutBar> Bars;
  int RowSpace;
  bool LimitToOneRow;
  int Dragged;
  bool Splitting;
  // Expected per member: row, offset, length (shown members; hidden ones: row only).
  std::vector<int> Rows, Offsets, Lengths;
  std::vector<int> RowThickness;
};

TDkLayoutResult RunCase(const Case& c, std::vector<int>* relayouts = nullptr) {
  TDkLayoutRequest r;
  r.Bars = c.Bars;
  r.RowSpace = c.RowSpace;
  r.LimitToOneRow = c.LimitToOneRow;
  r.Dragged = c.Dragged;
  r.DragSplitting = c.Splitting;
  return LayoutDock(r, [&](int bar, int size) {
    if (relayouts) relayouts->push_back(bar);
    return c.Bars[bar].BaseThickness;
  });
}

const std::vector<Case>& Cases() {
  static const std::vector<Case> cases{
      {"row of 22-pixel windows is 26 thick", {Bar(0, 0, 50), Bar(0, 60, 50)}, 300, false, -1, false,
       {0, 0}, {0, 60}, {50, 50}, {26}},
      {"full-size window gets a row of its own and spans it", {Bar(0, 0, 50), Full(Bar(0, 10, 80, 18))}, 300, false, -1,
       false, {1, 0}, {0, 0}, {50, 300}, {22, 26}},
      {"wrap at the first window that overflows", {Bar(0, 0, 40), Bar(0, 40, 40), Bar(0, 80, 40)}, 100, false, -1,
       false, {0, 0, 1}, {0, 40, 60}, {40, 40, 40}, {26, 26}},
      {"the first window of a row never wraps", {Bar(0, 0, 150)}, 100, false, -1, false, {0}, {0}, {150}, {26}},
      {"one row: chevron windows shrink, wrap windows do not when shared",
       {Shrinking(Bar(0, 0, 60), TDkShrinkMode::dksmChevron, 20), Shrinking(Bar(0, 60, 60), TDkShrinkMode::dksmWrap, 20),
        Bar(0, 120, 30)},
       100, true, -1, false, {0, 0, 0}, {0, 20, 80}, {20, 60, 30}, {26}},
      {"a wrap window alone in its row shrinks", {Shrinking(Bar(0, 0, 150), TDkShrinkMode::dksmWrap, 50)}, 100, false,
       -1, false, {0}, {0}, {100}, {26}},
      {"chevron window shrinks no further than its minimum", {Shrinking(Bar(0, 0, 150), TDkShrinkMode::dksmChevron, 120)},
       100, false, -1, false, {0}, {0}, {120}, {26}},
      {"a wanted offset leaves a gap", {Bar(0, 30, 50)}, 200, false, -1, false, {0}, {30}, {50}, {26}},
      {"an overlapping window is pushed behind the previous one", {Bar(0, 0, 50), Bar(0, 20, 50)}, 200, false, -1, false,
       {0, 0}, {0, 50}, {50, 50}, {26}},
      {"gaps close from the end when the row is too long", {Bar(0, 0, 50), Bar(0, 80, 50), Bar(0, 170, 50)}, 200, false,
       -1, false, {0, 0, 0}, {0, 80, 150}, {50, 50, 50}, {26}},
      {"a stretch window takes the next gap", {Stretched(Bar(0, 0, 40)), Bar(0, 100, 40)}, 200, false, -1, false, {0, 0},
       {0, 100}, {100, 40}, {26}},
      {"a stretch window last in its row reaches the end", {Bar(0, 0, 40), Stretched(Bar(0, 50, 40))}, 200, false, -1,
       false, {0, 0}, {0, 40}, {40, 160}, {26}},
      {"empty rows are squeezed out", {Bar(3, 0, 50), Bar(7, 0, 50)}, 200, false, -1, false, {0, 1}, {0, 0}, {50, 50},
       {26, 26}},
      {"a hidden member keeps its row", {Bar(0, 0, 50), Hidden(Bar(1, 0, 50)), Bar(2, 0, 50)}, 200, false, -1, false,
       {0, 1, 2}, {0, 0, 0}, {50, 0, 50}, {26, 0, 26}},
      {"wrapping moves a later hidden member's row but not its shown row",
       {Bar(0, 0, 60), Bar(0, 60, 60), Hidden(Bar(1, 0, 50))}, 100, false, -1, false, {0, 1, 2}, {0, 40, 0},
       {60, 60, 0}, {26, 26, 0}},
      {"a new-row request puts the window above the others of its row", {Bar(0, 0, 50), NewRow(Bar(0, 60, 50))}, 200,
       false, -1, false, {1, 0}, {0, 60}, {50, 50}, {26, 26}},
      {"no new row with one row only", {Bar(0, 0, 50), NewRow(Bar(0, 60, 50))}, 200, true, -1, false, {0, 0}, {0, 60},
       {50, 50}, {26}},
      {"room for the dragged window: earlier gaps move behind it",
       {Bar(0, 20, 50), Bar(0, 40, 50), Bar(0, 150, 50)}, 300, false, 1, false, {0, 0, 0}, {0, 50, 150}, {50, 50, 50},
       {26}},
      {"the dragged window pushes into a chevron window before it",
       {Shrinking(Bar(0, 0, 60), TDkShrinkMode::dksmChevron, 20), Bar(0, 30, 60)}, 100, false, 1, false, {0, 0},
       {0, 40}, {40, 60}, {26}},
      {"the row is as thick as its thickest window plus 4", {Bar(0, 0, 50, 30), Bar(0, 50, 50, 22)}, 200, false, -1,
       false, {0, 0}, {0, 50}, {50, 50}, {34}},
  };
  return cases;
}

TEST(DockLayout, TableOfCases) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.Name);
    TDkLayoutResult r = RunCase(c);
    ASSERT_EQ(r.Slots.size(), c.Bars.size());
    for (size_t i = 0; i < c.Bars.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(r.Slots[i].Row, c.Rows[i]);
      if (!c.Bars[i].Shown) {
        EXPECT_EQ(r.Slots[i].ShownRow, -1);
        EXPECT_FALSE(r.Places[i].Moved);
        continue;
      }
      EXPECT_EQ(r.Slots[i].ShownRow, c.Rows[i]);
      EXPECT_EQ(r.Places[i].Along, c.Offsets[i]);
      EXPECT_EQ(r.Places[i].Length, c.Lengths[i]);
    }
    EXPECT_EQ(r.RowThickness, c.RowThickness);
    int sum = 0;
    for (int t : c.RowThickness) sum += t;
    EXPECT_EQ(r.Thickness, sum);
  }
}

TEST(DockLayout, RowsLieAcrossTheDockOneAfterAnother) {
  TDkLayoutRequest r;
  r.Bars = {Bar(0, 0, 50, 22), Bar(1, 0, 50, 30), Bar(2, 0, 50, 22)};
  r.RowSpace = 100;
  TDkLayoutResult res = LayoutDock(r, nullptr);
  EXPECT_EQ(res.Places[0].Cross, 0);
  EXPECT_EQ(res.Places[1].Cross, 26);
  EXPECT_EQ(res.Places[2].Cross, 60);
  EXPECT_EQ(res.Places[1].Thickness, 34);
  EXPECT_EQ(res.Thickness, 86);
}

// Equal keys come out as the quicksort leaves them (here: reversed), and the offsets follow.
TEST(DockLayout, EqualKeysInQuicksortOrder) {
  TDkLayoutRequest r;
  r.Bars = {Bar(0, 0, 30), Bar(0, 0, 40), Bar(0, 0, 50)};
  r.RowSpace = 300;
  TDkLayoutResult res = LayoutDock(r, nullptr);
  EXPECT_EQ(res.Order, (std::vector<int>{2, 1, 0}));
  EXPECT_EQ(res.Places[2].Along, 0);
  EXPECT_EQ(res.Places[1].Along, 50);
  EXPECT_EQ(res.Places[0].Along, 90);
}

TEST(DockLayout, SplitModePutsTheDraggedWindowBackAtItsIndex) {
  std::vector<TDkLayoutBar> bars{Bar(0, 0, 30), Bar(0, 100, 30), Bar(0, 50, 30)};
  EXPECT_EQ(SortedMemberOrder(bars, 1, false), (std::vector<int>{0, 2, 1}));
  EXPECT_EQ(SortedMemberOrder(bars, 1, true), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(SortedMemberOrder(bars, -1, true), (std::vector<int>{0, 2, 1}));
}

TEST(DockLayout, DraggedWindowMaySplitOnlyOnASharedOverfullRow) {
  auto run = [](std::vector<TDkLayoutBar> bars, int space) {
    TDkLayoutRequest r;
    r.Bars = std::move(bars);
    r.RowSpace = space;
    r.Dragged = 0;
    return LayoutDockRows(r).DragMaySplit;
  };
  EXPECT_TRUE(run({Bar(0, 0, 60), Shrinking(Bar(0, 60, 60), TDkShrinkMode::dksmChevron, 20)}, 100));
  EXPECT_FALSE(run({Bar(0, 0, 60), Bar(0, 60, 30)}, 100));                                      // not over-full
  EXPECT_FALSE(run({Shrinking(Bar(0, 0, 150), TDkShrinkMode::dksmChevron, 20)}, 100));          // alone
  EXPECT_FALSE(run({Bar(0, 0, 60), Shrinking(Bar(1, 60, 90), TDkShrinkMode::dksmChevron, 20)}, 100));  // other row
}

// Across the rows: a shrinking window whose assigned length changed lays itself out again; a wrap
// window that stays short keeps its present thickness; others take their base size.
TEST(DockLayout, ThicknessAcrossFromRelayoutPresentOrBaseSize) {
  TDkLayoutRequest r;
  TDkLayoutBar chevron = Shrinking(Bar(0, 0, 150, 22), TDkShrinkMode::dksmChevron, 40);
  TDkLayoutBar wrap = Shrinking(Bar(1, 0, 150, 22), TDkShrinkMode::dksmWrap, 40);
  wrap.CurrentSize = 100;  // already short: no relayout
  wrap.ClientThickness = 44;
  TDkLayoutBar plain = Bar(2, 0, 50, 22);
  r.Bars = {chevron, wrap, plain};
  r.RowSpace = 100;
  std::vector<int> asked;
  TDkLayoutResult res = LayoutDock(r, [&](int bar, int size) {
    asked.push_back(bar);
    EXPECT_EQ(size, 100);
    return 18;
  });
  EXPECT_EQ(asked, (std::vector<int>{0}));
  EXPECT_TRUE(res.Slots[0].Relayout);
  EXPECT_FALSE(res.Slots[1].Relayout);
  EXPECT_EQ(res.Places[0].CurrentSize, 100);
  EXPECT_EQ(res.Places[0].OwnThickness, 18);
  EXPECT_EQ(res.Places[1].OwnThickness, 44);
  EXPECT_EQ(res.Places[2].OwnThickness, 22);
  EXPECT_EQ(res.Places[2].CurrentSize, 0);
  EXPECT_EQ(res.RowThickness, (std::vector<int>{22, 48, 26}));
}

TEST(DockLayout, NegativeRowSpaceCountsAsNothingAndStillPlacesTheFirstWindow) {
  TDkLayoutRequest r;
  r.Bars = {Bar(0, -1, 50), Bar(0, 5, 50)};
  r.RowSpace = 0;
  TDkLayoutResult res = LayoutDock(r, nullptr);
  EXPECT_EQ(res.Slots[0].Row, 0);
  EXPECT_EQ(res.Slots[1].Row, 1);
  EXPECT_EQ(res.Places[0].Along, 0);
  EXPECT_EQ(res.Places[1].Along, 0);  // an over-full row pulls the wanted offset back
}

}  // namespace
