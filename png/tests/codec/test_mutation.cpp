// Seeded mutations of real files: nothing crashes and only the PNG exceptions escape.
#include <gtest/gtest.h>

#include <filesystem>

#include "pngtestutil.h"

using namespace pngtest;

namespace {

struct Lcg {
  uint32_t state;
  uint32_t Next() {
    state = state * 1664525u + 1013904223u;
    return state >> 8;
  }
  uint32_t Below(uint32_t n) { return n ? Next() % n : 0; }
};

// Recomputes every chunk CRC so a mutation reaches past the CRC checks.
void FixCrcs(std::vector<uint8_t>& v) {
  size_t at = 8;
  while (at + 12 <= v.size()) {
    const uint32_t len = (uint32_t(v[at]) << 24) | (v[at + 1] << 16) | (v[at + 2] << 8) | v[at + 3];
    if (len > v.size() - at - 12) break;
    const uint32_t crc = ~UpdateCrc(UpdateCrc(0xFFFFFFFFu, &v[at + 4], 4), &v[at + 8], len);
    v[at + 8 + len] = uint8_t(crc >> 24);
    v[at + 9 + len] = uint8_t(crc >> 16);
    v[at + 10 + len] = uint8_t(crc >> 8);
    v[at + 11 + len] = uint8_t(crc);
    at += 12 + len;
  }
}

std::vector<uint8_t> Mutate(std::vector<uint8_t> v, Lcg& rng) {
  const int edits = 1 + int(rng.Below(4));
  for (int e = 0; e < edits && !v.empty(); ++e) {
    const size_t at = rng.Below(uint32_t(v.size()));
    switch (rng.Below(6)) {
      case 0: v[at] ^= uint8_t(1u << rng.Below(8)); break;
      case 1: v[at] = uint8_t(rng.Next()); break;
      case 2: v.resize(at); break;
      case 3: v.insert(v.begin() + long(at), uint8_t(rng.Next())); break;
      case 4: v.erase(v.begin() + long(at), v.begin() + long(std::min(v.size(), at + rng.Below(16) + 1))); break;
      default: {
        // A header field: the first 33 bytes hold the signature and IHDR.
        const size_t field = 8 + rng.Below(25);
        if (field < v.size()) v[field] = uint8_t(rng.Next());
        break;
      }
    }
  }
  if (rng.Below(2)) FixCrcs(v);
  return v;
}

void Exercise(const std::vector<uint8_t>& bytes) {
  PngImageCore png;
  try {
    png.LoadFromBytes(bytes);
  } catch (const PngException&) {
    return;
  }
  if (uint64_t(png.GetWidth()) * uint64_t(png.GetHeight()) > (1u << 20)) return;
  try {
    for (int y = 0; y < png.GetHeight(); ++y)
      for (int x = 0; x < png.GetWidth(); ++x) png.ReadPixel(x, y);
    png.WritePixel(0, 0, 0x123456);
    if (png.GetTransparencyKind() == tkPartial) {
      std::vector<uint8_t> dst(size_t(png.GetWidth()) * png.GetHeight() * 4, 9);
      BlendOver(png, dst.data(), png.GetWidth() * 4);
    }
  } catch (const PngException&) {
  }
  const std::vector<uint8_t> saved = png.SaveToBytes();
  PngImageCore again;
  try {
    again.LoadFromBytes(saved);
  } catch (const PngException&) {
  }
}

}  // namespace

TEST(PngMutation, MutatedFilesOnlyRaisePngExceptions) {
  std::vector<std::vector<uint8_t>> seeds;
  const std::string dir = SuiteDir();
  if (!dir.empty()) {
    for (const auto& entry : std::filesystem::directory_iterator(dir + "/png")) {
      std::vector<uint8_t> bytes;
      if (ReadFileBytes(entry.path().string(), bytes)) seeds.push_back(bytes);
    }
  } else {
    std::printf("PNG suite not found beside the project: mutating generated images only\n");
  }
  seeds.push_back(RgbaPng(9, 7, 3));
  {
    PngImageCore png;
    png.LoadFromBytes(RgbaPng(17, 5));
    png.Interlacing = 1;
    seeds.push_back(png.SaveToBytes());
  }
  Lcg rng{20261227};
  const int mutations = 4000;
  for (int i = 0; i < mutations; ++i) {
    const std::vector<uint8_t>& seed = seeds[rng.Below(uint32_t(seeds.size()))];
    const std::vector<uint8_t> mutated = Mutate(seed, rng);
    SCOPED_TRACE("mutation " + std::to_string(i));
    ASSERT_NO_FATAL_FAILURE(Exercise(mutated));
  }
}
