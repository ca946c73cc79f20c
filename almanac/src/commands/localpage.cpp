#include "localpage.h"

#include <windows.h>
#include <shellapi.h>

namespace orvia {

std::string LocalPagePath(const std::string& programFolder, const std::string& page) {
  std::string folder = programFolder;
  if (!folder.empty() && folder.back() != '\\') folder += '\\';
  return folder + "Reference\\" + page + ".html";
}

bool OpenLocalPage(const std::string& programFolder, const std::string& page) {
  const std::string path = LocalPagePath(programFolder, page);
  if (GetFileAttributesA(path.c_str()) == INVALID_FILE_ATTRIBUTES) return false;
  const auto r = reinterpret_cast<INT_PTR>(
      ShellExecuteA(nullptr, "open", path.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
  return r > 32;
}

}  // namespace orvia
