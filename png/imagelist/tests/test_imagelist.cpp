// The PNG image list: parallel collection and system list, operations, drawing, rebuilds.
#include <gtest/gtest.h>

#include <cstdio>

#include "pngimagelist.h"
#include "pngicons.h"
#include "testpng.h"

namespace {

// Counts the rebuilds that really build (not those held back by an open update).
class CountingList : public TPngImageList {
 public:
  using TPngImageList::TPngImageList;
  void RebuildSystemList() override {
    if (PngUpdateCount() <= 0) ++rebuilds;
    TPngImageList::RebuildSystemList();
  }
  int rebuilds = 0;
};

// Red byte (low byte) of the colour of the system image's centre pixel.
cl::TColor SystemCentre(cl::TImageList& list, int index) {
  auto bmp = testpng::Canvas(list.Width(), list.Height(), cl::clWhite);
  ImageList_Draw(list.Handle(), index, bmp->Canvas().Handle(), 0, 0, ILD_TRANSPARENT);
  return bmp->Canvas().Pixel(list.Width() / 2, list.Height() / 2);
}

// Alpha bytes of a system list image, read from the list's own image bitmap.
std::vector<uint8_t> SystemAlpha(cl::TImageList& list, int index) {
  IMAGEINFO info{};
  EXPECT_TRUE(ImageList_GetImageInfo(list.Handle(), index, &info));
  BITMAP bm{};
  GetObject(info.hbmImage, sizeof bm, &bm);
  auto px = testpng::Bits32(info.hbmImage, bm.bmWidth, bm.bmHeight);
  std::vector<uint8_t> a;
  for (int y = info.rcImage.top; y < info.rcImage.bottom; ++y)
    for (int x = info.rcImage.left; x < info.rcImage.right; ++x) a.push_back(uint8_t(px[size_t(y) * bm.bmWidth + x] >> 24));
  return a;
}

void FillFromResources(TPngImageList& list) {
  list.PngImages()->BeginUpdate();
  for (int i = 0; i < 19; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "GLYPH%02d", i);
    TPngImageCollectionItem* item = list.PngImages()->AddItem();
    cl::TResourceStream s(nullptr, name, MAKEINTRESOURCEA(10));
    item->PngImage()->LoadFromStream(s);
    item->SetName(name);
  }
  list.PngImages()->EndUpdate();
}

void AddSolid(TPngImageList& list, uint8_t r, uint8_t g, uint8_t b) {
  auto png = testpng::Solid(list.Width(), list.Height(), r, g, b, 255);
  list.PngImages()->AddItem()->SetPngImage(png.get());
}

}  // namespace

// Alpha icons (common controls 6) hold the fade in their alpha; masked icons (older versions)
// hold it blended onto no colour (black).
bool AlphaPath() { return pngfn::CommonControlsVersion() >= pngfn::kAlphaIconVersion; }

TEST(PngImageList, TakesTheAlphaIconPathUnderItsManifest) {
  std::printf("common controls: reported %08lx, bound %08lx\n", cl::TImageList::ComCtlVersion(),
              pngfn::CommonControlsVersion());
  EXPECT_TRUE(AlphaPath());
}

TEST(PngImageList, NineteenResourcesInOneUpdateRebuildOnce) {
  CountingList list(nullptr);
  list.SetWidth(32);
  list.SetHeight(32);
  FillFromResources(list);
  EXPECT_EQ(list.rebuilds, 1);
  EXPECT_EQ(list.PngImages()->Count(), 19);
  EXPECT_EQ(list.Count(), 19);
  EXPECT_EQ(ImageList_GetImageCount(list.Handle()), 19);
  EXPECT_EQ(list.PngImages()->Items(19), nullptr);

  auto drawn = testpng::Canvas(32, 32, cl::RGBColor(1, 2, 3));
  list.Draw(drawn->Canvas(), 0, 0, 19);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) ASSERT_EQ(drawn->Canvas().Pixel(x, y), cl::RGBColor(1, 2, 3));
  // Clear corners show the background, whatever it is.
  for (cl::TColor back : {cl::clBlack, cl::RGBColor(90, 160, 30), cl::clWhite}) {
    auto bmp = testpng::Canvas(32, 32, back);
    ImageList_Draw(list.Handle(), 3, bmp->Canvas().Handle(), 0, 0, ILD_TRANSPARENT);
    EXPECT_EQ(bmp->Canvas().Pixel(0, 0), back);
    EXPECT_EQ(bmp->Canvas().Pixel(31, 31), back);
  }
  // The system list holds every disc in order.
  for (int i = 0; i < 19; ++i) {
    const TPngColor c = list.PngImages()->Items(i)->PngImage()->ReadPixel(16, 16);
    EXPECT_EQ(SystemCentre(list, i), cl::TColor(c)) << i;
  }
}

// The pixels and mask of one system image, read from the list's own bitmaps.
std::vector<uint32_t> SystemImageBits(HIMAGELIST himl, int index) {
  IMAGEINFO info{};
  EXPECT_TRUE(ImageList_GetImageInfo(himl, index, &info));
  std::vector<uint32_t> out;
  for (HBITMAP b : {info.hbmImage, info.hbmMask}) {
    if (!b) continue;
    BITMAP bm{};
    GetObject(b, sizeof bm, &bm);
    auto px = testpng::Bits32(b, bm.bmWidth, bm.bmHeight);
    for (int y = info.rcImage.top; y < info.rcImage.bottom; ++y)
      for (int x = info.rcImage.left; x < info.rcImage.right; ++x) out.push_back(px[size_t(y) * bm.bmWidth + x]);
  }
  return out;
}

// A rebuild adds images of the list's size in one strip; the list holds what one alpha icon per
// image gives, enabled and faded alike, and a picture of another size still goes in as an icon.
TEST(PngImageList, OneStripHoldsWhatAnIconPerImageHolds) {
  for (bool enabled : {true, false}) {
    SCOPED_TRACE(enabled ? "enabled" : "disabled");
    TPngImageList list(nullptr);
    list.SetWidth(32);
    list.SetHeight(32);
    list.SetEnabledImages(enabled);
    list.SetPngOptions(TPngOptions(pngBlendOnDisabled | pngGrayscaleOnDisabled));
    FillFromResources(list);
    HIMAGELIST expected = ImageList_Create(32, 32, (list.Masked() ? ILC_MASK : 0) | ILC_COLOR32, 0, 4);
    for (int i = 0; i < 19; ++i) {
      TPngPicture temp;
      temp.Assign(list.PngImages()->Items(i)->PngImage());
      if (!enabled) {
        BlendPngImage(temp, 127);
        GrayPngImage(temp, 255);
      }
      HICON icon = pngfn::AlphaIconFromPng(&temp);
      ImageList_ReplaceIcon(expected, -1, icon);
      DestroyIcon(icon);
    }
    ASSERT_EQ(ImageList_GetImageCount(list.Handle()), 19);
    for (int i = 0; i < 19; ++i) EXPECT_EQ(SystemImageBits(list.Handle(), i), SystemImageBits(expected, i)) << i;
    ImageList_Destroy(expected);
  }
  TPngImageList mixed(nullptr);
  mixed.SetWidth(32);
  mixed.SetHeight(32);
  AddSolid(mixed, 200, 10, 10);
  auto small = testpng::Solid(16, 16, 10, 200, 10, 255);
  mixed.PngImages()->AddItem()->SetPngImage(small.get());
  EXPECT_EQ(ImageList_GetImageCount(mixed.Handle()), 2);
  EXPECT_EQ(SystemCentre(mixed, 0), cl::RGBColor(200, 10, 10));
}

TEST(PngImageList, DrawsAsThePngBlendsOverAKnownBackground) {
  TPngImageList list(nullptr);
  auto png = testpng::FromResource("ALPHA16");
  list.PngImages()->AddItem()->SetPngImage(png.get());
  ASSERT_EQ(list.Count(), 1);
  const cl::TColor back = cl::RGBColor(40, 90, 200);
  auto viaList = testpng::Canvas(16, 16, back);
  list.Draw(viaList->Canvas(), 0, 0, 0);
  auto own = testpng::Canvas(16, 16, back);
  RECT r{0, 0, 16, 16};
  png->Draw(own->Canvas(), r);
  int worst = 0;
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      const cl::TColor a = viaList->Canvas().Pixel(x, y), b = own->Canvas().Pixel(x, y);
      ASSERT_EQ(a, b) << x << "," << y;
      const TPngColor s = png->ReadPixel(x, y);
      const int alpha = png->AlphaRow(y)[x];
      const int expect = testpng::Mix(int(s & 0xFF), 40, alpha);
      worst = std::max(worst, std::abs(cl::RedOf(a) - expect));
    }
  }
  EXPECT_EQ(worst, 0);
}

TEST(PngImageList, CallsThroughTheBaseRunThePngOperations) {
  cl::TImageList plainBefore(nullptr);
  auto bmp = testpng::Canvas(16, 16, cl::clRed);
  EXPECT_EQ(plainBefore.Add(bmp.get(), nullptr), 0);
  {
    TPngImageList png(nullptr);
    cl::TImageList& base = png;
    EXPECT_EQ(base.Add(bmp.get(), nullptr), 0);
    EXPECT_EQ(base.AddMasked(bmp.get(), cl::clBlue), 1);
    EXPECT_EQ(png.PngImages()->Count(), 2);
    EXPECT_EQ(png.Count(), 2);
    base.Delete(0);
    EXPECT_EQ(png.PngImages()->Count(), 1);
    // A plain list meanwhile keeps its own behaviour.
    cl::TImageList plainDuring(nullptr);
    EXPECT_EQ(plainDuring.Add(bmp.get(), nullptr), 0);
    EXPECT_THROW(plainDuring.Delete(5), cl::EInvalidOperation);
    base.Clear();
    EXPECT_EQ(png.PngImages()->Count(), 0);
    EXPECT_EQ(png.Count(), 0);
    EXPECT_EQ(png.PngUpdateCount(), 0);
  }
  EXPECT_EQ(plainBefore.Add(bmp.get(), nullptr), 1);
  plainBefore.Clear();
  EXPECT_EQ(plainBefore.Count(), 0);
}

TEST(PngImageList, AddFromBitmapAndMaskTakesTheMaskAsAlpha) {
  TPngImageList list(nullptr);
  auto image = testpng::Canvas(16, 16, cl::clRed);
  auto mask = testpng::Canvas(16, 16, cl::clWhite);
  RECT left{0, 0, 8, 16};
  mask->Canvas().Brush().SetColor(cl::clBlack);
  mask->Canvas().FillRect(left);
  ASSERT_EQ(list.Add(image.get(), mask.get()), 0);
  TPngPicture* png = list.PngImages()->Items(0)->PngImage();
  EXPECT_EQ(png->AlphaRow(3)[2], 0);
  EXPECT_EQ(png->AlphaRow(3)[12], 255);
  EXPECT_EQ(list.Add(nullptr, nullptr), -1);
  EXPECT_EQ(list.PngImages()->Count(), 1);
  // No mask: opaque.
  ASSERT_EQ(list.Add(image.get(), nullptr), 1);
  EXPECT_EQ(list.PngImages()->Items(1)->PngImage()->AlphaRow(3)[2], 255);
}

TEST(PngImageList, ChangingTheSizeEmptiesBothLists) {
  TPngImageList list(nullptr);
  AddSolid(list, 255, 0, 0);
  AddSolid(list, 0, 255, 0);
  ASSERT_EQ(list.Count(), 2);
  list.SetWidth(24);
  EXPECT_EQ(list.PngImages()->Count(), 0);
  EXPECT_EQ(list.Count(), 0);
  AddSolid(list, 0, 0, 255);
  list.SetHeight(20);
  EXPECT_EQ(list.PngImages()->Count(), 0);
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.PngUpdateCount(), 0);
}

TEST(PngImageList, DisabledImagesFadeTheSystemListNotTheDrawing) {
  TPngImageList list(nullptr);
  AddSolid(list, 255, 0, 0);
  EXPECT_EQ(SystemCentre(list, 0), cl::clRed);
  list.SetEnabledImages(false);
  ASSERT_EQ(list.Count(), 1);
  if (AlphaPath()) {
    for (uint8_t a : SystemAlpha(list, 0)) ASSERT_EQ(a, 128);
  } else {
    EXPECT_EQ(SystemCentre(list, 0), cl::RGBColor(testpng::Mix(255, 0, 128), 0, 0));
  }
  auto drawn = testpng::Canvas(16, 16, cl::clWhite);
  list.Draw(drawn->Canvas(), 0, 0, 0, true);
  EXPECT_EQ(drawn->Canvas().Pixel(8, 8), cl::clRed);
  auto faded = testpng::Canvas(16, 16, cl::clWhite);
  list.Draw(faded->Canvas(), 0, 0, 0, false);
  EXPECT_EQ(faded->Canvas().Pixel(8, 8), cl::RGBColor(255, testpng::Mix(0, 255, 128), testpng::Mix(0, 255, 128)));
}

TEST(PngImageList, DeleteOutOfRangeChangesNothing) {
  TPngImageList list(nullptr);
  AddSolid(list, 255, 0, 0);
  AddSolid(list, 0, 255, 0);
  int changes = 0;
  list.OnChange = [&](cl::TObject*) { ++changes; };
  for (int index : {-1, 2, 100}) {
    list.Delete(index);
    EXPECT_EQ(list.Count(), 2) << index;
    EXPECT_EQ(list.PngImages()->Count(), 2) << index;
  }
  EXPECT_EQ(changes, 0);
}

TEST(PngImageList, MoveKeepsBothListsInStep) {
  TPngImageList list(nullptr);
  AddSolid(list, 200, 0, 0);
  AddSolid(list, 0, 200, 0);
  AddSolid(list, 0, 0, 200);
  list.PngImages()->Items(0)->SetName("a");
  list.PngImages()->Items(1)->SetName("b");
  list.PngImages()->Items(2)->SetName("c");
  list.Move(0, 2);
  ASSERT_EQ(list.Count(), 3);
  EXPECT_EQ(list.PngImages()->Items(0)->Name(), "b");
  EXPECT_EQ(list.PngImages()->Items(1)->Name(), "c");
  EXPECT_EQ(list.PngImages()->Items(2)->Name(), "a");
  EXPECT_EQ(SystemCentre(list, 0), cl::RGBColor(0, 200, 0));
  EXPECT_EQ(SystemCentre(list, 1), cl::RGBColor(0, 0, 200));
  EXPECT_EQ(SystemCentre(list, 2), cl::RGBColor(200, 0, 0));
  list.Move(2, 0);
  EXPECT_EQ(list.PngImages()->Items(0)->Name(), "a");
  EXPECT_EQ(SystemCentre(list, 0), cl::RGBColor(200, 0, 0));
  EXPECT_EQ(SystemCentre(list, 1), cl::RGBColor(0, 200, 0));
  list.Move(0, 3);  // out of range: ignored
  EXPECT_EQ(list.PngImages()->Items(0)->Name(), "a");
}

TEST(PngImageList, InsertAndReplaceKeepTheOrder) {
  TPngImageList list(nullptr);
  AddSolid(list, 200, 0, 0);
  AddSolid(list, 0, 0, 200);
  auto green = testpng::Canvas(16, 16, cl::RGBColor(0, 200, 0));
  list.InsertMasked(1, green.get(), cl::clNone);
  ASSERT_EQ(list.Count(), 3);
  EXPECT_EQ(SystemCentre(list, 0), cl::RGBColor(200, 0, 0));
  EXPECT_EQ(SystemCentre(list, 1), cl::RGBColor(0, 200, 0));
  EXPECT_EQ(SystemCentre(list, 2), cl::RGBColor(0, 0, 200));
  auto yellow = testpng::Canvas(16, 16, cl::RGBColor(200, 200, 0));
  list.Replace(2, yellow.get(), nullptr);
  EXPECT_EQ(SystemCentre(list, 2), cl::RGBColor(200, 200, 0));
  EXPECT_EQ(list.PngImages()->Items(2)->PngImage()->ReadPixel(3, 3), TPngColor(200 | 200 << 8));
  list.Insert(7, yellow.get(), nullptr);  // out of range: ignored
  list.Replace(-1, yellow.get(), nullptr);
  EXPECT_EQ(list.Count(), 3);
  EXPECT_EQ(list.PngImages()->Count(), 3);
}

TEST(PngImageList, AddImageCopiesFromPngAndPlainLists) {
  TPngImageList source(nullptr);
  AddSolid(source, 10, 20, 30);
  TPngImageList list(nullptr);
  EXPECT_EQ(list.AddImage(&source, 0), 0);
  EXPECT_EQ(list.PngImages()->Items(0)->PngImage()->ReadPixel(1, 1), TPngColor(10 | 20 << 8 | 30 << 16));
  EXPECT_EQ(list.AddImage(&source, 1), -1);
  EXPECT_EQ(list.AddImage(&source, -1), -1);
  EXPECT_EQ(list.AddImage(nullptr, 0), -1);
  EXPECT_EQ(list.Count(), 1);
  EXPECT_EQ(list.PngImages()->Count(), 1);
  cl::TImageList plain(nullptr);
  auto bmp = testpng::Canvas(16, 16, cl::RGBColor(0, 128, 255));
  plain.Add(bmp.get(), nullptr);
  plain.Add(bmp.get(), nullptr);
  list.AddImages(&plain);
  EXPECT_EQ(list.Count(), 3);
  TPngPicture* copied = list.PngImages()->Items(2)->PngImage();
  EXPECT_EQ(copied->ReadPixel(5, 5), TPngColor(0 | 128 << 8 | 255 << 16));
  EXPECT_EQ(copied->AlphaRow(5)[5], 255);
}

TEST(PngImageList, AnEmptyItemHoldsABlankPlace) {
  TPngImageList list(nullptr);
  list.PngImages()->BeginUpdate();
  AddSolid(list, 200, 0, 0);
  list.PngImages()->AddItem();  // empty picture
  list.PngImages()->AddItem(true);  // no picture at all
  AddSolid(list, 0, 0, 200);
  list.PngImages()->EndUpdate();
  ASSERT_EQ(list.Count(), 4);
  EXPECT_EQ(SystemCentre(list, 1), cl::clWhite);
  EXPECT_EQ(SystemCentre(list, 3), cl::RGBColor(0, 0, 200));
  auto drawn = testpng::Canvas(16, 16, cl::clWhite);
  list.Draw(drawn->Canvas(), 0, 0, 1, false);
  EXPECT_EQ(drawn->Canvas().Pixel(8, 8), cl::clWhite);
}

TEST(PngImageList, ItemsAndAssign) {
  TPngImageList list(nullptr);
  TPngImageCollectionItem* item = list.PngImages()->AddItem();
  EXPECT_EQ(item->Name(), "PngImage0");
  EXPECT_EQ(list.PngImages()->AddItem()->Name(), "PngImage1");
  EXPECT_EQ(item->Background(), cl::TColor(-16777201));
  EXPECT_EQ(item->GetDisplayName(), "PngImage0");
  item->SetName("");
  EXPECT_NE(item->GetDisplayName(), "");
  EXPECT_EQ(list.PngImages()->Items(-1), nullptr);
  EXPECT_EQ(list.PngImages()->Items(2), nullptr);
  auto red = testpng::Solid(16, 16, 255, 0, 0, 255);
  item->SetPngImage(red.get());
  item->SetBackground(cl::clWhite);

  TPngImageList copy(nullptr);
  list.SetEnabledImages(false);
  copy.Assign(&list);
  EXPECT_EQ(copy.PngImages()->Count(), 2);
  EXPECT_EQ(copy.Count(), 2);
  EXPECT_FALSE(copy.EnabledImages());
  EXPECT_EQ(copy.PngImages()->Items(0)->Background(), cl::clWhite);
  EXPECT_EQ(copy.PngImages()->Items(0)->PngImage()->ReadPixel(0, 0), TPngColor(255));
  EXPECT_NE(copy.PngImages()->Items(0)->PngImage(), item->PngImage());

  TPngImageCollection logos(nullptr);
  logos.SetItems(list.PngImages());
  EXPECT_EQ(logos.Items()->Count(), 2);
  EXPECT_EQ(logos.Items()->GetOwner(), &logos);
}
