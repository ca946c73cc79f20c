#include <windows.h>

#include <algorithm>
#include <memory>
#include <utility>

#include "platform/dkcommon.h"
#include "platform/dkxutils.h"
#include "platform/sysqueries.h"

namespace dk {

// ---- Optional functions ---------------------------------------------------------------------

namespace {

TDkxOptional g_optional;
HMODULE g_msimg32 = nullptr;  // freed by UnbindOptionalFunctions

}  // namespace

TDkxOptional& DkxOptional() { return g_optional; }

void BindOptionalFunctions() {
  UnbindOptionalFunctions();
  g_optional.UpdateLayeredWindow =
      AsFunction<decltype(g_optional.UpdateLayeredWindow)>(LookupLoaded("user32.dll", "UpdateLayeredWindow"));
  g_msimg32 = SystemQueries().LoadLibrary("msimg32.dll");
  if (g_msimg32) {
    g_optional.AlphaBlend =
        AsFunction<decltype(g_optional.AlphaBlend)>(SystemQueries().Lookup(g_msimg32, "AlphaBlend"));
    if (SystemQueries().Version().Nt)
      g_optional.GradientFill =
          AsFunction<decltype(g_optional.GradientFill)>(SystemQueries().Lookup(g_msimg32, "GradientFill"));
  }
}

void UnbindOptionalFunctions() {
  g_optional = TDkxOptional{};
  TModule freed(std::exchange(g_msimg32, nullptr));
}

// ---- Helper objects -------------------------------------------------------------------------

namespace {

HBITMAP ScreenBitmap(int width, int height) {
  TScreenDC screen(nullptr);
  return CreateCompatibleBitmap(screen.Get(), width, height);
}

// The shared objects. The object itself (and so the font) stays from the first start to the
// end; its contents are made again on every system change.
struct THelpers {
  std::unique_ptr<cl::TBitmap> work[2];
  TGdiBitmap mono;
  std::unique_ptr<TMemoryDC> smallDC;
  TGdiBitmap small;
  std::unique_ptr<TSelectObject> smallSelected;
  cl::TFont smallCaption;

  void Make() {
    for (auto& w : work) {
      w = std::make_unique<cl::TBitmap>();
      w->SetPixelFormat(cl::TPixelFormat::pf32bit);
    }
    mono.Reset(CreateBitmap(8, 8, 1, 1, nullptr));
    smallDC = std::make_unique<TMemoryDC>(nullptr);
    small.Reset(ScreenBitmap(8, 8));
    smallSelected = std::make_unique<TSelectObject>(smallDC->Get(), small.Get());
    NONCLIENTMETRICSA m{};
    m.cbSize = sizeof m;
    if (SystemQueries().SystemParameter(SPI_GETNONCLIENTMETRICS, sizeof m, &m)) {
      smallCaption.SetFromLogFont(m.lfSmCaptionFont);
    } else {
      cl::TFont defaults;
      smallCaption.Assign(&defaults);
    }
  }
  void Free() {
    smallSelected.reset();
    smallDC.reset();
    small.Reset();
    mono.Reset();
    for (auto& w : work) w.reset();
  }
};
THelpers* g_helpers = nullptr;  // owned: made by CreateHelperObjects, freed by FreeHelperObjects
TGradientCache* g_gradients = nullptr;

THelpers& Helpers() {
  if (!g_helpers) CreateHelperObjects();
  return *g_helpers;
}

}  // namespace

void CreateHelperObjects() {
  if (!g_helpers) g_helpers = new THelpers;
  g_helpers->Free();
  g_helpers->Make();
}

void FreeHelperObjects() {
  if (g_helpers) g_helpers->Free();
  delete std::exchange(g_helpers, nullptr);
}

HDC HelperDC() { return g_helpers && g_helpers->smallDC ? g_helpers->smallDC->Get() : nullptr; }

cl::TFont& SmallCaptionFont() { return Helpers().smallCaption; }

TGradientCache& GradientCache() {
  if (!g_gradients) g_gradients = new TGradientCache;
  return *g_gradients;
}

void FreeGradientCache() { delete std::exchange(g_gradients, nullptr); }

TColor MixColoursNearest(TColor first, TColor second, int weight) {
  TColor mixed = MixColours(first, second, weight);
  HDC dc = HelperDC();
  if (!dc) return mixed;
  COLORREF nearest = GetNearestColor(dc, static_cast<COLORREF>(mixed));
  return nearest == CLR_INVALID ? mixed : static_cast<TColor>(nearest);
}

// ---- Pens, brushes, shapes ------------------------------------------------------------------

TGdiPen CreatePenFor(TColor colour) {
  if (colour == cl::clNone) return TGdiPen(CreatePen(PS_NULL, 0, 0));
  return TGdiPen(CreatePen(PS_SOLID, 1, cl::ColorToRGB(colour)));
}

TGdiBrush CreateBrushFor(TColor colour) {
  if (colour == cl::clNone) {
    LOGBRUSH lb{BS_HOLLOW, 0, 0};
    return TGdiBrush(CreateBrushIndirect(&lb));
  }
  return TGdiBrush(CreateSolidBrush(cl::ColorToRGB(colour)));
}

bool FillRectColour(HDC dc, const RECT& rect, TColor colour) {
  if (colour == cl::clNone) return false;
  if (cl::IsSystemColor(colour)) {
    FillRect(dc, &rect, SystemQueries().SysColourBrush(cl::SystemColorIndex(colour)));
  } else {
    TGdiBrush brush = CreateBrushFor(colour);
    FillRect(dc, &rect, brush.Get());
  }
  return true;
}

bool FrameRectColour(HDC dc, RECT& rect, TColor colour, bool shrink) {
  bool drawn = colour != cl::clNone;
  if (drawn) {
    TGdiBrush brush = CreateBrushFor(colour);
    FrameRect(dc, &rect, brush.Get());
  }
  if (shrink) InflateRect(&rect, -1, -1);
  return drawn;
}

void DrawLineColour(HDC dc, int x1, int y1, int x2, int y2, TColor colour) {
  if (colour == cl::clNone) return;
  TGdiPen pen = CreatePenFor(colour);
  TSelectObject selected(dc, pen.Get());
  MoveToEx(dc, x1, y1, nullptr);
  LineTo(dc, x2, y2);
}

void PolylineColour(HDC dc, const POINT* points, int lastIndex, TColor colour) {
  if (colour == cl::clNone || lastIndex < 0) return;
  TGdiPen pen = CreatePenFor(colour);
  TSelectObject selected(dc, pen.Get());
  Polyline(dc, points, lastIndex + 1);
}

void PolygonColour(HDC dc, const POINT* points, int lastIndex, TColor fill, TColor outline) {
  if ((fill == cl::clNone && outline == cl::clNone) || lastIndex < 0) return;
  TGdiPen pen = CreatePenFor(outline);
  TGdiBrush brush = CreateBrushFor(fill);
  TSelectObject penSelected(dc, pen.Get());
  TSelectObject brushSelected(dc, brush.Get());
  Polygon(dc, points, lastIndex + 1);
}

void RoundRectColour(HDC dc, const RECT& rect, int cornerWidth, int cornerHeight, TColor fill, TColor outline) {
  if (fill == cl::clNone && outline == cl::clNone) return;
  TGdiPen pen = CreatePenFor(outline);
  TGdiBrush brush = CreateBrushFor(fill);
  TSelectObject penSelected(dc, pen.Get());
  TSelectObject brushSelected(dc, brush.Get());
  RoundRect(dc, rect.left, rect.top, rect.right, rect.bottom, cornerWidth, cornerHeight);
}

void FillDithered(HDC dc, const RECT& rect, TColor first, TColor second) {
  TSavedDC saved(dc);
  TGdiBrush brush = DitherBrush();
  SetTextColor(dc, cl::ColorToRGB(first));
  SetBkColor(dc, cl::ColorToRGB(second));
  FillRect(dc, &rect, brush.Get());
}

void DrawBevel(HDC dc, RECT& rect, TColor topLeft, bool inner, TColor bottomRight) {
  --rect.right;
  --rect.bottom;
  if (topLeft != cl::clNone) {
    TGdiPen pen = CreatePenFor(topLeft);
    TSelectObject selected(dc, pen.Get());
    MoveToEx(dc, rect.left, rect.bottom, nullptr);
    LineTo(dc, rect.left, rect.top);
    LineTo(dc, rect.right, rect.top);
  }
  if (bottomRight != cl::clNone) {
    TGdiPen pen = CreatePenFor(bottomRight);
    TSelectObject selected(dc, pen.Get());
    MoveToEx(dc, rect.right, rect.top, nullptr);
    LineTo(dc, rect.right, rect.bottom);
    LineTo(dc, rect.left - 1, rect.bottom);
  }
  if (inner) {
    ++rect.left;
    ++rect.top;
  } else {
    --rect.right;
    --rect.bottom;
  }
}

void DrawPatternGlyph(HDC dc, const RECT& rect, int width, int height, TColor colour, const uint16_t pattern[8]) {
  WORD rows[8];
  std::copy(pattern, pattern + 8, rows);
  TGdiBitmap bitmap(CreateBitmap(8, 8, 1, 1, rows));
  TMemoryDC mem(dc);
  if (!bitmap || !mem) return;
  TSelectObject bitmapSelected(mem.Get(), bitmap.Get());
  TSavedDC saved(dc);
  TGdiBrush brush = CreateBrushFor(colour);
  TSelectObject brushSelected(dc, brush.Get());
  SetTextColor(dc, RGB(0, 0, 0));
  SetBkColor(dc, RGB(255, 255, 255));
  int x = (rect.left + rect.right - width + 1) / 2;
  int y = (rect.top + rect.bottom - height + 1) / 2;
  BitBlt(dc, x, y, width, height, mem.Get(), 0, 0, kPatternGlyphRop);
}

void FillLongs(uint32_t* destination, int count, uint32_t value) {
  if (count > 0) std::fill(destination, destination + count, value);
}

void MoveLongs(const uint32_t* source, uint32_t* destination, int count) {
  if (count > 0 && source != destination) std::copy_n(source, count, destination);
}

// ---- Image effects --------------------------------------------------------------------------

namespace {

int R(uint32_t p) { return (p >> 16) & 0xFF; }
int G(uint32_t p) { return (p >> 8) & 0xFF; }
int B(uint32_t p) { return p & 0xFF; }
uint32_t Pixel(int r, int g, int b) {
  return (static_cast<uint32_t>(r) << 16) | (static_cast<uint32_t>(g) << 8) | static_cast<uint32_t>(b);
}

// Copies the destination area into both work bitmaps, draws the image into the second, and
// replaces every pixel the image changed in the first by change(first, second), then copies back.
template <class Change>
void ApplyImageEffect(cl::TCanvas& canvas, const RECT& rect, cl::TImageList& list, int index, Change change) {
  int w = std::min(list.Width(), static_cast<int>(rect.right - rect.left));
  int h = std::min(list.Height(), static_cast<int>(rect.bottom - rect.top));
  if (w <= 0 || h <= 0) return;
  THelpers& helpers = Helpers();
  cl::TBitmap& first = *helpers.work[0];
  cl::TBitmap& second = *helpers.work[1];
  for (cl::TBitmap* b : {&first, &second})
    if (b->Width() < w || b->Height() < h) b->SetSize(std::max(w, b->Width()), std::max(h, b->Height()));
  HDC dst = canvas.Handle();
  for (cl::TBitmap* b : {&first, &second}) BitBlt(b->Canvas().Handle(), 0, 0, w, h, dst, rect.left, rect.top, SRCCOPY);
  list.Draw(second.Canvas(), 0, 0, index, true);
  GdiFlush();
  for (int y = 0; y < h; ++y) {
    auto* a = static_cast<uint32_t*>(first.ScanLine(y));
    auto* b = static_cast<uint32_t*>(second.ScanLine(y));
    for (int x = 0; x < w; ++x)
      if ((a[x] ^ b[x]) & 0xFFFFFF) a[x] = change(a[x] & 0xFFFFFF, b[x] & 0xFFFFFF);
  }
  BitBlt(dst, rect.left, rect.top, w, h, first.Canvas().Handle(), 0, 0, SRCCOPY);
}

}  // namespace

uint32_t ShadowedPixel(uint32_t image) {
  int l = 76 * R(image) + 150 * G(image) + 29 * B(image);
  uint32_t p = image & 0xFFFFFF;
  if (l > 0xFD00)
    p = 0;
  else if (l < 25600)
    p = 0xFFFFFF;
  auto up = [](int v) { return std::min(v + 32, 255); };
  return Pixel(up(R(p)), up(G(p)), up(B(p)));
}

uint32_t BlendedPixel(uint32_t background, uint32_t image, int alpha) {
  auto mix = [alpha](int b, int i) { return (b * (255 - alpha) + i * alpha) / 256; };
  return Pixel(mix(R(background), R(image)), mix(G(background), G(image)), mix(B(background), B(image)));
}

uint32_t TintedPixel(uint32_t destination, uint32_t image, int level) {
  static const int kOffset[3] = {170, 224, 243}, kDivisor[3] = {3, 8, 20};
  level = std::clamp(level, 0, 2);
  int l = (29 * R(image) + 150 * G(image) + 76 * B(image)) / 256;
  int factor = kOffset[level] + l / kDivisor[level];
  auto scale = [factor](int v) { return std::min(v * factor / 256, 255); };
  return Pixel(scale(R(destination)), scale(G(destination)), scale(B(destination)));
}

void DrawImageShadowed(cl::TCanvas& canvas, const RECT& rect, cl::TImageList& list, bool shadow, int index) {
  if (!shadow) {
    list.Draw(canvas, rect.left, rect.top, index, true);
    return;
  }
  ApplyImageEffect(canvas, rect, list, index, [](uint32_t, uint32_t image) { return ShadowedPixel(image); });
}

void DrawImageBlended(cl::TCanvas& canvas, const RECT& rect, cl::TImageList& list, int alpha, TColor background,
                      int index) {
  uint32_t back = ColourToPixel(background) & 0xFFFFFF;
  alpha = std::clamp(alpha, 0, 255);
  ApplyImageEffect(canvas, rect, list, index,
                   [back, alpha](uint32_t, uint32_t image) { return BlendedPixel(back, image, alpha); });
}

void DrawImageTinted(cl::TCanvas& canvas, const RECT& rect, cl::TImageList& list, int level, int index) {
  ApplyImageEffect(canvas, rect, list, index,
                   [level](uint32_t dst, uint32_t image) { return TintedPixel(dst, image, level); });
}

// ---- Gradients ------------------------------------------------------------------------------

void GradientRect(HDC dc, const RECT& rect, TColor start, int direction, TColor end) {
  if (!RectVisible(dc, &rect)) return;
  TColor from = static_cast<TColor>(cl::ColorToRGB(start)), to = static_cast<TColor>(cl::ColorToRGB(end));
  if (g_optional.GradientFill) {
    TRIVERTEX v[2] = {
        {rect.left, rect.top, static_cast<COLOR16>(cl::RedOf(from) << 8), static_cast<COLOR16>(cl::GreenOf(from) << 8),
         static_cast<COLOR16>(cl::BlueOf(from) << 8), 0},
        {rect.right, rect.bottom, static_cast<COLOR16>(cl::RedOf(to) << 8), static_cast<COLOR16>(cl::GreenOf(to) << 8),
         static_cast<COLOR16>(cl::BlueOf(to) << 8), 0}};
    GRADIENT_RECT r{0, 1};
    g_optional.GradientFill(dc, v, 2, &r, 1, direction == 0 ? GRADIENT_FILL_RECT_H : GRADIENT_FILL_RECT_V);
    return;
  }
  int n = direction == 0 ? rect.right - rect.left : rect.bottom - rect.top;
  if (n < 1) return;
  const std::vector<TColor>& table = GradientCache().Table(n, from, to);
  RECT clip;
  if (GetClipBox(dc, &clip) == ERROR) clip = rect;
  int origin = direction == 0 ? rect.left : rect.top;
  int first = std::max(0, static_cast<int>((direction == 0 ? clip.left : clip.top) - origin));
  int last = std::min(n, static_cast<int>((direction == 0 ? clip.right : clip.bottom) - origin));
  for (int i = first; i < last; ++i) {
    RECT band = direction == 0 ? RECT{origin + i, rect.top, origin + i + 1, rect.bottom}
                               : RECT{rect.left, origin + i, rect.right, origin + i + 1};
    TGdiBrush brush(CreateSolidBrush(static_cast<COLORREF>(table[i])));
    FillRect(dc, &band, brush.Get());
  }
}

}  // namespace dk
