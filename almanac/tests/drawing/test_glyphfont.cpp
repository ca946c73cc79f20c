// The installed glyph font: added for the process as Orvia does it, listed among the screen's
// faces, and drawing glyphs (not the fallback's letters) at the codes the pages use.
#include <windows.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "classlib/forms.h"
#include "classlib/graphics.h"
#include "drawing/glyphfont.h"

using namespace orvia;

namespace {

std::string DistFolder() {
  const char* d = std::getenv("KEV_DIST");
  return d ? std::string(d) : std::string();
}

// The letter drawn black on white, 48 x 48, in the named face at 24 points.
void DrawLetter(cl::TBitmap& bmp, const std::string& face, char c) {
  bmp.SetPixelFormat(cl::TPixelFormat::pf24bit);
  bmp.SetSize(48, 48);
  cl::TCanvas& cv = bmp.Canvas();
  cv.Brush().SetColor(cl::clWhite);
  cv.Brush().SetStyle(cl::TBrushStyle::bsSolid);
  cv.FillRect(RECT{0, 0, 48, 48});
  cv.Font().SetName(face);
  cv.Font().SetSize(24);
  cv.Font().SetColor(cl::clBlack);
  cv.Brush().SetStyle(cl::TBrushStyle::bsClear);
  cv.TextOut(6, 4, std::string(1, c));
}

int Ink(cl::TBitmap& bmp) {
  int n = 0;
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 48; ++x) n += bmp.Canvas().Pixel(x, y) != cl::clWhite;
  return n;
}

int Differing(cl::TBitmap& a, cl::TBitmap& b) {
  int n = 0;
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 48; ++x) n += a.Canvas().Pixel(x, y) != b.Canvas().Pixel(x, y);
  return n;
}

}  // namespace

// One test: the screen's face list is taken once per process, after the font was added.
TEST(GlyphFont, AddedPrivatelyListedAndDrawingGlyphs) {
  EXPECT_FALSE(AddGlyphFont(DistFolder() + "\\no such folder"));
  ASSERT_TRUE(AddGlyphFont(DistFolder())) << DistFolder();
  EXPECT_TRUE(cl::Screen()->FontExists(kGlyphFontFace));
  // The fallback: the face the font mapper gives for the name when the font is missing.
  const std::string fallback = "Tahoma";
  for (char c : std::string("ADNPQ")) {
    SCOPED_TRACE(std::string(1, c));
    cl::TBitmap glyph, letter;
    DrawLetter(glyph, kGlyphFontFace, c);
    DrawLetter(letter, fallback, c);
    EXPECT_GT(Ink(glyph), 20);
    EXPECT_GT(Ink(letter), 20);
    EXPECT_GT(Differing(glyph, letter), 40);
  }
}
