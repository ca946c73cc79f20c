// The themed floating tool window: its frame painted by the theme, a hot close button, and
// snapping of its edges to the monitor's work area while it is moved.
#pragma once

#include "dock/dkfloating.h"

namespace dk {

// Moves the rectangle of a window being moved so that an edge closer than distance to the
// work area's matching edge lies on it (distance 0: nothing).
RECT SnapToWorkArea(const RECT& window, const RECT& workArea, int distance);

class TDkxFloatingWindowParent : public TDkFloatingWindowParent {
 public:
  using TDkFloatingWindowParent::TDkFloatingWindowParent;
  int SnapDistance = 0;
  bool CloseButtonHot() const { return closeHot_; }

  void DrawFrame(bool drawToDC, HDC dc, unsigned parts, HRGN region) override;
  void WndProc(cl::TMessage& message) override;

 private:
  void SetCloseHot(bool hot);
  bool closeHot_ = false, tracking_ = false;
};

}  // namespace dk
