// Layout and constant tables of the verse and lore file "PoemLore.Orvia".
// Shared by the program's reader and the host-side generator: no window code, no library headers.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace orvia::poemlore {

constexpr int kRecordSize = 400;
constexpr std::string_view kHeaderText = "0000Category Record:";  // record 0, offset 0, 20 bytes
constexpr int kCheckOffset = 20;
constexpr int kTableOffset = 22;
constexpr int kCategoryCount = 72;
constexpr int kCategoryEntrySize = 3;  // first record (int16 LE), count (uint8)

// Check value at offset 20 of the header; a file of another format is refused.
constexpr uint16_t kFormatConstant = 0x4F2B;

// Limits of a record as the reader keeps it.
constexpr int kMaxLines = 8;
constexpr int kMaxLineChars = 79;
constexpr int kMaxTitleChars = 83;
constexpr int kMaxCitationChars = 83;
constexpr int kMaxCitationLineChars = 80;
constexpr int kMaxCandidates = 300;

constexpr char kLineBreak = '/';
constexpr char kCitationMark = 0x04;

// Category indexes of the table.
constexpr int kCatAgeFirst = 0;     // 0..29: Moon's age in whole days
constexpr int kCatSeasonAutumn = 35;  // season index 2
constexpr int kCatMonthBase = 40;   // 41..52: January..December
constexpr int kCatRidesLow = 53;
constexpr int kCatRunsHigh = 54;
constexpr int kCatMoonPoems = 55;
constexpr int kCatMoonLore = 56;
constexpr int kCatSun = 67;
constexpr int kCatFrontCover = 69;
constexpr std::array<int, 4> kSeasonCategories = {65, 66, 35, 71};

struct TagCategory {
  std::string_view Tag;
  int Category;
};
// The lunar mansion star tags and their categories.
constexpr std::array<TagCategory, 20> kTagCategories = {{
    {"Alc", 30}, {"Ald", 31}, {"And", 32}, {"Aqu", 33}, {"Ari", 34}, {"Bee", 36}, {"Cap", 37},
    {"Gem", 38}, {"Leo", 39}, {"Lib", 40}, {"Ori", 57}, {"Peg", 58}, {"Pis", 59}, {"Pau", 60},
    {"Ple", 61}, {"Reg", 62}, {"Sag", 63}, {"Sco", 64}, {"Tau", 68}, {"Vir", 70},
}};

// Three-character codes in stored citations and the text each stands for on display.
struct CitationPair {
  std::string_view Code;
  std::string_view Text;
};
constexpr std::array<CitationPair, 4> kCitationPairs = {{
    {"#OV", "Orvia Almanack verse"},
    {"#OL", "Orvia Almanack lore"},
    {"#OC", "Orvia Almanack calendar note"},
    {"#OS", "Orvia Almanack sky note"},
}};

// Descrambling table: stored byte k + table[k] (mod 256) is the plain byte k; the writer subtracts.
// Made from a fixed seed so the reader and the writer build the same table.
constexpr uint32_t kScrambleSeed = 0x0B17A4C3u;

constexpr std::array<uint8_t, kRecordSize> MakeScrambleTable() {
  std::array<uint8_t, kRecordSize> t{};
  uint32_t s = kScrambleSeed;
  for (int k = 0; k < kRecordSize; ++k) {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    t[k] = static_cast<uint8_t>(s >> 24);
  }
  return t;
}
constexpr std::array<uint8_t, kRecordSize> kScrambleTable = MakeScrambleTable();

// Characters the reader converts inside verse lines (stored -> shown).
struct CharConversion {
  uint8_t Stored;
  uint8_t Shown;
};
constexpr std::array<CharConversion, 6> kLineConversions = {{
    {16, 147}, {28, 147}, {17, 148}, {34, 148}, {39, 146}, {138, 232},
}};

}  // namespace orvia::poemlore
