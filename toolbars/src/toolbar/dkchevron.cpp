#include "toolbar/dkchevron.h"

#include "classlib/sysutils.h"
#include "items/dkview.h"
#include "platform/dkcommon.h"
#include "platform/dkxutils.h"
#include "platform/winhandles.h"
#include "toolbar/dktoolbar.h"

namespace dk {

const char* const kChevronHintText = "More Buttons|";
const uint16_t kChevronGlyphHorizontal[8] = {0xCC, 0x66, 0x33, 0x66, 0xCC, 0x00, 0x00, 0x00};
const uint16_t kChevronGlyphVertical[8] = {0x88, 0xD8, 0x70, 0x20, 0x88, 0xD8, 0x70, 0x20};

TDkChevronItem::TDkChevronItem(TDkCustomToolbar* toolbar) : TDkCustomItem(toolbar), toolbar_(toolbar) {
  ChangeStyle(tbisSubmenu | tbisNoAutoOpen, 0);
  SetHint(kChevronHintText);
  SetCaption(DoubleAmpersands(cl::GetShortHint(kChevronHintText)));
}

TDkView* TDkChevronItem::ChevronSourceView() {
  return toolbar_ && toolbar_->ChevronMoveItems() ? &toolbar_->View() : nullptr;
}

std::unique_ptr<TDkItemViewer> TDkChevronItem::CreateViewer(TDkView* view, int groupLevel) {
  return std::make_unique<TDkChevronItemViewer>(view, this, groupLevel);
}

void PaintChevronPattern(HDC dc, int x, int y, const uint16_t pattern[8], COLORREF colour) {
  WORD rows[8];
  for (int i = 0; i < 8; ++i) rows[i] = pattern[i];
  TGdiBitmap bitmap(CreateBitmap(8, 8, 1, 1, rows));
  TMemoryDC mem(dc);
  if (!bitmap || !mem) return;
  TSelectObject bitmapSelected(mem.Get(), bitmap.Get());
  TSavedDC saved(dc);
  TGdiBrush brush(CreateSolidBrush(colour));
  TSelectObject brushSelected(dc, brush.Get());
  SetTextColor(dc, RGB(0, 0, 0));
  SetBkColor(dc, RGB(255, 255, 255));
  BitBlt(dc, x, y, 8, 8, mem.Get(), 0, 0, kPatternGlyphRop);
}

void TDkChevronItemViewer::Paint(HDC dc, const RECT& clientRect, bool isSelected, bool isPushed, bool) {
  RECT r = clientRect;
  const bool enabled = item_->Enabled();
  if (enabled) {
    if (isPushed) DrawEdge(dc, &r, BDR_SUNKENOUTER, BF_RECT);
    else if (isSelected) DrawEdge(dc, &r, BDR_RAISEDINNER, BF_RECT);
  }
  const bool vertical = view_->Orientation() == TDkOrientation::Vertical;
  const uint16_t* pattern = vertical ? kChevronGlyphVertical : kChevronGlyphHorizontal;
  int x = vertical ? r.right - 9 : r.left + 2;
  int y = vertical ? r.top + 2 : r.top + 4;
  if (isPushed) {
    ++x;
    ++y;
  }
  if (enabled) {
    PaintChevronPattern(dc, x, y, pattern, GetSysColor(COLOR_BTNTEXT));
  } else {
    PaintChevronPattern(dc, x, y + 1, pattern, GetSysColor(COLOR_BTNHIGHLIGHT));
    PaintChevronPattern(dc, x, y, pattern, GetSysColor(COLOR_BTNSHADOW));
  }
}

}  // namespace dk
