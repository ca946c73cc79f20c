// Icons of the system list (alpha and masked paths) and the disabled looks.
#include <gtest/gtest.h>

#include "pngfunctions.h"
#include "pngicons.h"
#include "testpng.h"

namespace {

struct IconParts {
  std::vector<uint32_t> color, mask;
};

IconParts Parts(HICON icon, int w, int h) {
  ICONINFO info{};
  EXPECT_TRUE(GetIconInfo(icon, &info));
  IconParts p;
  p.color = testpng::Bits32(info.hbmColor, w, h);
  p.mask = testpng::Bits32(info.hbmMask, w, h);
  DeleteObject(info.hbmColor);
  DeleteObject(info.hbmMask);
  DestroyIcon(icon);
  return p;
}

}  // namespace

TEST(PngIcons, AlphaIconAlphaByKindOfImage) {
  struct Case {
    const char* resource;
    int x, y;
    uint8_t alpha;
  } cases[] = {
      {"PALETTE", 0, 0, 255},  // palette entry 0: tRNS 255
      {"PALETTE", 2, 0, 128},  // entry 1: tRNS 128
      {"PALETTE", 4, 0, 0},    // entry 2: tRNS 0
      {"KEYED", 0, 0, 255},    // not the key colour
      {"KEYED", 0, 6, 0},      // the key colour
      {"GLYPH00", 16, 16, 255},
      {"GLYPH00", 0, 0, 0},
  };
  for (const Case& c : cases) {
    auto png = testpng::FromResource(c.resource);
    EXPECT_EQ(pngfn::IconAlphaAt(*png, c.x, c.y), c.alpha) << c.resource << " " << c.x << "," << c.y;
    const int w = png->Width(), h = png->Height();
    IconParts p = Parts(pngfn::AlphaIconFromPng(png.get()), w, h);
    const uint32_t px = p.color[size_t(c.y) * w + c.x];
    EXPECT_EQ(px >> 24, c.alpha) << c.resource;
    const TPngColor rgb = png->ReadPixel(c.x, c.y);
    EXPECT_EQ(px & 0xFFFFFF, ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF)) << c.resource;
    for (uint32_t m : p.mask) ASSERT_EQ(m & 0xFFFFFF, 0u);  // the mask is all black
  }
}

TEST(PngIcons, MaskedIconBlendsOntoTheBackgroundAndMasksClearPixels) {
  auto png = testpng::FromResource("GLYPH00");
  IconParts p = Parts(pngfn::MaskedIconFromPng(png.get(), cl::clWhite), 32, 32);
  EXPECT_EQ(p.mask[0] & 0xFFFFFF, 0xFFFFFFu);            // alpha 0: white
  EXPECT_EQ(p.mask[16 * 32 + 16] & 0xFFFFFF, 0u);       // opaque: black
  const TPngColor c = png->ReadPixel(16, 16);
  EXPECT_EQ(p.color[16 * 32 + 16] & 0xFF0000, (c & 0xFF) << 16);

  auto keyed = testpng::FromResource("KEYED");
  IconParts k = Parts(pngfn::MaskedIconFromPng(keyed.get(), cl::clBlack), 8, 8);
  EXPECT_EQ(k.mask[0] & 0xFFFFFF, 0u);
  EXPECT_EQ(k.mask[6 * 8] & 0xFFFFFF, 0xFFFFFFu);

  // An image without alpha or key: the mask is opaque everywhere.
  cl::TBitmap bmp;
  bmp.SetPixelFormat(cl::TPixelFormat::pf24bit);
  bmp.SetSize(4, 4);
  TPngPicture rgb;
  rgb.Assign(&bmp);
  IconParts o = Parts(pngfn::MaskedIconFromPng(&rgb, cl::clWhite), 4, 4);
  for (uint32_t m : o.mask) ASSERT_EQ(m & 0xFFFFFF, 0u);
}

TEST(PngIcons, PngToIconFollowsTheVersion) {
  auto png = testpng::FromResource("GLYPH00");
  IconParts alpha = Parts(pngfn::PngToIcon(png.get(), cl::clWhite, 0x60000), 32, 32);
  IconParts masked = Parts(pngfn::PngToIcon(png.get(), cl::clWhite, 0x50050), 32, 32);
  EXPECT_EQ(alpha.mask[0] & 0xFFFFFF, 0u);
  EXPECT_EQ(masked.mask[0] & 0xFFFFFF, 0xFFFFFFu);
  TPngPicture empty;
  EXPECT_EQ(pngfn::PngToIcon(&empty, cl::clWhite, 0x60000), nullptr);
}

TEST(PngFunctions, BlendHalvesAlphaAndKeysGoClear) {
  auto rgba = testpng::Solid(4, 4, 10, 20, 30, 255);
  rgba->AlphaRow(0)[0] = 1;
  pngfn::BlendPngImage(rgba.get(), 127);
  EXPECT_EQ(rgba->AlphaRow(1)[1], 128);
  EXPECT_EQ(rgba->AlphaRow(0)[0], 0);

  auto keyed = testpng::FromResource("KEYED");
  pngfn::BlendPngImage(keyed.get(), 127);
  ASSERT_EQ(keyed->HeaderChunk()->ColorType, 6);
  EXPECT_EQ(keyed->AlphaRow(0)[0], 128);
  EXPECT_EQ(keyed->AlphaRow(6)[0], 0);

  auto palette = testpng::FromResource("PALETTE");
  const TPngColor before = palette->ReadPixel(0, 0);
  pngfn::BlendPngImage(palette.get(), 127);
  ASSERT_EQ(palette->HeaderChunk()->ColorType, 6);
  EXPECT_EQ(palette->ReadPixel(0, 0), before);
  EXPECT_EQ(palette->AlphaRow(0)[0], 127);
}

TEST(PngFunctions, GreyTransform) {
  struct Case {
    uint8_t r, g, b, amount, er, eg, eb;
  } cases[] = {
      {255, 0, 0, 255, 76, 76, 76},
      {0, 255, 0, 255, 150, 150, 150},
      {10, 10, 10, 255, 10, 10, 10},
      {255, 255, 255, 0, 255, 255, 255},  // the sum is clamped
  };
  for (const Case& c : cases) {
    uint8_t r = c.r, g = c.g, b = c.b;
    pngfn::GrayColor(r, g, b, c.amount);
    EXPECT_EQ(r, c.er);
    EXPECT_EQ(g, c.eg);
    EXPECT_EQ(b, c.eb);
  }
  auto png = testpng::Solid(2, 2, 255, 0, 0, 255);
  pngfn::GrayPngImage(png.get(), 255);
  EXPECT_EQ(png->ReadPixel(1, 1), TPngColor(76 | 76 << 8 | 76 << 16));
}

TEST(PngFunctions, DisabledDrawingLeavesTheImageAlone) {
  auto png = testpng::Solid(8, 8, 0, 0, 255, 255);
  auto canvas = testpng::Canvas(8, 8, cl::clWhite);
  RECT r{0, 0, 8, 8};
  pngfn::DrawPngImage(png.get(), canvas->Canvas(), r, pngfn::pngBlendOnDisabled);
  EXPECT_EQ(canvas->Canvas().Pixel(4, 4), cl::RGBColor(testpng::Mix(0, 255, 128), testpng::Mix(0, 255, 128), 255));
  EXPECT_EQ(png->AlphaRow(4)[4], 255);
  auto grey = testpng::Canvas(8, 8, cl::clWhite);
  pngfn::DrawPngImage(png.get(), grey->Canvas(), r, pngfn::pngGrayscaleOnDisabled);
  EXPECT_EQ(grey->Canvas().Pixel(4, 4), cl::RGBColor(28, 28, 28));
  EXPECT_EQ(png->ReadPixel(4, 4), TPngColor(255 << 16));
  TPngPicture empty;
  pngfn::DrawPngImage(&empty, grey->Canvas(), r, pngfn::pngBlendOnDisabled);  // nothing, no error
}

TEST(PngFunctions, IconWithoutAlphaTakesItsMask) {
  // A 16 x 16 icon: left half transparent by its mask.
  auto color = testpng::Canvas(16, 16, cl::clRed);
  HBITMAP mask = CreateBitmap(16, 16, 1, 1, nullptr);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, mask);
  PatBlt(dc, 0, 0, 16, 16, BLACKNESS);
  PatBlt(dc, 0, 0, 8, 16, WHITENESS);
  SelectObject(dc, old);
  DeleteDC(dc);
  cl::TBitmap color24;
  color24.SetPixelFormat(cl::TPixelFormat::pf24bit);
  color24.SetSize(16, 16);
  color24.Canvas().Draw(0, 0, color.get());
  ICONINFO info{TRUE, 0, 0, mask, color24.Handle()};
  cl::TIcon icon;
  icon.SetHandle(CreateIconIndirect(&info));
  DeleteObject(mask);
  auto png = pngfn::GraphicToPng(&icon);
  ASSERT_EQ(png->HeaderChunk()->ColorType, 6);
  EXPECT_EQ(png->AlphaRow(5)[2], 0);
  EXPECT_EQ(png->AlphaRow(5)[12], 255);
  EXPECT_EQ(png->ReadPixel(12, 5), TPngColor(255));
}
