#include "pngspeedbutton.h"

TPngSpeedButton::TPngSpeedButton(cl::TComponent* owner)
    : TSpeedButton(owner), png_(std::make_unique<TPngPicture>()) {}

TPngSpeedButton::~TPngSpeedButton() = default;

void TPngSpeedButton::SetPngImage(const TPngPicture* png) {
  auto copy = std::make_unique<TPngPicture>();
  if (png) copy->Assign(png);
  png_ = std::move(copy);
  if (png_->HasHeader()) {
    const int type = png_->HeaderChunk()->ColorType;
    if (type == 2 || type == 3 || type == 6) {
      if (TChunkgAMA* gama = png_->Chunks().FindByClass<TChunkgAMA>()) png_->Chunks().RemoveAndFree(gama);
    }
  }
  imageFromAction_ = false;
  RefreshBlankGlyph();
  Invalidate();
}

void TPngSpeedButton::SetPngOptions(pngfn::TPngOptions value) {
  if (value == pngOptions_) return;
  pngOptions_ = value;
  RefreshBlankGlyph();
  Invalidate();
}

void TPngSpeedButton::RefreshBlankGlyph() {
  cl::TBitmap blank;
  blank.SetSize(png_->Width(), png_->Height());
  if (!blank.Empty()) {
    blank.Canvas().Brush().SetColor(cl::clBtnFace);
    RECT r{0, 0, blank.Width(), blank.Height()};
    blank.Canvas().FillRect(r);
    blank.Dormant();
  }
  SetGlyph(&blank);
  SetNumGlyphs(1);
}

void TPngSpeedButton::Loaded() {
  TSpeedButton::Loaded();
  RefreshBlankGlyph();
}

POINT TPngSpeedButton::GlyphPos() {
  return CalcPngButtonLayout(SIZE{png_->Width(), png_->Height()}, MeasureCaption(), ClientRect(), BiDiFlags(),
                             Spacing(), Margin(), Layout(), Down(), Pressed());
}

void TPngSpeedButton::Paint() {
  TSpeedButton::Paint();
  if (!png_) return;
  const POINT at = GlyphPos();
  const RECT r{at.x, at.y, at.x + png_->Width(), at.y + png_->Height()};
  pngfn::DrawPngImage(png_.get(), Canvas(), r, Enabled() ? 0 : pngOptions_);
}

void TPngSpeedButton::ActionChange(TCustomAction* sender, bool checkDefaults) {
  TSpeedButton::ActionChange(sender, checkDefaults);
  if (!sender || !(png_->Empty() || imageFromAction_)) return;
  TActionList* list = sender->ActionList();
  cl::TImageList* images = list ? list->Images : nullptr;
  if (!images || sender->ImageIndex() < 0 || sender->ImageIndex() >= images->Count()) return;
  pngfn::PngFromImageList(png_.get(), images, sender->ImageIndex());
  RefreshBlankGlyph();
  imageFromAction_ = true;
}
