// Shared helpers of the PNG tests: files, a chunk builder, reference arrays.
#pragma once

#include <zlib.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "pngcore.h"

namespace pngtest {

inline std::string HostPath(const std::string& unixPath) {
  if (!unixPath.empty() && unixPath[0] == '/') return "Z:" + unixPath;
  return unixPath;
}

// The test-data folder of the suite, or empty when it is not there.
inline std::string SuiteDir() {
  const char* source = std::getenv("KEV_SOURCE");
  std::string dir = HostPath(std::string(source ? source : ".") + "/../shared/testdata/pngsuite");
  FILE* probe = std::fopen((dir + "/png/basn0g01.png").c_str(), "rb");
  if (!probe) return "";
  std::fclose(probe);
  return dir;
}

inline bool ReadFileBytes(const std::string& path, std::vector<uint8_t>& out) {
  out.clear();
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  uint8_t buffer[65536];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) out.insert(out.end(), buffer, buffer + n);
  std::fclose(f);
  return true;
}

// A JSON array of integers.
inline bool ReadIntArray(const std::string& path, std::vector<int>& out) {
  std::vector<uint8_t> bytes;
  out.clear();
  if (!ReadFileBytes(path, bytes)) return false;
  int value = 0;
  bool inNumber = false;
  for (uint8_t c : bytes) {
    if (c >= '0' && c <= '9') {
      value = value * 10 + (c - '0');
      inNumber = true;
    } else if (inNumber) {
      out.push_back(value);
      value = 0;
      inNumber = false;
    }
  }
  if (inNumber) out.push_back(value);
  return true;
}

inline void PutBe32(std::vector<uint8_t>& v, uint32_t x) {
  v.push_back(uint8_t(x >> 24));
  v.push_back(uint8_t(x >> 16));
  v.push_back(uint8_t(x >> 8));
  v.push_back(uint8_t(x));
}

inline uint32_t Crc(const char* name, const std::vector<uint8_t>& data) {
  uint32_t crc = crc32(0, reinterpret_cast<const Bytef*>(name), 4);
  return data.empty() ? crc : crc32(crc, data.data(), uInt(data.size()));
}

// Builds PNG streams chunk by chunk.
class PngBuilder {
 public:
  explicit PngBuilder(bool signature = true) {
    if (signature) bytes_ = {137, 80, 78, 71, 13, 10, 26, 10};
  }
  PngBuilder& Chunk(const char* name, const std::vector<uint8_t>& data, bool badCrc = false) {
    PutBe32(bytes_, uint32_t(data.size()));
    bytes_.insert(bytes_.end(), name, name + 4);
    bytes_.insert(bytes_.end(), data.begin(), data.end());
    PutBe32(bytes_, Crc(name, data) ^ (badCrc ? 1u : 0u));
    return *this;
  }
  // A chunk with a stated length that differs from its data.
  PngBuilder& ChunkWithLength(const char* name, uint32_t length, const std::vector<uint8_t>& data) {
    PutBe32(bytes_, length);
    bytes_.insert(bytes_.end(), name, name + 4);
    bytes_.insert(bytes_.end(), data.begin(), data.end());
    return *this;
  }
  PngBuilder& Raw(const std::vector<uint8_t>& data) {
    bytes_.insert(bytes_.end(), data.begin(), data.end());
    return *this;
  }
  const std::vector<uint8_t>& Bytes() const { return bytes_; }

 private:
  std::vector<uint8_t> bytes_;
};

inline std::vector<uint8_t> Ihdr(uint32_t w, uint32_t h, uint8_t depth, uint8_t type,
                                 uint8_t compression = 0, uint8_t filter = 0, uint8_t interlace = 0) {
  std::vector<uint8_t> d;
  PutBe32(d, w);
  PutBe32(d, h);
  d.push_back(depth);
  d.push_back(type);
  d.push_back(compression);
  d.push_back(filter);
  d.push_back(interlace);
  return d;
}

inline std::vector<uint8_t> Deflate(const std::vector<uint8_t>& raw) {
  uLongf size = compressBound(uLong(raw.size()));
  std::vector<uint8_t> out(size);
  compress2(out.data(), &size, raw.data(), uLong(raw.size()), 9);
  out.resize(size);
  return out;
}

// Filtered rows (filter byte 0) of an 8-bit RGBA image from a pixel function.
template <class F>
std::vector<uint8_t> RgbaRows(int w, int h, F pixel) {
  std::vector<uint8_t> raw;
  for (int y = 0; y < h; ++y) {
    raw.push_back(0);
    for (int x = 0; x < w; ++x) {
      const uint32_t p = pixel(x, y);  // r | g << 8 | b << 16 | a << 24
      raw.push_back(uint8_t(p));
      raw.push_back(uint8_t(p >> 8));
      raw.push_back(uint8_t(p >> 16));
      raw.push_back(uint8_t(p >> 24));
    }
  }
  return raw;
}

inline uint32_t TestPixel(int x, int y) {
  return uint32_t((x * 7 + y * 3) & 0xFF) | (uint32_t((x * 13) & 0xFF) << 8) |
         (uint32_t((y * 29 + 5) & 0xFF) << 16) | (uint32_t((x * y + 17) & 0xFF) << 24);
}

// A complete 8-bit RGBA image whose compressed data is split into parts chunks.
inline std::vector<uint8_t> RgbaPng(int w, int h, int parts = 1) {
  const std::vector<uint8_t> z = Deflate(RgbaRows(w, h, TestPixel));
  PngBuilder b;
  b.Chunk("IHDR", Ihdr(uint32_t(w), uint32_t(h), 8, 6));
  const size_t step = (z.size() + size_t(parts) - 1) / size_t(parts);
  for (size_t at = 0; at < z.size(); at += step)
    b.Chunk("IDAT", std::vector<uint8_t>(z.begin() + long(at), z.begin() + long(std::min(z.size(), at + step))));
  b.Chunk("IEND", {});
  return b.Bytes();
}

// Alpha of a decoded pixel after the picture's transparency rules.
inline int PixelAlpha(const PngImageCore& png, int x, int y) {
  TChunkIHDR* h = png.HeaderChunk();
  switch (h->ColorType) {
    case 4:
    case 6:
      return png.AlphaRow(y)[x];
    case 3: {
      TChunktRNS* t = png.Chunks().FindByClass<TChunktRNS>();
      if (!t) return 255;
      const uint8_t* row = png.RowData(y);
      const int bits = h->BitCount();
      uint32_t index = bits == 1 ? (row[x >> 3] >> (7 - (x & 7))) & 1
                       : bits == 4 ? (row[x >> 1] >> ((x & 1) ? 0 : 4)) & 15
                                   : row[x];
      return t->transparency[index];
    }
    case 0:
    case 2:
      if (!png.Chunks().FindByClass<TChunktRNS>()) return 255;
      return png.ReadPixel(x, y) == png.KeyColor() ? 0 : 255;
    default:
      return 255;
  }
}

}  // namespace pngtest
