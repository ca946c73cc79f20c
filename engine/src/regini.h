// Read-only access to text settings under HKEY_CURRENT_USER, sections as subkeys.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "decimal.h"

namespace kev {

// Each section's key is opened at its first read and closed with the reader, so reading a
// group of settings opens each key once.
class RegIniReader {
 public:
  explicit RegIniReader(std::string key) : key_(std::move(key)) {}
  ~RegIniReader();
  RegIniReader(const RegIniReader&) = delete;
  RegIniReader& operator=(const RegIniReader&) = delete;
  // A missing key or value, or a value that is not text, gives the default.
  std::string ReadString(const char* section, const char* ident, std::string_view def) const;
  bool ReadStringIfPresent(const char* section, const char* ident, std::string& out) const;
  int32_t ReadInteger(const char* section, const char* ident, int32_t def) const;
  bool ReadBool(const char* section, const char* ident, bool def) const;

 private:
  struct OpenSection {
    std::string Name;
    void* Key = nullptr;  // HKEY; null when the key could not be opened
  };
  // The section's open key, or null.
  void* SectionKey(const char* section) const;

  std::string key_;
  mutable std::vector<OpenSection> open_;
};

}  // namespace kev
