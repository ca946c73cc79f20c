// Drawing on memory bitmaps, bitmap and palette conversions, the disabled looks and pictures
// made from bitmaps, masks and icons.
#include <gtest/gtest.h>

#include "pngfunctions_win.h"
#include "pngpicture.h"
#include "pngtestutil.h"

using namespace pngtest;

namespace {

std::unique_ptr<TPngPicture> Picture(const std::vector<uint8_t>& bytes) {
  auto png = std::make_unique<TPngPicture>();
  png->LoadFromBytes(bytes);
  return png;
}

// A 32-bit bitmap filled with one colour (blue, green, red bytes).
void Fill(cl::TBitmap& bitmap, int w, int h, uint32_t bgr) {
  bitmap.SetSize(w, h);
  GdiFlush();
  for (int y = 0; y < h; ++y) {
    auto* row = static_cast<uint32_t*>(bitmap.ScanLine(y));
    for (int x = 0; x < w; ++x) row[x] = bgr;
  }
}

uint32_t At(cl::TBitmap& bitmap, int x, int y) {
  GdiFlush();
  return static_cast<uint32_t*>(bitmap.ScanLine(y))[x] & 0xFFFFFF;
}

std::vector<uint8_t> PalettePng(std::vector<uint8_t> trns) {
  PngBuilder b;
  b.Chunk("IHDR", Ihdr(4, 1, 8, 3)).Chunk("PLTE", {255, 0, 0, 0, 255, 0, 0, 0, 255, 9, 9, 9});
  if (!trns.empty()) b.Chunk("tRNS", trns);
  b.Chunk("IDAT", Deflate({0, 0, 1, 2, 3})).Chunk("IEND", {});
  return b.Bytes();
}

}  // namespace

TEST(PngDraw, AlphaDrawingMatchesThePortableBlend) {
  auto png = Picture(RgbaPng(32, 32));
  cl::TBitmap target;
  Fill(target, 64, 64, 0x336699);
  png->Draw(target.Canvas(), RECT{5, 7, 69, 71});  // a 64 x 64 rectangle: drawn 1:1 at its corner
  std::vector<uint8_t> expected(32 * 32 * 4);
  for (size_t i = 0; i < expected.size(); i += 4) {
    expected[i] = 0x99;
    expected[i + 1] = 0x66;
    expected[i + 2] = 0x33;
  }
  BlendOver(*png, expected.data(), 32 * 4);
  int differences = 0;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      const bool inside = x >= 5 && x < 37 && y >= 7 && y < 39;
      uint32_t want = 0x336699;
      if (inside) {
        const uint8_t* e = &expected[(size_t(y - 7) * 32 + (x - 5)) * 4];
        want = uint32_t(e[0]) | (uint32_t(e[1]) << 8) | (uint32_t(e[2]) << 16);
      }
      differences += At(target, x, y) != want;
    }
  EXPECT_EQ(differences, 0);
}

TEST(PngDraw, OpaqueImagesAreStretchedToTheRectangle) {
  PngBuilder b;
  b.Chunk("IHDR", Ihdr(2, 2, 8, 2)).Chunk("IDAT", Deflate({0, 255, 0, 0, 0, 255, 0, 0, 0, 0, 255, 10, 20, 30})).Chunk("IEND", {});
  auto png = Picture(b.Bytes());
  cl::TBitmap target;
  Fill(target, 64, 64, 0);
  png->Draw(target.Canvas(), RECT{0, 0, 64, 64});
  EXPECT_EQ(At(target, 0, 0), 0xFF0000u);    // red, as blue-green-red bytes
  EXPECT_EQ(At(target, 63, 0), 0x00FF00u);
  EXPECT_EQ(At(target, 0, 63), 0x0000FFu);
  EXPECT_EQ(At(target, 63, 63), 0x0A141Eu);
  EXPECT_EQ(At(target, 31, 31), 0xFF0000u);
}

TEST(PngDraw, KeyAndPartialPalettePaths) {
  auto keyed = Picture(PalettePng({255, 0, 255, 255}));
  EXPECT_EQ(keyed->GetTransparencyKind(), tkBit);
  cl::TBitmap target;
  Fill(target, 4, 1, 0x808080);
  keyed->Draw(target.Canvas(), RECT{0, 0, 4, 1});
  EXPECT_EQ(At(target, 0, 0), 0xFF0000u);
  EXPECT_EQ(At(target, 1, 0), 0x808080u);  // the key shows the background
  EXPECT_EQ(At(target, 2, 0), 0x0000FFu);
  EXPECT_EQ(At(target, 3, 0), 0x090909u);

  auto partial = Picture(PalettePng({255, 0, 128, 255}));
  EXPECT_EQ(partial->GetTransparencyKind(), tkPartial);
  Fill(target, 4, 1, 0x808080);
  partial->Draw(target.Canvas(), RECT{0, 0, 4, 1});
  EXPECT_EQ(At(target, 1, 0), 0x808080u);
  const uint32_t mixed = (255u * 128 + 128 * 127 + 255) >> 8, back = (0u * 128 + 128 * 127 + 255) >> 8;
  EXPECT_EQ(At(target, 2, 0), (mixed) | (back << 8) | (back << 16));

  // An index beyond the palette raises on the alpha path.
  PngBuilder b;
  b.Chunk("IHDR", Ihdr(1, 1, 8, 3)).Chunk("PLTE", {1, 2, 3}).Chunk("tRNS", {0, 0}).Chunk("IDAT", Deflate({0, 7})).Chunk("IEND", {});
  auto beyond = Picture(b.Bytes());
  EXPECT_THROW(beyond->Draw(target.Canvas(), RECT{0, 0, 1, 1}), EPngError);
}

TEST(PngDraw, EmptyPictureDrawsNothing) {
  TPngPicture png;
  cl::TBitmap target;
  Fill(target, 2, 2, 0x123456);
  png.Draw(target.Canvas(), RECT{0, 0, 2, 2});
  EXPECT_EQ(At(target, 1, 1), 0x123456u);
  EXPECT_TRUE(png.Empty());
  EXPECT_THROW(png.Transparent(), EPNGHeaderNotPresent);
}

TEST(PngBitmaps, AssigningATransparentBitmapGivesAKeyImage) {
  cl::TBitmap bitmap;
  bitmap.SetPixelFormat(cl::TPixelFormat::pf24bit);
  bitmap.SetSize(3, 2);
  bitmap.Canvas().SetPixel(0, 0, cl::RGBColor(10, 20, 30));
  bitmap.Canvas().SetPixel(2, 1, cl::RGBColor(255, 0, 255));
  bitmap.SetTransparentColor(cl::RGBColor(255, 0, 255));
  bitmap.SetTransparent(true);
  TPngPicture png;
  png.Assign(&bitmap);
  std::vector<std::string> names;
  for (int i = 0; i < png.Chunks().Count(); ++i) names.push_back(png.Chunks().Item(i)->Name());
  EXPECT_EQ(names, (std::vector<std::string>{"IHDR", "tRNS", "IDAT", "IEND"}));
  EXPECT_EQ(png.GetTransparencyKind(), tkBit);
  EXPECT_EQ(png.KeyColor(), 0xFF00FFu);
  EXPECT_EQ(png.ReadPixel(0, 0), 0x1E140Au);
  EXPECT_EQ(png.ReadPixel(2, 1), 0xFF00FFu);

  cl::TBitmap back;
  back.Assign(&png);
  EXPECT_EQ(back.Width(), 3);
  EXPECT_TRUE(back.Transparent());
  EXPECT_EQ(back.TransparentColor() & 0xFFFFFF, 0xFF00FF);
  EXPECT_EQ(back.Canvas().Pixel(0, 0) & 0xFFFFFF, cl::RGBColor(10, 20, 30));

  TPngPicture reloaded;
  reloaded.LoadFromBytes(png.SaveToBytes());
  EXPECT_EQ(reloaded.ReadPixel(0, 0), 0x1E140Au);
}

TEST(PngBitmaps, SetPaletteThenGetPaletteGivesANewHandle) {
  auto png = Picture(PalettePng({}));
  HPALETTE first = png->Palette();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(png->Palette(), first);
  PALETTEENTRY entries[2] = {{1, 2, 3, 0}, {4, 5, 6, 0}};
  struct {
    WORD version, count;
    PALETTEENTRY e[2];
  } log{0x300, 2, {entries[0], entries[1]}};
  HPALETTE mine = CreatePalette(reinterpret_cast<LOGPALETTE*>(&log));
  png->SetPalette(mine);
  DeleteObject(mine);
  HPALETTE second = png->Palette();
  ASSERT_NE(second, nullptr);
  PALETTEENTRY got[2]{};
  ASSERT_EQ(GetPaletteEntries(second, 0, 2, got), 2u);
  EXPECT_EQ(got[1].peRed, 4);
  EXPECT_EQ(got[1].peBlue, 6);
  EXPECT_EQ(png->ReadPixel(0, 0), 0x030201u);
}

TEST(PngBitmaps, ClipboardFormatsRoundTrip) {
  auto png = Picture(RgbaPng(5, 4));
  UINT format = 0;
  HANDLE data = nullptr;
  HPALETTE palette = nullptr;
  png->SaveToClipboardFormat(format, data, palette);
  ASSERT_NE(data, nullptr);
  TPngPicture loaded;
  loaded.LoadFromClipboardFormat(format, data, palette);
  DeleteObject(data);
  EXPECT_EQ(loaded.GetWidth(), 5);
  EXPECT_EQ(loaded.HeaderChunk()->ColorType, 2);
}

TEST(PngRegistration, PngIsAPictureFormat) {
  EXPECT_TRUE(cl::TPicture::IsRegisteredFormat("png"));
  EXPECT_NE(cl::TPicture::GraphicFilter().find("Portable Network Graphics (*.png)"), std::string::npos);
}

TEST(PngFunctions, BlendHalvesAlphaAndKeysRgbImages) {
  auto png = Picture(RgbaPng(8, 8));
  BlendPngImage(*png, 127);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      const double a = (TestPixel(x, y) >> 24) / 256.0 * 128;
      ASSERT_EQ(png->AlphaRow(y)[x], uint8_t(std::nearbyint(a)));
    }
  PngBuilder b;
  b.Chunk("IHDR", Ihdr(2, 1, 8, 2)).Chunk("tRNS", {0, 1, 0, 2, 0, 3}).Chunk("IDAT", Deflate({0, 1, 2, 3, 9, 9, 9})).Chunk("IEND", {});
  auto rgb = Picture(b.Bytes());
  BlendPngImage(*rgb, 127);
  EXPECT_EQ(rgb->HeaderChunk()->ColorType, 6);
  EXPECT_EQ(rgb->AlphaRow(0)[0], 0);
  EXPECT_EQ(rgb->AlphaRow(0)[1], 128);
  // Palette images are rebuilt as RGB with alpha.
  auto pal = Picture(PalettePng({255, 0, 255, 255}));
  BlendPngImage(*pal, 127);
  EXPECT_EQ(pal->HeaderChunk()->ColorType, 6);
  EXPECT_EQ(pal->ReadPixel(2, 0), 0xFF0000u);
  EXPECT_EQ(pal->AlphaRow(0)[1], 0);
  EXPECT_EQ(pal->AlphaRow(0)[2], 127);
}

TEST(PngFunctions, GreyTransform) {
  uint8_t b = 0, g = 0, r = 255;
  GrayColor(b, g, r, 255);
  EXPECT_EQ(r, 76);
  EXPECT_EQ(g, 76);
  EXPECT_EQ(b, 76);
  uint8_t b2 = 255, g2 = 255, r2 = 255;
  GrayColor(b2, g2, r2, 100);  // sums above 255 are clamped
  EXPECT_EQ(r2, 255);
  auto pal = Picture(PalettePng({}));
  GrayPngImage(*pal, 255);
  EXPECT_EQ(pal->ReadPixel(0, 0), 76u * 0x010101u);
  auto grey = Picture(RgbaPng(2, 2));
  GrayPngImage(*grey, 255);
  const TPngColor c = grey->ReadPixel(1, 1);
  EXPECT_EQ(c & 0xFF, (c >> 8) & 0xFF);
  EXPECT_EQ(c & 0xFF, (c >> 16) & 0xFF);
}

TEST(PngFunctions, DisabledLooksDrawACopy) {
  auto png = Picture(RgbaPng(8, 8));
  const std::vector<uint8_t> alphaBefore = png->HeaderChunk()->alpha;
  cl::TBitmap target;
  Fill(target, 8, 8, 0);
  DrawPngImage(*png, target.Canvas(), RECT{0, 0, 8, 8}, pngBlendOnDisabled);
  EXPECT_EQ(png->HeaderChunk()->alpha, alphaBefore);
  const uint32_t p = TestPixel(3, 4);
  const uint32_t a = uint32_t(std::nearbyint((p >> 24) / 256.0 * 128));
  const uint32_t red = ((p & 0xFF) * a + 255) >> 8;
  EXPECT_EQ((At(target, 3, 4) >> 16) & 0xFF, red);

  auto pal = Picture(PalettePng({}));
  DrawPngImage(*pal, target.Canvas(), RECT{0, 0, 4, 1}, pngGrayscaleOnDisabled);
  EXPECT_EQ(pal->ReadPixel(0, 0), 0x0000FFu);  // unchanged
  EXPECT_EQ(At(target, 0, 0), 76u * 0x010101u);
}

TEST(PngFunctions, PngFromMasks) {
  cl::TBitmap colour, mask;
  colour.SetPixelFormat(cl::TPixelFormat::pf24bit);
  colour.SetSize(2, 2);
  colour.Canvas().SetPixel(0, 0, cl::RGBColor(1, 2, 3));
  colour.Canvas().SetPixel(1, 1, cl::RGBColor(9, 9, 9));
  mask.SetSize(2, 2);
  mask.Canvas().SetPixel(0, 0, cl::RGBColor(200, 0, 0));
  std::unique_ptr<TPngPicture> png;
  PngFromMaskBitmap(&colour, &mask, png, false);
  EXPECT_EQ(png->HeaderChunk()->ColorType, 6);
  EXPECT_EQ(png->AlphaRow(0)[0], 200);
  EXPECT_EQ(png->AlphaRow(1)[1], 0);
  EXPECT_EQ(png->ReadPixel(0, 0), 0x030201u);
  PngFromMaskBitmap(&colour, &mask, png, true);
  EXPECT_EQ(png->AlphaRow(0)[0], 55);
  PngFromMaskColor(&colour, cl::RGBColor(9, 9, 9), png);
  EXPECT_EQ(png->AlphaRow(1)[1], 0);
  EXPECT_EQ(png->AlphaRow(0)[0], 255);
}

TEST(PngFunctions, IconsBecomeRgbaPictures) {
  // A 16 x 16 icon without alpha: the mask's set pixels become transparent.
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), 16, 16, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HBITMAP colour = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  auto* px = static_cast<uint32_t*>(bits);
  for (int i = 0; i < 256; ++i) px[i] = 0x00204080;
  std::vector<uint8_t> maskBits(16 * 2, 0);
  for (int y = 0; y < 4; ++y) maskBits[size_t(y) * 2] = 0xF0;  // top-left 4 x 4 transparent
  HBITMAP mask = CreateBitmap(16, 16, 1, 1, maskBits.data());
  ICONINFO ii{TRUE, 0, 0, mask, colour};
  cl::TIcon icon;
  icon.SetHandle(CreateIconIndirect(&ii));
  std::unique_ptr<TPngPicture> png;
  GraphicToPng(&icon, png);
  ASSERT_TRUE(png);
  EXPECT_EQ(png->HeaderChunk()->ColorType, 6);
  int transparent = 0;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      const bool masked = x < 4 && y < 4;
      EXPECT_EQ(png->AlphaRow(y)[x], masked ? 0 : 255) << x << "," << y;
      transparent += png->AlphaRow(y)[x] == 0;
    }
  EXPECT_EQ(transparent, 16);
  EXPECT_EQ(png->ReadPixel(8, 8), 0x804020u);

  // With alpha: the icon's own alpha bytes.
  for (int i = 0; i < 256; ++i) px[i] = (uint32_t(i) << 24) | 0x00204080;
  ICONINFO ia{TRUE, 0, 0, mask, colour};
  cl::TIcon alphaIcon;
  alphaIcon.SetHandle(CreateIconIndirect(&ia));
  GraphicToPng(&alphaIcon, png);
  // Bottom-up section: row 0 of the image is the last 16 pixels.
  EXPECT_EQ(png->AlphaRow(0)[0], 240);
  EXPECT_EQ(png->AlphaRow(15)[5], 5);
  DeleteObject(colour);
  DeleteObject(mask);

  // A bitmap with a key colour, and a picture.
  cl::TBitmap keyed;
  keyed.SetSize(2, 1);
  keyed.Canvas().SetPixel(1, 0, cl::RGBColor(0, 255, 0));
  keyed.SetTransparentColor(cl::RGBColor(0, 255, 0));
  keyed.SetTransparent(true);
  GraphicToPng(&keyed, png);
  EXPECT_EQ(png->AlphaRow(0)[1], 0);
  EXPECT_EQ(png->AlphaRow(0)[0], 255);
  auto source = Picture(RgbaPng(3, 3));
  GraphicToPng(source.get(), png);
  EXPECT_EQ(png->ReadPixel(2, 2), source->ReadPixel(2, 2));
}

TEST(PngRegistration, PictureFilesLoadByExtension) {
  char folder[MAX_PATH];
  ASSERT_GT(GetTempPathA(MAX_PATH, folder), 0u);
  const std::string path = std::string(folder) + "png_draw_test.PNG";
  FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  const std::vector<uint8_t> bytes = RgbaPng(6, 3);
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
  std::unique_ptr<cl::TGraphic> graphic = cl::LoadPictureFile(path);
  std::remove(path.c_str());
  auto* png = dynamic_cast<TPngPicture*>(graphic.get());
  ASSERT_NE(png, nullptr);
  EXPECT_EQ(png->Width(), 6);
  EXPECT_EQ(png->Height(), 3);
  EXPECT_EQ(png->ReadPixel(5, 2), TestPixel(5, 2) & 0xFFFFFF);
  EXPECT_THROW(png->SetWidth(10), EPngError);
  // Saved through the class library's stream.
  cl::TMemoryStream stream;
  png->SaveToStream(stream);
  stream.SetPosition(0);
  TPngPicture again;
  again.LoadFromStream(stream);
  EXPECT_EQ(again.ReadPixel(5, 2), png->ReadPixel(5, 2));
}
