#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "drawing/drawhelpers.h"
#include "pages/pageframe.h"
#include "pages/pagelayout.h"
#include "settings/orviasettings.h"
#include "library/results.h"
#include "day_fixture.h"

using namespace orvia;

namespace {

// Widths from the font size: six tenths of the size per character.
class TFakeMeasure : public TTextPort {
 public:
  int TextWidth(std::string_view text) override { return static_cast<int>(text.size()) * std::max(1, std::abs(size_)) * 6 / 10; }
  int TextHeight(std::string_view) override { return std::abs(size_) * 14 / 10 + 2; }
  void PutText(int, int, std::string_view) override {}
  void SetFontColour(TColour) override {}
  void SetBrushClear() override {}
  std::string FontName() override { return name_; }
  void SetFontName(const std::string& n) override { name_ = n; }
  int FontSize() override { return size_; }
  void SetFontSize(int s) override { size_ = s; }
  uint8_t FontStyle() override { return style_; }
  void SetFontStyle(uint8_t s) override { style_ = s; }

 private:
  std::string name_;
  int size_ = 10;
  uint8_t style_ = 0;
};

class TFakeDates : public TDateTexts {
 public:
  std::string LongDate(int m, int d, int y) override {
    return "LD(" + std::to_string(m) + "/" + std::to_string(d) + "/" + std::to_string(y) + ")";
  }
  std::string ShortTime(int h, int m) override { return "T(" + std::to_string(h) + ":" + std::to_string(m) + ")"; }
};

struct TSize {
  int w, h;
};
constexpr TSize kSmallest{475, 312};
constexpr TSize kLarge{1400, 1000};

TPageInputs Inputs(TSize size, bool southern = false) {
  TPageInputs in;
  in.Width = size.w;
  in.Height = size.h;
  in.Client = {0, 0, size.w, size.h};
  in.DockHeight = 40;
  in.SmallWindow = size.w < 475 || size.h < 312;
  in.Southern = southern;
  in.Month = 3;
  in.Day = 25;
  in.Year = 2026;
  in.LogoWidth = 420;
  in.LogoHeight = 150;
  in.Latitude = " 42\xB0 39' 57\" N ";
  in.Longitude = "73\xB0 47' 56\" W";
  in.PlaceName = "Albany";
  in.AreaName = "New York";
  in.VerseTitle = "The Hidden Moon";
  in.VerseCategory = 7;
  in.Pastel = 0xA0E0F0;
  return in;
}

TPagePlan Build(uint8_t page, const TPageInputs& in) {
  TFakeMeasure m;
  TFakeDates d;
  return BuildPagePlan(page, in, m, d);
}

bool IsText(const TPageItem& it) {
  return it.Kind == TPageItemKind::CentredMarkup || it.Kind == TPageItemKind::MarkupAt ||
         it.Kind == TPageItemKind::FontMarkup || it.Kind == TPageItemKind::PlainText || it.Kind == TPageItemKind::Leader;
}

// Nothing outside the client area; the verse block starts below every text drawn above it.
void CheckLayout(const TPagePlan& plan, const TPageInputs& in, const std::string& what) {
  int lowestText = 0;
  for (const TPageItem& it : plan.Items) {
    const TTextRect& b = it.Bounds;
    if (it.Kind == TPageItemKind::Verse) {
      EXPECT_GE(b.Top, lowestText) << what << ": the verse block overlaps the text above it";
      EXPECT_LE(b.Bottom, in.Client.Bottom) << what;
      EXPECT_GE(b.Left, in.Client.Left) << what;
      EXPECT_LE(b.Right, in.Client.Right) << what;
      continue;
    }
    EXPECT_GE(b.Left, in.Client.Left) << what << ": " << it.Text;
    EXPECT_LE(b.Right, in.Client.Right) << what << ": " << it.Text;
    EXPECT_GE(b.Top, in.Client.Top) << what << ": " << it.Text;
    EXPECT_LE(b.Bottom, in.Client.Bottom) << what << ": " << it.Text;
    if (IsText(it)) lowestText = std::max(lowestText, b.Bottom);
  }
}

std::vector<const TPageItem*> Pictures(const TPagePlan& plan) {
  std::vector<const TPageItem*> out;
  for (const TPageItem& it : plan.Items)
    if (it.Kind == TPageItemKind::Picture) out.push_back(&it);
  return out;
}

const TPageItem* FindText(const TPagePlan& plan, const std::string& text) {
  for (const TPageItem& it : plan.Items)
    if (IsText(it) && it.Text == text) return &it;
  return nullptr;
}

class PageLayout : public ::testing::Test {
 protected:
  void SetUp() override {
    dayfixture::SetDefaultSettings();
    dayfixture::SetQuarterDay();
  }
};

}  // namespace

TEST_F(PageLayout, EveryPageFitsAtTheSmallestAndALargeSize) {
  for (auto setDay : {dayfixture::SetQuarterDay, dayfixture::SetNoMoonriseDay, dayfixture::SetSouthernDay}) {
    setDay();
    for (TSize size : {kSmallest, kLarge}) {
      for (uint8_t page : {0, 1, 2, 4, 5, 6, 7}) {
        Settings.ShowMoonLoc.SetValue(page == 1 ? 2 : 0);
        const TPageInputs in = Inputs(size, InSouthernHemisphere != 0);
        CheckLayout(Build(page, in), in,
                    "page " + std::to_string(page) + " at " + std::to_string(size.w) + "x" + std::to_string(size.h));
      }
    }
  }
}

TEST_F(PageLayout, MoonPageOnAQuarterDay) {
  Settings.ShowMoonLoc.SetValue(2);
  const TPageInputs in = Inputs(kLarge);
  const TPagePlan plan = Build(1, in);
  EXPECT_EQ(plan.Title, "Daily Moon Almanack.");
  const std::vector<std::string> texts = PlanTexts(plan);
  const std::vector<std::string> expected = {
      "~First Quarter Moon,~ at ~6h. 17m. evening.", "Moon is Waxing, Ascending {a{, Nodes in Pisces",
      "Moon in {18th{ degree of the Sign, and {12th{ degree", "of the Constellation of |c| ~Cancer,{ the ~Crab.~",
      "Moonrise: ^11:02 a.m.^", "ENE", "Souths: ^6:40 p.m.^", "S", "Moonset: ^2:14 a.m.^", "WNW"};
  EXPECT_EQ(texts, expected);
  // Second line: node font in braces and grey highlights; the others green.
  EXPECT_EQ(plan.Items[1].FontStyle.BraceFont, "QuorvexZodiac");
  EXPECT_EQ(plan.Items[1].FontStyle.Brace, 0xC0C0C0u);
  EXPECT_EQ(plan.Items[0].FontStyle.BraceFont, "");
  EXPECT_EQ(plan.Items[2].FontStyle.Bar, 0x00FF00u);
  EXPECT_EQ(plan.Items[3].FontStyle.BarFont, "QuorvexZodiac");
  EXPECT_EQ(plan.Items[0].FontStyle.Default, 0x00FFFFu);
  // Three events in thirds of the width; the compass details 20 (scaled) above.
  const TPageItem* rise = FindText(plan, "Moonrise: ^11:02 a.m.^");
  ASSERT_NE(rise, nullptr);
  EXPECT_EQ(rise->Rect.Left, 0);
  EXPECT_EQ(rise->Rect.Right, kLarge.w / 3);
  const TPageItem* ene = FindText(plan, "ENE");
  ASSERT_NE(ene, nullptr);
  EXPECT_EQ(ene->Y, rise->Y - ScaleFrom480(20, kLarge.h));
  EXPECT_TRUE(ene->Font.Style & kFontItalic);
  EXPECT_EQ(ene->Font.Size, ScaleFrom480(7, kLarge.h));
  // Captions in the first line's colour with the marked label in $99FFFF; the compass details
  // white with $C0C0C0 for marked parts.
  EXPECT_EQ(rise->Colours.Default, 0x00FFFFu);
  EXPECT_EQ(rise->Colours.Caret, 0x99FFFFu);
  EXPECT_EQ(rise->Colours.Tilde, 0x99FFFFu);
  EXPECT_EQ(ene->Colours.Default, 0xFFFFFFu);
  EXPECT_EQ(ene->Colours.Tilde, 0xC0C0C0u);
  EXPECT_EQ(plan.CompassRect.Top, ene->Y);
  EXPECT_EQ(plan.CompassRect.Bottom, rise->Y);
  // Phase pictures: glow, moon of age 7 at first quarter, the first-quarter symbol mirrored at the right.
  auto pics = Pictures(plan);
  ASSERT_EQ(pics.size(), 4u);
  EXPECT_EQ(pics[0]->Index, 30);
  EXPECT_EQ(pics[1]->List, TPictureList::PhasesLarge);
  EXPECT_EQ(pics[1]->Index, 7);
  EXPECT_EQ(pics[1]->X, 60);
  EXPECT_EQ(pics[1]->Y, 40 + ScaleFrom480(104, kLarge.h));
  EXPECT_EQ(pics[2]->List, TPictureList::PhasesAlmanackGlow);
  EXPECT_EQ(pics[3]->List, TPictureList::PhasesAlmanack);
  EXPECT_EQ(pics[3]->Index, 1);
  EXPECT_EQ(pics[3]->X, kLarge.w - 160);
  EXPECT_EQ(pics[3]->Y, pics[1]->Y - 1);
  EXPECT_FALSE(pics[1]->Rotated);
  EXPECT_EQ(plan.PageHintText, "Moonlore for the 7th day.");
  EXPECT_EQ(plan.SignBody, 1);
}

TEST_F(PageLayout, MoonPageWithoutMoonrise) {
  dayfixture::SetNoMoonriseDay();
  const TPageInputs in = Inputs(kLarge);
  const TPagePlan plan = Build(1, in);
  const TPageItem* set = FindText(plan, "Moonset: ^5:48 a.m.^");
  const TPageItem* south = FindText(plan, "Souths: ^11:35 p.m.^");
  ASSERT_NE(set, nullptr);
  ASSERT_NE(south, nullptr);
  EXPECT_EQ(FindText(plan, "No Moonrise"), nullptr);
  EXPECT_EQ(set->Rect.Right, kLarge.w / 2);
  EXPECT_EQ(south->Rect.Left, kLarge.w / 2);
  // Each caption centred in its half.
  EXPECT_NEAR((set->Bounds.Left + set->Bounds.Right) / 2, kLarge.w / 4, 2);
  EXPECT_NEAR((south->Bounds.Left + south->Bounds.Right) / 2, 3 * kLarge.w / 4, 2);
  EXPECT_EQ(Pictures(plan)[1]->Index, 13);  // waxing gibbous, age 13
}

TEST_F(PageLayout, NoEventsNoCaptionsAndNoDivisionByZero) {
  for (auto& ev : MoonEvents.Events) ev.Occurs = 0;
  const TPagePlan plan = Build(1, Inputs(kLarge));
  EXPECT_EQ(PlanTexts(plan).size(), 4u);
}

TEST_F(PageLayout, PhasePicturesTurnInTheSouthAndLeaveSmallWindows) {
  dayfixture::SetSouthernDay();
  for (uint8_t page : {1, 2}) {
    const TPagePlan plan = Build(page, Inputs(kLarge, true));
    auto pics = Pictures(plan);
    ASSERT_EQ(pics.size(), 4u);
    for (auto* p : pics) EXPECT_TRUE(p->Rotated);
    TPageInputs small = Inputs({474, 600}, true);
    EXPECT_TRUE(Pictures(Build(page, small)).empty());
    small = Inputs({800, 311}, true);
    EXPECT_TRUE(Pictures(Build(page, small)).empty());
  }
  Settings.Moonglow.SetValue(false);
  EXPECT_EQ(Pictures(Build(1, Inputs(kLarge, true))).size(), 2u);
}

TEST_F(PageLayout, MansionPage) {
  const TPagePlan plan = Build(2, Inputs(kLarge));
  EXPECT_EQ(plan.Title, "Lunar Mansion.");
  const std::vector<std::string> expected = {
      "The Moon is in the Lunar Mansion", "~Al Dhira\x92~ ^(the Forearm),^", "also known as",
      "~Brachium~ ^(the Arm).^", "Marked by the fix\x92" "d Stars: ~Castor and Pollux.~"};
  EXPECT_EQ(PlanTexts(plan), expected);
  EXPECT_EQ(plan.Items[1].Colours.Tilde, 0x00FF00u);
  EXPECT_EQ(plan.Items[1].Colours.Caret, 0x00C000u);
  EXPECT_EQ(plan.Items[1].Colours.Default, 0xFFFFFFu);
  EXPECT_EQ(plan.PageHintText, "Poem for The Hidden Moon");  // no tab: it would show as a box
  ManzilRecord.ManyStars = 0;
  dayfixture::Put(ManzilRecord.Stars, "Alphard");
  EXPECT_EQ(PlanTexts(Build(2, Inputs(kLarge))).back(), "Marked by the fix\x92" "d Star: ~Alphard.~");
}

TEST_F(PageLayout, SunPage) {
  const TPageInputs in = Inputs(kLarge);
  const TPagePlan plan = Build(4, in);
  EXPECT_EQ(plan.Title, "The Sun & The Planetary Hour.");
  const std::vector<std::string> expected = {
      "~Sunrise:~ 6h. 59m. morning.     ~Sunset:~ 7h. 11m. evening.", "~Length of Day:~ 12 hours, 12 minutes.",
      "~Dawn:~ 6h. 32m. morning.     ~Dusk:~ 7h. 38m. evening.", "~Length of Twilight:~ 27 minutes.",
      "Sun in {5th{ degree of the Sign |l| ~Pisces,~ the {Fishes;{", "also in {9th{ degree of the Constellation |l| ~Pisces,~ the {Fishes;{",
      "Current Planetary Hour: ~Jupiter.~"};
  EXPECT_EQ(PlanTexts(plan), expected);
  auto pics = Pictures(plan);
  ASSERT_EQ(pics.size(), 2u);
  EXPECT_EQ(pics[0]->List, TPictureList::SunPng);
  EXPECT_EQ(pics[0]->X, 26);
  EXPECT_EQ(pics[1]->List, TPictureList::OldSunPng);
  EXPECT_EQ(pics[1]->X, kLarge.w - 183);
  const TPageItem* hour = FindText(plan, "Current Planetary Hour: ~Jupiter.~");
  EXPECT_EQ(hour->Colours.Tilde, 0xFF8040u);
  EXPECT_EQ(hour->Colours.Default, 0xC0C0C0u);
  EXPECT_EQ(hour->Font.Name, "Verdana");
  EXPECT_EQ(plan.Items[3].Font.Size, OneStepSmaller(ScaleFrom480(12, kLarge.h)));
  EXPECT_EQ(plan.PageHintText, "");
  EXPECT_EQ(plan.SignBody, 2);
}

TEST_F(PageLayout, SeasonsColoursFollowTheHemisphere) {
  TPagePlan north = Build(5, Inputs(kLarge));
  EXPECT_EQ(north.Title, "The Seasons, 2026.");
  ASSERT_EQ(PlanTexts(north).size(), 8u);
  EXPECT_EQ(north.Items[0].Colours.Tilde, 0x19FF19u);
  EXPECT_EQ(north.Items[0].Colours.Default, 0x00C000u);
  EXPECT_EQ(north.Items[6].Colours.Tilde, 0xFFFFFFu);
  dayfixture::SetSouthernDay();
  TPagePlan south = Build(5, Inputs(kLarge, true));
  // The March equinox is autumn in the south: orange and yellow.
  EXPECT_EQ(south.Items[0].Colours.Tilde, 0x00FFFFu);
  EXPECT_EQ(south.Items[0].Colours.Default, 0x0067CEu);
  // The detail line in $C0C0C0 with the block's two colours for its marked parts.
  EXPECT_EQ(south.Items[1].FontStyle.Default, 0xC0C0C0u);
  EXPECT_EQ(south.Items[1].FontStyle.Tilde, 0x00FFFFu);
  EXPECT_EQ(south.Items[1].FontStyle.Brace, 0x0067CEu);
  EXPECT_EQ(south.Items[2].Colours.Tilde, 0xFFFFFFu);
  EXPECT_EQ(south.Items[4].Colours.Tilde, 0x19FF19u);
  EXPECT_EQ(south.PageHintText, "Poem/Lore for The Hidden Moon");
}

TEST_F(PageLayout, PhasesListTextsAndColours) {
  const TPageInputs in = Inputs(kLarge);
  const TPagePlan plan = Build(6, in);
  EXPECT_EQ(plan.Title, "Moon Phases for March 2026 & April 2026.");
  const std::vector<std::string> expected = {
      "Full Worm Moon", "Tuesday, 3rd of March at 6h. 37m. morning.",
      "Last Quarter",   "Wednesday, 11th of March at 5h. 39m. morning.",
      "New Moon",       "Last Wednesday, 18th of March at 9h. 30m. evening.",
      "First Quarter",  "Today, 25th of March at 3h. 18m. evening.",
      "Full Pink Moon", "Wednesday, 1st of April at 10h. 15m. evening.",
      "Last Quarter",   "Friday, 10th of April at 12h. 54m. morning.",
      "New Moon",       "Friday, 17th of April at 7h. 52m. morning.",
      "First Quarter",  "Friday, 24th of April at 10h. 30m. evening."};
  EXPECT_EQ(PlanTexts(plan), expected);
  std::vector<const TPageItem*> names;
  for (const TPageItem& it : plan.Items)
    if (it.Kind == TPageItemKind::PlainText) names.push_back(&it);
  EXPECT_EQ(names[0]->Colour, 0xC0C0C0u);  // past
  EXPECT_EQ(names[6]->Colour, 0x8080FFu);  // today
  EXPECT_EQ(names[8]->Colour, 0xFFFFFFu);  // next month
  EXPECT_TRUE(names[0]->Baseline);
  EXPECT_EQ(names[0]->X, 80);
  EXPECT_EQ(names[0]->Font.Name, "Verdana");
  // Rows 6 + 27 apart (scaled) with eight events; the detail column after the widest name.
  EXPECT_EQ(names[2]->Y - names[0]->Y, ScaleFrom480(6, kLarge.h) + ScaleFrom480(27, kLarge.h));
  TFakeMeasure m;
  m.SetFontSize(ScaleFrom480(10, kLarge.h));
  EXPECT_EQ(names[1]->X, m.TextWidth("Full Worm Moon") + 130);
  auto pics = Pictures(plan);
  ASSERT_EQ(pics.size(), 16u);
  EXPECT_EQ(pics[0]->List, TPictureList::PhasesAlmanackSmallGlow);
  EXPECT_EQ(pics[1]->Index, 2);
  EXPECT_EQ(pics[1]->X, 40);
  EXPECT_EQ(plan.HintTop, plan.PageY);
  EXPECT_EQ(plan.PageHintText, "");
}

TEST_F(PageLayout, PhasesListBlueMoonTightRowsAndSystemFormat) {
  dayfixture::Put(ThisMonthPhases.Events[3].Name, "Blue Moon");
  ThisMonthPhases.Events[3].Day = 28;
  ThisMonthPhases.Events[4] = ThisMonthPhases.Events[3];
  ThisMonthPhases.Events[4].Day = 30;
  dayfixture::Put(ThisMonthPhases.Events[4].Name, "Last Quarter");
  ThisMonthPhaseCount = 5;
  TPageInputs in = Inputs(kLarge);
  in.UseSystemTimeFormat = true;
  in.VerseTitle = "0000" "04 Month verse";
  const TPagePlan plan = Build(6, in);
  std::vector<const TPageItem*> rows;
  for (const TPageItem& it : plan.Items)
    if (it.Kind == TPageItemKind::PlainText) rows.push_back(&it);
  ASSERT_EQ(rows.size(), 18u);
  EXPECT_EQ(rows[6]->Colour, 0xFFC000u);
  EXPECT_EQ(rows[7]->Text, "This Saturday LD(3/28/2026) at T(15:18)");
  EXPECT_EQ(rows[11]->Text, "LD(4/1/2026) at T(22:15)");
  EXPECT_EQ(rows[2]->Y - rows[0]->Y, ScaleFrom480(6, kLarge.h) + ScaleFrom480(24, kLarge.h));
  EXPECT_EQ(plan.PageHintText, "Poem/Lore for April");
  for (const char* title : {"0000" "13 too late", "0000" "00 none", "Abc", "0000xx"}) {
    in.VerseTitle = title;
    EXPECT_EQ(Build(6, in).PageHintText, "") << title;
  }
}

TEST_F(PageLayout, CyclesPage) {
  const TPageInputs in = Inputs(kLarge);
  const TPagePlan plan = Build(7, in);
  EXPECT_EQ(plan.Title, "Chronological Cycles and Eras for 2026.");
  EXPECT_FALSE(plan.HasVerse);
  EXPECT_EQ(plan.HintTop, 10000);
  const TPageItem* left = FindText(plan, "^Golden Number,^ or Lunar Cycle:");
  const TPageItem* right = FindText(plan, "~13.~");
  ASSERT_NE(left, nullptr);
  ASSERT_NE(right, nullptr);
  EXPECT_EQ(left->X, 110);
  TFakeMeasure m;
  m.SetFontSize(OneStepSmaller(ScaleFrom480(12, kLarge.h)));  // after the ruling-planet line
  EXPECT_EQ(right->X, kLarge.w - MarkupTextWidth(m, "~13.~") - 110);
  EXPECT_EQ(right->Y, left->Y);
  const TPageItem* leader = nullptr;
  for (const TPageItem& it : plan.Items)
    if (it.Kind == TPageItemKind::Leader && it.Y == left->Y) leader = &it;
  ASSERT_NE(leader, nullptr);
  EXPECT_EQ(leader->X, left->Bounds.Right - 2);
  EXPECT_LT(leader->Bounds.Right - 1, kLarge.w - MarkupTextWidth(m, "~13.~") - 120 + m.TextWidth(" ."));
  const TPageItem* ruling = FindText(plan, "~Mars~ is the ^Ruling Planet^ this year.");
  ASSERT_NE(ruling, nullptr);
  EXPECT_EQ(ruling->Kind, TPageItemKind::CentredMarkup);
  EXPECT_EQ(ruling->Colours.Tilde, 0x3030FFu);
  EXPECT_EQ(ruling->Colours.Default, 0xA0E0F0u);
  EXPECT_EQ(ruling->Font.Name, "Verdana");
  // The leap-year line before it is centred at full size; the lines after it one step smaller, below a divider.
  const TPageItem* leap = FindText(plan, "This year\x97~2026~\x97is the second year after ~Bissextile,~ or ~Leap Year.~");
  ASSERT_NE(leap, nullptr);
  EXPECT_EQ(leap->Kind, TPageItemKind::CentredMarkup);
  EXPECT_EQ(leap->Font.Size, ScaleFrom480(12, kLarge.h));
  const TPageItem* epact = FindText(plan, "^Epact,^ (Moon's Age, January 1st):");
  ASSERT_NE(epact, nullptr);
  EXPECT_EQ(epact->Font.Size, OneStepSmaller(ScaleFrom480(12, kLarge.h)));
  int dividers = 0;
  for (const TPageItem& it : plan.Items) dividers += it.Kind == TPageItemKind::Divider;
  EXPECT_EQ(dividers, 1);
}

TEST_F(PageLayout, FrontCover) {
  TPageInputs in = Inputs(kLarge);
  TPagePlan plan = Build(0, in);
  EXPECT_EQ(plan.Title, "Front Cover.");
  const std::vector<std::string> expected = {
      "D i g i t a l   L u n a r   A l m a n a c k .",
      "Fitted for the Horizon and Meridian of ~Albany, New York,~",
      "with a latitude of ~42\xB0 39' 57\" N~ and a longitude of ~73\xB0 47' 56\" W.~"};
  EXPECT_EQ(PlanTexts(plan), expected);
  EXPECT_EQ(expected[0].size(), 45u);
  auto pics = Pictures(plan);
  ASSERT_EQ(pics.size(), 1u);
  EXPECT_EQ(pics[0]->X, (kLarge.w - 420) / 2);
  EXPECT_EQ(pics[0]->Y, 40 + ScaleFrom480(45, kLarge.h));
  EXPECT_EQ(plan.Items[1].Y, pics[0]->Y + 150 + 20);
  // Without the logo: nothing drawn, height 0.
  in.LogoWidth = in.LogoHeight = 0;
  plan = Build(0, in);
  EXPECT_TRUE(Pictures(plan).empty());
  EXPECT_EQ(plan.Items[0].Y, 40 + ScaleFrom480(45, kLarge.h) + 20);
  EXPECT_EQ(plan.PageHintText, "");
  EXPECT_EQ(plan.VerseRect.Top, plan.HintTop + ScaleFrom480(26, kLarge.h));
}

TEST_F(PageLayout, FrontCoverCutsALongPlaceTextToTheLine) {
  for (int width : {kLarge.w, 700}) {
    TPageInputs in = Inputs({width, kLarge.h});
    in.Latitude = std::string(5000, '4') + "\xB0 N";
    TPagePlan plan = Build(0, in);
    const std::vector<std::string> texts = PlanTexts(plan);
    ASSERT_EQ(texts.size(), 3u);
    const std::string& line = texts[2];
    EXPECT_EQ(line.rfind("with a latitude of ~4444", 0), 0u) << line;
    EXPECT_NE(line.find("~ and a longitude of ~73"), std::string::npos) << line;
    EXPECT_EQ(line.substr(line.size() - 2), ".~") << line;
    EXPECT_LE(line.size(), static_cast<size_t>(kMarkupMaxChars - 2)) << line;
    const TPageItem* item = FindText(plan, line);
    ASSERT_NE(item, nullptr);
    TFakeMeasure m;
    m.SetFontSize(item->Font.Size);
    EXPECT_LE(MarkupTextWidth(m, line), in.Client.Right - in.Client.Left) << width;
  }
  // A text that fits is not touched.
  EXPECT_EQ(PlanTexts(Build(0, Inputs(kLarge)))[2],
            "with a latitude of ~42\xB0 39' 57\" N~ and a longitude of ~73\xB0 47' 56\" W.~");
}

TEST_F(PageLayout, HalfHeightHalvesTheDistances) {
  const TPagePlan full = Build(2, Inputs({788, 480}));
  const TPagePlan half = Build(2, Inputs({788, 240}));
  EXPECT_EQ(full.Items[1].Y - 40, 58 + 46);
  EXPECT_EQ(half.Items[1].Y - 40, 29 + 23);
  EXPECT_EQ(half.Items[0].Font.Size, 6);
}

TEST(PageFrame, PageCommandsAndButtons) {
  EXPECT_FALSE(PageCommandChangesPage(1, 1));
  EXPECT_TRUE(PageCommandChangesPage(0, 1));
  for (uint8_t p : {0, 1, 2, 3, 4, 5, 8, 9}) EXPECT_TRUE(PageRow(p).NewVerseColour) << int(p);
  EXPECT_FALSE(PageRow(6).NewVerseColour);
  EXPECT_FALSE(PageRow(7).NewVerseColour);
  const char* buttons[10] = {"TitleBtn", "MoonBtn",    "ManzilBtn",   "", "SunBtn", "SeasonsBtn",
                             "PhaseCalBtn", "CyclesBtn", "", ""};
  const bool verse[10] = {true, true, true, false, true, true, true, false, false, false};
  const bool attrs[10] = {false, true, true, false, true, false, true, false, false, false};
  for (uint8_t p = 0; p < 10; ++p) {
    EXPECT_STREQ(PageRow(p).Button, buttons[p]) << int(p);
    EXPECT_EQ(PageRow(p).VerseButton, verse[p]) << int(p);
    EXPECT_EQ(PageRow(p).AttributesButton, attrs[p]) << int(p);
  }
  EXPECT_STREQ(PageRow(255).Button, "");
  const TVersePick picks[9] = {TVersePick::FrontCover, TVersePick::MoonPage, TVersePick::Mansion,
                               TVersePick::None,       TVersePick::Sun,      TVersePick::Seasons,
                               TVersePick::ByDate,     TVersePick::None,     TVersePick::None};
  for (uint8_t p = 0; p < 9; ++p) EXPECT_EQ(PageRow(p).VersePick, picks[p]) << int(p);
  EXPECT_TRUE(Build(3, Inputs(kLarge)).Items.empty());
  EXPECT_TRUE(Build(8, Inputs(kLarge)).Items.empty());
}

TEST(PageFrame, WindowHint) {
  const std::string cite = "\x97 Old \x93Saying\x94";
  EXPECT_EQ(WindowHintText("General Moonlore", true, cite), " General Moonlore ");
  EXPECT_EQ(WindowHintText("General Moonlore", false, cite), " General Moonlore \r\n \x2d  Old \"Saying\" ");
  EXPECT_EQ(WindowHintText("", true, cite), "");
  EXPECT_EQ(WindowHintText("", false, cite), " -  Old \"Saying\" ");
}

TEST(PageFrame, PageTextsMatchThePlans) {
  dayfixture::SetDefaultSettings();
  dayfixture::SetQuarterDay();
  const TPageInputs in = Inputs(kLarge);
  for (uint8_t page : {0, 1, 2, 4, 5, 7}) EXPECT_EQ(PageTexts(page, in), PlanTexts(Build(page, in))) << int(page);
  EXPECT_EQ(PageTexts(2, in)[0], "The Moon is in the Lunar Mansion");
}
