// The dock: the strip along one edge of a form that holds dockable windows in rows, lays them out
// (dkdock_layout.h), sizes itself to its rows, draws its bound lines in its non-client area and
// an optional background shared with the windows on it.
#pragma once

#include <windows.h>

#include <functional>
#include <vector>

#include "classlib/controls.h"
#include "dock/dkdock_layout.h"

namespace dk {

class TDkCustomDockableWindow;
class TDkDock;

enum class TDkDockPosition { dpTop, dpBottom, dpLeft, dpRight };
// TDkDockBoundLines: a set of these bits.
enum : unsigned { blTop = 1, blBottom = 2, blLeft = 4, blRight = 8 };
using TDkDockBoundLines = unsigned;

using TDkInsertRemoveEvent = std::function<void(cl::TObject* sender, bool inserting, TDkCustomDockableWindow* bar)>;
using TDkRequestDockEvent = std::function<void(cl::TObject* sender, TDkCustomDockableWindow* bar, bool& accept)>;

// A change method a background calls; listeners are told apart by Code and Data.
struct TDkChangeMethod {
  void (*Code)(void* data) = nullptr;
  void* Data = nullptr;
  bool operator==(const TDkChangeMethod& o) const { return Code == o.Code && Data == o.Data; }
  void operator()() const {
    if (Code) Code(Data);
  }
};

// A background a dock (and the windows on it) can show. Rect is where the whole pattern lies in
// the DC's terms; the DC's clipping limits what is drawn.
class TDkBasicBackground : public cl::TComponent {
 public:
  using cl::TComponent::TComponent;
  virtual void DrawBackgroundRect(HDC dc, const RECT& rect) = 0;
  virtual HPALETTE BackgroundPalette() = 0;
  virtual void AddChangeListener(const TDkChangeMethod& method) = 0;
  virtual void SysColorsChanged() = 0;
  virtual void RemoveChangeListener(const TDkChangeMethod& method) = 0;
  virtual bool DrawsBackground() = 0;
};

class TDkDock : public cl::TCustomControl {
 public:
  explicit TDkDock(cl::TComponent* owner);
  ~TDkDock() override;

  // ---- virtual operations
  virtual bool AcceptsBar(TDkCustomDockableWindow* bar);
  virtual void PaintBackground(HDC dc, const RECT& rect);
  virtual bool HasBackground();
  virtual void LayoutBars();
  // The colour the frame and a background-less erase are filled with (Color).
  virtual cl::TColor PaintColour() { return Color(); }

  // ---- properties
  TDkDockPosition Position() const { return position_; }
  // EInvalidOperation when it changes while the dock has child controls.
  void SetPosition(TDkDockPosition value);
  bool IsVertical() const { return position_ == TDkDockPosition::dpLeft || position_ == TDkDockPosition::dpRight; }
  bool AllowDrag() const { return allowDrag_; }
  void SetAllowDrag(bool value);
  TDkDockBoundLines BoundLines() const { return boundLines_; }
  void SetBoundLines(TDkDockBoundLines value);
  TDkBasicBackground* Background() const { return background_; }
  void SetBackground(TDkBasicBackground* value);
  bool BackgroundOnToolbars() const { return backgroundOnToolbars_; }
  void SetBackgroundOnToolbars(bool value);
  bool FixAlign() const { return fixAlign_; }
  void SetFixAlign(bool value);
  // Transient: the next layout writes rows and offsets back into DockRow/DockPos.
  bool StorePlacement = false;
  bool LimitToOneRow() const { return limitToOneRow_; }
  void SetLimitToOneRow(bool value);
  TDkInsertRemoveEvent OnInsertRemoveBar;
  TDkRequestDockEvent OnRequestDock;

  // ---- layout lock
  void BeginLayoutLock() { ++layoutLock_; }
  void EndLayoutLock();
  int LayoutLock() const { return layoutLock_; }
  bool LayoutPending() const { return layoutPending_; }
  int LayoutCount() const { return layoutCount_; }

  // The pixels the bound lines take across (left and right lines) and down (top and bottom).
  int BoundExtraWidth() const { return boundExtraWidth_; }
  int BoundExtraHeight() const { return boundExtraHeight_; }

  // ---- members
  const std::vector<TDkCustomDockableWindow*>& MemberBars() const { return memberBars_; }
  int ShownBarCount() const { return static_cast<int>(shownBars_.size()); }
  TDkCustomDockableWindow* ShownBar(int index) const { return shownBars_.at(index); }
  // Bar's parent is this dock and Bar is visible.
  bool BarShownOnDock(TDkCustomDockableWindow* bar) const;
  bool HasShownBars() const;
  // The largest thickness among the shown windows of row (0 for a negative row).
  int RowThickness(int row, bool& fullSizeRow) const;
  // The largest stored thickness (RowThicknessStored) of the shown windows of row other than bar.
  int RowThicknessWithout(int row, TDkCustomDockableWindow* bar) const;
  // The row that holds coordinate (across the rows, client terms), or one past the highest.
  int RowAt(int coordinate) const;
  // The largest DockRow (effective: EffectiveRow) of the members; -1 without members.
  int HighestRow(bool effective) const;
  // Copies every shown window's effective row and offset into DockRow and DockPos.
  void StorePositions();
  void ChangeMembership(TDkCustomDockableWindow* bar, bool insert);
  void UpdateShown(TDkCustomDockableWindow* bar, bool forceRemove);
  // Invalidates the dock and the whole window of every shown window.
  void RepaintBackgrounds();
  // The rectangle to give PaintBackground for a DC whose origin lies at origin (dock window
  // coordinates, frame included), so that the pattern continues across the docks of the parent.
  RECT BackgroundRectAt(POINT origin);
  HPALETTE GetPalette();

  // ---- platform overrides
  RECT ClientRect() override;
  void AlignControls(cl::TControl* control, RECT& rect) override;
  void SetParent(cl::TWinControl* parent) override;
  void Loaded() override;
  void WndProc(cl::TMessage& message) override;
  bool HandleDialogKey(WORD key, cl::TShiftState shift) override;
  bool HandleDialogChar(char key, cl::TShiftState shift) override;
  void SysColorChange() override;

  // Paints the bound lines and the rest of the non-client area into a window DC (origin at the
  // window's top-left).
  void DrawNonClient(HDC dc);

 protected:
  void CreateParams(cl::TCreateParams& params) override;
  void Notification(cl::TComponent* component, cl::TOperation operation) override;
  void BeforeDestruction() override;
  // The members that take the keyboard forwarding (menu events, floating, showing, enabled).
  std::vector<TDkCustomDockableWindow*> ForwardTargets() const;

 private:
  static void BackgroundChanged(void* dock);
  void ComputeBoundExtra();
  void RecalcBarFrames();
  void ResizeToThickness(int thickness);
  void EraseWithBackground(HDC dc);
  void SortShownBars();

  TDkDockPosition position_ = TDkDockPosition::dpTop;
  bool allowDrag_ = true;
  TDkDockBoundLines boundLines_ = 0;
  TDkBasicBackground* background_ = nullptr;
  bool backgroundOnToolbars_ = true;
  bool fixAlign_ = false;
  bool limitToOneRow_ = false;
  int layoutLock_ = 0;
  bool layoutPending_ = false;
  int boundExtraWidth_ = 0, boundExtraHeight_ = 0;
  int layoutCount_ = 0;
  std::vector<TDkCustomDockableWindow*> memberBars_;
  std::vector<TDkCustomDockableWindow*> shownBars_;
};

// The dock a control sits on directly (its parent), or nullptr.
TDkDock* DockOf(cl::TControl* control);

}  // namespace dk
