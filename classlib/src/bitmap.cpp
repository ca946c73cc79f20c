// Bitmaps as DIB sections, and the graphic base.
#include <algorithm>
#include <cstring>
#include <vector>

#include "classlib/graphics.h"
#include "classlib/handles.h"

namespace cl {

namespace {

constexpr int kMaxSide = 32767;
constexpr int64_t kMaxPixels = 64ll * 1024 * 1024;

int Stride(int width, int bits) { return ((width * bits + 31) / 32) * 4; }

int BitsOf(TPixelFormat f) {
  switch (f) {
    case TPixelFormat::pf1bit: return 1;
    case TPixelFormat::pf4bit: return 4;
    case TPixelFormat::pf8bit: return 8;
    case TPixelFormat::pf15bit:
    case TPixelFormat::pf16bit: return 16;
    case TPixelFormat::pf24bit: return 24;
    default: return 32;
  }
}

// An uncompressed header of the size and depth; the other fields zero.
BITMAPINFOHEADER RgbDibHeader(int width, int height, int bits) {
  BITMAPINFOHEADER h{};
  h.biSize = sizeof h;
  h.biWidth = width;
  h.biHeight = height;
  h.biPlanes = 1;
  h.biBitCount = static_cast<WORD>(bits);
  h.biCompression = BI_RGB;
  return h;
}

struct Dib {
  BITMAPINFOHEADER h;
  RGBQUAD colors[256];
};

// A colour table: black and white for 1 bit, a grey ramp for 4 and 8 bits.
void FillColorTable(Dib& d, int bits) {
  int n = bits <= 8 ? 1 << bits : 0;
  for (int i = 0; i < n; ++i) {
    BYTE v = static_cast<BYTE>(n == 2 ? (i ? 255 : 0) : i * 255 / (n - 1));
    d.colors[i] = RGBQUAD{v, v, v, 0};
  }
  d.h.biClrUsed = n;
}

}  // namespace

void TGraphic::SetWidth(int) { throw EInvalidGraphicOperation("Cannot change the size of this graphic"); }
void TGraphic::SetHeight(int) { throw EInvalidGraphicOperation("Cannot change the size of this graphic"); }

void TGraphic::SetTransparent(bool value) {
  if (value == transparent_) return;
  transparent_ = value;
  Changed();
}

void TGraphic::Changed() {
  Modified = true;
  if (OnChange) OnChange(this);
}

void TGraphic::LoadFromFile(const std::string& path) {
  TFileStream f(path, TFileMode::fmOpenRead);
  LoadFromStream(f);
}

void TGraphic::SaveToFile(const std::string& path) {
  TFileStream f(path, TFileMode::fmCreate);
  SaveToStream(f);
}

void TGraphic::LoadFromClipboardFormat(UINT, HANDLE, HPALETTE) {
  throw EInvalidGraphicOperation("Unsupported clipboard format");
}

void TGraphic::SaveToClipboardFormat(UINT&, HANDLE&, HPALETTE&) {
  throw EInvalidGraphicOperation("Unsupported clipboard format");
}

TBitmapCanvas::~TBitmapCanvas() { FreeContext(); }

void TBitmapCanvas::CreateHandle() {
  if (memDC_) return;
  memDC_ = CreateCompatibleDC(nullptr);
  if (!memDC_) throw EOutOfResources("Out of system resources");
  if (bitmap_->handle_) oldBitmap_ = SelectObject(memDC_, bitmap_->handle_);
  SetHandle(memDC_);
}

void TBitmapCanvas::FreeContext() {
  if (!memDC_) return;
  SetHandle(nullptr);
  if (oldBitmap_) SelectObject(memDC_, oldBitmap_);
  DeleteDC(memDC_);
  memDC_ = nullptr;
  oldBitmap_ = nullptr;
}

TBitmap::TBitmap() : canvas_(this) {}

TBitmap::~TBitmap() {
  canvas_.FreeContext();
  if (handle_) DeleteObject(handle_);
}

void TBitmap::NewSection(int width, int height, int bits, HBITMAP copyFrom) {
  if (width < 0 || height < 0 || width > kMaxSide || height > kMaxSide ||
      static_cast<int64_t>(width) * height > kMaxPixels) {
    throw EInvalidGraphic("Bitmap size out of range");
  }
  canvas_.FreeContext();
  HBITMAP fresh = nullptr;
  void* bits_out = nullptr;
  if (width > 0 && height > 0) {
    Dib d{};
    d.h = RgbDibHeader(width, height, bits);
    FillColorTable(d, bits);
    fresh = CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&d), DIB_RGB_COLORS, &bits_out, nullptr, 0);
    if (!fresh) throw EOutOfResources("Out of system resources");
    std::memset(bits_out, 0, static_cast<size_t>(Stride(width, bits)) * height);
    if (copyFrom) {
      TMemoryDC src, dst;
      src.Select(copyFrom);
      dst.Select(fresh);
      BITMAP bm{};
      GetObject(copyFrom, sizeof bm, &bm);
      BitBlt(dst.Get(), 0, 0, std::min<int>(width, bm.bmWidth), std::min<int>(height, bm.bmHeight), src.Get(), 0, 0,
             SRCCOPY);
    }
  }
  if (handle_) DeleteObject(handle_);
  handle_ = fresh;
  bits_ = bits_out;
  width_ = fresh ? width : 0;
  height_ = fresh ? height : 0;
  bpp_ = bits;
}

void TBitmap::SetSize(int width, int height) {
  if (width == width_ && height == height_) return;
  NewSection(width, height, bpp_, handle_);
  Changed();
}

void TBitmap::SetPixelFormat(TPixelFormat format) {
  if (format == format_) return;
  format_ = format;
  NewSection(width_, height_, BitsOf(format), handle_);
  Changed();
}

TColor TBitmap::TransparentColor() const {
  if (mode_ == TTransparentMode::tmFixed && transparentColor_ != clDefault) return transparentColor_;
  if (Empty()) return clDefault;
  auto* self = const_cast<TBitmap*>(this);
  return self->canvas_.Pixel(0, height_ - 1) & 0xFFFFFF;
}

void TBitmap::SetTransparentColor(TColor color) {
  if (color == transparentColor_) return;
  transparentColor_ = color;
  mode_ = color == clDefault ? TTransparentMode::tmAuto : TTransparentMode::tmFixed;
  Changed();
}

void TBitmap::SetTransparentMode(TTransparentMode mode) {
  if (mode == mode_) return;
  mode_ = mode;
  if (mode == TTransparentMode::tmAuto) transparentColor_ = clDefault;
  Changed();
}

HBITMAP TBitmap::Handle() {
  canvas_.FreeContext();
  return handle_;
}

void TBitmap::SetHandle(HBITMAP bitmap) {
  canvas_.FreeContext();
  if (bitmap == handle_) return;
  if (!bitmap) {
    if (handle_) DeleteObject(handle_);
    handle_ = nullptr;
    bits_ = nullptr;
    width_ = height_ = 0;
    Changed();
    return;
  }
  DIBSECTION ds{};
  int n = GetObject(bitmap, sizeof ds, &ds);
  if (n == sizeof ds && ds.dsBm.bmBits && ds.dsBmih.biHeight > 0 && ds.dsBmih.biCompression != BI_BITFIELDS) {
    // Already a bottom-up section: keep it.
    if (handle_) DeleteObject(handle_);
    handle_ = bitmap;
    bits_ = ds.dsBm.bmBits;
    width_ = ds.dsBm.bmWidth;
    height_ = ds.dsBm.bmHeight;
    bpp_ = ds.dsBm.bmBitsPixel;
  } else {
    BITMAP bm{};
    GetObject(bitmap, sizeof bm, &bm);
    int bits = bm.bmBitsPixel == 1 ? 1 : bm.bmBitsPixel == 24 ? 24 : 32;
    HBITMAP old = handle_;
    handle_ = nullptr;
    NewSection(bm.bmWidth, bm.bmHeight, bits, bitmap);
    if (old) DeleteObject(old);
    DeleteObject(bitmap);
  }
  format_ = bpp_ == 1 ? TPixelFormat::pf1bit : bpp_ == 4 ? TPixelFormat::pf4bit : bpp_ == 8 ? TPixelFormat::pf8bit
            : bpp_ == 16 ? TPixelFormat::pf16bit : bpp_ == 24 ? TPixelFormat::pf24bit : TPixelFormat::pf32bit;
  Changed();
}

HBITMAP TBitmap::ReleaseHandle() {
  canvas_.FreeContext();
  HBITMAP h = handle_;
  handle_ = nullptr;
  bits_ = nullptr;
  width_ = height_ = 0;
  return h;
}

int TBitmap::BitsPerPixel() const { return bpp_; }

void* TBitmap::ScanLine(int y) {
  if (!bits_ || y < 0 || y >= height_) return nullptr;
  GdiFlush();
  return static_cast<uint8_t*>(bits_) + static_cast<size_t>(height_ - 1 - y) * Stride(width_, bpp_);
}

void TBitmap::LoadFromResourceName(HINSTANCE instance, const char* name) {
  HANDLE h = LoadImageA(instance, name, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION);
  if (!h) throw EInvalidGraphic("Bitmap resource not found");
  SetHandle(static_cast<HBITMAP>(h));
}

void TBitmap::LoadFromResourceID(HINSTANCE instance, int id) { LoadFromResourceName(instance, MAKEINTRESOURCEA(id)); }

void TBitmap::LoadFromStream(TStream& stream) {
  int64_t avail = stream.Size() - stream.Position();
  if (avail < 14 + 12 || avail > (int64_t{1} << 30)) throw EInvalidGraphic("Bitmap image is not valid");
  std::vector<uint8_t> buf(static_cast<size_t>(avail));
  stream.ReadBuffer(buf.data(), static_cast<int32_t>(avail));
  if (buf[0] != 'B' || buf[1] != 'M') throw EInvalidGraphic("Bitmap image is not valid");
  uint32_t offBits;
  std::memcpy(&offBits, &buf[10], 4);
  uint32_t hsize;
  std::memcpy(&hsize, &buf[14], 4);
  if (hsize < sizeof(BITMAPINFOHEADER) || 14 + static_cast<uint64_t>(hsize) > buf.size())
    throw EInvalidGraphic("Bitmap image is not valid");
  BITMAPINFOHEADER ih;
  std::memcpy(&ih, &buf[14], sizeof ih);
  int w = ih.biWidth;
  int h = ih.biHeight < 0 ? -ih.biHeight : ih.biHeight;
  int b = ih.biBitCount;
  if (w <= 0 || h <= 0 || ih.biPlanes != 1 || (b != 1 && b != 4 && b != 8 && b != 16 && b != 24 && b != 32))
    throw EInvalidGraphic("Bitmap image is not valid");
  uint64_t colors = b <= 8 ? (ih.biClrUsed ? ih.biClrUsed : 1u << b) : 0;
  if (colors > 256) throw EInvalidGraphic("Bitmap image is not valid");
  uint64_t masks = ih.biCompression == BI_BITFIELDS && hsize == sizeof ih ? 12 : 0;
  uint64_t infoEnd = 14 + uint64_t{hsize} + masks + colors * 4;
  uint64_t need = ih.biCompression == BI_RGB || ih.biCompression == BI_BITFIELDS
                      ? static_cast<uint64_t>(Stride(w, b)) * h
                      : ih.biSizeImage;
  if (infoEnd > buf.size() || offBits < 14 + hsize || offBits > buf.size() || need > buf.size() - offBits || need == 0)
    throw EInvalidGraphic("Bitmap image is not valid");
  NewSection(w, h, b == 24 ? 24 : 32, nullptr);
  TScreenDC screen;
  int rows =
      SetDIBits(screen.Get(), handle_, 0, h, &buf[offBits], reinterpret_cast<BITMAPINFO*>(&buf[14]), DIB_RGB_COLORS);
  if (rows == 0) throw EInvalidGraphic("Bitmap image is not valid");
  format_ = b == 24 ? TPixelFormat::pf24bit : b == 32 ? TPixelFormat::pf32bit : TPixelFormat::pfDevice;
  Changed();
}

void TBitmap::SaveToStream(TStream& stream) {
  canvas_.FreeContext();
  GdiFlush();
  int stride = Stride(width_, bpp_);
  uint32_t colors = bpp_ <= 8 ? 1u << bpp_ : 0;
  BITMAPINFOHEADER ih = RgbDibHeader(width_, height_, bpp_);
  ih.biSizeImage = static_cast<DWORD>(stride) * height_;
  ih.biClrUsed = colors;
  std::vector<RGBQUAD> table(colors);
  if (colors) {
    TMemoryDC dc;
    dc.Select(handle_);
    GetDIBColorTable(dc.Get(), 0, colors, table.data());
  }
  BITMAPFILEHEADER fh{};
  fh.bfType = 0x4D42;
  fh.bfOffBits = static_cast<DWORD>(sizeof fh + sizeof ih + colors * 4);
  fh.bfSize = fh.bfOffBits + ih.biSizeImage;
  stream.WriteBuffer(&fh, sizeof fh);
  stream.WriteBuffer(&ih, sizeof ih);
  if (colors) stream.WriteBuffer(table.data(), static_cast<int32_t>(colors * 4));
  if (bits_) stream.WriteBuffer(bits_, static_cast<int32_t>(ih.biSizeImage));
}

void TBitmap::LoadFromClipboardFormat(UINT format, HANDLE data, HPALETTE) {
  if (format != CF_BITMAP || !data) throw EInvalidGraphic("Unsupported clipboard format");
  HBITMAP copy = static_cast<HBITMAP>(CopyImage(data, IMAGE_BITMAP, 0, 0, 0));
  SetHandle(copy);
}

void TBitmap::SaveToClipboardFormat(UINT& format, HANDLE& data, HPALETTE& palette) {
  format = CF_BITMAP;
  data = CopyImage(Handle(), IMAGE_BITMAP, 0, 0, 0);
  palette = nullptr;
}

void TBitmap::Draw(TCanvas& canvas, const RECT& rect) {
  if (Empty()) return;
  HDC dst = canvas.Handle();
  HDC src = canvas_.Handle();
  int w = rect.right - rect.left, h = rect.bottom - rect.top;
  SetStretchBltMode(dst, COLORONCOLOR);
  if (Transparent()) {
    TransparentBlt(dst, rect.left, rect.top, w, h, src, 0, 0, width_, height_, ColorToRGB(TransparentColor()));
  } else if (GetDeviceCaps(dst, TECHNOLOGY) == DT_RASPRINTER && bits_ && bpp_ >= 24) {
    // Printers take the bits themselves rather than a copy from a screen-compatible context.
    canvas_.FreeContext();
    GdiFlush();
    BITMAPINFOHEADER ih = RgbDibHeader(width_, height_, bpp_);
    StretchDIBits(dst, rect.left, rect.top, w, h, 0, 0, width_, height_, bits_, reinterpret_cast<BITMAPINFO*>(&ih),
                  DIB_RGB_COLORS, SRCCOPY);
  } else {
    StretchBlt(dst, rect.left, rect.top, w, h, src, 0, 0, width_, height_, SRCCOPY);
  }
}

void TBitmap::Assign(const TPersistent* source) {
  if (auto* b = dynamic_cast<const TBitmap*>(source)) {
    if (b == this) return;
    auto* other = const_cast<TBitmap*>(b);
    HBITMAP src = other->Handle();
    GdiFlush();
    format_ = b->format_;
    NewSection(b->width_, b->height_, b->bpp_, nullptr);
    if (bits_ && other->bits_) {
      std::memcpy(bits_, other->bits_, static_cast<size_t>(Stride(width_, bpp_)) * height_);
      if (bpp_ <= 8) {
        RGBQUAD table[256];
        TMemoryDC s, d;
        s.Select(src);
        d.Select(handle_);
        UINT n = GetDIBColorTable(s.Get(), 0, 256, table);
        SetDIBColorTable(d.Get(), 0, n, table);
      }
    }
    transparentColor_ = b->transparentColor_;
    mode_ = b->mode_;
    SetTransparent(b->Transparent());
    Changed();
    return;
  }
  if (!source) {
    SetHandle(nullptr);
    return;
  }
  TPersistent::Assign(source);
}

}  // namespace cl
