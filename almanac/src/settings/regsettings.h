// One small object per persisted setting: read at Init, changed through SetValue, written by Save
// only when changed (or marked).
#pragma once

#include <cstdint>
#include <string>

namespace cl {
class TRegIniFile;
}

namespace orvia {

// The program's one registry-ini object; the main window creates it before the settings are
// initialised and frees it after they are saved. The objects do nothing while it is null.
extern cl::TRegIniFile* SettingsIni;

struct TBrindorRegValue {
  uint8_t Changed = 0;
  std::string Section;
  std::string Ident;
  void Init(const std::string& section, const std::string& ident);
  void MarkChanged() { Changed = 1; }
};

struct TBrindorRegInt : TBrindorRegValue {
  using TBrindorRegValue::Init;
  void Init(const std::string& section, const std::string& ident, int32_t def);
  void SetValue(int32_t v);
  int32_t Value() const { return value_; }
  // Keeps the value read within lo..hi; the stored value is left as it is.
  void Limit(int32_t lo, int32_t hi);
  void Save();

 private:
  int32_t value_ = 0;
};

struct TBrindorRegStr : TBrindorRegValue {
  using TBrindorRegValue::Init;
  void Init(const std::string& section, const std::string& ident, const std::string& def);
  void SetValue(const std::string& v);
  const std::string& Value() const { return value_; }
  // Writes when changed, except a stored value that could not be read (another type, or too long)
  // and that nothing has changed since: that stays as stored.
  void Save();

 private:
  std::string value_;
  bool keepStored_ = false;
};

struct TBrindorRegBool : TBrindorRegValue {
  using TBrindorRegValue::Init;
  void Init(const std::string& section, const std::string& ident, bool def);
  void SetValue(bool v);
  bool Value() const { return value_ != 0; }
  void Save();

 private:
  uint8_t value_ = 0;
};

}  // namespace orvia
