#include "vocform_rules.h"

#include <algorithm>

namespace orvia {

std::string VocNowLine(const std::string& longDate, const std::string& time) {
  return "NOW: " + longDate + ", " + time;
}

TVocTableRead ReadVocTable(const TVOCTable& table, bool loaded, int32_t lineCount, int32_t firstRow,
                           int32_t currentRow, uint8_t voidNow) {
  TVocTableRead r;
  r.Loaded = loaded;
  if (!loaded) return r;
  int n = std::clamp<int32_t>(lineCount, 0, KEV_VOC_LINES);
  for (int i = 0; i < n; ++i) {
    const auto& s = table.Lines[i].Text;
    r.Lines.emplace_back(s.Chars, std::min<int>(s.Len, sizeof s.Chars));
  }
  r.FirstRow = firstRow;
  r.CurrentRow = currentRow;
  r.VoidNow = voidNow != 0;
  return r;
}

TVocHeader VocHeader(const TVocTableRead& t) {
  TVocHeader h;
  for (size_t i = 0; i < h.size() && i < t.Lines.size(); ++i) h[i] = t.Lines[i];
  return h;
}

int LineOffset(const std::vector<std::string>& lines, int index) {
  int offset = 0;
  for (int i = 0; i < index && i < static_cast<int>(lines.size()); ++i) offset += static_cast<int>(lines[i].size()) + 2;
  return offset;
}

TVocMemo BuildVocMemo(const TVocTableRead& t, const std::string& nowLine, bool moonVoidNow, bool tableOutOfDate) {
  TVocMemo m;
  if (t.Loaded) {
    if (t.Lines.size() > 5) m.Lines.assign(t.Lines.begin() + 5, t.Lines.end());
    m.ScrollLines = std::max<int32_t>(t.FirstRow, 0);
    // The marks come from the library: an index outside the memo goes to its nearest end.
    int at = std::clamp<int>(t.CurrentRow, 0, static_cast<int>(m.Lines.size()));
    m.Lines.insert(m.Lines.begin() + at, nowLine);
    if (!t.VoidNow) m.Lines.insert(m.Lines.begin() + at, std::string());
    m.NowIndex = t.VoidNow ? at : at + 1;
    m.SelStart = LineOffset(m.Lines, m.NowIndex);
    m.SelLength = static_cast<int>(nowLine.size());
  } else {
    m.Lines = {"", "", "", "No Moon 'Void of Course' Table is Installed.", "", "", "Click here to get the current",
               "'Void of Course' table and/or the", "latest copy of Veltrane", "from the Quorvex Labs Website."};
    m.Centred = true;
    m.FontColor = cl::clBtnShadow;
    m.BackColor = cl::clBtnFace;
  }
  if (moonVoidNow) {
    m.FontColor = static_cast<cl::TColor>(0x0000FF);
    m.BackColor = static_cast<cl::TColor>(0x000060);
  }
  if (tableOutOfDate) {
    m.FontColor = static_cast<cl::TColor>(0x00FFFF);
    m.BackColor = static_cast<cl::TColor>(0x006060);
    m.Centred = true;
    m.Lines.insert(m.Lines.end(), {"", "", "", "Moon 'Void of Course' Table is Out of Date"});
  }
  return m;
}

TVocDetailsInput VocDetailsFromHeader(const TVocHeader& h) { return {h[0], h[4], {h[1], h[2], h[3]}}; }

const std::array<const char*, 7> kVocDetailLabels = {
    "VOC Table Title", "Planets Included in VOC Calculations", "Aspects Included in VOC Calculations",
    "Table Expiry Date (yyyy.mm)", "Table's Time Zone Offset", "This Machine's Current Time Zone Offset",
    "Correction We've Applied to Table's Times"};

std::array<std::string, 7> VocDetailValues(const TVocDetailsInput& in) {
  std::array<std::string, 7> v;
  // The title's three parts are separated by '|'; without one the whole title is the third part.
  size_t first = in.Title.find('|');
  if (first == std::string::npos) {
    v[2] = in.Title;
  } else {
    v[0] = in.Title.substr(0, first);
    std::string rest = in.Title.substr(first + 1);
    size_t second = rest.find('|');
    if (second == std::string::npos) {
      v[2] = rest;
    } else {
      v[1] = rest.substr(0, second);
      v[2] = rest.substr(second + 1);
    }
  }
  if (v[2].size() > 255) v[2].resize(255);
  v[3] = in.Expiry;
  for (int i = 0; i < 3; ++i) v[4 + i] = in.ZoneTexts[i];
  return v;
}

}  // namespace orvia
