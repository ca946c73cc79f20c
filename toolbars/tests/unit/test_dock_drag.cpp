// The geometry of the drag and resize loops: the grab skew (a 1-pixel window included), the
// docking zone, the preview placement, the floating preview pulled into the work area, the row
// from the preview's centre, the split threshold and the resize edges and limits.
#include <gtest/gtest.h>

#include <vector>

#include "dock/dkdrag.h"

using namespace dk;

namespace {

bool Same(const RECT& a, const RECT& b) { return EqualRect(&a, &b) != FALSE; }

TEST(DockDrag, GrabSkewRunsFromNothingTo25AndSurvivesAOnePixelWindow) {
  EXPECT_EQ(GrabSkew(0, 50), 0);
  EXPECT_EQ(GrabSkew(49, 50), 25);
  EXPECT_EQ(GrabSkew(5, 11), 13);  // 12.5 rounds away from zero
  EXPECT_EQ(GrabSkew(0, 1), 0);    // starting size 1: the denominator stays 1
  EXPECT_EQ(GrabSkew(0, 0), 0);
  EXPECT_EQ(DragMulDiv(-25, 5, 10), -13);
}

TEST(DockDrag, PreviewScalesTheGrabPointIntoTheTargetSize) {
  EXPECT_TRUE(Same(DragPreviewRect(POINT{100, 100}, SIZE{50, 26}, POINT{0, 0}, SIZE{50, 26}), RECT{100, 100, 150, 126}));
  // The far corner grabbed stays under the cursor at the far corner of another size.
  EXPECT_TRUE(Same(DragPreviewRect(POINT{100, 100}, SIZE{101, 51}, POINT{49, 25}, SIZE{50, 26}), RECT{0, 50, 101, 101}));
  EXPECT_TRUE(Same(DragPreviewRect(POINT{100, 100}, SIZE{50, 26}, POINT{5, 3}, SIZE{11, 7}), RECT{75, 87, 125, 113}));
  // A 1-pixel start does not divide by zero and does not jump.
  EXPECT_TRUE(Same(DragPreviewRect(POINT{100, 100}, SIZE{50, 26}, POINT{0, 0}, SIZE{1, 1}), RECT{100, 100, 150, 126}));
}

TEST(DockDrag, DockingZoneSkewedByTheGrabPoint) {
  const RECT dock{100, 100, 400, 130};  // grown: 97, 97, 403, 133
  const SIZE start{50, 26};
  auto in = [&](POINT cursor, POINT grab, bool vertical = false, SIZE size = SIZE{50, 26}) {
    return InDockingZone(dock, vertical, cursor, grab, start, DragPreviewRect(cursor, size, grab, start));
  };
  // Grabbed at the top-left: the zone reaches 25 pixels before the grown left and top.
  EXPECT_TRUE(in(POINT{72, 110}, POINT{0, 0}));
  EXPECT_FALSE(in(POINT{71, 110}, POINT{0, 0}));
  EXPECT_TRUE(in(POINT{402, 110}, POINT{0, 0}));
  EXPECT_FALSE(in(POINT{403, 110}, POINT{0, 0}));
  EXPECT_TRUE(in(POINT{200, 80}, POINT{0, 0}));
  EXPECT_FALSE(in(POINT{200, 71}, POINT{0, 0}));
  EXPECT_FALSE(in(POINT{200, 133}, POINT{0, 0}));
  // Grabbed at the bottom-right: the zone moves 25 pixels the other way.
  EXPECT_FALSE(in(POINT{96, 110}, POINT{49, 25}));
  EXPECT_TRUE(in(POINT{97, 110}, POINT{49, 25}));
  EXPECT_TRUE(in(POINT{427, 110}, POINT{49, 25}));
  EXPECT_FALSE(in(POINT{428, 110}, POINT{49, 25}));
  EXPECT_TRUE(in(POINT{200, 157}, POINT{49, 25}));
  // A vertical dock also wants the cursor inside the grown rectangle across.
  EXPECT_FALSE(in(POINT{200, 80}, POINT{0, 0}, true));
  EXPECT_TRUE(in(POINT{200, 100}, POINT{0, 0}, true));
  // The preview has to meet the grown rectangle.
  SIZE thin{50, 10};
  EXPECT_FALSE(InDockingZone(dock, false, POINT{200, 80}, POINT{0, 0}, thin, DragPreviewRect(POINT{200, 80}, thin, POINT{0, 0}, thin)));
  EXPECT_TRUE(InDockingZone(dock, false, POINT{200, 90}, POINT{0, 0}, thin, DragPreviewRect(POINT{200, 90}, thin, POINT{0, 0}, thin)));
}

TEST(DockDrag, FloatingPreviewIsPulledBackIntoTheWorkArea) {
  const RECT work{0, 0, 1024, 768};
  const SIZE border{3, 3};
  const int top = 18;  // border and caption
  struct {
    RECT in, out;
  } cases[] = {
      {{300, 300, 400, 350}, {300, 300, 400, 350}},
      {{-200, 100, -100, 150}, {-93, 100, 7, 150}},     // right edge to the area's left
      {{1100, 100, 1200, 150}, {1017, 100, 1117, 150}},  // left edge to the area's right
      {{100, 800, 200, 850}, {100, 761, 200, 811}},      // top edge to the area's bottom
      {{100, -100, 200, -50}, {100, -14, 200, 36}},      // bottom edge to the area's top, then the top limit
      {{100, -10, 200, 40}, {100, -10, 200, 40}},        // the caption may stick out a little
      {{100, -20, 200, 30}, {100, -14, 200, 36}},
  };
  for (auto& c : cases) {
    RECT r = PullFloatingPreview(c.in, work, border, top);
    EXPECT_TRUE(Same(r, c.out)) << c.in.left << "," << c.in.top << " -> " << r.left << "," << r.top;
  }
  // With a tall caption the pull alone shows: the bottom edge lands on the area's top.
  EXPECT_TRUE(Same(PullFloatingPreview(RECT{100, -100, 200, -50}, work, border, 100), RECT{100, -43, 200, 7}));
  EXPECT_EQ(ClampToArea(POINT{-5, 900}, work).x, 0);
  EXPECT_EQ(ClampToArea(POINT{-5, 900}, work).y, 767);
}

TEST(DockDrag, RowFromThePreviewCentre) {
  const std::vector<TDkDragRow> two{{26, false}, {26, false}};
  struct {
    std::vector<TDkDragRow> rows;
    int centre;
    bool fullSize;
    int row;
    bool newRow;
  } cases[] = {
      {two, 3, false, 0, true},     // the top quarter asks for a new row
      {two, 10, false, 0, false},   // the middle joins
      {two, 22, false, 1, true},    // the bottom quarter is the next row's top
      {two, 40, false, 1, false},
      {two, 50, false, 2, false},   // past the last row: a new last row, no request
      {{{22, true}}, 5, false, 0, true},     // a full-size row: halves
      {{{22, true}}, 15, false, 1, false},   // never joined
      {{{26, false}}, 12, true, 0, true},    // a full-size window: halves
      {{{26, false}}, 14, true, 1, false},
      {{{0, false}, {26, false}}, 3, false, 1, true},  // rows of thickness 0 are skipped
      {{}, 3, false, 0, false},
  };
  for (auto& c : cases) {
    TDkRowChoice r = RowFromCentre(c.rows, c.centre, c.fullSize);
    EXPECT_EQ(r.Row, c.row) << c.centre;
    EXPECT_EQ(r.NewRow, c.newRow) << c.centre;
  }
}

TEST(DockDrag, SplitThresholdIs10PixelsAlongTheRow) {
  EXPECT_FALSE(SplitThresholdPassed(POINT{100, 100}, POINT{109, 140}, false));
  EXPECT_TRUE(SplitThresholdPassed(POINT{100, 100}, POINT{110, 100}, false));
  EXPECT_TRUE(SplitThresholdPassed(POINT{100, 100}, POINT{90, 100}, false));
  EXPECT_FALSE(SplitThresholdPassed(POINT{100, 100}, POINT{140, 109}, true));
  EXPECT_TRUE(SplitThresholdPassed(POINT{100, 100}, POINT{100, 110}, true));
}

TEST(DockDrag, ResizeEdgesAndLimits) {
  struct {
    int code;
    bool l, t, r, b;
  } codes[] = {{HTLEFT, 1, 0, 0, 0},    {HTRIGHT, 0, 0, 1, 0},      {HTTOP, 0, 1, 0, 0},
               {HTTOPLEFT, 1, 1, 0, 0}, {HTTOPRIGHT, 0, 1, 1, 0},   {HTBOTTOM, 0, 0, 0, 1},
               {HTBOTTOMLEFT, 1, 0, 0, 1}, {HTBOTTOMRIGHT, 0, 0, 1, 1}, {HTCAPTION, 0, 0, 0, 0}};
  for (auto& c : codes) {
    TDkSizingEdges e = EdgesOfHitCode(c.code);
    EXPECT_EQ(e.Left, c.l) << c.code;
    EXPECT_EQ(e.Top, c.t) << c.code;
    EXPECT_EQ(e.Right, c.r) << c.code;
    EXPECT_EQ(e.Bottom, c.b) << c.code;
  }
  const RECT start{100, 100, 300, 200};
  EXPECT_TRUE(Same(ResizedRect(start, EdgesOfHitCode(HTRIGHT), POINT{50, 9}, SIZE{10, 10}, SIZE{0, 0}),
                   RECT{100, 100, 350, 200}));
  // The moving edge gives way to the minimum and the maximum.
  EXPECT_TRUE(Same(ResizedRect(start, EdgesOfHitCode(HTLEFT), POINT{30, 0}, SIZE{250, 10}, SIZE{0, 0}),
                   RECT{50, 100, 300, 200}));
  EXPECT_TRUE(Same(ResizedRect(start, EdgesOfHitCode(HTRIGHT), POINT{200, 0}, SIZE{10, 10}, SIZE{300, 0}),
                   RECT{100, 100, 400, 200}));
  EXPECT_TRUE(Same(ResizedRect(start, EdgesOfHitCode(HTTOPLEFT), POINT{-20, 90}, SIZE{10, 40}, SIZE{0, 0}),
                   RECT{80, 160, 300, 200}));
}

}  // namespace
