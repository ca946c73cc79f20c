// Web addresses: the product's addresses (build settings) and the one routine that opens an address.
#pragma once

#include <string>
#include <string_view>

namespace orvia {

// The product's web site, the maker's site and books page, and the folder the update notice is
// fetched from, as the build set them.
const std::string& ProductWebAddress();
const std::string& MakerWebAddress();
const std::string& BooksWebAddress();
const std::string& UpdateAddress();

// The one address rule: "http://" or "https://" (either case), a host, printable characters
// without blanks, quotes, angle brackets, backslashes, "^", "`", "{", "|" or "}", at most 2048
// characters.
bool IsWebAddress(std::string_view address);

// Hands an address that passes the rule to the shell's default handler, in a normal window.
// False when the rule refuses it (nothing is opened) or the shell fails.
bool OpenWebAddress(const std::string& address);

}  // namespace orvia
