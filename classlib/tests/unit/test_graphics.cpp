#include <gtest/gtest.h>

#include "classlib/graphics.h"
#include "classlib/imagelist.h"

using namespace cl;

TEST(FontSize, HeightAndSizeFollowTheMultiplyDivideRule) {
  struct Case {
    int size, ppi, height;
  } cases[] = {
      {8, 96, -11},     // 10.67 rounds to 11; 11 x 72 / 96 = 8.25
      {10, 96, -13},   // 13.33
      {9, 96, -12},     // exactly 12
      {-15, 96, 20},  // a negative size: cell height of 20 pixels
      {-13, 96, 17},  // 17.33
      {-11, 96, 15},  // 14.67
      {10, 600, -83},  // a printer's PPI: 83.33
      {-15, 600, 125},
      {3, 96, -4},      // 4 exactly
      {1, 120, -2},     // 1.67 rounds up
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FontHeightFromSize(c.size, c.ppi), c.height) << c.size << " at " << c.ppi;
  }
  // Reading back.
  EXPECT_EQ(FontSizeFromHeight(-11, 96), 8);
  EXPECT_EQ(FontSizeFromHeight(20, 96), -15);
  EXPECT_EQ(FontSizeFromHeight(-83, 600), 10);
  EXPECT_EQ(FontSizeFromHeight(-2, 120), 1);
  // Halves round away from zero, as the platform's multiply-divide.
  EXPECT_EQ(MulDivRound(3, 1, 2), 2);
  EXPECT_EQ(MulDivRound(-3, 1, 2), -2);
  EXPECT_EQ(MulDivRound(5, 5, 0), -1);
}

TEST(FontSize, TheFontKeepsHeightWhenThePpiChanges) {
  TFont f;
  f.SetPixelsPerInch(96);
  f.SetSize(-15);
  EXPECT_EQ(f.Height(), 20);
  f.SetPixelsPerInch(120);
  EXPECT_EQ(f.Height(), 20);
  EXPECT_EQ(f.Size(), -12);
  f.SetStyle(fsBold | fsUnderline | 0x40);
  EXPECT_EQ(f.Style(), fsBold | fsUnderline);
  LOGFONTA lf = f.ToLogFont();
  EXPECT_EQ(lf.lfHeight, 20);
  EXPECT_EQ(lf.lfWeight, FW_BOLD);
  EXPECT_EQ(lf.lfUnderline, 1);
  EXPECT_EQ(lf.lfCharSet, DEFAULT_CHARSET);
}

TEST(Color, SystemColoursNoneAndRgb) {
  EXPECT_EQ(clBtnFace, -16777201);
  EXPECT_EQ(ColorToRGB(clBtnFace), GetSysColor(COLOR_BTNFACE));
  EXPECT_EQ(ColorToRGB(clMenuText), GetSysColor(COLOR_MENUTEXT));
  EXPECT_EQ(ColorToRGB(RGBColor(1, 2, 3)), 0x030201u);
  EXPECT_EQ(ColorToRGB(clNone), 0u);
  EXPECT_EQ(RedOf(clRed), 255);
  EXPECT_EQ(BlueOf(clNavy), 128);
}

namespace {

uint32_t PixelAt(TBitmap& b, int x, int y) {
  auto* row = static_cast<uint8_t*>(b.ScanLine(y));
  uint8_t* p = row + x * (b.BitsPerPixel() / 8);
  return p[2] | p[1] << 8 | p[0] << 16;  // as a TColor
}

}  // namespace

TEST(Canvas, FillLineAndTextLandOnTheExpectedPixels) {
  TBitmap b;
  b.SetPixelFormat(TPixelFormat::pf24bit);
  b.SetSize(60, 40);
  TCanvas& c = b.Canvas();
  c.Brush().SetColor(clWhite);
  c.FillRect(RECT{0, 0, 60, 40});
  c.Brush().SetColor(clNavy);
  c.FillRect(RECT{10, 5, 20, 15});
  c.Pen().SetColor(clRed);
  c.MoveTo(0, 30);
  c.LineTo(60, 30);
  EXPECT_EQ(PixelAt(b, 10, 5), static_cast<uint32_t>(clNavy));
  EXPECT_EQ(PixelAt(b, 19, 14), static_cast<uint32_t>(clNavy));
  EXPECT_EQ(PixelAt(b, 20, 15), static_cast<uint32_t>(clWhite));  // right and bottom edges excluded
  EXPECT_EQ(PixelAt(b, 9, 5), static_cast<uint32_t>(clWhite));
  EXPECT_EQ(PixelAt(b, 0, 30), static_cast<uint32_t>(clRed));
  EXPECT_EQ(PixelAt(b, 59, 30), static_cast<uint32_t>(clRed));
  EXPECT_EQ(PixelAt(b, 30, 29), static_cast<uint32_t>(clWhite));
  EXPECT_EQ(c.Pixel(15, 10), clNavy);

  // Text with a clear brush leaves the background between the glyphs.
  c.Brush().SetStyle(TBrushStyle::bsClear);
  c.Font().SetColor(clLime);
  c.Font().SetName("Tahoma");
  c.Font().SetSize(-15);
  SIZE s = c.TextExtent("WWW");
  EXPECT_GT(s.cx, 20);
  EXPECT_EQ(s.cy, 20);  // the cell height of a negative size
  c.TextOut(25, 0, "WWW");
  int lime = 0, other = 0;
  for (int y = 0; y < 20; ++y) {
    for (int x = 25; x < 25 + s.cx && x < 60; ++x) {
      uint32_t p = PixelAt(b, x, y);
      if (p == static_cast<uint32_t>(clLime)) ++lime;
      else if (p != static_cast<uint32_t>(clWhite)) ++other;
    }
  }
  EXPECT_GT(lime, 10);
  EXPECT_EQ(PixelAt(b, 24, 2), static_cast<uint32_t>(clWhite));
}

TEST(Canvas, FontChangesTakeEffectOnTheNextCall) {
  TBitmap b;
  b.SetSize(10, 10);
  TCanvas& c = b.Canvas();
  c.Font().SetName("Tahoma");
  c.Font().SetHeight(-10);
  int small = c.TextWidth("MMMMMMMM");
  c.Font().SetHeight(-20);
  int big = c.TextWidth("MMMMMMMM");
  EXPECT_GT(big, small * 3 / 2);
  c.Font().SetStyle(fsBold);
  c.TextWidth("M");
  LOGFONTA lf{};
  GetObjectA(GetCurrentObject(c.Handle(), OBJ_FONT), sizeof lf, &lf);
  EXPECT_EQ(lf.lfWeight, FW_BOLD);
  EXPECT_EQ(lf.lfHeight, -20);
  EXPECT_EQ(c.TextWidth(""), 0);
}

TEST(Canvas, AnEmptyBitmapStillMeasuresText) {
  TBitmap b;
  EXPECT_GT(b.Canvas().TextWidth("abc"), 0);
}

TEST(Bitmap, StreamRoundTripAndAssignKeepThePixels) {
  TBitmap a;
  a.SetPixelFormat(TPixelFormat::pf24bit);
  a.SetSize(7, 5);  // rows padded to four bytes
  a.Canvas().Brush().SetColor(RGBColor(10, 20, 30));
  a.Canvas().FillRect(RECT{0, 0, 7, 5});
  a.Canvas().SetPixel(6, 4, clRed);
  TMemoryStream m;
  a.SaveToStream(m);
  EXPECT_EQ(m.Size(), 14 + 40 + 24 * 5);
  m.SetPosition(0);
  TBitmap b;
  b.LoadFromStream(m);
  EXPECT_EQ(b.Width(), 7);
  EXPECT_EQ(b.Height(), 5);
  EXPECT_EQ(b.PixelFormat(), TPixelFormat::pf24bit);
  EXPECT_EQ(PixelAt(b, 6, 4), static_cast<uint32_t>(clRed));
  EXPECT_EQ(PixelAt(b, 0, 0), static_cast<uint32_t>(RGBColor(10, 20, 30)));
  TBitmap c;
  c.Assign(&b);
  EXPECT_EQ(PixelAt(c, 6, 4), static_cast<uint32_t>(clRed));
  c.SetSize(3, 3);
  EXPECT_EQ(PixelAt(c, 0, 0), static_cast<uint32_t>(RGBColor(10, 20, 30)));
  EXPECT_EQ(b.TransparentColor(), RGBColor(10, 20, 30));  // bottom-left pixel in auto mode
}

TEST(Bitmap, MalformedFilesAreRefused) {
  TBitmap a;
  a.SetSize(4, 4);
  TMemoryStream good;
  a.SaveToStream(good);
  std::vector<uint8_t> bytes = good.Bytes();
  struct Case {
    const char* what;
    size_t offset;
    uint8_t value;
    size_t truncate;
  } cases[] = {
      {"not BM", 0, 'X', 0},
      {"huge width", 18 + 3, 0x40, 0},
      {"bits offset past the end", 10 + 2, 0x10, 0},
      {"bit count 7", 28, 7, 0},
      {"pixels cut short", 0, 'B', 14 + 40 + 10},
      {"header cut short", 0, 'B', 20},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> v = bytes;
    v[c.offset] = c.value;
    if (c.truncate) v.resize(c.truncate);
    TMemoryStream m(v);
    TBitmap b;
    EXPECT_THROW(b.LoadFromStream(m), EInvalidGraphic) << c.what;
  }
}

namespace {

// A derived list that records which operations reached it through the base type.
struct RecordingList : TImageList {
  using TImageList::TImageList;
  std::vector<std::string> calls;
  int Add(TBitmap* i, TBitmap* m) override {
    calls.push_back("Add");
    return TImageList::Add(i, m);
  }
  void Clear() override {
    calls.push_back("Clear");
    TImageList::Clear();
  }
  void Delete(int index) override { calls.push_back("Delete"); }

 protected:
  void DoDraw(int index, TCanvas& c, int x, int y, UINT style, bool enabled) override {
    calls.push_back("DoDraw " + std::to_string(index) + (enabled ? "" : " disabled"));
  }
};

}  // namespace

TEST(ImageList, BaseReferencesReachTheDerivedOperations) {
  TBitmap img;
  img.SetSize(16, 16);
  TImageList plain(nullptr);
  RecordingList derived(nullptr);
  TImageList* lists[] = {&plain, &derived};
  for (TImageList* l : lists) {
    EXPECT_EQ(l->Add(&img, nullptr), 0);
    EXPECT_EQ(l->Add(&img, nullptr), 1);
    l->Delete(0);
    TBitmap canvasBitmap;
    canvasBitmap.SetSize(20, 20);
    l->Draw(canvasBitmap.Canvas(), 0, 0, 1, false);
  }
  EXPECT_EQ(plain.Count(), 1);
  EXPECT_EQ(derived.Count(), 2);  // its Delete does not delete
  EXPECT_EQ(derived.calls, (std::vector<std::string>{"Add", "Add", "Delete", "DoDraw 1 disabled"}));
  plain.Clear();
  EXPECT_EQ(plain.Count(), 0);
  EXPECT_THROW(plain.Delete(0), EInvalidOperation);
}

TEST(ImageList, ChangeLinksHearChangesAndSizeChangesEmptyTheList) {
  TBitmap img;
  img.SetSize(16, 16);
  TImageList l(nullptr);
  int changes = 0;
  {
    TChangeLink link;
    link.OnChange = [&](TObject* s) { ++changes; };
    l.RegisterChanges(&link);
    l.Add(&img, nullptr);
    l.Add(&img, nullptr);
    EXPECT_EQ(changes, 2);
    l.SetWidth(32);
    EXPECT_EQ(l.Count(), 0);
    EXPECT_EQ(changes, 3);
    l.BeginUpdate();
    img.SetSize(32, 16);
    l.Add(&img, nullptr);
    l.Add(&img, nullptr);
    l.EndUpdate();
    EXPECT_EQ(changes, 4);
    // Moves keep the images (Move on two images swaps them).
    l.Move(0, 1);
    EXPECT_EQ(l.Count(), 2);
  }
  l.Add(&img, nullptr);  // the link unregistered itself
  EXPECT_EQ(changes, 5);
}

TEST(Picture, RegistryPicksTheGraphicByExtension) {
  EXPECT_TRUE(TPicture::IsRegisteredFormat("BMP"));
  EXPECT_TRUE(TPicture::IsRegisteredFormat("jpeg"));
  EXPECT_FALSE(TPicture::IsRegisteredFormat("xyz"));
  int made = 0;
  TPicture::RegisterFileFormat("xyz", "Test", [&] {
    ++made;
    return std::unique_ptr<TGraphic>(new TBitmap);
  });
  EXPECT_NE(TPicture::GraphicFilter().find("Test (*.xyz)|*.xyz"), std::string::npos);
  TPicture p;
  EXPECT_THROW(p.LoadFromFile("C:\\does-not-exist.xyz"), EFOpenError);
  EXPECT_EQ(made, 1);
  TPicture::UnregisterFileFormat("xyz");
  EXPECT_THROW(p.LoadFromFile("C:\\x.xyz"), EInvalidGraphic);
  EXPECT_THROW(p.LoadFromFile("C:\\dir.bmp\\noext"), EInvalidGraphic);
}
