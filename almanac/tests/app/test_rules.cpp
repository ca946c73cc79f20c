// The main window's decisions: switches, placement, fades, verse filters, icon sets, hint band.
#include <gtest/gtest.h>

#include <random>

#include "app/orviaform_rules.h"
#include "app/startup.h"

using namespace orvia;

TEST(CommandLine, FirstArgumentUpperCasedAndUnquoted) {
  struct Case {
    const char* line;
    const char* arg;
  } cases[] = {{"", ""},
               {nullptr, ""},
               {"/about", "/ABOUT"},
               {"  /Cal extra", "/CAL"},
               {"\"/open\"", "/OPEN"},
               {"\t/cLoSe", "/CLOSE"},
               {"\"C:\\Program Files\\x\" /about", "C:\\PROGRAM FILES\\X"}};
  for (const Case& c : cases) EXPECT_EQ(FirstArgumentUpper(c.line), c.arg) << (c.line ? c.line : "(null)");
}

TEST(CommandLine, SwitchesAreExactUpperCaseWords) {
  struct Case {
    const char* arg;
    TStartSwitch sw;
  } cases[] = {{"/ABOUT", TStartSwitch::About}, {"/CAL", TStartSwitch::Cal},     {"/OPEN", TStartSwitch::Open},
               {"", TStartSwitch::None},        {"/CLOSE", TStartSwitch::None},  {"/CALENDAR", TStartSwitch::None},
               {"ABOUT", TStartSwitch::None},   {"/about", TStartSwitch::None}};
  for (const Case& c : cases) EXPECT_EQ(StartSwitch(c.arg), c.sw) << c.arg;
}

// One 1024 x 768 monitor with a 30-pixel taskbar at the bottom; the caption's middle line lies
// 4 + 9 pixels below the window's top edge.
TScreenGeometry OneMonitor() { return TScreenGeometry{1024, 768, {{0, 0, 1024, 738}}, 4, 18}; }

TEST(Placement, StoredValuesTable) {
  const TBounds form{30, 40, kDefaultWidth, kDefaultHeight};
  struct Case {
    TStoredPlacement stored;
    TBounds expected;
    const char* what;
  } cases[] = {
      {{-1, -1, -1, -1}, {(1024 - 812) / 2, (768 - 657) / 2, 812, 657}, "nothing stored: centred"},
      {{700, 500, 100, 120}, {120, 100, 700, 500}, "all stored: applied"},
      {{-1, -1, 100, 120}, {120, 100, 812, 657}, "no size: form data size at the stored place"},
      {{-1, 500, 100, 120}, {120, 100, 812, 657}, "height alone is no size"},
      {{700, 500, -1, -1}, {30, 40, 700, 500}, "size without place keeps the form data's place"},
      {{700, 500, 100, -1}, {30, 40, 700, 500}, "top without left neither places nor centres"},
      {{-1, -1, -1, 120}, {(1024 - 812) / 2, (768 - 657) / 2, 812, 657}, "width and top -1: centred"},
      {{1100, 900, 5, 5}, {5, 5, 1024, 738}, "a larger-than-screen size is limited to the work area"},
      {{475, 312, 100, 120}, {120, 100, 475, 312}, "the small-window limit itself is a size"},
  };
  for (const Case& c : cases) EXPECT_EQ(StartBounds(c.stored, form, OneMonitor()), c.expected) << c.what;
}

TEST(Placement, SizesBelowTheSmallWindowLimitCountAsUnstored) {
  const TBounds form{30, 40, kDefaultWidth, kDefaultHeight};
  for (int bad : {0, -2, -1000, 474, INT32_MIN}) {
    EXPECT_EQ(StartBounds({bad, 500, 100, 120}, form, OneMonitor()), (TBounds{120, 100, 812, 657})) << bad;
    EXPECT_EQ(StartBounds({700, bad == 474 ? 311 : bad, 100, 120}, form, OneMonitor()), (TBounds{120, 100, 812, 657}))
        << bad;
    // With no place either, the default size centred (not a caption-only window).
    EXPECT_EQ(StartBounds({bad, bad, -1, -1}, form, OneMonitor()), CentredBounds(812, 657, 1024, 768)) << bad;
  }
}

TEST(Placement, HalvingTruncatesTowardZero) {
  EXPECT_EQ(CentredBounds(812, 657, 1023, 767), (TBounds{105, 55, 812, 657}));
  // A window wider than the screen: (800 - 813) / 2 is -6, not -7.
  EXPECT_EQ(CentredBounds(813, 657, 800, 600), (TBounds{-6, -28, 813, 657}));
}

TEST(Placement, CaptionOutOfReachIsCentredWithTheLimitedSize) {
  const TBounds form{30, 40, kDefaultWidth, kDefaultHeight};
  struct Case {
    TStoredPlacement stored;
    TBounds expected;
    const char* what;
  } cases[] = {
      {{700, 500, 3000, 4000}, {162, 134, 700, 500}, "on no monitor, below right"},
      {{700, 500, -600, -800}, {162, 134, 700, 500}, "on no monitor, above left"},
      {{2500, 1400, 0, 3000}, {0, 15, 1024, 738}, "on no monitor: limited first, then centred"},
      {{700, 500, 761, 1017}, {162, 134, 700, 500}, "overlapping by 7 x 7 at the top left: the caption's middle is off"},
      {{700, 500, -493, -693}, {162, 134, 700, 500}, "overlapping by 7 x 7 at the bottom right: caption above"},
      {{700, 500, 100, 1000}, {162, 134, 700, 500}, "24 pixels of caption are not enough"},
      {{700, 500, 100, 924}, {924, 100, 700, 500}, "100 pixels of caption are"},
      {{700, 500, 100, -600}, {-600, 100, 700, 500}, "the caption's left 100 pixels on the screen"},
      {{700, 500, -13, 50}, {50, -13, 700, 500}, "the caption's middle line on the top edge"},
      {{700, 500, -14, 50}, {162, 134, 700, 500}, "the caption's middle line above the screen"},
      {{700, 500, 730, 50}, {162, 134, 700, 500}, "the caption in the taskbar"},
      {{700, 500, INT32_MAX, INT32_MAX}, {162, 134, 700, 500}, "the largest place"},
      {{700, 500, INT32_MIN, INT32_MIN}, {162, 134, 700, 500}, "the smallest place"},
      {{INT32_MAX, INT32_MAX, INT32_MAX - 5, INT32_MAX - 5}, {0, 15, 1024, 738}, "everything largest"},
      {{INT32_MAX, INT32_MAX, 10, 10}, {10, 10, 1024, 738}, "the largest size at a good place"},
  };
  for (const Case& c : cases) EXPECT_EQ(StartBounds(c.stored, form, OneMonitor()), c.expected) << c.what;
}

TEST(Placement, TheMonitorTheWindowLandsOnLimitsItsSize) {
  // A second monitor to the right, 1280 x 1024, primary first.
  TScreenGeometry two{1024, 768, {{0, 0, 1024, 738}, {1024, 0, 1280, 1024}}, 4, 18};
  const TBounds form{30, 40, kDefaultWidth, kDefaultHeight};
  EXPECT_EQ(StartBounds({1200, 1000, 10, 1100}, form, two), (TBounds{1100, 10, 1200, 1000}));
  EXPECT_EQ(StartBounds({1400, 1100, 10, 1100}, form, two), (TBounds{1100, 10, 1280, 1024}));
  // Off both: centred on the primary screen with the primary work area's limit.
  EXPECT_EQ(StartBounds({1200, 1000, 2000, 5000}, form, two), (TBounds{0, 15, 1024, 738}));
  EXPECT_TRUE(CaptionReachable({2200, 10, 700, 500}, two));
  EXPECT_FALSE(CaptionReachable({2250, 10, 700, 500}, two));
}

TEST(Pages, StartPageThatIsNoPageIsTheFrontCover) {
  for (int32_t code : {0, 1, 2, 4, 5, 6, 7}) EXPECT_EQ(StartPageCode(code), code);
  EXPECT_EQ(StartPageCode(256 + 5), 5);  // only the low byte counts
  for (int32_t code : {3, 8, 9, 100, 254, 255, -1, 256 + 3, INT32_MIN}) EXPECT_EQ(StartPageCode(code), 0) << code;
}

TEST(Fades, FadeInEndsAtTheTargetExactly) {
  EXPECT_EQ(FadeInValues(200, 64), (std::vector<int>{0, 64, 128, 192, 200}));
  EXPECT_EQ(FadeInValues(255, 64), (std::vector<int>{0, 64, 128, 192, 255}));
  EXPECT_EQ(FadeInValues(128, 64), (std::vector<int>{0, 64, 128, 128}));
  std::vector<int> slow = FadeInValues(255, 1);
  EXPECT_EQ(slow.size(), 257u);
  EXPECT_EQ(slow.back(), 255);
}

TEST(Fades, FadeOutStepsDownWhileNotBelowZero) {
  EXPECT_EQ(FadeOutValues(200, 64), (std::vector<int>{200, 136, 72, 8}));
  EXPECT_EQ(FadeOutValues(128, 64), (std::vector<int>{128, 64, 0}));
  EXPECT_EQ(FadeOutValues(0, 16), (std::vector<int>{0}));
}

TEST(Fades, StepsBelowOneStillEnd) {
  EXPECT_EQ(FadeInValues(3, 0), (std::vector<int>{0, 1, 2, 3, 3}));
  EXPECT_EQ(FadeOutValues(2, -5), (std::vector<int>{2, 1, 0}));
}

TEST(VerseFilters, MoreThanOneOnClearsAllAndAllStaysChecked) {
  struct Case {
    TVerseFilters in, out;
    const char* item;
  } cases[] = {
      {{false, false, false}, {false, false, false}, "AllPoemLore1"},
      {{true, false, false}, {true, false, false}, "ShowMoonloreOnly1"},
      {{false, true, false}, {false, true, false}, "ShowMoonPoemsOnly1"},
      {{false, false, true}, {false, false, true}, "ShowAgeOnly1"},
      {{true, true, false}, {false, false, false}, "AllPoemLore1"},
      {{true, true, true}, {false, false, false}, "AllPoemLore1"},
  };
  for (const Case& c : cases) {
    TVerseFilters n = NormalisedFilters(c.in);
    EXPECT_EQ(n, c.out);
    EXPECT_STREQ(FilterMenuItem(n), c.item);
  }
}

TEST(IconSets, ThemeValuesAndUnknownOnes) {
  const char* lists[] = {"ToolbarDefault32", "ToolbarDefault48", "ToolbarDefault24", "CrystalAltImageList",
                         "VistaImageList", "AbstractXPImageList", "RillaImageList"};
  const char* items[] = {"TBDefMed", "TBDefLg", "TBDefSmall", "TBCrystalAlt", "TBVista", "TBAbstractXP", "TBRilla"};
  for (int i = 0; i < 7; ++i) {
    EXPECT_STREQ(ToolbarIconSet(i).ImageList, lists[i]);
    EXPECT_STREQ(ToolbarIconSet(i).MenuItem, items[i]);
  }
  for (int v : {-1, 7, 9, 1000}) {
    EXPECT_EQ(ToolbarIconSet(v).ImageList, nullptr) << v;
    EXPECT_EQ(ToolbarIconSet(v).MenuItem, nullptr) << v;
  }
}


TEST(Window, SmallWindowAndHintBand) {
  EXPECT_FALSE(IsSmallWindow(475, 312));
  EXPECT_TRUE(IsSmallWindow(474, 600));
  EXPECT_TRUE(IsSmallWindow(800, 311));
  // Status bar at 580: the band ends 40 pixels above it.
  EXPECT_TRUE(HintInBand(300, 300, 580));
  EXPECT_TRUE(HintInBand(540, 300, 580));
  EXPECT_FALSE(HintInBand(299, 300, 580));
  EXPECT_FALSE(HintInBand(541, 300, 580));
  EXPECT_FALSE(HintInBand(500, 10000, 580));  // no verse painted yet
}

TEST(Window, DefaultFontSetIsExact) {
  EXPECT_TRUE(IsDefaultFontSet("Times New Roman", 20, 0, "Times New Roman", -15, 1));
  EXPECT_FALSE(IsDefaultFontSet("Times New Roman", 20, 0, "Times New Roman", -15, 0));
  EXPECT_FALSE(IsDefaultFontSet("Georgia", 20, 0, "Times New Roman", -15, 1));
  EXPECT_FALSE(IsDefaultFontSet("Times New Roman", 12, 0, "Times New Roman", -15, 1));
}

TEST(Window, PastelColoursKeepTheirChannelsApart) {
  std::mt19937 rng(7);
  for (int i = 0; i < 500; ++i) {
    int32_t c = RandomPastelColour(rng);
    int r = c & 255, g = (c >> 8) & 255, b = (c >> 16) & 255;
    ASSERT_EQ(c >> 24, 0);
    for (int ch : {r, g, b}) {
      ASSERT_GE(ch, 140);
      ASSERT_LE(ch, 255);
    }
    ASSERT_GT(std::abs(r - g), 20);
    ASSERT_GT(std::abs(r - b), 20);
    ASSERT_GT(std::abs(g - b), 20);
  }
}
