// The PNG glyph button: layout table, painting enabled and disabled, PNG from an action.
#include <gtest/gtest.h>

#include <algorithm>

#include "pngbuttonlayout.h"
#include "pngimagelist.h"
#include "pngspeedbutton.h"
#include "classlib/actions.h"
#include "testpng.h"

namespace {

using L = TButtonLayout;

// Paints a windowless button onto a white bitmap of its size.
std::unique_ptr<cl::TBitmap> PaintButton(TPngSpeedButton& button) {
  auto bmp = testpng::Canvas(button.Width(), button.Height(), cl::clWhite);
  button.PaintControl(bmp->Canvas().Handle());
  return bmp;
}

}  // namespace

TEST(PngButtonLayout, Table) {
  struct Case {
    SIZE glyph, text;
    RECT client;
    UINT bidi;
    int spacing, margin;
    L layout;
    bool down, pressed;
    POINT expect;
  } cases[] = {
      // 26 x 26, no caption, Margin -1, Spacing 4, 16 x 16 PNG: Spacing 0, Margin 5.
      {{16, 16}, {0, 0}, {0, 0, 26, 26}, 0, 4, -1, L::blGlyphLeft, false, false, {5, 5}},
      {{16, 16}, {0, 0}, {0, 0, 26, 26}, 0, 4, -1, L::blGlyphLeft, false, true, {6, 6}},
      {{16, 16}, {0, 0}, {0, 0, 26, 26}, 0, 4, -1, L::blGlyphLeft, true, false, {6, 6}},
      // With a caption the glyph and text are centred as a group.
      {{16, 16}, {40, 13}, {0, 0, 100, 30}, 0, 4, -1, L::blGlyphLeft, false, false, {20, 7}},
      {{16, 16}, {40, 13}, {0, 0, 100, 30}, 0, 4, -1, L::blGlyphRight, false, false, {64, 7}},
      {{16, 16}, {40, 13}, {0, 0, 100, 30}, 0, -1, -1, L::blGlyphLeft, false, false, {14, 7}},
      {{16, 16}, {40, 13}, {0, 0, 60, 60}, 0, 4, -1, L::blGlyphTop, false, false, {22, 13}},
      {{16, 16}, {40, 13}, {0, 0, 60, 60}, 0, 4, -1, L::blGlyphBottom, false, false, {22, 31}},
      // A fixed margin stays.
      {{16, 16}, {40, 13}, {0, 0, 100, 30}, 0, 4, 3, L::blGlyphLeft, false, false, {3, 7}},
      {{16, 16}, {40, 13}, {0, 0, 100, 30}, 0, 4, 3, L::blGlyphRight, false, false, {81, 7}},
      // Right to left: glyph-left draws on the right, glyph-right on the left.
      {{16, 16}, {40, 13}, {0, 0, 100, 30}, kBiDiRight, 4, 3, L::blGlyphLeft, false, false, {81, 7}},
      {{16, 16}, {40, 13}, {0, 0, 100, 30}, kBiDiRight, 4, 3, L::blGlyphRight, false, false, {3, 7}},
      // The client's origin and odd sizes (div truncates toward zero).
      {{15, 15}, {0, 0}, {10, 20, 36, 46}, 0, 4, -1, L::blGlyphLeft, false, false, {15, 26}},
      // No glyph: the text alone is centred, the glyph point sits at the margin.
      {{0, 0}, {40, 13}, {0, 0, 100, 30}, 0, 4, -1, L::blGlyphLeft, false, false, {30, 15}},
      // A glyph larger than the client gives negative positions.
      {{40, 40}, {0, 0}, {0, 0, 26, 26}, 0, 4, -1, L::blGlyphLeft, false, false, {-7, -6}},
  };
  for (const Case& c : cases) {
    const POINT p = CalcPngButtonLayout(c.glyph, c.text, c.client, c.bidi, c.spacing, c.margin, c.layout, c.down, c.pressed);
    EXPECT_EQ(p.x, c.expect.x) << "case at " << &c - cases;
    EXPECT_EQ(p.y, c.expect.y) << "case at " << &c - cases;
  }
}

TEST(PngSpeedButton, DrawsItsPngWhereTheGlyphGoes) {
  TPngSpeedButton button(nullptr);
  button.SetBounds(0, 0, 26, 26);
  auto png = testpng::Solid(16, 16, 255, 0, 0, 255);
  button.SetPngImage(png.get());
  EXPECT_EQ(button.Glyph().Width(), 16);
  EXPECT_EQ(button.NumGlyphs(), 1);
  EXPECT_EQ(button.GlyphPos().x, 5);
  EXPECT_EQ(button.GlyphPos().y, 5);
  auto bmp = PaintButton(button);
  EXPECT_EQ(bmp->Canvas().Pixel(5, 5), cl::clRed);
  EXPECT_EQ(bmp->Canvas().Pixel(20, 20), cl::clRed);
  EXPECT_NE(bmp->Canvas().Pixel(4, 5), cl::clRed);
  EXPECT_NE(bmp->Canvas().Pixel(21, 20), cl::clRed);
  button.GroupIndex = 1;
  button.SetDown(true);
  auto down = PaintButton(button);
  EXPECT_NE(down->Canvas().Pixel(5, 5), cl::clRed);
  EXPECT_EQ(down->Canvas().Pixel(21, 21), cl::clRed);
}

TEST(PngSpeedButton, DisabledLooks) {
  TPngSpeedButton button(nullptr);
  button.SetBounds(0, 0, 26, 26);
  auto png = testpng::Solid(16, 16, 0, 0, 255, 255);
  button.SetPngImage(png.get());
  button.SetEnabled(false);
  auto faded = PaintButton(button);
  EXPECT_EQ(faded->Canvas().Pixel(10, 10), cl::RGBColor(testpng::Mix(0, 255, 128), testpng::Mix(0, 255, 128), 255));
  button.SetPngOptions(pngGrayscaleOnDisabled);
  auto grey = PaintButton(button);
  EXPECT_EQ(grey->Canvas().Pixel(10, 10), cl::RGBColor(28, 28, 28));
  EXPECT_EQ(button.PngImage()->AlphaRow(3)[3], 255);
}

TEST(PngSpeedButton, EmptyPngsAndGamma) {
  TPngSpeedButton button(nullptr);
  button.SetBounds(0, 0, 26, 26);
  EXPECT_NO_THROW(button.SetPngImage(nullptr));
  TPngPicture empty;
  EXPECT_NO_THROW(button.SetPngImage(&empty));
  button.SetEnabled(false);
  auto bmp = PaintButton(button);  // a disabled empty PNG draws nothing
  EXPECT_EQ(bmp->Canvas().Pixel(13, 13), cl::clWhite);

  auto png = testpng::Solid(16, 16, 1, 2, 3, 255);
  png->Chunks().AddAncillary<TChunkgAMA>()->SetGamma(45455);
  ASSERT_NE(png->Chunks().FindByClass<TChunkgAMA>(), nullptr);
  button.SetPngImage(png.get());
  EXPECT_EQ(button.PngImage()->Chunks().FindByClass<TChunkgAMA>(), nullptr);
  EXPECT_NE(png->Chunks().FindByClass<TChunkgAMA>(), nullptr);
}

TEST(PngSpeedButton, RightToLeftPutsTheGlyphOnTheRight) {
  TPngSpeedButton button(nullptr);
  button.SetBounds(0, 0, 120, 26);
  button.SetCaption("Calendar");
  button.SetMargin(2);
  auto png = testpng::Solid(16, 16, 255, 0, 0, 255);
  button.SetPngImage(png.get());
  EXPECT_EQ(button.GlyphPos().x, 2);
  button.SetRightToLeft(true);
  EXPECT_EQ(button.GlyphPos().x, 120 - 2 - 16);
  auto bmp = PaintButton(button);
  EXPECT_EQ(bmp->Canvas().Pixel(110, 13), cl::clRed);
  EXPECT_NE(bmp->Canvas().Pixel(5, 13), cl::clRed);
}

TEST(PngSpeedButton, TakesItsPngFromTheAction) {
  TPngImageList list(nullptr);
  for (int i = 0; i < 5; ++i) {
    auto png = testpng::Solid(16, 16, uint8_t(i * 50), 0, 0, 255);
    list.PngImages()->AddItem()->SetPngImage(png.get());
  }
  cl::TActionList actions(nullptr);
  actions.SetImages(&list);
  cl::TAction action(nullptr);
  action.SetActionList(&actions);
  action.SetImageIndex(3);
  action.SetCaption("Go");
  TPngSpeedButton button(nullptr);
  button.SetAction(&action);
  EXPECT_TRUE(button.ImageFromAction());
  EXPECT_EQ(button.PngImage()->ReadPixel(0, 0), TPngColor(150));
  EXPECT_EQ(button.Caption(), "Go");
  action.SetImageIndex(1);
  EXPECT_EQ(button.PngImage()->ReadPixel(0, 0), TPngColor(50));
  action.SetImageIndex(9);  // out of range: kept
  EXPECT_EQ(button.PngImage()->ReadPixel(0, 0), TPngColor(50));

  auto own = testpng::Solid(16, 16, 0, 255, 0, 255);
  button.SetPngImage(own.get());
  EXPECT_FALSE(button.ImageFromAction());
  action.SetImageIndex(4);
  EXPECT_EQ(button.PngImage()->ReadPixel(0, 0), TPngColor(255 << 8));

  int clicks = 0;
  action.OnExecute = [&](cl::TObject*) { ++clicks; };
  button.Click();
  EXPECT_EQ(clicks, 1);
}

TEST(PngSpeedButton, CaptionBesideTheGlyph) {
  // The caption starts spacing after the glyph and never runs under it, for either reading order,
  // on a face too narrow to centre the caption between the glyph and the edge.
  for (bool rtl : {false, true}) {
    TPngSpeedButton button(nullptr);
    button.SetBounds(0, 0, 80, 26);
    button.SetCaption("Calendar");
    button.SetMargin(2);
    button.SetSpacing(4);
    button.SetRightToLeft(rtl);
    auto png = testpng::Solid(16, 16, 255, 0, 0, 255);
    button.SetPngImage(png.get());
    auto bmp = PaintButton(button);
    const int glyphLeft = rtl ? 80 - 2 - 16 : 2;
    for (int x = glyphLeft; x < glyphLeft + 16; ++x)
      for (int y = 5; y < 21; ++y) ASSERT_EQ(bmp->Canvas().Pixel(x, y), cl::clRed) << rtl << " " << x << "," << y;
    int textLeft = 1000, textRight = -1;
    for (int x = 0; x < 80; ++x)
      for (int y = 0; y < 26; ++y) {
        if (x >= glyphLeft && x < glyphLeft + 16) continue;
        const cl::TColor c = bmp->Canvas().Pixel(x, y);
        if (c != cl::clWhite && y > 2 && y < 23 && x > 2 && x < 77) {
          textLeft = std::min(textLeft, x);
          textRight = std::max(textRight, x);
        }
      }
    ASSERT_LE(textLeft, textRight) << "no caption drawn";
    if (rtl) EXPECT_LE(textRight, glyphLeft - 4);
    else EXPECT_GE(textLeft, glyphLeft + 16 + 4);
  }
}
