#include <windows.h>

#include "classlib/files.h"
#include "home.h"

namespace cl {

bool FileExists(const std::string& path) {
  DWORD a = GetFileAttributesA(path.c_str());
  return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
}

bool DirectoryExists(const std::string& path) {
  DWORD a = GetFileAttributesA(path.c_str());
  return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
}

std::vector<std::string> FindFiles(const std::string& folder, const std::string& pattern, size_t maxCount) {
  std::vector<std::string> names;
  std::string spec = folder;
  if (!spec.empty() && spec.back() != '\\' && spec.back() != '/') spec += '\\';
  spec += pattern;
  WIN32_FIND_DATAA fd;
  HANDLE h = FindFirstFileA(spec.c_str(), &fd);
  if (h == INVALID_HANDLE_VALUE) return names;
  do {
    if (!(fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.emplace_back(fd.cFileName);
  } while (names.size() < maxCount && FindNextFileA(h, &fd));
  FindClose(h);
  return names;
}

std::string ModuleFolder() { return kev::GetModulePath(nullptr); }

}  // namespace cl
