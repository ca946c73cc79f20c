// Our verse source, the committed verse file and the one in the dist folder agree, and every page
// the pickers serve has texts. The writer refuses texts beyond the reader's limits.
#include <gtest/gtest.h>

#include "verse_fixture.h"

using namespace orvia;
using namespace versetest;
namespace pl = orvia::poemlore;

namespace {

std::vector<uint8_t> BuildFromSource() {
  std::vector<uint8_t> src = ReadAll(HostPath("KEV_SOURCE", "assets/poemlore/poemlore.txt"));
  EXPECT_FALSE(src.empty());
  std::vector<pl::TVerseSource> texts;
  std::vector<uint8_t> file;
  std::string error;
  EXPECT_TRUE(pl::ParseVerseSource(std::string(src.begin(), src.end()), texts, error)) << error;
  EXPECT_TRUE(pl::BuildPoemLoreFile(texts, file, error)) << error;
  return file;
}

TEST(VerseContent, CommittedAndInstalledFilesMatchTheSource) {
  std::vector<uint8_t> built = BuildFromSource();
  ASSERT_FALSE(built.empty());
  EXPECT_TRUE(built == ReadAll(HostPath("KEV_SOURCE", "assets/poemlore/PoemLore.Orvia")))
      << "run tools/poemlore/make.sh";
  EXPECT_TRUE(built == ReadAll(HostPath("KEV_DIST", "PoemLore.Orvia")));
}

class InstalledVerseFile : public ::testing::Test {
 protected:
  void SetUp() override {
    old_ = SetPoemLoreFatalSink(ThrowingSink);
    std::string dist = HostPath("KEV_DIST", "");
    SetPoemLoreFolder(dist);
    PoemLoreOpen();
  }
  void TearDown() override {
    PoemLoreClose();
    SetPoemLoreFatalSink(old_);
  }
  PoemLoreFatalSink old_ = nullptr;
};

TEST_F(InstalledVerseFile, EveryPickerCategoryHasTexts) {
  std::vector<int> used;
  for (int a = 0; a < 30; ++a) used.push_back(a);
  for (const auto& tc : pl::kTagCategories) used.push_back(tc.Category);
  for (int s : pl::kSeasonCategories) used.push_back(s);
  for (int m = 1; m <= 12; ++m) used.push_back(pl::kCatMonthBase + m);
  for (int c : {pl::kCatMoonPoems, pl::kCatMoonLore, pl::kCatSun, pl::kCatFrontCover}) used.push_back(c);
  for (int c : used) {
    int want = c < 30 ? 3 : 2;
    EXPECT_GE(PoemLoreState.Categories[c].Count, want) << "category " << c;
  }
  EXPECT_EQ(PoemLoreState.Categories[pl::kCatRidesLow].Count, 1);
  EXPECT_EQ(PoemLoreState.Categories[pl::kCatRunsHigh].Count, 1);
}

TEST_F(InstalledVerseFile, EveryRecordReadsWithinLimits) {
  ASSERT_GT(PoemLoreState.RecordCount, 1);
  for (int r = 1; r < PoemLoreState.RecordCount; ++r) {
    PoemLoreState.VerseCandidates = {r};
    PoemLorePick();
    const TVerseRecord& v = PoemLoreState.Verse;
    EXPECT_FALSE(v.Title.empty()) << r;
    EXPECT_GE(v.NumLines, 1) << r;
    EXPECT_FALSE(v.Citation.empty()) << r;
    EXPECT_EQ(v.CitationLine.substr(0, 13), "\x97Orvia Almana") << r;
    for (int i = 0; i < v.NumLines; ++i) EXPECT_FALSE(v.Lines[i].empty()) << r << " line " << i;
    EXPECT_EQ(v.LongLine, v.LongestLine) << r;
  }
}

TEST(VerseWriter, SourceSyntax) {
  std::vector<pl::TVerseSource> texts;
  std::string error;
  ASSERT_TRUE(pl::ParseVerseSource("# c\n@age 3\ntitle: A\ncite: #OV\none\ntwo\n\n@tag Reg\r\ntitle: B\r\nx\r\n",
                                   texts, error))
      << error;
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].Category, 3);
  EXPECT_EQ(texts[0].Lines, (std::vector<std::string>{"one", "two"}));
  EXPECT_EQ(texts[0].Citation, "#OV");
  EXPECT_EQ(texts[1].Category, 62);
  EXPECT_EQ(texts[1].Title, "B");
  // UTF-8 becomes Windows-1252.
  ASSERT_TRUE(pl::ParseVerseSource("@sun\ntitle: Caf\xc3\xa9 \xe2\x80\x94 n\n\xe2\x80\x9cq\xe2\x80\x9d\n", texts, error));
  EXPECT_EQ(texts[0].Title, "Caf\xe9 \x97 n");
  EXPECT_EQ(texts[0].Lines[0], "\x93q\x94");
  struct Bad {
    const char* source;
    const char* why;
  } bad[] = {
      {"title: A\nx\n", "before any category"},
      {"@age 30\ntitle: A\nx\n", "unknown category"},
      {"@tag Foo\ntitle: A\nx\n", "unknown category"},
      {"@sun\nx\n", "without a title"},
      {"@sun\ntitle: A\n\xe2\x82\xbf\n", "not Windows-1252"},
  };
  for (const Bad& b : bad) {
    EXPECT_FALSE(pl::ParseVerseSource(b.source, texts, error)) << b.source;
    EXPECT_NE(error.find(b.why), std::string::npos) << error;
  }
}

TEST(VerseWriter, RefusesTextsBeyondTheLimits) {
  auto refused = [](pl::TVerseSource v) {
    std::string error;
    uint8_t rec[pl::kRecordSize];
    return !pl::EncodeRecord(v, rec, error) && !error.empty();
  };
  EXPECT_FALSE(refused(Text(1, std::string(83, 't'), std::vector<std::string>(8, std::string(25, 'l')),
                            std::string(83, 'c'))));
  EXPECT_TRUE(refused(Text(1, std::string(84, 't'), {"x"})));
  EXPECT_TRUE(refused(Text(1, "a:b", {"x"})));
  EXPECT_TRUE(refused(Text(1, "T", {})));
  EXPECT_TRUE(refused(Text(1, "T", std::vector<std::string>(9, "x"))));
  EXPECT_TRUE(refused(Text(1, "T", {std::string(80, 'x')})));
  EXPECT_TRUE(refused(Text(1, "T", {"a/b"})));
  EXPECT_TRUE(refused(Text(1, "T", {"say \"so\""})));
  EXPECT_TRUE(refused(Text(1, "T", {"x"}, std::string(84, 'c'))));
  EXPECT_TRUE(refused(Text(1, "T", std::vector<std::string>(8, std::string(60, 'l')))));  // over 400 bytes
  // Citation codes count as three characters.
  std::string longCite = "Orvia Almanack verse" + std::string(70, 'c');
  EXPECT_FALSE(refused(Text(1, "T", {"x"}, longCite)));
  std::vector<uint8_t> file;
  std::string error;
  std::vector<pl::TVerseSource> many(256, Text(4, "T", {"x"}));
  EXPECT_FALSE(pl::BuildPoemLoreFile(many, file, error));
  EXPECT_NE(error.find("255"), std::string::npos);
}

}  // namespace
