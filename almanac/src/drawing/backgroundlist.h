// Files of the background theme folder.
#pragma once

#include <string>
#include <vector>

namespace orvia {

// Normal files (no folders) of Folder, sorted case-insensitively, at most 200.
std::vector<std::string> ListBackgroundFiles(const std::string& folder);

}  // namespace orvia
