// The themed dock: its colour from the surroundings, the parent's background or the theme's dock
// background under its toolbars, and the repaint of the toolbars when it is resized over one.
#pragma once

#include "dock/dkdock.h"
#include "themed/dkxhelpers.h"

namespace dk {

class TDkxDock : public TDkDock, public TDkxThemedControl {
 public:
  explicit TDkxDock(cl::TComponent* owner);
  ~TDkxDock() override;

  bool UseParentBackground() const { return useParentBackground_; }
  // Redraws the dock and all its children.
  void SetUseParentBackground(bool value);
  // No background picture, the default colour and a theme that paints docks (BooleanMetric 5).
  virtual bool ThemedBackground();
  bool HandlingMove() const { return moving_; }
  bool HandlingSize() const { return sizing_; }

  void PaintBackground(HDC dc, const RECT& rect) override;
  bool HasBackground() override;
  cl::TColor PaintColour() override;
  int32_t ViewTypeQuery() override { return 0; }
  bool ColourQuery(cl::TColor& colour) override;
  void WndProc(cl::TMessage& message) override;

 protected:
  void ColorChanged() override;

 private:
  bool useParentBackground_ = false;
  bool moving_ = false, sizing_ = false;
};

}  // namespace dk
