// The themed toolbar: its colour from the surroundings, the transparency of its items, the view
// type it answers, its frame and background painted through the current theme, the theme-change
// message, and its view, whose margins come from the theme.
#pragma once

#include <windows.h>

#include <cstdint>

#include "themed/dkxhelpers.h"
#include "toolbar/dktoolbar.h"

namespace dk {

class TDkxDock;

// The colour that means "take the colour from the surroundings".
constexpr cl::TColor kDkxDefaultColour = 0x1FFFFFFF;

enum class TDkxItemTransparency : uint8_t { itAuto, itEnable, itDisable };

// ---- Rules (no window code) -----------------------------------------------------------------

// 0x1002 menu bar, else 0x1001; 0x800 floating, 0x400 resizable, 0x200 with itDisable, or itAuto
// neither docked nor floating.
int32_t ToolbarViewTypeFor(bool menuBar, bool floating, bool resizable, bool docked, TDkxItemTransparency t);
// The view type the margins are asked for: a toolbar or panel type gets 0x800 set when floating
// and cleared otherwise.
int32_t MarginsViewTypeFor(int32_t viewType, bool floating);
// The colour really painted: colour when set; else the parent's effective colour for a toolbar
// that is neither docked nor floating and has a parent; else the theme's view colour.
struct TToolbarColourInput {
  cl::TColor Colour = kDkxDefaultColour;
  bool Docked = false, Floating = false, HasParent = false;
  cl::TColor ParentColour = cl::clBtnFace;
  cl::TColor ThemeColour = cl::clBtnFace;
};
cl::TColor ToolbarEffectiveColourFor(const TToolbarColourInput& in);

// ---- Windows --------------------------------------------------------------------------------

class TDkxToolbarView : public TDkToolbarView {
 public:
  using TDkToolbarView::TDkToolbarView;
  // The theme's ViewMargins, left, top, right, bottom.
  void Margins(TDkOrientation orientation, RECT& rect) override;
};

class TDkxToolbar : public TDkCustomToolbar, public TDkxThemedControl {
 public:
  explicit TDkxToolbar(cl::TComponent* owner);
  ~TDkxToolbar() override;

  TDkxItemTransparency ItemTransparency() const { return itemTransparency_; }
  void SetItemTransparency(TDkxItemTransparency value);
  int SnapDistance() const { return snapDistance_; }
  // Negative values become 0; a themed floating parent takes it at once.
  void SetSnapDistance(int value);
  cl::TColor EffectiveColor() const { return effectiveColour_; }
  // Recomputes the effective colour and sends it to the children.
  void UpdateEffectiveColour();
  // The toolbar record of the frame painting (zeroed first).
  virtual void FillPaintInfo(TDkxToolbarPaintInfo& info);
  // Docked over a themed dock's background: paints the visible items at once, then lets only
  // the background around them repaint.
  void RepaintAroundItems();

  int32_t ViewTypeQuery() override;
  bool ColourQuery(cl::TColor& colour) override;

  void Loaded() override;
  void SetParent(cl::TWinControl* parent) override;
  void DrawNonClient(bool drawToDC, HDC dc, HRGN region) override;
  void FloatingBorderSize(SIZE& size) override;
  void DockedCloseButtonRect(bool verticalDock, RECT& rect) override;
  TDkFloatingWindowParent* CreateFloatingParent() override;
  void ControlListChange(cl::TControl* control, bool inserting) override;
  void ParentColorChanged(const cl::TColor* colour = nullptr) override;
  void WndProc(cl::TMessage& message) override;

 protected:
  void ColorChanged() override;

 private:
  void EraseBackground(HDC dc);
  void ThemeChange(WPARAM code);
  TDkxItemTransparency itemTransparency_ = TDkxItemTransparency::itAuto;
  int snapDistance_ = 0;
  cl::TColor effectiveColour_ = cl::clBtnFace;
  bool ready_ = false;
};

}  // namespace dk
