// The themed viewers: they measure an item and paint it entirely through the current theme, in
// toolbar style (glyph left or top, rotated captions, split and drop-down parts) and in menu style
// (image column, caption, shortcut column, submenu arrow). The size rules are pure functions.
#pragma once

#include <windows.h>

#include <memory>
#include <string>

#include "classlib/graphics.h"
#include "items/dkviewer.h"
#include "themed/dkxitem.h"
#include "theme/dkxtheme.h"

namespace dk {

// Measures text in a font: on the helper bitmap's device context in the program, a fake in tests.
class TDkxTextMeasurer {
 public:
  virtual ~TDkxTextMeasurer() = default;
  virtual int TextHeight(cl::TFont& font) = 0;
  virtual int ExternalLeading(cl::TFont& font) = 0;
  // The calculate-rectangle text drawing's size with format.
  virtual SIZE TextSize(cl::TFont& font, const std::string& text, UINT format) = 0;
  // Through the downward copy of the font: width the font height, height the text length
  // (accelerator marks left out).
  virtual SIZE RotatedTextSize(cl::TFont& font, const std::string& text) = 0;
};
TDkxTextMeasurer& DcTextMeasurer();
// The measurer the viewers use (DcTextMeasurer unless a test sets another).
TDkxTextMeasurer*& TextMeasurer();

// ---- Size rules ---------------------------------------------------------------------------------

struct TDkxToolbarSizeInput {
  bool CaptionShown = false;
  SIZE Caption{};  // measured text size
  bool Rotated = false;
  bool ImageShown = false;
  int ImageWidth = 0, ImageHeight = 0;
  bool Wide = true;
  bool GlyphTop = false;  // the effective layout; else glyph left
  bool Submenu = false, Split = false, DropdownArrow = false;
  bool VerticalView = false;
  int SplitArrowWidth = 11;  // IntegerMetric 10
  int ArrowWidth = 8;        // IntegerMetric 20
};
SIZE ToolbarItemSize(const TDkxToolbarSizeInput& in);

struct TDkxMenuSizeInput {
  SIZE Caption{};
  int ExternalLeading = 0;
  bool HasImages = false;
  int ImageHeight = 0;
  RECT Margins{};  // the menu-item margins
  int Gap32 = 1, Gap33 = 2, Gap34 = 2;
  int ImageColumnWidth = 0;
  bool HasShortcut = false;
  int ShortcutWidth = 0;
};
SIZE MenuItemSize(const TDkxMenuSizeInput& in);

// MinWidth and MinHeight only ever grow a size.
SIZE ApplyMinimumSize(SIZE size, int minWidth, int minHeight);

// The separator: size >= 0 itself (menus: height only); -1 the theme's metric (50 toolbars, 35
// menus) for both; a negative metric the plain viewer's size.
SIZE SeparatorSize(int size, bool toolbarStyle, int themeMetric, SIZE plainSize);
// Whether a separator's line runs horizontally.
bool SeparatorHorizontal(bool popupView, bool chevronPopup, bool verticalView, bool rowBreak);

// ---- Viewers ------------------------------------------------------------------------------------

class TDkxItemViewer : public TDkItemViewer {
 public:
  TDkxItemViewer(TDkView* view, TDkCustomItem* item, int groupLevel);

  // Adds a pixel beside a left image on toolbars.
  bool Wide = true;

  void MeasureSize(TDkTextMetrics& metrics, int& width, int& height) override;
  int AccessibleRole() override;
  bool IsToolbarSize() const override;
  bool IsPointInButtonPart(int x, int y) const override;
  void MouseUp(int x, int y, bool mouseWasDownOnMenu) override;
  void Paint(HDC dc, const RECT& clientRect, bool isSelected, bool isPushed, bool useDisabledShadow) override;
  bool IsToolbarStyle() const override;

  // Takes over painting the caption when it answers true (nothing by default).
  virtual bool PaintCaptionHook(cl::TCanvas& canvas, const RECT& rect, const TDkxItemPaintState& state,
                                const std::string& caption, UINT format, bool rotated) {
    return false;
  }
  // 1 toolbar button, 2 menu item.
  virtual int ItemKind() const { return IsToolbarStyle() ? 1 : 2; }
  virtual void PaintImage(cl::TCanvas& canvas, const RECT& rect, const TDkxItemPaintState& state);
  // The view font made the item's: bold for a default item, the font settings, OnAdjustFont.
  virtual void AdjustFont(cl::TFont& font, int stateFlags);
  // An image is drawn: ImageShown, a list and an index inside it.
  virtual bool ImageVisible() const;

  SIZE ImageSize() const;
  UINT CaptionFormat() const;
  SIZE TextSize(cl::TFont& font) const;
  TDkxItemLayout EffectiveLayout() const;
  bool CaptionRotated() const;
  // The view font as this item's measuring and painting start from.
  void ViewFontInto(cl::TFont& font) const;

 protected:
  TDkxCustomItem* ThemedItem() const;
  int32_t ViewType() const;
  bool HasOption(TDkItemOptions o) const { return (item_->ResolvedOptions() & o) != 0; }
};

class TDkxSeparatorItemViewer : public TDkSeparatorItemViewer {
 public:
  using TDkSeparatorItemViewer::TDkSeparatorItemViewer;
  void MeasureSize(TDkTextMetrics& metrics, int& width, int& height) override;
  void Paint(HDC dc, const RECT& clientRect, bool isSelected, bool isPushed, bool useDisabledShadow) override;
};

}  // namespace dk
