// Decodes a list of PNG files for the host-side comparisons: for each input line "in out" it
// writes out.rgba (a text header "width height type depth" and RGBA bytes after the picture's
// transparency rules), out.err (the message id) when the load fails, out.saved.png (saved
// again), out.reload.rgba (the saved file decoded) and out.chunks (chunk names before and after).
#include <cstdio>
#include <fstream>
#include <string>

#include "pngtestutil.h"

using namespace pngtest;

namespace {

bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
  return true;
}

std::vector<uint8_t> Rgba(const PngImageCore& png) {
  const TChunkIHDR* h = png.HeaderChunk();
  const std::string head = std::to_string(h->Width) + " " + std::to_string(h->Height) + " " +
                           std::to_string(h->ColorType) + " " + std::to_string(h->BitDepth) + "\n";
  std::vector<uint8_t> out(head.begin(), head.end());
  for (int y = 0; y < h->Height; ++y) {
    for (int x = 0; x < h->Width; ++x) {
      const TPngColor c = png.ReadPixel(x, y);
      out.push_back(uint8_t(c));
      out.push_back(uint8_t(c >> 8));
      out.push_back(uint8_t(c >> 16));
      out.push_back(uint8_t(PixelAlpha(png, x, y)));
    }
  }
  return out;
}

std::string Names(const PngImageCore& png) {
  std::string s;
  for (int i = 0; i < png.Chunks().Count(); ++i) s += png.Chunks().Item(i)->Name() + " ";
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  std::ifstream list(argv[1]);
  std::string in, out;
  int failures = 0;
  while (list >> in >> out) {
    std::vector<uint8_t> bytes;
    if (!ReadFileBytes(in, bytes)) {
      std::fprintf(stderr, "cannot read %s\n", in.c_str());
      ++failures;
      continue;
    }
    PngImageCore png;
    try {
      png.LoadFromBytes(bytes);
    } catch (const PngException& e) {
      const std::string id = std::to_string(e.MessageId()) + "\n";
      WriteFile(out + ".err", std::vector<uint8_t>(id.begin(), id.end()));
      continue;
    }
    WriteFile(out + ".rgba", Rgba(png));
    std::string names = Names(png) + "\n";
    try {
      const std::vector<uint8_t> saved = png.SaveToBytes();
      WriteFile(out + ".saved.png", saved);
      PngImageCore again;
      again.LoadFromBytes(saved);
      WriteFile(out + ".reload.rgba", Rgba(again));
      names += Names(again) + "\n";
    } catch (const PngException& e) {
      std::fprintf(stderr, "%s: save or reload failed: %s\n", in.c_str(), e.what());
      ++failures;
    }
    WriteFile(out + ".chunks", std::vector<uint8_t>(names.begin(), names.end()));
  }
  return failures ? 1 : 0;
}
