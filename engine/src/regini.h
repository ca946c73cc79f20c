// Read-only access to text settings under HKEY_CURRENT_USER, sections as subkeys.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "decimal.h"

namespace kev {

class RegIniReader {
 public:
  explicit RegIniReader(std::string key) : key_(std::move(key)) {}
  // A missing key or value, or a value that is not text, gives the default.
  std::string ReadString(const char* section, const char* ident, std::string_view def) const;
  bool ReadStringIfPresent(const char* section, const char* ident, std::string& out) const;
  int32_t ReadInteger(const char* section, const char* ident, int32_t def) const;
  bool ReadBool(const char* section, const char* ident, bool def) const;

 private:
  std::string key_;
};

}  // namespace kev
