// The chevron item of a toolbar: the button at the end of the row that lists the buttons that
// did not fit, and its viewer, which paints the double arrow.
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>

#include "items/dkitem.h"
#include "items/dkviewer.h"

namespace dk {

class TDkCustomToolbar;

// The chevron's hint resource string (short part "More Buttons", long part empty).
extern const char* const kChevronHintText;

// The glyphs, rows top to bottom with bit 7 leftmost: two right-pointing chevrons (horizontal
// view), two down-pointing ones (vertical view).
extern const uint16_t kChevronGlyphHorizontal[8];
extern const uint16_t kChevronGlyphVertical[8];

class TDkChevronItem : public TDkCustomItem {
 public:
  explicit TDkChevronItem(TDkCustomToolbar* toolbar);
  TDkCustomToolbar* Toolbar() const { return toolbar_; }
  TDkView* ChevronSourceView() override;
  std::unique_ptr<TDkItemViewer> CreateViewer(TDkView* view, int groupLevel) override;

 private:
  TDkCustomToolbar* toolbar_;
};

class TDkChevronItemViewer : public TDkItemViewer {
 public:
  using TDkItemViewer::TDkItemViewer;
  void Paint(HDC dc, const RECT& clientRect, bool isSelected, bool isPushed, bool useDisabledShadow) override;
};

// Paints pattern with colour where its bits are 1, its top-left at (x, y).
void PaintChevronPattern(HDC dc, int x, int y, const uint16_t pattern[8], COLORREF colour);

}  // namespace dk
