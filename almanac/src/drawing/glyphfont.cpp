#include "glyphfont.h"

#include <windows.h>

namespace orvia {

bool AddGlyphFont(const std::string& programFolder) {
  std::string path = programFolder;
  if (!path.empty() && path.back() != '\\') path += '\\';
  path += kGlyphFontFile;
  if (GetFileAttributesA(path.c_str()) == INVALID_FILE_ATTRIBUTES) return false;
  return AddFontResourceExA(path.c_str(), FR_PRIVATE, nullptr) > 0;
}

}  // namespace orvia
