// The settings dialog's decisions: stored values to combo items and back, examples, redraw code.
#include <gtest/gtest.h>

#include "dialogs/optionsform_rules.h"

using namespace orvia;

TEST(OptionsRules, HoverTextFollowsTheTaskbarSlots) {
  // Items in their order; "Moon's Sign" is slot 2 and "Moon's Constellation" slot 3.
  ASSERT_EQ(kHoverItems, (TItems{"Moon Phase, Age", "Moon's Constellation", "Moon's Sign"}));
  const int stored[3] = {1, 3, 2};
  for (int item = 0; item < 3; ++item) {
    EXPECT_EQ(WhichDataOfHoverItem(item), stored[item]) << item;
    EXPECT_EQ(HoverItemOfWhichData(stored[item]), item) << item;
  }
  EXPECT_EQ(WhichDataOfHoverItem(-1), 1);  // no selection stores the phase text
}

TEST(OptionsRules, RedrawCode) {
  struct Case {
    bool sepBefore, sepAfter, wideBefore, wideAfter;
    int code;
  } cases[] = {{true, false, false, false, 2}, {false, true, false, false, 3}, {true, true, false, false, 0},
               {false, false, false, false, 0}, {true, false, false, true, 3}, {true, true, true, false, 3},
               {false, false, true, true, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(TaskbarRedrawCode(c.sepBefore, c.sepAfter, c.wideBefore, c.wideAfter), c.code)
        << c.sepBefore << c.sepAfter << c.wideBefore << c.wideAfter;
}

TEST(OptionsRules, StoredValuesToItems) {
  EXPECT_EQ(IconsShownItem(false, true), 0);
  EXPECT_EQ(IconsShownItem(true, true), 1);
  EXPECT_EQ(IconsShownItem(true, false), 2);
  EXPECT_TRUE(HoverTextEnabled(0, false));
  EXPECT_FALSE(HoverTextEnabled(0, true));
  EXPECT_FALSE(HoverTextEnabled(1, false));
  EXPECT_FALSE(HoverTextEnabled(2, false));
  struct Case {
    int stored, item;
  } traditions[] = {{0, 0}, {12, 12}, {13, 0}, {268, 12}, {-1, 0}, {255, 0}};
  for (const Case& c : traditions) EXPECT_EQ(FullMoonTraditionIndex(c.stored), c.item) << c.stored;
  EXPECT_EQ(kFullMoonItems.size(), 13u);
  EXPECT_EQ(StoredIndexItem(5, 6), 5);
  EXPECT_EQ(StoredIndexItem(6, 6), 0);
  EXPECT_EQ(StoredIndexItem(-3, 6), 0);
  EXPECT_EQ(OptionsPageOf(7), 7);
  EXPECT_EQ(OptionsPageOf(8), 0);
  EXPECT_EQ(OptionsPageOf(-1), 0);
  EXPECT_EQ(ItemIndexOf(kLanguageItems, "Fran\xE7" "ais (French)"), 4);
  EXPECT_EQ(ItemIndexOf(kCrabItems, "cancer"), -1);  // case-sensitive
}

TEST(OptionsRules, TextsShown) {
  EXPECT_EQ(FullMoonGridText("Wolf"), "Wolf Moon");
  EXPECT_EQ(FullMoonGridText("Moon after Yule"), "Moon after Yule");
  EXPECT_EQ(FullMoonGridText("Harvest Moon"), "Harvest Moon");
  EXPECT_EQ(FullMoonGridText(""), " Moon");
  EXPECT_EQ(TimeStyleExample(0, "10:24 PM"), "Ex.: 10:24 eve.");
  EXPECT_EQ(TimeStyleExample(1, "10:24 PM"), "Ex.: 10:24 PM");
  EXPECT_EQ(AgeExample(0), "Example: 14 days.");
  EXPECT_EQ(AgeExample(1), "Example: 14 \xBE days.");
  EXPECT_EQ(AgeExample(2), "Ex.: 14 days 19h. 4m.");
  EXPECT_EQ(IconThemeName("Tarnvale XP.veltranetheme"), "Tarnvale XP");
  EXPECT_EQ(IconThemeName("a.b.veltranetheme"), "a");
  EXPECT_EQ(WindowSizeText(788, 611), "Current Background Size: 788 x 611 pixels");
}
