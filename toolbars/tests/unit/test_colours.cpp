// Colour arithmetic, gradient tables and their cache, and the pixel rules of the image effects.
#include <gtest/gtest.h>
#include <windows.h>

#include "platform/colours.h"
#include "platform/dkxutils.h"

namespace {

using cl::RGBColor;

TEST(Colours, MixShiftAndPixel) {
  struct Mix {
    cl::TColor a, b;
    int weight;
    cl::TColor mixed;
  } mixes[] = {
      {cl::clWhite, cl::clBlack, 128, RGBColor(127, 127, 127)},
      {cl::clWhite, cl::clBlack, 255, RGBColor(254, 254, 254)},
      {cl::clWhite, cl::clBlack, 0, RGBColor(0, 0, 0)},
      {cl::clBlack, cl::clWhite, 0, RGBColor(254, 254, 254)},
      {RGBColor(200, 100, 0), RGBColor(0, 100, 200), 64, RGBColor(50, 99, 149)},
  };
  for (const auto& m : mixes) EXPECT_EQ(dk::MixColours(m.a, m.b, m.weight), m.mixed) << m.a << " " << m.b << " " << m.weight;
  // System colours are resolved first.
  cl::TColor face = static_cast<cl::TColor>(GetSysColor(COLOR_BTNFACE));
  EXPECT_EQ(dk::MixColours(cl::clBtnFace, cl::clBtnFace, 128), dk::MixColours(face, face, 128));

  EXPECT_EQ(dk::ShiftColour(RGBColor(250, 3, 128), 10), RGBColor(255, 13, 138));
  EXPECT_EQ(dk::ShiftColour(RGBColor(250, 3, 128), -10), RGBColor(240, 0, 118));
  EXPECT_EQ(dk::ShiftColour(cl::clBtnFace, 0), face);

  EXPECT_EQ(dk::ColourToPixel(RGBColor(0x12, 0x34, 0x56)), 0xFF123456u);
  EXPECT_EQ(dk::ColourToPixel(cl::clBlue), 0xFF0000FFu);
  EXPECT_EQ(dk::ColourToPixel(cl::clWindow), dk::ColourToPixel(static_cast<cl::TColor>(GetSysColor(COLOR_WINDOW))));
}

TEST(Gradients, ColourTables) {
  // n = 1: the mid colour; n = 2: both ends; otherwise start + (e div 2 + i * delta) div e.
  EXPECT_EQ(dk::GradientColours(1, RGBColor(0, 100, 200), RGBColor(100, 0, 201)),
            (std::vector<cl::TColor>{RGBColor(50, 50, 200)}));
  EXPECT_EQ(dk::GradientColours(2, RGBColor(0, 100, 200), RGBColor(100, 0, 201)),
            (std::vector<cl::TColor>{RGBColor(0, 100, 200), RGBColor(100, 0, 201)}));
  EXPECT_EQ(dk::GradientColours(5, RGBColor(0, 40, 0), RGBColor(10, 0, 0)),
            (std::vector<cl::TColor>{RGBColor(0, 40, 0), RGBColor(3, 31, 0), RGBColor(5, 21, 0), RGBColor(8, 11, 0),
                                     RGBColor(10, 1, 0)}));  // the falling channel ends at 1, as the rule gives
  // A falling channel truncates towards zero: (2 - 3 * 10) div 4 = -7.
  EXPECT_EQ(dk::GradientColours(5, RGBColor(40, 0, 0), RGBColor(30, 0, 0))[3], RGBColor(33, 0, 0));
  EXPECT_TRUE(dk::GradientColours(0, cl::clBlack, cl::clWhite).empty());
}

TEST(Gradients, CacheFindsByLengthAndEndsAndReplacesRoundRobin) {
  dk::TGradientCache cache;
  cache.Table(10, cl::clBlack, cl::clWhite);
  EXPECT_FALSE(cache.LastWasHit());
  EXPECT_EQ(cache.LastSlot(), 0);
  cache.Table(10, cl::clBlack, cl::clWhite);
  EXPECT_TRUE(cache.LastWasHit());
  EXPECT_EQ(cache.LastSlot(), 0);
  cache.Table(11, cl::clBlack, cl::clWhite);  // another length
  EXPECT_FALSE(cache.LastWasHit());
  EXPECT_EQ(cache.LastSlot(), 1);
  for (int n = 12; n < 26; ++n) cache.Table(n, cl::clBlack, cl::clWhite);  // slots 2 to 15
  EXPECT_EQ(cache.LastSlot(), 15);
  cache.Table(10, cl::clBlack, cl::clWhite);
  EXPECT_TRUE(cache.LastWasHit());
  // The 17th different table replaces the one filled first.
  const auto& t = cache.Table(40, cl::clRed, cl::clBlue);
  EXPECT_FALSE(cache.LastWasHit());
  EXPECT_EQ(cache.LastSlot(), 0);
  EXPECT_EQ(t, dk::GradientColours(40, cl::clRed, cl::clBlue));
  cache.Table(10, cl::clBlack, cl::clWhite);
  EXPECT_FALSE(cache.LastWasHit());
  EXPECT_EQ(cache.LastSlot(), 1);
  cache.Table(11, cl::clBlack, cl::clWhite);  // its slot was just taken
  EXPECT_FALSE(cache.LastWasHit());
}

TEST(ImageEffects, PixelRules) {
  // Shadowed: L = 76 r + 150 g + 29 b; above 0xFD00 black, below 25600 white, then + 32.
  EXPECT_EQ(dk::ShadowedPixel(0xFFFFFF), 0x202020u);
  EXPECT_EQ(dk::ShadowedPixel(0x000000), 0xFFFFFFu);
  EXPECT_EQ(dk::ShadowedPixel(0x808080), 0xA0A0A0u);  // L = 32640: kept, lightened
  EXPECT_EQ(dk::ShadowedPixel(0xFEFEFE), 0x202020u);  // L = 64770 > 64768
  EXPECT_EQ(dk::ShadowedPixel(0xFDFDFD), 0xFFFFFFu);  // L = 64515: kept, + 32 clamps
  EXPECT_EQ(dk::ShadowedPixel(0x0000FF), 0xFFFFFFu);  // blue only: L = 7395 < 25600
  EXPECT_EQ(dk::ShadowedPixel(0xFF0000), 0xFFFFFFu);  // red only: L = 19380 < 25600
  // Blended: (back * (255 - a) + image * a) / 256 per channel.
  EXPECT_EQ(dk::BlendedPixel(0xFFFFFF, 0x000000, 128), 0x7E7E7Eu);
  EXPECT_EQ(dk::BlendedPixel(0x000000, 0xFF8040, 255), 0xFE7F3Fu);
  EXPECT_EQ(dk::BlendedPixel(0x204060, 0x000000, 0), 0x1F3F5Fu);
  // Tinted: the destination times (offset + L' / divisor) / 256, L' = (29 r + 150 g + 76 b) / 256.
  EXPECT_EQ(dk::TintedPixel(0xFFFFFF, 0x000000, 0), 0xA9A9A9u);  // 170
  EXPECT_EQ(dk::TintedPixel(0xFFFFFF, 0x000000, 1), 0xDFDFDFu);  // 224
  EXPECT_EQ(dk::TintedPixel(0xFFFFFF, 0x000000, 2), 0xF2F2F2u);  // 243
  EXPECT_EQ(dk::TintedPixel(0xFFFFFF, 0xFFFFFF, 0), 0xFDFDFDu);  // 170 + 254 / 3 = 254
  EXPECT_EQ(dk::TintedPixel(0x808080, 0x0000FF, 0), 0x616161u);  // L' = 75: 195 * 128 / 256 = 97
}

TEST(Longs, FillAndMove) {
  uint32_t a[5] = {1, 2, 3, 4, 5}, b[5] = {};
  dk::FillLongs(a, -1, 9);
  EXPECT_EQ(a[0], 1u);
  dk::FillLongs(a + 1, 3, 9);
  EXPECT_EQ((std::vector<uint32_t>(a, a + 5)), (std::vector<uint32_t>{1, 9, 9, 9, 5}));
  dk::MoveLongs(a, b, 4);
  EXPECT_EQ((std::vector<uint32_t>(b, b + 5)), (std::vector<uint32_t>{1, 9, 9, 9, 0}));
  dk::MoveLongs(a, a, 5);
  dk::MoveLongs(a, b, 0);
  EXPECT_EQ(b[4], 0u);
}

}  // namespace
