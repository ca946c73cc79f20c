// A 32-bit memory bitmap for drawing tests: filled, read back as RGB colours, saved as an
// artefact.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

#include "classlib/graphics.h"
#include "platform/dkxutils.h"
#include "winharness.h"

namespace dktest {

using cl::RGBColor;
using cl::TColor;

struct Surface {
  cl::TBitmap bitmap;
  Surface(int w, int h, TColor fill = cl::clWhite) {
    bitmap.SetPixelFormat(cl::TPixelFormat::pf32bit);
    bitmap.SetSize(w, h);
    Fill(fill);
  }
  HDC DC() { return bitmap.Canvas().Handle(); }
  cl::TCanvas& Canvas() { return bitmap.Canvas(); }
  void Fill(TColor c) {
    RECT r{0, 0, bitmap.Width(), bitmap.Height()};
    dk::FillRectColour(DC(), r, c);
  }
  uint32_t Raw(int x, int y) {
    GdiFlush();
    return static_cast<uint32_t*>(bitmap.ScanLine(y))[x] & 0xFFFFFF;
  }
  TColor At(int x, int y) {
    uint32_t p = Raw(x, y);
    return RGBColor((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
  }
  std::vector<uint32_t> All() {
    std::vector<uint32_t> v;
    for (int y = 0; y < bitmap.Height(); ++y)
      for (int x = 0; x < bitmap.Width(); ++x) v.push_back(Raw(x, y));
    return v;
  }
  void Save(const char* name) {
    RECT r{0, 0, bitmap.Width(), bitmap.Height()};
    harness::SaveDcArea(DC(), r, harness::ArtefactPath(name));
  }
};

}  // namespace dktest
