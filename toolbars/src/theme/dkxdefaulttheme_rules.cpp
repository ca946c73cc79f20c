// The Default theme's decisions from its inputs: no window code.
#include <algorithm>

#include "platform/colours.h"
#include "theme/dkxdefaulttheme.h"
#include "theme/themeregistry.h"

namespace dk {

RECT MarginsRect(const TDkxMargins& m) { return RECT{m.Left, m.Top, m.Right, m.Bottom}; }

TDkxMargins MarginsBetween(const RECT& outer, const RECT& content) {
  return TDkxMargins{static_cast<int>(content.left - outer.left), static_cast<int>(outer.right - content.right),
                     static_cast<int>(content.top - outer.top), static_cast<int>(outer.bottom - content.bottom)};
}

namespace {

struct TMetric {
  int Id, Value;
};
// Split arrow width (10) is answered apart: it follows the style.
constexpr TMetric kIntegerMetrics[] = {
    {imDropDownArrowWidth, 8}, {imDropDownArrowMargin, 3}, {imPopupItemGap1, 1}, {62, 1},
    {imPopupItemGap2, 2},      {34, 2},                    {36, 2},              {imEditFrameWidth, 2},
    {61, 2},                   {37, 4},                    {imToolbarSeparatorSize, 6}, {65, 13},
    {66, 0},
};

bool IsPopupGroup(int32_t vt) { return (vt & vtPopupGroup) != 0; }
bool IsToolbarGroup(int32_t vt) { return (vt & vtToolbarGroup) != 0; }
bool IsPanel(int32_t vt) { return (vt & vtDockPanel) != 0; }
bool Hovered(const TDkxItemPaintState& item) { return item.Hover != hvNone; }

}  // namespace

int DefaultIntegerMetric(int id, int themedSplitArrowWidth) {
  if (id == imSplitArrowWidth) return themedSplitArrowWidth >= 0 ? themedSplitArrowWidth + 2 : 11;
  for (const TMetric& m : kIntegerMetrics)
    if (m.Id == id) return m.Value;
  return -1;
}

bool DefaultBooleanMetric(int id, bool visualStyles) { return id == bmVisualStyles && visualStyles; }

TColor DefaultViewColour(const TDefaultLook& look, int32_t vt) {
  if (IsToolbarGroup(vt)) return look.BarFace;
  if (IsPopupGroup(vt)) {
    switch (vt) {
      case vtPopupMenu:
      case vtChevronPopup:
        return look.MenuColour;
      case vtListPopup:
        return cl::clWindow;
      default:
        return look.BarFace;
    }
  }
  if (IsPanel(vt)) return look.PanelFace;
  if (vt & vtStatusBar) return look.StatusFace;
  return cl::clBtnFace;
}

bool IsToolbarStyle(const TDkxItemPaintState& item) { return (item.Options & ioToolbarStyle) != 0; }

TColor DefaultItemColour(const TDefaultLook& look, const TDkxItemPaintState& item) {
  if (IsPopupMenuView(item.ViewType) && !IsToolbarStyle(item) && Hovered(item) && !look.VisualStyles)
    return cl::clHighlight;
  return DefaultViewColour(look, item.ViewType);
}

TColor DefaultItemTextColour(const TDefaultLook& look, const TDkxItemPaintState& item) {
  if (!item.Enabled) return cl::clGrayText;
  const bool menuBar = IsMenuBarView(item.ViewType);
  const bool inactiveBar = menuBar && !(item.Options & ioAppActive);
  if (!IsToolbarStyle(item) || (menuBar && look.FlatMenus)) {
    if (Hovered(item)) return cl::clHighlightText;
    return inactiveBar ? cl::clGrayText : look.MenuTextColour;
  }
  return inactiveBar ? cl::clGrayText : cl::clBtnText;
}

TColor DefaultItemImageBackColour(const TDefaultLook& look, const TDkxItemPaintState& item) {
  if (look.FlatMenus) {
    if (IsMenuBarView(item.ViewType) && Hovered(item)) return cl::clHighlight;
    if (item.ViewType == vtChevronPopup || (IsPopupMenuView(item.ViewType) && Hovered(item))) return look.BarFace;
  }
  return DefaultViewColour(look, item.ViewType);
}

POINT DefaultImageShift(const TDkxItemPaintState& item) {
  return item.Pushed || item.Selected ? POINT{1, 1} : POINT{0, 0};
}

TDkxMargins ClassicMargins(int id) {
  switch (id) {
    case mgToolbarItem:
      return TDkxMargins{2, 2, 2, 2};
    case mgMenuItem:
      return TDkxMargins{0, 0, 2, 2};
    case mgStatusPanel:
      return TDkxMargins{1, 3, 1, 1};
    default:
      return TDkxMargins{};
  }
}

TDkxMargins ToolbarItemMargins(bool read, const MARGINS& c) {
  if (!read) return ClassicMargins(mgToolbarItem);
  return TDkxMargins{c.cxLeftWidth, c.cxRightWidth, c.cyTopHeight, c.cyBottomHeight};
}

POINT DefaultViewBorderSize(int32_t vt, POINT fixedFrame, POINT sizingFrame) {
  if (IsPopupGroup(vt)) return vt == vtListPopup ? POINT{1, 1} : POINT{3, 3};
  if (IsToolbarGroup(vt) || IsPanel(vt)) {
    if (vt & vtFloating) return (vt & vtResizable) ? sizingFrame : fixedFrame;
    return POINT{2, 2};
  }
  return POINT{0, 0};
}

TDkxMargins DefaultViewMargins(int32_t vt) {
  if (IsToolbarGroup(vt) && (vt & vtFloating)) return TDkxMargins{4, 4, 2, 1};
  return TDkxMargins{};
}

TColor PanelFaceFor(TColor barFace) { return MixColours(barFace, cl::clWindow, 64); }

bool ItemIsHot(const TDkxItemPaintState& item) {
  return (item.Enabled && Hovered(item)) || (!item.Enabled && item.Hover == hvKeyboard);
}

bool IsEmbeddedView(int32_t vt) { return IsToolbarGroup(vt) && (vt & vtEmbeddedButtons); }

int ToolbarButtonPart(const TDkxItemPaintState& item) { return std::min<int>(item.ButtonPart, bpSplitArrow) + 1; }

int ToolbarButtonState(const TDkxItemPaintState& item) {
  enum { normal = 1, hot = 2, pressed = 3, disabled = 4, checked = 5, hotChecked = 6 };
  if (!item.Enabled) return item.Hover == hvKeyboard ? hot : disabled;
  if (item.Pushed) return pressed;
  if (item.Selected) return Hovered(item) ? hotChecked : checked;
  return Hovered(item) ? hot : normal;
}

namespace {

bool CloseButtonShown(const TDkxToolbarPaintInfo& t) { return t.CloseButtonState != 0; }

int HandleSize(const TDkxToolbarPaintInfo& t) {
  return ToolbarDragHandleSize(t.DockAllowsDrag, t.DragHandleStyle, CloseButtonShown(t));
}

}  // namespace

RECT DragHandleStrip(const RECT& w, const TDkxToolbarPaintInfo& t) {
  const int size = HandleSize(t);
  const int left = w.left + t.BorderWidth, top = w.top + t.BorderHeight;
  if (t.DockedVertically) return RECT{left, top, left + t.ClientWidth, top + size};
  return RECT{left, top, left + size, top + t.ClientHeight};
}

RECT RebarGripperRect(const RECT& strip, const TDkxToolbarPaintInfo& t) {
  const bool horizontalDock = !t.DockedVertically;
  const int size = HandleSize(t);
  int start = horizontalDock ? strip.top : strip.left;
  int length = horizontalDock ? strip.bottom - strip.top : strip.right - strip.left;
  if (CloseButtonShown(t)) {
    length -= size + 1;
    // The close button sits at the top of a horizontal dock's strip, at the end of a vertical's.
    if (horizontalDock) start += size + 1;
  }
  int drawn = length / 4 * 4 + 2 + (horizontalDock ? 1 : 0);
  if ((length & 2) == 0) --start;
  const int across = horizontalDock ? strip.left + (strip.right - strip.left - 6) / 2
                                    : strip.top + (strip.bottom - strip.top - 6) / 2;
  if (horizontalDock) return RECT{across, start, across + 6, start + drawn};
  return RECT{start, across, start + drawn, across + 6};
}

std::vector<RECT> ClassicGripLines(const RECT& strip, const TDkxToolbarPaintInfo& t) {
  std::vector<RECT> lines;
  if (t.DragHandleStyle == dhNone || HandleSize(t) == 0) return lines;
  const bool horizontalDock = !t.DockedVertically;
  const bool close = CloseButtonShown(t);
  int offset = t.DragHandleStyle == dhDouble ? (close ? 5 : 2) : (close ? 2 : 0);
  int from = (horizontalDock ? strip.top : strip.left) + 1;
  int to = (horizontalDock ? strip.bottom : strip.right) - 1;
  if (close) {
    if (horizontalDock)
      from += HandleSize(t);
    else
      to -= HandleSize(t);
  }
  const int count = t.DragHandleStyle == dhDouble ? 2 : 1;
  for (int i = 0; i < count; ++i) {
    int at = (horizontalDock ? strip.left : strip.top) + offset + 3 * i;
    lines.push_back(horizontalDock ? RECT{at, from, at + 3, to} : RECT{from, at, to, at + 3});
  }
  return lines;
}

RECT SeparatorLineRect(const RECT& r, const TDkxItemPaintState& item, bool horizontal, bool lineSeparator) {
  const bool floating = (item.ViewType & vtFloating) != 0;
  const int breakInset = lineSeparator ? (floating ? 1 : 4) : 0;
  if (horizontal) {
    int inset = IsToolbarStyle(item) ? breakInset : 12;
    int y = (r.top + r.bottom) / 2 - 1;
    return RECT{r.left + inset, y, r.right - inset, y + 2};
  }
  int x = (r.left + r.right) / 2 - 1;
  return RECT{x, r.top + breakInset, x + 2, r.bottom - breakInset};
}

}  // namespace dk
