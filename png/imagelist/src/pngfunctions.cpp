#include "pngfunctions.h"

#include <cmath>
#include <vector>

#include "pngimagelist.h"

namespace pngfn {

namespace {

uint8_t RoundByte(double v) {
  const double r = std::nearbyint(v);
  return uint8_t(r < 0 ? 0 : r > 255 ? 255 : r);
}

// A 24-bit bitmap of the size, filled black.
std::unique_ptr<cl::TBitmap> WorkBitmap(int width, int height) {
  auto b = std::make_unique<cl::TBitmap>();
  b->SetPixelFormat(cl::TPixelFormat::pf24bit);
  b->SetSize(width, height);
  return b;
}

std::unique_ptr<TPngPicture> PngOfBitmap24(cl::TBitmap* bitmap) {
  auto png = std::make_unique<TPngPicture>();
  const auto f = bitmap->PixelFormat();
  if (f == cl::TPixelFormat::pf24bit || f == cl::TPixelFormat::pf32bit) {
    png->Assign(bitmap);
  } else {
    auto work = WorkBitmap(bitmap->Width(), bitmap->Height());
    work->Canvas().Draw(0, 0, bitmap);
    work->Dormant();
    png->Assign(work.get());
  }
  return png;
}

// Colour and mask bitmaps of an icon, deleted at scope end.
struct IconBitmaps {
  explicit IconBitmaps(HICON icon) {
    if (icon) GetIconInfo(icon, &info);
  }
  ~IconBitmaps() {
    if (info.hbmColor) DeleteObject(info.hbmColor);
    if (info.hbmMask) DeleteObject(info.hbmMask);
  }
  IconBitmaps(const IconBitmaps&) = delete;
  IconBitmaps& operator=(const IconBitmaps&) = delete;
  ICONINFO info{};
};

// Pixel colour of a bitmap handle at (x, y) as COLORREF.
class BitmapReader {
 public:
  explicit BitmapReader(HBITMAP bitmap) : dc_(CreateCompatibleDC(nullptr)) {
    old_ = SelectObject(dc_, bitmap);
  }
  ~BitmapReader() {
    SelectObject(dc_, old_);
    DeleteDC(dc_);
  }
  BitmapReader(const BitmapReader&) = delete;
  BitmapReader& operator=(const BitmapReader&) = delete;
  COLORREF Pixel(int x, int y) const { return GetPixel(dc_, x, y); }
  HDC DC() const { return dc_; }

 private:
  HDC dc_;
  HGDIOBJ old_;
};

bool HasAlphaIcons() {
  OSVERSIONINFOA v{};
  v.dwOSVersionInfoSize = sizeof v;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
  if (!GetVersionExA(&v)) return false;
#pragma GCC diagnostic pop
  return v.dwPlatformId == VER_PLATFORM_WIN32_NT &&
         (v.dwMajorVersion > 5 || (v.dwMajorVersion == 5 && v.dwMinorVersion >= 1));
}

void SetAlpha(TPngPicture& png, const std::vector<uint8_t>& planes, int width, int height) {
  png.AddAlphaChannel();
  for (int y = 0; y < height; ++y) {
    uint8_t* row = png.AlphaRow(y);
    if (!row) continue;
    for (int x = 0; x < width; ++x) row[x] = planes[size_t(y) * width + x];
  }
}

}  // namespace

void GrayColor(uint8_t& r, uint8_t& g, uint8_t& b, uint8_t amount) {
  const uint8_t grey = RoundByte(0.30 * r + 0.59 * g + 0.11 * b);
  auto mix = [&](uint8_t c) {
    const int sum = RoundByte(c / 256.0 * (255 - amount)) + RoundByte(grey / 256.0 * (amount + 1));
    return uint8_t(sum > 255 ? 255 : sum);
  };
  r = mix(r);
  g = mix(g);
  b = mix(b);
}

void DrawPngImage(TPngPicture* png, cl::TCanvas& canvas, const RECT& rect, TPngOptions options) {
  if (!png || !png->HasHeader()) return;
  if (options == 0) {
    png->Draw(canvas, rect);
    return;
  }
  TPngPicture temp;
  temp.Assign(png);
  if (options & pngBlendOnDisabled) BlendPngImage(&temp, 127);
  if (options & pngGrayscaleOnDisabled) GrayPngImage(&temp, 255);
  temp.Draw(canvas, rect);
}

void BlendPngImage(TPngPicture* png, uint8_t amount) {
  if (!png || !png->HasHeader()) return;
  const bool keyed = png->GetTransparencyKind() == tkBit;
  const TPngColor key = keyed ? png->KeyColor() : 0;
  const int w = png->Width(), h = png->Height();
  const int type = png->HeaderChunk()->ColorType;
  if (type == 0 || type == 3) {
    auto work = WorkBitmap(w, h);
    TPngPicture replacement;
    replacement.Assign(work.get());
    replacement.AddAlphaChannel();
    for (int y = 0; y < h; ++y) {
      uint8_t* alpha = replacement.AlphaRow(y);
      for (int x = 0; x < w; ++x) {
        const TPngColor c = png->ReadPixel(x, y);
        replacement.WritePixel(x, y, c);
        if (alpha) alpha[x] = keyed && c == key ? 0 : amount;
      }
    }
    png->Assign(&replacement);
    return;
  }
  if (type == 2) png->AddAlphaChannel();
  const int now = png->HeaderChunk()->ColorType;
  if (now != 4 && now != 6) return;
  for (int y = 0; y < h; ++y) {
    uint8_t* alpha = png->AlphaRow(y);
    if (!alpha) continue;
    for (int x = 0; x < w; ++x) {
      if (keyed && png->ReadPixel(x, y) == key) {
        alpha[x] = 0;
      } else {
        alpha[x] = RoundByte(alpha[x] / 256.0 * (amount + 1));
      }
    }
  }
}

void GrayPngImage(TPngPicture* png, uint8_t amount) {
  if (!png || !png->HasHeader()) return;
  TChunkIHDR* h = png->HeaderChunk();
  if (h->ColorType == 0 || h->ColorType == 4) return;
  if (h->ColorType == 3) {
    HPALETTE palette = png->Palette();
    if (!palette) return;
    PALETTEENTRY entries[256] = {};
    const UINT n = GetPaletteEntries(palette, 0, 256, entries);
    for (UINT i = 0; i < n; ++i) GrayColor(entries[i].peRed, entries[i].peGreen, entries[i].peBlue, amount);
    SetPaletteEntries(palette, 0, n, entries);
    png->SetPalette(palette);
    return;
  }
  if (!h->Supported() || !h->HasPixels()) return;
  for (int y = 0; y < h->Height; ++y) {
    uint8_t* row = png->RowData(y);
    if (!row) continue;
    for (int x = 0; x < h->Width; ++x) {
      uint8_t* p = row + size_t(x) * 3;
      GrayColor(p[2], p[1], p[0], amount);
    }
  }
}

std::unique_ptr<TPngPicture> GraphicToPng(cl::TGraphic* graphic) {
  if (auto* png = dynamic_cast<TPngPicture*>(graphic)) {
    auto copy = std::make_unique<TPngPicture>();
    copy->Assign(png);
    return copy;
  }
  const int w = graphic ? graphic->Width() : 0, h = graphic ? graphic->Height() : 0;
  std::vector<uint8_t> planes(size_t(w) * size_t(h), 255);
  bool hasMask = false;
  auto work = WorkBitmap(w, h);
  if (auto* bitmap = dynamic_cast<cl::TBitmap*>(graphic)) {
    if (bitmap->Transparent()) {
      const cl::TColor key = bitmap->TransparentMode() == cl::TTransparentMode::tmFixed
                                 ? cl::TColor(cl::ColorToRGB(bitmap->TransparentColor()))
                                 : bitmap->Canvas().Pixel(0, h - 1);
      for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
          const cl::TColor c = bitmap->Canvas().Pixel(x, y);
          if (c == key) {
            planes[size_t(y) * w + x] = 0;
            hasMask = true;
          }
          work->Canvas().SetPixel(x, y, c);
        }
      }
      bitmap->Dormant();
    } else {
      work->Canvas().Draw(0, 0, bitmap);
    }
  } else if (auto* icon = dynamic_cast<cl::TIcon*>(graphic); icon && !icon->Empty()) {
    IconBitmaps bits(icon->Handle());
    if (bits.info.hbmColor) {
      BitmapReader color(bits.info.hbmColor);
      BitBlt(work->Canvas().Handle(), 0, 0, w, h, color.DC(), 0, 0, SRCCOPY);
    }
    if (bits.info.hbmMask) {
      BitmapReader mask(bits.info.hbmMask);
      for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
          if (mask.Pixel(x, y) != 0) {
            planes[size_t(y) * w + x] = 0;
            hasMask = true;
          }
        }
      }
    }
    BITMAP bm{};
    if (bits.info.hbmColor && GetObject(bits.info.hbmColor, sizeof bm, &bm) && bm.bmBitsPixel == 32 &&
        HasAlphaIcons()) {
      hasMask = true;
      BITMAPV4HEADER header{};
      header.bV4Size = sizeof header;
      header.bV4Width = w;
      header.bV4Height = -h;
      header.bV4Planes = 1;
      header.bV4BitCount = 32;
      header.bV4V4Compression = BI_BITFIELDS;
      header.bV4RedMask = 0xFF0000;
      header.bV4GreenMask = 0xFF00;
      header.bV4BlueMask = 0xFF;
      header.bV4AlphaMask = 0xFF000000;
      std::vector<uint32_t> rows(size_t(w) * size_t(h));
      HDC screen = GetDC(nullptr);
      const int got = GetDIBits(screen, bits.info.hbmColor, 0, UINT(h), rows.data(),
                                reinterpret_cast<BITMAPINFO*>(&header), DIB_RGB_COLORS);
      ReleaseDC(nullptr, screen);
      bool anyAlpha = false;
      for (uint32_t p : rows) anyAlpha = anyAlpha || (p >> 24) != 0;
      if (got && anyAlpha) {
        for (size_t i = 0; i < rows.size(); ++i) planes[i] = uint8_t(rows[i] >> 24);
      }
    }
  }
  work->Dormant();
  auto png = std::make_unique<TPngPicture>();
  png->Assign(work.get());
  if (hasMask) SetAlpha(*png, planes, w, h);
  return png;
}

std::unique_ptr<TPngPicture> PngFromMaskBitmap(cl::TBitmap* color, cl::TBitmap* mask, bool inverseMask) {
  auto png = PngOfBitmap24(color);
  png->AddAlphaChannel();
  const int w = png->Width(), h = png->Height();
  if (mask && !mask->Empty()) {
    for (int y = 0; y < h; ++y) {
      uint8_t* alpha = png->AlphaRow(y);
      if (!alpha) continue;
      for (int x = 0; x < w; ++x) {
        const uint8_t v = uint8_t(cl::RedOf(mask->Canvas().Pixel(x, y)));
        alpha[x] = inverseMask ? uint8_t(255 - v) : v;
      }
    }
    mask->Dormant();
  }
  return png;
}

std::unique_ptr<TPngPicture> PngFromMaskColor(cl::TBitmap* bitmap, cl::TColor maskColor) {
  auto png = PngOfBitmap24(bitmap);
  png->AddAlphaChannel();
  const cl::TColor key = cl::TColor(cl::ColorToRGB(maskColor));
  const int w = png->Width(), h = png->Height();
  for (int y = 0; y < h; ++y) {
    uint8_t* alpha = png->AlphaRow(y);
    if (!alpha) continue;
    for (int x = 0; x < w; ++x) alpha[x] = bitmap->Canvas().Pixel(x, y) == key ? 0 : 255;
  }
  bitmap->Dormant();
  return png;
}

void PngFromImageList(TPngPicture* png, cl::TImageList* list, int index) {
  if (!png || !list) return;
  if (auto* pngList = dynamic_cast<TPngImageList*>(list)) {
    TPngImageCollectionItem* item = pngList->PngImages()->Items(index);
    if (item && item->PngImage()) png->Assign(item->PngImage());
    return;
  }
  if (index < 0 || index >= list->Count()) return;
  HICON icon = ImageList_GetIcon(list->Handle(), index, ILD_TRANSPARENT);
  if (!icon) return;
  {
    IconBitmaps bits(icon);
    if (bits.info.hbmColor && bits.info.hbmMask) {
      cl::TBitmap color;
      color.SetHandle(static_cast<HBITMAP>(CopyImage(bits.info.hbmColor, IMAGE_BITMAP, 0, 0, 0)));
      color.SetPixelFormat(cl::TPixelFormat::pf24bit);
      png->Assign(&color);
      png->AddAlphaChannel();
      BitmapReader mask(bits.info.hbmMask);
      for (int y = 0; y < png->Height(); ++y) {
        uint8_t* alpha = png->AlphaRow(y);
        if (!alpha) continue;
        for (int x = 0; x < png->Width(); ++x) alpha[x] = mask.Pixel(x, y) == 0 ? 255 : 0;
      }
    }
  }
  DestroyIcon(icon);
}

}  // namespace pngfn
