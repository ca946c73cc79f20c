// Test helpers: settings written to and removed from the test prefix's registry.
#pragma once

#include <windows.h>

#include <string>

namespace kevtest {

inline void DeleteTree(const char* key) { RegDeleteTreeA(HKEY_CURRENT_USER, key); }

inline void SetText(const std::string& key, const char* name, const std::string& value) {
  HKEY k;
  RegCreateKeyExA(HKEY_CURRENT_USER, key.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &k, nullptr);
  RegSetValueExA(k, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                 static_cast<DWORD>(value.size() + 1));
  RegCloseKey(k);
}

inline void SetDword(const std::string& key, const char* name, DWORD value) {
  HKEY k;
  RegCreateKeyExA(HKEY_CURRENT_USER, key.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &k, nullptr);
  RegSetValueExA(k, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
  RegCloseKey(k);
}

inline bool KeyExists(const char* key) {
  HKEY k;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, key, 0, KEY_READ, &k) != ERROR_SUCCESS) return false;
  RegCloseKey(k);
  return true;
}

// Removes the product's settings before and after a test.
struct CleanSettings {
  CleanSettings() { DeleteTree("Software\\Quorvex"); }
  ~CleanSettings() { DeleteTree("Software\\Quorvex"); }
};

}  // namespace kevtest
