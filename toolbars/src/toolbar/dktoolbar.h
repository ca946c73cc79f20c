// The toolbar window: a dockable window that shows one item tree as a row (or wrapped rows, or a
// column) of buttons through a toolbar view, collects the buttons that do not fit in a chevron
// item, hosts child controls as control items, and can act as the form's menu bar (Alt, F10 and
// Alt with a letter through the key-menu command). Toolbars that process shortcuts share one
// main-window hook of the application.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "classlib/forms.h"
#include "dock/dkdockable.h"
#include "items/dkitem.h"
#include "items/dkview.h"
#include "toolbar/dktoolbar_rules.h"

namespace dk {

class TDkChevronItem;
class TDkCustomToolbar;

enum class TDkChevronPriorityForNewItems { dkcpHighest, dkcpLowest };

// The view of a toolbar: the chevron item, the toolbar system font, the size it lays out.
class TDkToolbarView : public TDkView {
 public:
  TDkToolbarView(TDkCustomToolbar* toolbar, TDkCustomItem* root);
  TDkCustomToolbar* Toolbar() const { return toolbar_; }
  void FitToSize(int width, int height) override;
  void LayoutAndFit(SIZE& requiredSize) override;
  void InvalidateLayout() override;
  cl::TFont* ViewFont() override;
  TDkCustomItem* ChevronItem() override;
  // The colour the toolbar's client is filled with (the toolbar's Color).
  COLORREF BackgroundColour;

 private:
  TDkCustomToolbar* toolbar_;
};

// The sizes a floating resize steps through, and where the drag is (dktoolbar_rules.h does the
// arithmetic).
struct TDkToolbarResizeRecord {
  int HitCode = 0;
  RECT ParentBounds{};
  POINT Offset{};  // the toolbar's top-left inside its tool window
  std::vector<TDkFloatingSize> Sizes;  // client sizes of the tool window, sorted
  int Current = 0;
  int SnapDistance = 12;
  int NewFloatingWidth = 0;
};

class TDkCustomToolbar : public TDkCustomDockableWindow {
 public:
  explicit TDkCustomToolbar(cl::TComponent* owner);
  ~TDkCustomToolbar() override;

  // ---- parts
  TDkRootItem* Items() const { return root_; }
  TDkChevronItem* Chevron() const { return chevron_; }
  TDkToolbarView& View() const { return *view_; }

  // ---- published state
  const std::string& ChevronHint() const { return chevronHint_; }
  void SetChevronHint(const std::string& value);
  bool ChevronMoveItems() const { return chevronMoveItems_; }
  void SetChevronMoveItems(bool value);
  TDkChevronPriorityForNewItems ChevronPriorityForNewItems() const { return chevronPriority_; }
  void SetChevronPriorityForNewItems(TDkChevronPriorityForNewItems value);
  cl::TImageList* Images() const { return root_->SubMenuImages(); }
  void SetImages(cl::TImageList* images) { root_->SetSubMenuImages(images); }
  TDkCustomItem* LinkSubitems() const { return root_->LinkSubitems(); }
  void SetLinkSubitems(TDkCustomItem* item) { root_->SetLinkSubitems(item); }
  bool MenuBar() const { return menuBar_; }
  void SetMenuBar(bool value);
  TDkItemOptions Options() const { return root_->Options(); }
  void SetOptions(TDkItemOptions options) { root_->SetOptions(options); }
  bool ProcessShortCuts() const { return processShortCuts_; }
  void SetProcessShortCuts(bool value);
  TDkShrinkMode ShrinkMode() override { return shrinkMode_; }
  void SetShrinkMode(TDkShrinkMode value);
  bool SystemFont() const { return systemFont_; }
  void SetSystemFont(bool value);
  bool UpdateActions = true;
  cl::TShortCutEvent OnShortCut;

  // The width a floating toolbar wraps at (0: no wrapping); "FloatRightX" of the position data.
  int FloatingWidth() const { return floatingWidth_; }
  void SetFloatingWidth(int value);
  bool MouseDownLoopRunning() const { return mouseDownLoop_; }
  bool ShortCutsRegistered() const { return registered_; }
  const TDkToolbarResizeRecord* ResizeRecord() const { return resize_.get(); }

  // Opens the toolbar from the keyboard: key 0 selects the first item; a key selects the item
  // with that accelerator (only underlined ones with primaryOnly). True when an item was found.
  bool OpenByKey(char key, bool primaryOnly);
  // The tool-window client sizes a floating resize can take.
  virtual std::vector<TDkFloatingSize> FloatingSizeList();

  // ---- the dockable window's slots
  void ChildControlAt(POINT point, bool& found) override;
  void ComputeSize(bool apply, TDkDockKind kind, SIZE& size, TDkDock* target, bool floating) override;
  void BaseSize(SIZE& size) override;
  void MinShrinkSize(SIZE& size) override;
  void ResizeBegin(int hitCode) override;
  void ResizeEnd() override;
  void ResizeTrack(RECT& newRect, const RECT& startRect) override;
  void ResizeTrackAccept() override;
  void ReadPositionData(TDkPositionStore& store) override;
  void WritePositionData(TDkPositionStore& store) override;

  // ---- platform overrides
  void Loaded() override;
  void AlignControls(cl::TControl* control, RECT& rect) override;
  void ControlListChange(cl::TControl* control, bool inserting) override;
  void InitiateAction() override;
  void WndProc(cl::TMessage& message) override;
  bool HandleDialogKey(WORD key, cl::TShiftState shift) override;
  bool HandleDialogChar(char key, cl::TShiftState shift) override;
  void HintShow(cl::THintInfo& info) override;
  void GetTabOrderList(std::vector<cl::TWinControl*>& list) override;
  void MouseLeave() override;

  // The view's layout parameters for a placement (orientation, chevron size, the two limits).
  TDkViewLimits LimitsFor(TDkDockKind kind, TDkDock* dock);
  // The position updates running (while above 0 child alignment does not arrange).
  int PositionUpdates = 0;
  // Set while the toolbar lays out its view for a placement (the view neither sizes the
  // toolbar nor forgets the dock's length then).
  bool Arranging = false;
  bool ViewReady() const { return view_ != nullptr; }
  // Sets the view's parameters for the present placement.
  void PrepareView();

 protected:
  using TRootMaker = TDkRootItem* (*)(TDkCustomToolbar* toolbar);
  using TChevronMaker = TDkChevronItem* (*)(TDkCustomToolbar* toolbar);
  using TViewMaker = TDkToolbarView* (*)(TDkCustomToolbar* toolbar, TDkCustomItem* root);
  // The themed toolbar gives its own root item, chevron item and view classes.
  TDkCustomToolbar(cl::TComponent* owner, TRootMaker makeRoot, TChevronMaker makeChevron, TViewMaker makeView);

  void Paint() override;
  void MouseDown(cl::TMouseButton button, cl::TShiftState shift, int x, int y) override;
  void MouseMove(cl::TShiftState shift, int x, int y) override;
  void ColorChanged() override;
  void FontChanged() override;
  void ShowHintChanged() override;
  void BeforeDestruction() override;

 private:
  void ApplyViewLimits(const TDkViewLimits& limits);
  TDkDockKind PlacementKind() const;
  void ReleaseParts();
  // Lays the view out again and arranges (or only lays out while the toolbar has no parent).
  void Rearrange();
  void ClearHot();
  void TrackLeave();
  void UpdateShortCutRegistration();
  void SetRedirectHook(bool on);
  void AddControlItem(cl::TControl* control);
  bool HasControlItem(cl::TControl* control) const;
  bool SystemCommand(cl::TMessage& m);
  bool SetCursorMessage(cl::TMessage& m);
  static void SysCharRedirectHook(THookCode code, HWND wnd, WPARAM wParam, LPARAM lParam);

  TDkRootItem* root_ = nullptr;
  TDkChevronItem* chevron_ = nullptr;
  std::unique_ptr<TDkToolbarView, cl::TComponentDeleter> view_;
  std::string chevronHint_;
  bool chevronMoveItems_ = true;
  TDkChevronPriorityForNewItems chevronPriority_ = TDkChevronPriorityForNewItems::dkcpHighest;
  bool menuBar_ = false, processShortCuts_ = false, systemFont_ = true;
  TDkShrinkMode shrinkMode_ = TDkShrinkMode::dksmChevron;
  int floatingWidth_ = 0;
  bool mouseDownLoop_ = false, registered_ = false, redirectHooked_ = false;
  std::unique_ptr<TDkToolbarResizeRecord> resize_;
};

// ---- the shortcut hook over all registered toolbars -------------------------------------------

// Adds a toolbar to the list (a second time changes nothing); the first installs the hook.
void RegisterShortCutToolbar(TDkCustomToolbar* toolbar);
// Removes it; the last removal removes the hook.
void UnregisterShortCutToolbar(TDkCustomToolbar* toolbar);
const std::vector<TDkCustomToolbar*>& ShortCutToolbars();
bool ShortCutHookInstalled();

// The beep of an unmatched Alt key on a menu bar (MessageBeep(0)); tests replace it.
using TBeepFunction = void (*)();
TBeepFunction& MenuBarBeep();

}  // namespace dk
