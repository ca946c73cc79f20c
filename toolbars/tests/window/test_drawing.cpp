// The drawing primitives into 32-bit memory bitmaps, checked pixel by pixel.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <vector>

#include "platform/dkcommon.h"
#include "platform/dkxutils.h"
#include "support/surface.h"
#include "theme/thememanager.h"
#include "winharness.h"

namespace {

using dktest::Surface;
using cl::RGBColor;
using cl::TColor;

TEST(Primitives, NoColourDrawsNothing) {
  Surface s(20, 20, cl::clWhite);
  RECT r{2, 2, 18, 18};
  EXPECT_FALSE(dk::FillRectColour(s.DC(), r, cl::clNone));
  RECT f = r;
  EXPECT_FALSE(dk::FrameRectColour(s.DC(), f, cl::clNone, true));
  EXPECT_TRUE(EqualRect(&f, &static_cast<const RECT&>(RECT{3, 3, 17, 17})));  // shrunk all the same
  f = r;
  EXPECT_FALSE(dk::FrameRectColour(s.DC(), f, cl::clNone, false));
  EXPECT_EQ(f.left, 2);
  dk::DrawLineColour(s.DC(), 0, 0, 19, 19, cl::clNone);
  POINT tri[3] = {{1, 1}, {18, 1}, {9, 18}};
  dk::PolygonColour(s.DC(), tri, 2, cl::clNone, cl::clNone);
  dk::PolylineColour(s.DC(), tri, 2, cl::clNone);
  dk::RoundRectColour(s.DC(), r, 4, 4, cl::clNone, cl::clNone);
  for (uint32_t p : s.All()) ASSERT_EQ(p, 0xFFFFFFu);
}

TEST(Primitives, FillFrameLineAndShapes) {
  Surface s(20, 20, cl::clWhite);
  RECT r{2, 3, 10, 12};
  EXPECT_TRUE(dk::FillRectColour(s.DC(), r, RGBColor(10, 20, 30)));
  EXPECT_EQ(s.At(2, 3), RGBColor(10, 20, 30));
  EXPECT_EQ(s.At(9, 11), RGBColor(10, 20, 30));
  EXPECT_EQ(s.At(10, 11), cl::clWhite);
  EXPECT_TRUE(dk::FillRectColour(s.DC(), r, cl::clBtnShadow));  // a system colour
  EXPECT_EQ(s.At(5, 5), static_cast<TColor>(GetSysColor(COLOR_BTNSHADOW)));

  s.Fill(cl::clWhite);
  RECT f{2, 2, 12, 12};
  EXPECT_TRUE(dk::FrameRectColour(s.DC(), f, cl::clRed, true));
  EXPECT_EQ(f.left, 3);
  EXPECT_EQ(s.At(2, 2), cl::clRed);
  EXPECT_EQ(s.At(11, 11), cl::clRed);
  EXPECT_EQ(s.At(3, 3), cl::clWhite);
  EXPECT_EQ(s.At(12, 12), cl::clWhite);

  s.Fill(cl::clWhite);
  dk::DrawLineColour(s.DC(), 1, 5, 6, 5, cl::clBlue);  // the end point is not drawn
  EXPECT_EQ(s.At(1, 5), cl::clBlue);
  EXPECT_EQ(s.At(5, 5), cl::clBlue);
  EXPECT_EQ(s.At(6, 5), cl::clWhite);

  s.Fill(cl::clWhite);
  POINT square[4] = {{4, 4}, {14, 4}, {14, 14}, {4, 14}};
  dk::PolygonColour(s.DC(), square, 3, cl::clLime, cl::clNone);  // fill only
  EXPECT_EQ(s.At(9, 9), cl::clLime);
  EXPECT_EQ(s.At(2, 2), cl::clWhite);
  dk::PolygonColour(s.DC(), square, 3, cl::clNone, cl::clRed);  // outline only
  EXPECT_EQ(s.At(4, 9), cl::clRed);
  EXPECT_EQ(s.At(9, 9), cl::clLime);
}

TEST(Primitives, Bevel) {
  Surface s(16, 16, cl::clWhite);
  RECT r{2, 2, 12, 12};
  dk::DrawBevel(s.DC(), r, cl::clRed, true, cl::clBlue);
  for (int i = 2; i <= 10; ++i) {
    EXPECT_EQ(s.At(2, i), cl::clRed) << i;   // left edge
    EXPECT_EQ(s.At(i, 2), cl::clRed) << i;   // top edge
    EXPECT_EQ(s.At(11, i), cl::clBlue) << i;  // right edge
  }
  for (int i = 2; i <= 11; ++i) EXPECT_EQ(s.At(i, 11), cl::clBlue) << i;  // bottom edge, corner included
  EXPECT_EQ(s.At(5, 5), cl::clWhite);
  EXPECT_EQ(s.At(12, 12), cl::clWhite);
  EXPECT_TRUE(EqualRect(&r, &static_cast<const RECT&>(RECT{3, 3, 11, 11})));
  RECT outer{2, 2, 12, 12};
  dk::DrawBevel(s.DC(), outer, cl::clRed, false, cl::clBlue);
  EXPECT_TRUE(EqualRect(&outer, &static_cast<const RECT&>(RECT{2, 2, 10, 10})));
}

TEST(Primitives, PatternGlyphPaintsOnlyTheSetBits) {
  const uint16_t cross[8] = {0x00, 0xCC, 0x78, 0x30, 0x78, 0xCC, 0x00, 0x00};
  Surface s(20, 20, RGBColor(1, 2, 3));
  // A second background colour on the right half: kept where the bits are clear.
  dk::FillRectColour(s.DC(), RECT{10, 0, 20, 20}, RGBColor(200, 100, 50));
  Surface before(20, 20);
  BitBlt(before.DC(), 0, 0, 20, 20, s.DC(), 0, 0, SRCCOPY);
  RECT r{0, 0, 20, 20};
  dk::DrawPatternGlyph(s.DC(), r, 8, 7, cl::clRed, cross);
  int x0 = (0 + 20 - 8 + 1) / 2, y0 = (0 + 20 - 7 + 1) / 2;  // 6, 7
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x) {
      int col = x - x0, row = y - y0;
      bool set = col >= 0 && col < 8 && row >= 0 && row < 7 && (cross[row] & (0x80 >> col));
      EXPECT_EQ(s.At(x, y), set ? cl::clRed : before.At(x, y)) << x << "," << y;
    }
}

TEST(Primitives, DitheredFillAlternates) {
  Surface s(8, 8);
  dk::FillDithered(s.DC(), RECT{0, 0, 8, 8}, cl::clBlack, cl::clWhite);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) EXPECT_NE(s.At(x, y), s.At((x + 1) % 8, y)) << x << "," << y;
  EXPECT_EQ(s.At(0, 0), s.At(1, 1));
}

TEST(DragFrame, DrawnMovedAndRemovedRestoresThePixels) {
  Surface s(60, 60);
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 60; ++x) SetPixel(s.DC(), x, y, RGB(x * 4, y * 4, (x + y) * 2));
  std::vector<uint32_t> original = s.All();
  RECT a{5, 5, 40, 40}, b{10, 12, 50, 55};
  SIZE thick{4, 4};
  auto inBand = [](const RECT& r, SIZE t, int x, int y) {
    POINT p{x, y};
    RECT inner = r;
    InflateRect(&inner, -t.cx, -t.cy);
    return PtInRect(&r, p) && !PtInRect(&inner, p);
  };
  auto check = [&](const RECT* shown, const char* what) {
    std::vector<uint32_t> now = s.All();
    int changed = 0;
    for (int y = 0; y < 60; ++y)
      for (int x = 0; x < 60; ++x) {
        bool differs = now[y * 60 + x] != original[y * 60 + x];
        bool band = shown && inBand(*shown, thick, x, y);
        if (!band) {
          ASSERT_FALSE(differs) << what << " " << x << "," << y;
        }
        if (band && differs) ++changed;
      }
    if (shown) {
      EXPECT_GT(changed, 0) << what;
    }
  };
  DWORD gdi = harness::GdiObjects();
  dk::DrawDragFrame(s.DC(), &a, nullptr, thick, SIZE{});
  check(&a, "drawn");
  dk::DrawDragFrame(s.DC(), &b, &a, thick, thick);
  check(&b, "moved");
  dk::DrawDragFrame(s.DC(), nullptr, &b, SIZE{}, thick);
  check(nullptr, "removed");
  EXPECT_EQ(harness::GdiObjects(), gdi);  // every region and brush freed
}

// A two-colour image with a transparent column, in a plain image list.
struct TwoColourList {
  cl::TImageList list{nullptr};
  static constexpr TColor kLight = 0xFFFFFF, kDark = 0x0A0A0A, kMid = 0x808080;
  TwoColourList() {
    list.SetWidth(8);
    list.SetHeight(8);
    cl::TBitmap image;
    image.SetPixelFormat(cl::TPixelFormat::pf32bit);
    image.SetSize(8, 8);
    HDC dc = image.Canvas().Handle();
    dk::FillRectColour(dc, RECT{0, 0, 3, 8}, kLight);
    dk::FillRectColour(dc, RECT{3, 0, 6, 8}, kDark);
    dk::FillRectColour(dc, RECT{6, 0, 7, 8}, kMid);
    dk::FillRectColour(dc, RECT{7, 0, 8, 8}, cl::clFuchsia);
    list.AddMasked(&image, cl::clFuchsia);
  }
  static TColor ImageAt(int x) { return x < 3 ? kLight : x < 6 ? kDark : x < 7 ? kMid : cl::clNone; }
};

uint32_t Px(TColor c) { return dk::ColourToPixel(c) & 0xFFFFFF; }

TEST(ImageEffects, ShadowedBlendedAndTintedOverTheBackground) {
  TwoColourList images;
  const TColor back = RGBColor(100, 150, 200);
  RECT at{4, 4, 30, 30};
  auto run = [&](auto draw, auto expected, const char* what) {
    Surface s(40, 40, back);
    draw(s);
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 40; ++x) {
        int ix = x - at.left, iy = y - at.top;
        TColor image = ix >= 0 && ix < 8 && iy >= 0 && iy < 8 ? TwoColourList::ImageAt(ix) : cl::clNone;
        uint32_t want = image == cl::clNone ? Px(back) : expected(Px(back), Px(image));
        ASSERT_EQ(s.Raw(x, y), want) << what << " " << x << "," << y;
      }
    s.Save((std::string("toolbars-effect-") + what + ".png").c_str());
  };
  run([&](Surface& s) { dk::DrawImageShadowed(s.Canvas(), at, images.list, true, 0); },
      [](uint32_t, uint32_t image) { return dk::ShadowedPixel(image); }, "shadowed");
  run([&](Surface& s) { dk::DrawImageShadowed(s.Canvas(), at, images.list, false, 0); },
      [](uint32_t, uint32_t image) { return image; }, "plain");
  run([&](Surface& s) { dk::DrawImageBlended(s.Canvas(), at, images.list, 96, cl::clWhite, 0); },
      [](uint32_t, uint32_t image) { return dk::BlendedPixel(0xFFFFFF, image, 96); }, "blended");
  for (int level = 0; level < 3; ++level)
    run([&](Surface& s) { dk::DrawImageTinted(s.Canvas(), at, images.list, level, 0); },
        [level](uint32_t dst, uint32_t image) { return dk::TintedPixel(dst, image, level); },
        level == 0 ? "tinted0" : level == 1 ? "tinted1" : "tinted2");
  // The shadowed thresholds on these colours: light turns black, dark white, mid lightens.
  EXPECT_EQ(dk::ShadowedPixel(Px(TwoColourList::kLight)), 0x202020u);
  EXPECT_EQ(dk::ShadowedPixel(Px(TwoColourList::kDark)), 0xFFFFFFu);
  EXPECT_EQ(dk::ShadowedPixel(Px(TwoColourList::kMid)), 0xA0A0A0u);
}

// A list that draws itself: the effects must reach its own drawing.
class SelfDrawnList : public cl::TImageList {
 public:
  SelfDrawnList() : cl::TImageList(nullptr) {
    SetWidth(6);
    SetHeight(6);
  }
  int draws = 0;

 protected:
  void DoDraw(int, cl::TCanvas& canvas, int x, int y, UINT, bool) override {
    ++draws;
    dk::FillRectColour(canvas.Handle(), RECT{x + 1, y + 1, x + 5, y + 5}, cl::clBlack);
  }
};

TEST(ImageEffects, GoThroughTheListsOwnDrawing) {
  SelfDrawnList list;
  Surface s(10, 10, cl::clWhite);
  dk::DrawImageTinted(s.Canvas(), RECT{0, 0, 10, 10}, list, 2, 0);
  EXPECT_EQ(list.draws, 1);
  EXPECT_EQ(s.Raw(2, 2), dk::TintedPixel(0xFFFFFF, 0, 2));
  EXPECT_EQ(s.Raw(0, 0), 0xFFFFFFu);
  EXPECT_EQ(s.Raw(6, 6), 0xFFFFFFu);  // outside the list's 6 x 6 image
  // The rect is smaller than the image: only the rect's part is touched.
  Surface t(10, 10, cl::clWhite);
  dk::DrawImageBlended(t.Canvas(), RECT{0, 0, 3, 3}, list, 255, cl::clRed, 0);
  EXPECT_EQ(t.Raw(2, 2), dk::BlendedPixel(Px(cl::clRed), 0, 255));
  EXPECT_EQ(t.Raw(3, 3), 0xFFFFFFu);
}

TEST(Gradients, SystemFillAndBandFallbackAgree) {
  auto saved = dk::DkxOptional().GradientFill;
  ASSERT_NE(saved, nullptr);
  // The bands reach both end colours over n - 1 steps; the system's fill steps over n, so the two
  // part by up to one step, delta / n, besides rounding: a bar as long as its colour distance
  // stays within 2 per channel.
  struct Case {
    RECT r;
    TColor from, to;
    int direction;
  } cases[] = {{{0, 0, 300, 20}, cl::clBlack, cl::clWhite, 0},
               {{5, 3, 60, 290}, RGBColor(200, 30, 90), RGBColor(10, 250, 120), 1},
               {{0, 0, 137, 11}, cl::clBtnFace, cl::clHighlight, 0},
               {{0, 0, 280, 9}, RGBColor(255, 0, 0), RGBColor(0, 0, 255), 0},
               {{0, 0, 12, 60}, RGBColor(90, 100, 110), RGBColor(120, 110, 100), 1}};
  for (const auto& c : cases) {
    int w = c.r.right + 2, h = c.r.bottom + 2;
    Surface system(w, h), bands(w, h);
    dk::GradientRect(system.DC(), c.r, c.from, c.direction, c.to);
    dk::DkxOptional().GradientFill = nullptr;
    dk::GradientRect(bands.DC(), c.r, c.from, c.direction, c.to);
    dk::DkxOptional().GradientFill = saved;
    int worst = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        uint32_t a = system.Raw(x, y), b = bands.Raw(x, y);
        for (int shift = 0; shift < 24; shift += 8)
          worst = std::max(worst, std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)));
      }
    std::printf("gradient %ldx%ld: worst channel difference %d\n", c.r.right - c.r.left, c.r.bottom - c.r.top, worst);
    EXPECT_LE(worst, 2) << c.r.right << "x" << c.r.bottom;
  }
}

TEST(Gradients, BandFallbackEdges) {
  auto saved = dk::DkxOptional().GradientFill;
  dk::DkxOptional().GradientFill = nullptr;
  Surface s(20, 20);
  dk::GradientRect(s.DC(), RECT{0, 5, 20, 6}, RGBColor(0, 100, 200), 1, RGBColor(100, 0, 201));  // height 1
  EXPECT_EQ(s.At(10, 5), RGBColor(50, 50, 200));
  EXPECT_EQ(s.At(10, 6), cl::clWhite);
  // Only the bands inside the clip box are filled.
  Surface c(20, 20);
  IntersectClipRect(c.DC(), 5, 0, 10, 20);
  dk::GradientRect(c.DC(), RECT{0, 0, 20, 20}, cl::clBlack, 0, cl::clBlack);
  SelectClipRgn(c.DC(), nullptr);
  EXPECT_EQ(c.At(4, 3), cl::clWhite);
  EXPECT_EQ(c.At(5, 3), cl::clBlack);
  EXPECT_EQ(c.At(9, 3), cl::clBlack);
  EXPECT_EQ(c.At(10, 3), cl::clWhite);
  // A rect outside the DC's visible area draws nothing and fills no table.
  int before = dk::GradientCache().LastSlot();
  IntersectClipRect(c.DC(), 0, 0, 1, 1);
  dk::GradientRect(c.DC(), RECT{5, 5, 19, 19}, cl::clRed, 0, cl::clBlue);
  EXPECT_EQ(dk::GradientCache().LastSlot(), before);
  dk::DkxOptional().GradientFill = saved;
}

TEST(HelperObjects, SmallCaptionFontAndNearestColours) {
  NONCLIENTMETRICSA m{};
  m.cbSize = sizeof m;
  ASSERT_TRUE(SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof m, &m, 0));
  EXPECT_EQ(dk::SmallCaptionFont().Name(), m.lfSmCaptionFont.lfFaceName);
  EXPECT_EQ(dk::SmallCaptionFont().Height(), m.lfSmCaptionFont.lfHeight);
  ASSERT_NE(dk::HelperDC(), nullptr);
  // A true-colour display shows every mix as it is.
  EXPECT_EQ(dk::MixColoursNearest(cl::clWhite, cl::clBlack, 128), RGBColor(127, 127, 127));
  // Made again on a system change; the font object a theme holds stays the same.
  cl::TFont* font = &dk::SmallCaptionFont();
  SendMessageA(dk::ThemeManager()->Handle(), WM_SYSCOLORCHANGE, 0, 0);
  EXPECT_EQ(&dk::SmallCaptionFont(), font);
  EXPECT_NE(dk::HelperDC(), nullptr);
  EXPECT_EQ(dk::SmallCaptionFont().Name(), m.lfSmCaptionFont.lfFaceName);
}

TEST(Primitives, NothingLeaks) {
  TwoColourList images;
  Surface s(40, 40);
  const uint16_t arrow[8] = {0x10, 0x38, 0x7C, 0xFE, 0, 0, 0, 0};
  auto once = [&] {
    RECT r{1, 1, 30, 30};
    dk::FillRectColour(s.DC(), r, cl::clRed);
    dk::FrameRectColour(s.DC(), r, cl::clBlue, true);
    dk::DrawBevel(s.DC(), r, cl::clWhite, true, cl::clGray);
    dk::DrawPatternGlyph(s.DC(), r, 8, 4, cl::clBlack, arrow);
    dk::FillDithered(s.DC(), r, cl::clBlack, cl::clWhite);
    dk::RoundRectColour(s.DC(), r, 3, 3, cl::clYellow, cl::clBlack);
    dk::GradientRect(s.DC(), r, cl::clBlack, 1, cl::clWhite);
    dk::DrawImageTinted(s.Canvas(), r, images.list, 1, 0);
    dk::DrawDownwardText(s.DC(), "&Tools", r, dk::dtCentre | dk::dtEndEllipsis);
  };
  once();  // the work bitmaps and tables are made on first use
  DWORD gdi = harness::GdiObjects();
  for (int i = 0; i < 20; ++i) once();
  EXPECT_EQ(harness::GdiObjects(), gdi);
}

}  // namespace
