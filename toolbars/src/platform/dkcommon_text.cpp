// Caption texts and the settings' text rules: no window code.
#include <windows.h>

#include "decimal.h"
#include "platform/dkcommon.h"

namespace dk {

bool AnsiLeadByte(unsigned char c) { return IsDBCSLeadByte(c) != FALSE; }

namespace {

// Length of the character at text[i]: 2 for a lead byte with its trail byte, else 1.
size_t CharLength(std::string_view text, size_t i, TLeadByte lead) {
  return lead(static_cast<unsigned char>(text[i])) && i + 1 < text.size() ? 2 : 1;
}

}  // namespace

std::string RemoveAccelMarks(std::string_view text, TLeadByte lead) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    if (text[i] == '&') {
      if (++i >= text.size()) break;
    }
    size_t n = CharLength(text, i, lead);
    out.append(text.substr(i, n));
    i += n;
  }
  return out;
}

std::string DoubleAmpersands(std::string_view text, TLeadByte lead) {
  std::string out;
  out.reserve(text.size() + 4);
  for (size_t i = 0; i < text.size();) {
    size_t n = CharLength(text, i, lead);
    out.append(text.substr(i, n));
    if (n == 1 && text[i] == '&') out += '&';
    i += n;
  }
  return out;
}

std::string TrimCaptionTail(std::string_view text, TLeadByte lead) {
  // Where each character starts, so a trail byte is never taken for ':' or '.'.
  std::vector<size_t> starts;
  for (size_t i = 0; i < text.size(); i += CharLength(text, i, lead)) starts.push_back(i);
  auto singleAt = [&](size_t fromEnd) {  // the character fromEnd places from the end is one byte
    if (starts.size() < fromEnd) return false;
    size_t k = starts.size() - fromEnd;
    size_t next = k + 1 < starts.size() ? starts[k + 1] : text.size();
    return next - starts[k] == 1;
  };
  if (singleAt(1) && text.back() == ':') return std::string(text.substr(0, text.size() - 1));
  if (singleAt(1) && singleAt(2) && singleAt(3) && text.size() >= 3 && text.substr(text.size() - 3) == "...")
    return std::string(text.substr(0, text.size() - 3));
  return std::string(text);
}

char LastAccelChar(std::string_view text, TLeadByte lead) {
  char found = 0;
  for (size_t i = 0; i < text.size();) {
    if (text[i] == '&') {
      if (i + 1 >= text.size()) break;
      if (text[i + 1] == '&') {
        i += 2;
        continue;
      }
      found = text[i + 1];
      i += 1 + CharLength(text, i + 1, lead);
      continue;
    }
    i += CharLength(text, i, lead);
  }
  return found;
}

TDownwardText PrepareDownwardText(std::string_view text, int height, UINT format,
                                  const std::function<int(std::string_view)>& extent, TLeadByte lead) {
  TDownwardText r;
  if (format & dtNoPrefix) {
    r.Text = std::string(text);
  } else {
    for (size_t i = 0; i < text.size();) {
      if (text[i] == '&') {
        if (++i >= text.size()) break;
        if (text[i] != '&') r.AccelIndex = static_cast<int>(r.Text.size());
      }
      size_t n = CharLength(text, i, lead);
      r.Text.append(text.substr(i, n));
      i += n;
    }
  }
  if ((format & dtEndEllipsis) && r.Text.size() > 1 && extent(r.Text) > height) {
    size_t keep = CharLength(r.Text, 0, lead);
    if (height < 3) {
      r.Text.resize(keep);
    } else {
      std::vector<size_t> starts;
      for (size_t i = 0; i < r.Text.size(); i += CharLength(r.Text, i, lead)) starts.push_back(i);
      while (!starts.empty()) {
        keep = starts.back();
        starts.pop_back();
        if (extent(r.Text.substr(0, keep) + "...") <= height) break;
      }
      r.Text = r.Text.substr(0, keep) + "...";
    }
    if (r.AccelIndex >= static_cast<int>(keep)) r.AccelIndex = -1;
  }
  return r;
}

int MenuShowDelayFrom(LONG status, DWORD type, const char* text) {
  if (status == ERROR_FILE_NOT_FOUND || status == ERROR_PATH_NOT_FOUND) return 400;
  if (status != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ)) return 0;
  int32_t value = 0;
  if (!kev::ParseDecimalInt(text, value)) return 0;
  return value < 0 ? 0 : value;
}

UINT CodePageFrom(const char* text) {
  int32_t value = 0;
  if (!kev::ParseDecimalInt(text, value) || value <= 0) return 0;
  return static_cast<UINT>(value);
}

}  // namespace dk
