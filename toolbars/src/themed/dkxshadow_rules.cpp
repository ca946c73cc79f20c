// Shadow placement, strip layout and alpha values: no window code.
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "themed/dkxshadow.h"

namespace dk {

namespace {

bool Empty(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }

void Put(TShadowPlacement& p, int slot, LONG left, LONG top, LONG right, LONG bottom, uint8_t corners) {
  RECT r{left, top, right, bottom};
  if (Empty(r)) return;  // a popup or opener smaller than the shadow leaves no room for it
  p[slot] = TShadowStrip{true, r, corners};
}

}  // namespace

TShadowPlacement PlaceShadows(const RECT& popup, const RECT& opener, int s) {
  TShadowPlacement p{};
  const bool hasPopup = !Empty(popup), hasOpener = !Empty(opener);
  if (!hasPopup && !hasOpener) return p;
  if (hasPopup != hasOpener) {
    const RECT& r = hasPopup ? popup : opener;
    Put(p, ssVert1, r.right, r.top + s, r.right + s, r.bottom, shStartCorner);
    Put(p, ssHorz1, r.left + s, r.bottom, r.right + s, r.bottom + s, shStartCorner | shEndCorner);
    return p;
  }
  const bool sideBySide = popup.top + 2 < opener.bottom && opener.top < popup.bottom - 2;
  if (sideBySide) {
    if (popup.left + 2 < opener.right && opener.left < popup.right - 2) return p;  // they overlap
    RECT a = popup, b = opener;
    if (b.left < a.left) std::swap(a, b);
    if (a.top + s < b.top) Put(p, ssVert1, a.right, a.top + s, a.right + s, b.top, shStartCorner);
    Put(p, ssVert2, b.right, b.top + s, b.right + s, b.bottom + s, shStartCorner | shEndCorner);
    Put(p, ssHorz1, a.left + s, a.bottom, a.right, a.bottom + s, shStartCorner);
    if (b.bottom < a.bottom) Put(p, ssVert3, a.right, b.bottom, a.right + s, a.bottom + s, shStartCorner | shEndCorner);
    if (a.bottom + s < b.bottom)
      Put(p, ssHorz2, b.left + s, b.bottom, b.right, b.bottom + s, shStartCorner);
    else
      Put(p, ssHorz2, b.left, b.bottom, b.right, b.bottom + s, 0);
    return p;
  }
  RECT u = popup, l = opener;
  if (l.top < u.top) std::swap(u, l);
  if (u.left + s < l.left) Put(p, ssHorz1, u.left + s, u.bottom, l.left, u.bottom + s, shStartCorner);
  Put(p, ssHorz2, l.left + s, l.bottom, l.right + s, l.bottom + s, shStartCorner | shEndCorner);
  Put(p, ssVert1, u.right, u.top + s, u.right + s, u.bottom, shStartCorner);
  if (l.right < u.right) Put(p, ssHorz3, l.right, u.bottom, u.right + s, u.bottom + s, shStartCorner | shEndCorner);
  if (u.right + s < l.right)
    Put(p, ssVert2, l.right, l.top + s, l.right + s, l.bottom, shStartCorner);
  else
    Put(p, ssVert2, l.right, l.top + 1, l.right + s, l.bottom, 0);
  return p;
}

bool UsesDrawnShadows(int kind, const TOsVersion& v) { return kind == 2 || (kind == 3 && v.Nt && v.Major >= 5); }

int EffectiveShadowSize(int size, bool plain, bool canBlend) { return plain || !canBlend ? size / 2 : size; }

TShadowMode ShadowModeFor(bool plain, bool hasLayeredUpdate, bool hasAlphaBlend) {
  if (plain) return smPlain;
  if (hasLayeredUpdate && hasAlphaBlend) return smLayered;
  return hasAlphaBlend ? smBlend : smPlain;
}

TShadowStripLayout ShadowStripLayout(int length, int thickness, uint8_t corners) {
  TShadowStripLayout l;
  l.StartCorner = (corners & shStartCorner) ? thickness : 0;
  l.EndCorner = (corners & shEndCorner) ? thickness : 0;
  if (length < l.StartCorner + l.EndCorner) {
    if (l.StartCorner && l.EndCorner)
      l.StartCorner = l.EndCorner = length / 2;
    else if (l.StartCorner)
      l.StartCorner = length;
    else
      l.EndCorner = length;
  }
  l.Straight = std::max(0, length - l.StartCorner - l.EndCorner);
  return l;
}

int StraightAlpha(int pos, int extent) { return extent > 0 ? 255 - pos * 256 / extent : 0; }

int CornerAlpha(int b, int d, int m) {
  if (m <= 0) return 0;
  const int e = ((std::max(b, d) + b + d) * 128) / m;
  return e > 254 ? 0 : 255 - e;
}

namespace {

enum class TCorner { Start, End };

// Alpha at (x, y) of a corner region w x h of a horizontal or vertical strip.
int CornerPixel(TCorner corner, bool horizontal, int x, int y, int w, int h) {
  const int m = std::max(w, h);
  int b, d;
  if (corner == TCorner::End) {
    b = std::abs(x + m - w);
    d = std::abs(y + m - h);
  } else if (horizontal) {
    b = std::abs(x - m + 1);
    d = std::abs(y + m - h);
  } else {
    b = std::abs(x + m - w);
    d = std::abs(y - m + 1);
  }
  return CornerAlpha(b, d, m);
}

uint32_t AlphaPixel(int alpha) { return static_cast<uint32_t>(std::clamp(alpha, 0, 255)) << 24; }

}  // namespace

void FillShadowAlpha(uint32_t* pixels, int width, int height, bool horizontal, uint8_t corners) {
  if (width <= 0 || height <= 0) return;
  const int length = horizontal ? width : height, thickness = horizontal ? height : width;
  const TShadowStripLayout l = ShadowStripLayout(length, thickness, corners);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const int along = horizontal ? x : y;
      int alpha;
      if (along < l.StartCorner) {
        alpha = horizontal ? CornerPixel(TCorner::Start, true, x, y, l.StartCorner, height)
                           : CornerPixel(TCorner::Start, false, x, y, width, l.StartCorner);
      } else if (along >= l.StartCorner + l.Straight) {
        const int offset = l.StartCorner + l.Straight;
        alpha = horizontal ? CornerPixel(TCorner::End, true, x - offset, y, l.EndCorner, height)
                           : CornerPixel(TCorner::End, false, x, y - offset, width, l.EndCorner);
      } else {
        alpha = horizontal ? StraightAlpha(y, height) : StraightAlpha(x, width);
      }
      pixels[y * width + x] = AlphaPixel(alpha);
    }
}

}  // namespace dk
