// Header chunk and its in-memory image; decoding of the image data.
#include <zlib.h>

#include <cstring>
#include <new>

#include "pngcore.h"
#include "pngrows.h"
#include "pngzlib.h"

namespace {

uint32_t ReadBigEndian32(const uint8_t* p) {
  return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

constexpr size_t kInputBlock = 65535;

using namespace pngrows;

// Row bytes at index 1..rowBytes; index 0 holds the filter type.
void UnfilterRow(uint8_t* row, const uint8_t* above, uint32_t rowBytes, uint32_t d) {
  const uint8_t filter = row[0];
  for (uint32_t i = 1; i <= rowBytes; ++i) {
    const bool hasLeft = d > 0 && i > d;
    const int left = hasLeft ? row[i - d] : 0;
    const int up = above[i];
    const int upperLeft = hasLeft ? above[i - d] : 0;
    switch (filter) {
      case 1: row[i] = uint8_t(row[i] + left); break;
      case 2: row[i] = uint8_t(row[i] + up); break;
      case 3: row[i] = uint8_t(row[i] + ((up + left) >> 1)); break;
      case 4: row[i] = uint8_t(row[i] + Paeth(left, up, upperLeft)); break;
      default: return;
    }
  }
}

void PutSample(uint8_t* row, int x, int bits, uint32_t value) {
  if (bits == 2) {
    const int shift = 6 - 2 * (x & 3);
    row[x >> 2] = uint8_t((row[x >> 2] & ~(3 << shift)) | ((value & 3) << shift));
    return;
  }
  PutPackedSample(row, x, bits, value);
}

uint32_t GetSample(const uint8_t* row, int x, int bits) {
  if (bits == 2) return (row[x >> 2] >> (6 - 2 * (x & 3))) & 3;
  return PackedSample(row, x, bits);
}

// Reads the zlib stream across consecutive image-data chunks.
class ImageDataReader {
 public:
  ImageDataReader(PngStream& stream, const char* name, uint32_t size) : stream_(stream) {
    std::memset(&zs_, 0, sizeof zs_);
    crc_ = UpdateCrc(0xFFFFFFFFu, reinterpret_cast<const uint8_t*>(name), 4);
    dataEnd_ = stream.Position() + int64_t(size);
    const int rc = inflateInit_(&zs_, kPngZlibVersion, int(sizeof(z_stream)));
    if (rc != Z_OK) throw EPNGZLIBError(ZlibCodeText(rc));
    open_ = true;
    input_.resize(kInputBlock);
  }
  ~ImageDataReader() {
    if (open_) inflateEnd(&zs_);
  }

  // Fills up to count bytes; returns how many were delivered.
  size_t Fetch(uint8_t* buffer, size_t count) {
    zs_.next_out = buffer;
    zs_.avail_out = uInt(count);
    while (zs_.avail_out > 0 && !ended_) {
      while (zs_.avail_in == 0 && stream_.Position() >= dataEnd_) NextChunk();
      if (zs_.avail_in == 0) {
        const int64_t left = dataEnd_ - stream_.Position();
        const size_t want = left < int64_t(kInputBlock) ? size_t(left) : kInputBlock;
        const size_t got = stream_.Read(input_.data(), want);
        crc_ = UpdateCrc(crc_, input_.data(), got);
        if (got == 0) break;
        zs_.next_in = input_.data();
        zs_.avail_in = uInt(got);
      }
      const int rc = inflate(&zs_, Z_NO_FLUSH);
      if (rc < 0 || rc == Z_NEED_DICT) throw EPNGZLIBError(ZlibCodeText(rc));
      // Nothing follows the end of the zlib stream.
      if (rc == Z_STREAM_END) ended_ = true;
    }
    return count - zs_.avail_out;
  }

  // Reads the rest of the current chunk and checks its stored CRC.
  void Finish() {
    inflateEnd(&zs_);
    open_ = false;
    while (stream_.Position() < dataEnd_) {
      const int64_t left = dataEnd_ - stream_.Position();
      const size_t want = left < int64_t(kInputBlock) ? size_t(left) : kInputBlock;
      const size_t got = stream_.Read(input_.data(), want);
      if (got == 0) break;
      crc_ = UpdateCrc(crc_, input_.data(), got);
    }
    CheckCrc();
  }

 private:
  void CheckCrc() {
    uint8_t stored[4];
    if (stream_.Read(stored, 4) != 4 || ReadBigEndian32(stored) != ~crc_) throw EPngInvalidCRC();
  }

  void NextChunk() {
    CheckCrc();
    uint8_t head[8] = {};
    const size_t got = stream_.Read(head, 8);
    const uint32_t length = ReadBigEndian32(head);
    if (got != 8 || std::memcmp(head + 4, "IDAT", 4) != 0) throw EPNGMissingMultipleIDAT();
    if (length > 0x7FFFFFFFu) throw EPngUnexpectedEnd();
    crc_ = UpdateCrc(0xFFFFFFFFu, head + 4, 4);
    dataEnd_ = stream_.Position() + int64_t(length);
  }

  PngStream& stream_;
  z_stream zs_;
  bool open_ = false;
  bool ended_ = false;
  std::vector<uint8_t> input_;
  int64_t dataEnd_ = 0;
  uint32_t crc_ = 0;
};

// Writes the pixels of one unfiltered row into the image.
void ConvertRow(PngImageCore& png, TChunkIHDR& h, const uint8_t* row, int y, int count,
                int columnStart, int columnStep) {
  if (!h.Supported() || !h.HasPixels()) return;
  uint8_t* dst = h.pixels.data() + size_t(h.Height - 1 - y) * h.bytesPerRow;
  uint8_t* alpha = h.alpha.empty() ? nullptr : h.alpha.data() + size_t(y) * uint32_t(h.Width);
  const uint8_t* g = png.GammaTable;
  const bool wide = h.BitDepth == 16;
  switch (h.ColorType) {
    case 0:
    case 3:
      if (h.BitDepth == 2) {
        for (int i = 0; i < count; ++i) {
          const uint32_t v = GetSample(row, i, 2);
          PutSample(dst, columnStart + i * columnStep, 4, h.ColorType == 0 ? v * 5 : v);
        }
      } else if (wide) {
        for (int i = 0; i < count; ++i) dst[columnStart + i * columnStep] = row[i * 2];
      } else if (columnStep == 1) {
        std::memcpy(dst, row, ComputeRowLayout(&h, uint32_t(count)).rowBytes);
      } else {
        for (int i = 0; i < count; ++i)
          PutSample(dst, columnStart + i * columnStep, h.BitDepth, GetSample(row, i, h.BitDepth));
      }
      break;
    case 2:
      for (int i = 0; i < count; ++i) {
        const uint8_t* s = row + i * (wide ? 6 : 3);
        uint8_t* p = dst + size_t(columnStart + i * columnStep) * 3;
        p[0] = g[s[wide ? 4 : 2]];
        p[1] = g[s[wide ? 2 : 1]];
        p[2] = g[s[0]];
      }
      break;
    case 4:
      for (int i = 0; i < count; ++i) {
        const uint8_t* s = row + i * (wide ? 4 : 2);
        const int x = columnStart + i * columnStep;
        dst[x] = s[0];
        alpha[x] = s[wide ? 2 : 1];
      }
      break;
    case 6:
      for (int i = 0; i < count; ++i) {
        const uint8_t* s = row + i * (wide ? 8 : 4);
        const int x = columnStart + i * columnStep;
        uint8_t* p = dst + size_t(x) * 3;
        p[0] = g[s[wide ? 4 : 2]];
        p[1] = g[s[wide ? 2 : 1]];
        p[2] = g[s[0]];
        alpha[x] = s[wide ? 6 : 3];
      }
      break;
    default:
      break;
  }
}

}  // namespace

RowLayout ComputeRowLayout(const TChunkIHDR* header, uint32_t width) {
  RowLayout layout;
  if (!header) return layout;
  const uint64_t w = width, depth = header->BitDepth;
  switch (header->ColorType) {
    case 0:
      layout.rowBytes = uint32_t((w * depth + 7) / 8);
      layout.filterDistance = depth == 16 ? 2 : 1;
      break;
    case 3:
      layout.rowBytes = uint32_t((w * depth + 7) / 8);
      layout.filterDistance = 1;
      break;
    case 2:
      layout.rowBytes = uint32_t(w * depth * 3 / 8);
      layout.filterDistance = uint32_t(depth * 3 / 8);
      break;
    case 4:
      layout.rowBytes = uint32_t(w * depth * 2 / 8);
      layout.filterDistance = uint32_t(depth / 4);
      break;
    case 6:
      layout.rowBytes = uint32_t(w * depth * 4 / 8);
      layout.filterDistance = uint32_t(depth / 2);
      break;
    default:
      break;
  }
  return layout;
}

// ---- header chunk

TChunkIHDR::TChunkIHDR(PngImageCore* owner) : TChunk(owner) {}

std::unique_ptr<TChunk> TChunkIHDR::NewOfSameClass(PngImageCore* owner) const {
  return std::make_unique<TChunkIHDR>(owner);
}

bool TChunkIHDR::Supported() const {
  switch (ColorType) {
    case 0: return BitDepth == 1 || BitDepth == 2 || BitDepth == 4 || BitDepth == 8 || BitDepth == 16;
    case 3: return BitDepth == 1 || BitDepth == 2 || BitDepth == 4 || BitDepth == 8;
    case 2:
    case 4:
    case 6: return BitDepth == 8 || BitDepth == 16;
    default: return false;
  }
}

void TChunkIHDR::FreeImage() {
  std::vector<uint8_t>().swap(pixels);
  std::vector<uint8_t>().swap(alpha);
}

void TChunkIHDR::PrepareImage() {
  FreeImage();
  std::memset(&bitmapInfo, 0, sizeof bitmapInfo);
  hasPalette = false;
  bytesPerRow = 0;
  if (Owner()) Owner()->DeleteCachedPalette();
  int bits = 0;
  switch (ColorType) {
    case 0:
    case 3:
    case 4:
      switch (BitDepth) {
        case 1: bits = 1; break;
        case 2:
        case 4: bits = 4; break;
        case 8:
        case 16: bits = 8; break;
        default: break;
      }
      hasPalette = bits != 0;
      break;
    case 2:
    case 6:
      if (BitDepth == 8 || BitDepth == 16) bits = 24;
      break;
    default:
      break;
  }
  if (bits == 0) return;
  bitmapInfo.header.biSize = 40;
  bitmapInfo.header.biWidth = Width;
  bitmapInfo.header.biHeight = Height;
  bitmapInfo.header.biPlanes = 1;
  bitmapInfo.header.biBitCount = uint16_t(bits);
  if (Width <= 0 || Height <= 0) return;
  const uint64_t rowBytes = ((uint64_t(bits) * uint32_t(Width) + 31) / 32) * 4;
  const uint64_t pixelBytes = rowBytes * uint32_t(Height);
  const uint64_t alphaBytes =
      (ColorType == 4 || ColorType == 6) ? uint64_t(uint32_t(Width)) * uint32_t(Height) : 0;
  if (pixelBytes + alphaBytes > kPngMaxImageBytes) throw EPNGOutMemory();
  try {
    pixels.assign(size_t(pixelBytes), 0);
    alpha.assign(size_t(alphaBytes), 0);
  } catch (const std::bad_alloc&) {
    FreeImage();
    throw EPNGOutMemory();
  }
  bytesPerRow = uint32_t(rowBytes);
}

void TChunkIHDR::CopyFrom(const TChunk& source) {
  const auto* other = dynamic_cast<const TChunkIHDR*>(&source);
  if (!other) throw EPngError(kPngCannotAssignChunk);
  Width = other->Width;
  Height = other->Height;
  BitDepth = other->BitDepth;
  ColorType = other->ColorType;
  CompressionMethod = other->CompressionMethod;
  FilterMethod = other->FilterMethod;
  InterlaceMethod = other->InterlaceMethod;
  PrepareImage();
  if (pixels.size() == other->pixels.size()) pixels = other->pixels;
  if (alpha.size() == other->alpha.size()) alpha = other->alpha;
  std::memcpy(bitmapInfo.colors, other->bitmapInfo.colors, sizeof bitmapInfo.colors);
}

bool TChunkIHDR::ReadBody(PngStream& stream, const char* name, uint32_t size) {
  TChunk::ReadBody(stream, name, size);
  if (DataSize() < 13) throw EPngInvalidIHDR();
  const uint8_t* d = Data();
  const uint32_t width = ReadBigEndian32(d), height = ReadBigEndian32(d + 4);
  if (width > 65535 || height > 65535) throw EPNGSizeExceeds();
  if (width == 0 || height == 0) throw EPngInvalidIHDR();
  Width = int32_t(width);
  Height = int32_t(height);
  BitDepth = d[8];
  ColorType = d[9];
  CompressionMethod = d[10];
  FilterMethod = d[11];
  InterlaceMethod = d[12];
  if (CompressionMethod != 0) throw EPNGUnknownCompression();
  if (InterlaceMethod > 1) throw EPNGUnknownInterlace();
  Owner()->Interlacing = InterlaceMethod;
  PrepareImage();
  return true;
}

bool TChunkIHDR::WriteChunk(PngStream& stream) {
  // The rows of 2-bit images hold 4-bit indices; a grey key sample v becomes the index v x 5
  // it was stored as, so the key still matches after reloading.
  if (BitDepth == 2) {
    BitDepth = 4;
    TChunktRNS* trns = Owner()->Chunks().FindByClass<TChunktRNS>();
    if (trns && ColorType == 0) {
      const uint32_t sample = ((uint32_t(trns->transparency[0]) << 8) | trns->transparency[1]) & 3;
      trns->transparency[0] = 0;
      trns->transparency[1] = uint8_t(sample * 5);
    }
  }
  SetDataSize(13);
  uint8_t* d = Data();
  const uint32_t w = uint32_t(Width), h = uint32_t(Height);
  d[0] = uint8_t(w >> 24); d[1] = uint8_t(w >> 16); d[2] = uint8_t(w >> 8); d[3] = uint8_t(w);
  d[4] = uint8_t(h >> 24); d[5] = uint8_t(h >> 16); d[6] = uint8_t(h >> 8); d[7] = uint8_t(h);
  d[8] = BitDepth;
  d[9] = ColorType;
  d[10] = CompressionMethod;
  d[11] = FilterMethod;
  d[12] = Owner()->Interlacing;
  return WriteFrame(stream);
}

// ---- image data

std::unique_ptr<TChunk> TChunkIDAT::NewOfSameClass(PngImageCore* owner) const {
  return std::make_unique<TChunkIDAT>(owner);
}

bool TChunkIDAT::ReadBody(PngStream& stream, const char* name, uint32_t size) {
  PngImageCore& png = *Owner();
  auto* header = dynamic_cast<TChunkIHDR*>(png.Chunks().Item(0));
  if (!header) throw EPNGHeaderNotPresent();
  TChunkIHDR& h = *header;
  if (h.hasPalette && (h.ColorType == 0 || h.ColorType == 4)) {
    const uint32_t n = 1u << h.BitCount();
    for (uint32_t k = 0; k < n && k < 256; ++k) {
      const uint8_t level = png.GammaTable[(k * 255 + (n - 1) / 2) / (n - 1)];
      h.bitmapInfo.colors[k][0] = h.bitmapInfo.colors[k][1] = h.bitmapInfo.colors[k][2] = level;
      h.bitmapInfo.colors[k][3] = 0;
    }
  }
  ImageDataReader reader(stream, name, size);
  const RowLayout full = ComputeRowLayout(&h, uint32_t(h.Width));
  const uint32_t d = full.filterDistance;
  std::vector<uint8_t> buffers[2];
  try {
    buffers[0].assign(size_t(full.rowBytes) + 1, 0);
    buffers[1].assign(size_t(full.rowBytes) + 1, 0);
  } catch (const std::bad_alloc&) {
    throw EPNGOutMemory();
  }
  int current = 1;
  if (png.Interlacing == 0) {
    for (int y = 0; y < h.Height; ++y) {
      if (reader.Fetch(buffers[current].data(), size_t(full.rowBytes) + 1) == 0) break;
      UnfilterRow(buffers[current].data(), buffers[1 - current].data(), full.rowBytes, d);
      ConvertRow(png, h, buffers[current].data() + 1, y, h.Width, 0, 1);
      current = 1 - current;
    }
  } else {
    for (int pass = 0; pass < 7; ++pass) {
      const int step = kColumnStep[pass], start = kColumnStart[pass];
      const int passWidth = (h.Width + step - start - 1) / step;
      const uint32_t rowBytes = ComputeRowLayout(&h, uint32_t(passWidth)).rowBytes;
      std::fill(buffers[1 - current].begin(), buffers[1 - current].end(), 0);
      if (rowBytes == 0) continue;
      for (int y = kRowStart[pass]; y < h.Height; y += kRowStep[pass]) {
        if (reader.Fetch(buffers[current].data(), size_t(rowBytes) + 1) == 0) break;
        UnfilterRow(buffers[current].data(), buffers[1 - current].data(), rowBytes, d);
        ConvertRow(png, h, buffers[current].data() + 1, y, passWidth, start, step);
        current = 1 - current;
      }
    }
  }
  reader.Finish();
  return true;
}
