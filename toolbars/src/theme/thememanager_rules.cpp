// The manager's decisions from what the system answers: no window code.
#include "theme/thememanager.h"

namespace dk {

TDisplayFlags DisplayFlagsFor(int depth, COLORREF buttonFace) {
  TDisplayFlags f{};
  f.LowColour = depth < 12;
  f.WhiteFace = (buttonFace & 0xFFFFFF) == 0xFFFFFF;
  f.PlainDrawing = f.LowColour || f.WhiteFace;
  return f;
}

TFlatMenuChoice FlatMenuChoiceFor(bool systemFlat, int style, TColor toolbarColour, TColor toolbarTextColour) {
  if (systemFlat) {
    if (style == fmNeverFlat) return {false, toolbarColour, toolbarTextColour};
    return {true, cl::clMenu, cl::clMenuText};
  }
  if (style == fmAlwaysFlat) return {true, cl::clWindow, cl::clWindowText};
  return {false, cl::clMenu, cl::clMenuText};
}

}  // namespace dk
