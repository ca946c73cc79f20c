// What a theme is: the 33 operations every theme answers, the item-state record they receive,
// the view-type codes and the metric ids; and the interface of a system-change listener.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "classlib/controls.h"
#include "classlib/graphics.h"
#include "classlib/imagelist.h"

namespace dk {

using cl::TColor;

// The theme manager's system-change message; wParam 1 colours, 2 metrics, 3 theme (sent in that
// order on every system change), 4 application active, 5 application inactive.
constexpr UINT ThemeNotifyMessage = 0x538;
enum : WPARAM { tnColours = 1, tnMetrics = 2, tnTheme = 3, tnAppActive = 4, tnAppInactive = 5 };

// Receives ThemeNotifyMessage by a direct call (no window message is posted).
class TDkxSystemChangeListener {
 public:
  virtual ~TDkxSystemChangeListener() = default;
  virtual void Dispatch(cl::TMessage& message) = 0;
};

// View types (the answer to the view-type query 0x4ED) and the masks that classify them.
enum : int32_t {
  vtToolbar = 0x1001,
  vtMenuBar = 0x1002,
  vtFloating = 0x0800,
  vtResizable = 0x0400,
  vtEmbeddedButtons = 0x0200,
  vtPopupMenu = 0x2001,
  vtListPopup = 0x2002,
  vtToolBoxPopup = 0x2004,
  vtChevronPopup = 0x2008,
  vtDockPanel = 0x4000,
  vtStatusBar = 0x10000,
  vtToolbarGroup = 0x1000,
  vtPopupGroup = 0x2000,
};
constexpr bool IsMenuBarView(int32_t type) { return (type & vtMenuBar) == vtMenuBar; }
constexpr bool IsPopupMenuView(int32_t type) { return (type & vtPopupMenu) == vtPopupMenu; }

// Ids of IntegerMetric (-1: unknown, or "use the framework's own size" where the caller says so).
enum : int {
  imSplitArrowWidth = 10,
  imDropDownArrowWidth = 20,
  imDropDownArrowMargin = 21,
  imPopupItemGap1 = 32,
  imPopupItemGap2 = 33,
  imMenuSeparatorSize = 35,
  imToolbarSeparatorSize = 50,
  imEditFrameWidth = 60,
};
// Ids of BooleanMetric (false: unknown).
enum : int {
  bmLaysOutPopupItems = 1,
  bmVisualStyles = 5,
  bmDockFillsBackground = 6,
  bmSolidToolbarsOnPicture = 7,
};
// Margin ids of MarginsFor.
enum : int { mgToolbarItem = 1, mgMenuItem = 2, mgStatusPanel = 3 };

// Item options bits.
enum : int32_t {
  ioToolbarStyle = 0x01,
  ioHasSubmenu = 0x04,
  ioSplit = 0x08,
  ioDesigning = 0x10,
  ioAppActive = 0x20,
  ioRadio = 0x40,
};
enum : uint8_t { hvNone = 0, hvKeyboard = 1, hvMouse = 2 };
enum : uint8_t { bpNoDropDown = 0, bpWholeWithArrow = 1, bpSplitMain = 2, bpSplitArrow = 3 };

// The state of one item for one paint call, cleared and filled by the caller.
struct TDkxItemPaintState {
  int32_t ViewType;
  int32_t Options;
  bool Enabled;
  bool Pushed;
  uint8_t Hover;
  bool Selected;
  bool ImageShown;
  int32_t ImageWidth;
  int32_t ImageHeight;
  bool Vertical;
  uint8_t ButtonPart;
  bool SubmenuOpen;
  int32_t ImageColumnWidth;
  uint8_t Reserved[8];
};
static_assert(sizeof(TDkxItemPaintState) == 40, "the item-state record is 40 bytes");

// Drag-handle styles of docked toolbars (the dockable window's property too).
enum TDkDragHandleStyle : int { dhDouble = 0, dhNone = 1, dhSingle = 2 };

// What a toolbar frame is painted from (filled by the toolbar window, zeroed first).
struct TDkxToolbarPaintInfo {
  HWND Window;
  int32_t ViewType;
  bool DockedVertically;
  bool DockAllowsDrag;
  uint8_t BorderStyle;
  int32_t BorderWidth, BorderHeight;  // the theme's ViewBorderSize for the view type
  int32_t ClientWidth, ClientHeight;
  int32_t DragHandleStyle;
  int32_t CloseButtonState;  // 0 none, 1 shown, 3 hot, 5 held down
  int32_t Unused;
  TColor EffectiveColour;
  int32_t Reserved[2];
};
static_assert(sizeof(TDkxToolbarPaintInfo) == 52, "the toolbar record is 52 bytes");

// What a popup frame is painted from.
struct TDkxPopupPaintInfo {
  HWND Window;
  int32_t ViewType;
  RECT ParentItemRect;  // relative to the popup window; empty unless opened from a toolbar item
  int32_t BorderWidth, BorderHeight;
  int32_t Reserved[2];
};
static_assert(sizeof(TDkxPopupPaintInfo) == 40, "the popup record is 40 bytes");

// Caption and frame flags of a floating window or a dock panel.
enum : uint32_t { wfShowCaption = 0x1, wfShowBorder = 0x2, wfActive = 0x4, wfCloseButton = 0x8 };

// What a floating window's frame is painted from (filled by the floating parent, zeroed first).
struct TDkxWindowPaintInfo {
  HWND FrameWindow;
  HWND ToolbarWindow;
  int32_t ViewType;
  int32_t ClientWidth, ClientHeight;
  const char* Caption;  // nullptr: none
  TColor EffectiveColour;
  int32_t CloseButtonState;  // 0 none, 1 shown, 3 hot, 5 held down
  uint32_t Flags;            // wf* bits
};

// A dock panel's caption strip and border (this system has no dock panels).
struct TDkxDockPanelPaintInfo {
  HWND Window;
  int32_t ViewType;
  const char* Caption;
  int32_t CloseButtonState;
  uint32_t Flags;
};

// The button part of an edit-like item (this system has no edit items): kind 1 drop-down,
// 2 spin; state bits below.
enum : int32_t { ebDropDown = 1, ebSpin = 2 };
enum : int32_t { ebsHot = 0x1, ebsPushed = 0x2, ebsUpperPushed = 0x4, ebsLowerPushed = 0x8 };
struct TDkxEditButtonPaintInfo {
  int32_t Kind;
  int32_t State;
};
struct TDkxEditPaintInfo {
  int32_t ButtonWidth;  // 0: no button
  TDkxEditButtonPaintInfo Button;
};

// State bits of DrawStockControl.
enum : int32_t { scChecked = 0x1, scDisabled = 0x2, scHot = 0x4, scPushed = 0x8 };

// A theme: every colour, size and margin question of the themed layer, and every painting.
class TDkxTheme : public TDkxSystemChangeListener {
 public:
  explicit TDkxTheme(const std::string& name) : name_(name) {}
  const std::string& Name() const { return name_; }
  // ThemeNotifyMessage from the registry and the theme manager; nothing by default.
  void Dispatch(cl::TMessage& message) override {}

  using TCanvas = cl::TCanvas;
  using TItem = TDkxItemPaintState;

  virtual POINT ImageShift(TCanvas& canvas, const TItem& item, cl::TImageList* images) = 0;
  virtual TColor ItemColour(const TItem& item) = 0;
  virtual TColor ItemTextColour(const TItem& item) = 0;
  virtual TColor ItemImageBackColour(const TItem& item) = 0;
  virtual void MarginsFor(int id, RECT& margins) = 0;  // left, top, right, bottom
  virtual int PopupShadowKind() = 0;
  virtual void ViewBorderSize(int32_t viewType, POINT& size) = 0;
  virtual TColor ViewColour(int32_t viewType) = 0;
  virtual void ViewMargins(int32_t viewType, RECT& margins) = 0;
  virtual void DrawBackground(TCanvas& canvas, const RECT& dockRect, const RECT& rect, const RECT& clip,
                              TColor colour, bool transparent, int32_t viewType) = 0;
  virtual void DrawButtonFace(TCanvas& canvas, const RECT& rect, const TItem& item) = 0;
  virtual void DrawItemCaption(TCanvas& canvas, const RECT& rect, const TItem& item, const std::string& caption,
                               UINT format, bool rotated) = 0;
  virtual void DrawCheckGlyph(TCanvas& canvas, const RECT& rect, const TItem& item) = 0;
  virtual void DrawChevronGlyph(TCanvas& canvas, const RECT& rect, const TItem& item) = 0;
  virtual void DrawEditFrame(TCanvas& canvas, const RECT& rect, const TItem& item,
                             const TDkxEditPaintInfo& edit) = 0;
  virtual void DrawEditButton(TCanvas& canvas, const RECT& rect, const TItem& item,
                              const TDkxEditButtonPaintInfo& button) = 0;
  virtual void DrawDockBar(TCanvas& canvas, const RECT& clientRect, const RECT& dockRect, int dockPosition) = 0;
  virtual void DrawDockPanelFrame(TCanvas& canvas, const RECT& rect, const TDkxDockPanelPaintInfo& panel) = 0;
  virtual void DrawDropDownArrow(TCanvas& canvas, const RECT& rect, const TItem& item) = 0;
  virtual void DrawFloatingFrame(TCanvas& canvas, const RECT& rect, const TDkxWindowPaintInfo& window) = 0;
  virtual void DrawItemFrame(TCanvas& canvas, const RECT& rect, const TItem& item) = 0;
  virtual void DrawItemImage(TCanvas& canvas, const RECT& rect, const TItem& item, cl::TImageList* images,
                             int index) = 0;
  virtual void DrawWindowButton(TCanvas& canvas, const RECT& rect, const TItem& item, int kind) = 0;
  virtual void DrawMenuItem(TCanvas& canvas, const RECT& rect, const TItem& item) = 0;
  virtual void DrawMenuItemFrame(TCanvas& canvas, const RECT& rect, const TItem& item) = 0;
  virtual void DrawScrollArrow(TCanvas& canvas, const RECT& rect, bool hot, int kind) = 0;
  virtual void DrawPopupFrame(TCanvas& canvas, const RECT& rect, const TDkxPopupPaintInfo& popup) = 0;
  virtual void DrawSeparatorLine(TCanvas& canvas, const RECT& rect, const TItem& item, bool horizontal,
                                 bool lineSeparator) = 0;
  virtual void DrawToolbarFrame(TCanvas& canvas, const RECT& rect, const TDkxToolbarPaintInfo& toolbar) = 0;
  virtual void DrawStockControl(TCanvas& canvas, const RECT& rect, int kind, int state, TColor colour) = 0;
  virtual void DrawStatusBarPart(TCanvas& canvas, const RECT& rect, int part) = 0;
  virtual int IntegerMetric(int id) = 0;
  virtual bool BooleanMetric(int id) = 0;

 private:
  std::string name_;
};

}  // namespace dk
