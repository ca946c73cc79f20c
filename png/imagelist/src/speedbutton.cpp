#include "speedbutton.h"

TSpeedButton::TSpeedButton(cl::TComponent* owner)
    : cl::TGraphicControl(owner), link_([this](TCustomAction* a) { ActionChange(a, false); }) {
  SetBounds(0, 0, 23, 22);
  SetColor(cl::clBtnFace);
  ControlStyle = cl::csCaptureMouse | cl::csClickEvents | cl::csDoubleClicks;
}

TSpeedButton::~TSpeedButton() = default;

void TSpeedButton::SetGlyph(cl::TBitmap* bitmap) {
  if (bitmap) {
    glyph_.Assign(bitmap);
  } else {
    glyph_.SetSize(0, 0);
  }
  Invalidate();
}

void TSpeedButton::SetNumGlyphs(int n) {
  numGlyphs_ = n < 1 ? 1 : n > 4 ? 4 : n;
  Invalidate();
}

void TSpeedButton::SetLayout(TButtonLayout v) {
  layout_ = v;
  Invalidate();
}

void TSpeedButton::SetMargin(int v) {
  margin_ = v < -1 ? -1 : v;
  Invalidate();
}

void TSpeedButton::SetSpacing(int v) {
  spacing_ = v;
  Invalidate();
}

void TSpeedButton::SetDown(bool v) {
  down_ = v;
  Invalidate();
}

void TSpeedButton::SetFlat(bool v) {
  flat_ = v;
  Invalidate();
}

UINT TSpeedButton::BiDiFlags() const { return RightToLeft ? (DT_RIGHT | DT_RTLREADING) : 0; }

SIZE TSpeedButton::MeasureCaption() {
  if (Caption().empty()) return SIZE{0, 0};
  cl::TCanvas& c = Canvas();
  HDC screen = nullptr;
  if (!c.HandleAllocated()) {
    screen = GetDC(nullptr);
    c.SetHandle(screen);
  }
  c.Font().Assign(&Font());
  RECT r{0, 0, ClientRect().right, 0};
  c.DrawText(Caption(), r, BiDiFlags() | DT_CALCRECT);
  if (screen) {
    c.SetHandle(nullptr);
    ReleaseDC(nullptr, screen);
  }
  return SIZE{r.right - r.left, r.bottom - r.top};
}

void TSpeedButton::Paint() {
  cl::TCanvas& c = Canvas();
  RECT client = ClientRect();
  c.Brush().SetColor(Color());
  c.FillRect(client);
  const bool sunken = down_ || pressed_;
  if (!flat_ || sunken || (MouseInControl() && Enabled())) {
    RECT edge = client;
    c.DrawEdge(edge, sunken ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT);
  }
  const SIZE text = MeasureCaption();
  const SIZE glyph{glyph_.Empty() ? 0 : glyph_.Width() / numGlyphs_, glyph_.Empty() ? 0 : glyph_.Height()};
  const POINT at = CalcPngButtonLayout(glyph, text, client, BiDiFlags(), spacing_, margin_, layout_, down_, pressed_);
  if (!glyph_.Empty()) {
    RECT src{0, 0, glyph.cx, glyph.cy};
    RECT dst{at.x, at.y, at.x + glyph.cx, at.y + glyph.cy};
    c.CopyRect(dst, glyph_.Canvas(), src);
    glyph_.Dormant();
  }
  if (text.cx > 0) {
    // The caption follows the glyph along the layout axis.
    const int space = glyph.cx == 0 ? 0 : spacing_ < 0 ? 0 : spacing_;
    RECT r{};
    TButtonLayout l = layout_;
    if (RightToLeft && l == TButtonLayout::blGlyphLeft) l = TButtonLayout::blGlyphRight;
    else if (RightToLeft && l == TButtonLayout::blGlyphRight) l = TButtonLayout::blGlyphLeft;
    switch (l) {
      case TButtonLayout::blGlyphLeft: r.left = at.x + glyph.cx + space; r.top = (client.bottom - text.cy + 1) / 2; break;
      case TButtonLayout::blGlyphRight: r.left = at.x - space - text.cx; r.top = (client.bottom - text.cy + 1) / 2; break;
      case TButtonLayout::blGlyphTop: r.left = (client.right - text.cx + 1) / 2; r.top = at.y + glyph.cy + space; break;
      case TButtonLayout::blGlyphBottom: r.left = (client.right - text.cx + 1) / 2; r.top = at.y - space - text.cy; break;
    }
    r.right = r.left + text.cx;
    r.bottom = r.top + text.cy;
    c.Brush().SetStyle(cl::TBrushStyle::bsClear);
    c.Font().Assign(&Font());
    if (!Enabled()) c.Font().SetColor(cl::clGrayText);
    c.DrawText(Caption(), r, BiDiFlags() | DT_NOCLIP);
    c.Brush().SetStyle(cl::TBrushStyle::bsSolid);
  }
}

void TSpeedButton::ActionChange(TCustomAction* sender, bool checkDefaults) {
  if (!sender) return;
  if (!checkDefaults || Caption().empty()) SetCaption(sender->Caption());
  if (!checkDefaults || Hint().empty()) SetHint(sender->Hint());
  if (!checkDefaults || Enabled()) SetEnabled(sender->Enabled());
  Invalidate();
}

void TSpeedButton::Click() {
  if (TCustomAction* a = Action(); a && a->OnExecute) {
    a->Execute();
    return;
  }
  cl::TGraphicControl::Click();
}

void TSpeedButton::MouseDown(cl::TMouseButton button, cl::TShiftState shift, int x, int y) {
  if (button == cl::TMouseButton::mbLeft && Enabled()) {
    pressed_ = true;
    Invalidate();
  }
  cl::TGraphicControl::MouseDown(button, shift, x, y);
}

void TSpeedButton::MouseUp(cl::TMouseButton button, cl::TShiftState shift, int x, int y) {
  if (button == cl::TMouseButton::mbLeft && pressed_) {
    pressed_ = false;
    Invalidate();
  }
  cl::TGraphicControl::MouseUp(button, shift, x, y);
}

void TSpeedButton::MouseEnter() {
  cl::TGraphicControl::MouseEnter();
  if (flat_) Invalidate();
}

void TSpeedButton::MouseLeave() {
  cl::TGraphicControl::MouseLeave();
  if (flat_) Invalidate();
}

void TSpeedButton::EnabledChanged() {
  cl::TGraphicControl::EnabledChanged();
  Invalidate();
}
