// poemlore_gen SOURCE OUTPUT: writes "PoemLore.Orvia" from the UTF-8 verse source.
#include <cstdio>
#include <string>
#include <vector>

#include "poemlore_writer.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: poemlore_gen SOURCE OUTPUT\n");
    return 2;
  }
  std::FILE* in = std::fopen(argv[1], "rb");
  if (!in) {
    std::fprintf(stderr, "poemlore_gen: cannot read %s\n", argv[1]);
    return 1;
  }
  std::string text;
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, in)) > 0) {
    text.append(buf, n);
    if (text.size() > (8u << 20)) {
      std::fclose(in);
      std::fprintf(stderr, "poemlore_gen: %s is too large\n", argv[1]);
      return 1;
    }
  }
  std::fclose(in);
  std::vector<orvia::poemlore::TVerseSource> texts;
  std::vector<uint8_t> file;
  std::string error;
  if (!orvia::poemlore::ParseVerseSource(text, texts, error) ||
      !orvia::poemlore::BuildPoemLoreFile(texts, file, error)) {
    std::fprintf(stderr, "%s: %s\n", argv[1], error.c_str());
    return 1;
  }
  std::FILE* out = std::fopen(argv[2], "wb");
  if (!out || std::fwrite(file.data(), 1, file.size(), out) != file.size() || std::fclose(out) != 0) {
    std::fprintf(stderr, "poemlore_gen: cannot write %s\n", argv[2]);
    return 1;
  }
  std::printf("%s: %zu texts\n", argv[2], texts.size());
  return 0;
}
