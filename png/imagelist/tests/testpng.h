// Pictures and pixel helpers of the image-list and button tests.
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>

#include "classlib/graphics.h"
#include "classlib/stream.h"
#include "pngpicture.h"

namespace testpng {

// An RGBA image of one colour and one alpha.
inline std::unique_ptr<TPngPicture> Solid(int w, int h, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  cl::TBitmap bmp;
  bmp.SetPixelFormat(cl::TPixelFormat::pf24bit);
  bmp.SetSize(w, h);
  auto png = std::make_unique<TPngPicture>();
  png->Assign(&bmp);
  png->AddAlphaChannel();
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      png->WritePixel(x, y, TPngColor(r | (g << 8) | (b << 16)));
      png->AlphaRow(y)[x] = a;
    }
  }
  return png;
}

// A PNG resource of the test program read through LoadFromStream.
inline std::unique_ptr<TPngPicture> FromResource(const std::string& name) {
  cl::TResourceStream s(nullptr, name.c_str(), MAKEINTRESOURCEA(10));
  auto png = std::make_unique<TPngPicture>();
  png->LoadFromStream(s);
  return png;
}

// A 32-bit bitmap of the size filled with colour.
inline std::unique_ptr<cl::TBitmap> Canvas(int w, int h, cl::TColor color) {
  auto b = std::make_unique<cl::TBitmap>();
  b->SetPixelFormat(cl::TPixelFormat::pf32bit);
  b->SetSize(w, h);
  b->Canvas().Brush().SetColor(color);
  RECT r{0, 0, w, h};
  b->Canvas().FillRect(r);
  return b;
}

// c = (s * a + c * (255 - a) + 255) >> 8, the PNG object's blend of one channel.
inline int Mix(int s, int c, int a) { return (s * a + c * (255 - a) + 255) >> 8; }

// 32-bit pixels (blue, green, red, alpha) of a bitmap handle, top row first.
inline std::vector<uint32_t> Bits32(HBITMAP bitmap, int w, int h) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = w;
  info.bmiHeader.biHeight = -h;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  std::vector<uint32_t> px(size_t(w) * h);
  HDC dc = GetDC(nullptr);
  GetDIBits(dc, bitmap, 0, UINT(h), px.data(), &info, DIB_RGB_COLORS);
  ReleaseDC(nullptr, dc);
  return px;
}

}  // namespace testpng
