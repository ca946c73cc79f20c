#include "settings/webaddress.h"

#include <windows.h>
#include <shellapi.h>

#include <cctype>

// The ORVIA_..._ADDRESS values come from the build (cmake/version.cmake).

namespace orvia {

const std::string& ProductWebAddress() {
  static const std::string a = ORVIA_PRODUCT_ADDRESS;
  return a;
}

const std::string& MakerWebAddress() {
  static const std::string a = ORVIA_MAKER_ADDRESS;
  return a;
}

const std::string& BooksWebAddress() {
  static const std::string a = ORVIA_BOOKS_ADDRESS;
  return a;
}

const std::string& UpdateAddress() {
  static const std::string a = ORVIA_UPDATE_ADDRESS;
  return a;
}

bool IsWebAddress(std::string_view a) {
  if (a.size() > 2048) return false;
  // Printable characters only, none that ends or escapes an address in a shell or a page.
  for (char c : a) {
    unsigned char u = static_cast<unsigned char>(c);
    if (u <= 32 || u >= 127) return false;
    switch (u) {
      case '"': case '<': case '>': case '\\': case '^': case '`': case '{': case '|': case '}':
        return false;
      default:
        break;
    }
  }
  auto startsWith = [&a](std::string_view prefix) {
    if (a.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(a[i])) != prefix[i]) return false;
    return true;
  };
  size_t rest;
  if (startsWith("http://")) rest = 7;
  else if (startsWith("https://")) rest = 8;
  else return false;
  // The host: up to the path, query or fragment, without the user part and the port.
  std::string_view authority = a.substr(rest, a.find_first_of("/?#\\", rest) - rest);
  size_t at = authority.rfind('@');
  std::string_view host = at == std::string_view::npos ? authority : authority.substr(at + 1);
  if (!host.empty() && host.front() == '[') return host.find(']') > 1 && host.find(']') != std::string_view::npos;
  host = host.substr(0, host.find(':'));
  return !host.empty();
}

bool OpenWebAddress(const std::string& address) {
  if (!IsWebAddress(address)) return false;
  HINSTANCE r = ShellExecuteA(nullptr, "open", address.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
  return reinterpret_cast<INT_PTR>(r) > 32;
}

}  // namespace orvia
