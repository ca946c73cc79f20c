// Every painting operation of a theme, each in a few states, into the cells of one picture: the
// drawing tests check that each cell shows something and keep the picture as an artefact.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/surface.h"
#include "theme/dkxtheme.h"

namespace dktest {

struct TGalleryCell {
  std::string Name;
  RECT Rect;
  bool DrawsNothing = false;  // in this look the operation paints nothing (a classic dock bar)
};

// A 16 x 16 image: a dark square on a light one.
inline std::unique_ptr<cl::TImageList> GalleryImages() {
  auto list = std::make_unique<cl::TImageList>(nullptr);
  list->SetWidth(16);
  list->SetHeight(16);
  cl::TBitmap image;
  image.SetPixelFormat(cl::TPixelFormat::pf32bit);
  image.SetSize(16, 16);
  dk::FillRectColour(image.Canvas().Handle(), RECT{0, 0, 16, 16}, RGBColor(250, 200, 40));
  dk::FillRectColour(image.Canvas().Handle(), RECT{4, 4, 12, 12}, RGBColor(30, 60, 160));
  list->Add(&image, nullptr);
  return list;
}

// The background the cells are painted on: no system colour of the test prefixes.
constexpr TColor kGalleryBackground = RGBColor(90, 160, 200);

class TThemeGallery {
 public:
  static constexpr int kCellWidth = 72, kCellHeight = 36, kColumns = 6;

  explicit TThemeGallery(dk::TDkxTheme& theme) : theme_(theme), images_(GalleryImages()) {}

  // Paints every cell into a new surface.
  std::unique_ptr<Surface> Paint(bool dockBarDrawsNothing) {
    std::vector<std::pair<std::string, std::function<void(cl::TCanvas&, const RECT&)>>> ops = Operations();
    const int rows = (static_cast<int>(ops.size()) + kColumns - 1) / kColumns;
    auto s = std::make_unique<Surface>(kColumns * kCellWidth, rows * kCellHeight, kGalleryBackground);
    Cells.clear();
    for (size_t i = 0; i < ops.size(); ++i) {
      const int col = static_cast<int>(i) % kColumns, row = static_cast<int>(i) / kColumns;
      RECT cell{col * kCellWidth + 2, row * kCellHeight + 2, (col + 1) * kCellWidth - 2, (row + 1) * kCellHeight - 2};
      HDC dc = s->DC();
      int saved = SaveDC(dc);
      IntersectClipRect(dc, cell.left, cell.top, cell.right, cell.bottom);
      s->Canvas().Font().SetColor(cl::clNone);
      ops[i].second(s->Canvas(), cell);
      RestoreDC(dc, saved);
      Cells.push_back(TGalleryCell{ops[i].first, cell, dockBarDrawsNothing && ops[i].first == "DrawDockBar"});
    }
    return s;
  }

  // Whether any pixel of the cell differs from the background.
  static bool Painted(Surface& s, const RECT& cell) {
    for (int y = cell.top; y < cell.bottom; ++y)
      for (int x = cell.left; x < cell.right; ++x)
        if (s.At(x, y) != kGalleryBackground) return true;
    return false;
  }

  std::vector<TGalleryCell> Cells;

  using TItem = dk::TDkxItemPaintState;
  // An item record as the themed viewers fill it, the application active.
  static TItem Item(int32_t viewType, int32_t options, bool enabled = true, uint8_t hover = dk::hvNone) {
    TItem i{};
    i.ViewType = viewType;
    i.Options = options | dk::ioAppActive;
    i.Enabled = enabled;
    i.Hover = hover;
    return i;
  }

 private:
  static TItem With(TItem i, const std::function<void(TItem&)>& change) {
    change(i);
    return i;
  }

  std::vector<std::pair<std::string, std::function<void(cl::TCanvas&, const RECT&)>>> Operations() {
    using namespace dk;
    dk::TDkxTheme& t = theme_;
    const TItem tool = Item(vtToolbar, ioToolbarStyle);
    const TItem hot = Item(vtToolbar, ioToolbarStyle, true, hvMouse);
    const TItem menu = Item(vtPopupMenu, 0);
    const UINT centred = DT_SINGLELINE | DT_CENTER | DT_VCENTER;
    cl::TImageList* images = images_.get();
    return {
        {"DrawBackground",
         [&t](cl::TCanvas& c, const RECT& r) { t.DrawBackground(c, r, r, r, cl::clHighlight, false, vtToolbar); }},
        {"DrawButtonFace hot", [&t, hot](cl::TCanvas& c, const RECT& r) { t.DrawButtonFace(c, r, hot); }},
        {"DrawButtonFace pushed",
         [&t, hot](cl::TCanvas& c, const RECT& r) { t.DrawButtonFace(c, r, With(hot, [](TItem& i) { i.Pushed = true; })); }},
        {"DrawButtonFace checked",
         [&t, tool](cl::TCanvas& c, const RECT& r) { t.DrawButtonFace(c, r, With(tool, [](TItem& i) { i.Selected = true; })); }},
        {"DrawButtonFace embedded",
         [&t](cl::TCanvas& c, const RECT& r) { t.DrawButtonFace(c, r, Item(vtToolbar | vtEmbeddedButtons, ioToolbarStyle)); }},
        {"DrawButtonFace split arrow",
         [&t, hot](cl::TCanvas& c, const RECT& r) {
           t.DrawButtonFace(c, r, With(hot, [](TItem& i) { i.ButtonPart = bpSplitArrow; }));
         }},
        {"DrawItemCaption",
         [&t, tool, centred](cl::TCanvas& c, const RECT& r) { t.DrawItemCaption(c, r, tool, "Caption", centred, false); }},
        {"DrawItemCaption disabled",
         [&t, centred](cl::TCanvas& c, const RECT& r) {
           t.DrawItemCaption(c, r, Item(vtToolbar, ioToolbarStyle, false), "Caption", centred, false);
         }},
        {"DrawItemCaption rotated",
         [&t, tool](cl::TCanvas& c, const RECT& r) { t.DrawItemCaption(c, r, tool, "Down", 0, true); }},
        {"DrawCheckGlyph", [&t, menu](cl::TCanvas& c, const RECT& r) { t.DrawCheckGlyph(c, r, menu); }},
        {"DrawCheckGlyph radio",
         [&t](cl::TCanvas& c, const RECT& r) { t.DrawCheckGlyph(c, r, Item(vtPopupMenu, ioRadio)); }},
        {"DrawChevronGlyph", [&t, hot](cl::TCanvas& c, const RECT& r) { t.DrawChevronGlyph(c, r, hot); }},
        {"DrawChevronGlyph vertical",
         [&t, hot](cl::TCanvas& c, const RECT& r) {
           t.DrawChevronGlyph(c, r, With(hot, [](TItem& i) { i.Vertical = true; }));
         }},
        {"DrawEditFrame",
         [&t, tool](cl::TCanvas& c, const RECT& r) {
           TDkxEditPaintInfo edit{14, {ebDropDown, 0}};
           t.DrawEditFrame(c, r, tool, edit);
         }},
        {"DrawEditButton spin",
         [&t, tool](cl::TCanvas& c, const RECT& r) {
           t.DrawEditButton(c, RECT{r.left, r.top, r.left + 16, r.bottom}, tool, TDkxEditButtonPaintInfo{ebSpin, ebsUpperPushed});
         }},
        {"DrawDockBar", [&t](cl::TCanvas& c, const RECT& r) { t.DrawDockBar(c, r, r, 1); }},
        {"DrawDockPanelFrame",
         [&t](cl::TCanvas& c, const RECT& r) {
           TDkxDockPanelPaintInfo panel{nullptr, vtDockPanel, "Panel", 1, wfShowCaption};
           t.DrawDockPanelFrame(c, r, panel);
         }},
        {"DrawDropDownArrow", [&t](cl::TCanvas& c, const RECT& r) { t.DrawDropDownArrow(c, r, Item(vtToolbar, 0)); }},
        {"DrawFloatingFrame",
         [&t](cl::TCanvas& c, const RECT& r) {
           TDkxWindowPaintInfo w{nullptr, nullptr, vtToolbar | vtFloating, 60, 10, "Float", cl::clBtnFace, 1,
                                 wfShowCaption | wfActive};
           t.DrawFloatingFrame(c, r, w);
         }},
        {"DrawItemFrame", [&t, hot](cl::TCanvas& c, const RECT& r) { t.DrawItemFrame(c, r, hot); }},
        {"DrawItemImage",
         [&t, tool, images](cl::TCanvas& c, const RECT& r) { t.DrawItemImage(c, r, tool, images, 0); }},
        {"DrawItemImage menu",
         [&t, menu, images](cl::TCanvas& c, const RECT& r) { t.DrawItemImage(c, r, menu, images, 0); }},
        {"DrawWindowButton close",
         [&t, tool](cl::TCanvas& c, const RECT& r) { t.DrawWindowButton(c, RECT{r.left, r.top, r.left + 18, r.top + 16}, tool, 0); }},
        {"DrawWindowButton minimise",
         [&t, tool](cl::TCanvas& c, const RECT& r) { t.DrawWindowButton(c, RECT{r.left, r.top, r.left + 18, r.top + 16}, tool, 1); }},
        {"DrawWindowButton restore",
         [&t, tool](cl::TCanvas& c, const RECT& r) { t.DrawWindowButton(c, RECT{r.left, r.top, r.left + 18, r.top + 16}, tool, 3); }},
        {"DrawMenuItem submenu",
         [&t](cl::TCanvas& c, const RECT& r) {
           TItem i = Item(vtPopupMenu, ioHasSubmenu, true, hvMouse);
           i.ImageShown = true;
           i.ImageColumnWidth = 22;
           t.DrawMenuItem(c, r, i);
         }},
        {"DrawMenuItem split",
         [&t](cl::TCanvas& c, const RECT& r) { t.DrawMenuItem(c, r, Item(vtPopupMenu, ioHasSubmenu | ioSplit)); }},
        {"DrawMenuItemFrame",
         [&t](cl::TCanvas& c, const RECT& r) { t.DrawMenuItemFrame(c, r, Item(vtPopupMenu, 0, true, hvMouse)); }},
        {"DrawScrollArrow up",
         [&t](cl::TCanvas& c, const RECT& r) { t.DrawScrollArrow(c, RECT{r.left, r.top, r.right, r.top + 14}, false, 1); }},
        {"DrawScrollArrow down hot",
         [&t](cl::TCanvas& c, const RECT& r) { t.DrawScrollArrow(c, RECT{r.left, r.top, r.right, r.top + 14}, true, 2); }},
        {"DrawPopupFrame",
         [&t](cl::TCanvas& c, const RECT& r) {
           TDkxPopupPaintInfo p{};
           p.ViewType = vtPopupMenu;
           t.DrawPopupFrame(c, r, p);
         }},
        {"DrawSeparatorLine menu",
         [&t, menu](cl::TCanvas& c, const RECT& r) { t.DrawSeparatorLine(c, r, menu, true, false); }},
        {"DrawSeparatorLine toolbar",
         [&t, tool](cl::TCanvas& c, const RECT& r) {
           t.DrawSeparatorLine(c, RECT{r.left, r.top, r.left + 6, r.bottom}, tool, false, false);
         }},
        {"DrawToolbarFrame",
         [&t](cl::TCanvas& c, const RECT& r) {
           TDkxToolbarPaintInfo tb{};
           tb.ViewType = vtToolbar;
           tb.DockAllowsDrag = true;
           tb.BorderStyle = 1;
           tb.BorderWidth = tb.BorderHeight = 2;
           tb.ClientWidth = r.right - r.left - 4 - 14;
           tb.ClientHeight = r.bottom - r.top - 4;
           tb.DragHandleStyle = dhDouble;
           tb.CloseButtonState = 1;
           tb.EffectiveColour = cl::clBtnFace;
           c.Brush().SetColor(cl::clBtnFace);
           t.DrawToolbarFrame(c, r, tb);
         }},
        {"DrawToolbarFrame vertical dock",
         [&t](cl::TCanvas& c, const RECT& r) {
           TDkxToolbarPaintInfo tb{};
           tb.ViewType = vtToolbar;
           tb.DockedVertically = true;
           tb.DockAllowsDrag = true;
           tb.BorderWidth = tb.BorderHeight = 2;
           tb.ClientWidth = r.right - r.left - 4;
           tb.ClientHeight = r.bottom - r.top - 4 - 6;
           tb.DragHandleStyle = dhSingle;
           tb.EffectiveColour = cl::clBtnFace;
           c.Brush().SetColor(cl::clBtnFace);
           t.DrawToolbarFrame(c, r, tb);
         }},
        {"DrawStockControl check",
         [&t](cl::TCanvas& c, const RECT& r) {
           t.DrawStockControl(c, RECT{r.left, r.top, r.left + 13, r.top + 13}, 1, scChecked, cl::clNone);
         }},
        {"DrawStockControl radio",
         [&t](cl::TCanvas& c, const RECT& r) {
           t.DrawStockControl(c, RECT{r.left, r.top, r.left + 13, r.top + 13}, 2, scChecked, cl::clNone);
         }},
        {"DrawStatusBarPart background", [&t](cl::TCanvas& c, const RECT& r) { t.DrawStatusBarPart(c, r, 0); }},
        {"DrawStatusBarPart panel", [&t](cl::TCanvas& c, const RECT& r) { t.DrawStatusBarPart(c, r, 1); }},
        {"DrawStatusBarPart grip",
         [&t](cl::TCanvas& c, const RECT& r) {
           t.DrawStatusBarPart(c, RECT{r.right - 18, r.bottom - 18, r.right, r.bottom}, 3);
         }},
    };
  }

  dk::TDkxTheme& theme_;
  std::unique_ptr<cl::TImageList> images_;
};

}  // namespace dktest
