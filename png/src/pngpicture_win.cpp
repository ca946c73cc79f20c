// Device-context side of the PNG picture: drawing, palettes, bitmaps, clipboard, registration.
#include "pngpicture.h"

#include <climits>
#include <cstring>

#include "classlib/handles.h"

namespace {

// The class library's stream seen as a codec stream.
class StreamAdapter : public PngStream {
 public:
  explicit StreamAdapter(cl::TStream& stream) : stream_(stream) {}
  size_t Read(void* buffer, size_t count) override {
    size_t total = 0;
    auto* out = static_cast<uint8_t*>(buffer);
    while (total < count) {
      const size_t step = count - total > size_t(INT_MAX) ? size_t(INT_MAX) : count - total;
      const int32_t got = stream_.Read(out + total, int32_t(step));
      if (got <= 0) break;
      total += size_t(got);
    }
    return total;
  }
  void Write(const void* buffer, size_t count) override {
    stream_.WriteBuffer(buffer, int32_t(count));
  }
  int64_t Position() const override { return stream_.Position(); }
  void Seek(int64_t position) override { stream_.SetPosition(position); }
  int64_t Size() const override { return stream_.Size(); }

 private:
  cl::TStream& stream_;
};

const BITMAPINFO* InfoOf(const TChunkIHDR* h) {
  return reinterpret_cast<const BITMAPINFO*>(&h->bitmapInfo);
}

struct Registrar {
  Registrar() { RegisterPngPicture(); }
  ~Registrar() { UnregisterPngPicture(); }
};
const Registrar registrar;

}  // namespace

void RegisterPngPicture() {
  cl::TPicture::RegisterFileFormat("PNG", "Portable Network Graphics",
                                   [] { return std::unique_ptr<cl::TGraphic>(new TPngPicture); });
}

void UnregisterPngPicture() {
  cl::TPicture::UnregisterFileFormat("PNG");
  ReleaseChunkClasses();
}

TPngPicture::TPngPicture() = default;

TPngPicture::~TPngPicture() {
  Clear();
  DeleteCachedPalette();
}

void TPngPicture::DeleteCachedPalette() {
  if (palette_) {
    DeleteObject(palette_);
    palette_ = nullptr;
  }
}

void TPngPicture::SetWidth(int) { throw EPngError(kPngCannotChangeSize); }
void TPngPicture::SetHeight(int) { throw EPngError(kPngCannotChangeSize); }

void TPngPicture::LoadFromStream(cl::TStream& stream) {
  StreamAdapter adapter(stream);
  PngImageCore::LoadFromStream(adapter);
  Changed();
}

void TPngPicture::SaveToStream(cl::TStream& stream) {
  StreamAdapter adapter(stream);
  PngImageCore::SaveToStream(adapter);
}

void TPngPicture::Draw(cl::TCanvas& canvas, const RECT& rect) {
  if (!HasHeader()) return;
  DrawOnDC(canvas.Handle(), rect);
}

void TPngPicture::DrawOnDC(HDC dc, const RECT& rect) {
  if (!HasHeader()) return;
  TChunkIHDR* h = HeaderChunk();
  if (!h->Supported() || !h->HasPixels()) return;
  switch (GetTransparencyKind()) {
    case tkBit:
      DrawKeyedBitmap(dc, rect);
      break;
    case tkPartial:
      DrawAlphaBlended(dc, rect);
      break;
    default:
      StretchDIBits(dc, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, 0, 0,
                    h->Width, h->Height, h->pixels.data(), InfoOf(h), DIB_RGB_COLORS, SRCCOPY);
      break;
  }
}

void TPngPicture::DrawKeyedBitmap(HDC dc, const RECT& rect) {
  TChunkIHDR* h = HeaderChunk();
  const int w = rect.right - rect.left, hh = rect.bottom - rect.top;
  const int iw = h->Width, ih = h->Height;
  if (w <= 0 || hh <= 0) return;
  const COLORREF key = KeyColor();
  cl::TGdiObject<> image(CreateDIBitmap(dc, &InfoOf(h)->bmiHeader, CBM_INIT, h->pixels.data(), InfoOf(h),
                                 DIB_RGB_COLORS));
  cl::TGdiObject<> mask(CreateBitmap(w, hh, 1, 1, nullptr));
  cl::TGdiObject<> inverted(CreateBitmap(w, hh, 1, 1, nullptr));
  cl::TGdiObject<> work(CreateCompatibleBitmap(dc, w, hh));
  if (!image.Get() || !mask.Get() || !inverted.Get() || !work.Get()) throw EPNGOutMemory();
  cl::TMemoryDC imageDC(dc), maskDC(dc), invertedDC(dc), workDC(dc);
  imageDC.Select(image.Get());
  maskDC.Select(mask.Get());
  invertedDC.Select(inverted.Get());
  workDC.Select(work.Get());
  const COLORREF oldBack = SetBkColor(imageDC.Get(), key);
  StretchBlt(maskDC.Get(), 0, 0, w, hh, imageDC.Get(), 0, 0, iw, ih, SRCCOPY);
  SetBkColor(imageDC.Get(), oldBack);
  BitBlt(invertedDC.Get(), 0, 0, w, hh, maskDC.Get(), 0, 0, NOTSRCCOPY);
  BitBlt(workDC.Get(), 0, 0, w, hh, dc, rect.left, rect.top, SRCCOPY);
  BitBlt(workDC.Get(), 0, 0, w, hh, maskDC.Get(), 0, 0, SRCAND);
  StretchBlt(imageDC.Get(), 0, 0, iw, ih, invertedDC.Get(), 0, 0, w, hh, SRCAND);
  StretchBlt(workDC.Get(), 0, 0, w, hh, imageDC.Get(), 0, 0, iw, ih, SRCPAINT);
  BitBlt(dc, rect.left, rect.top, w, hh, workDC.Get(), 0, 0, SRCCOPY);
}

void TPngPicture::DrawAlphaBlended(HDC dc, const RECT& rect) {
  TChunkIHDR* h = HeaderChunk();
  const int w = h->Width, hh = h->Height;
  cl::TMemoryDC memory(dc);
  if (!memory.Get()) throw EPNGOutMemory();
  BITMAPINFO info{};
  info.bmiHeader = cl::TopDownDibHeader(w, hh, 32);
  void* bits = nullptr;
  cl::TGdiObject<> section(CreateDIBSection(memory.Get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (!section.Get() || !bits) throw EPNGOutMemory();
  memory.Select(section.Get());
  BitBlt(memory.Get(), 0, 0, w, hh, dc, rect.left, rect.top, SRCCOPY);
  GdiFlush();
  BlendOver(*this, static_cast<uint8_t*>(bits), w * 4);
  BitBlt(dc, rect.left, rect.top, w, hh, memory.Get(), 0, 0, SRCCOPY);
}

HPALETTE TPngPicture::Palette() const {
  TChunkIHDR* h = HeaderChunk();
  if ((h->ColorType == 0 || h->ColorType == 3) && !palette_) {
    struct {
      WORD version;
      WORD count;
      PALETTEENTRY entries[256];
    } log{};
    log.version = 0x300;
    log.count = 256;
    for (int i = 0; i < 256; ++i) {
      log.entries[i].peRed = h->bitmapInfo.colors[i][2];
      log.entries[i].peGreen = h->bitmapInfo.colors[i][1];
      log.entries[i].peBlue = h->bitmapInfo.colors[i][0];
      log.entries[i].peFlags = 0;
    }
    palette_ = CreatePalette(reinterpret_cast<LOGPALETTE*>(&log));
  }
  return palette_;
}

void TPngPicture::SetPalette(HPALETTE palette) {
  TChunkIHDR* h = HeaderChunk();
  if (h->ColorType != 0 && h->ColorType != 3) return;
  PALETTEENTRY entries[256] = {};
  const UINT n = palette ? GetPaletteEntries(palette, 0, 256, entries) : 0;
  for (UINT i = 0; i < n && i < 256; ++i) {
    h->bitmapInfo.colors[i][0] = entries[i].peBlue;
    h->bitmapInfo.colors[i][1] = entries[i].peGreen;
    h->bitmapInfo.colors[i][2] = entries[i].peRed;
  }
  DeleteCachedPalette();
}

void TPngPicture::AssignBitmapHandle(HBITMAP bitmap, bool transparent, COLORREF keyColor) {
  BITMAP bm{};
  if (!bitmap || !GetObject(bitmap, sizeof bm, &bm)) throw EPNGOutMemory();
  const int bpp = bm.bmBitsPixel * bm.bmPlanes;
  Clear();
  auto add = [this](const char* name) {
    TChunk* chunk = CreateChunkForType(this, name).release();
    Chunks().Append(chunk);
    return chunk;
  };
  auto* h = static_cast<TChunkIHDR*>(add("IHDR"));
  TChunkPLTE* palette = bpp < 16 ? static_cast<TChunkPLTE*>(add("PLTE")) : nullptr;
  TChunktRNS* trns = transparent ? static_cast<TChunktRNS*>(add("tRNS")) : nullptr;
  add("IDAT");
  add("IEND");
  h->Width = bm.bmWidth;
  h->Height = bm.bmHeight < 0 ? -bm.bmHeight : bm.bmHeight;
  h->BitDepth = uint8_t(bpp < 16 ? bpp : 8);
  h->ColorType = bpp < 16 ? 3 : 2;
  h->CompressionMethod = 0;
  h->FilterMethod = 0;
  h->InterlaceMethod = 0;
  Interlacing = 0;
  h->PrepareImage();
  if (h->HasPixels()) {
    cl::TScreenDC screen;
    GetDIBits(screen.Get(), bitmap, 0, UINT(h->Height), h->pixels.data(),
              reinterpret_cast<BITMAPINFO*>(&h->bitmapInfo), DIB_RGB_COLORS);
  }
  if (palette) palette->count = bpp < 9 ? (1 << bpp) : 256;
  if (trns) trns->SetKeyColor(keyColor);
  Changed();
}

void TPngPicture::Assign(const cl::TPersistent* source) {
  if (auto* png = dynamic_cast<const TPngPicture*>(source)) {
    CopyFromPng(*png);
    Changed();
    return;
  }
  if (auto* bitmap = dynamic_cast<const cl::TBitmap*>(source)) {
    auto* b = const_cast<cl::TBitmap*>(bitmap);
    AssignBitmapHandle(b->Handle(), b->Transparent(), cl::ColorToRGB(b->TransparentColor()));
    return;
  }
  cl::TGraphic::Assign(source);
}

void TPngPicture::AssignTo(cl::TPersistent* dest) const {
  if (auto* png = dynamic_cast<TPngPicture*>(dest)) {
    png->CopyFromPng(*this);
    return;
  }
  auto* bitmap = dynamic_cast<cl::TBitmap*>(dest);
  if (bitmap && HasHeader()) {
    TChunkIHDR* h = HeaderChunk();
    cl::TScreenDC screen;
    HBITMAP ddb;
    if (h->HasPixels()) {
      ddb = CreateDIBitmap(screen.Get(), &InfoOf(h)->bmiHeader, CBM_INIT, h->pixels.data(),
                           InfoOf(h), DIB_RGB_COLORS);
    } else {
      ddb = CreateCompatibleBitmap(screen.Get(), h->Width, h->Height);
    }
    if (!ddb) throw EPNGOutMemory();
    bitmap->SetHandle(ddb);
    switch (h->BitCount()) {
      case 1: bitmap->SetPixelFormat(cl::TPixelFormat::pf1bit); break;
      case 4: bitmap->SetPixelFormat(cl::TPixelFormat::pf4bit); break;
      case 8: bitmap->SetPixelFormat(cl::TPixelFormat::pf8bit); break;
      case 24: bitmap->SetPixelFormat(cl::TPixelFormat::pf24bit); break;
      case 32: bitmap->SetPixelFormat(cl::TPixelFormat::pf32bit); break;
      default: break;
    }
    if (GetTransparencyKind() == tkBit) {
      bitmap->SetTransparentColor(cl::TColor(KeyColor()));
      bitmap->SetTransparent(true);
    }
    return;
  }
  cl::TGraphic::AssignTo(dest);
}

void TPngPicture::SaveToClipboardFormat(UINT& format, HANDLE& data, HPALETTE& palette) {
  cl::TBitmap bitmap;
  bitmap.SetSize(GetWidth(), GetHeight());
  const RECT rect{0, 0, GetWidth(), GetHeight()};
  Draw(bitmap.Canvas(), rect);
  bitmap.SaveToClipboardFormat(format, data, palette);
}

void TPngPicture::LoadFromClipboardFormat(UINT format, HANDLE data, HPALETTE palette) {
  cl::TBitmap bitmap;
  bitmap.LoadFromClipboardFormat(format, data, palette);
  AssignBitmapHandle(bitmap.Handle(), false, 0);
}
