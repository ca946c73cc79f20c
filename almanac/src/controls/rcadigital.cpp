#include "rcadigital.h"

#include <cstdio>

namespace rcadigi {

int InnerInset(bool outerBevel, bool innerBevel, int bevelWidth, int borderWidth, int margin) {
  return (outerBevel ? bevelWidth : 0) + (innerBevel ? bevelWidth : 0) + borderWidth + margin;
}

std::string FormatValue(int value, int formatWidth) {
  if (formatWidth < 1) formatWidth = 1;
  const int n = std::snprintf(nullptr, 0, "%.*d", formatWidth, value);
  std::string s(size_t(n > 0 ? n : 0), '\0');
  if (n > 0) std::snprintf(s.data(), s.size() + 1, "%.*d", formatWidth, value);
  return s;
}

int CellOf(char c) {
  if (c == '-') return 10;
  if (c >= '0' && c <= '9') return c - '0';
  return 0;
}

std::vector<Cell> LayoutCells(std::string_view text, int innerLeft, int innerRight, int numberWidth, int gap) {
  std::vector<Cell> cells;
  int x = innerRight;
  for (size_t i = text.size(); i-- > 0;) {
    x -= numberWidth;
    if (x > innerLeft) cells.push_back(Cell{x, CellOf(text[i])});
    x -= gap;
  }
  return cells;
}

}  // namespace rcadigi

TRCADigital::TRCADigital(cl::TComponent* owner) : cl::TCustomPanel(owner) {
  SetBevelInner(cl::TBevelCut::bvLowered);
  SetBevelWidth(1);
  SetColor(cl::clBlack);
}

TRCADigital::~TRCADigital() = default;

int TRCADigital::InnerOffset() {
  return rcadigi::InnerInset(BevelOuter() != cl::TBevelCut::bvNone, BevelInner() != cl::TBevelCut::bvNone,
                             BevelWidth(), BorderWidth(), margin_);
}

RECT TRCADigital::DigitRect() {
  const int inset = InnerOffset();
  return RECT{inset, inset, Width() - inset, Height() - inset};
}

void TRCADigital::SetNumbers(cl::TBitmap* strip) {
  if (strip && !strip->Empty()) {
    numbers_.Assign(strip);
  } else {
    numbers_.SetSize(0, 0);
  }
  numberWidth_ = uint16_t(numbers_.Width() / rcadigi::kStripCells);
  ApplyAutoSize();
  Invalidate();
}

void TRCADigital::SetNumberWidth(uint16_t v) {
  numberWidth_ = v;
  Invalidate();
}

void TRCADigital::SetValue(int v) {
  value_ = v;
  text_ = rcadigi::FormatValue(value_, formatWidth_);
  Invalidate();
}

void TRCADigital::SetMargin(uint16_t v) {
  margin_ = v;
  ApplyAutoSize();
  Invalidate();
}

void TRCADigital::SetAutoSize(bool v) {
  autoSize_ = v;
  ApplyAutoSize();
}

void TRCADigital::SetGap(int v) {
  gap_ = v;
  Invalidate();
}

void TRCADigital::SetFormatWidth(uint16_t v) {
  formatWidth_ = v;
  SetValue(value_);
}

void TRCADigital::ApplyAutoSize() {
  if (!autoSize_ || sizing_) return;
  sizing_ = true;
  struct Reset {
    bool& b;
    ~Reset() { b = false; }
  } reset{sizing_};
  const int height = numbers_.Height() + 2 * InnerOffset();
  if (height != Height()) SetHeight(height);
}

void TRCADigital::Resize() {
  cl::TCustomPanel::Resize();
  ApplyAutoSize();
}

void TRCADigital::Paint() {
  cl::TCustomPanel::Paint();
  if (numbers_.Empty()) return;
  const RECT inner = DigitRect();
  const int h = numbers_.Height(), w = numberWidth_;
  for (const rcadigi::Cell& c : rcadigi::LayoutCells(text_, inner.left, inner.right, w, gap_)) {
    const RECT src{c.cell * w, 0, c.cell * w + w, h};
    const RECT dst{c.x, inner.top, c.x + w, inner.top + h};
    Canvas().CopyRect(dst, numbers_.Canvas(), src);
  }
  numbers_.Dormant();
}
