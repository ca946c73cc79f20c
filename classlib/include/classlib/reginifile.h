// Settings in the registry below HKEY_CURRENT_USER in the manner of an ini file: a section is a
// subkey, every value is stored as text (REG_SZ); missing or malformed values give the default.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "classlib/sysutils.h"

namespace cl {

class TRegIniFile : public TObject {
 public:
  // Opens (creating it) the key HKCU\path.
  explicit TRegIniFile(const std::string& path);
  ~TRegIniFile() override;
  TRegIniFile(const TRegIniFile&) = delete;
  TRegIniFile& operator=(const TRegIniFile&) = delete;

  const std::string& FileName() const { return path_; }
  std::string ReadString(const std::string& section, const std::string& ident, const std::string& def);
  // The text when the value is there and readable (a text of fewer than 4,096 bytes); false otherwise.
  bool TryReadString(const std::string& section, const std::string& ident, std::string& out);
  // A decimal integer (blanks around it allowed); anything else gives def.
  int32_t ReadInteger(const std::string& section, const std::string& ident, int32_t def);
  // Read as an integer with default 0 or 1; non-zero is true.
  bool ReadBool(const std::string& section, const std::string& ident, bool def);
  // Writing creates the section's subkey; failures return false.
  bool WriteString(const std::string& section, const std::string& ident, const std::string& value);
  bool WriteInteger(const std::string& section, const std::string& ident, int32_t value);
  bool WriteBool(const std::string& section, const std::string& ident, bool value);
  bool ValueExists(const std::string& section, const std::string& ident);
  bool SectionExists(const std::string& section);
  void DeleteKey(const std::string& section, const std::string& ident);
  void EraseSection(const std::string& section);
  std::vector<std::string> ReadSection(const std::string& section);

 private:
  std::string path_;
  void* key_ = nullptr;
};

}  // namespace cl
