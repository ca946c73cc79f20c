#include "logfile.h"

#include <cstdio>

namespace veltrane {

void TrimLogFile(const std::string& path, long kiloBytes) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return;
  bool tooLarge = std::fseek(f, 0, SEEK_END) == 0 && std::ftell(f) > kiloBytes * 1024L;
  std::fclose(f);
  if (tooLarge) std::remove(path.c_str());
}

bool AppendLogText(const std::string& path, const std::string& text) {
  FILE* f = std::fopen(path.c_str(), "a");
  if (!f) return false;
  bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  return std::fclose(f) == 0 && ok;
}

}  // namespace veltrane
