// Version texts of the program's files from their version resources.
#pragma once

#include <string>
#include <string_view>

namespace orvia {

struct TVersionTexts {
  std::string Version, Build;
};
// "1.2.3.4" -> Version "1.23.004", Build "004": the second dot goes, the part after the third is padded
// to three digits. Fewer than three dots: the text unchanged and an empty build.
TVersionTexts SplitFileVersion(std::string_view fileVersion);

// Reads FileName in the program folder; a file without a version resource gives empty texts.
void GetFileVersionStrings(const std::string& fileName, std::string& version, std::string& build,
                           std::string& productVersion);
// The same for a full path.
void GetFileVersionStringsOfPath(const std::string& path, std::string& version, std::string& build,
                                 std::string& productVersion);

}  // namespace orvia
