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

// The page lists: resources name(first..last), with two digits when wide, and the list turned
// for the south where there is one.
struct TListSource {
  TPictureList Id;
  std::unique_ptr<TPngImageList> TPagePictures::*North;
  std::unique_ptr<TPngImageList> TPagePictures::*South;
  const char* Base;
  int First, Last, Digits;
};
constexpr TListSource kLists[] = {
    {TPictureList::PhasesLarge, &TPagePictures::PhasesLarge, &TPagePictures::PhasesLargeSouth, "PHASESLARGE", 0, 30, 2},
    {TPictureList::PhasesAlmanack, &TPagePictures::PhasesAlmanack, &TPagePictures::PhasesAlmanackSouth,
     "PHASESALMANACK", 0, 3, 1},
    {TPictureList::PhasesAlmanackGlow, &TPagePictures::PhasesAlmanackGlow, nullptr, "PHASESALMANACKGLOW", 0, 3, 1},
    {TPictureList::PhasesAlmanackSmall, &TPagePictures::PhasesAlmanackSmall, &TPagePictures::PhasesAlmanackSmallSouth,
     "PHASESALMANACKSMALL", 0, 3, 1},
    {TPictureList::PhasesAlmanackSmallGlow, &TPagePictures::PhasesAlmanackSmallGlow, nullptr,
     "PHASESALMANACKSMALLGLOW", 0, 3, 1},
    {TPictureList::SunPng, &TPagePictures::SunPng, nullptr, "SUNPNG", 0, 0, 0},
    {TPictureList::OldSunPng, &TPagePictures::OldSunPng, nullptr, "OLDSUNPNG", 0, 0, 0},
    {TPictureList::BigLogoPng, &TPagePictures::BigLogoPng, nullptr, "BIGLOGOPNG", 0, 0, 0},
};

const TListSource* SourceOf(TPictureList id) {
  for (const TListSource& s : kLists)
    if (s.Id == id) return &s;
  return nullptr;
}

// The pending bit of a list's side.
uint32_t PendingBit(const TListSource& s, bool south) {
  return 1u << (2 * static_cast<int>(s.Id) + (south ? 1 : 0));
}

std::string ResourceName(const char* base, int i, int digits) {
  char name[64];
  if (digits == 0) std::snprintf(name, sizeof name, "%s", base);
  else if (digits == 1) std::snprintf(name, sizeof name, "%s%d", base, i);
  else std::snprintf(name, sizeof name, "%s%02d", base, i);
  return name;
}

void FillSide(TPagePictures& p, const TListSource& s, bool south, HMODULE module);

}  // namespace

TPngImageList* TPagePictures::List(TPictureList list, bool rotated) const {
  const TListSource* s = SourceOf(list);
  if (!s) return nullptr;
  bool south = rotated && s->South;
  if (Pending & PendingBit(*s, south)) {
    Pending &= ~PendingBit(*s, south);
    FillSide(const_cast<TPagePictures&>(*this), *s, south, static_cast<HMODULE>(Module));
  }
  return (this->*(south ? s->South : s->North)).get();
}

void TPagePictures::FirstImageSize(TPictureList list, int* width, int* height) const {
  *width = *height = 0;
  const TListSource* s = SourceOf(list);
  if (!s) return;
  if (Pending & PendingBit(*s, false)) {
    int* known = PendingSize[static_cast<int>(s->Id)];
    if (known[0] == 0) {
      // Read once; 0 x 0 stays for a missing or unreadable picture, as an empty list gives.
      known[0] = -1;
      HMODULE m = static_cast<HMODULE>(Module);
      std::string name = ResourceName(s->Base, s->First, s->Digits);
      if (FindResourceA(m, name.c_str(), MAKEINTRESOURCEA(10))) {
        try {
          TPngPicture png;
          cl::TResourceStream stream(m, name.c_str(), MAKEINTRESOURCEA(10));
          png.LoadFromStream(stream);
          if (!png.Empty()) {
            known[0] = png.Width();
            known[1] = png.Height();
          }
        } catch (...) {
        }
      }
    }
    if (known[0] > 0) {
      *width = known[0];
      *height = known[1];
    }
    return;
  }
  TPngImageList* l = (this->*(s->North)).get();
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
    std::string name = ResourceName(base, i, digits);
    if (!HasResource(module, name)) continue;
    TPngPicture png;
    try {
      cl::TResourceStream s(module, name.c_str(), MAKEINTRESOURCEA(10));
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

void FillSide(TPagePictures& p, const TListSource& s, bool south, HMODULE module) {
  Fill(*(p.*(south ? s.South : s.North)), module, s.Base, s.First, s.Last, s.Digits, south);
}

}  // namespace

void LoadPngList(TPngImageList& list, void* module, const char* base, int first, int last) {
  Fill(list, static_cast<HMODULE>(module), base, first, last, 1, false);
}

void LoadStartPictures(TPagePictures& p, void* module) {
  p.Module = module;
  for (const TListSource& s : kLists) {
    p.Pending |= PendingBit(s, false);
    if (s.South) p.Pending |= PendingBit(s, true);
  }
}

void LoadStatusBarPictures(TPagePictures& p, void* module) {
  HMODULE m = static_cast<HMODULE>(module);
  Fill(*p.StatusBarImages, m, "STATUSBAR", 0, 18, 2, false);
  Fill(*p.StatusBarImagesDark, m, "STATUSBARDARK", 0, 18, 2, false);
}

TToolbarIconSets::TToolbarIconSets() {
  for (auto& l : Lists) l = std::make_unique<TPngImageList>(nullptr);
}

TToolbarIconSets::~TToolbarIconSets() = default;

TPngImageList* TToolbarIconSets::ByName(const std::string& imageList) const {
  for (int i = 0; i < kToolbarIconSetCount; ++i) {
    if (imageList != kToolbarIconSets[i].ImageList) continue;
    if (Pending & (1u << i)) {
      Pending &= ~(1u << i);
      Fill(*Lists[i], static_cast<HMODULE>(Module), kToolbarIconSets[i].Resource, 0, kToolbarIconCount - 1, 2, false);
    }
    return Lists[i].get();
  }
  return nullptr;
}

void LoadToolbarIconSets(TToolbarIconSets& sets, void* module) {
  sets.Module = module;
  sets.Pending = (1u << kToolbarIconSetCount) - 1;
}

void LoadPagePictures(TPagePictures& p, void* module) {
  HMODULE m = static_cast<HMODULE>(module);
  p.Pending = 0;
  for (const TListSource& s : kLists) {
    FillSide(p, s, false, m);
    if (s.South) FillSide(p, s, true, m);
  }
  LoadStatusBarPictures(p, module);
}

}  // namespace orvia
