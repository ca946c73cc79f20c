// The background theme folder's file list.
#include <windows.h>

#include "backgroundlist.h"
#include "drawhelpers.h"

namespace orvia {

std::vector<std::string> ListBackgroundFiles(const std::string& folder) {
  std::vector<std::string> names;
  WIN32_FIND_DATAA fd;
  HANDLE h = FindFirstFileA((folder + "\\*.*").c_str(), &fd);
  if (h == INVALID_HANDLE_VALUE) return names;
  // Far more than are kept, so a huge folder cannot grow the list without end.
  constexpr size_t kScanLimit = 20000;
  do {
    if (!(fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.emplace_back(fd.cFileName);
  } while (names.size() < kScanLimit && FindNextFileA(h, &fd));
  FindClose(h);
  SortBackgroundNames(names);
  return names;
}

}  // namespace orvia
