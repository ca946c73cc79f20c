// PngImageCore: loading, saving, copying, transparency and pixel access.
#include "pngcore.h"

#include <cstring>
#include <new>
#include <typeinfo>

#include "pngrows.h"

namespace {

const uint8_t kSignature[8] = {137, 80, 78, 71, 13, 10, 26, 10};

using pngrows::PackedSample;
using pngrows::PutPackedSample;

}  // namespace

PngImageCore::PngImageCore() : chunks_(this) {
  for (int i = 0; i < 256; ++i) GammaTable[i] = InverseGammaTable[i] = uint8_t(i);
}

PngImageCore::~PngImageCore() { Clear(); }

void PngImageCore::Clear() {
  for (int i = 0; i < 256; ++i) GammaTable[i] = InverseGammaTable[i] = uint8_t(i);
  chunks_.Clear();
}

void PngImageCore::SetIdatLimit(uint32_t value) {
  if (value < 65535) value = 65535;
  if (value > 0x7FFFFFFFu) value = 0x7FFFFFFFu;
  idatLimit_ = value;
}

void PngImageCore::LoadFromStream(PngStream& stream) {
  Clear();
  uint8_t signature[8];
  if (stream.Read(signature, 8) != 8 || std::memcmp(signature, kSignature, 8) != 0)
    throw EPNGInvalidFileHeader();
  int number = 0;
  bool seenData = false;
  for (;;) {
    ++number;
    uint8_t lengthBytes[4];
    if (stream.Read(lengthBytes, 4) != 4) throw EPngUnexpectedEnd();
    const uint32_t length = (uint32_t(lengthBytes[0]) << 24) | (uint32_t(lengthBytes[1]) << 16) |
                            (uint32_t(lengthBytes[2]) << 8) | lengthBytes[3];
    if (length > 0x7FFFFFFFu) throw EPngUnexpectedEnd();
    char name[4] = {0, 0, 0, 0};
    stream.Read(name, 4);
    if (number == 1 && std::memcmp(name, "IHDR", 4) != 0) throw EPNGIHDRNotFirst();
    const bool isData = std::memcmp(name, "IDAT", 4) == 0;
    if (std::memcmp(name, "cHRM", 4) == 0 || (seenData && isData)) {
      stream.Seek(stream.Position() + int64_t(length) + 4);
      --number;
    } else {
      if (isData) seenData = true;
      std::unique_ptr<TChunk> created = CreateChunkForType(this, name);
      TChunk* chunk = created.get();
      chunks_.Add(std::move(created));
      if (typeid(*chunk) == typeid(TChunk) && (name[0] & 0x20) == 0)
        throw EPNGUnknownCriticalChunk();
      if (!chunk->ReadBody(stream, name, length)) break;
    }
    if (std::memcmp(name, "IEND", 4) == 0) break;
  }
  if (!seenData) throw EPNGNoImageData();
}

void PngImageCore::SaveToStream(PngStream& stream) {
  stream.Write(kSignature, 8);
  for (int i = 0; i < chunks_.Count(); ++i) chunks_.Item(i)->WriteChunk(stream);
}

void PngImageCore::LoadFromBytes(const std::vector<uint8_t>& bytes) {
  PngMemoryStream stream(bytes);
  LoadFromStream(stream);
}

std::vector<uint8_t> PngImageCore::SaveToBytes() {
  PngMemoryStream stream;
  SaveToStream(stream);
  return stream.Bytes();
}

int PngImageCore::GetWidth() const { return HasHeader() ? HeaderChunk()->Width : 0; }
int PngImageCore::GetHeight() const { return HasHeader() ? HeaderChunk()->Height : 0; }
void PngImageCore::SetWidth(int) { throw EPngError(kPngCannotChangeSize); }
void PngImageCore::SetHeight(int) { throw EPngError(kPngCannotChangeSize); }

bool PngImageCore::HasHeader() const {
  TChunk* first = chunks_.Item(0);
  return first && first->AsHeader();
}

TChunkIHDR* PngImageCore::HeaderChunk() const {
  TChunk* first = chunks_.Item(0);
  TChunkIHDR* header = first ? first->AsHeader() : nullptr;
  if (!header) throw EPNGHeaderNotPresent();
  return header;
}

TransparencyKind PngImageCore::GetTransparencyKind() const {
  TChunkIHDR* header = HeaderChunk();
  TChunktRNS* trns = chunks_.FindByClass<TChunktRNS>();
  switch (header->ColorType) {
    case 0:
    case 2: return trns ? tkBit : tkNone;
    case 3:
      if (!trns) return tkNone;
      return trns->singleKey ? tkBit : tkPartial;
    case 4:
    case 6: return tkPartial;
    default: return tkNone;
  }
}

bool PngImageCore::GetTransparent() const { return GetTransparencyKind() != tkNone; }

TPngColor PngImageCore::KeyColor() const {
  TChunktRNS* trns = chunks_.FindByClass<TChunktRNS>();
  return trns ? trns->KeyColor() : 0;
}

uint8_t* PngImageCore::RowData(int y) const {
  TChunkIHDR* header = HeaderChunk();
  if (!header->HasPixels() || y < 0 || y >= header->Height) return nullptr;
  return const_cast<uint8_t*>(header->pixels.data()) +
         size_t(header->Height - 1 - y) * header->bytesPerRow;
}

uint8_t* PngImageCore::AlphaRow(int y) const {
  TChunkIHDR* header = HeaderChunk();
  if (header->alpha.empty() || y < 0 || y >= header->Height) return nullptr;
  return const_cast<uint8_t*>(header->alpha.data()) + size_t(y) * uint32_t(header->Width);
}

TPngColor PngImageCore::ReadPixel(int x, int y) const {
  TChunkIHDR* header = HeaderChunk();
  if (x < 0 || y < 0 || x >= header->Width || y >= header->Height) return 0;
  if (!header->Supported() || !header->HasPixels()) return 0;
  const uint8_t* row = RowData(y);
  switch (header->ColorType) {
    case 2:
    case 6: {
      const uint8_t* p = row + size_t(x) * 3;
      return uint32_t(p[2]) | (uint32_t(p[1]) << 8) | (uint32_t(p[0]) << 16);
    }
    case 4:
      return uint32_t(row[x]) * 0x010101u;
    case 0: {
      const int bits = header->BitCount();
      uint32_t v = PackedSample(row, x, bits);
      if (bits == 1) v *= 255;
      else if (bits == 4) v *= 17;
      return uint32_t(GammaTable[v]) * 0x010101u;
    }
    case 3: {
      const uint32_t index = PackedSample(row, x, header->BitCount());
      TChunkPLTE* palette = chunks_.FindByClass<TChunkPLTE>();
      if (!palette) throw EPngError(kPngInvalidPaletteIndex);
      const uint32_t bgr = palette->EntryColor(int(index));
      return ((bgr >> 16) & 0xFF) | (bgr & 0xFF00) | ((bgr & 0xFF) << 16);
    }
    default:
      return 0;
  }
}

void PngImageCore::WritePixel(int x, int y, TPngColor color) {
  TChunkIHDR* header = HeaderChunk();
  if (x < 0 || y < 0 || x >= header->Width || y >= header->Height) return;
  if (!header->Supported() || !header->HasPixels()) return;
  uint8_t* row = RowData(y);
  switch (header->ColorType) {
    case 2:
    case 6: {
      uint8_t* p = row + size_t(x) * 3;
      p[0] = uint8_t(color >> 16);
      p[1] = uint8_t(color >> 8);
      p[2] = uint8_t(color);
      break;
    }
    case 4:
      row[x] = uint8_t(color);
      break;
    case 0:
    case 3: {
      const int bits = header->BitCount();
      const uint32_t mask = bits == 1 ? 1 : bits == 4 ? 15 : 255;
      PutPackedSample(row, x, bits, uint32_t(NearestColorIndex(header->bitmapInfo, color)) & mask);
      break;
    }
    default:
      break;
  }
}

int NearestColorIndex(const PngBitmapInfo& info, TPngColor color) {
  const int r = int(color & 0xFF), g = int((color >> 8) & 0xFF), b = int((color >> 16) & 0xFF);
  int best = 0;
  long bestDistance = -1;
  for (int i = 0; i < 256; ++i) {
    const int db = info.colors[i][0] - b, dg = info.colors[i][1] - g, dr = info.colors[i][2] - r;
    const long d = long(dr) * dr + long(dg) * dg + long(db) * db;
    if (bestDistance < 0 || d < bestDistance) {
      bestDistance = d;
      best = i;
      if (d == 0) break;
    }
  }
  return best;
}

void PngImageCore::AddAlphaChannel() {
  TChunkIHDR* header = HeaderChunk();
  switch (header->ColorType) {
    case 0:
    case 2: {
      if (header->ColorType == 0 && header->BitDepth < 8 && header->Supported()) {
        // Promote to 8-bit grey: each index becomes its grey level before gamma.
        const int width = header->Width, height = header->Height, bits = header->BitCount();
        std::vector<uint8_t> old = header->pixels;
        const uint32_t oldRowBytes = header->bytesPerRow;
        header->BitDepth = 8;
        header->PrepareImage();
        for (int y = 0; y < height; ++y) {
          const uint8_t* src = old.data() + size_t(height - 1 - y) * oldRowBytes;
          uint8_t* dst = RowData(y);
          for (int x = 0; x < width; ++x) {
            uint32_t v = PackedSample(src, x, bits);
            dst[x] = uint8_t(bits == 1 ? v * 255 : v * 17);
          }
        }
        for (int k = 0; k < 256; ++k) {
          header->bitmapInfo.colors[k][0] = header->bitmapInfo.colors[k][1] =
              header->bitmapInfo.colors[k][2] = GammaTable[k];
        }
      }
      const uint64_t size = uint64_t(uint32_t(header->Width)) * uint32_t(header->Height);
      if (size + header->pixels.size() > kPngMaxImageBytes) throw EPNGOutMemory();
      try {
        header->alpha.assign(size_t(size), 255);
      } catch (const std::bad_alloc&) {
        throw EPNGOutMemory();
      }
      header->ColorType = header->ColorType == 0 ? 4 : 6;
      break;
    }
    case 3: {
      TChunktRNS* trns = chunks_.FindByClass<TChunktRNS>();
      if (!trns) trns = chunks_.AddAncillary<TChunktRNS>();
      std::memset(trns->transparency, 255, sizeof trns->transparency);
      TChunkPLTE* palette = chunks_.FindByClass<TChunkPLTE>();
      uint32_t entries = palette && palette->count > 0 ? uint32_t(palette->count) : 0;
      const uint32_t depthEntries = header->BitDepth < 9 ? (1u << header->BitDepth) : 256u;
      if (entries > depthEntries) entries = depthEntries;
      if (entries > 256) entries = 256;
      trns->SetDataSize(entries);
      trns->singleKey = false;
      break;
    }
    default:
      break;
  }
}

void PngImageCore::CopyFromPng(const PngImageCore& source) {
  if (&source == this) return;
  Interlacing = source.Interlacing;
  idatLimit_ = source.idatLimit_;
  DeflateLevel = source.DeflateLevel;
  RowFilters = source.RowFilters;
  Clear();
  for (int i = 0; i < source.chunks_.Count(); ++i) {
    const TChunk* from = source.chunks_.Item(i);
    std::unique_ptr<TChunk> made = from->NewOfSameClass(this);
    TChunk* chunk = made.get();
    chunk->SetName(from->Name().c_str());
    chunks_.Add(std::move(made));
    chunk->CopyFrom(*from);
  }
  // The pixels were corrected with these tables when read; the copy writes back with them.
  std::memcpy(GammaTable, source.GammaTable, 256);
  std::memcpy(InverseGammaTable, source.InverseGammaTable, 256);
}
