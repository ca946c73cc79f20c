// The Default theme's way to the visual styles, element by element: a class whose handle is not
// open, or a part the style does not define, is drawn in the classic look.
#pragma once

#include <windows.h>
#include <uxtheme.h>

#include "platform/uxthemes.h"
#include "theme/thememanager.h"

namespace dk {

// The open handle of the class when visual styles are active and the style defines the part
// (part 0, a class's background, is taken as defined); nullptr: draw classic.
HTHEME StyledPart(TVisualStyleClass c, int part);
// DrawThemeBackground of the part and state; false when it failed (nothing was drawn).
bool DrawStyled(HTHEME theme, HDC dc, int part, int state, const RECT& rect, const RECT* clip = nullptr);

}  // namespace dk
