#include "themed/dkxviewer.h"

#include <algorithm>

#include "items/dkview.h"
#include "platform/dkcommon.h"
#include "platform/dkxutils.h"
#include "platform/sysqueries.h"
#include "themed/dkxhelpers.h"

namespace dk {

// ---- measuring on a device context --------------------------------------------------------------

namespace {

// The third gap of popup item layout (after the image column).
constexpr int kPopupItemGap3 = 34;

// Runs f on the helper bitmap's device context (a screen one before start) with font selected.
template <class F>
auto WithFont(cl::TFont& font, F f) {
  std::unique_ptr<TScreenDC> screen;
  HDC dc = HelperDC();
  if (!dc) {
    screen = std::make_unique<TScreenDC>();
    dc = screen->Get();
  }
  TSelectObject select(dc, font.Handle());
  return f(dc);
}

class TDcTextMeasurer : public TDkxTextMeasurer {
 public:
  int TextHeight(cl::TFont& font) override {
    return WithFont(font, [](HDC dc) { return TextHeightOf(dc); });
  }
  int ExternalLeading(cl::TFont& font) override {
    return WithFont(font, [](HDC dc) {
      TEXTMETRICA tm{};
      GetTextMetricsA(dc, &tm);
      return static_cast<int>(tm.tmExternalLeading);
    });
  }
  SIZE TextSize(cl::TFont& font, const std::string& text, UINT format) override {
    return WithFont(font, [&](HDC dc) {
      if (text.empty()) return SIZE{0, TextHeightOf(dc)};
      RECT r{0, 0, 0, 0};
      DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &r, format | DT_CALCRECT);
      return SIZE{r.right - r.left, r.bottom - r.top};
    });
  }
  SIZE RotatedTextSize(cl::TFont& font, const std::string& text) override {
    return WithFont(font, [&](HDC dc) {
      TGdiFont vertical = CreateVerticalFont(dc);
      TSelectObject select(dc, vertical.Get());
      return SIZE{TextHeightOf(dc), TextWidthOf(dc, text, true)};
    });
  }

};

// The marks of a caption whose underlines are hidden go here: the system's hide-prefix format
// is not honoured everywhere.
void HidePrefixes(std::string& text, UINT& format) {
  if (!(format & DT_HIDEPREFIX)) return;
  text = RemoveAccelMarks(text);
  format = (format & ~DT_HIDEPREFIX) | DT_NOPREFIX;
}

RECT Shrunk(RECT r, const RECT& margins) {
  r.left += margins.left;
  r.top += margins.top;
  r.right -= margins.right;
  r.bottom -= margins.bottom;
  return r;
}

RECT CentredIn(const RECT& area, SIZE size) {
  int x = area.left + (area.right - area.left - size.cx) / 2;
  int y = area.top + (area.bottom - area.top - size.cy) / 2;
  return RECT{x, y, x + size.cx, y + size.cy};
}

}  // namespace

TDkxTextMeasurer& DcTextMeasurer() {
  static TDcTextMeasurer measurer;
  return measurer;
}

TDkxTextMeasurer*& TextMeasurer() {
  static TDkxTextMeasurer* measurer = &DcTextMeasurer();
  return measurer;
}

// ---- size rules ---------------------------------------------------------------------------------

SIZE ToolbarItemSize(const TDkxToolbarSizeInput& in) {
  int w = 6, h = 6;
  if (in.CaptionShown) {
    w += in.Caption.cx;
    h += in.Caption.cy;
    (in.Rotated ? h : w) += 4;
  }
  if (in.ImageShown) {
    if (in.GlyphTop) {
      h += in.ImageHeight;
      w = std::max<int>(w, in.ImageWidth + 7);
    } else {
      w += in.ImageWidth + (in.Wide ? 1 : 0);
      h = std::max<int>(h, in.ImageHeight + 6);
    }
  }
  if (in.Submenu) {
    if (in.Split) {
      w += in.SplitArrowWidth;
    } else if (in.DropdownArrow) {
      if (in.GlyphTop && in.ImageShown && !in.Rotated) {
        if (in.VerticalView) h = std::max<int>(h, in.ArrowWidth + in.ImageHeight + 9);
        else w = std::max<int>(w, in.ArrowWidth + in.ImageWidth + 9);
      } else {
        (in.VerticalView ? h : w) += in.ArrowWidth;
      }
    }
  }
  return SIZE{w, h};
}

SIZE MenuItemSize(const TDkxMenuSizeInput& in) {
  int h = std::max<int>(in.Caption.cy + in.ExternalLeading, in.HasImages ? in.ImageHeight : 16);
  h += in.Margins.top + in.Margins.bottom;
  int w = in.Caption.cx + in.Margins.left + in.Margins.right + in.Gap32 + in.ImageColumnWidth + in.Gap33 + in.Gap34;
  if (in.HasShortcut) w += in.ShortcutWidth + h - 6;
  w += h;
  return SIZE{w, h};
}

SIZE ApplyMinimumSize(SIZE size, int minWidth, int minHeight) {
  return SIZE{std::max<int>(size.cx, minWidth), std::max<int>(size.cy, minHeight)};
}

SIZE SeparatorSize(int size, bool toolbarStyle, int themeMetric, SIZE plainSize) {
  if (size >= 0) return toolbarStyle ? SIZE{size, size} : SIZE{0, size};
  if (themeMetric >= 0) return SIZE{themeMetric, themeMetric};
  return plainSize;
}

bool SeparatorHorizontal(bool popupView, bool chevronPopup, bool verticalView, bool rowBreak) {
  if (chevronPopup) return rowBreak;
  if (popupView) return true;
  return verticalView ? !rowBreak : rowBreak;
}

// ---- the item viewer ----------------------------------------------------------------------------

TDkxItemViewer::TDkxItemViewer(TDkView* view, TDkCustomItem* item, int groupLevel)
    : TDkItemViewer(view, item, groupLevel) {}

TDkxCustomItem* TDkxItemViewer::ThemedItem() const { return dynamic_cast<TDkxCustomItem*>(item_); }
int32_t TDkxItemViewer::ViewType() const { return ViewTypeOf(view_); }

bool TDkxItemViewer::IsToolbarSize() const {
  return TDkItemViewer::IsToolbarSize() || ViewType() == vtToolBoxPopup;
}
bool TDkxItemViewer::IsToolbarStyle() const {
  return TDkItemViewer::IsToolbarStyle() || ViewType() == vtToolBoxPopup;
}

int TDkxItemViewer::AccessibleRole() {
  TDkxCustomItem* item = ThemedItem();
  if (IsSubmenu() && item && item->ToolBoxPopup()) return 58;
  return TDkItemViewer::AccessibleRole();
}

bool TDkxItemViewer::IsPointInButtonPart(int x, int) const {
  if (!IsSubmenu()) return true;
  if (!IsCombo()) return false;
  TDkxTheme* theme = CurrentTheme();
  int arrow = !IsToolbarStyle() ? SystemQueries().Metric(SM_CXMENUCHECK)
              : theme           ? theme->IntegerMetric(imSplitArrowWidth)
                                : 11;
  return x < (ItemRect.right - ItemRect.left) - arrow;
}

void TDkxItemViewer::MouseUp(int x, int y, bool mouseWasDownOnMenu) {
  TDkItemViewer::MouseUp(x, y, mouseWasDownOnMenu);
  if (view_->Selected() == this && view_->MouseOverSelected() && item_->Enabled() && IsPointInButtonPart(x, y))
    RecordClick();
}

void TDkxItemViewer::ViewFontInto(cl::TFont& font) const {
  if (cl::TFont* viewFont = view_->ViewFont()) font.Assign(viewFont);
}

void TDkxItemViewer::AdjustFont(cl::TFont& font, int stateFlags) {
  if (HasOption(dkoDefault)) font.SetStyle(static_cast<cl::TFontStyles>(font.Style() | cl::fsBold));
  TDkxCustomItem* item = ThemedItem();
  if (!item) return;
  ApplyFontSettings(font, item->FontSettings());
  if (item->OnAdjustFont) item->OnAdjustFont(item, this, font, stateFlags);
}

bool TDkxItemViewer::ImageVisible() const {
  cl::TImageList* images = ImageListOf();
  return ImageShown() && images && item_->ImageIndex() < images->Count();
}

SIZE TDkxItemViewer::ImageSize() const {
  cl::TImageList* images = ImageListOf();
  return images ? SIZE{images->Width(), images->Height()} : SIZE{0, 0};
}

TDkxItemLayout TDkxItemViewer::EffectiveLayout() const {
  TDkxCustomItem* item = ThemedItem();
  TDkxItemLayout layout = item ? item->Layout() : TDkxItemLayout::dkxlAuto;
  if (layout != TDkxItemLayout::dkxlAuto) return layout;
  return HasOption(dkoImageAboveCaption) || view_->Orientation() == TDkOrientation::Vertical
             ? TDkxItemLayout::dkxlGlyphTop
             : TDkxItemLayout::dkxlGlyphLeft;
}

bool TDkxItemViewer::CaptionRotated() const {
  TDkxCustomItem* item = ThemedItem();
  bool explicitLayout = item && item->Layout() != TDkxItemLayout::dkxlAuto;
  return view_->Orientation() == TDkOrientation::Vertical && !explicitLayout && !HasOption(dkoImageAboveCaption) &&
         !HasOption(dkoNoRotation);
}

UINT TDkxItemViewer::CaptionFormat() const {
  UINT format = 0;
  if (CaptionRotated() || !IsToolbarStyle()) format |= DT_SINGLELINE;
  if ((view_->Style() & vstHideAccels) && !view_->Services->ShowKeyboardCues() && !(view_->State() & vsShowAccels))
    format |= DT_HIDEPREFIX;
  return format;
}

SIZE TDkxItemViewer::TextSize(cl::TFont& font) const {
  std::string text = CaptionText();
  if (CaptionRotated()) return TextMeasurer()->RotatedTextSize(font, text);
  return TextMeasurer()->TextSize(font, text, CaptionFormat());
}

void TDkxItemViewer::MeasureSize(TDkTextMetrics& metrics, int& width, int& height) {
  TDkxTheme* theme = CurrentTheme();
  if (!theme) {
    TDkItemViewer::MeasureSize(metrics, width, height);
    return;
  }
  TDkxTextMeasurer& measurer = *TextMeasurer();
  cl::TFont font;
  ViewFontInto(font);
  TDkxItemPaintState state{};
  state.Enabled = item_->Enabled() || view_->Customizing();
  AdjustFont(font, ItemStateFlags(state));
  SIZE image = ImageSize();
  SIZE size;
  if (IsToolbarStyle()) {
    TDkxToolbarSizeInput in;
    in.CaptionShown = CaptionShown();
    if (in.CaptionShown) in.Caption = TextSize(font);
    in.Rotated = CaptionRotated();
    in.ImageShown = ImageVisible();
    in.ImageWidth = image.cx;
    in.ImageHeight = image.cy;
    in.Wide = Wide;
    in.GlyphTop = EffectiveLayout() == TDkxItemLayout::dkxlGlyphTop;
    in.Submenu = IsSubmenu();
    in.Split = IsCombo();
    in.DropdownArrow = HasOption(dkoDropdownArrow);
    in.VerticalView = view_->Orientation() == TDkOrientation::Vertical;
    in.SplitArrowWidth = theme->IntegerMetric(imSplitArrowWidth);
    in.ArrowWidth = theme->IntegerMetric(imDropDownArrowWidth);
    size = ToolbarItemSize(in);
  } else {
    TDkxMenuSizeInput in;
    in.Caption = TextSize(font);
    in.ExternalLeading = measurer.ExternalLeading(font);
    in.HasImages = ImageListOf() != nullptr;
    in.ImageHeight = image.cy;
    theme->MarginsFor(mgMenuItem, in.Margins);
    in.Gap32 = theme->IntegerMetric(imPopupItemGap1);
    in.Gap33 = theme->IntegerMetric(imPopupItemGap2);
    in.Gap34 = theme->IntegerMetric(kPopupItemGap3);
    in.ImageColumnWidth = MenuImageColumnWidth(this);
    std::string label = item_->ShortcutLabel();
    in.HasShortcut = !label.empty();
    if (in.HasShortcut) in.ShortcutWidth = measurer.TextSize(font, label, DT_SINGLELINE | DT_NOPREFIX).cx;
    size = MenuItemSize(in);
  }
  if (TDkxCustomItem* item = ThemedItem()) size = ApplyMinimumSize(size, item->MinWidth(), item->MinHeight());
  width = size.cx;
  height = size.cy;
}

void TDkxItemViewer::PaintImage(cl::TCanvas& canvas, const RECT& rect, const TDkxItemPaintState& state) {
  TDkxTheme* theme = CurrentTheme();
  cl::TImageList* images = ImageListOf();
  theme->DrawItemImage(canvas, rect, state, images, item_->ImageIndex());
  TDkxCustomItem* item = ThemedItem();
  if (item && item->OnDrawImage) {
    POINT offset = theme->ImageShift(canvas, state, images);
    item->OnDrawImage(item, this, canvas, rect, offset, ItemStateFlags(state));
  }
}

void TDkxItemViewer::Paint(HDC dc, const RECT& clientRect, bool isSelected, bool isPushed, bool useDisabledShadow) {
  TDkxTheme* theme = CurrentTheme();
  if (!theme) {
    TDkItemViewer::Paint(dc, clientRect, isSelected, isPushed, useDisabledShadow);
    return;
  }
  const RECT r = clientRect;
  bool toolbarStyle = IsToolbarStyle();
  bool split = IsSubmenu() && IsCombo();
  bool arrow = IsSubmenu() && !split && HasOption(dkoDropdownArrow);
  bool capture = view_->HasCapture();
  bool vertical = view_->Orientation() == TDkOrientation::Vertical;
  bool imageShown = ImageVisible();
  SIZE image = ImageSize();
  bool rotated = CaptionRotated();
  TDkxItemLayout layout = EffectiveLayout();

  // 1. The item's state.
  TDkxItemPaintState state{};
  state.ViewType = ViewType();
  state.Options = (toolbarStyle ? ioToolbarStyle : 0) | (IsSubmenu() ? ioHasSubmenu : 0) | (split ? ioSplit : 0) |
                  (SystemQueries().AppActive() ? ioAppActive : 0);
  state.Enabled = item_->Enabled() || view_->Customizing();
  // A split item pressed while the view does not hold the capture shows the press on its arrow.
  bool arrowPushed = split && isPushed && !capture;
  state.Pushed = isPushed && !arrowPushed;
  if (isSelected) state.Hover = state.Enabled ? hvMouse : !view_->MouseOverSelected() ? hvKeyboard : hvNone;
  state.Selected = item_->Checked();
  state.ImageShown = imageShown;
  state.ImageWidth = imageShown ? image.cx : 0;
  state.ImageHeight = imageShown ? image.cy : 0;
  state.Vertical = toolbarStyle && vertical && !split;
  state.ButtonPart = split ? bpSplitMain : arrow ? bpWholeWithArrow : bpNoDropDown;
  state.SubmenuOpen =
      toolbarStyle && (view_->OpenViewer() == this || IsSubmenu()) && (split ? arrowPushed : isPushed);
  if (!toolbarStyle) state.ImageColumnWidth = MenuImageColumnWidth(this);

  // 2. The font and its colour.
  cl::TCanvas canvas(dc);
  cl::TFont& font = canvas.Font();
  ViewFontInto(font);
  font.SetColor(theme->ItemTextColour(state));
  AdjustFont(font, ItemStateFlags(state));
  TColor textColour = font.Color();

  // 3. The caption's size.
  bool captionShown = CaptionShown();
  SIZE text = captionShown ? TextSize(font) : SIZE{0, 0};
  UINT format = CaptionFormat();

  auto drawCaption = [&](RECT rect, std::string caption, UINT fmt) {
    HidePrefixes(caption, fmt);
    font.SetColor(textColour);
    if (!PaintCaptionHook(canvas, rect, state, caption, fmt, rotated))
      theme->DrawItemCaption(canvas, rect, state, caption, fmt, rotated);
  };

  RECT imageArea{};
  if (toolbarStyle) {
    // 4. The face, the drop-down parts and what is left inside them.
    RECT margins{};
    theme->MarginsFor(mgToolbarItem, margins);
    int splitWidth = theme->IntegerMetric(imSplitArrowWidth);
    int arrowWidth = theme->IntegerMetric(imDropDownArrowWidth);
    int arrowMargin = theme->IntegerMetric(imDropDownArrowMargin);
    int gap = rotated ? 4 : 1;
    RECT inner = Shrunk(r, margins);
    // An image above the caption: the two centred together.
    int block = image.cy + (captionShown ? gap + text.cy : 0);
    int imageTop = inner.top + std::max<int>(0, static_cast<int>(inner.bottom - inner.top - block) / 2);
    bool arrowBesideImage = arrow && layout == TDkxItemLayout::dkxlGlyphTop && imageShown && captionShown;
    RECT content = r;
    if (split) {
      RECT main{r.left, r.top, r.right - splitWidth, r.bottom};
      RECT arrowPart{r.right - splitWidth, r.top, r.right, r.bottom};
      theme->DrawButtonFace(canvas, main, state);
      TDkxItemPaintState arrowState = state;
      arrowState.ButtonPart = bpSplitArrow;
      arrowState.Selected = false;
      arrowState.Pushed = arrowPushed;
      theme->DrawButtonFace(canvas, arrowPart, arrowState);
      content = main;
    } else {
      theme->DrawButtonFace(canvas, r, state);
      if (arrow) {
        RECT area;
        if (arrowBesideImage) {
          int right = (r.left + r.right + arrowWidth + image.cx + 4) / 2;
          area = RECT{right - arrowWidth, imageTop, right, imageTop + image.cy};
        } else if (vertical) {
          area = RECT{r.left, r.bottom - arrowWidth - arrowMargin, r.right, r.bottom - arrowMargin};
          content.bottom = area.top;
        } else {
          area = RECT{r.right - arrowWidth - arrowMargin, r.top, r.right - arrowMargin, r.bottom};
          content.right = area.left;
        }
        theme->DrawDropDownArrow(canvas, area, state);
      }
    }
    content = Shrunk(content, margins);

    // 6. The caption.
    if (captionShown) {
      RECT rect = content;
      UINT fmt = format;
      if (imageShown && layout == TDkxItemLayout::dkxlGlyphLeft) {
        int left = content.left + image.cx + 3;
        rect.left = left + std::max<int>(0, static_cast<int>(content.right - left - text.cx) / 2);
        rect.top = content.top + (content.bottom - content.top - text.cy) / 2;
        fmt |= DT_LEFT;
      } else if (imageShown) {
        rect.top = imageTop + image.cy + gap;
        fmt |= DT_CENTER;
      } else {
        rect.top = content.top + (content.bottom - content.top - text.cy) / 2;
        fmt |= DT_CENTER;
      }
      rect.bottom = rect.top + text.cy;
      drawCaption(rect, CaptionText(), fmt);
    }

    // 8. Where the image goes.
    if (!captionShown) {
      imageArea = content;
    } else if (layout == TDkxItemLayout::dkxlGlyphLeft) {
      imageArea = RECT{content.left, content.top, content.left + image.cx + 2, content.bottom};
    } else {
      imageArea = RECT{content.left, imageTop, content.right, imageTop + image.cy};
      if (arrowBesideImage) OffsetRect(&imageArea, -((arrowWidth - 1) / 2), 0);
    }
  } else {
    // 5. The whole row by the theme.
    theme->DrawMenuItem(canvas, r, state);
    RECT margins{};
    theme->MarginsFor(mgMenuItem, margins);
    RECT content = Shrunk(r, margins);
    int rowHeight = r.bottom - r.top;
    int leading = TextMeasurer()->ExternalLeading(font);

    // 6. The caption after the image column.
    RECT rect = content;
    rect.left = content.left + theme->IntegerMetric(imPopupItemGap1) + state.ImageColumnWidth +
                theme->IntegerMetric(imPopupItemGap2);
    if ((rect.bottom - rect.top) - text.cy - leading == margins.bottom) --rect.bottom;
    rect.top += leading;
    if (captionShown) drawCaption(rect, CaptionText(), format | DT_LEFT | DT_VCENTER);

    // 7. The shortcut text, ending one row height before the right edge.
    std::string label = item_->ShortcutLabel();
    if (!label.empty()) {
      RECT labelRect = rect;
      labelRect.right = r.right - rowHeight;
      drawCaption(labelRect, label, DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
    imageArea = RECT{r.left, r.top, r.left + rowHeight, r.bottom};
  }

  if (imageShown) {
    PaintImage(canvas, CentredIn(imageArea, image), state);
  } else if (!toolbarStyle && item_->Checked()) {
    TDkxItemPaintState check = state;
    if (item_->RadioItem()) check.Options |= ioRadio;
    theme->DrawCheckGlyph(canvas, imageArea, check);
  }
}

// ---- the separator viewer -----------------------------------------------------------------------

void TDkxSeparatorItemViewer::MeasureSize(TDkTextMetrics& metrics, int& width, int& height) {
  TDkSeparatorItemViewer::MeasureSize(metrics, width, height);
  TDkxTheme* theme = CurrentTheme();
  if (!theme) return;
  auto* separator = dynamic_cast<TDkxSeparatorItem*>(item_);
  bool toolbarStyle = IsToolbarStyle();
  int metric = theme->IntegerMetric(toolbarStyle ? imToolbarSeparatorSize : imMenuSeparatorSize);
  SIZE size = SeparatorSize(separator ? separator->Size() : -1, toolbarStyle, metric, SIZE{width, height});
  width = size.cx;
  height = size.cy;
}

void TDkxSeparatorItemViewer::Paint(HDC dc, const RECT& clientRect, bool isSelected, bool isPushed,
                                    bool useDisabledShadow) {
  TDkxTheme* theme = CurrentTheme();
  if (!theme) {
    TDkSeparatorItemViewer::Paint(dc, clientRect, isSelected, isPushed, useDisabledShadow);
    return;
  }
  auto* separator = dynamic_cast<TDkSeparatorItem*>(item_);
  bool toolbarStyle = IsToolbarStyle();
  bool vertical = view_->Orientation() == TDkOrientation::Vertical;
  bool rowBreak = (State & vbRowBreak) != 0;
  TDkxItemPaintState state{};
  state.ViewType = ViewTypeOf(view_);
  state.Options = toolbarStyle ? ioToolbarStyle : 0;
  state.Enabled = !(separator && separator->Blank());
  state.Vertical = vertical;
  if (!toolbarStyle) state.ImageColumnWidth = MenuImageColumnWidth(this);
  bool chevron = view_->ChevronSourceView != nullptr;
  bool horizontal = SeparatorHorizontal(view_->IsPopup() && !chevron, chevron, vertical, rowBreak);
  cl::TCanvas canvas(dc);
  theme->DrawSeparatorLine(canvas, clientRect, state, horizontal, rowBreak);
}

}  // namespace dk
