// The verse file: round trip through the writer, checks at open, record limits, pickers and drawing.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "KevrantText.h"
#include "verse_fixture.h"

using namespace orvia;
using namespace versetest;
namespace pl = orvia::poemlore;

namespace {

const TVerseRecord& Shown() { return PoemLoreState.Verse; }

TEST_F(VerseFileTest, WriterAndReaderRoundTrip) {
  OpenWith(BuildFile({Text(pl::kCatSun, "Noon Light", {"The \x93high\x94 sun", "at its height\x92s rest"}, "#OL, on the Sun"),
                      Text(pl::kCatFrontCover, "Cover", {"one line"}, "")}));
  PickSunVerse();
  EXPECT_EQ(PoemLoreState.LastVerseRecord, 1);  // records are sorted by category: sun (67) before cover (69)
  EXPECT_EQ(Shown().Title, "Noon Light");
  EXPECT_EQ(Shown().NumLines, 2);
  EXPECT_EQ(Shown().Lines[0], "The \x93high\x94 sun");
  EXPECT_EQ(Shown().Lines[1], "at its height\x92s rest");
  EXPECT_EQ(Shown().LongestLine, 2);
  EXPECT_EQ(Shown().Citation, "#OL, on the Sun");
  EXPECT_EQ(Shown().CitationLine, "\x97Orvia Almanack lore, on the Sun");
  PickFrontCoverVerse();
  EXPECT_EQ(Shown().Title, "Cover");
  EXPECT_EQ(Shown().Citation, "");
  EXPECT_EQ(Shown().CitationLine, "\x97");
}

TEST_F(VerseFileTest, ReaderConvertsQuoteCodesInLines) {
  std::vector<uint8_t> file = BuildFile({Text(pl::kCatSun, "T", {"x"})});
  PutPlainRecord(file, 1, std::string("T:0101") + "\x10" "a\x11 \x1c" "b\" it's \x8a" "\x04" "c");
  OpenWith(file);
  PickSunVerse();
  EXPECT_EQ(Shown().Lines[0], "\x93" "a\x94 \x93" "b\x94 it\x92s \xe8");
}

TEST_F(VerseFileTest, HeaderChecksAreFatal) {
  std::vector<uint8_t> good = BuildFile({Text(pl::kCatSun, "T", {"x"})});
  std::vector<uint8_t> lowerCase = good;
  lowerCase[4] = 'c';  // "0000category Record:"
  EXPECT_EQ(OpenFatal(lowerCase), "File PoemLore.Orvia has been corrupted");
  std::vector<uint8_t> check = good;
  check[pl::kCheckOffset] ^= 1;
  EXPECT_EQ(OpenFatal(check), "File PoemLore.Orvia has an invalid CRC - file obsolete or corrupted");
  std::vector<uint8_t> shortFile(good.begin(), good.begin() + 300);
  EXPECT_EQ(OpenFatal(shortFile), "File PoemLore.Orvia has been corrupted");
  PoemLoreClose();
  DeleteFileA((folder_ + "PoemLore.Orvia").c_str());
  try {
    PoemLoreOpen();
    ADD_FAILURE() << "no fatal error";
  } catch (const FatalHit& e) {
    EXPECT_EQ(std::string(e.what()), "File " + folder_ + "PoemLore.Orvia not found or I/O Error");
  }
}

TEST_F(VerseFileTest, CategoryOutsideTheFileIsFatal) {
  struct Case {
    int first, count;
    bool fatal;
  } cases[] = {{1, 2, false}, {2, 1, false}, {1, 3, true}, {3, 1, true}, {0, 1, true}, {-1, 1, true},
               {-5, 0, false}, {900, 0, false}};
  for (const Case& c : cases) {
    std::vector<uint8_t> file = BuildFile({Text(pl::kCatSun, "A", {"x"}), Text(pl::kCatSun, "B", {"y"})});
    SetCategory(file, pl::kCatFrontCover, c.first, c.count);
    std::string result = OpenFatal(file);
    EXPECT_EQ(result, c.fatal ? "File PoemLore.Orvia has been corrupted" : "(no fatal error)")
        << c.first << "," << c.count;
  }
}

TEST_F(VerseFileTest, BadNumberFieldsAreFatal) {
  struct Case {
    const char* plain;
    const char* fatal;
  } cases[] = {
      {"T:0101body\x04z", nullptr},
      {"T:0001body\x04z", "Invalid NumLines conversion result"},
      {"T:0901body\x04z", "Invalid NumLines conversion result"},
      {"T:-101body\x04z", "Invalid NumLines conversion result"},
      {"T:ab01body\x04z", "Invalid NumLines conversion result"},
      {"T:08x1body\x04z", "Invalid LongLine conversion result"},
      {"T:01", "Invalid LongLine conversion result"},
      {"no colon here", "Invalid NumLines conversion result"},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> file = BuildFile({Text(pl::kCatSun, "T", {"x"})});
    PutPlainRecord(file, 1, c.plain);
    OpenWith(file);
    std::string got = "(no fatal error)";
    try {
      PickSunVerse();
    } catch (const FatalHit& e) {
      got = e.what();
    }
    EXPECT_EQ(got, c.fatal ? c.fatal : "(no fatal error)") << c.plain;
    PoemLoreClose();
  }
}

TEST_F(VerseFileTest, OversizedRecordsAreCutNotOverrun) {
  std::string title(120, 'T');
  std::string body;
  for (int i = 0; i < 10; ++i) body += std::string(i == 3 ? 150 : 5, static_cast<char>('a' + i)) + "/";
  std::string cite(100, 'c');
  std::vector<uint8_t> file = BuildFile({Text(pl::kCatSun, "T", {"x"})});
  PutPlainRecord(file, 1, title.substr(0, 60) + ":0801" + body + "\x04" + cite.substr(0, 400 - 60 - 5 - body.size() - 1));
  OpenWith(file);
  PickSunVerse();
  EXPECT_EQ(Shown().Lines[3], std::string(79, 'd'));
  EXPECT_EQ(Shown().Lines[7], std::string(5, 'h'));
  EXPECT_EQ(Shown().LongestLine, 4);
  EXPECT_LE(Shown().Citation.size(), 83u);
  EXPECT_LE(Shown().CitationLine.size(), 80u);

  PutPlainRecord(file, 1, title + ":0101x\x04" + cite);
  OpenWith(file);
  PickSunVerse();
  EXPECT_EQ(Shown().Title, std::string(83, 'T'));
  EXPECT_EQ(Shown().Citation, std::string(83, 'c'));
  EXPECT_EQ(Shown().CitationLine, "\x97" + std::string(79, 'c'));
}

TEST_F(VerseFileTest, EmptyLinesKeepAValidLongestLine) {
  std::vector<uint8_t> file = BuildFile({Text(pl::kCatSun, "T", {"x"})});
  PutPlainRecord(file, 1, "T:0300//\x04z");
  OpenWith(file);
  PickSunVerse();
  EXPECT_EQ(Shown().LongestLine, 1);
  EXPECT_EQ(Shown().Lines[0], "");
  PutPlainRecord(file, 1, "T:0200\x04z");  // no body at all
  OpenWith(file);
  PickSunVerse();
  EXPECT_EQ(Shown().LongestLine, 1);
  PutPlainRecord(file, 1, std::string("T:0201ab\0cdefg/x\x04z", 18));  // a zero byte ends a line
  OpenWith(file);
  PickSunVerse();
  EXPECT_EQ(Shown().Lines[0], "ab");
  EXPECT_EQ(Shown().Lines[1], "x");
  PutPlainRecord(file, 1, "T:0401ab/abc/abc/ab\x04z");  // ties keep the earlier line
  OpenWith(file);
  PickSunVerse();
  EXPECT_EQ(Shown().LongestLine, 2);
}

// A file with the given number of records in each category; record titles are "c<cat>-<i>".
std::vector<uint8_t> FileWith(const std::map<int, int>& counts) {
  std::vector<pl::TVerseSource> texts;
  for (auto [cat, n] : counts)
    for (int i = 0; i < n; ++i) texts.push_back(Text(cat, "c" + std::to_string(cat) + "-" + std::to_string(i), {"x"}));
  return BuildFile(texts);
}

std::vector<int> CandidateCategories() {
  std::vector<int> cats;
  for (int r : PoemLoreState.VerseCandidates)
    for (int c = 0; c < pl::kCategoryCount; ++c) {
      const TCategoryEntry& e = PoemLoreState.Categories[c];
      if (e.Count && r >= e.First && r < e.First + e.Count) cats.push_back(c);
    }
  return cats;
}

TEST_F(VerseFileTest, MoonPagePickerCategories) {
  OpenWith(FileWith({{7, 2}, {53, 1}, {54, 1}, {55, 1}, {56, 1}}));
  struct Case {
    bool lore, poems, age;
    const char* event;
    std::vector<int> cats;
  } cases[] = {
      {false, false, false, "", {7, 7, 7, 7, 7, 7, 56, 55}},
      {true, false, false, "", {7, 7, 7, 7, 7, 7, 56}},
      {false, true, false, "", {55}},
      {false, false, true, "", {7, 7}},
      {true, true, true, "", {7, 7}},
      {false, false, false, "Rides Low", {7, 7, 7, 7, 7, 7, 53, 56, 55}},
      {false, false, true, "Runs High", {7, 7, 54}},
      {false, false, false, "runs high", {7, 7, 7, 7, 7, 7, 56, 55}},
  };
  for (const Case& c : cases) {
    PickMoonPageVerse(7, c.lore, c.poems, c.age, c.event);
    EXPECT_EQ(CandidateCategories(), c.cats) << c.lore << c.poems << c.age << c.event;
  }
  PickMoonPageVerse(30, false, false, false);
  EXPECT_EQ(CandidateCategories(), (std::vector<int>{56, 55}));
}

TEST_F(VerseFileTest, OtherPickerCategories) {
  OpenWith(FileWith({{30, 1}, {68, 1}, {61, 2}, {65, 1}, {66, 1}, {35, 1}, {71, 1}, {41, 1}, {52, 1}, {67, 2},
                     {69, 3}}));
  PickMansionVerse(std::array<std::string, 3>{"Alc", "Tau", "Ple"});
  EXPECT_EQ(CandidateCategories(), (std::vector<int>{30, 68, 61, 61}));
  PickMansionVerse(std::array<std::string, 3>{"", "alc", "Xyz"});
  EXPECT_TRUE(PoemLoreState.VerseCandidates.empty());
  TManzil m{};
  kev::SetShort(m.Tag[0], "Ple");
  PickMansionVerse(m);
  EXPECT_EQ(CandidateCategories(), (std::vector<int>{61, 61}));
  const int seasons[] = {65, 66, 35, 71};
  for (int s = 0; s < 4; ++s) {
    PickSeasonsVerse(s);
    EXPECT_EQ(CandidateCategories(), std::vector<int>{seasons[s]});
  }
  PickMonthVerse(1);
  EXPECT_EQ(CandidateCategories(), std::vector<int>{41});
  PickMonthVerse(12);
  EXPECT_EQ(CandidateCategories(), std::vector<int>{52});
  PickSunVerse();
  EXPECT_EQ(CandidateCategories(), (std::vector<int>{67, 67}));
  PickFrontCoverVerse();
  EXPECT_EQ(CandidateCategories(), (std::vector<int>{69, 69, 69}));
}

TEST_F(VerseFileTest, CandidatesStopAtThreeHundred) {
  OpenWith(FileWith({{5, 90}, {56, 100}, {55, 5}}));
  PickMoonPageVerse(5, false, false, false);
  EXPECT_EQ(PoemLoreState.VerseCandidates.size(), 300u);
  EXPECT_EQ(PoemLoreState.VerseCandidates.back(), PoemLoreState.Categories[56].First + 29);
}

TEST_F(VerseFileTest, PickNeverRepeatsTheLastRecordAndKeepsEntryWeights) {
  OpenWith(FileWith({{3, 2}, {55, 1}, {56, 1}}));
  SeedVerseRandom(12345);
  std::map<int, int> seen;
  for (int i = 0; i < 3000; ++i) {
    int last = PoemLoreState.LastVerseRecord;
    PickMoonPageVerse(3, false, false, false);
    ASSERT_NE(PoemLoreState.LastVerseRecord, last);
    ++seen[PoemLoreState.LastVerseRecord];
  }
  ASSERT_EQ(seen.size(), 4u);
  // Age records stand three times in the list, so they are shown far more often than the others.
  int age = PoemLoreState.Categories[3].First;
  EXPECT_GT(seen[age], 2 * seen[PoemLoreState.Categories[55].First]);
  EXPECT_GT(seen[age + 1], 2 * seen[PoemLoreState.Categories[56].First]);
}

TEST_F(VerseFileTest, PickEdgeCases) {
  OpenWith(FileWith({{67, 1}, {69, 2}}));
  // The same seed gives the same pick.
  SeedVerseRandom(7);
  PoemLoreState.LastVerseRecord = 0;
  PickFrontCoverVerse();
  int a = PoemLoreState.LastVerseRecord;
  SeedVerseRandom(7);
  PoemLoreState.LastVerseRecord = 0;
  PickFrontCoverVerse();
  EXPECT_EQ(PoemLoreState.LastVerseRecord, a);

  // One candidate: shown again at every pick.
  for (int i = 0; i < 3; ++i) {
    PickSunVerse();
    EXPECT_EQ(Shown().Title, "c67-0");
  }
  // Every candidate is the last record: the first is taken.
  int sun = PoemLoreState.Categories[67].First;
  PoemLoreState.VerseCandidates = {sun, sun, sun};
  PoemLorePick();
  EXPECT_EQ(PoemLoreState.LastVerseRecord, sun);
  // An empty list keeps the current record.
  PickMonthVerse(5);
  EXPECT_EQ(Shown().Title, "c67-0");
  EXPECT_EQ(PoemLoreState.LastVerseRecord, sun);
}

TEST_F(VerseFileTest, EmptyListBeforeAnyPickDrawsNothing) {
  OpenWith(FileWith({{67, 1}}));
  PickMonthVerse(5);
  EXPECT_FALSE(PoemLoreState.Loaded);
}

TEST_F(VerseFileTest, DrawCentresTheBlockByItsLongestLine) {
  OpenWith(BuildFile({Text(pl::kCatSun, "Two", {"abcd", "abcdefghij"}),
                      Text(pl::kCatFrontCover, "Four", {"a", "bb", "ccc", "dddd"})}));
  PickSunVerse();
  FakePort port;
  int right = 0;
  TTextRect r{100, 50, 300, 250};
  // w = 70, x = 100 + 65; B = 24, y = 50 + (201 - 24) / 2 = 138, minus half a line: 132.
  EXPECT_EQ(PoemLoreDraw(port, 0xFF00, r, false, false, &right), 132 + 24);
  EXPECT_EQ(right, 165 + 70);
  ASSERT_EQ(port.outs.size(), 4u);
  EXPECT_EQ(port.outs[0].x, 165);
  EXPECT_EQ(port.outs[0].y, 132);
  EXPECT_EQ(port.outs[0].colour, 0u);
  EXPECT_EQ(port.outs[1].y, 144);
  EXPECT_EQ(port.outs[2].x, 164);
  EXPECT_EQ(port.outs[2].y, 131);
  EXPECT_EQ(port.outs[2].colour, 0xFF00u);
  EXPECT_EQ(port.outs[3].text, "abcdefghij");
  EXPECT_TRUE(port.clear);
  // With the citation the block is a line taller and not raised: y = 50 + (201 - 36) / 2 = 132.
  port.outs.clear();
  EXPECT_EQ(PoemLoreDraw(port, 0xFF00, r, false, true, nullptr), 132 + 24);
  EXPECT_EQ(port.outs[0].y, 132);
  // Four lines are not raised.
  PickFrontCoverVerse();
  port.outs.clear();
  EXPECT_EQ(PoemLoreDraw(port, 1, r, false, false, nullptr), 50 + (201 - 48) / 2 + 48);
}

TEST_F(VerseFileTest, DrawRefusesWhatDoesNotFit) {
  OpenWith(BuildFile({Text(pl::kCatSun, "Wide", {"abcdefghij", "a", "b", "c", "d", "e"})}));
  PickSunVerse();
  FakePort port;
  EXPECT_EQ(PoemLoreDraw(port, 1, TTextRect{0, 0, 84, 500}, false, false, nullptr), -1);  // 70 + 15 > 84
  EXPECT_NE(PoemLoreDraw(port, 1, TTextRect{0, 0, 85, 500}, false, false, nullptr), -1);
  port.outs.clear();
  // Six lines of 12 in a rect 60 high: too tall unless forced.
  EXPECT_EQ(PoemLoreDraw(port, 1, TTextRect{0, 0, 200, 60}, false, false, nullptr), -1);
  EXPECT_TRUE(port.outs.empty());
  int y = PoemLoreDraw(port, 1, TTextRect{0, 0, 200, 60}, true, false, nullptr);
  EXPECT_EQ(y, (61 - 72) / 2 + 72);
  EXPECT_EQ(port.outs.size(), 12u);
}

TEST_F(VerseFileTest, DrawBeforeAnyPickDrawsNothing) {
  OpenWith(FileWith({{67, 1}}));
  FakePort port;
  int right = -5;
  EXPECT_EQ(PoemLoreDraw(port, 1, TTextRect{10, 20, 200, 200}, false, false, &right), 20);
  EXPECT_EQ(right, 10);
  EXPECT_TRUE(port.outs.empty());
}

void PrintingSink(const char* message) { std::fprintf(stderr, "fatal: %s\n", message); }

TEST(VerseFatalExit, EndsTheProgramWithExitCode255) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  std::string folder = ScratchFolder();
  std::vector<uint8_t> file(400, 'x');
  WriteAll(folder + "PoemLore.Orvia", file);
  EXPECT_EXIT(
      {
        SetPoemLoreFatalSink(PrintingSink);
        SetPoemLoreFolder(folder);
        PoemLoreOpen();
      },
      ::testing::ExitedWithCode(255), "fatal: File PoemLore.Orvia has been corrupted");
  DeleteFileA((folder + "PoemLore.Orvia").c_str());
  RemoveDirectoryA(folder.c_str());
}

}  // namespace
