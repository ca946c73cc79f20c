// The dockable window: the base of every window that sits in a dock's rows or floats in its own
// small tool window. It owns the three placements (docked, floating, neither) and the one path
// between them (SetParent, which keeps the window handle), the docked frame (border, drag handle,
// close button) and the visibility rules of floating windows. The drag and resize loops that move
// it are BeginMoving and BeginSizing (dkdrag.h); the dock's row layout reads the fields marked
// for it below.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "classlib/controls.h"
#include "classlib/forms.h"
#include "dock/dkdock_layout.h"  // TDkShrinkMode
#include "platform/dkhook.h"
#include "theme/dkxtheme.h"  // TDkDragHandleStyle

namespace dk {

class TDkDock;
class TDkFloatingWindowParent;
class TDkCustomDockableWindow;

enum TDkDockMode : int { dmCanFloat = 0, dmCannotFloat = 1, dmCannotFloatOrChangeDocks = 2 };
enum TDkFloatingMode : int { fmOnTopOfParentForm = 0, fmOnTopOfAllForms = 1 };
enum class TDkBorderStyle : int { bsNone = 0, bsSingle = 1 };

// A set of dock positions (the dock's TDkDockPosition: top 0, bottom 1, left 2, right 3): bit
// 1 << position.
using TDkDockableTo = unsigned;
constexpr TDkDockableTo kDockableToAll = 0xF;
template <class Position>
constexpr TDkDockableTo DockableToBit(Position position) {
  return 1u << static_cast<int>(position);
}

// WindowStyles: resizing from all eight edges and corners; the cursor kept in the work area
// while resizing. Both are set at creation.
enum : unsigned { dwsResizeEightCorners = 1, dwsResizeClipCursor = 2 };
using TDkWindowStyles = unsigned;

// The placement ComputeSize is asked for.
enum TDkDockKind : int { dkNotDocked = 0, dkFloating = 1, dkHorizontalDock = 2, dkVerticalDock = 3 };

// Non-client hit codes of the docked frame and of the tool window.
constexpr int kHitDragArea = 2000;
constexpr int kHitCloseButton = 2001;
constexpr int kHitFloatingCaption = 2002;

// The mark of the framework's popup windows (the popup window class carries it): while one is
// the active window, floating captions keep their look.
class IDkPopupWindowMark {
 public:
  virtual ~IDkPopupWindowMark() = default;
};

using TDkDockChangingEvent = std::function<void(cl::TObject* sender, bool floating, TDkDock* dockingTo)>;

// Where saved positions are read from and written to: one integer under a window's name. The
// program supplies none.
class TDkPositionStore {
 public:
  virtual ~TDkPositionStore() = default;
  virtual int ReadInt(const std::string& windowName, const std::string& valueName, int defaultValue) = 0;
  virtual void WriteInt(const std::string& windowName, const std::string& valueName, int value) = 0;
};

// Another top-level window of this thread takes the activation from wnd: the first visible enabled
// normal window other than wnd and the application window, else the first such tool window.
void ActivateAnotherWindow(HWND wnd);

class TDkCustomDockableWindow : public cl::TCustomControl {
 public:
  explicit TDkCustomDockableWindow(cl::TComponent* owner);
  ~TDkCustomDockableWindow() override;

  // ---- placement
  TDkDock* CurrentDock() const { return currentDock_; }
  // Ignored while loading; nullptr puts the window on its form.
  void SetCurrentDock(TDkDock* dock);
  TDkDock* DefaultDock() const { return defaultDock_; }
  void SetDefaultDock(TDkDock* dock);
  TDkDock* LastDock() const { return lastDock_; }
  void SetLastDock(TDkDock* dock);
  bool UseLastDock() const { return useLastDock_; }
  void SetUseLastDock(bool value);
  bool Docked() const { return docked_; }
  bool Floating() const { return floating_; }
  // True: into a tool window of the parent form ("Control '%s' has no parent window" without
  // one); false: onto the form.
  void SetFloating(bool value);
  // The floating tool window's screen position (the top-left of rect), applied when floating.
  void MoveFloating(const RECT& rect);
  POINT FloatingPosition() const { return floatingPosition_; }
  // Moves the floating tool window into the work area of the monitor nearest to it; with
  // onlyIfOff nothing happens while it still touches that work area.
  void KeepOnScreen(bool onlyIfOff);
  // The tool window that hosts the window while it floats (nullptr otherwise).
  TDkFloatingWindowParent* FloatingParent() const;
  TDkFloatingWindowParent* CachedFloatParent() const { return cachedFloatParent_.get(); }
  void SetParent(cl::TWinControl* parent) override;

  // ---- row place (the dock's layout reads and writes these)
  int DockPos() const { return dockPos_; }
  void SetDockPos(int value);
  int DockRow() const { return dockRow_; }
  void SetDockRow(int value);
  bool FullSize() const { return fullSize_; }
  void SetFullSize(bool value);
  bool Stretch() const { return stretch_; }
  void SetStretch(bool value);
  int EffectiveOffset = 0;
  int EffectiveRow = -1;
  // The length the dock's layout assigned, 0 when not shrunk.
  int CurrentSize = 0;
  // The thickness the dock's layout gave the window's row.
  int RowThicknessStored = 0;
  // A drag asks the dock for a row of the window's own (for one layout).
  bool NewRowWanted = false;
  // While above 0 size changes are not reported and SetBounds skips the dock bookkeeping.
  int BoundsLock = 0;
  // While above 0 OnMove does not fire; while above 0 the window counts as hidden.
  int MoveEventLock = 0;
  int HideLock = 0;

  // ---- drag loop state (dkdrag.cpp)
  bool Dragging = false, DragSplitting = false, DragMaySplit = false, DragLive = false;
  bool SmoothDrag = true;
  // Further forms whose docks are drag targets (made on demand, owned).
  std::vector<cl::TCustomForm*>& DockForms();
  bool HasDockForms() const { return dockForms_ != nullptr; }
  // Adds (with a free notification) or removes a form of DockForms.
  void AddDockForm(cl::TCustomForm* form);
  void RemoveDockForm(cl::TCustomForm* form);
  // Frees the cached tool window unless it hosts the window now (not during a live drag).
  void ReleaseCachedFloatParent();

  // ---- published state
  bool AutoResize() const { return autoResize_; }
  void SetAutoResize(bool value);
  bool DblClickUndock = true;
  bool ActivateParent = true;
  bool HideWhenInactive = true;
  TDkDockMode DockMode = dmCanFloat;
  TDkDockableTo DockableTo = kDockableToAll;
  TDkWindowStyles WindowStyles = dwsResizeEightCorners | dwsResizeClipCursor;
  TDkBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TDkBorderStyle value);
  TDkDragHandleStyle DragHandleStyle() const { return dragHandleStyle_; }
  void SetDragHandleStyle(TDkDragHandleStyle value);
  bool CloseButton() const { return closeButton_; }
  void SetCloseButton(bool value);
  bool CloseButtonWhenDocked() const { return closeButtonWhenDocked_; }
  void SetCloseButtonWhenDocked(bool value);
  bool Resizable() const { return resizable_; }
  void SetResizable(bool value);
  bool ShowCaption() const { return showCaption_; }
  void SetShowCaption(bool value);
  TDkFloatingMode FloatingMode() const { return floatingMode_; }
  void SetFloatingMode(TDkFloatingMode value);
  // The floating caption is drawn inactive.
  bool InactiveCaption() const { return inactiveCaption_; }
  bool CloseButtonHot() const { return closeButtonHot_; }
  bool CloseButtonPressed() const { return closeButtonPressed_; }
  bool MovedFlag = false;

  cl::TNotifyEvent OnClose, OnDockChanged, OnMove, OnRecreated, OnRecreating, OnVisibleChanged;
  cl::TCloseQueryEvent OnCloseQuery;
  TDkDockChangingEvent OnDockChanging, OnDockChangingHidden;

  // OnCloseQuery (CanClose starts true); when allowed hides the window and fires OnClose.
  void Close();

  // ---- arranging
  // Asks ComputeSize for the present placement and takes that size (docked: the dock lays out).
  void Arrange();
  void BeginArrange();
  void EndArrange();
  void SetBounds(int left, int top, int width, int height) override;
  RECT ClientRect() override;

  // ---- frames
  // Docked: top-left 2,2 plus the drag handle along the row; bottom-right 2,2.
  void DockedFrameSizes(bool verticalDock, SIZE& topLeft, SIZE& bottomRight);
  // Both FloatingBorderSize; the top-left plus the small caption's height when ShowCaption.
  void FloatingFrameSizes(SIZE& topLeft, SIZE& bottomRight);
  void AddDockedFrame(SIZE& size, bool verticalDock);
  void AddFloatingFrame(SIZE& size);
  int DockedFrameWidth();
  int DockedFrameHeight();
  // The drag handle's size for the present style (0, 6, 9; 14 with the docked close button).
  int DragHandleSize() const;

  // ---- the overridable operations, in slot order
  virtual void DockedNonClientSize(SIZE& size);
  virtual bool IsDockableTo(TDkDock* dock);
  virtual void ChildControlAt(POINT point, bool& found);
  // The client size for a placement. apply: the contents are laid out for real (from Arrange);
  // otherwise the dock's layout or the drag loop only measures.
  virtual void ComputeSize(bool apply, TDkDockKind kind, SIZE& size, TDkDock* target, bool floating) = 0;
  virtual void DrawNonClient(bool drawToDC, HDC dc, HRGN region);
  virtual void BaseSize(SIZE& size) = 0;
  virtual void DockedCloseButtonRect(bool verticalDock, RECT& rect);
  virtual void MinShrinkSize(SIZE& size) {}
  virtual void SizeLimits(int& minWidth, int& minHeight, int& maxHeight, int& maxWidth) {}
  virtual TDkShrinkMode ShrinkMode() { return TDkShrinkMode::dksmNone; }
  virtual void SizeChanging(int newWidth, int newHeight) {}
  virtual void FloatingBorderSize(SIZE& size);

  // ---- hooks
  virtual bool ExcludeFromChildControlAt(cl::TControl* control) { return false; }
  virtual void DockChangingHidden(bool floating, TDkDock* dockingTo);
  // The tool window made for floating (the themed layer makes its own).
  virtual TDkFloatingWindowParent* CreateFloatingParent();
  virtual void LoadedHook() {}
  virtual void ResizeBegin(int hitCode) {}
  virtual void ResizeEnd() {}
  virtual void ResizeTrack(RECT& newRect, const RECT& startRect) {}
  virtual void ResizeTrackAccept() {}
  virtual void ReadPositionData(TDkPositionStore& store) {}
  virtual void DoneReadingPositionData(TDkPositionStore& store) {}
  virtual void WritePositionData(TDkPositionStore& store) {}

  // ---- visibility of floating windows
  bool ShouldBeShown();
  // Tells the window its showing rules may have changed (hides or shows the tool window).
  void UpdateVisibility();
  // Refreshes the inactive look of the floating caption.
  void UpdateCaptionState();
  // The double-click on the drag area or caption: floats, or docks again.
  void DoubleClick();
  // Repaints the frame (docked) or the tool window's frame parts (floating).
  void RedrawNonClient();
  // A move of the window (or of its tool window): the repaint over a dock background, OnMove.
  void Moved();

  void WndProc(cl::TMessage& message) override;
  void Loaded() override;
  // While floating the window counts as owned by its form, not by the tool window.
  bool HasParent() const override { return !floating_; }
  cl::TComponent* GetParentComponent() const override;

  // The form the window belongs to: the outermost form, or the form of its tool window.
  static cl::TCustomForm* ParentFormOf(cl::TControl* control);

 protected:
  void Notification(cl::TComponent* component, cl::TOperation operation) override;
  void CreateParams(cl::TCreateParams& params) override;
  void MouseDown(cl::TMouseButton button, cl::TShiftState shift, int x, int y) override;
  void VisibleChanged() override;
  void EnabledChanged() override;
  void ColorChanged() override;
  void TextChanged() override;
  void ShowingChanged() override;
  void BeforeDestruction() override;

 private:
  friend class TDkFloatingWindowParent;
  void RefreshPlacement();
  void FloatingBookkeeping();
  TDkDockKind DockKindNow() const;
  bool FloatingShown();
  void NonClientCalcSize(cl::TMessage& m);
  void NonClientHitTest(cl::TMessage& m);
  void NonClientButton(cl::TMessage& m);
  bool SetCursorMessage(cl::TMessage& m);
  void ContextMenuMessage(cl::TMessage& m);
  void TrackDockedCloseButton();
  void SetCloseButtonHot(bool hot);
  static void HookRoutine(THookCode code, HWND wnd, WPARAM wParam, LPARAM lParam);
  void PaintDockBackground(HDC dc, POINT dcOriginOnScreen);
  void PrintWindow(HDC dc, UINT flags);
  void RecalcNonClient();
  void ShowingChangedFloating();

  bool autoResize_ = true;
  int dockPos_ = -1, dockRow_ = 0;
  bool docked_ = false, floating_ = false;
  TDkDock* currentDock_ = nullptr;
  TDkDock* defaultDock_ = nullptr;
  TDkDock* lastDock_ = nullptr;
  bool closeButton_ = true, closeButtonWhenDocked_ = false, fullSize_ = false, resizable_ = true;
  bool showCaption_ = true, stretch_ = false, useLastDock_ = true;
  TDkBorderStyle borderStyle_ = TDkBorderStyle::bsSingle;
  TDkDragHandleStyle dragHandleStyle_ = dhSingle;
  TDkFloatingMode floatingMode_ = fmOnTopOfParentForm;
  int arrangeLock_ = 0;
  bool arrangePending_ = false, inactiveCaption_ = false;
  POINT floatingPosition_{0, 0};
  std::unique_ptr<std::vector<cl::TCustomForm*>> dockForms_;
  bool closeButtonPressed_ = false, closeButtonHot_ = false;
  std::unique_ptr<TDkFloatingWindowParent, cl::TComponentDeleter> cachedFloatParent_;
  bool hooked_ = false;
};

}  // namespace dk
