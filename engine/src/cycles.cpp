#include "cycles.h"

#include "calendar.h"
#include "state.h"

namespace kev {

namespace {

constexpr int32_t Rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }

struct Ruler {
  const char* Name;
  int32_t Color;
};
const Ruler kRulers[7] = {{"Mars", Rgb(255, 0, 0)},      {"The Sun", Rgb(255, 255, 176)},
                          {"Venus", Rgb(1, 254, 185)},   {"Mercury", Rgb(255, 255, 0)},
                          {"The Moon", Rgb(183, 179, 206)}, {"Saturn", Rgb(128, 128, 128)},
                          {"Jupiter", Rgb(203, 6, 238)}};

const char* const kJapaneseYears[12] = {
    "Ne~ (Mouse)",  "Ushi~ (Bull)",    "Tora~ (Tiger)", "Usagi~ (Rabbit)", "Tatsu~ (Dragon)", "Mi~ (Snake)",
    "Uma~ (Horse)", "Hitsuji~ (Sheep)", "Saru~ (Monkey)", "Tori~ (Rooster)", "Inu~ (Dog)", "Inoshishi~ (Boar)"};

const char* const kOrdinals[7] = {"first", "second", "third", "fourth", "fifth", "sixth", "seventh"};

int32_t Mod(int32_t a, int32_t n) { return ((a % n) + n) % n; }

int32_t CycleValue(int32_t v, int32_t n) {
  v = Mod(v, n);
  return v == 0 ? n : v;
}

std::string N(int32_t v) { return std::to_string(v); }

}  // namespace

int32_t GoldenNumber(int32_t year) { return Mod(year, 19) + 1; }

int32_t Epact(int32_t year) {
  int32_t g = GoldenNumber(year);
  int32_t c = year / 100;
  int32_t e = 11 * g - (3 * c + 3) / 4 + (8 * c + 13) / 25 + 27;
  if (e < 0) e += 60;
  e %= 30;
  if (g > 11 && e == 25) e = 26;
  if (e == 24) return 25;
  if (e == 0) return 30;
  return e;
}

CyclesOfYear CyclesForYear(int32_t y) {
  CyclesOfYear r;
  const Ruler& ruler = kRulers[Mod(y - 1883, 7)];
  r.PlanetColor = ruler.Color;
  const std::string dash = "\x97";
  std::string leap;
  if (IsLeapYear(y)) {
    leap = "This year" + dash + "~" + N(y) + "~" + dash + "is ~Bissextile,~ or Leap Year.";
  } else {
    int32_t n = 1;
    while (n < 7 && !IsLeapYear(y - n)) ++n;
    leap = "This year" + dash + "~" + N(y) + "~" + dash + "is the " + kOrdinals[n - 1] +
           " year after ~Bissextile,~ or ~Leap Year.~";
  }
  int32_t j = Mod(y, 12) + 8;
  if (j > 11) j -= 12;
  std::string* L = r.Lines;
  L[0] = "Chronological Cycles and Eras for " + N(y);
  L[1] = leap;
  L[2] = "~" + std::string(ruler.Name) + "~ is the ^Ruling Planet^ this year.";
  L[3] = "^Golden Number,^ or Lunar Cycle:/~" + N(GoldenNumber(y)) + ".~";
  L[4] = "^Epact,^ (Moon's Age, January 1st):/~" + N(Epact(y)) + "~ days.";
  L[5] = "^Solar Cycle:^/~" + N(CycleValue(y + 9, 28)) + ".~";
  L[6] = "^Roman Indiction:^/~" + N(CycleValue(y + 3, 15)) + ".~";
  L[7] = "^Julian Period:^/~" + N(y + 4713) + ".~";
  L[8] = "^Dionysian Period:^/~" + N(CycleValue(y + 457, 532)) + ".~";
  L[9] = "Since the founding of ^Rome^ (A.U.C.):/~" + N(y + 753) + "~ years; on Jan. 14th.";
  L[10] = "Of the ^Olympiads^ of Greece:/~" + N(y + 776) + "~ years.";
  L[11] = "^Byzantine^ Era:/~" + N(y + 5509) + "~ years; on September 14th.";
  L[12] = "Era of ^Tyre:^/~" + N(y + 125) + "~ years; on October 19th.";
  L[13] = "Greek ^Seleucidae^ Era:/~" + N(y + 312) + "~ years; on Sept. or Oct. 14th.";
  L[14] = "^Diocletian^ Era:/~" + N(y - 283) + "~ years; on September 12th.";
  L[15] = "^Japanese^ Lunar Calendar:/Year of the ~" + std::string(kJapaneseYears[j]) + ".";
  return r;
}

void ComputeCycles() {
  // The lines change with the year only.
  static bool known = false;
  static int32_t year = 0;
  static CyclesOfYear c;
  if (!known || year != g.CurrentDate.Year) {
    c = CyclesForYear(g.CurrentDate.Year);
    year = g.CurrentDate.Year;
    known = true;
  }
  for (int i = 0; i < 16; ++i) g.R.CycleLines[i] = c.Lines[i];
  g.R.CyclesColor = c.PlanetColor;
}

}  // namespace kev
