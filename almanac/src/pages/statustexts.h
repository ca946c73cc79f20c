// The nine status panels of the main window: their captions, hints and images, computed from the
// result variables and the clock, and the interface the status bar receives them through.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace orvia {

constexpr int kStatusPanelCount = 9;

struct TStatusPanelText {
  bool SetCaption = false;  // false: the caption stays as it is
  std::string Caption;
  bool SetHint = false;
  std::string Hint;
  int ImageIndex = -1;  // -1: unchanged
};
using TStatusPanels = std::array<TStatusPanelText, kStatusPanelCount>;

// Implemented by the status bar; the page frame hands it the panels at every paint.
class TStatusBarSink {
 public:
  virtual ~TStatusBarSink() = default;
  virtual void SetPanel(int index, const TStatusPanelText& panel) = 0;
  // Switches the panel images to the dark set (for a light menu-text colour).
  virtual void UseDarkImages() = 0;
};

struct TStatusInputs {
  uint8_t Page = 0;
  std::string DateText;  // panel 0, already fitted to the panel
  int Month = 1, Day = 1, Year = 2000;
  int WhatsOnStatusBar = 2;
  int PhaseIndex = 0, AgeDays = 0, MoonSignIndex = 13;
  int PageSignIndex = 13;
  double ClockHours = 0;  // hours + minutes / 60, now
  double SunriseHour = 0, SunsetHour = 0, DawnHour = 0, DuskHour = 0;
  double MoonriseHour = 0, MoonsetHour = 0;
};

TStatusPanels BuildStatusPanels(const TStatusInputs& in);

// The sign the attribute panels show: Moon on pages 1, 2 and 6, Sun on page 4, none otherwise.
struct TPageSign {
  int Index = 13;
  std::string Name;
  std::string Body;
};
TPageSign PageSignFor(uint8_t page, int moonSign, const std::string& moonSignName, int sunSign,
                      const std::string& sunSignName);

// True when the status images must switch to the dark set.
bool NeedsDarkStatusImages(int cutover, uint32_t menuTextColour);

}  // namespace orvia
