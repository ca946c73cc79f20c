#include "pngfunctions_win.h"

#include <vector>

#include "classlib/handles.h"

namespace {

// The colour and mask bitmaps of an icon, deleted at scope end.
struct IconBitmaps {
  explicit IconBitmaps(HICON icon) {
    if (icon && GetIconInfo(icon, &info)) valid = true;
  }
  ~IconBitmaps() {
    if (info.hbmColor) DeleteObject(info.hbmColor);
    if (info.hbmMask) DeleteObject(info.hbmMask);
  }
  IconBitmaps(const IconBitmaps&) = delete;
  IconBitmaps& operator=(const IconBitmaps&) = delete;
  ICONINFO info{};
  bool valid = false;
};

// A memory DC holding one bitmap, released at scope end.
class SelectedBitmap : public cl::TMemoryDC {
 public:
  explicit SelectedBitmap(HBITMAP bitmap) {
    if (Get()) Select(bitmap);
  }
};

int BitmapBits(HBITMAP bitmap) {
  BITMAP bm{};
  return GetObject(bitmap, sizeof bm, &bm) ? bm.bmBitsPixel * bm.bmPlanes : 0;
}

void CopyAlpha(TPngPicture& png, const std::vector<uint8_t>& planes) {
  png.AddAlphaChannel();
  const int width = png.GetWidth();
  for (int y = 0; y < png.GetHeight(); ++y) {
    uint8_t* row = png.AlphaRow(y);
    if (row) std::copy(planes.begin() + size_t(y) * width, planes.begin() + size_t(y + 1) * width, row);
  }
}

// A new picture from a bitmap in 24 or 32 bits, else from a 24-bit copy of it.
std::unique_ptr<TPngPicture> FromTrueColour(cl::TBitmap* bitmap) {
  auto png = std::make_unique<TPngPicture>();
  const cl::TPixelFormat format = bitmap->PixelFormat();
  if (format == cl::TPixelFormat::pf24bit || format == cl::TPixelFormat::pf32bit ||
      (format == cl::TPixelFormat::pfDevice && bitmap->BitsPerPixel() >= 24)) {
    png->Assign(bitmap);
  } else {
    cl::TBitmap copy;
    copy.Assign(bitmap);
    copy.SetPixelFormat(cl::TPixelFormat::pf24bit);
    png->Assign(&copy);
  }
  return png;
}

}  // namespace

BITMAPV4HEADER AlphaBitmapHeader(int width, int height) {
  BITMAPV4HEADER header{};
  header.bV4Size = sizeof header;
  static_assert(sizeof(BITMAPV4HEADER) == 108);
  header.bV4Width = width;
  header.bV4Height = height;
  header.bV4Planes = 1;
  header.bV4BitCount = 32;
  header.bV4V4Compression = BI_BITFIELDS;
  header.bV4RedMask = 0x00FF0000;
  header.bV4GreenMask = 0x0000FF00;
  header.bV4BlueMask = 0x000000FF;
  header.bV4AlphaMask = 0xFF000000;
  return header;
}

bool HasAlphaIcons() {
  OSVERSIONINFOA v{};
  v.dwOSVersionInfoSize = sizeof v;
  if (!GetVersionExA(&v)) return false;
  return v.dwPlatformId == VER_PLATFORM_WIN32_NT &&
         (v.dwMajorVersion > 5 || (v.dwMajorVersion == 5 && v.dwMinorVersion >= 1));
}

void DrawPngImage(TPngPicture& png, cl::TCanvas& canvas, const RECT& rect, TPngOptions options) {
  if (options == 0) {
    png.Draw(canvas, rect);
    return;
  }
  TPngPicture temp;
  temp.Assign(&png);
  if (temp.GetEmpty()) return;
  if (options & pngBlendOnDisabled) BlendPngImage(temp, 127);
  if (options & pngGrayscaleOnDisabled) GrayPngImage(temp, 255);
  temp.Draw(canvas, rect);
}

void GraphicToPng(cl::TGraphic* graphic, std::unique_ptr<TPngPicture>& png) {
  if (auto* source = dynamic_cast<TPngPicture*>(graphic)) {
    png = std::make_unique<TPngPicture>();
    png->Assign(source);
    return;
  }
  const int width = graphic ? graphic->Width() : 0, height = graphic ? graphic->Height() : 0;
  std::vector<uint8_t> planes(size_t(width) * height, 255);
  bool hasMask = false;
  cl::TBitmap work;
  work.SetPixelFormat(cl::TPixelFormat::pf24bit);
  work.SetSize(width, height);
  if (auto* bitmap = dynamic_cast<cl::TBitmap*>(graphic)) {
    if (bitmap->Transparent()) {
      const cl::TColor key = bitmap->TransparentMode() == cl::TTransparentMode::tmFixed
                                 ? cl::TColor(cl::ColorToRGB(bitmap->TransparentColor()))
                                 : (bitmap->Canvas().Pixel(0, height - 1) & 0xFFFFFF);
      for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
          const cl::TColor c = bitmap->Canvas().Pixel(x, y) & 0xFFFFFF;
          if (c == key) {
            planes[size_t(y) * width + x] = 0;
            hasMask = true;
          }
          work.Canvas().SetPixel(x, y, c);
        }
      }
    } else {
      work.Canvas().Draw(0, 0, bitmap);
    }
  } else if (auto* icon = dynamic_cast<cl::TIcon*>(graphic)) {
    IconBitmaps parts(icon->Handle());
    if (parts.valid && parts.info.hbmColor) {
      {
        SelectedBitmap colour(parts.info.hbmColor);
        BitBlt(work.Canvas().Handle(), 0, 0, width, height, colour.Get(), 0, 0, SRCCOPY);
      }
      {
        SelectedBitmap mask(parts.info.hbmMask);
        for (int y = 0; y < height; ++y)
          for (int x = 0; x < width; ++x)
            if ((GetPixel(mask.Get(), x, y) & 0xFFFFFF) != 0) {
              planes[size_t(y) * width + x] = 0;
              hasMask = true;
            }
      }
      if (BitmapBits(parts.info.hbmColor) == 32 && HasAlphaIcons()) {
        hasMask = true;
        BITMAPV4HEADER header = AlphaBitmapHeader(width, -height);
        std::vector<uint32_t> pixels(size_t(width) * height);
        cl::TScreenDC screen;
        const int rows = GetDIBits(screen.Get(), parts.info.hbmColor, 0, UINT(height), pixels.data(),
                                   reinterpret_cast<BITMAPINFO*>(&header), DIB_RGB_COLORS);
        bool anyAlpha = false;
        for (uint32_t p : pixels) anyAlpha |= (p >> 24) != 0;
        if (rows > 0 && anyAlpha) {
          for (size_t i = 0; i < pixels.size(); ++i) planes[i] = uint8_t(pixels[i] >> 24);
        }
      }
    }
  }
  png = std::make_unique<TPngPicture>();
  png->Assign(&work);
  if (hasMask) CopyAlpha(*png, planes);
}

void PngFromMaskBitmap(cl::TBitmap* color, cl::TBitmap* mask, std::unique_ptr<TPngPicture>& png,
                       bool inverseMask) {
  png = FromTrueColour(color);
  png->AddAlphaChannel();
  for (int y = 0; y < png->GetHeight(); ++y) {
    uint8_t* alpha = png->AlphaRow(y);
    if (!alpha) continue;
    for (int x = 0; x < png->GetWidth(); ++x) {
      const uint8_t red = uint8_t(mask->Canvas().Pixel(x, y) & 0xFF);
      alpha[x] = inverseMask ? uint8_t(255 - red) : red;
    }
  }
}

void PngFromMaskColor(cl::TBitmap* bitmap, cl::TColor maskColor, std::unique_ptr<TPngPicture>& png) {
  png = FromTrueColour(bitmap);
  png->AddAlphaChannel();
  const cl::TColor key = cl::TColor(cl::ColorToRGB(maskColor));
  for (int y = 0; y < png->GetHeight(); ++y) {
    uint8_t* alpha = png->AlphaRow(y);
    if (!alpha) continue;
    for (int x = 0; x < png->GetWidth(); ++x)
      alpha[x] = (bitmap->Canvas().Pixel(x, y) & 0xFFFFFF) == key ? 0 : 255;
  }
}

void PngFromImageList(TPngPicture& png, cl::TImageList* imageList, int index) {
  if (!imageList || index < 0 || index >= imageList->Count()) return;
  cl::TIcon icon;
  imageList->GetIcon(index, icon);
  IconBitmaps parts(icon.Handle());
  if (!parts.valid || !parts.info.hbmColor) return;
  cl::TBitmap colour;
  colour.SetHandle(static_cast<HBITMAP>(CopyImage(parts.info.hbmColor, IMAGE_BITMAP, 0, 0, 0)));
  colour.SetPixelFormat(cl::TPixelFormat::pf24bit);
  png.Assign(&colour);
  png.AddAlphaChannel();
  SelectedBitmap mask(parts.info.hbmMask);
  for (int y = 0; y < png.GetHeight(); ++y) {
    uint8_t* alpha = png.AlphaRow(y);
    if (!alpha) continue;
    for (int x = 0; x < png.GetWidth(); ++x)
      alpha[x] = (GetPixel(mask.Get(), x, y) & 0xFFFFFF) == 0 ? 255 : 0;
  }
}
