// A view: the model of one window (a toolbar or a popup) that shows the children of one item. It
// listens to the item, keeps the viewers in display order, lays them out, paints them, finds the
// viewer under a point, and during a menu run keeps the selection, the submenus, the keyboard,
// the scrolling and the timers.
#pragma once

#include <windows.h>

#include <memory>
#include <vector>

#include "classlib/component.h"
#include "classlib/controls.h"
#include "items/dkitem.h"
#include "items/dklayout.h"
#include "items/dkviewer.h"

namespace dk {

class TDkViewAccObject;

// View state bits.
enum : unsigned char {
  vsModal = 1,
  vsMouseInside = 2,
  vsDrawInOrder = 4,
  vsOpposite = 8,
  vsIgnoreButtonUp = 16,
  vsShowAccels = 32,
  vsMenuMode = 64,
  vsChildPopupGone = 128,
};
// View style bits.
enum : unsigned char { vstMenuBar = 1, vstHideAccels = 2, vstShowHints = 4 };

// Timer numbers (window timers 9000 + number of a popup window).
enum : int { kTimerOpen = 0, kTimerClose = 1, kTimerScrollUp = 2, kTimerScrollDown = 3 };
constexpr UINT kTimerIdBase = 9000;
constexpr UINT kScrollTimerInterval = 100;

// What the view asks of the system and of the layers above it; the menu runtime, the popups and
// the accessibility layer fill it in. Defaults answer as the system does, without timers.
class TDkViewServices {
 public:
  virtual ~TDkViewServices() = default;
  virtual void StartTimer(HWND wnd, int number, UINT interval);
  virtual void StopTimer(HWND wnd, int number);
  virtual int SubmenuDelay();
  // The wheel-scroll-lines setting; 3 when it cannot be read.
  virtual int WheelScrollLines();
  virtual bool ShowKeyboardCues();
  virtual bool FlatMenusOn();
  // The accessibility focus event for a window's client object and child.
  virtual void NotifyFocusEvent(HWND wnd, int child);
  // Held keys (Shift for Tab).
  virtual bool ShiftHeld();
  // The screen position of the last message.
  virtual POINT LastMessagePos();
  // The control under a screen point, disabled ones included.
  virtual HWND WindowAt(POINT screen);
};
TDkViewServices& DefaultViewServices();

// Options of EnterModal.
enum : unsigned { emMouseDownStart = 1, emExecuteAtOnce = 2, emNoPriority = 4 };
// The modal menu loop (the menu runtime's RunModalLoop; tests put a stand-in): runs until the
// view's run is ending.
using TDkModalLoop = void (*)(TDkView& view, bool mouseDownStart, bool trackRightButton, bool executeAtOnce,
                              bool givePriority);
TDkModalLoop& ModalLoop();

// The last known mouse position of the module; x == INT_MIN: read it again.
POINT& LastMousePos();
void ForgetLastMousePos();

class TDkView : public cl::TComponent {
 public:
  TDkView(cl::TComponent* owner, TDkView* parentView, TDkCustomItem* parentItem, cl::TWinControl* window,
          bool isToolbar, bool customizing, bool usePriorityList);
  ~TDkView() override;

  // ---- virtual operations
  virtual void FitToSize(int width, int height) {}
  virtual void LayoutAndFit(SIZE& requiredSize);
  virtual TDkCustomItem* ChevronItem() { return nullptr; }
  virtual void Margins(TDkOrientation orientation, RECT& rect);
  virtual void KeyDown(WORD& key, cl::TShiftState shift);
  virtual void MouseWheel(int delta, int x, int y);
  virtual cl::TFont* ViewFont();
  virtual void InvalidateLayout();

  // ---- viewers
  int ViewerCount() const { return static_cast<int>(viewers_.size()); }
  TDkItemViewer* Viewers(int index) const { return viewers_.at(index).get(); }
  int IndexOfViewer(const TDkItemViewer* viewer) const;
  TDkItemViewer* ViewerOf(const TDkCustomItem* item) const;
  TDkItemViewer* ViewerAt(POINT point);
  void Rebuild();
  int InsertViewers(int index, TDkCustomItem* item, bool front, bool addToPriority, int depth);
  void RecreateViewer(int index);
  void RemoveViewerAt(int index);
  void ResolveCurrentItem();
  const std::vector<TDkItemViewer*>& PriorityList() const { return priority_; }
  bool UsePriorityList() const { return usePriority_; }
  void SetUsePriorityList(bool v);
  void GivePriority(TDkItemViewer* viewer);
  int LeadingCount() const { return 0; }
  int TrailingCount() const { return trailingCount_; }

  // ---- layout
  void BeginUpdate() { ++updateCount_; }
  void EndUpdate();
  void ValidatePositions();
  void TryValidatePositions();
  bool PositionsValid() const { return positionsValid_; }
  // Runs the layout; MoveControls stores the results. Answers whether anything changed.
  bool CalculatePositions(bool moveControls, TDkOrientation orientation, SIZE& totalSize, SIZE& baseSize,
                          int chevronSize, int availableLength, int wrapLength);
  // The measuring font for layouts; tests give a fake (nullptr: the view font on a screen DC).
  void SetMetrics(TDkTextMetrics* metrics) { metrics_ = metrics; }
  int LayoutCount() const { return layoutCount_; }

  // ---- painting
  void InvalidateViewer(TDkItemViewer* viewer);
  void DrawAll(HDC dc);
  void DrawViewer(TDkItemViewer* viewer, HDC dc, bool offscreen);
  void ListWindowedControls(std::vector<cl::TWinControl*>& list);

  // ---- accessibility (access/dkacc.h)
  // The view's object, made on the first request; nullptr without the accessibility library.
  TDkViewAccObject* AccObject();
  // A WM_GETOBJECT for the client object answered with the view's object; false: default processing.
  bool AnswerObjectRequest(WPARAM wparam, LPARAM lparam, LRESULT& result);

  // ---- selection, submenus and the run (the menu runtime drives these)
  TDkView* RootView();
  bool IsEnding();
  void EndModal();
  void EndModalWithClick(TDkItemViewer* viewer);
  void EndModalWithHelp(int context);
  void EndModalWithSystemMenu(HWND wnd, char key);
  void CancelMenu();
  void Select(TDkItemViewer* viewer, bool viaMouse);
  void SelectNext(bool forward);
  TDkItemViewer* NextSelectable(TDkItemViewer* from, bool forward);
  TDkItemViewer* FirstSelectable();
  void ExecuteSelected(bool givePriority);
  void UpdateSelectionFromMouse(const POINT* screenPoint, bool force);
  void NotifyFocus();
  bool OpenSubmenu(bool selectFirst);
  void CloseSubmenus();
  void LeaveMenuMode();
  void CaptureMouse() { capture_ = true; }
  void ReleaseCapture();
  // Runs a menu run on this view and then its done action; nothing when already modal.
  TDkCustomItem* EnterModal(unsigned options);
  // The clean-up after a run (once; the loop calls it before its handler goes).
  void FinishModalRun();
  TDkItemViewer* FindAccelViewer(TDkItemViewer* from, char ch, bool& unique, bool enabledOnly);
  void SetAccelsVisible(bool show);
  void ScrollStep(bool down);
  void MakeVisible();
  // Timer 0..3 of a popup window fired.
  void TimerFired(int number);
  void StartTimer(int number, UINT interval);
  void StopTimer(int number);
  void StopAllTimers();
  unsigned char ActiveTimers() const { return activeTimers_; }
  // The popup the run opened for open viewer: the menu runtime sets it.
  void SetOpenPopup(TDkItemViewer* viewer, TDkView* view, cl::TWinControl* window);

  // ---- fields the viewers, the popups and the toolbars read
  TDkCustomItem* CurrentItem() const { return currentItem_; }
  TDkCustomItem* ParentItem() const { return parentItem_; }
  TDkView* ParentView() const { return parentView_; }
  cl::TWinControl* Window() const { return window_; }
  HWND WindowHandle() const;
  bool IsPopup() const { return popup_; }
  bool IsToolbar() const { return toolbar_; }
  void SetToolbarFlags(bool toolbar, bool popup) { toolbar_ = toolbar; popup_ = popup; }
  bool Customizing() const { return customizing_; }
  TDkOrientation Orientation() const { return orientation_; }
  void SetOrientation(TDkOrientation o);
  unsigned char State() const { return state_; }
  void SetStateBits(unsigned char set, unsigned char clear) { state_ = (state_ & ~clear) | set; }
  unsigned char Style() const { return style_; }
  void SetStyle(unsigned char s) { style_ = s; }
  TDkItemViewer* Selected() const { return selected_; }
  bool SelectedViaMouse() const { return selectedViaMouse_; }
  bool MouseOverSelected() const { return mouseOverSelected_; }
  bool HasCapture() const { return capture_; }
  TDkItemViewer* OpenViewer() const { return openViewer_; }
  TDkView* OpenView() const { return openView_; }
  cl::TWinControl* OpenWindow() const { return openWindow_; }
  TDkDoneAction& DoneAction() { return done_; }
  int ScrollOffset() const { return scrollOffset_; }
  bool TopArrow() const { return topArrow_; }
  bool BottomArrow() const { return bottomArrow_; }
  int WheelAccumulator() const { return wheelAccumulator_; }
  SIZE BaseSize() const { return baseSize_; }
  SIZE TotalSize() const { return totalSize_; }
  int MaximumHeight = 0;
  int AvailableLength = 0;
  int WrapLength = 0;
  int ChevronSize = 0;
  RECT MonitorRect{};
  bool AllowFrontPriority = true;
  TDkView* ChevronSourceView = nullptr;
  TDkViewServices* Services = &DefaultViewServices();

 protected:
  void Notification(cl::TComponent* component, cl::TOperation operation) override;

 private:
  static void ItemChanged(void* target, TDkCustomItem* ancestor, bool relayed, TItemChangeKind kind, int index,
                          TDkCustomItem* item);
  static void ParentItemChanged(void* target, TDkCustomItem* ancestor, bool relayed, TItemChangeKind kind,
                                int index, TDkCustomItem* item);
  void HandleItemChange(TDkCustomItem* ancestor, bool relayed, TItemChangeKind kind, int index, TDkCustomItem* item);
  void FreeViewers();
  int InsertPosition(TDkCustomItem* ancestor, int index, TDkCustomItem* item, int& level);
  void InvalidateLayoutBelow();
  void Relayout();
  void ScrollBy(int delta);
  TDkView* ChainToolbar();
  bool ViewerSelectable(const TDkItemViewer* v) const;

  unsigned char activeTimers_ = 0;
  SIZE baseSize_{}, totalSize_{};
  bool capture_ = false;
  int trailingCount_ = 0;
  TDkCustomItem* currentItem_ = nullptr;
  bool customizing_ = false;
  TDkDoneAction done_;
  bool popup_ = false, toolbar_ = false;
  bool mouseOverSelected_ = false;
  TDkItemViewer* openViewer_ = nullptr;
  TDkView* openView_ = nullptr;
  cl::TWinControl* openWindow_ = nullptr;
  TDkView* parentView_ = nullptr;
  TDkCustomItem* parentItem_ = nullptr;
  std::vector<TDkItemViewer*> priority_;
  TDkOrientation orientation_ = TDkOrientation::Horizontal;
  int scrollOffset_ = 0;
  TDkItemViewer* selected_ = nullptr;
  bool selectedViaMouse_ = false;
  bool topArrow_ = false, bottomArrow_ = false;
  unsigned char state_ = 0, style_ = 0;
  int updateCount_ = 0;
  bool usePriority_ = false, positionsValid_ = false;
  std::vector<std::unique_ptr<TDkItemViewer>> viewers_;
  int wheelAccumulator_ = 0;
  cl::TWinControl* window_ = nullptr;
  TDkTextMetrics* metrics_ = nullptr;
  int layoutCount_ = 0;
  // Held by the view; detached before the view frees anything.
  TDkViewAccObject* accObject_ = nullptr;
  friend class TDkViewAccObject;
  void DetachAccObject();
};

// Text metrics of a device context's selected font.
class TDcMetrics : public TDkTextMetrics {
 public:
  explicit TDcMetrics(HDC dc, cl::TFont* font);
  ~TDcMetrics() override;
  int TextHeight() override;
  int ExternalLeading() override;
  int TextWidth(std::string_view text, bool stripAccel) override;
  void SetBold(bool bold) override;
  int MenuCheckWidth() override;

 private:
  void Select();
  HDC dc_;
  cl::TFont* font_;
  HFONT normal_ = nullptr, bold_ = nullptr, old_ = nullptr;
  bool isBold_ = false;
};

}  // namespace dk
