#include "classlib/reginifile.h"

#include <windows.h>

#include <vector>

#include "decimal.h"  // kev::ParseDecimalInt, the integer rule shared with the library

namespace cl {

namespace {

constexpr DWORD kMaxValueBytes = 4096;

// A registry key closed on scope exit.
struct Key {
  HKEY h = nullptr;
  ~Key() {
    if (h) RegCloseKey(h);
  }
};

HKEY Root(void* key) { return static_cast<HKEY>(key); }

bool OpenSection(void* root, const std::string& section, REGSAM access, bool create, Key& out) {
  if (!root) return false;
  if (section.empty()) {
    return RegOpenKeyExA(Root(root), nullptr, 0, access, &out.h) == ERROR_SUCCESS;
  }
  if (create) {
    return RegCreateKeyExA(Root(root), section.c_str(), 0, nullptr, 0, access, nullptr, &out.h, nullptr) == ERROR_SUCCESS;
  }
  return RegOpenKeyExA(Root(root), section.c_str(), 0, access, &out.h) == ERROR_SUCCESS;
}

bool ReadText(void* root, const std::string& section, const std::string& ident, std::string& out) {
  Key k;
  if (!OpenSection(root, section, KEY_QUERY_VALUE, false, k)) return false;
  std::vector<char> buf(kMaxValueBytes + 1, '\0');
  DWORD type = 0, size = kMaxValueBytes;
  LONG rc = RegQueryValueExA(k.h, ident.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(buf.data()), &size);
  if (rc != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ)) return false;
  if (size > kMaxValueBytes) size = kMaxValueBytes;
  buf[size] = '\0';
  out.assign(buf.data());  // stops at the first terminator
  return true;
}

}  // namespace

TRegIniFile::TRegIniFile(const std::string& path) : path_(path) {
  HKEY k = nullptr;
  if (RegCreateKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &k, nullptr) == ERROR_SUCCESS) {
    key_ = k;
  }
}

TRegIniFile::~TRegIniFile() {
  if (key_) RegCloseKey(Root(key_));
}

std::string TRegIniFile::ReadString(const std::string& section, const std::string& ident, const std::string& def) {
  std::string v;
  return ReadText(key_, section, ident, v) ? v : def;
}

bool TRegIniFile::TryReadString(const std::string& section, const std::string& ident, std::string& out) {
  return ReadText(key_, section, ident, out);
}

int32_t TRegIniFile::ReadInteger(const std::string& section, const std::string& ident, int32_t def) {
  std::string v;
  int32_t n = 0;
  if (ReadText(key_, section, ident, v) && kev::ParseDecimalInt(v, n)) return n;
  return def;
}

bool TRegIniFile::ReadBool(const std::string& section, const std::string& ident, bool def) {
  return ReadInteger(section, ident, def ? 1 : 0) != 0;
}

bool TRegIniFile::WriteString(const std::string& section, const std::string& ident, const std::string& value) {
  Key k;
  if (!OpenSection(key_, section, KEY_SET_VALUE, true, k)) return false;
  return RegSetValueExA(k.h, ident.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                        static_cast<DWORD>(value.size() + 1)) == ERROR_SUCCESS;
}

bool TRegIniFile::WriteInteger(const std::string& section, const std::string& ident, int32_t value) {
  return WriteString(section, ident, std::to_string(value));
}

bool TRegIniFile::WriteBool(const std::string& section, const std::string& ident, bool value) {
  return WriteString(section, ident, value ? "1" : "0");
}

bool TRegIniFile::ValueExists(const std::string& section, const std::string& ident) {
  Key k;
  if (!OpenSection(key_, section, KEY_QUERY_VALUE, false, k)) return false;
  return RegQueryValueExA(k.h, ident.c_str(), nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
}

bool TRegIniFile::SectionExists(const std::string& section) {
  Key k;
  return OpenSection(key_, section, KEY_QUERY_VALUE, false, k);
}

void TRegIniFile::DeleteKey(const std::string& section, const std::string& ident) {
  Key k;
  if (OpenSection(key_, section, KEY_SET_VALUE, false, k)) RegDeleteValueA(k.h, ident.c_str());
}

void TRegIniFile::EraseSection(const std::string& section) {
  if (key_ && !section.empty()) RegDeleteTreeA(Root(key_), section.c_str());
}

std::vector<std::string> TRegIniFile::ReadSection(const std::string& section) {
  std::vector<std::string> names;
  Key k;
  if (!OpenSection(key_, section, KEY_QUERY_VALUE, false, k)) return names;
  for (DWORD i = 0;; ++i) {
    char name[256];
    DWORD n = sizeof name;
    if (RegEnumValueA(k.h, i, name, &n, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
    names.emplace_back(name, n);
  }
  return names;
}

}  // namespace cl
