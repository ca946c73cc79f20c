// A theme for tests: every operation answers simply and counts its calls; painting operations
// record their names. It also keeps the ThemeNotifyMessage codes it received.
#pragma once

#include <string>
#include <vector>

#include "theme/dkxtheme.h"

namespace dktest {

using cl::TColor;

class TTestTheme : public dk::TDkxTheme {
 public:
  explicit TTestTheme(const std::string& name) : dk::TDkxTheme(name) { ++Live; }
  ~TTestTheme() override { --Live; }
  static inline int Live = 0;
  std::vector<WPARAM> Notices;
  std::vector<std::string> Painted;

  void Dispatch(cl::TMessage& m) override {
    if (m.Msg == dk::ThemeNotifyMessage) Notices.push_back(m.WParam);
  }

  POINT ImageShift(TCanvas&, const TItem& item, cl::TImageList*) override {
    return item.Pushed ? POINT{1, 1} : POINT{0, 0};
  }
  TColor ItemColour(const TItem&) override { return cl::clBtnFace; }
  TColor ItemTextColour(const TItem& item) override { return item.Enabled ? cl::clBtnText : cl::clGrayText; }
  TColor ItemImageBackColour(const TItem&) override { return cl::clBtnFace; }
  void MarginsFor(int, RECT& m) override { m = RECT{2, 2, 2, 2}; }
  int PopupShadowKind() override { return 0; }
  void ViewBorderSize(int32_t, POINT& s) override { s = POINT{2, 2}; }
  TColor ViewColour(int32_t) override { return cl::clBtnFace; }
  void ViewMargins(int32_t, RECT& m) override { m = RECT{0, 0, 0, 0}; }
  void DrawBackground(TCanvas&, const RECT&, const RECT&, const RECT&, TColor, bool, int32_t) override {
    Painted.push_back("DrawBackground");
  }
  void DrawButtonFace(TCanvas&, const RECT&, const TItem&) override { Painted.push_back("DrawButtonFace"); }
  void DrawItemCaption(TCanvas&, const RECT&, const TItem&, const std::string&, UINT, bool) override {
    Painted.push_back("DrawItemCaption");
  }
  void DrawCheckGlyph(TCanvas&, const RECT&, const TItem&) override { Painted.push_back("DrawCheckGlyph"); }
  void DrawChevronGlyph(TCanvas&, const RECT&, const TItem&) override { Painted.push_back("DrawChevronGlyph"); }
  void DrawEditFrame(TCanvas&, const RECT&, const TItem&, const dk::TDkxEditPaintInfo&) override {
    Painted.push_back("DrawEditFrame");
  }
  void DrawEditButton(TCanvas&, const RECT&, const TItem&, const dk::TDkxEditButtonPaintInfo&) override {
    Painted.push_back("DrawEditButton");
  }
  void DrawDockBar(TCanvas&, const RECT&, const RECT&, int) override { Painted.push_back("DrawDockBar"); }
  void DrawDockPanelFrame(TCanvas&, const RECT&, const dk::TDkxDockPanelPaintInfo&) override {
    Painted.push_back("DrawDockPanelFrame");
  }
  void DrawDropDownArrow(TCanvas&, const RECT&, const TItem&) override { Painted.push_back("DrawDropDownArrow"); }
  void DrawFloatingFrame(TCanvas&, const RECT&, const dk::TDkxWindowPaintInfo&) override {
    Painted.push_back("DrawFloatingFrame");
  }
  void DrawItemFrame(TCanvas&, const RECT&, const TItem&) override { Painted.push_back("DrawItemFrame"); }
  void DrawItemImage(TCanvas&, const RECT&, const TItem&, cl::TImageList*, int) override {
    Painted.push_back("DrawItemImage");
  }
  void DrawWindowButton(TCanvas&, const RECT&, const TItem&, int) override { Painted.push_back("DrawWindowButton"); }
  void DrawMenuItem(TCanvas&, const RECT&, const TItem&) override { Painted.push_back("DrawMenuItem"); }
  void DrawMenuItemFrame(TCanvas&, const RECT&, const TItem&) override { Painted.push_back("DrawMenuItemFrame"); }
  void DrawScrollArrow(TCanvas&, const RECT&, bool, int) override { Painted.push_back("DrawScrollArrow"); }
  void DrawPopupFrame(TCanvas&, const RECT&, const dk::TDkxPopupPaintInfo&) override {
    Painted.push_back("DrawPopupFrame");
  }
  void DrawSeparatorLine(TCanvas&, const RECT&, const TItem&, bool, bool) override {
    Painted.push_back("DrawSeparatorLine");
  }
  void DrawToolbarFrame(TCanvas&, const RECT&, const dk::TDkxToolbarPaintInfo&) override {
    Painted.push_back("DrawToolbarFrame");
  }
  void DrawStockControl(TCanvas&, const RECT&, int, int, TColor) override { Painted.push_back("DrawStockControl"); }
  void DrawStatusBarPart(TCanvas&, const RECT&, int) override { Painted.push_back("DrawStatusBarPart"); }
  int IntegerMetric(int id) override { return id == 20 ? 8 : -1; }
  bool BooleanMetric(int) override { return false; }
};

}  // namespace dktest
