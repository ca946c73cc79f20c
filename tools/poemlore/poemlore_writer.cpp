#include "poemlore_writer.h"

#include <algorithm>
#include <cstring>

#include "poemlore_format.h"

namespace orvia::poemlore {

namespace {

// Windows-1252 0x80..0x9F.
constexpr uint16_t kHighTable[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E,
    0x0178};

bool ToCp1252(uint32_t cp, char& out) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
    out = static_cast<char>(cp);
    return true;
  }
  for (int i = 0; i < 32; ++i)
    if (kHighTable[i] != 0 && kHighTable[i] == cp) {
      out = static_cast<char>(0x80 + i);
      return true;
    }
  return false;
}

std::string Trim(std::string_view s) {
  size_t a = 0, b = s.size();
  while (a < b && (s[a] == ' ' || s[a] == '\t' || s[a] == '\r')) ++a;
  while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t' || s[b - 1] == '\r')) --b;
  return std::string(s.substr(a, b - a));
}

bool ParseNumber(const std::string& s, int lo, int hi, int& v) {
  if (s.empty() || s.size() > 3) return false;
  v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  return v >= lo && v <= hi;
}

bool CategoryOf(const std::string& spec, int& cat) {
  size_t sp = spec.find(' ');
  std::string word = spec.substr(0, sp);
  std::string arg = sp == std::string::npos ? "" : Trim(spec.substr(sp + 1));
  int n = 0;
  if (word == "age" && ParseNumber(arg, 0, 29, n)) cat = kCatAgeFirst + n;
  else if (word == "season" && ParseNumber(arg, 0, 3, n)) cat = kSeasonCategories[n];
  else if (word == "month" && ParseNumber(arg, 1, 12, n)) cat = kCatMonthBase + n;
  else if (word == "category" && ParseNumber(arg, 0, kCategoryCount - 1, n)) cat = n;
  else if (word == "poems" && arg.empty()) cat = kCatMoonPoems;
  else if (word == "lore" && arg.empty()) cat = kCatMoonLore;
  else if (word == "sun" && arg.empty()) cat = kCatSun;
  else if (word == "cover" && arg.empty()) cat = kCatFrontCover;
  else if (word == "rides-low" && arg.empty()) cat = kCatRidesLow;
  else if (word == "runs-high" && arg.empty()) cat = kCatRunsHigh;
  else if (word == "tag") {
    for (const auto& tc : kTagCategories)
      if (arg == tc.Tag) {
        cat = tc.Category;
        return true;
      }
    return false;
  } else return false;
  return true;
}

// Stored form of a line character (the reader turns these back).
char StoreLineChar(char c) {
  switch (static_cast<uint8_t>(c)) {
    case 0x93: return 16;   // opening double quote
    case 0x94: return 17;   // closing double quote
    case 0x92: return 39;   // right single quote
    case 0xE8: return static_cast<char>(138);
    default: return c;
  }
}

std::string CompressCitation(std::string c) {
  for (const auto& p : kCitationPairs) {
    size_t at;
    while ((at = c.find(p.Text)) != std::string::npos) c.replace(at, p.Text.size(), p.Code);
  }
  return c;
}

std::string Where(const TVerseSource& v) { return "line " + std::to_string(v.SourceLine) + ": "; }

}  // namespace

bool Utf8ToCp1252(std::string_view s, std::string& out) {
  out.clear();
  for (size_t i = 0; i < s.size();) {
    uint8_t b = static_cast<uint8_t>(s[i]);
    uint32_t cp;
    int n;
    if (b < 0x80) cp = b, n = 1;
    else if ((b & 0xE0) == 0xC0) cp = b & 0x1F, n = 2;
    else if ((b & 0xF0) == 0xE0) cp = b & 0x0F, n = 3;
    else if ((b & 0xF8) == 0xF0) cp = b & 0x07, n = 4;
    else return false;
    if (i + n > s.size()) return false;
    for (int k = 1; k < n; ++k) {
      uint8_t cb = static_cast<uint8_t>(s[i + k]);
      if ((cb & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (cb & 0x3F);
    }
    char c;
    if (!ToCp1252(cp, c)) return false;
    out.push_back(c);
    i += n;
  }
  return true;
}

bool ParseVerseSource(std::string_view utf8, std::vector<TVerseSource>& out, std::string& error) {
  out.clear();
  int category = -1, lineNo = 0;
  TVerseSource cur;
  bool open = false;
  auto finish = [&]() -> bool {
    if (!open) return true;
    open = false;
    if (cur.Title.empty()) return error = Where(cur) + "text without a title", false;
    out.push_back(cur);
    cur = TVerseSource{};
    return true;
  };
  size_t pos = 0;
  while (pos <= utf8.size()) {
    size_t nl = utf8.find('\n', pos);
    if (nl == std::string_view::npos) nl = utf8.size();
    std::string raw(utf8.substr(pos, nl - pos));
    pos = nl + 1;
    ++lineNo;
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    std::string line;
    if (!Utf8ToCp1252(raw, line)) return error = "line " + std::to_string(lineNo) + ": not Windows-1252 text", false;
    std::string t = Trim(line);
    if (t.empty()) {
      if (!finish()) return false;
      continue;
    }
    if (t[0] == '#' && !open) continue;
    if (t[0] == '@' && !open) {
      if (!CategoryOf(t.substr(1), category))
        return error = "line " + std::to_string(lineNo) + ": unknown category \"" + t + "\"", false;
      continue;
    }
    if (!open) {
      if (category < 0) return error = "line " + std::to_string(lineNo) + ": text before any category", false;
      open = true;
      cur.Category = category;
      cur.SourceLine = lineNo;
    }
    if (t.rfind("title:", 0) == 0) cur.Title = Trim(t.substr(6));
    else if (t.rfind("cite:", 0) == 0) cur.Citation = Trim(t.substr(5));
    else cur.Lines.push_back(t);
  }
  return finish();
}

bool FormatRecord(const TVerseSource& v, std::string& plain, std::string& error) {
  if (v.Title.empty() || v.Title.size() > static_cast<size_t>(kMaxTitleChars))
    return error = Where(v) + "title empty or longer than 83 characters", false;
  if (v.Title.find(':') != std::string::npos) return error = Where(v) + "title holds a colon", false;
  for (char c : v.Title)
    if (static_cast<uint8_t>(c) < 32) return error = Where(v) + "title holds control characters", false;
  if (v.Lines.empty() || v.Lines.size() > static_cast<size_t>(kMaxLines))
    return error = Where(v) + "a text has 1 to 8 lines", false;
  std::string body;
  size_t longest = 0;
  int longLine = 1;
  for (size_t i = 0; i < v.Lines.size(); ++i) {
    const std::string& l = v.Lines[i];
    if (l.size() > static_cast<size_t>(kMaxLineChars)) return error = Where(v) + "line longer than 79 characters", false;
    if (l.find_first_of(std::string("/\"\x04", 3)) != std::string::npos)
      return error = Where(v) + "a line may not hold '/', '\"' or control characters", false;
    for (char c : l) {
      uint8_t b = static_cast<uint8_t>(c);
      if (b < 32 || b == 0x8A) return error = Where(v) + "a line may not hold control characters", false;
    }
    if (l.size() > longest) longest = l.size(), longLine = static_cast<int>(i) + 1;
    if (i) body.push_back(kLineBreak);
    for (char c : l) body.push_back(StoreLineChar(c));
  }
  std::string cite = CompressCitation(v.Citation);
  if (cite.size() > static_cast<size_t>(kMaxCitationChars)) return error = Where(v) + "citation longer than 83 characters", false;
  for (char c : cite)
    if (static_cast<uint8_t>(c) < 32) return error = Where(v) + "citation holds control characters", false;
  char digits[5];
  digits[0] = static_cast<char>('0' + v.Lines.size() / 10);
  digits[1] = static_cast<char>('0' + v.Lines.size() % 10);
  digits[2] = static_cast<char>('0' + longLine / 10);
  digits[3] = static_cast<char>('0' + longLine % 10);
  digits[4] = 0;
  plain = v.Title + ":" + digits + body + kCitationMark + cite;
  if (plain.size() > static_cast<size_t>(kRecordSize)) return error = Where(v) + "text longer than one record", false;
  plain.resize(kRecordSize, ' ');
  return true;
}

bool EncodeRecord(const TVerseSource& v, uint8_t* stored, std::string& error) {
  std::string plain;
  if (!FormatRecord(v, plain, error)) return false;
  for (int k = 0; k < kRecordSize; ++k)
    stored[k] = static_cast<uint8_t>(static_cast<uint8_t>(plain[k]) - kScrambleTable[k]);
  return true;
}

bool BuildPoemLoreFile(const std::vector<TVerseSource>& texts, std::vector<uint8_t>& out, std::string& error) {
  std::vector<const TVerseSource*> order;
  for (const auto& t : texts) {
    if (t.Category < 0 || t.Category >= kCategoryCount) return error = Where(t) + "no category", false;
    order.push_back(&t);
  }
  std::stable_sort(order.begin(), order.end(),
                   [](const TVerseSource* a, const TVerseSource* b) { return a->Category < b->Category; });
  if (order.size() > 32000) return error = "too many texts", false;
  out.assign(static_cast<size_t>(kRecordSize) * (order.size() + 1), 0);
  uint8_t* head = out.data();
  std::memcpy(head, kHeaderText.data(), kHeaderText.size());
  head[kCheckOffset] = kFormatConstant & 0xFF;
  head[kCheckOffset + 1] = kFormatConstant >> 8;
  int counts[kCategoryCount] = {}, first[kCategoryCount] = {};
  for (size_t i = 0; i < order.size(); ++i) {
    int c = order[i]->Category;
    if (counts[c] == 0) first[c] = static_cast<int>(i) + 1;
    if (++counts[c] > 255) return error = "more than 255 texts in category " + std::to_string(c), false;
    if (!EncodeRecord(*order[i], out.data() + kRecordSize * (i + 1), error)) return false;
  }
  for (int c = 0; c < kCategoryCount; ++c) {
    uint8_t* e = head + kTableOffset + c * kCategoryEntrySize;
    e[0] = static_cast<uint8_t>(first[c] & 0xFF);
    e[1] = static_cast<uint8_t>(first[c] >> 8);
    e[2] = static_cast<uint8_t>(counts[c]);
  }
  return true;
}

}  // namespace orvia::poemlore
