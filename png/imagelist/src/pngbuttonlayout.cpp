#include "pngbuttonlayout.h"

POINT CalcPngButtonLayout(SIZE glyphSize, SIZE textSize, const RECT& client, UINT biDiFlags, int spacing,
                          int margin, TButtonLayout layout, bool down, bool pressed) {
  if (biDiFlags & kBiDiRight) {
    if (layout == TButtonLayout::blGlyphLeft) {
      layout = TButtonLayout::blGlyphRight;
    } else if (layout == TButtonLayout::blGlyphRight) {
      layout = TButtonLayout::blGlyphLeft;
    }
  }
  const POINT clientSize{client.right - client.left, client.bottom - client.top};
  POINT pos{0, 0};
  const bool horizontal = layout == TButtonLayout::blGlyphLeft || layout == TButtonLayout::blGlyphRight;
  if (horizontal) {
    pos.y = (clientSize.y - glyphSize.cy + 1) / 2;
  } else {
    pos.x = (clientSize.x - glyphSize.cx + 1) / 2;
  }
  if (textSize.cx == 0 || glyphSize.cx == 0) spacing = 0;
  if (margin == -1) {
    const int client1 = horizontal ? clientSize.x : clientSize.y;
    const int glyph1 = horizontal ? glyphSize.cx : glyphSize.cy;
    const int text1 = horizontal ? textSize.cx : textSize.cy;
    if (spacing == -1) {
      margin = (client1 - (glyph1 + text1)) / 3;
    } else {
      margin = (client1 - (glyph1 + spacing + text1)) / 2;
    }
  }
  switch (layout) {
    case TButtonLayout::blGlyphLeft: pos.x = margin; break;
    case TButtonLayout::blGlyphRight: pos.x = clientSize.x - margin - glyphSize.cx; break;
    case TButtonLayout::blGlyphTop: pos.y = margin; break;
    case TButtonLayout::blGlyphBottom: pos.y = clientSize.y - margin - glyphSize.cy; break;
  }
  const int offset = down || pressed ? 1 : 0;
  pos.x += client.left + offset;
  pos.y += client.top + offset;
  return pos;
}
