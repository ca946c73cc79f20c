#include "pictureres.h"

#include <windows.h>

#include <cstdio>
#include <string>

#include "classlib/stream.h"

namespace orvia {

TPagePictures::TPagePictures() {
  for (auto* p : {&PhasesLarge, &PhasesAlmanack, &PhasesAlmanackGlow, &PhasesAlmanackSmall, &PhasesAlmanackSmallGlow,
                  &SunPng, &OldSunPng, &BigLogoPng, &StatusBarImages, &StatusBarImagesDark, &PhasesLargeSouth,
                  &PhasesAlmanackSouth, &PhasesAlmanackSmallSouth})
    *p = std::make_unique<TPngImageList>(nullptr);
}

TPagePictures::~TPagePictures() = default;

namespace {
void LoadSouthPictures(TPagePictures& p, HMODULE m);
}  // namespace

TPngImageList* TPagePictures::List(TPictureList list, bool rotated) const {
  if (rotated && SouthLeft) {
    SouthLeft = false;
    LoadSouthPictures(const_cast<TPagePictures&>(*this), static_cast<HMODULE>(SouthModule));
  }
  switch (list) {
    case TPictureList::PhasesLarge: return (rotated ? PhasesLargeSouth : PhasesLarge).get();
    case TPictureList::PhasesAlmanack: return (rotated ? PhasesAlmanackSouth : PhasesAlmanack).get();
    case TPictureList::PhasesAlmanackGlow: return PhasesAlmanackGlow.get();
    case TPictureList::PhasesAlmanackSmall: return (rotated ? PhasesAlmanackSmallSouth : PhasesAlmanackSmall).get();
    case TPictureList::PhasesAlmanackSmallGlow: return PhasesAlmanackSmallGlow.get();
    case TPictureList::SunPng: return SunPng.get();
    case TPictureList::OldSunPng: return OldSunPng.get();
    case TPictureList::BigLogoPng: return BigLogoPng.get();
  }
  return nullptr;
}

void TPagePictures::FirstImageSize(TPictureList list, int* width, int* height) const {
  *width = *height = 0;
  TPngImageList* l = List(list, false);
  TPngImageCollectionItem* item = l ? l->PngImages()->Items(0) : nullptr;
  if (!item || !item->PngImage() || item->PngImage()->Empty()) return;
  *width = item->PngImage()->Width();
  *height = item->PngImage()->Height();
}

void RotatePng180(TPngPicture& png) {
  if (png.Empty()) return;
  const int w = png.Width(), h = png.Height();
  const bool alpha = png.AlphaRow(0) != nullptr;
  for (int i = 0, n = w * h; i < n / 2; ++i) {
    const int x1 = i % w, y1 = i / w;
    const int x2 = w - 1 - x1, y2 = h - 1 - y1;
    const TPngColor a = png.ReadPixel(x1, y1), b = png.ReadPixel(x2, y2);
    png.WritePixel(x1, y1, b);
    png.WritePixel(x2, y2, a);
    if (alpha) std::swap(png.AlphaRow(y1)[x1], png.AlphaRow(y2)[x2]);
  }
}

namespace {

bool HasResource(HMODULE module, const std::string& name) {
  return FindResourceA(module, name.c_str(), MAKEINTRESOURCEA(10)) != nullptr;
}

// Adds the resources name(first..last) (two digits when wide) to list, optionally turned.
void Fill(TPngImageList& list, HMODULE module, const char* base, int first, int last, int digits, bool rotate) {
  list.PngImages()->BeginUpdate();
  bool sized = false;
  for (int i = first; i <= last; ++i) {
    char name[64];
    if (digits == 0) std::snprintf(name, sizeof name, "%s", base);
    else if (digits == 1) std::snprintf(name, sizeof name, "%s%d", base, i);
    else std::snprintf(name, sizeof name, "%s%02d", base, i);
    if (!HasResource(module, name)) continue;
    TPngPicture png;
    try {
      cl::TResourceStream s(module, name, MAKEINTRESOURCEA(10));
      png.LoadFromStream(s);
    } catch (...) {
      continue;
    }
    if (!sized) {
      list.PngImages()->EndUpdate();
      list.SetWidth(png.Width());
      list.SetHeight(png.Height());
      list.PngImages()->BeginUpdate();
      sized = true;
    }
    if (rotate) RotatePng180(png);
    list.PngImages()->AddItem()->SetPngImage(&png);
  }
  list.PngImages()->EndUpdate();
}

}  // namespace

namespace {

void LoadSouthPictures(TPagePictures& p, HMODULE m) {
  Fill(*p.PhasesLargeSouth, m, "PHASESLARGE", 0, 30, 2, true);
  Fill(*p.PhasesAlmanackSouth, m, "PHASESALMANACK", 0, 3, 1, true);
  Fill(*p.PhasesAlmanackSmallSouth, m, "PHASESALMANACKSMALL", 0, 3, 1, true);
}

}  // namespace

void LoadStartPictures(TPagePictures& p, void* module) {
  HMODULE m = static_cast<HMODULE>(module);
  Fill(*p.PhasesLarge, m, "PHASESLARGE", 0, 30, 2, false);
  Fill(*p.PhasesAlmanack, m, "PHASESALMANACK", 0, 3, 1, false);
  Fill(*p.PhasesAlmanackGlow, m, "PHASESALMANACKGLOW", 0, 3, 1, false);
  Fill(*p.PhasesAlmanackSmall, m, "PHASESALMANACKSMALL", 0, 3, 1, false);
  Fill(*p.PhasesAlmanackSmallGlow, m, "PHASESALMANACKSMALLGLOW", 0, 3, 1, false);
  Fill(*p.SunPng, m, "SUNPNG", 0, 0, 0, false);
  Fill(*p.OldSunPng, m, "OLDSUNPNG", 0, 0, 0, false);
  Fill(*p.BigLogoPng, m, "BIGLOGOPNG", 0, 0, 0, false);
  p.SouthModule = module;
  p.SouthLeft = true;
}

void LoadStatusBarPictures(TPagePictures& p, void* module) {
  HMODULE m = static_cast<HMODULE>(module);
  Fill(*p.StatusBarImages, m, "STATUSBAR", 0, 18, 2, false);
  Fill(*p.StatusBarImagesDark, m, "STATUSBARDARK", 0, 18, 2, false);
}

void LoadPagePictures(TPagePictures& p, void* module) {
  LoadStartPictures(p, module);
  p.SouthLeft = false;
  LoadSouthPictures(p, static_cast<HMODULE>(module));
  LoadStatusBarPictures(p, module);
}

}  // namespace orvia
