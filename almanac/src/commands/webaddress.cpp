#include "webaddress.h"

#include <windows.h>
#include <shellapi.h>

namespace orvia {

namespace {

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    char c = s[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

}  // namespace

bool IsWebAddress(std::string_view a) {
  if (a.size() > 2048) return false;
  size_t rest;
  if (StartsWithNoCase(a, "https://")) rest = 8;
  else if (StartsWithNoCase(a, "http://")) rest = 7;
  else return false;
  for (char ch : a) {
    const unsigned char c = static_cast<unsigned char>(ch);
    if (c <= 0x20 || c >= 0x7F) return false;
    switch (c) {
      case '"': case '<': case '>': case '\\': case '^': case '`': case '{': case '|': case '}':
        return false;
      default:
        break;
    }
  }
  // A host: something before the path, query, fragment or user part.
  const size_t end = a.find_first_of("/?#@", rest);
  return (end == std::string_view::npos ? a.size() : end) > rest && a[rest] != '.' && a[rest] != ':';
}

bool OpenWebAddress(const std::string& address) {
  if (!IsWebAddress(address)) return false;
  const auto r = reinterpret_cast<INT_PTR>(
      ShellExecuteA(nullptr, "open", address.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
  return r > 32;
}

}  // namespace orvia
