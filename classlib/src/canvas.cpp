// Font, brush, pen and canvas over GDI.
#include <algorithm>
#include <cstring>

#include "classlib/graphics.h"
#include "classlib/handles.h"

namespace cl {

namespace {

int ScreenPPI() {
  static int ppi = [] {
    TScreenDC dc;
    int v = dc ? GetDeviceCaps(dc.Get(), LOGPIXELSY) : 96;
    return v > 0 ? v : 96;
  }();
  return ppi;
}

template <typename H>
void DeleteHandle(H& h) {
  if (h) DeleteObject(h);
  h = nullptr;
}

}  // namespace

uint32_t ColorToRGB(TColor color) {
  if (color == clNone || color == clDefault) return 0;
  if (color < 0) return GetSysColor(SystemColorIndex(color));
  return static_cast<uint32_t>(color) & 0xFFFFFF;
}

void TGraphicsObject::Changed() {
  if (OnChange) OnChange(this);
}

TFont::TFont() : ppi_(ScreenPPI()) { height_ = FontHeightFromSize(8, ppi_); }

TFont::~TFont() { DeleteHandle(handle_); }

void TFont::SetName(const std::string& name) {
  if (name.empty() || name == name_) return;
  name_ = name.substr(0, LF_FACESIZE - 1);
  Changed();
}

void TFont::SetHeight(int height) {
  if (height == height_) return;
  height_ = height;
  Changed();
}

void TFont::SetStyle(TFontStyles style) {
  style &= fsBold | fsItalic | fsUnderline | fsStrikeOut;
  if (style == style_) return;
  style_ = style;
  Changed();
}

void TFont::SetColor(TColor color) {
  if (color == color_) return;
  color_ = color;
  if (OnChange) OnChange(this);  // the handle does not depend on the colour
}

void TFont::SetCharset(BYTE charset) {
  if (charset == charset_) return;
  charset_ = charset;
  Changed();
}

void TFont::Changed() {
  // Listeners deselect the old handle (or take the new one) before the old one is freed.
  HFONT old = handle_;
  handle_ = nullptr;
  if (OnChange) OnChange(this);
  if (old) DeleteObject(old);
}

LOGFONTA TFont::ToLogFont() const {
  LOGFONTA lf{};
  lf.lfHeight = height_;
  lf.lfWeight = (style_ & fsBold) ? FW_BOLD : FW_NORMAL;
  lf.lfItalic = (style_ & fsItalic) ? 1 : 0;
  lf.lfUnderline = (style_ & fsUnderline) ? 1 : 0;
  lf.lfStrikeOut = (style_ & fsStrikeOut) ? 1 : 0;
  lf.lfCharSet = charset_;
  lf.lfOutPrecision = OUT_DEFAULT_PRECIS;
  lf.lfClipPrecision = CLIP_DEFAULT_PRECIS;
  lf.lfQuality = DEFAULT_QUALITY;
  lf.lfPitchAndFamily = DEFAULT_PITCH;
  std::strncpy(lf.lfFaceName, name_.c_str(), LF_FACESIZE - 1);
  return lf;
}

void TFont::SetFromLogFont(const LOGFONTA& lf) {
  char face[LF_FACESIZE + 1] = {};
  std::memcpy(face, lf.lfFaceName, LF_FACESIZE);
  name_ = face;
  height_ = lf.lfHeight;
  style_ = (lf.lfWeight >= FW_BOLD ? fsBold : 0) | (lf.lfItalic ? fsItalic : 0) |
           (lf.lfUnderline ? fsUnderline : 0) | (lf.lfStrikeOut ? fsStrikeOut : 0);
  charset_ = lf.lfCharSet;
  Changed();
}

HFONT TFont::Handle() {
  if (!handle_) {
    LOGFONTA lf = ToLogFont();
    handle_ = CreateFontIndirectA(&lf);
  }
  return handle_;
}

void TFont::Assign(const TPersistent* source) {
  if (auto* f = dynamic_cast<const TFont*>(source)) {
    name_ = f->name_;
    // The same size in points on this device.
    height_ = f->ppi_ == ppi_ ? f->height_ : FontHeightFromSize(f->Size(), ppi_);
    style_ = f->style_;
    color_ = f->color_;
    charset_ = f->charset_;
    Changed();
    return;
  }
  TPersistent::Assign(source);
}

TBrush::~TBrush() { DeleteHandle(handle_); }

void TBrush::SetColor(TColor color) {
  if (color == color_) return;
  color_ = color;
  if (style_ == TBrushStyle::bsClear) style_ = TBrushStyle::bsSolid;
  Changed();
}

void TBrush::SetStyle(TBrushStyle style) {
  if (style == style_) return;
  style_ = style;
  Changed();
}

void TBrush::Changed() {
  HBRUSH old = handle_;
  handle_ = nullptr;
  if (OnChange) OnChange(this);
  if (old) DeleteObject(old);
}

HBRUSH TBrush::Handle() {
  if (!handle_) {
    LOGBRUSH lb{};
    lb.lbColor = ColorToRGB(color_);
    switch (style_) {
      case TBrushStyle::bsSolid: lb.lbStyle = BS_SOLID; break;
      case TBrushStyle::bsClear: lb.lbStyle = BS_HOLLOW; break;
      default:
        lb.lbStyle = BS_HATCHED;
        lb.lbHatch = static_cast<int>(style_) - static_cast<int>(TBrushStyle::bsHorizontal);
        break;
    }
    handle_ = CreateBrushIndirect(&lb);
  }
  return handle_;
}

void TBrush::Assign(const TPersistent* source) {
  if (auto* b = dynamic_cast<const TBrush*>(source)) {
    color_ = b->color_;
    style_ = b->style_;
    Changed();
    return;
  }
  TPersistent::Assign(source);
}

TPen::~TPen() { DeleteHandle(handle_); }

void TPen::SetColor(TColor color) {
  if (color == color_) return;
  color_ = color;
  Changed();
}

void TPen::SetWidth(int width) {
  if (width == width_ || width < 0) return;
  width_ = width;
  Changed();
}

void TPen::SetStyle(TPenStyle style) {
  if (style == style_) return;
  style_ = style;
  Changed();
}

void TPen::SetMode(TPenMode mode) {
  if (mode == mode_) return;
  mode_ = mode;
  if (OnChange) OnChange(this);
}

void TPen::Changed() {
  HPEN old = handle_;
  handle_ = nullptr;
  if (OnChange) OnChange(this);
  if (old) DeleteObject(old);
}

HPEN TPen::Handle() {
  if (!handle_) {
    static const int styles[] = {PS_SOLID, PS_DASH, PS_DOT, PS_DASHDOT, PS_DASHDOTDOT, PS_NULL, PS_INSIDEFRAME};
    handle_ = CreatePen(styles[static_cast<int>(style_)], width_, ColorToRGB(color_));
  }
  return handle_;
}

void TPen::Assign(const TPersistent* source) {
  if (auto* p = dynamic_cast<const TPen*>(source)) {
    color_ = p->color_;
    width_ = p->width_;
    style_ = p->style_;
    mode_ = p->mode_;
    Changed();
    return;
  }
  TPersistent::Assign(source);
}

TCanvas::TCanvas() {
  font_.OnChange = [this](TObject*) {
    if (dc_ && oldFont_) SelectObject(dc_, oldFont_);
    oldFont_ = nullptr;
    fontOk_ = false;
  };
  brush_.OnChange = [this](TObject*) {
    if (dc_ && oldBrush_) SelectObject(dc_, oldBrush_);
    oldBrush_ = nullptr;
    brushOk_ = false;
  };
  pen_.OnChange = [this](TObject*) {
    if (dc_ && oldPen_) SelectObject(dc_, oldPen_);
    oldPen_ = nullptr;
    penOk_ = false;
  };
}

TCanvas::TCanvas(HDC dc) : TCanvas() { SetHandle(dc); }

TCanvas::~TCanvas() { DeselectObjects(); }

HDC TCanvas::Handle() {
  if (!dc_) CreateHandle();
  if (!dc_) throw EInvalidOperation("Canvas does not allow drawing");
  return dc_;
}

void TCanvas::SetHandle(HDC dc) {
  if (dc == dc_) return;
  DeselectObjects();
  dc_ = dc;
  if (dc_) {
    int ppi = GetDeviceCaps(dc_, LOGPIXELSY);
    font_.SetPixelsPerInch(ppi > 0 ? ppi : 96);
  }
}

void TCanvas::DeselectObjects() {
  if (dc_) {
    if (oldFont_) SelectObject(dc_, oldFont_);
    if (oldBrush_) SelectObject(dc_, oldBrush_);
    if (oldPen_) SelectObject(dc_, oldPen_);
  }
  oldFont_ = oldBrush_ = oldPen_ = nullptr;
  fontOk_ = brushOk_ = penOk_ = false;
}

void TCanvas::RequireFont() {
  HDC dc = Handle();
  if (!fontOk_) {
    HGDIOBJ old = SelectObject(dc, font_.Handle());
    if (!oldFont_) oldFont_ = old;
    fontOk_ = true;
  }
  SetTextColor(dc, ColorToRGB(font_.Color()));
}

void TCanvas::RequireBrush() {
  HDC dc = Handle();
  if (!brushOk_) {
    HGDIOBJ old = SelectObject(dc, brush_.Handle());
    if (!oldBrush_) oldBrush_ = old;
    brushOk_ = true;
  }
  if (brush_.Style() == TBrushStyle::bsClear) {
    SetBkMode(dc, TRANSPARENT);
  } else {
    SetBkMode(dc, OPAQUE);
    SetBkColor(dc, ColorToRGB(brush_.Color()));
  }
}

void TCanvas::RequirePen() {
  HDC dc = Handle();
  if (!penOk_) {
    HGDIOBJ old = SelectObject(dc, pen_.Handle());
    if (!oldPen_) oldPen_ = old;
    penOk_ = true;
  }
  static const int rops[] = {R2_COPYPEN, R2_XORPEN, R2_NOT, R2_MERGEPEN, R2_MASKPEN, R2_NOTXORPEN};
  SetROP2(dc, rops[static_cast<int>(pen_.Mode())]);
}

void TCanvas::RequireAll() {
  RequireFont();
  RequireBrush();
  RequirePen();
}

void TCanvas::Changing() {
  if (OnChanging) OnChanging(this);
}

void TCanvas::Changed() {
  if (OnChange) OnChange(this);
}

void TCanvas::TextOut(int x, int y, std::string_view text) {
  Changing();
  RequireFont();
  RequireBrush();
  ExtTextOutA(dc_, x, y, 0, nullptr, text.data(), static_cast<UINT>(text.size()), nullptr);
  MoveToEx(dc_, x + TextWidth(text), y, nullptr);
  Changed();
}

void TCanvas::TextRect(const RECT& rect, int x, int y, std::string_view text) {
  Changing();
  RequireFont();
  RequireBrush();
  UINT opts = ETO_CLIPPED | (brush_.Style() != TBrushStyle::bsClear ? ETO_OPAQUE : 0);
  ExtTextOutA(dc_, x, y, opts, &rect, text.data(), static_cast<UINT>(text.size()), nullptr);
  Changed();
}

SIZE TCanvas::TextExtent(std::string_view text) {
  RequireFont();
  SIZE s{0, 0};
  GetTextExtentPoint32A(dc_, text.data(), static_cast<int>(text.size()), &s);
  return s;
}

int TCanvas::DrawText(std::string_view text, RECT& rect, UINT format) {
  Changing();
  RequireFont();
  RequireBrush();
  int h = ::DrawTextA(dc_, text.data(), static_cast<int>(text.size()), &rect, format);
  Changed();
  return h;
}

void TCanvas::MoveTo(int x, int y) { MoveToEx(Handle(), x, y, nullptr); }

void TCanvas::LineTo(int x, int y) {
  Changing();
  RequirePen();
  RequireBrush();
  ::LineTo(dc_, x, y);
  Changed();
}

POINT TCanvas::PenPos() {
  POINT p{};
  GetCurrentPositionEx(Handle(), &p);
  return p;
}

void TCanvas::FillRect(const RECT& rect) {
  Changing();
  RequireBrush();
  ::FillRect(dc_, &rect, brush_.Handle());
  Changed();
}

void TCanvas::FrameRect(const RECT& rect) {
  Changing();
  RequireBrush();
  ::FrameRect(dc_, &rect, brush_.Handle());
  Changed();
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  Changing();
  RequirePen();
  RequireBrush();
  ::Rectangle(dc_, x1, y1, x2, y2);
  Changed();
}

void TCanvas::RoundRect(int x1, int y1, int x2, int y2, int w, int h) {
  Changing();
  RequirePen();
  RequireBrush();
  ::RoundRect(dc_, x1, y1, x2, y2, w, h);
  Changed();
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  Changing();
  RequirePen();
  RequireBrush();
  ::Ellipse(dc_, x1, y1, x2, y2);
  Changed();
}

void TCanvas::Polygon(const POINT* points, int count) {
  Changing();
  RequirePen();
  RequireBrush();
  ::Polygon(dc_, points, count);
  Changed();
}

void TCanvas::Polyline(const POINT* points, int count) {
  Changing();
  RequirePen();
  ::Polyline(dc_, points, count);
  Changed();
}

void TCanvas::Frame3D(RECT& rect, TColor topColor, TColor bottomColor, int width) {
  Changing();
  HDC dc = Handle();
  --rect.bottom;
  --rect.right;
  for (int i = 0; i < width; ++i) {
    HPEN top = CreatePen(PS_SOLID, 1, ColorToRGB(topColor));
    HPEN bottom = CreatePen(PS_SOLID, 1, ColorToRGB(bottomColor));
    HGDIOBJ old = SelectObject(dc, top);
    POINT tl[3] = {{rect.left, rect.bottom}, {rect.left, rect.top}, {rect.right, rect.top}};
    ::Polyline(dc, tl, 3);
    SelectObject(dc, bottom);
    POINT br[3] = {{rect.right, rect.top}, {rect.right, rect.bottom}, {rect.left - 1, rect.bottom}};
    ::Polyline(dc, br, 3);
    SelectObject(dc, old);
    DeleteObject(top);
    DeleteObject(bottom);
    InflateRect(&rect, -1, -1);
  }
  ++rect.bottom;
  ++rect.right;
  Changed();
}

void TCanvas::DrawEdge(RECT& rect, UINT edge, UINT flags) {
  Changing();
  ::DrawEdge(Handle(), &rect, edge, flags);
  Changed();
}

void TCanvas::Draw(int x, int y, TGraphic* graphic) {
  if (!graphic || graphic->Empty()) return;
  RECT r{x, y, x + graphic->Width(), y + graphic->Height()};
  Changing();
  graphic->Draw(*this, r);
  Changed();
}

void TCanvas::StretchDraw(const RECT& rect, TGraphic* graphic) {
  if (!graphic || graphic->Empty()) return;
  Changing();
  graphic->Draw(*this, rect);
  Changed();
}

void TCanvas::CopyRect(const RECT& dest, TCanvas& source, const RECT& sourceRect) {
  Changing();
  HDC d = Handle();
  SetStretchBltMode(d, COLORONCOLOR);
  StretchBlt(d, dest.left, dest.top, dest.right - dest.left, dest.bottom - dest.top, source.Handle(), sourceRect.left,
             sourceRect.top, sourceRect.right - sourceRect.left, sourceRect.bottom - sourceRect.top, SRCCOPY);
  Changed();
}

TColor TCanvas::Pixel(int x, int y) {
  COLORREF c = GetPixel(Handle(), x, y);
  return c == CLR_INVALID ? clNone : static_cast<TColor>(c);
}

void TCanvas::SetPixel(int x, int y, TColor color) {
  Changing();
  ::SetPixel(Handle(), x, y, ColorToRGB(color));
  Changed();
}

RECT TCanvas::ClipRect() {
  RECT r{};
  GetClipBox(Handle(), &r);
  return r;
}

int TCanvas::SaveDC() { return ::SaveDC(Handle()); }

void TCanvas::RestoreDC(int saved) {
  if (!dc_) return;
  ::RestoreDC(dc_, saved);
  // The restored context may hold other objects: select ours again on the next call.
  oldFont_ = oldBrush_ = oldPen_ = nullptr;
  fontOk_ = brushOk_ = penOk_ = false;
}

TWindowDCCanvas::TWindowDCCanvas(HWND wnd) : wnd_(wnd), dc_(GetDC(wnd)) { SetHandle(dc_); }

TWindowDCCanvas::~TWindowDCCanvas() {
  SetHandle(nullptr);
  if (dc_) ReleaseDC(wnd_, dc_);
}

}  // namespace cl
