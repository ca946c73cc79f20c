// Drawing into memory bitmaps: a markup line, the gradient, background pictures, the divider rule
// and image-list items; the background cycling through the registry.
#include <windows.h>
#include <gtest/gtest.h>

#include "drawing/backgroundlist.h"
#include "drawing/canvasdraw.h"
#include "drawing/drawhelpers.h"
#include "verse/poemlore.h"
#include "classlib/reginifile.h"
#include "regtest.h"
#include "verse_fixture.h"

using namespace orvia;

namespace {

const std::string kKey = "Software\\Quorvex\\Veltrane\\Orvia";

class Drawing : public ::testing::Test {
 protected:
  void SetUp() override {
    SettingsIni = new cl::TRegIniFile(kKey);
    BGFile.Init("View", "BGFile", "");
    TileBG.Init("View", "TileBG", false);
    MasterBGIndex.Init("View", "MasterBGIndex", 1);
    DoRule.Init("View", "DoRule", true);
    folder_ = versetest::ScratchFolder();
  }
  void TearDown() override {
    for (const std::string& f : files_) DeleteFileA(f.c_str());
    delete SettingsIni;
    SettingsIni = nullptr;
    SetBackgroundsFolder("");
  }
  void Bitmap(cl::TBitmap& bmp, int w, int h, cl::TColor fill) {
    bmp.SetPixelFormat(cl::TPixelFormat::pf24bit);
    bmp.SetSize(w, h);
    bmp.Canvas().Brush().SetColor(fill);
    bmp.Canvas().Brush().SetStyle(cl::TBrushStyle::bsSolid);
    bmp.Canvas().FillRect(RECT{0, 0, w, h});
  }
  // A 4 x 4 blue picture with a red top-left pixel.
  std::string Picture(const std::string& name) {
    cl::TBitmap bmp;
    Bitmap(bmp, 4, 4, cl::clBlue);
    bmp.Canvas().SetPixel(0, 0, cl::clRed);
    std::string path = folder_ + name;
    bmp.SaveToFile(path);
    files_.push_back(path);
    return path;
  }
  std::string folder_;
  std::vector<std::string> files_;
  kevtest::CleanSettings clean_;
};

TEST_F(Drawing, MarkupLineSegmentsInTheirColours) {
  cl::TBitmap bmp;
  Bitmap(bmp, 300, 30, cl::clBlack);
  cl::TCanvas& c = bmp.Canvas();
  c.Font().SetName("Tahoma");
  c.Font().SetSize(12);
  int left = 0, right = 0;
  DrawMarkupLineCentred(c, RECT{0, 0, 300, 30}, 4, "HHHH^MMMM^HHHH", cl::clRed, cl::clYellow, cl::clLime,
                        cl::clAqua, false, &left, &right);
  int wa = c.TextWidth("HHHH"), wb = c.TextWidth("MMMM");
  EXPECT_EQ(right - left, c.TextWidth("HHHHMMMMHHHH"));
  EXPECT_EQ(left, (300 - (right - left)) / 2);
  auto count = [&](int x0, int x1, cl::TColor colour) {
    int n = 0;
    for (int x = x0; x < x1; ++x)
      for (int y = 0; y < 30; ++y) n += c.Pixel(x, y) == colour;
    return n;
  };
  EXPECT_GT(count(left, left + wa, cl::clRed), 0);
  EXPECT_EQ(count(left, left + wa, cl::clLime), 0);
  EXPECT_GT(count(left + wa, left + wa + wb, cl::clLime), 0);
  EXPECT_EQ(count(left + wa, left + wa + wb, cl::clRed), 0);
  EXPECT_GT(count(left + wa + wb, right, cl::clRed), 0);
  EXPECT_EQ(count(0, left, cl::clRed) + count(right + 1, 300, cl::clRed), 0);
}

TEST_F(Drawing, GradientBandsOnTheCanvas) {
  cl::TBitmap bmp;
  Bitmap(bmp, 20, 650, cl::clWhite);
  DrawGradient(bmp.Canvas(), RECT{0, 0, 20, 650}, true, true);
  EXPECT_EQ(bmp.Canvas().Pixel(10, 5), cl::RGBColor(0, 0, 0));
  EXPECT_EQ(bmp.Canvas().Pixel(19, 15), cl::RGBColor(0, 0, 3));
  EXPECT_EQ(bmp.Canvas().Pixel(0, 645), cl::RGBColor(0, 0, 192));
}

TEST_F(Drawing, BackgroundTiledOrStretched) {
  cl::TBitmap bmp;
  Bitmap(bmp, 10, 12, cl::clWhite);
  BGFile.SetValue(Picture("Tiles.bmp"));
  ASSERT_TRUE(PaintBackgroundPicture(bmp.Canvas(), 10, 12, RECT{0, 0, 10, 12}, 0, true));
  EXPECT_TRUE(TileBG.Value());
  EXPECT_EQ(bmp.Canvas().Pixel(4, 8), cl::clRed);
  EXPECT_EQ(bmp.Canvas().Pixel(8, 4), cl::clRed);
  EXPECT_EQ(bmp.Canvas().Pixel(5, 5), cl::clBlue);

  Bitmap(bmp, 12, 12, cl::clWhite);
  BGFile.SetValue(Picture("sky.bmp"));
  ASSERT_TRUE(PaintBackgroundPicture(bmp.Canvas(), 12, 12, RECT{0, 0, 12, 12}, 4, true));
  EXPECT_FALSE(TileBG.Value());
  EXPECT_EQ(bmp.Canvas().Pixel(1, 1), cl::clRed);  // 4 x 4 stretched to 12 x 8
  EXPECT_EQ(bmp.Canvas().Pixel(4, 4), cl::clBlue);
  EXPECT_EQ(bmp.Canvas().Pixel(6, 10), cl::clWhite);  // the inset stays

  // Without the choice from the name the setting decides.
  TileBG.SetValue(true);
  Bitmap(bmp, 12, 12, cl::clWhite);
  ASSERT_TRUE(PaintBackgroundPicture(bmp.Canvas(), 12, 12, RECT{0, 0, 12, 12}, 0, false));
  EXPECT_EQ(bmp.Canvas().Pixel(4, 4), cl::clRed);
}

TEST_F(Drawing, UnusablePicturesFallBackToTheGradient) {
  std::string bad = folder_ + "Tbroken.bmp";
  versetest::WriteAll(bad, std::vector<uint8_t>(64, 'B'));
  files_.push_back(bad);
  std::string unknown = folder_ + "sky.xyz";
  versetest::WriteAll(unknown, std::vector<uint8_t>(64, 'B'));
  files_.push_back(unknown);
  for (std::string path : {bad, unknown, folder_ + "missing.bmp", folder_}) {
    BGFile.SetValue(path);
    cl::TBitmap bmp;
    Bitmap(bmp, 20, 650, cl::clWhite);
    EXPECT_FALSE(PaintBackgroundPicture(bmp.Canvas(), 20, 650, RECT{0, 0, 20, 650}, 0, true)) << path;
    PaintFormBackground(bmp.Canvas(), 20, 650, RECT{0, 0, 20, 650}, 0, true);
    EXPECT_EQ(bmp.Canvas().Pixel(0, 645), cl::RGBColor(0, 0, 192)) << path;
  }
}

TEST_F(Drawing, NextThemeBackgroundCyclesAndSaves) {
  std::string dir = folder_ + "Backgrounds";
  CreateDirectoryA(dir.c_str(), nullptr);
  CreateDirectoryA((dir + "\\Aaa").c_str(), nullptr);
  SetBackgroundsFolder(dir);
  versetest::WriteAll(dir + "\\b.bmp", {1});
  versetest::WriteAll(dir + "\\A.bmp", {1});
  files_.push_back(dir + "\\b.bmp");
  files_.push_back(dir + "\\A.bmp");
  NextThemeBackground();
  EXPECT_EQ(MasterBGIndex.Value(), 2);
  EXPECT_EQ(BGFile.Value(), dir + "\\b.bmp");
  cl::TRegIniFile check(kKey);
  EXPECT_EQ(check.ReadString("View", "BGFile", ""), dir + "\\b.bmp");
  EXPECT_EQ(check.ReadInteger("View", "MasterBGIndex", 0), 2);
  NextThemeBackground();
  EXPECT_EQ(MasterBGIndex.Value(), 1);
  EXPECT_EQ(BGFile.Value(), dir + "\\A.bmp");
  EXPECT_EQ(check.ReadInteger("View", "MasterBGIndex", 0), 1);
  for (const std::string& f : files_) DeleteFileA(f.c_str());
  files_.clear();
  RemoveDirectoryA((dir + "\\Aaa").c_str());
  // An empty folder: index 1 and the folder with a trailing backslash; the painter then draws nothing.
  NextThemeBackground();
  EXPECT_EQ(MasterBGIndex.Value(), 1);
  EXPECT_EQ(BGFile.Value(), dir + "\\");
  cl::TBitmap bmp;
  Bitmap(bmp, 4, 4, cl::clWhite);
  EXPECT_FALSE(PaintBackgroundPicture(bmp.Canvas(), 4, 4, RECT{0, 0, 4, 4}, 0, true));
  RemoveDirectoryA(dir.c_str());
}

TEST_F(Drawing, DividerRule) {
  cl::TBitmap bmp;
  Bitmap(bmp, 200, 10, cl::clWhite);
  DrawDividerRule(3, bmp.Canvas(), RECT{0, 0, 200, 10});
  cl::TCanvas& c = bmp.Canvas();
  EXPECT_EQ(c.Pixel(100, 5), cl::clBlack);
  EXPECT_EQ(c.Pixel(72, 5), cl::clBlack);
  EXPECT_EQ(c.Pixel(71, 5), cl::clWhite);
  EXPECT_EQ(c.Pixel(100, 4), cl::clBlack);
  EXPECT_EQ(c.Pixel(100, 3), cl::RGBColor(128, 128, 128));
  EXPECT_EQ(c.Pixel(70, 3), cl::RGBColor(128, 128, 128));
  EXPECT_EQ(c.Pixel(69, 3), cl::clWhite);
  EXPECT_EQ(c.Pixel(130, 3), cl::clWhite);
  DoRule.SetValue(false);
  Bitmap(bmp, 200, 10, cl::clWhite);
  DrawDividerRule(3, bmp.Canvas(), RECT{0, 0, 200, 10});
  EXPECT_EQ(bmp.Canvas().Pixel(100, 3), cl::clWhite);
}

TEST_F(Drawing, ImageListItemIgnoresIndexesOutOfRange) {
  cl::TImageList list(nullptr);
  list.SetWidth(8);
  list.SetHeight(8);
  cl::TBitmap red;
  Bitmap(red, 8, 8, cl::clRed);
  ASSERT_EQ(list.Add(&red, nullptr), 0);
  cl::TBitmap bmp;
  Bitmap(bmp, 20, 20, cl::clWhite);
  for (int index : {-1, 1, 19}) DrawPngListItem(list, index, bmp.Canvas(), 2, 2);
  EXPECT_EQ(bmp.Canvas().Pixel(4, 4), cl::clWhite);
  DrawPngListItem(list, 0, bmp.Canvas(), 2, 2);
  EXPECT_EQ(bmp.Canvas().Pixel(4, 4), cl::clRed);
  EXPECT_EQ(bmp.Canvas().Pixel(1, 1), cl::clWhite);
}

}  // namespace

namespace {

TEST(InstalledBackgrounds, DefaultStretchedAndTiledPicturesLoad) {
  std::string folder = versetest::HostPath("KEV_DIST", "Themes/Backgrounds");
  std::vector<std::string> names = orvia::ListBackgroundFiles(folder);
  ASSERT_FALSE(names.empty()) << folder;
  int stretched = 0, tiled = 0;
  bool standard = false;
  for (const std::string& n : names) {
    std::unique_ptr<cl::TGraphic> g = cl::LoadPictureFile(folder + "\\" + n);
    ASSERT_TRUE(g) << n;
    EXPECT_GT(g->Width(), 0) << n;
    EXPECT_GT(g->Height(), 0) << n;
    (orvia::TileFromFileName(n) ? tiled : stretched)++;
    standard = standard || n == "sHorizon0.bmp";
  }
  EXPECT_TRUE(standard);
  EXPECT_GE(stretched, 2);
  EXPECT_GE(tiled, 1);
}

}  // namespace

namespace {

TEST(VerseOnCanvas, OpenPickDrawClose) {
  orvia::PoemLoreFatalSink old = orvia::SetPoemLoreFatalSink(versetest::ThrowingSink);
  orvia::SetPoemLoreFolder(versetest::HostPath("KEV_DIST", ""));
  RECT r{0, 0, 400, 200};
  orvia::PoemLore(0, nullptr, 0, r, false, false, nullptr);
  orvia::PickFrontCoverVerse();
  cl::TBitmap bmp;
  bmp.SetPixelFormat(cl::TPixelFormat::pf24bit);
  bmp.SetSize(400, 200);
  cl::TCanvas& c = bmp.Canvas();
  c.Brush().SetColor(cl::clBlack);
  c.FillRect(r);
  c.Font().SetName("Tahoma");
  c.Font().SetSize(10);
  int right = 0;
  int below = orvia::PoemLore(2, &c, cl::clWhite, r, false, true, &right);
  const orvia::TVerseRecord& v = orvia::PoemLoreState.Verse;
  int w = c.TextWidth(v.Lines[v.LongestLine - 1]), h = c.TextHeight(v.Lines[v.LongestLine - 1]);
  int top = (201 - (v.NumLines + 1) * h) / 2;
  EXPECT_EQ(below, top + v.NumLines * h);
  EXPECT_EQ(right, (400 - w) / 2 + w);
  int white = 0;
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 400; ++x) white += c.Pixel(x, y) == cl::clWhite;
  EXPECT_GT(white, 50);
  EXPECT_EQ(orvia::PoemLore(2, nullptr, cl::clWhite, r, false, true, &right), -1);
  EXPECT_EQ(orvia::PoemLore(2, &c, cl::clWhite, RECT{0, 0, 20, 200}, false, true, &right), -1);
  orvia::PoemLore(3, nullptr, 0, r, false, false, nullptr);
  EXPECT_FALSE(orvia::PoemLoreState.Open);
  orvia::SetPoemLoreFatalSink(old);
}

}  // namespace
