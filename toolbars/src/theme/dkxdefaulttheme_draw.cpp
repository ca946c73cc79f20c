// The Default theme's item painting: button faces, captions, glyphs, images, menu rows,
// separators and the background.
#include <algorithm>

#include "platform/colours.h"
#include "platform/dkcommon.h"
#include "platform/dkxutils.h"
#include "platform/sysqueries.h"
#include "theme/dkxdefaulttheme.h"
#include "theme/dkxdefaulttheme_vs.h"
#include "theme/dkxdefaulttheme_paint.h"

namespace dk {

namespace {

constexpr int kToolbarSeparatorPart = 5, kToolbarSeparatorVertPart = 6;
constexpr uint16_t kChevronRight[8] = {0xCC, 0x66, 0x33, 0x66, 0xCC, 0, 0, 0};
constexpr uint16_t kChevronDown[8] = {0x88, 0xD8, 0x70, 0x20, 0x88, 0xD8, 0x70, 0x20};

bool Hovered(const TDkxItemPaintState& item) { return item.Hover != hvNone; }

}  // namespace

void DrawEmbossed(const std::function<void(int dx, int dy, TColor colour)>& draw) {
  draw(1, 1, cl::clBtnHighlight);
  draw(0, 0, cl::clBtnShadow);
}

void FillTriangle(HDC dc, const POINT (&points)[3], TColor colour) { PolygonColour(dc, points, 2, colour, colour); }

void TDkxDefaultTheme::DrawBackground(TCanvas& canvas, const RECT&, const RECT& rect, const RECT& clip, TColor colour,
                                      bool transparent, int32_t) {
  if (transparent) return;
  RECT r{};
  if (IntersectRect(&r, &rect, &clip)) FillRectColour(canvas.Handle(), r, colour);
}

void TDkxDefaultTheme::DrawButtonFace(TCanvas& canvas, const RECT& rect, const TItem& item) {
  HDC dc = canvas.Handle();
  const TDefaultLook look = Look();
  const bool hot = ItemIsHot(item);
  const bool embedded = IsEmbeddedView(item.ViewType);
  const bool designing = (item.Options & ioDesigning) != 0;
  const bool menuBar = IsMenuBarView(item.ViewType);

  if (!menuBar) {
    const int part = ToolbarButtonPart(item);
    if (HTHEME h = StyledPart(vsToolbar, part)) {
      if (embedded || designing) {
        RECT area = rect;
        if (item.ButtonPart == bpSplitArrow) --area.left;
        HRGN region = nullptr;
        if (!UxTheme().GetThemeBackgroundRegion ||
            FAILED(UxTheme().GetThemeBackgroundRegion(h, dc, part, 2, &area, &region)) || !region)
          region = CreateRectRgnIndirect(&area);
        TGdiRegion owned(region);
        if (!designing || embedded) {
          TGdiBrush face = CreateBrushFor(barFace_);
          FillRgn(dc, owned.Get(), face.Get());
        }
        TGdiBrush shadow = CreateBrushFor(cl::clBtnShadow);
        FrameRgn(dc, owned.Get(), shadow.Get(), 1, 1);
      }
      if (DrawStyled(h, dc, part, ToolbarButtonState(item), rect)) return;
    }
  }

  if (menuBar && look.FlatMenus) {
    if (item.Pushed || item.Selected || hot) FillRectColour(dc, rect, cl::clHighlight);
    return;
  }

  RECT r = rect;
  if (item.ButtonPart == bpSplitArrow) r.right -= 2;
  if (look.FlatMenus && item.Enabled && (item.Pushed || item.Selected || hot)) FillRectColour(dc, r, barFace_);
  if (embedded) {
    const bool raised = hot && item.Enabled && !item.Pushed && !item.Selected;
    if (item.ButtonPart == bpSplitMain && !hot && !item.Pushed) ++r.right;
    RECT inner = r;
    DrawEdge(dc, &inner, EDGE_RAISED, BF_RECT | BF_ADJUST | (raised ? 0 : BF_FLAT));
    if (item.Selected && item.Enabled && !hot) FillDithered(dc, inner, barFace_, cl::clBtnHighlight);
  } else if ((item.Pushed || item.Selected) && item.Enabled) {
    RECT inner = r;
    DrawEdge(dc, &inner, BDR_SUNKENOUTER, BF_RECT | BF_ADJUST);
    if (item.Selected && !item.Pushed && !hot) FillDithered(dc, inner, barFace_, cl::clBtnHighlight);
  } else if (hot || designing) {
    DrawEdge(dc, &r, BDR_RAISEDINNER, BF_RECT);
  }
  if (item.ButtonPart == bpSplitArrow) DrawDropDownArrow(canvas, rect, item);
}

void TDkxDefaultTheme::DrawItemCaption(TCanvas& canvas, const RECT& rect, const TItem& item,
                                       const std::string& caption, UINT format, bool rotated) {
  const TDefaultLook look = Look();
  TColor colour = canvas.Font().Color();
  if (colour == cl::clNone) colour = ItemTextColour(item);
  RECT r = rect;
  const bool flatBar = IsMenuBarView(item.ViewType) && look.FlatMenus;
  if (item.Enabled && IsToolbarStyle(item) && (item.Pushed || item.Selected) && !flatBar) OffsetRect(&r, 1, 1);

  canvas.RequireAll();
  HDC dc = canvas.Handle();
  TSavedDC saved(dc);
  SetBkMode(dc, TRANSPARENT);
  auto draw = [&](int dx, int dy, TColor c) {
    RECT at = r;
    OffsetRect(&at, dx, dy);
    SetTextColor(dc, cl::ColorToRGB(c));
    if (rotated)
      DrawDownwardText(dc, caption, at, format);
    else
      DrawTextA(dc, caption.c_str(), static_cast<int>(caption.size()), &at, format);
  };
  const bool keyboardMenuItem = !IsToolbarStyle(item) && item.Hover == hvKeyboard;
  if (!item.Enabled && !look.VisualStyles && !keyboardMenuItem)
    DrawEmbossed(draw);
  else
    draw(0, 0, colour);
}

void TDkxDefaultTheme::DrawCheckGlyph(TCanvas& canvas, const RECT& rect, const TItem& item) {
  HDC dc = canvas.Handle();
  const int x = (rect.left + rect.right) / 2, y = (rect.top + rect.bottom) / 2;
  const TColor colour = item.Enabled ? cl::clBtnText : cl::clGrayText;
  if (item.Options & ioRadio) {
    RECT dot{x - 3, y - 3, x + 3, y + 3};
    RoundRectColour(dc, dot, 2, 2, cl::clNone, MixColours(colour, cl::clBtnHighlight, 128));
    TGdiPen pen = CreatePenFor(colour);
    TGdiBrush brush = CreateBrushFor(colour);
    {
      TSelectObject p(dc, pen.Get()), b(dc, brush.Get());
      Ellipse(dc, dot.left, dot.top, dot.right, dot.bottom);
    }
    if (item.Enabled) {
      TGdiPen light = CreatePenFor(cl::clBtnHighlight);
      TGdiBrush hollow = CreateBrushFor(cl::clNone);
      TSelectObject p(dc, light.Get()), b(dc, hollow.Get());
      Ellipse(dc, x - 4, y - 4, x + 4, y + 4);
    }
    return;
  }
  const POINT mark[6] = {{x - 3, y - 1}, {x - 1, y + 1}, {x + 3, y - 3}, {x + 3, y - 2}, {x - 1, y + 2}, {x - 3, y}};
  PolygonColour(dc, mark, 5, colour, colour);
  if (item.Enabled) {
    const POINT light[5] = {{x - 4, y - 1}, {x - 4, y}, {x - 1, y + 3}, {x + 4, y - 2}, {x + 4, y - 4}};
    PolylineColour(dc, light, 4, cl::clBtnHighlight);
  }
}

void TDkxDefaultTheme::DrawChevronGlyph(TCanvas& canvas, const RECT& rect, const TItem& item) {
  DrawButtonFace(canvas, rect, item);
  HDC dc = canvas.Handle();
  RECT strip = item.Vertical ? RECT{rect.right - 9, rect.top, rect.right - 4, rect.bottom}
                             : RECT{rect.left, rect.top + 4, rect.right, rect.top + 9};
  if (item.Pushed) OffsetRect(&strip, 1, 1);
  const uint16_t* pattern = item.Vertical ? kChevronDown : kChevronRight;
  const int w = item.Vertical ? 5 : 8, h = item.Vertical ? 8 : 5;
  auto draw = [&](int dx, int dy, TColor c) {
    RECT at = strip;
    OffsetRect(&at, dx, dy);
    DrawPatternGlyph(dc, at, w, h, c, pattern);
  };
  if (item.Enabled)
    draw(0, 0, cl::clBtnText);
  else
    DrawEmbossed(draw);
}

void TDkxDefaultTheme::DrawDropDownArrow(TCanvas& canvas, const RECT& rect, const TItem& item) {
  HDC dc = canvas.Handle();
  int x = (rect.left + rect.right) / 2, y = (rect.top + rect.bottom) / 2 - 1;
  if ((item.Pushed || item.Selected) && item.ButtonPart != bpSplitArrow) {
    ++x;
    ++y;
  }
  auto draw = [&](int dx, int dy, TColor c) {
    const int ax = x + dx, ay = y + dy;
    if (item.Vertical) {
      const POINT left[3] = {{ax, ay + 2}, {ax, ay - 2}, {ax - 2, ay}};
      FillTriangle(dc, left, c);
    } else {
      const POINT down[3] = {{ax - 2, ay}, {ax + 2, ay}, {ax, ay + 2}};
      FillTriangle(dc, down, c);
    }
  };
  if (item.Enabled)
    draw(0, 0, IsToolbarStyle(item) ? Look().MenuTextColour : cl::clBtnText);
  else
    DrawEmbossed(draw);
}

void TDkxDefaultTheme::DrawItemImage(TCanvas& canvas, const RECT& rect, const TItem& item, cl::TImageList* images,
                                     int index) {
  if (!images || index < 0 || index >= images->Count()) return;
  const TDefaultLook look = Look();
  const bool popup = IsPopupMenuView(item.ViewType);
  RECT r = rect;
  if (item.Pushed || item.Selected) OffsetRect(&r, 1, 1);
  if ((!popup && !look.VisualStyles) || (popup && !look.FlatMenus)) {
    images->Draw(canvas, r.left, r.top, index, item.Enabled);
  } else if (!item.Enabled) {
    DrawImageTinted(canvas, r, *images, 0, index);
  } else if (Hovered(item) || item.Pushed || item.Selected || ThemeVariables().LowColour) {
    images->Draw(canvas, r.left, r.top, index, true);
  } else {
    DrawImageBlended(canvas, r, *images, 255, cl::clWindow, index);
  }
}

void TDkxDefaultTheme::DrawMenuItem(TCanvas& canvas, const RECT& rect, const TItem& item) {
  HDC dc = canvas.Handle();
  const TDefaultLook look = Look();
  const int checkWidth = SystemQueries().Metric(SM_CXMENUCHECK);
  const bool hot = ItemIsHot(item);
  const bool split = (item.Options & ioSplit) != 0;
  const bool checkColumn = item.ImageShown || item.Selected;

  RECT row = rect;
  if (checkColumn) row.left += IntegerMetric(imPopupItemGap1) + item.ImageColumnWidth;
  if (split && item.Enabled) row.right -= checkWidth;
  DrawMenuItemFrame(canvas, row, item);

  if (split) {
    RECT arrowPart{rect.right - checkWidth, rect.top, rect.right, rect.bottom};
    if (item.Enabled && Hovered(item)) {
      DrawEdge(dc, &arrowPart, BDR_SUNKENOUTER, BF_RECT);
    } else {
      RECT line{arrowPart.left - 1, arrowPart.top, arrowPart.right, arrowPart.bottom};
      DrawEdge(dc, &line, hot ? BDR_SUNKENOUTER : EDGE_ETCHED, BF_LEFT);
    }
  }

  if (item.Options & ioHasSubmenu) {
    // Centred on the row (its own coordinates start at the top).
    const int x = rect.right - checkWidth * 2 / 3 - 2, y = (rect.top + rect.bottom) / 2;
    auto draw = [&](int dx, int dy, TColor c) {
      const POINT arrow[3] = {{x + dx, y - 3 + dy}, {x + dx, y + 3 + dy}, {x + 3 + dx, y + dy}};
      FillTriangle(dc, arrow, c);
    };
    if (item.Enabled)
      draw(0, 0, hot && !split ? cl::clHighlightText : look.MenuTextColour);
    else if (item.Hover == hvKeyboard)
      draw(0, 0, cl::clGrayText);
    else
      DrawEmbossed(draw);
  }

  if (checkColumn && item.Enabled && (hot || item.Selected)) {
    RECT column{rect.left, rect.top, rect.left + item.ImageColumnWidth, rect.bottom};
    if (look.FlatMenus) FillRectColour(dc, column, barFace_);
    DrawButtonFace(canvas, column, item);
  }
}

void TDkxDefaultTheme::DrawMenuItemFrame(TCanvas& canvas, const RECT& rect, const TItem& item) {
  if (ItemIsHot(item)) FillRectColour(canvas.Handle(), rect, cl::clHighlight);
}

void TDkxDefaultTheme::DrawSeparatorLine(TCanvas& canvas, const RECT& rect, const TItem& item, bool horizontal,
                                         bool lineSeparator) {
  if (!item.Enabled) return;  // a blank separator
  HDC dc = canvas.Handle();
  if (!IsPopupMenuView(item.ViewType)) {
    // The published parts by the toolbar they serve: the separator of a horizontal toolbar (5)
    // is a vertical line, that of a vertical toolbar (6) a horizontal one.
    const int part = horizontal ? kToolbarSeparatorVertPart : kToolbarSeparatorPart;
    if (DrawStyled(StyledPart(vsToolbar, part), dc, part, 1, rect)) return;
  }
  RECT line = SeparatorLineRect(rect, item, horizontal, lineSeparator);
  DrawEdge(dc, &line, EDGE_ETCHED, horizontal ? BF_TOP : BF_LEFT);
}

}  // namespace dk
