// Web addresses opened in the user's browser. The one address rule: only an http or https address
// of printable characters, without blanks, quotes or angle brackets, with a host, reaches the shell.
#pragma once

#include <string>
#include <string_view>

namespace orvia {

bool IsWebAddress(std::string_view address);
// Hands an address the rule accepts to the shell's default handler ("open", normal window); false
// when the rule refused it or the shell could not open it.
bool OpenWebAddress(const std::string& address);

}  // namespace orvia
