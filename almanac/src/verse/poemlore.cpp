#include "poemlore.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "KevrantText.h"
#include "home.h"

namespace orvia {

using namespace poemlore;

TPoemLoreState PoemLoreState;

namespace {

PoemLoreFatalSink g_sink = DefaultPoemLoreFatalSink;
std::FILE* g_file = nullptr;
bool g_folderSet = false;
uint32_t g_random = 0x2545F491u;

constexpr std::string_view kFileName = "PoemLore.Orvia";

uint32_t NextRandom() {
  g_random = g_random * 1664525u + 1013904223u;
  return g_random;
}

// 0..n-1
int RandomBelow(int n) { return static_cast<int>((static_cast<uint64_t>(NextRandom()) * n) >> 32); }

bool ReadRecord(int n, uint8_t* buf) {
  if (!g_file || n < 0) return false;
  if (std::fseek(g_file, static_cast<long>(n) * kRecordSize, SEEK_SET) != 0) return false;
  return std::fread(buf, 1, kRecordSize, g_file) == static_cast<size_t>(kRecordSize);
}

// Two-character number field; blanks around the digits and a sign are allowed, nothing else.
bool ParseField(std::string_view t, int& value) {
  size_t i = 0, n = t.size();
  while (i < n && t[i] == ' ') ++i;
  bool neg = false;
  if (i < n && (t[i] == '+' || t[i] == '-')) neg = t[i++] == '-';
  size_t start = i;
  int v = 0;
  while (i < n && t[i] >= '0' && t[i] <= '9') v = v * 10 + (t[i++] - '0');
  if (i == start) return false;
  while (i < n && t[i] == ' ') ++i;
  if (i != n) return false;
  value = neg ? -v : v;
  return true;
}

// Bytes from..to (1-based, inclusive) of text, clipped to it.
std::string_view Sub(std::string_view text, int from, int to) {
  if (from < 1) from = 1;
  if (to > static_cast<int>(text.size())) to = static_cast<int>(text.size());
  if (to < from) return {};
  return text.substr(from - 1, to - from + 1);
}

uint8_t ConvertLineChar(uint8_t c) {
  for (const auto& conv : kLineConversions)
    if (conv.Stored == c) return conv.Shown;
  return c;
}

}  // namespace

PoemLoreFatalSink SetPoemLoreFatalSink(PoemLoreFatalSink sink) {
  PoemLoreFatalSink old = g_sink;
  g_sink = sink ? sink : DefaultPoemLoreFatalSink;
  return old;
}

void PoemLoreFatal(std::string_view message) {
  std::string m(message);
  g_sink(m.c_str());
  std::exit(255);
}

void SetPoemLoreFolder(std::string folder) {
  PoemLoreState.Folder = std::move(folder);
  g_folderSet = true;
}

void SeedVerseRandom(uint32_t seed) { g_random = seed; }

void DescrambleRecord(const uint8_t* stored, uint8_t* plain) {
  for (int k = 0; k < kRecordSize; ++k) plain[k] = static_cast<uint8_t>(stored[k] + kScrambleTable[k]);
}

std::string ExpandCitation(std::string_view citation) {
  std::string out;
  for (size_t i = 0; i < citation.size();) {
    bool done = false;
    for (const auto& p : kCitationPairs) {
      if (citation.substr(i, p.Code.size()) == p.Code) {
        out.append(p.Text);
        i += p.Code.size();
        done = true;
        break;
      }
    }
    if (!done) out.push_back(citation[i++]);
  }
  return out;
}

TVerseParse ParseVerseRecord(const uint8_t* plain, TVerseRecord& out) {
  out = TVerseRecord{};
  std::string_view rec(reinterpret_cast<const char*>(plain), kRecordSize);
  int len = kRecordSize;
  while (len > 0 && rec[len - 1] == ' ') --len;
  std::string_view text = rec.substr(0, len);
  size_t sep = text.rfind(kCitationMark);
  int s = sep == std::string_view::npos ? 0 : static_cast<int>(sep) + 1;
  size_t colon = text.find(':');
  int c = colon == std::string_view::npos ? 0 : static_cast<int>(colon) + 1;

  out.Title = std::string(Sub(text, 1, c - 1).substr(0, kMaxTitleChars));
  if (!ParseField(Sub(text, c + 1, c + 2), out.NumLines) || out.NumLines < 1 || out.NumLines > kMaxLines)
    return TVerseParse::BadNumLines;
  if (!ParseField(Sub(text, c + 3, c + 4), out.LongLine)) return TVerseParse::BadLongLine;

  out.Citation = std::string(Sub(text, s + 1, len).substr(0, kMaxCitationChars));
  std::string line = "\x97" + ExpandCitation(out.Citation);
  out.CitationLine = line.substr(0, kMaxCitationLineChars);

  std::string_view body = Sub(text, c + 5, s - 1);
  int n = 0;
  bool ended = false;  // a zero byte ends the line's text
  for (char ch : body) {
    if (ch == kLineBreak) {
      if (++n >= kMaxLines) break;
      ended = false;
      continue;
    }
    if (ch == 0) ended = true;
    if (!ended && static_cast<int>(out.Lines[n].size()) < kMaxLineChars)
      out.Lines[n].push_back(static_cast<char>(ConvertLineChar(static_cast<uint8_t>(ch))));
  }
  out.LongestLine = 1;
  for (int i = 1; i < out.NumLines; ++i)
    if (out.Lines[i].size() > out.Lines[out.LongestLine - 1].size()) out.LongestLine = i + 1;
  return TVerseParse::Ok;
}

void PoemLoreOpen() {
  TPoemLoreState& st = PoemLoreState;
  PoemLoreClose();
  if (!g_folderSet) st.Folder = kev::GetModulePath(nullptr);
  std::string path = st.Folder + std::string(kFileName);
  g_file = std::fopen(path.c_str(), "rb");
  if (!g_file) PoemLoreFatal("File " + st.Folder + "PoemLore.Orvia not found or I/O Error");
  std::fseek(g_file, 0, SEEK_END);
  long size = std::ftell(g_file);
  st.RecordCount = size > 0 ? static_cast<int>(size / kRecordSize) : 0;

  uint8_t head[kRecordSize];
  if (!ReadRecord(0, head) || std::memcmp(head, kHeaderText.data(), kHeaderText.size()) != 0)
    PoemLoreFatal("File PoemLore.Orvia has been corrupted");
  uint16_t check = static_cast<uint16_t>(head[kCheckOffset] | (head[kCheckOffset + 1] << 8));
  if (check != kFormatConstant)
    PoemLoreFatal("File PoemLore.Orvia has an invalid CRC - file obsolete or corrupted");
  for (int i = 0; i < kCategoryCount; ++i) {
    const uint8_t* e = head + kTableOffset + i * kCategoryEntrySize;
    TCategoryEntry entry;
    entry.First = static_cast<int16_t>(e[0] | (e[1] << 8));
    entry.Count = e[2];
    // A category must lie among the text records.
    if (entry.Count > 0 && (entry.First < 1 || entry.First + entry.Count - 1 >= st.RecordCount))
      PoemLoreFatal("File PoemLore.Orvia has been corrupted");
    st.Categories[i] = entry;
  }
  st.Open = true;
  SeedVerseRandom(static_cast<uint32_t>(std::time(nullptr)));
}

void PoemLoreClose() {
  if (g_file) std::fclose(g_file);
  g_file = nullptr;
  PoemLoreState.Open = false;
}

void PoemLorePick() {
  TPoemLoreState& st = PoemLoreState;
  const std::vector<int>& cand = st.VerseCandidates;
  if (cand.empty() || !st.Open) return;
  int chosen = cand[0];
  if (cand.size() > 1) {
    int eligible = 0;
    for (int r : cand) eligible += r != st.LastVerseRecord;
    if (eligible > 0) {
      int k = RandomBelow(eligible);
      for (int r : cand) {
        if (r == st.LastVerseRecord) continue;
        if (k-- == 0) {
          chosen = r;
          break;
        }
      }
    }
  }
  st.LastVerseRecord = chosen;
  uint8_t stored[kRecordSize], plain[kRecordSize];
  if (!ReadRecord(chosen, stored)) PoemLoreFatal("File " + st.Folder + "PoemLore.Orvia not found or I/O Error");
  DescrambleRecord(stored, plain);
  switch (ParseVerseRecord(plain, st.Verse)) {
    case TVerseParse::BadNumLines: PoemLoreFatal("Invalid NumLines conversion result");
    case TVerseParse::BadLongLine: PoemLoreFatal("Invalid LongLine conversion result");
    case TVerseParse::Ok: break;
  }
  st.Loaded = true;
}

int PoemLoreDraw(TTextPort& port, TColour colour, const TTextRect& rect, bool force, bool withCitation,
                 int* rightX) {
  const TPoemLoreState& st = PoemLoreState;
  if (!st.Loaded) {
    if (rightX) *rightX = rect.Left;
    return rect.Top;
  }
  const TVerseRecord& v = st.Verse;
  const std::string& longest = v.Lines[v.LongestLine - 1];
  int w = port.TextWidth(longest);
  int h = port.TextHeight(longest);
  if (rect.Right - rect.Left < w + 15) return -1;
  int x = rect.Left + (rect.Right - rect.Left - w) / 2;
  if (rightX) *rightX = x + w;
  int block = v.NumLines * h + (withCitation ? h : 0);
  int y = rect.Top + (rect.Bottom - rect.Top + 1 - block) / 2;
  if (v.NumLines < 3 && !withCitation) y -= h / 2;
  if (block + y > rect.Bottom && !force) return -1;
  port.SetBrushClear();
  port.SetFontColour(0);
  for (int i = 0; i < v.NumLines; ++i) port.PutText(x, y + i * h, v.Lines[i]);
  port.SetFontColour(colour);
  for (int i = 0; i < v.NumLines; ++i) port.PutText(x - 1, y + i * h - 1, v.Lines[i]);
  return y + v.NumLines * h;
}

void AddCategoryCandidates(int category) {
  TPoemLoreState& st = PoemLoreState;
  if (category < 0 || category >= kCategoryCount) return;
  const TCategoryEntry& e = st.Categories[category];
  for (int i = 0; i < e.Count; ++i) {
    if (static_cast<int>(st.VerseCandidates.size()) >= kMaxCandidates) return;
    st.VerseCandidates.push_back(e.First + i);
  }
}

void PickFrontCoverVerse() {
  PoemLoreState.VerseCandidates.clear();
  AddCategoryCandidates(kCatFrontCover);
  PoemLorePick();
}

void PickMoonPageVerse(int ageDays, bool loreOnly, bool poemsOnly, bool ageOnly, std::string_view moonEvent) {
  PoemLoreState.VerseCandidates.clear();
  bool ageValid = ageDays >= 0 && ageDays <= 29;
  auto addEvent = [&] {
    if (moonEvent == "Rides Low") AddCategoryCandidates(kCatRidesLow);
    if (moonEvent == "Runs High") AddCategoryCandidates(kCatRunsHigh);
  };
  if (ageOnly) {
    if (ageValid) AddCategoryCandidates(kCatAgeFirst + ageDays);
    addEvent();
  } else {
    if (!poemsOnly) {
      if (ageValid)
        for (int i = 0; i < 3; ++i) AddCategoryCandidates(kCatAgeFirst + ageDays);
      addEvent();
      AddCategoryCandidates(kCatMoonLore);
    }
    if (!loreOnly) AddCategoryCandidates(kCatMoonPoems);
  }
  PoemLorePick();
}

void PickMansionVerse(const std::array<std::string, 3>& tags) {
  PoemLoreState.VerseCandidates.clear();
  for (const std::string& tag : tags)
    for (const auto& tc : kTagCategories)
      if (tag == tc.Tag) AddCategoryCandidates(tc.Category);
  PoemLorePick();
}

void PickMansionVerse(const TManzil& manzil) {
  std::array<std::string, 3> tags;
  for (int i = 0; i < 3; ++i) tags[i] = kev::ShortString(manzil.Tag[i]);
  PickMansionVerse(tags);
}

void PickSunVerse() {
  PoemLoreState.VerseCandidates.clear();
  AddCategoryCandidates(kCatSun);
  PoemLorePick();
}

void PickSeasonsVerse(int season) {
  PoemLoreState.VerseCandidates.clear();
  if (season >= 0 && season < static_cast<int>(kSeasonCategories.size()))
    AddCategoryCandidates(kSeasonCategories[season]);
  PoemLorePick();
}

void PickMonthVerse(int month) {
  PoemLoreState.VerseCandidates.clear();
  if (month >= 1 && month <= 12) AddCategoryCandidates(kCatMonthBase + month);
  PoemLorePick();
}

}  // namespace orvia
