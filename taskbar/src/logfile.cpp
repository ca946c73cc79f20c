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

std::string WithCrLf(const std::string& text) {
  std::string out;
  out.reserve(text.size() + 16);
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    if (text[i] == '\n') out += '\r';
    out += text[i];
  }
  return out;
}

bool AppendLogText(const std::string& path, const std::string& text) {
  FILE* f = std::fopen(path.c_str(), "ab");
  if (!f) return false;
  const std::string bytes = WithCrLf(text);
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  return std::fclose(f) == 0 && ok;
}

}  // namespace veltrane
