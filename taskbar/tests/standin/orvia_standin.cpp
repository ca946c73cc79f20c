// Stands in for ORVIA.EXE in window tests: appends its command line to "orvia-calls.txt" beside it.
#include <windows.h>

#include <cstdio>
#include <string>

int main() {
  char path[MAX_PATH] = {};
  DWORD n = GetModuleFileNameA(nullptr, path, sizeof path);
  std::string folder(path, n);
  folder = folder.substr(0, folder.find_last_of('\\') + 1);
  FILE* f = std::fopen((folder + "orvia-calls.txt").c_str(), "ab");
  if (!f) return 1;
  std::fprintf(f, "%s\n", GetCommandLineA());
  std::fclose(f);
  return 0;
}
