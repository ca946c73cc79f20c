// The moon phases list, the cycles and eras, and the front cover.
#include <cstdlib>

#include "drawing/drawhelpers.h"
#include "settings/localenames.h"
#include "settings/orviasettings.h"
#include "pagecalc.h"
#include "pagelayout_items.h"
#include "library/results.h"

namespace orvia {

using namespace layout;

namespace {

std::string MonthName(int month) { return month >= 1 && month <= 12 ? LocaleMonthNames[month - 1] : std::string(); }

std::string Trim(const std::string& s) {
  const auto b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return "";
  const auto e = s.find_last_not_of(" \t\r\n");
  return s.substr(b, e - b + 1);
}

// The month whose number follows the first four characters of a verse title; 0 when there is none.
int TitleMonth(const std::string& title) {
  if (title.size() <= 4) return 0;
  const char* start = title.c_str() + 4;
  char* end = nullptr;
  const long m = std::strtol(start, &end, 10);
  if (end == start || m < 1 || m > 12) return 0;
  return static_cast<int>(m);
}

struct TEventTexts {
  std::string Date, Time, Text;  // Text: the date in the program's own form
};

TEventTexts EventTexts(const TPhaseEvent& ev, bool system, TDateTexts& dates) {
  TEventTexts t;
  if (system) {
    int hour = 0, minute = 0;
    SplitHours(ev.Time, false, &hour, &minute);
    t.Date = dates.LongDate(ev.Month, ev.Day, ev.Year);
    t.Time = dates.ShortTime(hour, minute);
  } else {
    t.Text = std::to_string(ev.Day) + OrdinalSuffix(ev.Day) + " of " + MonthName(ev.Month) + " at " +
             ClockText12(ev.Time);
  }
  return t;
}

}  // namespace

TPagePlan BuildPhasesPage(const TPageInputs& in, TTextPort& measure, TDateTexts& dates) {
  TPagePlan plan;
  plan.Title = "Moon Phases for " + kev::ShortString(ThisMonthLabel) + " & " + kev::ShortString(NextMonthLabel) + ".";
  const int h = in.Height;
  const int thisCount = std::clamp<int>(ThisMonthPhaseCount, 0, 5);
  const int nextCount = std::clamp<int>(NextMonthPhaseCount, 0, 5);
  const bool tight = thisCount + nextCount >= 9;
  const int rowStep = ScaleFrom480(tight ? 24 : 27, h);
  int y = in.DockHeight + ScaleFrom480(tight ? 60 : 65, h);

  const TFontState verse = VerseFont(h);
  UseFont(measure, verse);
  int widest = 0;
  for (int i = 0; i < thisCount; ++i) widest = std::max(widest, measure.TextWidth(kev::ShortString(ThisMonthPhases.Events[i].Name)));
  for (int i = 0; i < nextCount; ++i) widest = std::max(widest, measure.TextWidth(kev::ShortString(NextMonthPhases.Events[i].Name)));
  const int detailX = widest + 130;

  const double today = DateToJulianDay(in.Month, in.Day, in.Year);
  const TFontState nameFont = Settings.SwapInPLFont.Value() ? verse : AccentFont(h);
  const TFontState main = MainFont(h);
  const bool glow = Settings.Moonglow.Value();
  const bool system = in.UseSystemTimeFormat;

  auto row = [&](const TPhaseEvent& ev, bool thisMonth) {
    if (glow)
      Picture(plan, TPictureList::PhasesAlmanackSmallGlow, ev.Phase, 40, y - ScaleFrom480(18, h), in.SmallSize,
              in.SmallSize, in.Southern);
    Picture(plan, TPictureList::PhasesAlmanackSmall, ev.Phase, 40, y - ScaleFrom480(18, h), in.SmallSize, in.SmallSize,
            in.Southern);
    const double jd = DateToJulianDay(ev.Month, ev.Day, ev.Year);
    const std::string name = kev::ShortString(ev.Name);
    TColour colour = 0xFFFFFF;
    if (thisMonth) {
      if (jd < today) colour = 0xC0C0C0;
      else if (jd == today) colour = 0x8080FF;
      else if (name.find("Blue") != std::string::npos) colour = 0xFFC000;
    }
    const TEventTexts t = EventTexts(ev, system, dates);
    std::string detail;
    if (thisMonth) {
      const std::string rel = RelativeDayName(WeekdayName(ev.Month, ev.Day, ev.Year), jd, today);
      detail = system ? rel + " " + t.Date + " at " + t.Time : rel + ", " + t.Text;
    } else {
      detail = system ? t.Date + " at " + t.Time : WeekdayName(ev.Month, ev.Day, ev.Year) + ", " + t.Text;
    }
    y += ScaleFrom480(6, h);
    Plain(plan, measure, nameFont, 80, y, name, colour, true);
    Plain(plan, measure, main, detailX, y, detail, colour, true);
    y += rowStep;
  };
  for (int i = 0; i < thisCount; ++i) row(ThisMonthPhases.Events[i], true);
  for (int i = 0; i < nextCount; ++i) row(NextMonthPhases.Events[i], false);

  plan.PageY = y;
  plan.HintTop = y;
  Divider(plan, in, y);
  Verse(plan, in, y + ScaleFrom480(6, h), in.Client.Bottom - ScaleFrom480(22, h));
  const int month = TitleMonth(in.VerseTitle);
  plan.PageHintText = month ? "Poem/Lore for " + MonthName(month) : std::string();
  plan.SignBody = 1;
  return plan;
}

TPagePlan BuildCyclesPage(const TPageInputs& in, TTextPort& measure) {
  TPagePlan plan;
  plan.Title = kev::VarString(CycleLines.Lines[0]) + ".";
  const int h = in.Height;
  TFontState font = MainFont(h);
  const TColour pastel = in.Pastel;
  plan.PageY = in.DockHeight + ScaleFrom480(53, h);
  const int right = in.Client.Right;
  for (int i = 1; i <= 15; ++i) {
    const std::string line = kev::VarString(CycleLines.Lines[i]);
    const auto slash = line.find('/');
    if (slash != std::string::npos) {
      const std::string left = line.substr(0, slash), rightPart = line.substr(slash + 1);
      const TMarkupColours c = Colours3(0xDCDCDC, 0xFFFFFF, pastel);
      TPageItem& l = At(plan, measure, font, 110, plan.PageY, left, c);
      int x = l.Bounds.Right - 2;
      UseFont(measure, font);
      const int rw = MarkupTextWidth(measure, rightPart);
      const int dot = std::max(1, measure.TextWidth(" ."));
      std::string leader;
      const int startX = x;
      while (x < right - rw - 120) {
        leader += " .";
        x += dot;
      }
      if (!leader.empty()) {
        TPageItem it;
        it.Kind = TPageItemKind::Leader;
        it.Font = font;
        it.Text = leader;
        it.X = startX;
        it.Y = plan.PageY;
        it.Colour = pastel;
        it.Bounds = {startX, plan.PageY, x + 1, plan.PageY + measure.TextHeight(" .") + 2};
        plan.Items.push_back(it);
      }
      At(plan, measure, font, right - rw - 110, plan.PageY, rightPart, c);
    } else if (i == 2) {
      Centred(plan, measure, in, AccentFont(h), plan.PageY, line,
              Colours3(0xDCDCDC, static_cast<TColour>(CyclesCount), pastel));
      font.Size = OneStepSmaller(font.Size);
      plan.PageY += ScaleFrom480(30, h);
      Divider(plan, in, plan.PageY);
      plan.PageY -= ScaleFrom480(7, h);
    } else {
      Centred(plan, measure, in, font, plan.PageY, line, Colours3(0xDCDCDC, 0xFFFFFF, pastel));
    }
    plan.PageY += ScaleFrom480(22, h);
  }
  plan.HintTop = 10000;
  return plan;
}

namespace {

// The place line, its latitude and longitude texts cut to the same number of characters at most,
// as many as the line's width and a markup line's length take.
std::string PlaceLine(TTextPort& measure, const TFontState& font, int width, const std::string& latitude,
                      const std::string& longitude) {
  auto line = [&](size_t keep) {
    return "with a latitude of ~" + latitude.substr(0, keep) + "~ and a longitude of ~" + longitude.substr(0, keep) +
           ".~";
  };
  UseFont(measure, font);
  auto fits = [&](size_t keep) {
    std::string l = line(keep);
    return l.size() <= kMarkupMaxChars - 2 && MarkupTextWidth(measure, l) <= width;
  };
  size_t lo = 0, hi = std::max(latitude.size(), longitude.size());
  if (fits(hi)) return line(hi);
  while (lo + 1 < hi) {  // line(lo) fits (or nothing does), line(hi) does not
    size_t mid = lo + (hi - lo) / 2;
    (fits(mid) ? lo : hi) = mid;
  }
  return line(lo);
}

}  // namespace

TPagePlan BuildFrontCover(const TPageInputs& in, TTextPort& measure) {
  TPagePlan plan;
  plan.Title = "Front Cover.";
  const int h = in.Height;
  plan.PageY = in.DockHeight + ScaleFrom480(45, h);
  if (in.LogoWidth > 0 && in.LogoHeight > 0)
    Picture(plan, TPictureList::BigLogoPng, 0, (in.Width - in.LogoWidth) / 2, plan.PageY, in.LogoWidth, in.LogoHeight,
            false);
  plan.PageY += std::max(0, in.LogoHeight) + 20;

  Centred(plan, measure, in, MainFont(h), plan.PageY, "D i g i t a l   L u n a r   A l m a n a c k .",
          Colours3(0, 0, 0xFFFFFF));
  plan.PageY += ScaleFrom480(35, h);
  const TFontState accent = AccentFont(h);
  const TMarkupColours c = Colours3(0, 0xFFFFFF, 0xC0C0C0);
  Centred(plan, measure, in, accent, plan.PageY,
          "Fitted for the Horizon and Meridian of ~" + in.PlaceName + ", " + in.AreaName + ",~", c);
  plan.PageY += ScaleFrom480(17, h);
  Centred(plan, measure, in, accent, plan.PageY,
          PlaceLine(measure, accent, in.Client.Right - in.Client.Left, Trim(in.Latitude), Trim(in.Longitude)), c);
  plan.PageY += ScaleFrom480(25, h);
  plan.HintTop = plan.PageY;
  Divider(plan, in, plan.PageY);
  Verse(plan, in, plan.PageY + ScaleFrom480(26, h), in.Client.Bottom - ScaleFrom480(22, h));
  plan.PageHintText.clear();
  return plan;
}

}  // namespace orvia
