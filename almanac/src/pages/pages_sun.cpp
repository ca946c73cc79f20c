// The sun and planetary hour page and the seasons page.
#include "drawing/drawhelpers.h"
#include "settings/orviasettings.h"
#include "pagelayout_items.h"
#include "library/results.h"

namespace orvia {

using namespace layout;

TPagePlan BuildSunPage(const TPageInputs& in, TTextPort& measure) {
  TPagePlan plan;
  plan.Title = "The Sun & The Planetary Hour.";
  const int h = in.Height;
  const int picTop = in.DockHeight + ScaleFrom480(53, h);
  Picture(plan, TPictureList::SunPng, 0, 26, picTop, in.SunSize, in.SunSize, false);
  Picture(plan, TPictureList::OldSunPng, 0, in.Width - 183, picTop, in.OldSunSize, in.OldSunSize, false);

  TFontState main = MainFont(h);
  TFontState smaller = main;
  smaller.Size = OneStepSmaller(main.Size);
  plan.PageY = in.DockHeight + ScaleFrom480(58, h);
  const TMarkupColours gold = Colours3(0, 0x00D8FF, 0xFFFFFF);
  Centred(plan, measure, in, main, plan.PageY, "~Sunrise:~ " + SunriseText + "     ~Sunset:~ " + SunsetText, gold);
  plan.PageY += ScaleFrom480(25, h);
  Centred(plan, measure, in, smaller, plan.PageY, "~Length of Day:~ " + DaylightText, gold);
  plan.PageY += ScaleFrom480(40, h);

  const TMarkupColours dusk = Colours3(0, 0x0B77FE, 0xC0C0C0);
  Centred(plan, measure, in, main, plan.PageY, "~Dawn:~ " + DawnText + "     ~Dusk:~ " + DuskText, dusk);
  plan.PageY += ScaleFrom480(25, h);
  Centred(plan, measure, in, smaller, plan.PageY, "~Length of Twilight:~ " + TwilightText, dusk);
  plan.PageY += ScaleFrom480(40, h);

  const std::string zod = Settings.ZodFontName.Value();
  // Degrees and names in braces, the sign's glyph between bars.
  const TFontMarkupStyle sentence = GlyphStyle(0xC0C0C0, 0xFFFFFF, 0x00D8FF, std::string(), zod);
  Glyphs(plan, measure, in, smaller, plan.PageY, SunSignSentence, sentence);
  Glyphs(plan, measure, in, smaller, plan.PageY + ScaleFrom480(24, h), SunConstSentence, sentence);
  plan.PageY += ScaleFrom480(40, h);

  Centred(plan, measure, in, AccentFont(h), plan.PageY, "Current Planetary Hour: ~" + PlanetaryHourText[0] + ".~",
          Colours3(static_cast<TColour>(PlanetaryHourColor), static_cast<TColour>(PlanetaryHourColor), 0xC0C0C0));

  AddPageEnd(plan, in, 33, 3, 19);
  plan.PageHintText.clear();
  plan.SignBody = 2;
  return plan;
}

TPagePlan BuildSeasonsPage(const TPageInputs& in, TTextPort& measure) {
  TPagePlan plan;
  plan.Title = "The Seasons, " + kev::ShortString(SeasonsYear) + ".";
  const int h = in.Height;
  static constexpr TColour kFirst[4] = {0x00C000, 0x0000C0, 0x0067CE, 0xC0C0C0};
  static constexpr TColour kSecond[4] = {0x19FF19, 0x1919FF, 0x00FFFF, 0xFFFFFF};
  const int shift = in.Southern ? 2 : 0;
  const std::string zod = Settings.ZodFontName.Value();
  plan.PageY = in.DockHeight + ScaleFrom480(58, h);
  for (int i = 0; i < 4; ++i) {
    const TColour first = kFirst[(i + shift) % 4], second = kSecond[(i + shift) % 4];
    Centred(plan, measure, in, MainFont(h), plan.PageY, kev::VarString(SeasonLines.Lines[2 * i]), Colours3(0, second, first));
    plan.PageY += ScaleFrom480(23, h);
    // $C0C0C0, the highlights in the block's two colours.
    Glyphs(plan, measure, in, AccentFont(h), plan.PageY, kev::VarString(SeasonLines.Lines[2 * i + 1]),
           GlyphStyle(0xC0C0C0, second, first, zod, zod));
    plan.PageY += ScaleFrom480(46, h);
  }
  AddPageEnd(plan, in, 33, 3, 19);
  plan.PageHintText = "Poem/Lore for " + in.VerseTitle.substr(0, 94);
  return plan;
}

}  // namespace orvia
