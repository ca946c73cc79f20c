// The Default theme: the classic system look (system colours, 3D edges, frame controls, dithers)
// and, element by element, the visual-styles look where the manager's handle of the class is open
// and the style defines the part. Its decisions (colours, metrics, margins, states, the gripper
// and grip-line geometry) are plain functions below, tested without a window.
#pragma once

#include <windows.h>
#include <uxtheme.h>

#include <string>
#include <vector>

#include "theme/dkxtheme.h"

namespace dk {

// Margins by name (MarginsFor and ViewMargins hand them out as a RECT: left, top, right, bottom).
struct TDkxMargins {
  int Left = 0, Right = 0, Top = 0, Bottom = 0;
  bool operator==(const TDkxMargins&) const = default;
};
RECT MarginsRect(const TDkxMargins& m);
// The distance between outer and its content rectangle on each side.
TDkxMargins MarginsBetween(const RECT& outer, const RECT& content);

// What the theme's answers depend on: the manager's flags and menu colours and the theme's own
// colours.
struct TDefaultLook {
  bool VisualStyles = false;
  bool FlatMenus = false;
  TColor MenuColour = cl::clMenu, MenuTextColour = cl::clMenuText;
  TColor BarFace = cl::clBtnFace, StatusFace = cl::clBtnFace, PanelFace = cl::clBtnFace;
};

// ---- Rules (no window code) -----------------------------------------------------------------

// themedSplitArrowWidth: the "TOOLBAR" split drop-down part's width with visual styles, -1 without.
int DefaultIntegerMetric(int id, int themedSplitArrowWidth);
bool DefaultBooleanMetric(int id, bool visualStyles);
TColor DefaultViewColour(const TDefaultLook& look, int32_t viewType);
TColor DefaultItemColour(const TDefaultLook& look, const TDkxItemPaintState& item);
TColor DefaultItemTextColour(const TDefaultLook& look, const TDkxItemPaintState& item);
TColor DefaultItemImageBackColour(const TDefaultLook& look, const TDkxItemPaintState& item);
POINT DefaultImageShift(const TDkxItemPaintState& item);
// The margins without visual styles (id 1 toolbar items, 2 menu items, 3 status panels).
TDkxMargins ClassicMargins(int id);
// The toolbar-item margins when the style's content margins are read: failed reads give 2 each.
TDkxMargins ToolbarItemMargins(bool read, const MARGINS& content);
// fixedFrame, sizingFrame: the system's frame sizes.
POINT DefaultViewBorderSize(int32_t viewType, POINT fixedFrame, POINT sizingFrame);
TDkxMargins DefaultViewMargins(int32_t viewType);
// Bar face blended with the window colour (weight 64).
TColor PanelFaceFor(TColor barFace);

// Hot: enabled and hovered, or disabled and hovered by the keyboard.
bool ItemIsHot(const TDkxItemPaintState& item);
bool IsEmbeddedView(int32_t viewType);
bool IsToolbarStyle(const TDkxItemPaintState& item);
// The "TOOLBAR" part and state of a button face.
int ToolbarButtonPart(const TDkxItemPaintState& item);
int ToolbarButtonState(const TDkxItemPaintState& item);

// Where a docked toolbar's drag handle is: the strip beside (horizontal dock) or above
// (vertical dock) the client area, inside the border.
RECT DragHandleStrip(const RECT& window, const TDkxToolbarPaintInfo& toolbar);
// The visual-styles gripper: a band 6 thick centred across the strip. Its length is the strip's
// (less the close button's square and a pixel when one is shown) rounded down to a multiple of
// 4, plus 2 (3 on horizontal docks); it starts one pixel earlier when bit 1 of the length
// before the rounding is clear (after the rounding that bit is always clear, and after the
// additions always set, so only the length before it tells lengths apart).
RECT RebarGripperRect(const RECT& strip, const TDkxToolbarPaintInfo& toolbar);
// The classic grip: one raised line 3 thick (two for dhDouble), none for dhNone.
std::vector<RECT> ClassicGripLines(const RECT& strip, const TDkxToolbarPaintInfo& toolbar);

// The row of an etched separator line (horizontal) or its column (vertical), with its insets.
RECT SeparatorLineRect(const RECT& rect, const TDkxItemPaintState& item, bool horizontal, bool lineSeparator);

// ---- The theme ------------------------------------------------------------------------------

class TDkxDefaultTheme : public TDkxTheme {
 public:
  explicit TDkxDefaultTheme(const std::string& name);
  ~TDkxDefaultTheme() override;

  // ThemeNotifyMessage 2 refreshes the colours.
  void Dispatch(cl::TMessage& message) override;
  // Bar face and status face from the system (the style's fill colours where it gives them),
  // panel face from bar face.
  virtual void RefreshColours();
  TColor BarFace() const { return barFace_; }
  TColor StatusFace() const { return statusFace_; }
  TColor PanelFace() const { return panelFace_; }

  POINT ImageShift(TCanvas& canvas, const TItem& item, cl::TImageList* images) override;
  TColor ItemColour(const TItem& item) override;
  TColor ItemTextColour(const TItem& item) override;
  TColor ItemImageBackColour(const TItem& item) override;
  void MarginsFor(int id, RECT& margins) override;
  int PopupShadowKind() override;
  void ViewBorderSize(int32_t viewType, POINT& size) override;
  TColor ViewColour(int32_t viewType) override;
  void ViewMargins(int32_t viewType, RECT& margins) override;
  void DrawBackground(TCanvas& canvas, const RECT& dockRect, const RECT& rect, const RECT& clip, TColor colour,
                      bool transparent, int32_t viewType) override;
  void DrawButtonFace(TCanvas& canvas, const RECT& rect, const TItem& item) override;
  void DrawItemCaption(TCanvas& canvas, const RECT& rect, const TItem& item, const std::string& caption, UINT format,
                       bool rotated) override;
  void DrawCheckGlyph(TCanvas& canvas, const RECT& rect, const TItem& item) override;
  void DrawChevronGlyph(TCanvas& canvas, const RECT& rect, const TItem& item) override;
  void DrawEditFrame(TCanvas& canvas, const RECT& rect, const TItem& item, const TDkxEditPaintInfo& edit) override;
  void DrawEditButton(TCanvas& canvas, const RECT& rect, const TItem& item,
                      const TDkxEditButtonPaintInfo& button) override;
  void DrawDockBar(TCanvas& canvas, const RECT& clientRect, const RECT& dockRect, int dockPosition) override;
  void DrawDockPanelFrame(TCanvas& canvas, const RECT& rect, const TDkxDockPanelPaintInfo& panel) override;
  void DrawDropDownArrow(TCanvas& canvas, const RECT& rect, const TItem& item) override;
  void DrawFloatingFrame(TCanvas& canvas, const RECT& rect, const TDkxWindowPaintInfo& window) override;
  void DrawItemFrame(TCanvas& canvas, const RECT& rect, const TItem& item) override;
  void DrawItemImage(TCanvas& canvas, const RECT& rect, const TItem& item, cl::TImageList* images,
                     int index) override;
  void DrawWindowButton(TCanvas& canvas, const RECT& rect, const TItem& item, int kind) override;
  void DrawMenuItem(TCanvas& canvas, const RECT& rect, const TItem& item) override;
  void DrawMenuItemFrame(TCanvas& canvas, const RECT& rect, const TItem& item) override;
  void DrawScrollArrow(TCanvas& canvas, const RECT& rect, bool hot, int kind) override;
  void DrawPopupFrame(TCanvas& canvas, const RECT& rect, const TDkxPopupPaintInfo& popup) override;
  void DrawSeparatorLine(TCanvas& canvas, const RECT& rect, const TItem& item, bool horizontal,
                         bool lineSeparator) override;
  void DrawToolbarFrame(TCanvas& canvas, const RECT& rect, const TDkxToolbarPaintInfo& toolbar) override;
  void DrawStockControl(TCanvas& canvas, const RECT& rect, int kind, int state, TColor colour) override;
  void DrawStatusBarPart(TCanvas& canvas, const RECT& rect, int part) override;
  int IntegerMetric(int id) override;
  bool BooleanMetric(int id) override;

 protected:
  // The inputs of the rules as they are now.
  TDefaultLook Look() const;

 private:
  TColor barFace_ = cl::clBtnFace, statusFace_ = cl::clBtnFace, panelFace_ = cl::clBtnFace;
};

// The caption font of dock panels and floating frames: the system's small caption font, made at
// start-up and freed at shut-down (the platform default before start-up).
void CreateDefaultThemeCaptionFont();
void FreeDefaultThemeCaptionFont();
cl::TFont& DefaultThemeCaptionFont();

// Registers TDkxDefaultTheme as "Default" (start-up, after the themes unit).
constexpr const char* kDefaultThemeName = "Default";
void RegisterDefaultTheme();

}  // namespace dk
