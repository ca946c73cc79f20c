// PNG lists and glyph buttons filled by form data: PNG resources read through LoadFromStream.
#include <gtest/gtest.h>

#include <cstdio>

#include "classlib/forms.h"
#include "pngimagelist.h"
#include "pngspeedbutton.h"
#include "testpng.h"

namespace {

class CountingList : public TPngImageList {
 public:
  using TPngImageList::TPngImageList;
  void RebuildSystemList() override {
    if (PngUpdateCount() <= 0) ++rebuilds;
    TPngImageList::RebuildSystemList();
  }
  int rebuilds = 0;
};

void ReadPngData(TPngPicture* png, const char* resource) {
  cl::TResourceStream s(nullptr, resource, MAKEINTRESOURCEA(10));
  png->LoadFromStream(s);
}

// A form whose form data holds a list of 19 glyphs and a glyph button.
class TGlyphForm : public cl::TForm {
 public:
  using cl::TForm::TForm;
  CountingList* Glyphs = nullptr;
  TPngSpeedButton* ChgSysCalBtn = nullptr;
  int rebuildsWhileLoading = -1;

 protected:
  void ReadFormData() override {
    Glyphs = new CountingList(this);
    Glyphs->SetName("Glyphs");
    Glyphs->SetHeight(32);
    Glyphs->SetWidth(32);
    Glyphs->PngImages()->BeginUpdate();
    for (int i = 0; i < 19; ++i) {
      char name[16];
      std::snprintf(name, sizeof name, "GLYPH%02d", i);
      TPngImageCollectionItem* item = Glyphs->PngImages()->AddItem();
      ReadPngData(item->PngImage(), name);
      item->SetName(name);
      item->SetBackground(cl::clBtnFace);
    }
    Glyphs->PngImages()->EndUpdate();
    rebuildsWhileLoading = Glyphs->rebuilds;

    ChgSysCalBtn = new TPngSpeedButton(this);
    ChgSysCalBtn->SetName("ChgSysCalBtn");
    ChgSysCalBtn->SetParent(this);
    ChgSysCalBtn->SetBounds(8, 8, 26, 26);
    ChgSysCalBtn->SetHint("Change the system calendar");
    ReadPngData(ChgSysCalBtn->PngImage(), "ALPHA16");
  }
};

}  // namespace

TEST(PngFormData, ListsAndButtonsLoadFromTheirResources) {
  auto form = cl::TCustomForm::Make<TGlyphForm>(nullptr);
  ASSERT_NE(form->Glyphs, nullptr);
  EXPECT_EQ(form->rebuildsWhileLoading, 1);
  EXPECT_EQ(form->Glyphs->rebuilds, 1);
  EXPECT_EQ(form->Glyphs->Count(), 19);
  EXPECT_EQ(form->Glyphs->PngImages()->Count(), 19);
  EXPECT_EQ(form->Glyphs->PngImages()->Items(18)->Name(), "GLYPH18");
  // Loaded made the blank glyph of the PNG's size.
  EXPECT_EQ(form->ChgSysCalBtn->Glyph().Width(), 16);
  EXPECT_EQ(form->ChgSysCalBtn->Glyph().Height(), 16);
  EXPECT_EQ(form->ChgSysCalBtn->GlyphPos().x, 5);
  EXPECT_EQ(form->ChgSysCalBtn->GlyphPos().y, 5);
}
