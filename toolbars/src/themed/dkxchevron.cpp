#include "themed/dkxchevron.h"

#include "classlib/graphics.h"
#include "items/dkview.h"
#include "themed/dkxhelpers.h"
#include "themed/dkxpopup.h"

namespace dk {

std::unique_ptr<TDkItemViewer> TDkxChevronItem::CreateViewer(TDkView* view, int groupLevel) {
  return std::make_unique<TDkxChevronItemViewer>(view, this, groupLevel);
}

TDkPopupWindow* TDkxChevronItem::CreatePopupWindow(cl::TComponent* owner, TDkView* parentView, TDkCustomItem* item,
                                                   bool customizing) {
  return new TDkxChevronPopupWindow(owner, parentView, item, customizing);
}

void TDkxChevronItemViewer::Paint(HDC dc, const RECT& clientRect, bool isSelected, bool isPushed, bool shadow) {
  TDkxTheme* theme = CurrentTheme();
  if (!theme) {
    TDkChevronItemViewer::Paint(dc, clientRect, isSelected, isPushed, shadow);
    return;
  }
  TDkxItemPaintState state{};
  state.ViewType = ViewTypeOf(view_);
  state.Options = ioToolbarStyle;
  state.Enabled = item_->Enabled() || view_->Customizing();
  state.Pushed = isPushed;
  if (isSelected) state.Hover = state.Enabled ? hvMouse : !view_->MouseOverSelected() ? hvKeyboard : hvNone;
  state.Vertical = view_->Orientation() == TDkOrientation::Vertical;
  cl::TCanvas canvas(dc);
  theme->DrawChevronGlyph(canvas, clientRect, state);
}

}  // namespace dk
