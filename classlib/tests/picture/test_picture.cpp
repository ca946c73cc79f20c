#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "classlib/graphics.h"

using namespace cl;

namespace {

std::string Fixture(const char* name) {
  const char* dir = std::getenv("CL_FIXTURES");
  return std::string(dir ? dir : ".") + "\\" + name;
}

struct Expected {
  int x, y, r, g, b;
};

std::vector<Expected> ReadPixels() {
  std::vector<Expected> v;
  std::ifstream f(Fixture("pixels.txt"));
  Expected e;
  while (f >> e.x >> e.y >> e.r >> e.g >> e.b) v.push_back(e);
  return v;
}

// The picture drawn onto a 24-bit bitmap, read back pixel by pixel.
void Render(TPicture& p, TBitmap& out) {
  out.SetPixelFormat(TPixelFormat::pf24bit);
  out.SetSize(p.Width(), p.Height());
  out.Canvas().Draw(0, 0, p.Graphic());
}

void RGBAt(TBitmap& b, int x, int y, int& r, int& g, int& bl) {
  auto* row = static_cast<uint8_t*>(b.ScanLine(y));
  bl = row[x * 3];
  g = row[x * 3 + 1];
  r = row[x * 3 + 2];
}

}  // namespace

TEST(PictureFiles, JpegDecodesLikeImageMagick) {
  auto pixels = ReadPixels();
  ASSERT_EQ(pixels.size(), 5u);
  for (const char* name : {"quad.jpg", "Copy.JPEG"}) {
    TPicture p;
    p.LoadFromFile(Fixture(name));
    ASSERT_NE(dynamic_cast<TSystemPicture*>(p.Graphic()), nullptr) << name;
    EXPECT_EQ(p.Width(), 64);
    EXPECT_EQ(p.Height(), 48);
    TBitmap b;
    Render(p, b);
    int worst = 0;
    for (const Expected& e : pixels) {
      int r, g, bl;
      RGBAt(b, e.x, e.y, r, g, bl);
      worst = std::max({worst, std::abs(r - e.r), std::abs(g - e.g), std::abs(bl - e.b)});
    }
    std::printf("%s: worst channel difference from ImageMagick %d\n", name, worst);
    EXPECT_LE(worst, 8) << name;  // two JPEG decoders may round the colour transform differently
  }
}

TEST(PictureFiles, BmpLoadsExactly) {
  auto pixels = ReadPixels();
  TPicture jpg, bmp;
  jpg.LoadFromFile(Fixture("quad.jpg"));
  bmp.LoadFromFile(Fixture("quad.bmp"));
  ASSERT_NE(dynamic_cast<TBitmap*>(bmp.Graphic()), nullptr);
  EXPECT_EQ(bmp.Width(), 64);
  EXPECT_EQ(bmp.Height(), 48);
  // The BMP holds ImageMagick's decoding of the JPEG: exact at every listed pixel.
  TBitmap b;
  Render(bmp, b);
  for (const Expected& e : pixels) {
    int r, g, bl;
    RGBAt(b, e.x, e.y, r, g, bl);
    EXPECT_EQ(r, e.r) << e.x << "," << e.y;
    EXPECT_EQ(g, e.g);
    EXPECT_EQ(bl, e.b);
  }
}

TEST(PictureFiles, ABadFileOfAKnownKindIsAnInvalidGraphic) {
  TPicture p;
  EXPECT_THROW(p.LoadFromFile(Fixture("text.jpg")), EInvalidGraphic);
  EXPECT_EQ(p.Graphic(), nullptr);
  EXPECT_THROW(p.LoadFromFile(Fixture("missing.bmp")), EFOpenError);
}
