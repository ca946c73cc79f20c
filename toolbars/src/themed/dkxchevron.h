// The themed chevron item: painted by the theme, its popup a themed chevron popup.
#pragma once

#include "toolbar/dkchevron.h"

namespace dk {

class TDkxChevronItem : public TDkChevronItem {
 public:
  using TDkChevronItem::TDkChevronItem;
  std::unique_ptr<TDkItemViewer> CreateViewer(TDkView* view, int groupLevel) override;
  TDkPopupWindow* CreatePopupWindow(cl::TComponent* owner, TDkView* parentView, TDkCustomItem* item,
                                    bool customizing) override;
};

class TDkxChevronItemViewer : public TDkChevronItemViewer {
 public:
  using TDkChevronItemViewer::TDkChevronItemViewer;
  void Paint(HDC dc, const RECT& clientRect, bool isSelected, bool isPushed, bool useDisabledShadow) override;
};

}  // namespace dk
