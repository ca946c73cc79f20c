#include "themed/dkxstatusbarhelpers.h"

namespace dk {

TDkxItemPaintState ItemStateForFlags(int flags) {
  TDkxItemPaintState s{};
  switch ((flags >> 8) & 0xF) {
    case 0:
      s.ViewType = vtToolbarGroup;
      s.Options = ioToolbarStyle;
      break;
    case 1:
      s.ViewType = vtDockPanel;
      break;
    case 2:
      s.ViewType = vtStatusBar;
      break;
    default:
      break;
  }
  s.Enabled = (flags & tfDisabled) == 0;
  s.Pushed = (flags & tfPushed) != 0;
  s.Hover = (flags & tfHover) ? hvMouse : hvNone;
  s.Selected = (flags & tfSelected) != 0;
  return s;
}

TColor ThemeTextColour(TDkxTheme& theme, int flags) { return theme.ItemTextColour(ItemStateForFlags(flags)); }

void ThemeDrawText(TDkxTheme& theme, cl::TCanvas& canvas, const RECT& rect, const std::string& text, UINT format,
                   int flags) {
  theme.DrawItemCaption(canvas, rect, ItemStateForFlags(flags), text, format, false);
}

void ThemeDrawImage(TDkxTheme& theme, cl::TCanvas& canvas, int x, int y, cl::TImageList* images, int index,
                    int flags) {
  if (!images) return;
  TDkxItemPaintState s = ItemStateForFlags(flags);
  s.ImageShown = true;
  s.ImageWidth = images->Width();
  s.ImageHeight = images->Height();
  theme.DrawItemImage(canvas, RECT{x, y, x + images->Width(), y + images->Height()}, s, images, index);
}

}  // namespace dk
