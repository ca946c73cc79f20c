// The main window's decisions as plain functions: the command-line switch, the start placement,
// the fade sequences, the verse filters, the toolbar icon set and the hint band.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace orvia {

enum class TStartSwitch { None, About, Cal, Open };
// The first argument, already upper-cased.
TStartSwitch StartSwitch(const std::string& firstArgUpper);

// The outer size of the window at its default size.
constexpr int kDefaultWidth = 812, kDefaultHeight = 657;

struct TBounds {
  int Left = 0, Top = 0, Width = 0, Height = 0;
  bool operator==(const TBounds&) const = default;
};

struct TStoredPlacement {
  int StartWidth = -1, StartHeight = -1, StartTop = -1, StartLeft = -1;
};

// Stored sizes below the small-window limit count as not stored (-1).
constexpr int kMinStoredWidth = 475, kMinStoredHeight = 312;
// A window's caption bar is within reach when this much of it (or all of a narrower one) lies
// in a work area.
constexpr int kCaptionGrip = 100;

// What the placement needs of the screen: the primary screen's size, the monitors' work areas
// (the primary monitor's first) and where the caption bar lies below the window's top edge.
struct TScreenGeometry {
  int ScreenWidth = 0, ScreenHeight = 0;
  std::vector<TBounds> WorkAreas;
  int CaptionTop = 0, CaptionHeight = 0;
};

// Whether the middle line of the caption bar crosses a work area for kCaptionGrip pixels (or the
// whole width of a narrower window). Computed in 64 bits: stored values may be anything.
bool CaptionReachable(const TBounds& b, const TScreenGeometry& screen);

// The window's bounds at start: a stored size when width and height are both stored (and not
// below the small-window limit), limited to the work area the window lands in; a stored place
// when top and left are both stored; centred on the screen, with the size limited to the primary
// work area, when width and top are both -1 or when the caption bar would be out of reach;
// otherwise the form data's place.
TBounds StartBounds(const TStoredPlacement& stored, const TBounds& formData, const TScreenGeometry& screen);
TBounds CentredBounds(int width, int height, int screenWidth, int screenHeight);

// The alpha values a fade shows, in order. Fade-in: 0, step, 2 step, ... up to target, then
// target itself. Fade-out: from start down by step while not below 0.
std::vector<int> FadeInValues(int target, int step);
std::vector<int> FadeOutValues(int start, int step);

struct TVerseFilters {
  bool LoreOnly = false, PoemOnly = false, AgeOnly = false;
  bool operator==(const TVerseFilters&) const = default;
};
// More than one filter on switches all of them off.
TVerseFilters NormalisedFilters(const TVerseFilters& f);
// The radio item of the verse filters that ends up checked.
const char* FilterMenuItem(const TVerseFilters& f);

struct TIconSet {
  const char* ImageList;
  const char* MenuItem;
};
// The icon set of a ToolbarTheme value; nullptr members for an unknown value.
TIconSet ToolbarIconSet(int32_t theme);
// The page to start on: the low byte of the stored StartPage when it is a page code, else the
// front cover (0).
uint8_t StartPageCode(int32_t stored);

// True while the client area is too small for the full page layout.
bool IsSmallWindow(int clientWidth, int clientHeight);
// The main window's own hint shows only between the verse top and 40 pixels above the status bar.
bool HintInBand(int cursorY, int hintTop, int statusBarTop);

// The default-font item is disabled only for exactly these fonts.
bool IsDefaultFontSet(const std::string& priName, int32_t priSize, int32_t priStyle, const std::string& plName,
                      int32_t plSize, int32_t plStyle);

// A pastel colour: each channel 140..255, every pair of channels more than 20 apart.
int32_t RandomPastelColour(std::mt19937& rng);

}  // namespace orvia
