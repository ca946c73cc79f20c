// Results of this build's library against another build's, byte for byte.
#pragma once

#include <string>

namespace kevbench {

// Folders with a trailing backslash; work is where the export files are written. 0 when equal.
int Compare(const std::string& dist, const std::string& reference, const std::string& work, int days);

}  // namespace kevbench
