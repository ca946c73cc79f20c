// The nine-panel status bar of the almanac's main window for the themed test forms, with the
// light and dark status images read from the asset folder (KEV_SOURCE).
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

#include "classlib/stream.h"
#include "pngimagelist.h"
#include "themed/dkxstatusbar.h"

namespace dktest {

// Nineteen 16 x 16 pictures base00.png to base18.png; false when the assets are not found.
inline bool LoadAssetStatusImages(TPngImageList& list, const char* base) {
  const char* source = std::getenv("KEV_SOURCE");
  if (!source) return false;
  list.SetWidth(16);
  list.SetHeight(16);
  list.PngImages()->BeginUpdate();
  for (int i = 0; i <= 18; ++i) {
    char name[96];
    std::snprintf(name, sizeof name, "%s/assets/pictures/%s%02d.png", source, base, i);
    cl::TFileStream file(std::string("Z:") + name, cl::TFileMode::fmOpenRead);
    TPngPicture png;
    png.LoadFromStream(file);
    list.PngImages()->AddItem()->SetPngImage(&png);
  }
  list.PngImages()->EndUpdate();
  return true;
}

struct TThemedStatus {
  dk::TDkxStatusBar* Bar = nullptr;
  TPngImageList* Light = nullptr;
  TPngImageList* Dark = nullptr;
};

// The bar at the bottom of form with the nine panels of a moon page and the light images.
inline TThemedStatus AddNinePanelStatusBar(cl::TWinControl* form, cl::TComponent* owner) {
  TThemedStatus s;
  s.Light = new TPngImageList(owner);
  s.Dark = new TPngImageList(owner);
  const bool images = LoadAssetStatusImages(*s.Light, "StatusBar") && LoadAssetStatusImages(*s.Dark, "StatusBarDark");
  s.Bar = new dk::TDkxStatusBar(owner);
  s.Bar->SetName("OrviaStatus");
  s.Bar->SetParent(form);
  struct Panel {
    int Size;
    const char* Caption;
    int Image;
  } const panels[9] = {{175, " Wednesday, December 30, 2026", -1}, {35, " 364", -1}, {110, "Waxing Moon", 13},
                       {2, "", -1}, {33, "", 17}, {95, "Water", 2}, {95, "Cardinal", 8}, {95, "Fruitful", 7},
                       {200, "Moon Above Horizon", 11}};
  s.Bar->Panels()->BeginUpdate();
  for (const Panel& p : panels) {
    dk::TDkxStatusPanel* panel = s.Bar->Panels()->Add();
    panel->SetSize(p.Size);
    panel->SetCaption(p.Caption);
    panel->SetImageIndex(p.Image);
  }
  s.Bar->Panels()->Items(8)->SetStretchPriority(100);
  s.Bar->Panels()->EndUpdate();
  if (images) s.Bar->SetImages(s.Light);
  return s;
}

}  // namespace dktest
