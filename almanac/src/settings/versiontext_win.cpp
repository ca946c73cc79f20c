// Version resource reading.
#include <windows.h>

#include <cstring>
#include <vector>

#include "home.h"
#include "versiontext.h"

namespace orvia {

namespace {

std::string QueryText(std::vector<char>& data, const char* name) {
  void* p = nullptr;
  UINT len = 0;
  if (!VerQueryValueA(data.data(), name, &p, &len) || !p || len == 0) return std::string();
  const char* s = static_cast<const char*>(p);
  const char* end = data.data() + data.size();
  if (s < data.data() || s >= end) return std::string();
  size_t room = static_cast<size_t>(end - s);
  size_t n = strnlen(s, len < room ? len : room);
  return std::string(s, n);
}

}  // namespace

void GetFileVersionStringsOfPath(const std::string& path, std::string& version, std::string& build,
                                 std::string& productVersion) {
  version.clear();
  build.clear();
  productVersion.clear();
  DWORD handle = 0;
  DWORD size = GetFileVersionInfoSizeA(path.c_str(), &handle);
  if (size == 0) return;
  std::vector<char> data(size + 100, '\0');
  if (!GetFileVersionInfoA(path.c_str(), 0, size, data.data())) return;
  TVersionTexts t = SplitFileVersion(QueryText(data, "\\StringFileInfo\\040904E4\\FileVersion"));
  version = t.Version;
  build = t.Build;
  productVersion = QueryText(data, "\\StringFileInfo\\040904E4\\ProductVersion");
}

void GetFileVersionStrings(const std::string& fileName, std::string& version, std::string& build,
                           std::string& productVersion) {
  GetFileVersionStringsOfPath(kev::GetModulePath(nullptr) + fileName, version, build, productVersion);
}

}  // namespace orvia
