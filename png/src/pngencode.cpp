// Encoding of the image data: row conversion, filter choice and deflate into IDAT chunks.
#include <zlib.h>

#include <cstring>
#include <new>

#include "pngcore.h"
#include "pngrows.h"
#include "pngzlib.h"

namespace {

using namespace pngrows;

void PutBigEndian32(uint8_t* p, uint32_t v) {
  p[0] = uint8_t(v >> 24);
  p[1] = uint8_t(v >> 16);
  p[2] = uint8_t(v >> 8);
  p[3] = uint8_t(v);
}

void PutSample(uint8_t* row, int x, int bits, uint32_t value) {
  switch (bits) {
    case 1: row[x >> 3] = uint8_t(row[x >> 3] | ((value & 1) << (7 - (x & 7)))); break;
    case 4: row[x >> 1] = uint8_t(row[x >> 1] | ((value & 15) << ((x & 1) ? 0 : 4))); break;
    default: row[x] = uint8_t(value); break;
  }
}

void WriteImageChunk(PngStream& stream, const uint8_t* bytes, uint32_t count) {
  uint8_t head[8];
  PutBigEndian32(head, count);
  std::memcpy(head + 4, "IDAT", 4);
  stream.Write(head, 8);
  if (count) stream.Write(bytes, count);
  uint32_t crc = UpdateCrc(0xFFFFFFFFu, head + 4, 4);
  crc = ~UpdateCrc(crc, bytes, count);
  uint8_t tail[4];
  PutBigEndian32(tail, crc);
  stream.Write(tail, 4);
}

class ImageDataWriter {
 public:
  ImageDataWriter(PngStream& stream, int level, uint32_t limit) : stream_(stream) {
    std::memset(&zs_, 0, sizeof zs_);
    try {
      output_.resize(limit);
    } catch (const std::bad_alloc&) {
      throw EPNGOutMemory();
    }
    const int rc = deflateInit_(&zs_, level, kPngZlibVersion, int(sizeof(z_stream)));
    if (rc != Z_OK) throw EPNGZLIBError(ZlibCodeText(rc));
    open_ = true;
    ResetOutput();
  }
  ~ImageDataWriter() {
    if (open_) deflateEnd(&zs_);
  }

  void Write(const uint8_t* bytes, size_t count) {
    zs_.next_in = const_cast<Bytef*>(bytes);
    zs_.avail_in = uInt(count);
    while (zs_.avail_in > 0) {
      const int rc = deflate(&zs_, Z_NO_FLUSH);
      if (rc < 0) throw EPNGZLIBError(ZlibCodeText(rc));
      if (zs_.avail_out == 0) Flush();
    }
  }

  void Finish() {
    zs_.next_in = nullptr;
    zs_.avail_in = 0;
    for (;;) {
      const int rc = deflate(&zs_, Z_FINISH);
      if (rc < 0) throw EPNGZLIBError(ZlibCodeText(rc));
      if (rc == Z_STREAM_END) break;
      Flush();
    }
    if (Filled() > 0) Flush();
    const int rc = deflateEnd(&zs_);
    open_ = false;
    if (rc < 0) throw EPNGZLIBError(ZlibCodeText(rc));
  }

 private:
  uint32_t Filled() const { return uint32_t(output_.size()) - zs_.avail_out; }
  void ResetOutput() {
    zs_.next_out = output_.data();
    zs_.avail_out = uInt(output_.size());
  }
  void Flush() {
    WriteImageChunk(stream_, output_.data(), Filled());
    ResetOutput();
  }

  PngStream& stream_;
  z_stream zs_;
  bool open_ = false;
  std::vector<uint8_t> output_;
};

struct FilterSet {
  uint8_t filters;
  std::vector<uint8_t> candidates[5];  // index = filter type; 0 is the previous-row buffer
};

int Score(const uint8_t* row, uint32_t rowBytes) {
  int score = 0;
  for (uint32_t j = 2; j < rowBytes; ++j) score += (row[j] == row[j - 1] || row[j] == row[j - 2]);
  return score;
}

// Fills the enabled candidates, moves raw into previous and returns the chosen filter type.
int ChooseFilter(FilterSet& set, const uint8_t* raw, std::vector<uint8_t>& previous,
                 uint32_t rowBytes, uint32_t d) {
  const uint8_t f = set.filters;
  for (uint32_t j = 0; j < rowBytes; ++j) {
    const int left = j >= d ? raw[j - d] : 0;
    const int above = previous[j];
    const int upperLeft = j >= d ? previous[j - d] : 0;
    if (f & rfSub) set.candidates[1][j] = uint8_t(raw[j] - left);
    if (f & rfUp) set.candidates[2][j] = uint8_t(raw[j] - above);
    if (f & rfAverage) set.candidates[3][j] = uint8_t(raw[j] - ((above + left) >> 1));
    if (f & rfPaeth) set.candidates[4][j] = uint8_t(raw[j] - Paeth(left, above, upperLeft));
  }
  std::memcpy(previous.data(), raw, rowBytes);
  if (f == 0 || f == rfNone) return 0;
  static const uint8_t kOrder[5] = {rfNone, rfSub, rfUp, rfAverage, rfPaeth};
  int best = 0, bestScore = 0;
  for (int type = 0; type < 5; ++type) {
    if (!(f & kOrder[type])) continue;
    if (f == kOrder[type]) return type;
    const uint8_t* candidate = type == 0 ? previous.data() : set.candidates[type].data();
    const int score = Score(candidate, rowBytes);
    if (score > bestScore) {
      bestScore = score;
      best = type;
    }
  }
  return best;
}

// Builds the raw bytes of image row y for the given columns.
void ConvertRowForWriting(const PngImageCore& png, const TChunkIHDR& h, int y, int count,
                          int columnStart, int columnStep, uint8_t* raw, uint32_t rowBytes) {
  const uint8_t* src = h.pixels.data() + size_t(h.Height - 1 - y) * h.bytesPerRow;
  const uint8_t* alpha = h.alpha.empty() ? nullptr : h.alpha.data() + size_t(y) * uint32_t(h.Width);
  const uint8_t* inv = png.InverseGammaTable;
  const bool wide = h.BitDepth == 16;
  std::memset(raw, 0, rowBytes);
  switch (h.ColorType) {
    case 0:
    case 3:
      if (wide) {
        for (int i = 0; i < count; ++i) raw[i * 2] = src[columnStart + i * columnStep];
      } else if (columnStep == 1) {
        std::memcpy(raw, src, rowBytes);
      } else {
        const int bits = h.BitCount();
        for (int i = 0; i < count; ++i)
          PutSample(raw, i, bits, PackedSample(src, columnStart + i * columnStep, bits));
      }
      break;
    case 2:
      for (int i = 0; i < count; ++i) {
        const uint8_t* p = src + size_t(columnStart + i * columnStep) * 3;
        uint8_t* o = raw + i * (wide ? 6 : 3);
        o[0] = inv[p[2]];
        o[wide ? 2 : 1] = inv[p[1]];
        o[wide ? 4 : 2] = inv[p[0]];
      }
      break;
    case 4:
      for (int i = 0; i < count; ++i) {
        const int x = columnStart + i * columnStep;
        uint8_t* o = raw + i * (wide ? 4 : 2);
        o[0] = src[x];
        o[wide ? 2 : 1] = alpha ? alpha[x] : 255;
      }
      break;
    case 6:
      for (int i = 0; i < count; ++i) {
        const int x = columnStart + i * columnStep;
        const uint8_t* p = src + size_t(x) * 3;
        uint8_t* o = raw + i * (wide ? 8 : 4);
        o[0] = inv[p[2]];
        o[wide ? 2 : 1] = inv[p[1]];
        o[wide ? 4 : 2] = inv[p[0]];
        o[wide ? 6 : 3] = alpha ? alpha[x] : 255;
      }
      break;
    default:
      break;
  }
}

}  // namespace

bool TChunkIDAT::WriteChunk(PngStream& stream) {
  PngImageCore& png = *Owner();
  TChunkIHDR* header = OwnerHeader();
  if (!header) throw EPNGHeaderNotPresent();
  TChunkIHDR& h = *header;
  if (h.BitDepth == 2) h.BitDepth = 4;
  ImageDataWriter writer(stream, png.DeflateLevel, png.IdatLimit());
  if (h.Supported() && h.HasPixels()) {
    const RowLayout full = ComputeRowLayout(&h, uint32_t(h.Width));
    const uint32_t d = full.filterDistance;
    FilterSet set;
    set.filters = png.RowFilters;
    std::vector<uint8_t> raw, previous;
    try {
      raw.assign(full.rowBytes, 0);
      previous.assign(full.rowBytes, 0);
      for (int type = 1; type < 5; ++type) {
        if (set.filters & (1 << type)) set.candidates[type].assign(full.rowBytes, 0);
      }
    } catch (const std::bad_alloc&) {
      throw EPNGOutMemory();
    }
    auto writeRow = [&](int y, int count, int start, int step, uint32_t rowBytes) {
      ConvertRowForWriting(png, h, y, count, start, step, raw.data(), rowBytes);
      const uint8_t type = uint8_t(ChooseFilter(set, raw.data(), previous, rowBytes, d));
      writer.Write(&type, 1);
      writer.Write(type == 0 ? previous.data() : set.candidates[type].data(), rowBytes);
    };
    if (png.Interlacing == 0) {
      for (int y = 0; y < h.Height; ++y) writeRow(y, h.Width, 0, 1, full.rowBytes);
    } else {
      for (int pass = 0; pass < 7; ++pass) {
        const int step = kColumnStep[pass], start = kColumnStart[pass];
        const int passWidth = (h.Width + step - start - 1) / step;
        const uint32_t rowBytes = ComputeRowLayout(&h, uint32_t(passWidth)).rowBytes;
        std::fill(previous.begin(), previous.end(), 0);
        if (rowBytes == 0) continue;
        for (int y = kRowStart[pass]; y < h.Height; y += kRowStep[pass])
          writeRow(y, passWidth, start, step, rowBytes);
      }
    }
  }
  writer.Finish();
  return true;
}
