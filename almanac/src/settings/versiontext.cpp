#include "versiontext.h"

namespace orvia {

TVersionTexts SplitFileVersion(std::string_view text) {
  size_t dots[3], found = 0;
  for (size_t i = 0; i < text.size() && found < 3; ++i)
    if (text[i] == '.') dots[found++] = i;
  if (found < 3) return {std::string(text), std::string()};
  std::string build(text.substr(dots[2] + 1));
  if (build.size() < 3) build.insert(0, 3 - build.size(), '0');
  std::string version(text.substr(0, dots[1]));
  version.append(text.substr(dots[1] + 1, dots[2] - dots[1]));  // up to and with the third dot
  version.append(build);
  return {version, build};
}

}  // namespace orvia
