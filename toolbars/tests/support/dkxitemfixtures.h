// Fixtures of the themed item tests: a theme that records every call with its item record (and,
// when asked, draws a plain look for screenshots), a text measurer without a device, a window
// that answers the view-type query, and a scope that makes them current.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "classlib/controls.h"
#include "platform/dkcommon.h"
#include "platform/dkxutils.h"
#include "support/testtheme.h"
#include "support/viewhost.h"
#include "themed/dkxhelpers.h"
#include "themed/dkxviewer.h"

namespace dktest {

struct TThemeCall {
  std::string Name;
  RECT Rect{};
  dk::TDkxItemPaintState State{};
  std::string Caption;
  UINT Format = 0;
  bool Flag1 = false, Flag2 = false;  // rotated; or horizontal and line separator
  TColor FontColour = cl::clNone;
  cl::TFontStyles FontStyle = 0;
};

// Metrics and margins as the default theme gives them in the classic look.
class TRecordingTheme : public TTestTheme {
 public:
  explicit TRecordingTheme(const std::string& name = "Recording") : TTestTheme(name) {}
  std::vector<TThemeCall> Calls;
  bool Draw = false;  // paint a plain look too
  RECT ToolbarMargins{2, 2, 2, 2};

  std::vector<TThemeCall> Named(const std::string& name) const {
    std::vector<TThemeCall> r;
    for (auto& c : Calls)
      if (c.Name == name) r.push_back(c);
    return r;
  }

  void MarginsFor(int id, RECT& m) override {
    m = id == dk::mgToolbarItem ? ToolbarMargins : id == dk::mgMenuItem ? RECT{0, 2, 0, 2} : RECT{0, 0, 0, 0};
  }
  int IntegerMetric(int id) override {
    switch (id) {
      case 10: return 11;
      case 20: return 8;
      case 21: return 3;
      case 32: return 1;
      case 33: case 34: return 2;
      case 50: return 6;
      default: return -1;
    }
  }
  TColor ItemTextColour(const TItem& item) override {
    if (!item.Enabled) return cl::clGrayText;
    return !(item.Options & dk::ioToolbarStyle) && item.Hover ? cl::clHighlightText : cl::clBtnText;
  }
  POINT ImageShift(TCanvas&, const TItem& item, cl::TImageList*) override {
    return item.Pushed || item.Selected ? POINT{1, 1} : POINT{0, 0};
  }

  void DrawButtonFace(TCanvas& canvas, const RECT& rect, const TItem& item) override {
    Record("DrawButtonFace", rect, item, canvas);
    if (!Draw) return;
    RECT r = rect;
    HDC dc = canvas.Handle();
    if (item.Enabled && (item.Pushed || item.SubmenuOpen)) DrawEdge(dc, &r, BDR_SUNKENOUTER, BF_RECT);
    else if (item.Selected) DrawEdge(dc, &r, BDR_SUNKENOUTER, BF_RECT);
    else if (item.Hover) DrawEdge(dc, &r, BDR_RAISEDINNER, BF_RECT);
    if (item.ButtonPart == dk::bpSplitArrow) Arrow(dc, rect, item);
  }
  void DrawDropDownArrow(TCanvas& canvas, const RECT& rect, const TItem& item) override {
    Record("DrawDropDownArrow", rect, item, canvas);
    if (Draw) Arrow(canvas.Handle(), rect, item);
  }
  void DrawItemCaption(TCanvas& canvas, const RECT& rect, const TItem& item, const std::string& caption, UINT format,
                       bool rotated) override {
    TThemeCall& c = Record("DrawItemCaption", rect, item, canvas);
    c.Caption = caption;
    c.Format = format;
    c.Flag1 = rotated;
    if (!Draw) return;
    TColor colour = canvas.Font().Color() == cl::clNone ? ItemTextColour(item) : canvas.Font().Color();
    RECT r = rect;
    if ((item.Options & dk::ioToolbarStyle) && item.Enabled && (item.Pushed || item.Selected)) OffsetRect(&r, 1, 1);
    canvas.RequireAll();
    HDC dc = canvas.Handle();
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, cl::ColorToRGB(colour));
    if (rotated) dk::DrawDownwardText(dc, caption, r, format);
    else DrawTextA(dc, caption.c_str(), static_cast<int>(caption.size()), &r, format);
  }
  void DrawCheckGlyph(TCanvas& canvas, const RECT& rect, const TItem& item) override {
    Record("DrawCheckGlyph", rect, item, canvas);
    if (!Draw) return;
    HDC dc = canvas.Handle();
    int x = (rect.left + rect.right) / 2, y = (rect.top + rect.bottom) / 2;
    HBRUSH brush = CreateSolidBrush(GetSysColor(COLOR_BTNTEXT));
    HGDIOBJ oldBrush = SelectObject(dc, brush), oldPen = SelectObject(dc, GetStockObject(NULL_PEN));
    if (item.Options & dk::ioRadio) {
      Ellipse(dc, x - 3, y - 3, x + 4, y + 4);
    } else {
      POINT p[6] = {{x - 3, y - 1}, {x - 1, y + 1}, {x + 3, y - 3}, {x + 3, y - 1}, {x - 1, y + 3}, {x - 3, y + 1}};
      Polygon(dc, p, 6);
    }
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    DeleteObject(brush);
  }
  void DrawItemImage(TCanvas& canvas, const RECT& rect, const TItem& item, cl::TImageList* images,
                     int index) override {
    Record("DrawItemImage", rect, item, canvas).Format = static_cast<UINT>(index);
    if (!Draw || !images) return;
    POINT shift = ImageShift(canvas, item, images);
    images->Draw(canvas, rect.left + shift.x, rect.top + shift.y, index, item.Enabled);
  }
  void DrawMenuItem(TCanvas& canvas, const RECT& rect, const TItem& item) override {
    Record("DrawMenuItem", rect, item, canvas);
    if (!Draw || !item.Hover) return;
    RECT r = rect;
    r.left += item.ImageColumnWidth + 1;
    FillRect(canvas.Handle(), &r, GetSysColorBrush(COLOR_HIGHLIGHT));
    if (item.Options & dk::ioHasSubmenu) {
      RECT a{rect.right - 12, rect.top, rect.right - 4, rect.bottom};
      Arrow(canvas.Handle(), a, item);
    }
  }
  void DrawSeparatorLine(TCanvas& canvas, const RECT& rect, const TItem& item, bool horizontal,
                         bool lineSeparator) override {
    TThemeCall& c = Record("DrawSeparatorLine", rect, item, canvas);
    c.Flag1 = horizontal;
    c.Flag2 = lineSeparator;
    if (!Draw || !item.Enabled) return;
    RECT r = rect;
    if (horizontal) {
      r.top = (rect.top + rect.bottom) / 2 - 1;
      if (!(item.Options & dk::ioToolbarStyle)) InflateRect(&r, -12, 0);
      DrawEdge(canvas.Handle(), &r, EDGE_ETCHED, BF_TOP);
    } else {
      r.left = (rect.left + rect.right) / 2 - 1;
      DrawEdge(canvas.Handle(), &r, EDGE_ETCHED, BF_LEFT);
    }
  }

 private:
  TThemeCall& Record(const char* name, const RECT& rect, const TItem& item, TCanvas& canvas) {
    Painted.push_back(name);
    Calls.push_back(TThemeCall{name, rect, item, "", 0, false, false, canvas.Font().Color(), canvas.Font().Style()});
    return Calls.back();
  }
  static void Arrow(HDC dc, const RECT& rect, const TItem& item) {
    int x = (rect.left + rect.right) / 2, y = (rect.top + rect.bottom) / 2 - 1;
    COLORREF colour = GetSysColor(item.Enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT);
    HBRUSH brush = CreateSolidBrush(colour);
    HPEN pen = CreatePen(PS_SOLID, 1, colour);
    HGDIOBJ oldBrush = SelectObject(dc, brush), oldPen = SelectObject(dc, pen);
    POINT p[3] = {{x - 2, y}, {x + 2, y}, {x, y + 2}};
    if (item.Options & dk::ioHasSubmenu && !(item.Options & dk::ioToolbarStyle))
      p[0] = {x, y - 3}, p[1] = {x, y + 3}, p[2] = {x + 3, y};
    Polygon(dc, p, 3);
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    DeleteObject(brush);
    DeleteObject(pen);
  }
};

// Each character 6 wide (7 bold), lines as high as the font's cell (13 for the default font);
// marks left out unless the format says no prefix.
class TFakeMeasurer : public dk::TDkxTextMeasurer {
 public:
  int Leading = 0;
  int TextHeight(cl::TFont& font) override { return (font.Height() < 0 ? -font.Height() : font.Height()) + 2; }
  int ExternalLeading(cl::TFont&) override { return Leading; }
  SIZE TextSize(cl::TFont& font, const std::string& text, UINT format) override {
    std::string t = (format & DT_NOPREFIX) ? text : dk::RemoveAccelMarks(text);
    return SIZE{Width(font, t), TextHeight(font)};
  }
  SIZE RotatedTextSize(cl::TFont& font, const std::string& text) override {
    return SIZE{TextHeight(font), Width(font, dk::RemoveAccelMarks(text))};
  }
  static int Width(cl::TFont& font, const std::string& t) {
    return static_cast<int>(t.size()) * ((font.Style() & cl::fsBold) ? 7 : 6);
  }
};

// Three 16 x 16 images on a masked ground: a red square, a green upright bar, a blue square.
inline void FillTestImages(cl::TImageList& list) {
  list.SetWidth(16);
  list.SetHeight(16);
  const TColor colours[3] = {0x2020D0, 0x20A020, 0xC04020};
  for (int i = 0; i < 3; ++i) {
    cl::TBitmap image;
    image.SetPixelFormat(cl::TPixelFormat::pf32bit);
    image.SetSize(16, 16);
    HDC dc = image.Canvas().Handle();
    dk::FillRectColour(dc, RECT{0, 0, 16, 16}, cl::clFuchsia);
    dk::FillRectColour(dc, i == 1 ? RECT{4, 1, 12, 15} : RECT{2, 2, 14, 14}, colours[i]);
    list.AddMasked(&image, cl::clFuchsia);
  }
}

// Makes a theme and a measurer current for its lifetime.
class TThemedScope {
 public:
  TThemedScope(dk::TDkxTheme* theme, dk::TDkxTextMeasurer* measurer)
      : savedTheme_(dk::CurrentTheme()), savedMeasurer_(dk::TextMeasurer()) {
    dk::SetCurrentTheme(theme);
    if (measurer) dk::TextMeasurer() = measurer;
  }
  ~TThemedScope() {
    dk::SetCurrentTheme(savedTheme_);
    dk::TextMeasurer() = savedMeasurer_;
  }
  TThemedScope(const TThemedScope&) = delete;
  TThemedScope& operator=(const TThemedScope&) = delete;

 private:
  dk::TDkxTheme* savedTheme_;
  dk::TDkxTextMeasurer* savedMeasurer_;
};

// A control (no window needed) that answers the view-type and colour queries.
class TThemedWindow : public cl::TCustomControl, public dk::TDkxThemedControl {
 public:
  explicit TThemedWindow(int32_t type) : cl::TCustomControl(nullptr), Type(type) {}
  int32_t Type;
  TColor Answer = cl::clNone;
  int32_t ViewTypeQuery() override { return Type; }
  bool ColourQuery(TColor& colour) override {
    if (Answer == cl::clNone) return false;
    colour = Answer;
    return true;
  }
};

// The test host window answering a view type.
class TThemedHost : public TViewHost, public dk::TDkxThemedControl {
 public:
  TThemedHost(dk::TDkCustomItem* item, bool toolbar, int32_t type) : TViewHost(item, toolbar), Type(type) {}
  int32_t Type;
  int32_t ViewTypeQuery() override { return Type; }
};

}  // namespace dktest
