// Chunk classes, the chunk list, the class registry and the CRC.
#include <cmath>
#include <cstring>
#include <new>

#include "pngcore.h"
#include "pngzlib.h"

namespace {

uint32_t ReadBigEndian32(const uint8_t* p) {
  return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

void PutBigEndian32(uint8_t* p, uint32_t v) {
  p[0] = uint8_t(v >> 24);
  p[1] = uint8_t(v >> 16);
  p[2] = uint8_t(v >> 8);
  p[3] = uint8_t(v);
}

struct RegisteredClass {
  std::string type;
  PngChunkFactory factory;
};

std::vector<RegisteredClass>*& Registry() {
  static std::vector<RegisteredClass>* registry = nullptr;
  return registry;
}

bool& StandardRegistered() {
  static bool done = false;
  return done;
}

template <class T>
std::unique_ptr<TChunk> MakeChunk(PngImageCore* owner) {
  return std::make_unique<T>(owner);
}

// zTXt text is never inflated beyond this.
constexpr size_t kMaxZtxtText = 1024 * 1024;

}  // namespace

namespace {

struct CrcTable {
  uint32_t entries[256];
  CrcTable() {
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      entries[n] = c;
    }
  }
};

}  // namespace

uint32_t UpdateCrc(uint32_t crc, const uint8_t* bytes, size_t count) {
  static const CrcTable table;  // built on first use
  for (size_t i = 0; i < count; ++i) crc = table.entries[(crc ^ bytes[i]) & 0xFF] ^ (crc >> 8);
  return crc;
}

// ---- registry

void RegisterChunkClass(const char* type, PngChunkFactory factory) {
  if (!Registry()) Registry() = new std::vector<RegisteredClass>();
  Registry()->push_back({type, factory});
}

void RegisterStandardChunks() {
  StandardRegistered() = true;
  RegisterChunkClass("IEND", MakeChunk<TChunkIEND>);
  RegisterChunkClass("IHDR", MakeChunk<TChunkIHDR>);
  RegisterChunkClass("IDAT", MakeChunk<TChunkIDAT>);
  RegisterChunkClass("PLTE", MakeChunk<TChunkPLTE>);
  RegisterChunkClass("gAMA", MakeChunk<TChunkgAMA>);
  RegisterChunkClass("tRNS", MakeChunk<TChunktRNS>);
  RegisterChunkClass("tIME", MakeChunk<TChunktIME>);
  RegisterChunkClass("tEXt", MakeChunk<TChunktEXt>);
  RegisterChunkClass("zTXt", MakeChunk<TChunkzTXt>);
}

std::unique_ptr<TChunk> CreateChunkForType(PngImageCore* owner, const char* name) {
  if (!StandardRegistered()) RegisterStandardChunks();
  std::unique_ptr<TChunk> chunk;
  if (Registry()) {
    for (const RegisteredClass& entry : *Registry()) {
      if (std::memcmp(entry.type.c_str(), name, 4) == 0 && entry.type.size() == 4) {
        chunk = entry.factory(owner);
        break;
      }
    }
  }
  if (!chunk) chunk = std::make_unique<TChunk>(owner);
  chunk->SetName(name);
  return chunk;
}

void ReleaseChunkClasses() {
  delete Registry();
  Registry() = nullptr;
  StandardRegistered() = false;
}

// ---- pointer list

void* TPngPointerList::Extract(void* item) {
  for (size_t i = 0; i < items_.size(); ++i) {
    if (items_[i] == item) {
      items_.erase(items_.begin() + static_cast<ptrdiff_t>(i));
      return item;
    }
  }
  return nullptr;
}

void TPngPointerList::Append(void* item) { items_.push_back(item); }

void* TPngPointerList::ItemAt(int index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return items_[static_cast<size_t>(index)];
}

void TPngPointerList::PutAt(int index, void* item) {
  if (index < 0 || index >= Count()) return;
  items_[static_cast<size_t>(index)] = item;
}

void TPngPointerList::SetCount(int n) { items_.resize(n < 0 ? 0 : static_cast<size_t>(n)); }

void TPngPointerList::InsertAt(void* item, int index) {
  if (index < 0 || index >= Count()) return;
  items_.insert(items_.begin() + index, item);
}

void TPngChunkList::RemoveAndFree(TChunk* chunk) {
  if (Extract(chunk)) delete chunk;
}

void TPngChunkList::Clear() {
  for (int i = Count() - 1; i >= 0; --i) delete Item(i);
  SetCount(0);
}

void TPngChunkList::InsertAncillary(std::unique_ptr<TChunk> chunk) {
  TChunk* c = chunk.get();
  if (dynamic_cast<TChunkIHDR*>(c) || dynamic_cast<TChunkIDAT*>(c) ||
      dynamic_cast<TChunkPLTE*>(c) || dynamic_cast<TChunkIEND*>(c))
    throw EPngError(kPngCannotAddChunk);
  if (dynamic_cast<TChunkgAMA*>(c) && FindByClass<TChunkgAMA>())
    throw EPngError(kPngCannotAddChunk);
  if (dynamic_cast<TChunktRNS*>(c) && FindByClass<TChunktRNS>())
    throw EPngError(kPngCannotAddChunk);
  TChunkIEND* end = FindByClass<TChunkIEND>();
  TChunkIHDR* header = FindByClass<TChunkIHDR>();
  if (!end || !header) throw EPngError(kPngCannotAddInvalidImage);
  int index;
  if (dynamic_cast<TChunkgAMA*>(c)) {
    index = header->IndexInOwner() + 1;
  } else if (dynamic_cast<TChunktRNS*>(c)) {
    if (TChunkPLTE* palette = FindByClass<TChunkPLTE>()) {
      index = palette->IndexInOwner() + 1;
    } else if (TChunkIDAT* data = FindByClass<TChunkIDAT>()) {
      index = data->IndexInOwner();
    } else {
      index = header->IndexInOwner() + 1;
    }
  } else {
    index = end->IndexInOwner();
  }
  if (index < 0 || index >= Count()) return;  // not insertable: the chunk is freed
  InsertAt(chunk.release(), index);
}

// ---- generic chunk

TChunk::TChunk(PngImageCore* owner) : owner_(owner), data_(1, 0) {}

void TChunk::InitName() {
  const char* type = ChunkType();
  if (std::strlen(type) == 4) std::memcpy(name_, type, 4);
}

void TChunk::SetName(const char* name) { std::memcpy(name_, name, 4); }

void TChunk::SetDataSize(uint32_t size) {
  try {
    data_.resize(size_t(size) + 1);
  } catch (const std::bad_alloc&) {
    throw EPNGOutMemory();
  } catch (const std::length_error&) {
    throw EPNGOutMemory();
  }
}

void TChunk::CopyFrom(const TChunk& source) {
  std::memcpy(name_, source.name_, 4);
  data_ = source.data_;
}

std::unique_ptr<TChunk> TChunk::NewOfSameClass(PngImageCore* owner) const {
  return std::make_unique<TChunk>(owner);
}

int TChunk::IndexInOwner() const {
  if (!owner_) return -1;
  const TPngChunkList& list = owner_->Chunks();
  for (int i = 0; i < list.Count(); ++i) {
    if (list.Item(i) == this) return i;
  }
  return -1;
}

TChunkIHDR* TChunk::OwnerHeader() const {
  if (!owner_) return nullptr;
  return dynamic_cast<TChunkIHDR*>(owner_->Chunks().Item(0));
}

bool TChunk::ReadBody(PngStream& stream, const char* name, uint32_t size) {
  // Never hold more than what is left in the stream; a short body fails its CRC.
  const int64_t left = stream.Size() - stream.Position();
  const bool truncated = left < int64_t(size);
  const uint32_t wanted = truncated ? uint32_t(left < 0 ? 0 : left) : size;
  SetDataSize(wanted);
  size_t got = wanted ? stream.Read(data_.data(), wanted) : 0;
  if (got != wanted) SetDataSize(uint32_t(got));
  uint8_t stored[4];
  const size_t crcBytes = stream.Read(stored, 4);
  uint32_t crc = UpdateCrc(0xFFFFFFFFu, reinterpret_cast<const uint8_t*>(name), 4);
  crc = ~UpdateCrc(crc, data_.data(), DataSize());
  if (truncated || got != wanted || crcBytes != 4 || ReadBigEndian32(stored) != crc)
    throw EPngInvalidCRC();
  return true;
}

bool TChunk::WriteFrame(PngStream& stream) {
  uint8_t head[8];
  PutBigEndian32(head, DataSize());
  std::memcpy(head + 4, name_, 4);
  stream.Write(head, 8);
  if (DataSize()) stream.Write(data_.data(), DataSize());
  uint32_t crc = UpdateCrc(0xFFFFFFFFu, reinterpret_cast<const uint8_t*>(name_), 4);
  crc = ~UpdateCrc(crc, data_.data(), DataSize());
  uint8_t tail[4];
  PutBigEndian32(tail, crc);
  stream.Write(tail, 4);
  return true;
}

bool TChunk::WriteChunk(PngStream& stream) { return WriteFrame(stream); }

std::unique_ptr<TChunk> TChunkIEND::NewOfSameClass(PngImageCore* owner) const {
  return std::make_unique<TChunkIEND>(owner);
}

// ---- PLTE

void TChunkPLTE::CopyFrom(const TChunk& source) {
  const auto* other = dynamic_cast<const TChunkPLTE*>(&source);
  if (!other) throw EPngError(kPngCannotAssignChunk);
  count = other->count;
}

bool TChunkPLTE::ReadBody(PngStream& stream, const char* name, uint32_t size) {
  TChunk::ReadBody(stream, name, size);
  if (DataSize() % 3 != 0 || DataSize() / 3 > 256) throw EPNGInvalidPalette();
  count = int32_t(DataSize() / 3);
  TChunkIHDR* header = OwnerHeader();
  if (!header) return true;
  const uint8_t* g = Owner()->GammaTable;
  for (int i = 0; i < count; ++i) {
    const uint8_t* rgb = Data() + i * 3;
    header->bitmapInfo.colors[i][0] = g[rgb[2]];
    header->bitmapInfo.colors[i][1] = g[rgb[1]];
    header->bitmapInfo.colors[i][2] = g[rgb[0]];
    header->bitmapInfo.colors[i][3] = 0;
  }
  return true;
}

bool TChunkPLTE::WriteChunk(PngStream& stream) {
  TChunkIHDR* header = OwnerHeader();
  const int n = count < 0 ? 0 : (count > 256 ? 256 : count);
  SetDataSize(uint32_t(n) * 3);
  const uint8_t* inverse = Owner()->InverseGammaTable;
  for (int i = 0; i < n; ++i) {
    const uint8_t* entry = header ? header->bitmapInfo.colors[i] : nullptr;
    Data()[i * 3 + 0] = entry ? inverse[entry[2]] : 0;
    Data()[i * 3 + 1] = entry ? inverse[entry[1]] : 0;
    Data()[i * 3 + 2] = entry ? inverse[entry[0]] : 0;
  }
  return WriteFrame(stream);
}

uint32_t TChunkPLTE::EntryColor(int index) const {
  TChunkIHDR* header = OwnerHeader();
  if (index < 0 || index >= count || !header) throw EPngError(kPngInvalidPaletteIndex);
  const uint8_t* e = header->bitmapInfo.colors[index];
  return uint32_t(e[0]) | (uint32_t(e[1]) << 8) | (uint32_t(e[2]) << 16);
}

std::unique_ptr<TChunk> TChunkPLTE::NewOfSameClass(PngImageCore* owner) const {
  return std::make_unique<TChunkPLTE>(owner);
}

// ---- gAMA

TChunkgAMA::TChunkgAMA(PngImageCore* owner) : TChunk(owner) { SetGamma(1); }

void TChunkgAMA::CopyFrom(const TChunk& source) {
  auto* other = dynamic_cast<TChunkgAMA*>(const_cast<TChunk*>(&source));
  if (!other) throw EPngError(kPngCannotAssignChunk);
  SetGamma(other->Gamma());
}

uint32_t TChunkgAMA::Gamma() {
  if (DataSize() != 4) {
    SetGamma(1);
    return 1;
  }
  return ReadBigEndian32(Data());
}

void TChunkgAMA::SetGamma(uint32_t value) {
  SetDataSize(4);
  PutBigEndian32(Data(), value);
}

bool TChunkgAMA::ReadBody(PngStream& stream, const char* name, uint32_t size) {
  TChunk::ReadBody(stream, name, size);
  const uint32_t g = Gamma();
  if (g == 0) return true;
  PngImageCore* owner = Owner();
  const double exponent = 1.0 / (double(g) / 100000.0 * 2.2);
  for (int i = 0; i < 256; ++i) {
    const double base = i / 255.0;
    const double power = i == 0 ? 0.0 : std::pow(base, exponent);
    double v = std::nearbyint(power * 255.0);
    if (v < 0) v = 0;
    if (v > 255) v = 255;
    owner->GammaTable[i] = uint8_t(v);
  }
  for (int i = 0; i < 256; ++i) owner->InverseGammaTable[owner->GammaTable[i]] = uint8_t(i);
  return true;
}

std::unique_ptr<TChunk> TChunkgAMA::NewOfSameClass(PngImageCore* owner) const {
  return std::make_unique<TChunkgAMA>(owner);
}

// ---- tRNS

void TChunktRNS::CopyFrom(const TChunk& source) {
  if (const auto* other = dynamic_cast<const TChunktRNS*>(&source)) {
    std::memcpy(transparency, other->transparency, sizeof transparency);
    singleKey = other->singleKey;
  }
  TChunk::CopyFrom(source);
}

bool TChunktRNS::ReadBody(PngStream& stream, const char* name, uint32_t size) {
  TChunk::ReadBody(stream, name, size);
  if (DataSize() > 256) throw EPNGInvalidPalette();
  std::memset(transparency, 255, sizeof transparency);
  std::memcpy(transparency, Data(), DataSize());
  TChunkIHDR* header = OwnerHeader();
  const int type = header ? header->ColorType : -1;
  if (type == 0 || type == 2) {
    singleKey = true;
  } else if (type == 3) {
    // One fully transparent entry is a key; several entries below 255, or a single partly
    // transparent one, are partial transparency.
    int below = 0, clear = 0;
    for (uint32_t i = 0; i < DataSize(); ++i) {
      below += transparency[i] != 255;
      clear += transparency[i] == 0;
    }
    singleKey = below == 1 && clear == 1;
  } else {
    singleKey = false;
  }
  return true;
}

TPngColor TChunktRNS::KeyColor() const {
  TChunkIHDR* header = OwnerHeader();
  if (!header) return 0;
  const uint8_t* g = Owner()->GammaTable;
  const bool wide = header->BitDepth == 16;
  switch (header->ColorType) {
    case 0: {
      // The grey level the decoder stores for the key sample.
      uint32_t v;
      const uint32_t sample = (uint32_t(transparency[0]) << 8) | transparency[1];
      if (wide) {
        v = transparency[0];
      } else if (header->BitDepth < 8 && header->BitDepth > 0) {
        const uint32_t top = (1u << header->BitDepth) - 1;
        v = (sample & top) * 255 / top;
      } else {
        v = transparency[1];
      }
      const uint32_t grey = g[v];
      return grey | (grey << 8) | (grey << 16);
    }
    case 2: {
      const int o = wide ? 0 : 1;
      return uint32_t(g[transparency[o]]) | (uint32_t(g[transparency[2 + o]]) << 8) |
             (uint32_t(g[transparency[4 + o]]) << 16);
    }
    case 3:
      for (uint32_t i = 0; i < DataSize() && i < 256; ++i) {
        if (transparency[i] == 0) {
          const uint8_t* e = header->bitmapInfo.colors[i];
          return uint32_t(e[2]) | (uint32_t(e[1]) << 8) | (uint32_t(e[0]) << 16);
        }
      }
      return 0;
    default:
      return 0;
  }
}

void TChunktRNS::SetKeyColor(TPngColor color) {
  std::memset(transparency, 0, sizeof transparency);
  singleKey = true;
  TChunkIHDR* header = OwnerHeader();
  if (!header) return;
  const uint8_t r = uint8_t(color), g = uint8_t(color >> 8), b = uint8_t(color >> 16);
  switch (header->ColorType) {
    case 0:
      SetDataSize(2);
      transparency[1] = r;
      break;
    case 2:
      SetDataSize(6);
      transparency[1] = r;
      transparency[3] = g;
      transparency[5] = b;
      break;
    case 3: {
      int found = 0;
      for (int i = 0; i < 256; ++i) {
        const uint8_t* e = header->bitmapInfo.colors[i];
        if (e[0] == b && e[1] == g && e[2] == r) {
          found = i;
          break;
        }
      }
      for (int i = 0; i < found; ++i) transparency[i] = 255;
      SetDataSize(uint32_t(found) + 1);
      break;
    }
    default:
      break;
  }
}

bool TChunktRNS::WriteChunk(PngStream& stream) {
  if (DataSize() <= 256) std::memcpy(Data(), transparency, DataSize());
  return WriteFrame(stream);
}

std::unique_ptr<TChunk> TChunktRNS::NewOfSameClass(PngImageCore* owner) const {
  return std::make_unique<TChunktRNS>(owner);
}

// ---- tIME

bool TChunktIME::ReadBody(PngStream& stream, const char* name, uint32_t size) {
  TChunk::ReadBody(stream, name, size);
  if (DataSize() == 7) {
    Year = int16_t((uint16_t(Data()[0]) << 8) | Data()[1]);
    Month = Data()[2];
    Day = Data()[3];
    Hour = Data()[4];
    Minute = Data()[5];
    Second = Data()[6];
  }
  return true;
}

bool TChunktIME::WriteChunk(PngStream& stream) {
  SetDataSize(7);
  Data()[0] = uint8_t(uint16_t(Year) >> 8);
  Data()[1] = uint8_t(Year);
  Data()[2] = Month;
  Data()[3] = Day;
  Data()[4] = Hour;
  Data()[5] = Minute;
  Data()[6] = Second;
  return WriteFrame(stream);
}

std::unique_ptr<TChunk> TChunktIME::NewOfSameClass(PngImageCore* owner) const {
  return std::make_unique<TChunktIME>(owner);
}

// ---- tEXt and zTXt

void TChunktEXt::CopyFrom(const TChunk& source) {
  TChunk::CopyFrom(source);
  if (const auto* other = dynamic_cast<const TChunktEXt*>(&source)) {
    Keyword = other->Keyword;
    Text = other->Text;
  }
}

bool TChunktEXt::ReadBody(PngStream& stream, const char* name, uint32_t size) {
  TChunk::ReadBody(stream, name, size);
  if (DataSize() > 2) {
    const char* p = reinterpret_cast<const char*>(Data());
    const size_t n = DataSize();
    size_t k = 0;
    while (k < n && p[k] != 0) ++k;
    Keyword.assign(p, k);
    // Without a zero byte there is no text.
    Text = k < n ? std::string(p + k + 1, n - k - 1) : std::string();
  }
  return true;
}

bool TChunktEXt::WriteChunk(PngStream& stream) {
  SetDataSize(uint32_t(Keyword.size() + 1 + Text.size()));
  std::memcpy(Data(), Keyword.data(), Keyword.size());
  Data()[Keyword.size()] = 0;
  std::memcpy(Data() + Keyword.size() + 1, Text.data(), Text.size());
  return WriteFrame(stream);
}

std::unique_ptr<TChunk> TChunktEXt::NewOfSameClass(PngImageCore* owner) const {
  return std::make_unique<TChunktEXt>(owner);
}

bool TChunkzTXt::ReadBody(PngStream& stream, const char* name, uint32_t size) {
  TChunktEXt::ReadBody(stream, name, size);
  if (DataSize() >= 4) {
    const size_t n = DataSize();
    const uint8_t* p = Data();
    Text.clear();
    const size_t k = Keyword.size();
    if (k + 2 <= n && p[k + 1] == 0) {
      std::vector<uint8_t> out;
      std::string error;
      if (InflateBuffer(p + k + 2, n - k - 2, out, error, kMaxZtxtText))
        Text.assign(reinterpret_cast<const char*>(out.data()), out.size());
    }
  }
  return true;
}

bool TChunkzTXt::WriteChunk(PngStream& stream) {
  if (Text.empty()) Text = " ";
  std::vector<uint8_t> packed;
  std::string error;
  const int level = Owner() ? Owner()->DeflateLevel : 7;
  if (!DeflateBuffer(reinterpret_cast<const uint8_t*>(Text.data()), Text.size(), level, error,
                     packed))
    return false;
  SetDataSize(uint32_t(Keyword.size() + 2 + packed.size()));
  std::memcpy(Data(), Keyword.data(), Keyword.size());
  Data()[Keyword.size()] = 0;
  Data()[Keyword.size() + 1] = 0;
  std::memcpy(Data() + Keyword.size() + 2, packed.data(), packed.size());
  return WriteFrame(stream);
}

std::unique_ptr<TChunk> TChunkzTXt::NewOfSameClass(PngImageCore* owner) const {
  return std::make_unique<TChunkzTXt>(owner);
}
