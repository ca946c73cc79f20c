// The page pictures from the program's resources, and every page painted into memory bitmaps;
// each painted page is kept as a PNG under test-artifacts/pages.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <tuple>

#include "drawing/canvasdraw.h"
#include "classlib/graphics.h"
#include "settings/orviasettings.h"
#include "drawing/drawhelpers.h"
#include "pages/pageframe.h"
#include "pages/pictureres.h"
#include "verse/poemlore.h"
#include "library/results.h"
#include "day_fixture.h"

using namespace orvia;

namespace {

std::string WinPath(const char* env, const std::string& tail) {
  const char* v = std::getenv(env);
  if (!v || !*v) return "";
  std::string p = v;
  if (!p.empty() && p[0] == '/') p = "Z:" + p;
  for (char& c : p)
    if (c == '/') c = '\\';
  return p + tail;
}

[[noreturn]] void ThrowingSink(const char* message) { throw std::runtime_error(message); }

// Records what the status bar is handed.
class TRecordingStatusBar : public TStatusBarSink {
 public:
  void SetPanel(int index, const TStatusPanelText& panel) override { panels[index] = panel; }
  void UseDarkImages() override { ++darkSwitches; }
  TStatusPanels panels;
  int darkSwitches = 0;
};

TPagePictures& Pictures() {
  static TPagePictures* p = [] {
    auto* pics = new TPagePictures;
    LoadPagePictures(*pics);
    return pics;
  }();
  return *p;
}

uint32_t Pixel(cl::TBitmap& b, int x, int y) { return GetPixel(b.Canvas().Handle(), x, y); }

class PagePaint : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    SetPoemLoreFatalSink(ThrowingSink);
    SetPoemLoreFolder(WinPath("KEV_SOURCE", "\\assets\\poemlore\\"));
    try {
      PoemLoreOpen();
    } catch (const std::exception&) {
    }
    CreateDirectoryA(WinPath("KEV_BUILD", "\\test-artifacts").c_str(), nullptr);
    CreateDirectoryA(WinPath("KEV_BUILD", "\\test-artifacts\\pages").c_str(), nullptr);
  }
  void SetUp() override {
    dayfixture::SetDefaultSettings();
    dayfixture::SetQuarterDay();
  }

  // Paints page into a bitmap of the size and saves it as name.png.
  TPagePlan Paint(uint8_t page, int w, int h, const std::string& name, TPageContext* out = nullptr) {
    bitmap_.SetPixelFormat(cl::TPixelFormat::pf24bit);
    bitmap_.SetSize(w, h);
    TPageContext ctx;
    ctx.CurrentPage = page;
    ctx.SmallWindow = w < 475 || h < 312;
    ctx.DockHeight = 0;
    ctx.Date = {3, 25, 2026};
    ctx.CaptionPrefix = "Veltrane / ";
    ctx.Pictures = &Pictures();
    ctx.StatusBar = &status_;
    ctx.ClockHours = 12.0;
    ctx.MenuTextColour = 0;
    if (PoemLoreState.Open) {
      switch (page) {
        case 0: PickFrontCoverVerse(); break;
        case 1: PickMoonPageVerse(MoonAgeDays, false, false, false); break;
        case 2: PickMansionVerse(ManzilRecord); break;
        case 4: PickSunVerse(); break;
        case 5: PickSeasonsVerse(0); break;
        case 6: PickMonthVerse(3); break;
        default: break;
      }
    }
    RECT client{0, 0, w, h};
    TPagePlan plan = PaintOrviaPage(bitmap_.Canvas(), client, ctx);
    const std::string path = WinPath("KEV_BUILD", "\\test-artifacts\\pages\\" + name + ".png");
    if (!path.empty()) {
      TPngPicture png;
      png.Assign(&bitmap_);
      png.SaveToFile(path);
    }
    if (out) *out = ctx;
    return plan;
  }

  cl::TBitmap bitmap_;
  TRecordingStatusBar status_;
};

}  // namespace

TEST(PagePictures, ListsFromTheResources) {
  TPagePictures& p = Pictures();
  struct Case {
    TPngImageList* list;
    int count, w, h;
  } cases[] = {{p.PhasesLarge.get(), 31, 100, 100},         {p.PhasesLargeSouth.get(), 31, 100, 100},
               {p.PhasesAlmanack.get(), 4, 100, 100},       {p.PhasesAlmanackGlow.get(), 4, 100, 100},
               {p.PhasesAlmanackSmall.get(), 4, 24, 24},    {p.PhasesAlmanackSmallGlow.get(), 4, 24, 24},
               {p.SunPng.get(), 1, 157, 157},               {p.OldSunPng.get(), 1, 157, 157},
               {p.BigLogoPng.get(), 1, 420, 150},           {p.StatusBarImages.get(), 19, 16, 16},
               {p.StatusBarImagesDark.get(), 19, 16, 16}};
  for (const Case& c : cases) {
    EXPECT_EQ(c.list->PngImages()->Count(), c.count);
    EXPECT_EQ(c.list->Width(), c.w);
    EXPECT_EQ(c.list->Height(), c.h);
  }
  int w = 0, h = 0;
  p.FirstImageSize(TPictureList::BigLogoPng, &w, &h);
  EXPECT_EQ(w, 420);
  EXPECT_EQ(h, 150);
}

TEST(PagePictures, MoonsAreDiscsTransparentAround) {
  TPagePictures& p = Pictures();
  for (int i = 0; i < 30; ++i) {
    TPngPicture* png = p.PhasesLarge->PngImages()->Items(i)->PngImage();
    ASSERT_NE(png->AlphaRow(0), nullptr);
    EXPECT_EQ(png->AlphaRow(0)[0], 0) << i;     // corner
    EXPECT_EQ(png->AlphaRow(50)[50], 255) << i;  // centre of the disc
    EXPECT_EQ(png->AlphaRow(50)[5], 0) << i;     // outside the disc
  }
  // The full moon is bright in the middle, the new moon dark; a waxing moon is lit on the right.
  auto grey = [&](int index, int x, int y) {
    const TPngColor c = p.PhasesLarge->PngImages()->Items(index)->PngImage()->ReadPixel(x, y);
    return int(c & 0xFF) + int((c >> 8) & 0xFF) + int((c >> 16) & 0xFF);
  };
  EXPECT_GT(grey(15, 50, 50), 300);
  EXPECT_LT(grey(0, 50, 50), 120);
  EXPECT_GT(grey(4, 84, 50), grey(4, 16, 50) + 150);
  EXPECT_GT(grey(25, 16, 50), grey(25, 84, 50) + 150);
}

TEST(PagePictures, SouthernMoonsAreTurnedByHalfATurn) {
  TPagePictures& p = Pictures();
  for (int i : {4, 15, 22}) {
    TPngPicture* north = p.PhasesLarge->PngImages()->Items(i)->PngImage();
    TPngPicture* south = p.PhasesLargeSouth->PngImages()->Items(i)->PngImage();
    for (auto [x, y] : {std::pair{30, 40}, std::pair{70, 20}, std::pair{50, 50}, std::pair{12, 88}}) {
      EXPECT_EQ(south->ReadPixel(99 - x, 99 - y), north->ReadPixel(x, y)) << i;
      EXPECT_EQ(south->AlphaRow(99 - y)[99 - x], north->AlphaRow(y)[x]) << i;
    }
  }
  TPngPicture* q = p.PhasesAlmanackSouth->PngImages()->Items(1)->PngImage();
  TPngPicture* n = p.PhasesAlmanack->PngImages()->Items(1)->PngImage();
  EXPECT_EQ(q->ReadPixel(30, 50), n->ReadPixel(69, 49));
}

TEST(PagePictures, AtTheStartEachListWaitsUntilAPageDrawsFromIt) {
  TPagePictures p;
  LoadStartPictures(p);
  EXPECT_EQ(p.PhasesLarge->PngImages()->Count(), 0);
  EXPECT_EQ(p.StatusBarImages->PngImages()->Count(), 0);
  // The layout's sizes come from the first picture alone.
  int w = 0, h = 0;
  p.FirstImageSize(TPictureList::BigLogoPng, &w, &h);
  EXPECT_EQ(w, 420);
  EXPECT_EQ(h, 150);
  p.FirstImageSize(TPictureList::PhasesLarge, &w, &h);
  EXPECT_EQ(w, 100);
  EXPECT_EQ(p.PhasesLarge->PngImages()->Count(), 0);
  // The first draw from a list fills that list (and that side only), as the full load does.
  EXPECT_EQ(p.List(TPictureList::PhasesLarge, false), p.PhasesLarge.get());
  EXPECT_EQ(p.PhasesLarge->PngImages()->Count(), 31);
  EXPECT_EQ(p.PhasesLargeSouth->PngImages()->Count(), 0);
  EXPECT_EQ(p.List(TPictureList::SunPng, true), p.SunPng.get());  // no turned sun
  TPagePictures& all = Pictures();
  for (auto [id, lazy, full] :
       {std::tuple{TPictureList::PhasesLarge, p.PhasesLargeSouth.get(), all.PhasesLargeSouth.get()},
        std::tuple{TPictureList::PhasesAlmanack, p.PhasesAlmanackSouth.get(), all.PhasesAlmanackSouth.get()},
        std::tuple{TPictureList::PhasesAlmanackSmall, p.PhasesAlmanackSmallSouth.get(),
                   all.PhasesAlmanackSmallSouth.get()}}) {
    EXPECT_EQ(p.List(id, true), lazy);
    ASSERT_EQ(lazy->PngImages()->Count(), full->PngImages()->Count());
    TPngPicture* a = lazy->PngImages()->Items(1)->PngImage();
    TPngPicture* b = full->PngImages()->Items(1)->PngImage();
    EXPECT_EQ(a->ReadPixel(7, 11), b->ReadPixel(7, 11));
    EXPECT_EQ(a->AlphaRow(11)[7], b->AlphaRow(11)[7]);
  }
  p.FirstImageSize(TPictureList::PhasesLarge, &w, &h);
  EXPECT_EQ(w, 100);
  LoadStatusBarPictures(p);
  EXPECT_EQ(p.StatusBarImages->PngImages()->Count(), 19);
  EXPECT_EQ(p.StatusBarImagesDark->PngImages()->Count(), 19);
}

TEST_F(PagePaint, EveryPageAtTwoSizes) {
  for (auto [w, h] : {std::pair{788, 611}, std::pair{475, 312}}) {
    for (uint8_t page : {0, 1, 2, 4, 5, 6, 7}) {
      TPageContext ctx;
      const TPagePlan plan = Paint(page, w, h, "page" + std::to_string(page) + "_" + std::to_string(w), &ctx);
      EXPECT_EQ(ctx.Caption, "Veltrane / " + plan.Title);
      EXPECT_FALSE(plan.Items.empty());
      EXPECT_EQ(ctx.HintTop, plan.HintTop);
      EXPECT_EQ(ctx.YrCalBtnHint, " Calendar for 2026 ");
      EXPECT_EQ(ctx.CheckedPageButton, PageRow(page).Button);
    }
  }
}

TEST_F(PagePaint, MoonPageDrawsThePhasePictures) {
  Paint(1, 788, 611, "moon_quarter");
  // The glow and the moon cover the picture's place; the background there is not the plain gradient.
  const uint32_t inMoon = Pixel(bitmap_, 60 + 80, ScaleFrom480(104, 611) + 50);
  const uint32_t beside = Pixel(bitmap_, 60 + 80, ScaleFrom480(104, 611) + 130);
  EXPECT_NE(inMoon, beside);
  dayfixture::SetSouthernDay();
  Paint(1, 788, 611, "moon_southern");
  dayfixture::SetNoMoonriseDay();
  Settings.ShowMoonLoc.SetValue(2);
  Paint(1, 788, 611, "moon_no_moonrise");
}

TEST_F(PagePaint, StatusBarGetsItsPanelsBeforeThePage) {
  TPageContext ctx;
  Paint(4, 788, 611, "sun_status", &ctx);
  EXPECT_EQ(status_.panels[8].Caption, "Sun is Up, Day-time");
  EXPECT_EQ(status_.panels[5].Caption, "Water");  // the Sun in Pisces
  EXPECT_EQ(status_.panels[1].Caption, " 084");
  EXPECT_EQ(status_.panels[0].Caption.substr(0, 1), " ");
  EXPECT_EQ(PageBodyName, "Sun");
  EXPECT_EQ(PageSignName, "Pisces");
  EXPECT_EQ(ctx.Sign.Index, 12);
  EXPECT_EQ(ctx.Sign.Name + " " + ctx.Sign.Body, "Pisces Sun");
  EXPECT_EQ(status_.darkSwitches, 0);
  Paint(1, 788, 611, "moon_status", &ctx);
  EXPECT_EQ(status_.panels[8].Caption, "Moon Above Horizon");
  EXPECT_EQ(status_.panels[5].Caption, "Water");  // the Moon in Cancer
  EXPECT_EQ(PageBodyName, "Moon");
  EXPECT_EQ(ctx.Sign.Index, 4);
  Paint(7, 788, 611, "cycles_status", &ctx);
  EXPECT_EQ(status_.panels[6].Caption, "");
  EXPECT_EQ(status_.panels[6].ImageIndex, 4);
  EXPECT_FALSE(ctx.PoemLoreBtnEnabled);
  EXPECT_FALSE(ctx.AstroAttrBtnEnabled);
}

TEST_F(PagePaint, WhiteMenuTextSwitchesToTheDarkImagesOnce) {
  bitmap_.SetSize(200, 200);
  TPageContext ctx;
  ctx.CurrentPage = 7;
  ctx.StatusBar = &status_;
  ctx.MenuTextColour = 0xFFFFFF;
  RECT client{0, 0, 200, 200};
  PaintOrviaPage(bitmap_.Canvas(), client, ctx);
  PaintOrviaPage(bitmap_.Canvas(), client, ctx);
  EXPECT_TRUE(ctx.DarkStatusImages);
  EXPECT_EQ(status_.darkSwitches, 1);
}

TEST_F(PagePaint, BackgroundRequestIsClearedByThePaint) {
  bitmap_.SetSize(200, 200);
  TPageContext ctx;
  ctx.CurrentPage = 3;
  ctx.NextBackgroundPending = true;
  RECT client{0, 0, 200, 200};
  const TPagePlan plan = PaintOrviaPage(bitmap_.Canvas(), client, ctx);
  EXPECT_FALSE(ctx.NextBackgroundPending);
  EXPECT_TRUE(plan.Items.empty());
  EXPECT_EQ(ctx.HintTop, 10000);
  EXPECT_EQ(ctx.CheckedPageButton, "");
}

TEST_F(PagePaint, VerseThatFindsNoRoomIsNotDrawn) {
  if (!PoemLoreState.Open) GTEST_SKIP() << "verse file not found";
  PickFrontCoverVerse();
  bitmap_.SetSize(300, 100);
  bitmap_.Canvas().Brush().SetColor(0);
  RECT all{0, 0, 300, 100};
  bitmap_.Canvas().FillRect(all);
  RECT tiny{0, 40, 300, 44};
  DrawVerseBlock(bitmap_.Canvas(), tiny, 40, 480);
  for (int y = 0; y < 100; y += 2)
    for (int x = 0; x < 300; x += 3) ASSERT_EQ(Pixel(bitmap_, x, y), 0u) << x << "," << y;
}

TEST_F(PagePaint, LibraryIndexesOutOfRangeDrawNothingExtra) {
  ThisMonthPhases.Events[0].Phase = 9;
  MoonAgeDays = 31;
  MoonPhaseIndex = 9;
  EXPECT_NO_THROW(Paint(6, 788, 611, "phases_bad_index"));
  EXPECT_NO_THROW(Paint(1, 788, 611, "moon_bad_index"));
}

TEST_F(PagePaint, MissingPicturesDrawNothing) {
  TPagePictures empty;  // nothing loaded: no logo, no moons
  bitmap_.SetSize(788, 611);
  TPageContext ctx;
  ctx.CurrentPage = 0;
  ctx.Pictures = &empty;
  RECT client{0, 0, 788, 611};
  const TPagePlan plan = PaintOrviaPage(bitmap_.Canvas(), client, ctx);
  for (const TPageItem& it : plan.Items) EXPECT_NE(it.Kind, TPageItemKind::Picture);
  EXPECT_EQ(plan.Items[0].Y, ScaleFrom480(45, 611) + 20);
  ctx.CurrentPage = 1;
  EXPECT_NO_THROW(PaintOrviaPage(bitmap_.Canvas(), client, ctx));
}
