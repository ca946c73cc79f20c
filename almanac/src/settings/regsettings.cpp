#include "regsettings.h"

#include "classlib/reginifile.h"

namespace orvia {

cl::TRegIniFile* SettingsIni = nullptr;

void TBrindorRegValue::Init(const std::string& section, const std::string& ident) {
  Section = section;
  Ident = ident;
  Changed = 0;
}

void TBrindorRegInt::Init(const std::string& section, const std::string& ident, int32_t def) {
  TBrindorRegValue::Init(section, ident);
  value_ = SettingsIni ? SettingsIni->ReadInteger(Section, Ident, def) : def;
}

void TBrindorRegInt::SetValue(int32_t v) {
  if (v == value_) return;
  value_ = v;
  Changed = 1;
}

void TBrindorRegInt::Limit(int32_t lo, int32_t hi) { value_ = value_ < lo ? lo : value_ > hi ? hi : value_; }

void TBrindorRegInt::Save() {
  if (Changed && SettingsIni) SettingsIni->WriteInteger(Section, Ident, value_);
}

void TBrindorRegStr::Init(const std::string& section, const std::string& ident, const std::string& def) {
  TBrindorRegValue::Init(section, ident);
  value_ = def;
  keepStored_ = false;
  if (!SettingsIni) return;
  std::string v;
  if (SettingsIni->TryReadString(Section, Ident, v)) value_ = v;
  else keepStored_ = SettingsIni->ValueExists(Section, Ident);
}

void TBrindorRegStr::SetValue(const std::string& v) {
  if (v == value_) return;
  value_ = v;
  Changed = 1;
  keepStored_ = false;
}

void TBrindorRegStr::Save() {
  if (Changed && SettingsIni && !keepStored_) SettingsIni->WriteString(Section, Ident, value_);
}

void TBrindorRegBool::Init(const std::string& section, const std::string& ident, bool def) {
  TBrindorRegValue::Init(section, ident);
  value_ = (SettingsIni ? SettingsIni->ReadBool(Section, Ident, def) : def) ? 1 : 0;
}

void TBrindorRegBool::SetValue(bool v) {
  uint8_t b = v ? 1 : 0;
  if (b == value_) return;
  value_ = b;
  Changed = 1;
}

void TBrindorRegBool::Save() {
  if (Changed && SettingsIni) SettingsIni->WriteBool(Section, Ident, value_ != 0);
}

}  // namespace orvia
