// The floating tool window: a small form made without form data that hosts one floating
// dockable window. It draws its own frame, small caption and close button, answers its own hit
// codes (caption drags, double clicks and edge resizes go to the dockable window's loops) and
// never keeps the activation: its form keeps looking active.
#pragma once

#include <windows.h>

#include <functional>

#include "classlib/forms.h"
#include "dock/dkdockable.h"
#include "dock/dkfloating_rules.h"

namespace dk {

// The parts RedrawFrame and DrawFrame paint.
enum : unsigned { fpFrame = 1, fpCaption = 2, fpCloseButton = 4, fpAll = 7 };

// The class library has no MDI forms: no form is an MDI child, and a form that is not one is its
// own frame. The MDI branches of the floating windows ask these.
inline bool IsMdiChildForm(const cl::TCustomForm*) { return false; }
inline cl::TCustomForm* MdiFrameOf(cl::TCustomForm* form) { return IsMdiChildForm(form) ? nullptr : form; }

// Follows a pressed button with the mouse captured on wnd until the left button goes up or the
// capture goes: setDown tracks whether the pointer (screen) is inside; keys and the other buttons
// are swallowed, other messages dispatched, a quit message posted again. True when released inside.
bool TrackButtonPress(HWND wnd, const std::function<bool(POINT)>& inside, const std::function<void(bool)>& setDown);

class TDkFloatingWindowParent : public cl::TCustomForm {
 public:
  explicit TDkFloatingWindowParent(cl::TComponent* owner);
  ~TDkFloatingWindowParent() override;

  bool CloseButtonDown = false;
  TDkCustomDockableWindow* DockableWindow = nullptr;
  cl::TCustomForm* ParentForm = nullptr;
  // Set by the dockable window before it asks the tool window to show or hide.
  bool ShouldShow = false;

  // The system's small-caption height.
  static int CaptionHeight();
  // The caption (2002) and close button (2001) rectangles in window terms.
  RECT CaptionRect(bool withoutCloseButton);
  RECT CloseButtonRect();
  // Paints the parts named (fp*) when the window exists and is visible.
  void RedrawFrame(unsigned parts);
  // The non-client painter: on dc when drawToDC (printing), else on a window DC clipped to region.
  virtual void DrawFrame(bool drawToDC, HDC dc, unsigned parts, HRGN region);

  void AlignControls(cl::TControl* control, RECT& rect) override {}
  void WndProc(cl::TMessage& message) override;
  bool DialogKey(WORD key, cl::TShiftState shift) override;
  // Shows or hides without activating or moving (showing and ShouldShow).
  void UpdateShowing();

 protected:
  void CreateParams(cl::TCreateParams& params) override;
  void ShowingChanged() override;
  void TextChanged() override;
  void Notification(cl::TComponent* component, cl::TOperation operation) override;

 private:
  void HitTest(cl::TMessage& m);
  void NonClientButton(cl::TMessage& m);
  void TrackCloseButton();
  void Activation(cl::TMessage& m);
  void MouseActivate(cl::TMessage& m);
  TDkToolFrame Frame();
};

}  // namespace dk
