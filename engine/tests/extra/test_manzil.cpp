#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "manzil.h"
#include "textutil.h"

using namespace kev;

TEST(Manzil, StartLongitudeIsAlcyoneNearSixtyDegrees) {
  // Alcyone stands near 0 degrees of Gemini minus a few minutes; precession moves it 50" a year.
  double a = ManzilStartLongitude(2000, 1), b = ManzilStartLongitude(2072, 1);
  EXPECT_NEAR(a, 60.0, 0.5);
  EXPECT_NEAR(b - a, 72 * 50.2 / 3600.0, 0.02);
}

TEST(Manzil, BoundariesBelongToTheMansionTheyStart) {
  const double s = ManzilStartLongitude(2024, 6);
  const double w = kManzilWidth;
  struct Case {
    double x;
    int index;
  } cases[] = {
      {s, 1},
      {s + 360.0 / 28.0, 2},
      {s + w - 1e-9, 1},
      {s - 1e-9, 28},
      {s + 27.5 * w - 360.0, 28},
      {s + 23.5 * w - 360.0, 24},
      {0.0, ManzilIndexOf(360.0, s)},
      {s + 360.5, 1},     // reduced into 0-360
      {s - 359.5, 1},
      {s + 3600.0 + 1.5 * w, 2},
  };
  for (const auto& c : cases) EXPECT_EQ(ManzilIndexOf(c.x, s), c.index) << c.x;
  // Every longitude has a mansion.
  for (double x = 0; x < 360.0; x += 0.01) ASSERT_NE(ManzilIndexOf(x, s), 0) << x;
  EXPECT_EQ(ManzilIndexOf(std::numeric_limits<double>::quiet_NaN(), s), 0);
  EXPECT_EQ(ManzilIndexOf(std::numeric_limits<double>::infinity(), s), 0);
}

TEST(Manzil, RecordsCarryTheirTexts) {
  TManzil m = ManzilRecord(1);
  EXPECT_EQ(ShortString(m.ArabicName), "Althurayya");
  EXPECT_EQ(ShortString(m.Meaning), "The Many Little Ones");
  EXPECT_EQ(ShortString(m.LatinName), "Caput Tauri");
  EXPECT_EQ(ShortString(m.LatinMeaning), "The Head of the Bull");
  EXPECT_EQ(ShortString(m.Stars), "Alcyone, in the Pleiades");
  EXPECT_EQ(m.ManyStars, 0);
  EXPECT_EQ(ShortString(m.Tag[0]), "Alc");
  EXPECT_EQ(ShortString(m.Tag[2]), "Ple");

  m = ManzilRecord(14);
  EXPECT_EQ(ShortString(m.Stars), "Zubenelgenubi & Zubeneschamali");
  EXPECT_EQ(m.ManyStars, 1);
  EXPECT_EQ(ShortString(m.Tag[1]), "Lib");
  EXPECT_EQ(m.Tag[2].Len, 0);

  m = ManzilRecord(20);
  EXPECT_EQ(ShortString(m.Meaning), "The Lucky One of the Slaughterers");
  m = ManzilRecord(28);
  EXPECT_EQ(ShortString(m.ArabicName), "Albutain");
  EXPECT_EQ(ShortString(m.Stars), "Botein, in Aries");

  for (int i = 1; i <= 28; ++i) {
    TManzil r = ManzilRecord(i);
    EXPECT_GT(r.ArabicName.Len, 0) << i;
    EXPECT_GT(r.Tag[0].Len, 0) << i;
    for (uint8_t b : r.Reserved) EXPECT_EQ(b, 0);
  }
  EXPECT_EQ(ManzilRecord(0).ArabicName.Len, 0);
}
