#include "classlib/strings.h"

#include <cctype>

#include "classlib/files.h"

namespace cl {

namespace {

bool SameNoCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

void CheckIndex(int index, int count) {
  if (index < 0 || index >= count) throw EListError("List index out of bounds (" + std::to_string(index) + ")");
}

}  // namespace

int TStrings::IndexOf(const std::string& s) const {
  for (int i = 0; i < Count(); ++i) {
    std::string v = Get(i);
    if (CaseSensitive ? v == s : SameNoCase(v, s)) return i;
  }
  return -1;
}

std::string TStrings::Text() const {
  std::string t;
  for (int i = 0; i < Count(); ++i) t += Get(i) + "\r\n";
  return t;
}

void TStrings::SetText(const std::string& text) {
  BeginUpdate();
  Clear();
  size_t i = 0;
  while (i < text.size()) {
    size_t j = text.find_first_of("\r\n", i);
    if (j == std::string::npos) {
      Add(text.substr(i));
      break;
    }
    Add(text.substr(i, j - i));
    i = j + 1;
    if (text[j] == '\r' && i < text.size() && text[i] == '\n') ++i;
  }
  EndUpdate();
}

void TStrings::Assign(const TPersistent* source) {
  if (auto* s = dynamic_cast<const TStrings*>(source)) {
    if (s == this) return;
    BeginUpdate();
    Clear();
    AddStrings(*s);
    EndUpdate();
    return;
  }
  TPersistent::Assign(source);
}

void TStrings::AddStrings(const TStrings& other) {
  for (int i = 0; i < other.Count(); ++i) Add(other.Get(i));
}

bool TStrings::LoadFromFile(const std::string& path, size_t maxLine) {
  TTextFileReader r(maxLine);
  if (!r.Open(path)) return false;
  BeginUpdate();
  Clear();
  std::string line;
  while (r.ReadLn(line)) Add(line);
  EndUpdate();
  return true;
}

std::string TStringList::Get(int index) const {
  CheckIndex(index, Count());
  return items_[index];
}

void TStringList::Put(int index, const std::string& s) {
  CheckIndex(index, Count());
  items_[index] = s;
}

void TStringList::Insert(int index, const std::string& s) {
  if (index < 0 || index > Count()) throw EListError("List index out of bounds (" + std::to_string(index) + ")");
  items_.insert(items_.begin() + index, s);
}

void TStringList::Delete(int index) {
  CheckIndex(index, Count());
  items_.erase(items_.begin() + index);
}

}  // namespace cl
