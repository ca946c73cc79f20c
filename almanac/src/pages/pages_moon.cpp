// The daily moon almanac and the lunar mansion pages.
#include <cstdio>

#include "drawing/drawhelpers.h"
#include "settings/orviasettings.h"
#include "pagecalc.h"
#include "pagelayout_items.h"
#include "library/results.h"

namespace orvia {

using namespace layout;

namespace {

// The moon page's hint from the category the verse came from.
std::string MoonHint(int category) {
  if (category >= 0 && category <= 29)
    return "Moonlore for the " + std::to_string(MoonAgeDays) + OrdinalSuffix(MoonAgeDays) + " day.";
  if (category == 56) return "General Moonlore";
  return "";
}

}  // namespace

TPagePlan BuildMoonPage(const TPageInputs& in, TTextPort& measure) {
  TPagePlan plan;
  plan.Title = "Daily Moon Almanack.";
  const int h = in.Height;
  const TFontState main = MainFont(h);
  plan.PageY = in.DockHeight + ScaleFrom480(63, h);

  const int lines = std::clamp<int>(AlmanacLineCount, 0, 4);
  for (int i = 0; i < lines; ++i) {
    const TAlmanacLine& line = AlmanacLines.Lines[i];
    const TColour marked = i == 1 ? 0xC0C0C0 : 0x00FF00;
    const std::string brace = i == 1 ? Settings.NodeFontName.Value() : std::string();
    Glyphs(plan, measure, in, main, plan.PageY, kev::ShortString(line.Text),
           GlyphStyle(line.Color, 0xFFFFFF, marked, brace, Settings.ZodFontName.Value()));
    plan.PageY += ScaleFrom480(line.Height, h);
  }

  int shown[3];
  int count = 0;
  for (int i = 0; i < 3; ++i)
    if (MoonEvents.Events[i].Occurs) shown[count++] = i;
  const TColour lineColour = AlmanacLines.Lines[0].Color;
  const int compassTop = plan.PageY - ScaleFrom480(20, h);
  if (count > 0) {
    const int share = in.Width / count;
    for (int k = 0; k < count; ++k) {
      const TDiurnalEvent& ev = MoonEvents.Events[shown[k]];
      TTextRect band{in.Client.Left + k * share, plan.PageY, in.Client.Left + (k + 1) * share, plan.PageY};
      // In the first line's colour, the marked label in $99FFFF.
      Centred(plan, measure, in, main, plan.PageY, kev::ShortString(ev.Caption), Colours3(0x99FFFF, 0x99FFFF, lineColour),
              &band);
      if (Settings.ShowMoonLoc.Value() == 2) {
        TFontState detail = AccentFont(h);
        detail.Style |= kFontItalic;
        detail.Size = ScaleFrom480(7, h);
        // White, marked parts in $C0C0C0.
        Centred(plan, measure, in, detail, compassTop, kev::ShortString(ev.Detail), Colours3(0xC0C0C0, 0xC0C0C0, 0xFFFFFF),
                &band);
      }
    }
  }
  plan.HasCompass = true;
  plan.CompassRect = {in.Client.Left, compassTop, in.Client.Right, plan.PageY};

  AddPageEnd(plan, in, 35, 6, 22);
  if (!in.SmallWindow) AddPhasePictures(plan, in, 60, in.DockHeight + ScaleFrom480(104, h));
  plan.PageHintText = MoonHint(in.VerseCategory);
  plan.SignBody = 1;
  return plan;
}

TPagePlan BuildMansionPage(const TPageInputs& in, TTextPort& measure) {
  TPagePlan plan;
  plan.Title = "Lunar Mansion.";
  const int h = in.Height;
  const TFontState main = MainFont(h);
  plan.PageY = in.DockHeight + ScaleFrom480(58, h);

  Centred(plan, measure, in, main, plan.PageY, "The Moon is in the Lunar Mansion", Colours3(0, 0x00FFFF, 0xFFFFFF));
  plan.PageY += ScaleFrom480(46, h);

  std::string name = kev::ShortString(ManzilRecord.ArabicName);
  for (char& c : name)
    if (c == '\'') c = '\x92';
  Centred(plan, measure, in, main, plan.PageY, "~" + name + "~ ^(" + kev::ShortString(ManzilRecord.Meaning) + "),^",
          Colours3(0x00C000, 0x00FF00, 0xFFFFFF));
  plan.PageY += ScaleFrom480(30, h);

  // Drawn without the carriage return the text begins with: it would show as a box.
  Centred(plan, measure, in, main, plan.PageY, "also known as", Colours3(0, 0, 0xFFFFFF));
  plan.PageY += ScaleFrom480(30, h);

  Centred(plan, measure, in, main, plan.PageY,
          "~" + kev::ShortString(ManzilRecord.LatinName) + "~ ^(" + kev::ShortString(ManzilRecord.LatinMeaning) + ").^",
          Colours3(0xFF8080, 0xFFC000, 0xFFFFFF));
  plan.PageY += ScaleFrom480(50, h);

  std::string stars = kev::ShortString(ManzilRecord.Stars);
  if (!stars.empty() && stars.back() == '.') stars.pop_back();
  const std::string marked = std::string("Marked by the fix\x92") + (ManzilRecord.ManyStars ? "d Stars: ~" : "d Star: ~");
  Centred(plan, measure, in, AccentFont(h), plan.PageY, marked + stars + ".~", Colours3(0, 0x00D8FF, 0xFFFFFF));

  AddPageEnd(plan, in, 43, 3, 19);
  // Without the tab the hint text begins with: the hint window would show it as a box.
  plan.PageHintText = "Poem for " + in.VerseTitle.substr(0, 89);
  if (!in.SmallWindow) AddPhasePictures(plan, in, 60, in.DockHeight + ScaleFrom480(82, h));
  plan.SignBody = 1;
  return plan;
}

}  // namespace orvia
