#include "regini.h"

#include <windows.h>

namespace kev {

namespace {
constexpr DWORD kMaxValueBytes = 4096;
}

RegIniReader::~RegIniReader() {
  for (const OpenSection& o : open_)
    if (o.Key) RegCloseKey(static_cast<HKEY>(o.Key));
}

void* RegIniReader::SectionKey(const char* section) const {
  std::string name = section ? section : "";
  for (const OpenSection& o : open_)
    if (o.Name == name) return o.Key;
  std::string path = key_;
  if (!name.empty()) path += "\\" + name;
  HKEY key;
  OpenSection o{name, nullptr};
  if (RegOpenKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, KEY_QUERY_VALUE, &key) == ERROR_SUCCESS) o.Key = key;
  open_.push_back(o);
  return o.Key;
}

bool RegIniReader::ReadStringIfPresent(const char* section, const char* ident, std::string& out) const {
  HKEY key = static_cast<HKEY>(SectionKey(section));
  if (!key) return false;
  char buf[kMaxValueBytes + 1] = {};
  DWORD type = 0, size = kMaxValueBytes;
  LONG rc = RegQueryValueExA(key, ident, nullptr, &type, reinterpret_cast<BYTE*>(buf), &size);
  if (rc != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ)) return false;
  if (size > kMaxValueBytes) size = kMaxValueBytes;
  buf[size] = '\0';
  out.assign(buf);  // stops at the first terminator
  return true;
}

std::string RegIniReader::ReadString(const char* section, const char* ident, std::string_view def) const {
  std::string v;
  return ReadStringIfPresent(section, ident, v) ? v : std::string(def);
}

int32_t RegIniReader::ReadInteger(const char* section, const char* ident, int32_t def) const {
  std::string v;
  int32_t n;
  if (ReadStringIfPresent(section, ident, v) && ParseDecimalInt(v, n)) return n;
  return def;
}

bool RegIniReader::ReadBool(const char* section, const char* ident, bool def) const {
  return ReadInteger(section, ident, def ? 1 : 0) != 0;
}

}  // namespace kev
