// Icons of the system list: the alpha and the masked path.
#include <gtest/gtest.h>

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
