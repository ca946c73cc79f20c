// Popup windows (submenus, chevron lists, context menus), where they go on the screen, the popup
// run at a point, the popup menu component and the toolbar system font.
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "classlib/controls.h"
#include "items/dkitem.h"
#include "items/dkview.h"

namespace dk {

// Private message of popup windows: wParam 1 asks whether the open animation may run (non-zero:
// veto), 2 is posted when it ended, 3 after a plain show.
constexpr UINT kPopupShowMessage = 0x062A;
enum : WPARAM { psAskAnimate = 1, psAnimationEnded = 2, psShown = 3 };

// Animation directions of a popup (as the animation's bits): 1 leftward, 2 rightward,
// 4 downward, 8 upward.
enum : uint8_t { pdLeftward = 1, pdRightward = 2, pdDownward = 4, pdUpward = 8 };

// What AdjustPopupPosition is given and gives back.
struct TDkPopupPosition {
  bool PositionAsSubmenu = false;  // beside a popup item (else below/beside a toolbar item, or at a point)
  uint8_t Alignment = 0;           // at a point: 0 left edge there, 1 right edge, 2 centred
  bool Opposite = false;           // in: the parent opened leftwards; out: this popup did
  RECT MonitorRect{};              // the work area to fit in
  RECT ParentItemRect{};           // screen; a zero-size rectangle at the point for popups at a point
  int BorderX = 0, BorderY = 0;
  int X = 0, Y = 0;                // proposed, then final top-left
  int Width = 0, Height = 0;
  uint8_t AnimationDirection = 0;  // out
  bool PlaySound = true;           // a theme may clear it
};

// What the positioning reads of the parent view: none, or its orientation and the screen
// rectangles of its shown items.
struct TDkPopupParent {
  bool Exists = false;
  bool Vertical = false;
  std::vector<RECT> ShownItems;
};
TDkPopupParent PopupParentOf(TDkView* parentView);

// The positioning of plain items: fits the popup into the monitor rectangle, avoids covering the
// parent item and sets the animation direction.
void AdjustPopupPositionOf(TDkPopupPosition& position, const TDkPopupParent& parent);

class TDkPopupWindow;

// The view of a popup window: the window takes the laid-out size plus its border.
class TDkPopupView : public TDkView {
 public:
  TDkPopupView(TDkPopupWindow* window, TDkView* parentView, TDkCustomItem* item, bool customizing);
  void FitToSize(int width, int height) override;
  cl::TFont* ViewFont() override;

 private:
  TDkPopupWindow* popupWindow_;
};

class TDkPopupWindow : public cl::TCustomControl {
 public:
  TDkPopupWindow(cl::TComponent* owner, TDkView* parentView, TDkCustomItem* item, bool customizing);
  ~TDkPopupWindow() override;

  TDkPopupView& View() { return *view_; }
  uint8_t AnimationDirection = 0;
  // The non-client border on each side.
  virtual SIZE BorderSize() const { return SIZE{3, 3}; }
  virtual void PaintScrollArrows(HDC dc);
  // The border as the non-client paint draws it, into a window DC (or a print DC).
  virtual void PaintBorder(HDC dc);
  void WndProc(cl::TMessage& message) override;
  void HintShow(cl::THintInfo& info) override;
  bool UIStateInitialised() const { return uiStateInitialised_; }

 protected:
  // Themed popups give their own view class.
  using TViewMaker = TDkPopupView* (*)(TDkPopupWindow* window, TDkView* parentView, TDkCustomItem* item,
                                       bool customizing);
  TDkPopupWindow(cl::TComponent* owner, TDkView* parentView, TDkCustomItem* item, bool customizing,
                 TViewMaker makeView);
  void CreateParams(cl::TCreateParams& params) override;
  void CreateHandleDone() override;
  void DestroyWnd() override;
  void ShowingChanged() override;
  void Paint() override;
  void BeforeDestruction() override;

 private:
  void ShowPlain();
  bool uiStateInitialised_ = false;
  std::unique_ptr<TDkPopupView, cl::TComponentDeleter> view_;
};

// The framework popup window of wnd, or nullptr.
TDkPopupWindow* PopupWindowOf(HWND wnd);

// A context menu of items: the form or a control opens it through Popup; its items' shortcuts
// work from the form's key stage through IsShortCut.
class TDkPopupMenu : public cl::TCustomPopupMenu {
 public:
  explicit TDkPopupMenu(cl::TComponent* owner);
  ~TDkPopupMenu() override;

  TDkRootItem* Items() { return root_; }
  cl::TImageList* Images() const { return root_->SubMenuImages(); }
  void SetImages(cl::TImageList* images) { root_->SetSubMenuImages(images); }
  TDkCustomItem* LinkSubitems() const { return root_->LinkSubitems(); }
  void SetLinkSubitems(TDkCustomItem* item) { root_->SetLinkSubitems(item); }
  TDkItemOptions Options() const { return root_->Options(); }
  void SetOptions(TDkItemOptions options) { root_->SetOptions(options); }

  void Popup(int x, int y) override { PopupAt(x, y, false); }
  // Opens at (x, y) and runs the menu; the chosen item (its click is posted unless
  // returnClickedItemOnly), or nullptr.
  TDkCustomItem* PopupAt(int x, int y, bool returnClickedItemOnly);
  bool IsShortCut(const MSG& msg) override;

 protected:
  // Themed menus give their own root item class.
  using TRootMaker = TDkRootItem* (*)(cl::TComponent* owner);
  TDkPopupMenu(cl::TComponent* owner, TRootMaker makeRoot);

 private:
  void BindRoot();
  TDkRootItem* root_ = nullptr;
};

// The toolbar system font: made from the system menu font at start-up; views and popups without a
// parent view's font use it. Recreate makes it again from the current metrics.
cl::TFont* ToolbarSystemFont();
void CreateToolbarSystemFont();
void FreeToolbarSystemFont();

// Whether the first "MenuPopup" sound of the program run was played (tests forget it).
bool& PopupSoundPlayedOnce();

}  // namespace dk
