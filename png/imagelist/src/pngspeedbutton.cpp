#include "pngspeedbutton.h"

#include <optional>

#include "classlib/actions.h"
#include "classlib/handles.h"
#include "pngimagelist.h"

TPngSpeedButton::TPngSpeedButton(cl::TComponent* owner)
    : cl::TSpeedButton(owner), png_(std::make_unique<TPngPicture>()) {}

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

void TPngSpeedButton::SetPngOptions(TPngOptions value) {
  if (value == pngOptions_) return;
  pngOptions_ = value;
  RefreshBlankGlyph();
  Invalidate();
}

void TPngSpeedButton::SetLayout(TButtonLayout v) {
  layout_ = v;
  Invalidate();
}

void TPngSpeedButton::SetMargin(int v) {
  margin_ = v < -1 ? -1 : v;
  Invalidate();
}

void TPngSpeedButton::SetSpacing(int v) {
  spacing_ = v;
  Invalidate();
}

void TPngSpeedButton::SetRightToLeft(bool v) {
  rightToLeft_ = v;
  Invalidate();
}

UINT TPngSpeedButton::BiDiFlags() const { return rightToLeft_ ? (DT_RIGHT | DT_RTLREADING) : 0; }

void TPngSpeedButton::RefreshBlankGlyph() {
  cl::TBitmap& glyph = Glyph();
  glyph.SetSize(png_->Width(), png_->Height());
  if (!glyph.Empty()) {
    glyph.Canvas().Brush().SetColor(cl::clBtnFace);
    RECT r{0, 0, glyph.Width(), glyph.Height()};
    glyph.Canvas().FillRect(r);
    glyph.Dormant();
  }
  numGlyphs_ = 1;
}

void TPngSpeedButton::Loaded() {
  cl::TSpeedButton::Loaded();
  RefreshBlankGlyph();
}

SIZE TPngSpeedButton::MeasureCaption() {
  if (Caption().empty()) return SIZE{0, 0};
  cl::TCanvas& c = Canvas();
  std::optional<cl::TScreenDC> screen;
  if (!c.HandleAllocated()) {
    screen.emplace();
    c.SetHandle(screen->Get());
    c.Font().Assign(&Font());
  }
  RECT r{0, 0, ClientRect().right, 0};
  c.DrawText(Caption(), r, BiDiFlags() | DT_CALCRECT);
  if (screen) c.SetHandle(nullptr);
  return SIZE{r.right - r.left, r.bottom - r.top};
}

POINT TPngSpeedButton::GlyphPos() {
  const bool pressed = State() == 2 && !Down();
  return CalcPngButtonLayout(SIZE{png_->Width(), png_->Height()}, MeasureCaption(), ClientRect(), BiDiFlags(),
                             spacing_, margin_, layout_, Down(), pressed);
}

void TPngSpeedButton::Paint() {
  if (!png_ || png_->Empty() || Caption().empty()) {
    cl::TSpeedButton::Paint();
    if (!png_) return;
    const POINT at = GlyphPos();
    const RECT r{at.x, at.y, at.x + png_->Width(), at.y + png_->Height()};
    DrawPngImage(*png_, Canvas(), r, Enabled() ? 0 : pngOptions_);
    return;
  }
  // With a caption the glyph and the text share the face: the text goes beside the glyph on the
  // side the layout leaves it, spacing apart (the base button centres its caption on the face).
  RECT face = ClientRect();
  PaintFrame(face);
  const POINT at = GlyphPos();
  const RECT g{at.x, at.y, at.x + png_->Width(), at.y + png_->Height()};
  DrawPngImage(*png_, Canvas(), g, Enabled() ? 0 : pngOptions_);
  const SIZE text = MeasureCaption();
  const int gap = spacing_ < 0 ? 4 : spacing_;
  TButtonLayout layout = layout_;
  if (BiDiFlags() & kBiDiRight) {
    if (layout == TButtonLayout::blGlyphLeft) layout = TButtonLayout::blGlyphRight;
    else if (layout == TButtonLayout::blGlyphRight) layout = TButtonLayout::blGlyphLeft;
  }
  RECT t = face;
  const int midY = (g.top + g.bottom) / 2, midX = (g.left + g.right) / 2;
  switch (layout) {
    case TButtonLayout::blGlyphLeft: t = RECT{g.right + gap, midY - text.cy / 2, g.right + gap + text.cx, midY + text.cy - text.cy / 2}; break;
    case TButtonLayout::blGlyphRight: t = RECT{g.left - gap - text.cx, midY - text.cy / 2, g.left - gap, midY + text.cy - text.cy / 2}; break;
    case TButtonLayout::blGlyphTop: t = RECT{midX - text.cx / 2, g.bottom + gap, midX + text.cx - text.cx / 2, g.bottom + gap + text.cy}; break;
    case TButtonLayout::blGlyphBottom: t = RECT{midX - text.cx / 2, g.top - gap - text.cy, midX + text.cx - text.cx / 2, g.top - gap}; break;
  }
  Canvas().Brush().SetStyle(cl::TBrushStyle::bsClear);
  if (!Enabled()) Canvas().Font().SetColor(cl::clGrayText);
  Canvas().DrawText(Caption(), t, BiDiFlags() | DT_SINGLELINE | DT_NOCLIP);
}

void TPngSpeedButton::ActionChange(cl::TObject* sender, bool checkDefaults) {
  cl::TSpeedButton::ActionChange(sender, checkDefaults);
  auto* action = dynamic_cast<cl::TCustomAction*>(sender);
  if (!action || !(png_->Empty() || imageFromAction_)) return;
  cl::TActionList* list = action->ActionList();
  cl::TImageList* images = list ? list->Images() : nullptr;
  if (!images || action->ImageIndex() < 0 || action->ImageIndex() >= images->Count()) return;
  PngFromImageListItem(*png_, images, action->ImageIndex());
  RefreshBlankGlyph();
  imageFromAction_ = true;
  Invalidate();
}
