#include "orviaform_rules.h"

#include <cstdlib>

#include "itemnames.h"
#include "pages/pagetable.h"
#include "pages/pictureres.h"

namespace orvia {

TStartSwitch StartSwitch(const std::string& arg) {
  if (arg == "/ABOUT") return TStartSwitch::About;
  if (arg == "/CAL") return TStartSwitch::Cal;
  if (arg == "/OPEN") return TStartSwitch::Open;
  return TStartSwitch::None;
}

TBounds CentredBounds(int width, int height, int screenWidth, int screenHeight) {
  // Integer division truncates toward zero, as the halving should.
  return TBounds{(screenWidth - width) / 2, (screenHeight - height) / 2, width, height};
}

namespace {

int64_t Overlap(int64_t a0, int64_t a1, int64_t b0, int64_t b1) {
  int64_t lo = a0 > b0 ? a0 : b0, hi = a1 < b1 ? a1 : b1;
  return hi > lo ? hi - lo : 0;
}

TBounds PrimaryWorkArea(const TScreenGeometry& screen) {
  return screen.WorkAreas.empty() ? TBounds{0, 0, screen.ScreenWidth, screen.ScreenHeight} : screen.WorkAreas.front();
}

// The work area holding the largest part of the rectangle; the primary one when none does.
TBounds WorkAreaOf(const TBounds& b, const TScreenGeometry& screen) {
  TBounds best = PrimaryWorkArea(screen);
  int64_t bestArea = 0;
  for (const TBounds& w : screen.WorkAreas) {
    int64_t area = Overlap(b.Left, int64_t{b.Left} + b.Width, w.Left, int64_t{w.Left} + w.Width) *
                   Overlap(b.Top, int64_t{b.Top} + b.Height, w.Top, int64_t{w.Top} + w.Height);
    if (area > bestArea) bestArea = area, best = w;
  }
  return best;
}

void LimitSize(TBounds& b, const TBounds& area) {
  if (b.Width > area.Width) b.Width = area.Width;
  if (b.Height > area.Height) b.Height = area.Height;
}

}  // namespace

bool CaptionReachable(const TBounds& b, const TScreenGeometry& screen) {
  int64_t y = int64_t{b.Top} + screen.CaptionTop + screen.CaptionHeight / 2;
  int64_t need = b.Width < kCaptionGrip ? b.Width : kCaptionGrip;
  if (need <= 0) return false;
  for (const TBounds& w : screen.WorkAreas) {
    if (y < w.Top || y >= int64_t{w.Top} + w.Height) continue;
    if (Overlap(b.Left, int64_t{b.Left} + b.Width, w.Left, int64_t{w.Left} + w.Width) >= need) return true;
  }
  return false;
}

TBounds StartBounds(const TStoredPlacement& stored, const TBounds& formData, const TScreenGeometry& screen) {
  TStoredPlacement s = stored;
  if (s.StartWidth < kMinStoredWidth) s.StartWidth = -1;
  if (s.StartHeight < kMinStoredHeight) s.StartHeight = -1;
  TBounds b = formData;
  if (s.StartWidth != -1 && s.StartHeight != -1) {
    b.Width = s.StartWidth;
    b.Height = s.StartHeight;
  }
  if (s.StartTop != -1 && s.StartLeft != -1) {
    b.Top = s.StartTop;
    b.Left = s.StartLeft;
  }
  LimitSize(b, WorkAreaOf(b, screen));
  if ((s.StartWidth == -1 && s.StartTop == -1) || !CaptionReachable(b, screen)) {
    LimitSize(b, PrimaryWorkArea(screen));
    b = CentredBounds(b.Width, b.Height, screen.ScreenWidth, screen.ScreenHeight);
  }
  return b;
}

std::vector<int> FadeInValues(int target, int step) {
  std::vector<int> v;
  if (step < 1) step = 1;
  for (int a = 0; a <= target; a += step) v.push_back(a);
  v.push_back(target);
  return v;
}

std::vector<int> FadeOutValues(int start, int step) {
  std::vector<int> v;
  if (step < 1) step = 1;
  for (int a = start; a >= 0; a -= step) v.push_back(a);
  return v;
}

TVerseFilters NormalisedFilters(const TVerseFilters& f) {
  int on = f.LoreOnly + f.PoemOnly + f.AgeOnly;
  return on > 1 ? TVerseFilters{} : f;
}

const char* FilterMenuItem(const TVerseFilters& f) {
  // Checked in this order; the items are one radio group, so the last checked wins.
  const char* checked = item::AllPoemLore1;
  if (f.LoreOnly) checked = item::ShowMoonloreOnly1;
  if (f.AgeOnly) checked = item::ShowAgeOnly1;
  if (f.PoemOnly) checked = item::ShowMoonPoemsOnly1;
  return checked;
}

TIconSet ToolbarIconSet(int32_t theme) {
  static constexpr const char* kMenuItems[kToolbarIconSetCount] = {item::TBDefMed,  item::TBDefLg,      item::TBDefSmall,
                                                                   item::TBCrystalAlt, item::TBVista, item::TBAbstractXP,
                                                                   item::TBRilla};
  if (theme < 0 || theme >= kToolbarIconSetCount) return {nullptr, nullptr};
  return {kToolbarIconSets[theme].ImageList, kMenuItems[theme]};
}

uint8_t StartPageCode(int32_t stored) {
  uint8_t code = static_cast<uint8_t>(stored & 0xFF);
  return *PageRow(code).Button ? code : 0;
}

bool IsSmallWindow(int clientWidth, int clientHeight) { return clientWidth < 475 || clientHeight < 312; }

bool HintInBand(int y, int hintTop, int statusBarTop) { return y >= hintTop && y <= statusBarTop - 40; }

bool IsDefaultFontSet(const std::string& priName, int32_t priSize, int32_t priStyle, const std::string& plName,
                      int32_t plSize, int32_t plStyle) {
  return priName == "Times New Roman" && priSize == 20 && priStyle == 0 && plName == "Times New Roman" &&
         plSize == -15 && plStyle == 1;
}

int32_t RandomPastelColour(std::mt19937& rng) {
  std::uniform_int_distribution<int> d(0, 115);
  for (;;) {
    int r = 140 + d(rng), g = 140 + d(rng), b = 140 + d(rng);
    if (std::abs(r - g) > 20 && std::abs(r - b) > 20 && std::abs(g - b) > 20) return r + g * 256 + b * 65536;
  }
}

}  // namespace orvia
