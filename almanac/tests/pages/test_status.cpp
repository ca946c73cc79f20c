#include <gtest/gtest.h>

#include "pages/statustexts.h"

using namespace orvia;

namespace {

TStatusInputs Inputs(uint8_t page) {
  TStatusInputs in;
  in.Page = page;
  in.DateText = " Wednesday, March 25, 2026";
  in.Month = 3;
  in.Day = 25;
  in.Year = 2026;
  in.PhaseIndex = 2;
  in.AgeDays = 7;
  in.MoonSignIndex = 4;
  in.PageSignIndex = 4;
  in.SunriseHour = 7.0;
  in.SunsetHour = 19.0;
  in.DawnHour = 6.5;
  in.DuskHour = 19.5;
  in.MoonriseHour = 11.0;
  in.MoonsetHour = 2.25;
  in.ClockHours = 12.0;
  return in;
}

}  // namespace

TEST(StatusTexts, DayOfYearPanel) {
  TStatusInputs in = Inputs(1);
  in.Month = 1;
  in.Day = 1;
  in.Year = 2024;
  TStatusPanels p = BuildStatusPanels(in);
  EXPECT_EQ(p[0].Caption, " Wednesday, March 25, 2026");
  EXPECT_EQ(p[1].Caption, " 001");
  EXPECT_EQ(p[1].Hint, " 1st Day of the Year, 365 Days Left.");
  in.Month = 4;
  in.Day = 21;
  in.Year = 2024;
  EXPECT_EQ(BuildStatusPanels(in)[1].Hint, " 112th Day of the Year, 254 Days Left.");
  in.Month = 12;
  in.Day = 31;
  p = BuildStatusPanels(in);
  EXPECT_EQ(p[1].Caption, " 366");
  EXPECT_EQ(p[1].Hint, " 366th Day of the Year, 0 Days Left.");
}

TEST(StatusTexts, MoonLightPanelByChoice) {
  struct Case {
    int what, phase;
    bool set;
    const char* caption;
    int image;
  } cases[] = {{0, 1, true, "Increasing in Light", 13}, {0, 5, true, "Decreasing in Light", 14},
               {1, 4, true, "Light of the Moon", 13},   {1, 0, true, "Dark of the Moon", 14},
               {2, 3, true, "Waxing Moon", 13},         {2, 7, true, "Waning Moon", 14},
               {5, 2, false, "", 13},                   {-1, 6, false, "", 14}};
  for (const Case& c : cases) {
    TStatusInputs in = Inputs(1);
    in.WhatsOnStatusBar = c.what;
    in.PhaseIndex = c.phase;
    const TStatusPanelText p = BuildStatusPanels(in)[2];
    EXPECT_EQ(p.SetCaption, c.set) << c.what << " " << c.phase;
    if (c.set) EXPECT_EQ(p.Caption, c.caption);
    EXPECT_EQ(p.ImageIndex, c.image);
  }
}

TEST(StatusTexts, FishingPanels) {
  struct Case {
    int sign, phase, age;
    const char* hint;
    int image;
  } cases[] = {{1, 6, 20, "Fishing: Fair.", 16}, {4, 6, 20, "Fishing: Good.", 17}, {12, 2, 7, "Fishing: Best.", 18}};
  for (const Case& c : cases) {
    TStatusInputs in = Inputs(1);
    in.MoonSignIndex = c.sign;
    in.PhaseIndex = c.phase;
    in.AgeDays = c.age;
    const TStatusPanels p = BuildStatusPanels(in);
    EXPECT_EQ(p[3].Hint, c.hint);
    EXPECT_EQ(p[4].Hint, c.hint);
    EXPECT_TRUE(p[4].SetCaption);
    EXPECT_EQ(p[4].Caption, "");
    EXPECT_EQ(p[4].ImageIndex, c.image);
  }
}

TEST(StatusTexts, AttributePanelsFollowThePageSign) {
  TStatusInputs in = Inputs(4);
  in.PageSignIndex = 12;
  TStatusPanels p = BuildStatusPanels(in);
  EXPECT_EQ(p[5].Caption, "Water");
  EXPECT_EQ(p[5].ImageIndex, 2);
  EXPECT_EQ(p[6].Caption, "Mutable");
  EXPECT_EQ(p[7].Caption, "Fruitful");
  EXPECT_EQ(p[5].Hint, "Sun Sign's Element.");
  EXPECT_EQ(p[7].Hint, "Sun Sign's Nature.");
  in = Inputs(7);
  in.PageSignIndex = 13;
  p = BuildStatusPanels(in);
  for (int i = 5; i <= 7; ++i) {
    EXPECT_EQ(p[i].Caption, "");
    EXPECT_EQ(p[i].ImageIndex, 4);
  }
  EXPECT_EQ(p[6].Hint, "Moon Sign's Quality.");
  in.PageSignIndex = 0;  // the frame's reset value reads as none
  EXPECT_EQ(BuildStatusPanels(in)[5].ImageIndex, 4);
}

TEST(StatusTexts, MoonAboveOrBelowTheHorizon) {
  struct Case {
    double rise, set, clock;
    const char* caption;
    int image;
  } cases[] = {{22.5, 9.0, 23.0, "Moon Above Horizon", 11}, {22.5, 9.0, 12.0, "Moon Below Horizon", 12},
               {22.5, 9.0, 9.0, "Moon Above Horizon", 11},  {8.0, 20.0, 8.0, "Moon Below Horizon", 12},
               {8.0, 20.0, 12.0, "Moon Above Horizon", 11}, {8.0, 20.0, 20.0, "Moon Below Horizon", 12},
               {0.0, 5.8, 3.0, "Moon Above Horizon", 11},   {0.0, 5.8, 13.0, "Moon Below Horizon", 12}};
  for (const Case& c : cases) {
    TStatusInputs in = Inputs(1);
    in.MoonriseHour = c.rise;
    in.MoonsetHour = c.set;
    in.ClockHours = c.clock;
    const TStatusPanelText p = BuildStatusPanels(in)[8];
    EXPECT_EQ(p.Caption, c.caption) << c.rise << " " << c.set << " " << c.clock;
    EXPECT_EQ(p.ImageIndex, c.image);
    EXPECT_EQ(p.Hint, "Moon's Status.");
  }
}

TEST(StatusTexts, SunStatusOnTheSunPage) {
  struct Case {
    double clock;
    const char* caption;
    int image;
  } cases[] = {{12.0, "Sun is Up, Day-time", 11},       {19.25, "Evening Twilight (Dusk)", 15},
               {6.75, "Morning Twilight (Dawn)", 15},   {3.0, "Sun is Down, Night-time", 12},
               {22.0, "Sun is Down, Night-time", 12},   {7.0, "Morning Twilight (Dawn)", 15}};
  for (const Case& c : cases) {
    TStatusInputs in = Inputs(4);
    in.ClockHours = c.clock;
    const TStatusPanelText p = BuildStatusPanels(in)[8];
    EXPECT_EQ(p.Caption, c.caption) << c.clock;
    EXPECT_EQ(p.ImageIndex, c.image);
    EXPECT_TRUE(p.SetHint);
    EXPECT_EQ(p.Hint, "");
  }
}

TEST(StatusTexts, PageSignAndDarkImages) {
  EXPECT_EQ(PageSignFor(1, 4, "Cancer", 12, "Pisces").Body, "Moon");
  EXPECT_EQ(PageSignFor(6, 4, "Cancer", 12, "Pisces").Index, 4);
  EXPECT_EQ(PageSignFor(4, 4, "Cancer", 12, "Pisces").Name, "Pisces");
  const TPageSign none = PageSignFor(0, 4, "Cancer", 12, "Pisces");
  EXPECT_EQ(none.Index, 13);
  EXPECT_EQ(none.Body, "");
  EXPECT_TRUE(NeedsDarkStatusImages(380, 0xFFFFFF));
  EXPECT_FALSE(NeedsDarkStatusImages(380, 0x000000));
  EXPECT_FALSE(NeedsDarkStatusImages(380, 0x7F7F7E));  // a sum of 380 is not above the cutover
  EXPECT_TRUE(NeedsDarkStatusImages(380, 0x7F7F7F));
}
