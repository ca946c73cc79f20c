// Icons of the system image list built from PNGs: alpha icons for common controls 6 and later,
// masked icons (alpha blended onto a background colour) for older versions.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <cstdint>
#include <vector>

#include "classlib/color.h"
#include "pngpicture.h"

namespace pngfn {

// Packed common-controls version at or above which icons carry alpha.
constexpr DWORD kAlphaIconVersion = 0x60000;

// The common-controls version of the process: the library's own report, or the version of the
// side-by-side common-controls assembly the process is bound to when that is higher (Wine's
// version 6 assembly reports 5.81).
DWORD CommonControlsVersion();

// PngToIcon with the version given (tests) or CommonControlsVersion.
HICON PngToIcon(TPngPicture* png, cl::TColor background, DWORD comctlVersion);
HICON PngToIcon(TPngPicture* png, cl::TColor background);
HICON AlphaIconFromPng(TPngPicture* png);
// The pixels of an alpha icon of png written into a bottom-up 32-bit strip stripWidth wide,
// from column left on.
void WriteAlphaPixels(TPngPicture* png, uint8_t* pixels, int stripWidth, int left);
// Adds the PNGs (each width x height) to the list as the alpha icons would add them, in one
// strip with a black mask; false when the strip could not be made or added.
bool AddAlphaStrip(HIMAGELIST list, const std::vector<TPngPicture*>& pngs, int width, int height);
HICON MaskedIconFromPng(TPngPicture* png, cl::TColor background);
// A fully transparent icon of the size.
HICON BlankIcon(int width, int height);

// Alpha of pixel (x, y) as the alpha icon takes it: the alpha row for grey and RGB with alpha,
// 0/255 by the key colour, the tRNS byte of a palette image, else 255.
uint8_t IconAlphaAt(const TPngPicture& png, int x, int y);

}  // namespace pngfn
