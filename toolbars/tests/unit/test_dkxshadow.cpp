// Drop shadows without windows: placement in its three cases, the strip layout, the size and the
// drawing mode, and the alpha values of straight parts and corners.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "themed/dkxshadow.h"

namespace {

using dk::TShadowPlacement;

struct Expected {
  int Slot;
  RECT Bounds;
  uint8_t Corners;
};

std::string Text(const RECT& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
         std::to_string(r.bottom);
}

void ExpectPlacement(const TShadowPlacement& p, const std::vector<Expected>& strips, const char* what) {
  bool made[dk::kShadowSlots] = {};
  for (const Expected& e : strips) {
    made[e.Slot] = true;
    ASSERT_TRUE(p[e.Slot].Made) << what << " slot " << e.Slot;
    EXPECT_TRUE(EqualRect(&p[e.Slot].Bounds, &e.Bounds))
        << what << " slot " << e.Slot << ": " << Text(p[e.Slot].Bounds) << " expected " << Text(e.Bounds);
    EXPECT_EQ(p[e.Slot].Corners, e.Corners) << what << " slot " << e.Slot;
  }
  for (int slot = 0; slot < dk::kShadowSlots; ++slot)
    if (!made[slot]) EXPECT_FALSE(p[slot].Made) << what << " slot " << slot << ": " << Text(p[slot].Bounds);
}

TEST(ShadowPlacement, TheThreeCases) {
  using namespace dk;
  const RECT none{};
  struct Case {
    const char* What;
    RECT Popup, Opener;
    std::vector<Expected> Strips;
  } cases[] = {
      {"popup alone", {0, 0, 10, 20}, none, {{ssVert1, {10, 4, 14, 20}, 1}, {ssHorz1, {4, 20, 14, 24}, 3}}},
      {"opener alone", none, {5, 5, 25, 15}, {{ssVert1, {25, 9, 29, 15}, 1}, {ssHorz1, {9, 15, 29, 19}, 3}}},
      {"both empty", none, none, {}},
      // Side by side: a popup right of the item of a vertical toolbar.
      {"beside, opener left",
       {20, 5, 120, 105},
       {0, 0, 20, 20},
       {{ssVert1, {20, 4, 24, 5}, 1},
        {ssVert2, {120, 9, 124, 109}, 3},
        {ssHorz1, {4, 20, 20, 24}, 1},
        {ssHorz2, {24, 105, 120, 109}, 1}}},
      // The item right of the popup and ending above its bottom.
      {"beside, popup left",
       {0, 0, 100, 100},
       {100, 10, 120, 30},
       {{ssVert1, {100, 4, 104, 10}, 1},
        {ssVert2, {120, 14, 124, 34}, 3},
        {ssHorz1, {4, 100, 100, 104}, 1},
        {ssVert3, {100, 30, 104, 104}, 3},
        {ssHorz2, {100, 30, 120, 34}, 0}}},
      {"beside but overlapping", {0, 0, 100, 100}, {50, 10, 120, 30}, {}},
      // One above the other: a popup below a toolbar item.
      {"below a narrow item",
       {10, 20, 160, 120},
       {10, 0, 60, 20},
       {{ssHorz2, {14, 120, 164, 124}, 3}, {ssVert1, {60, 4, 64, 20}, 1}, {ssVert2, {160, 24, 164, 120}, 1}}},
      {"below a wide item",
       {20, 20, 80, 60},
       {0, 0, 100, 20},
       {{ssHorz1, {4, 20, 20, 24}, 1},
        {ssHorz2, {24, 60, 84, 64}, 3},
        {ssVert1, {100, 4, 104, 20}, 1},
        {ssHorz3, {80, 20, 104, 24}, 3},
        {ssVert2, {80, 21, 84, 60}, 0}}},
      // A popup above its item (opened upwards).
      {"above the item",
       {0, 0, 100, 80},
       {0, 80, 40, 100},
       {{ssHorz2, {4, 100, 44, 104}, 3}, {ssVert1, {100, 4, 104, 80}, 1}, {ssHorz3, {40, 80, 104, 84}, 3},
        {ssVert2, {40, 81, 44, 100}, 0}}},
  };
  for (const Case& c : cases) ExpectPlacement(PlaceShadows(c.Popup, c.Opener, 4), c.Strips, c.What);
}

TEST(ShadowPlacement, StripsWithoutRoomAreNotMade) {
  using namespace dk;
  // A popup lower than the shadow: its right strip would be (3, 4, 7, 3).
  ExpectPlacement(PlaceShadows(RECT{0, 0, 3, 3}, RECT{}, 4), {{ssHorz1, {4, 3, 7, 7}, 3}}, "low popup");
  // A size of 0 leaves nothing to make.
  ExpectPlacement(PlaceShadows(RECT{0, 0, 50, 50}, RECT{}, 0), {}, "size 0");
  // A popup one pixel high under an item as wide: no room for the popup's right strip.
  ExpectPlacement(PlaceShadows(RECT{0, 20, 40, 21}, RECT{0, 0, 40, 20}, 4),
                  {{ssHorz2, {4, 21, 44, 25}, 3}, {ssVert1, {40, 4, 44, 20}, 1}}, "one-pixel popup");
}

TEST(ShadowLayout, CornersAndStraightPart) {
  struct Case {
    int Length, Thickness;
    uint8_t Corners;
    int Start, Straight, End;
  } cases[] = {
      {10, 4, 3, 4, 2, 4},  // the 10-pixel popup with size 4: two corners of 4, 2 straight
      {10, 4, 1, 4, 6, 0},  {10, 4, 2, 0, 6, 4}, {10, 4, 0, 0, 10, 0},
      {8, 4, 3, 4, 0, 4},   {7, 4, 3, 3, 1, 3},  // narrower than its corners: half each
      {5, 4, 3, 2, 1, 2},   {3, 4, 1, 3, 0, 0},  {3, 4, 2, 0, 0, 3},  // a single corner takes all
      {1, 4, 3, 0, 1, 0},
  };
  for (const Case& c : cases) {
    dk::TShadowStripLayout l = dk::ShadowStripLayout(c.Length, c.Thickness, c.Corners);
    EXPECT_EQ(l.StartCorner, c.Start) << c.Length << "/" << int(c.Corners);
    EXPECT_EQ(l.Straight, c.Straight) << c.Length << "/" << int(c.Corners);
    EXPECT_EQ(l.EndCorner, c.End) << c.Length << "/" << int(c.Corners);
  }
}

TEST(ShadowSizeAndMode, HalvedWithoutBlendingAndTheModeByWhatIsBound) {
  EXPECT_EQ(dk::EffectiveShadowSize(4, false, true), 4);
  EXPECT_EQ(dk::EffectiveShadowSize(4, true, true), 2);
  EXPECT_EQ(dk::EffectiveShadowSize(4, false, false), 2);
  EXPECT_EQ(dk::EffectiveShadowSize(5, true, true), 2);
  struct Case {
    bool Plain, Layered, Blend;
    dk::TShadowMode Mode;
  } cases[] = {
      {false, true, true, dk::smLayered}, {false, false, true, dk::smBlend}, {false, true, false, dk::smPlain},
      {false, false, false, dk::smPlain}, {true, true, true, dk::smPlain},
  };
  for (const Case& c : cases) EXPECT_EQ(dk::ShadowModeFor(c.Plain, c.Layered, c.Blend), c.Mode);
}

TEST(ShadowKinds, DrawnForKindTwoAndForThreeOnNtFive) {
  const dk::TOsVersion nt5{true, 5, 0}, nt4{true, 4, 0}, win98{false, 4, 10};
  struct Case {
    int Kind;
    dk::TOsVersion Version;
    bool Drawn;
  } cases[] = {{0, nt5, false}, {1, nt5, false}, {2, nt5, true}, {2, win98, true},
               {3, nt5, true},  {3, nt4, false}, {3, win98, false}, {4, nt5, false}};
  for (const Case& c : cases) EXPECT_EQ(dk::UsesDrawnShadows(c.Kind, c.Version), c.Drawn) << c.Kind;
}

TEST(ShadowAlpha, StraightPartsAndCorners) {
  EXPECT_EQ(dk::StraightAlpha(0, 4), 255);
  EXPECT_EQ(dk::StraightAlpha(1, 4), 191);
  EXPECT_EQ(dk::StraightAlpha(3, 4), 63);
  EXPECT_EQ(dk::CornerAlpha(0, 0, 4), 255);
  EXPECT_EQ(dk::CornerAlpha(1, 0, 4), 191);  // (1 + 1 + 0) x 128 / 4 = 64
  EXPECT_EQ(dk::CornerAlpha(1, 1, 4), 159);  // 96
  EXPECT_EQ(dk::CornerAlpha(3, 2, 3), 0);    // 341 > 254
  EXPECT_EQ(dk::CornerAlpha(3, 3, 4), 0);

  // A bottom strip 10 x 4 with both corners: corners of 4 around a straight part of 2.
  const int w = 10, h = 4;
  uint32_t px[w * h];
  dk::FillShadowAlpha(px, w, h, true, dk::shStartCorner | dk::shEndCorner);
  auto alpha = [&](int x, int y) { return static_cast<int>(px[y * w + x] >> 24); };
  for (int y = 0; y < h; ++y) {
    EXPECT_EQ(alpha(4, y), 255 - y * 64) << y;  // the straight part, darkest at the edge
    EXPECT_EQ(alpha(5, y), 255 - y * 64) << y;
  }
  for (uint32_t p : px) EXPECT_EQ(p & 0xFFFFFF, 0u);  // black: only alpha
  EXPECT_EQ(alpha(3, 0), 255);  // the start corner fades from its top right
  EXPECT_EQ(alpha(2, 0), 191);
  EXPECT_EQ(alpha(0, 3), 0);
  EXPECT_EQ(alpha(6, 0), 255);  // the end corner from its top left
  EXPECT_EQ(alpha(7, 1), 159);
  EXPECT_EQ(alpha(9, 3), 0);

  // A right strip 4 x 10 with a rounded top only: the corner fades from its bottom left.
  uint32_t v[4 * 10];
  dk::FillShadowAlpha(v, 4, 10, false, dk::shStartCorner);
  auto va = [&](int x, int y) { return static_cast<int>(v[y * 4 + x] >> 24); };
  EXPECT_EQ(va(0, 3), 255);
  EXPECT_EQ(va(0, 2), 191);
  EXPECT_EQ(va(3, 0), 0);
  for (int y = 4; y < 10; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(va(x, y), 255 - x * 64) << x << "," << y;
}

}  // namespace
