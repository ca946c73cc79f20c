// The page pictures: PNG image lists filled from the program's PNG resources, and the phase lists
// turned by 180 degrees for the southern hemisphere.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "pagelayout.h"
#include "pngimagelist.h"

namespace orvia {

struct TPagePictures {
  TPagePictures();
  ~TPagePictures();
  std::unique_ptr<TPngImageList> PhasesLarge, PhasesAlmanack, PhasesAlmanackGlow, PhasesAlmanackSmall,
      PhasesAlmanackSmallGlow, SunPng, OldSunPng, BigLogoPng, StatusBarImages, StatusBarImagesDark;
  // The Moon as seen from the south.
  std::unique_ptr<TPngImageList> PhasesLargeSouth, PhasesAlmanackSouth, PhasesAlmanackSmallSouth;

  // The list a plan item names (the turned one when asked and there is one); a list that
  // LoadStartPictures left for later is filled now.
  TPngImageList* List(TPictureList list, bool rotated) const;
  // Width and height of image 0 of a list; 0 x 0 when it is missing. A list left for later is
  // not filled for it: its first picture is read alone.
  void FirstImageSize(TPictureList list, int* width, int* height) const;

  // Set by LoadStartPictures: the lists still to be filled, one bit per list and side, and the
  // module they come from; the first sizes read for them.
  mutable uint32_t Pending = 0;
  void* Module = nullptr;
  mutable int PendingSize[8][2] = {};
};

// The main window's seven toolbar icon sets (tools/toolbaricons), by their ToolbarTheme value:
// image-list name, resource base, image size; 19 images each.
struct TToolbarIconSource {
  const char* ImageList;
  const char* Resource;
  int Size;
};
inline constexpr int kToolbarIconSetCount = 7, kToolbarIconCount = 19;
inline constexpr TToolbarIconSource kToolbarIconSets[kToolbarIconSetCount] = {
    {"ToolbarDefault32", "TBDEFAULT32", 32},     {"ToolbarDefault48", "TBDEFAULT48", 48},
    {"ToolbarDefault24", "TBDEFAULT24", 24},     {"CrystalAltImageList", "TBCRYSTALALT", 32},
    {"VistaImageList", "TBVISTA", 32},           {"AbstractXPImageList", "TBABSTRACTXP", 32},
    {"RillaImageList", "TBRILLA", 32},
};

struct TToolbarIconSets {
  TToolbarIconSets();
  ~TToolbarIconSets();
  std::unique_ptr<TPngImageList> Lists[kToolbarIconSetCount];
  // The list of that image-list name, filled now when it was left for later; nullptr for another name.
  TPngImageList* ByName(const std::string& imageList) const;

  // Set by LoadToolbarIconSets: the lists still to be filled (one bit each) and their module.
  mutable uint32_t Pending = 0;
  void* Module = nullptr;
};
// Leaves the seven lists to be filled from the program's PNG resources (nullptr: the running
// program) when each is first asked for: only the chosen set is read at start.
void LoadToolbarIconSets(TToolbarIconSets& sets, void* module = nullptr);

// Fills list with the PNG resources base + first .. base + last (one digit) of module, where present.
void LoadPngList(TPngImageList& list, void* module, const char* base, int first, int last);
// Fills every list from the PNG resources of the module (nullptr: the running program).
// A resource that is missing leaves its place out; nothing is raised.
void LoadPagePictures(TPagePictures& pictures, void* module = nullptr);
// The same for the program's start: each page list is filled when a page first draws from it,
// and the status-bar lists by LoadStatusBarPictures when there is a status bar to show them.
void LoadStartPictures(TPagePictures& pictures, void* module = nullptr);
void LoadStatusBarPictures(TPagePictures& pictures, void* module = nullptr);

// Turns a picture by 180 degrees in place.
void RotatePng180(TPngPicture& png);

}  // namespace orvia
