// The themed popups: the popup window with its theme frame, background and scroll areas, the
// system's class shadow or drawn shadows, the open animation by the themed layer's style; the
// chevron popup; the root item that opens a popup at a control's rectangle; the popup menu.
#pragma once

#include <windows.h>

#include <memory>

#include "menu/dkpopup.h"
#include "themed/dkxanimation.h"
#include "themed/dkxhelpers.h"
#include "themed/dkxshadow.h"

namespace dk {

// ---- Rules (no window code) -----------------------------------------------------------------

// A popup opened at a control rectangle: below it, above when it does not fit below but does
// above, kept inside the monitor vertically; a right-aligned one (alignment 1) ends at the
// rectangle's right; kept inside the monitor horizontally.
void RootPopupPositionAt(TDkPopupPosition& position, const RECT& control);
// Shadows are permitted unless the view type is a list popup's (0x2000 and 0x0002).
constexpr bool ShadowsPermittedFor(int32_t viewType) { return !((viewType & 0x2000) && (viewType & 0x0002)); }
// Whether the window class gets the system's drop shadow (and the "S" class name).
bool UsesClassShadow(bool permitted, int shadowKind, bool xpOrLater);

// ---- Windows --------------------------------------------------------------------------------

class TDkxPopupView : public TDkPopupView {
 public:
  using TDkPopupView::TDkPopupView;
};

class TDkxPopupWindow : public TDkPopupWindow, public TDkxThemedControl {
 public:
  TDkxPopupWindow(cl::TComponent* owner, TDkView* parentView, TDkCustomItem* item, bool customizing);
  ~TDkxPopupWindow() override;

  // Screen coordinates; empty unless the popup was opened at a control's rectangle.
  RECT ControlRect{};
  TShadows* Shadows() const { return shadows_.get(); }
  // The rectangle of the toolbar item (or chevron) that opened the popup, or the control
  // rectangle, in screen coordinates; empty otherwise.
  RECT OpenerRect();

  SIZE BorderSize() const override;
  void PaintBorder(HDC dc) override;
  void PaintScrollArrows(HDC dc) override;
  virtual void CreateShadows();
  virtual void DestroyShadows();
  virtual bool ShadowsPermitted();
  int32_t ViewTypeQuery() override;
  bool ColourQuery(cl::TColor& colour) override;
  void WndProc(cl::TMessage& message) override;

 protected:
  void CreateParams(cl::TCreateParams& params) override;
  void ShowingChanged() override;
  void DestroyWnd() override;

 private:
  void PaintScrollArea(HDC dc, const RECT& area);
  std::unique_ptr<TShadows> shadows_;
  bool destroying_ = false;
};

class TDkxChevronPopupWindow : public TDkxPopupWindow {
 public:
  using TDkxPopupWindow::TDkxPopupWindow;
  int32_t ViewTypeQuery() override { return vtChevronPopup; }
};

class TDkxRootItem : public TDkRootItem {
 public:
  using TDkRootItem::TDkRootItem;
  TDkPopupWindow* CreatePopupWindow(cl::TComponent* owner, TDkView* parentView, TDkCustomItem* item,
                                    bool customizing) override;
  void AdjustPopupPosition(TDkView* parentView, TDkPopupWindow* popupWindow, TDkPopupPosition& position) override;
  // Opens the children below (or above) a control's screen rectangle and runs the menu;
  // alignment 1 puts the popup's right edge at the rectangle's. The chosen item or nullptr.
  TDkCustomItem* PopupAtControlRect(const RECT& rect, int alignment, bool returnClickedItemOnly);
  const RECT& StoredControlRect() const { return controlRect_; }

 private:
  RECT controlRect_{};
};

class TDkxPopupMenu : public TDkPopupMenu, public TDkxThemedControl {
 public:
  explicit TDkxPopupMenu(cl::TComponent* owner);
  TDkxRootItem* ThemedItems() { return static_cast<TDkxRootItem*>(Items()); }
  int32_t ViewTypeQuery() override { return vtPopupMenu; }
};

}  // namespace dk
