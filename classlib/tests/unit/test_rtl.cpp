#include <gtest/gtest.h>

#include "classlib/rtl.h"

using namespace cl;

TEST(Rtl, PositionsAreOneBased) {
  EXPECT_EQ(Pos("b", "abc"), 2);
  EXPECT_EQ(Pos("x", "abc"), 0);
  EXPECT_EQ(Pos("", "abc"), 0);
  struct CopyCase {
    int index, count;
    const char* expect;
  } copies[] = {{1, 0, ""}, {1, 2, "ab"}, {2, 100, "bcd"}, {0, 2, "ab"}, {-5, 1, "a"}, {5, 1, ""}, {4, 1, "d"}, {2, -1, ""}};
  for (const CopyCase& c : copies) EXPECT_EQ(Copy("abcd", c.index, c.count), c.expect) << c.index << "," << c.count;
  struct DeleteCase {
    int index, count;
    const char* expect;
  } deletes[] = {{1, 1, "bcd"}, {3, 100, "ab"}, {0, 1, "abcd"}, {5, 1, "abcd"}, {2, 0, "abcd"}, {2, 2, "ad"}};
  for (const DeleteCase& c : deletes) {
    std::string s = "abcd";
    Delete(s, c.index, c.count);
    EXPECT_EQ(s, c.expect) << c.index << "," << c.count;
  }
  EXPECT_EQ(CutTo("abcdef", 3), "abc");
  EXPECT_EQ(Trim(" \t x y \r\n"), "x y");
  EXPECT_EQ(UpperCase("ab\xe9z"), "AB\xe9Z");
  EXPECT_TRUE(SameText("Moon", "mOON"));
  EXPECT_EQ(AnsiUpperCase("\xe9t\xe9"), "\xc9T\xc9");
  EXPECT_EQ(Format("%.3d|%2.2f|%d x %d", 7, 3.14159, 4, 5), "007|3.14|4 x 5");
}

TEST(Rtl, TruncationAndRounding) {
  EXPECT_EQ(Trunc(-1.7L), -1);
  EXPECT_EQ(Trunc(1.7L), 1);
  struct Case {
    long double v;
    int64_t r;
  } cases[] = {{0.5L, 0}, {1.5L, 2}, {2.5L, 2}, {-0.5L, 0}, {-1.5L, -2}, {2.51L, 3}};
  for (const Case& c : cases) EXPECT_EQ(Round(c.v), c.r) << static_cast<double>(c.v);
  EXPECT_NEAR(static_cast<double>(Frac(-2.25L)), -0.25, 1e-12);
  // 1 x (720 / 480) in extended precision, truncated.
  EXPECT_EQ(Trunc(720.0L / 480.0L * 1), 1);
}

TEST(Rtl, DatesCountDaysFrom30December1899) {
  EXPECT_EQ(EncodeDate(1899, 12, 30), 0.0);
  EXPECT_EQ(EncodeDate(2000, 1, 1), 36526.0);
  EXPECT_EQ(EncodeDate(1, 1, 1), -693593.0);
  EXPECT_EQ(DayOfWeek(EncodeDate(2000, 1, 1)), 7);   // a Saturday
  EXPECT_EQ(DayOfWeek(EncodeDate(2026, 12, 27)), 1); // a Sunday
  EXPECT_THROW(EncodeDate(2023, 2, 29), EConvertError);
  EXPECT_NO_THROW(EncodeDate(2024, 2, 29));
  for (TDateTime d : {0.0, 36526.0, 45000.0, -1.0, 2958465.0}) {
    int y, m, dd;
    DecodeDate(d, y, m, dd);
    EXPECT_EQ(EncodeDate(y, m, dd), d) << d;
  }
  int h, mi, s, ms;
  DecodeTime(EncodeDate(2024, 5, 6) + EncodeTime(13, 45, 30, 250), h, mi, s, ms);
  EXPECT_EQ(h, 13);
  EXPECT_EQ(mi, 45);
  EXPECT_EQ(s, 30);
  EXPECT_EQ(ms, 250);
}

TEST(Rtl, TheRandomSourceRepeatsFromASeed) {
  SetRandSeed(42);
  std::vector<int> a;
  for (int i = 0; i < 20; ++i) a.push_back(Random(116));
  SetRandSeed(42);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(Random(116), a[i]);
  for (int v : a) {
    EXPECT_GE(v, 0);
    EXPECT_LT(v, 116);
  }
  EXPECT_EQ(Random(0), 0);
}

TEST(Rtl, ShortcutTextsAndHotkeys) {
  struct Case {
    TShortCut sc;
    const char* text;
  } cases[] = {{static_cast<TShortCut>('S' | scCtrl), "Ctrl+S"},
               {static_cast<TShortCut>(0x74 | scShift), "Shift+F5"},
               {static_cast<TShortCut>(0x0D | scAlt), "Alt+Enter"},
               {static_cast<TShortCut>(0x2E | scShift | scCtrl), "Shift+Ctrl+Del"},
               {0x70, "F1"}};
  for (const Case& c : cases) {
    EXPECT_EQ(ShortCutToText(c.sc), c.text);
    EXPECT_EQ(TextToShortCut(c.text), c.sc) << c.text;
  }
  EXPECT_EQ(ShortCutToText(0), "");
  EXPECT_EQ(ShortCut('X', ssCtrl | ssAlt), 'X' | scCtrl | scAlt);
  EXPECT_EQ(StripHotkey("&File && Edit"), "File & Edit");
  EXPECT_EQ(GetHotkey("Save &as"), 'A');
  EXPECT_EQ(GetHotkey("A && B"), 0);
}
