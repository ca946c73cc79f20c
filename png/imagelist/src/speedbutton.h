// A flat speed button: frame, bitmap glyph and caption laid out as the glyph layout says; it can
// follow an action (caption, hint, enabled state, click).
#pragma once

#include <memory>

#include "actions.h"
#include "classlib/controls.h"
#include "pngbuttonlayout.h"

class TSpeedButton : public cl::TGraphicControl {
 public:
  explicit TSpeedButton(cl::TComponent* owner);
  ~TSpeedButton() override;

  cl::TBitmap& Glyph() { return glyph_; }
  void SetGlyph(cl::TBitmap* bitmap);
  int NumGlyphs() const { return numGlyphs_; }
  void SetNumGlyphs(int n);
  TButtonLayout Layout() const { return layout_; }
  void SetLayout(TButtonLayout v);
  int Margin() const { return margin_; }
  void SetMargin(int v);
  int Spacing() const { return spacing_; }
  void SetSpacing(int v);
  bool Down() const { return down_; }
  void SetDown(bool v);
  bool Flat() const { return flat_; }
  void SetFlat(bool v);
  // Right-to-left reading: glyph-left and glyph-right swap.
  bool RightToLeft = false;
  // The mouse button is held down over the button.
  bool Pressed() const { return pressed_; }

  TCustomAction* Action() const { return link_.Action(); }
  void SetAction(TCustomAction* action) { link_.SetAction(action); }
  void Click() override;

  // Text flags of the bidirectional mode (DT_RIGHT | DT_RTLREADING right to left).
  UINT BiDiFlags() const;
  // Caption size as the text call measures it in a rectangle as wide as the client.
  SIZE MeasureCaption();

 protected:
  void Paint() override;
  // Caption, hint and enabled state from the action (all of them unless checkDefaults).
  virtual void ActionChange(TCustomAction* sender, bool checkDefaults);
  void MouseDown(cl::TMouseButton button, cl::TShiftState shift, int x, int y) override;
  void MouseUp(cl::TMouseButton button, cl::TShiftState shift, int x, int y) override;
  void MouseEnter() override;
  void MouseLeave() override;
  void EnabledChanged() override;

 private:
  cl::TBitmap glyph_;
  int numGlyphs_ = 1;
  TButtonLayout layout_ = TButtonLayout::blGlyphLeft;
  int margin_ = -1, spacing_ = 4;
  bool down_ = false, flat_ = true, pressed_ = false;
  TActionLink link_;
};
