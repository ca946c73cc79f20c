// What the themed layer's windows share: the current theme, the list of controls told about theme
// changes, the view-type and colour queries, the parent background, frame recalculation, the
// state flags of an item record and the image column of menus.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "classlib/controls.h"
#include "theme/dkxtheme.h"

namespace dk {

class TDkView;
class TDkItemViewer;
struct TDkPopupPosition;

// The theme every themed control paints with (set by the theme switch; nullptr before). Themed
// viewers paint the plain look while there is none.
TDkxTheme* CurrentTheme();
void SetCurrentTheme(TDkxTheme* theme);

// The view-type query (0x4ED) and the colour query (0x4EE) of the themed windows. They are
// answered by a virtual call on our own control objects only: a standard control gives numbers
// in that range meanings of its own, so a window of another kind counts as not answering.
constexpr UINT ViewTypeQueryMessage = 0x4ED;
constexpr UINT ColourQueryMessage = 0x4EE;
class TDkxThemedControl {
 public:
  virtual ~TDkxThemedControl() = default;
  // The view-type code of the window (0 when it has none).
  virtual int32_t ViewTypeQuery() = 0;
  // The colour really painted; false when the window does not tell it.
  virtual bool ColourQuery(TColor& colour) { return false; }
};

// The controls told about theme changes, in joining order, each once.
void AddThemeNotify(cl::TControl* control);
void RemoveThemeNotify(cl::TControl* control);
const std::vector<cl::TControl*>& ThemeNotifyControls();

int32_t ViewTypeOf(const TDkView* view);
int32_t WindowViewTypeOf(cl::TControl* control);
// Nothing: button face; a window answering the colour query: its colour; else the control's Color.
TColor EffectiveColour(cl::TControl* control);
// Paints what lies behind control into dc (control coordinates) over rect: the parent's erase, a
// dock's own background, a tab sheet's body with visual styles, or the parent's colour.
void PaintParentBackground(cl::TControl* control, HDC dc, const RECT& rect);
// Re-applies the client size, has the system recompute the frame and invalidates.
void RecalcFrame(cl::TWinControl* control);
// Redraws frame and background of a control with a window.
void RedrawFrame(cl::TWinControl* control);

// 1 disabled, 2 mouse hover, 4 pushed, 8 selected.
int ItemStateFlags(const TDkxItemPaintState& state);

// The image column of menus: max(text height + leading + a, image height + a) x (image width + a)
// div (image height + a), a the top and bottom menu-item margins; the divisor is at least 1.
int MenuImageColumnWidthFor(int imageWidth, int imageHeight, int textHeight, int externalLeading, int margins);
// The same for a viewer: its image list's size (16 x 16 without one), its view's font and the
// current theme's menu-item margins.
int MenuImageColumnWidth(const TDkItemViewer* viewer);

// The themed positioning of items' popups around the plain one (base): when the theme lays popup
// items out itself (BooleanMetric 1), a submenu takes its border offsets into the position at
// once, any other popup overlaps its parent item's edge by one pixel; then the shadow is asked
// for unless the popup's view type is a list popup's.
void ThemedPopupPosition(TDkPopupPosition& position, bool themeLaysOut, int32_t popupViewType,
                         const std::function<void(TDkPopupPosition&)>& base);

}  // namespace dk
