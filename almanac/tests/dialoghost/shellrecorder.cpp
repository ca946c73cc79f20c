// The shell-handler recorder: registered in a test prefix as the handler for http, https and
// .html (see dialoghost.sh), it stands for the browser and appends what it was asked to open,
// one line each, to "shell-opened.txt" beside it. Test support only; never installed.
#include <windows.h>

#include <cstdio>
#include <string>

int main() {
  char path[MAX_PATH] = {};
  DWORD n = GetModuleFileNameA(nullptr, path, sizeof path);
  std::string folder(path, n);
  folder = folder.substr(0, folder.find_last_of('\\') + 1);
  // The command line without the recorder's own name.
  std::string line = GetCommandLineA();
  size_t start = 0;
  if (!line.empty() && line[0] == '"') start = line.find('"', 1) + 1;
  else start = line.find(' ');
  std::string what = start == std::string::npos || start == 0 ? std::string() : line.substr(start);
  while (!what.empty() && what.front() == ' ') what.erase(0, 1);
  if (what.size() >= 2 && what.front() == '"' && what.back() == '"') what = what.substr(1, what.size() - 2);
  FILE* f = std::fopen((folder + "shell-opened.txt").c_str(), "ab");
  if (!f) return 1;
  std::fprintf(f, "%s\n", what.c_str());
  std::fclose(f);
  return 0;
}
