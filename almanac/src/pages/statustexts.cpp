#include "statustexts.h"

#include <cstdio>

#include "pagecalc.h"

namespace orvia {

namespace {

TStatusPanelText Caption(const std::string& text, int image = -1) {
  TStatusPanelText p;
  p.SetCaption = true;
  p.Caption = text;
  p.ImageIndex = image;
  return p;
}

void SetHint(TStatusPanelText& p, const std::string& hint) {
  p.SetHint = true;
  p.Hint = hint;
}

}  // namespace

TStatusPanels BuildStatusPanels(const TStatusInputs& in) {
  TStatusPanels panels;
  panels[0] = Caption(in.DateText);

  int left = 0;
  const int n = DayOfYear(in.Month, in.Day, in.Year, &left);
  char buf[96];
  std::snprintf(buf, sizeof buf, " %.3d", n);
  panels[1] = Caption(buf);
  std::snprintf(buf, sizeof buf, " %d%s Day of the Year, %d Days Left.", n, OrdinalSuffix(n), left);
  SetHint(panels[1], buf);

  const bool light = in.PhaseIndex >= 1 && in.PhaseIndex <= 4;
  TStatusPanelText& p2 = panels[2];
  switch (in.WhatsOnStatusBar) {
    case 0: p2 = Caption(light ? "Increasing in Light" : "Decreasing in Light"); break;
    case 1: p2 = Caption(light ? "Light of the Moon" : "Dark of the Moon"); break;
    case 2: p2 = Caption(light ? "Waxing Moon" : "Waning Moon"); break;
    default: break;
  }
  p2.ImageIndex = light ? 13 : 14;

  const int fishing = FishingRating(in.MoonSignIndex, in.PhaseIndex, in.AgeDays);
  static const char* const kFishing[3] = {"Fishing: Fair.", "Fishing: Good.", "Fishing: Best."};
  SetHint(panels[3], kFishing[fishing]);
  panels[4] = Caption("", 16 + fishing);
  SetHint(panels[4], kFishing[fishing]);

  const bool sun = in.Page == 4;
  const TSignAttribute attrs[3] = {SignElement(in.PageSignIndex), SignQuality(in.PageSignIndex),
                                   SignNature(in.PageSignIndex)};
  static const char* const kWhat[3] = {"Element.", "Quality.", "Nature."};
  for (int i = 0; i < 3; ++i) {
    panels[5 + i] = Caption(attrs[i].Caption, attrs[i].Image);
    SetHint(panels[5 + i], std::string(sun ? "Sun Sign's " : "Moon Sign's ") + kWhat[i]);
  }

  const double t = in.ClockHours;
  TStatusPanelText& p8 = panels[8];
  if (sun) {
    SetHint(p8, "");
    if (t > in.SunriseHour && t < in.SunsetHour) p8 = Caption("Sun is Up, Day-time", 11);
    else if (t > in.SunsetHour && t < in.DuskHour) p8 = Caption("Evening Twilight (Dusk)", 15);
    else if (t < in.SunsetHour && t > in.DawnHour) p8 = Caption("Morning Twilight (Dawn)", 15);
    else p8 = Caption("Sun is Down, Night-time", 12);
    SetHint(p8, "");
  } else {
    bool below;
    if (in.MoonsetHour > in.MoonriseHour) below = t <= in.MoonriseHour || t >= in.MoonsetHour;
    else below = t > in.MoonsetHour && t < in.MoonriseHour;
    p8 = below ? Caption("Moon Below Horizon", 12) : Caption("Moon Above Horizon", 11);
    SetHint(p8, "Moon's Status.");
  }
  return panels;
}

TPageSign PageSignFor(uint8_t page, int moonSign, const std::string& moonSignName, int sunSign,
                      const std::string& sunSignName) {
  TPageSign s;
  if (page == 1 || page == 2 || page == 6) {
    s.Index = moonSign;
    s.Name = moonSignName;
    s.Body = "Moon";
  } else if (page == 4) {
    s.Index = sunSign;
    s.Name = sunSignName;
    s.Body = "Sun";
  }
  return s;
}

bool NeedsDarkStatusImages(int cutover, uint32_t menuTextColour) {
  const int sum = int(menuTextColour & 0xFF) + int((menuTextColour >> 8) & 0xFF) + int((menuTextColour >> 16) & 0xFF);
  return cutover < sum;
}

}  // namespace orvia
