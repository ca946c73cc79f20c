// The portable core of the PNG picture: a list of chunks, the in-memory image of its header
// chunk, reading, writing and pixel access. No window code: TPngPicture (pngpicture.h) adds it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "pngmessages.h"
#include "pngstream.h"

class PngImageCore;
class TChunkIHDR;

// Colour value: red in the low byte, then green, then blue.
using TPngColor = uint32_t;

// Header of a device-independent bitmap, laid out as the platform's (40 bytes).
struct PngBitmapInfoHeader {
  uint32_t biSize;
  int32_t biWidth;
  int32_t biHeight;
  uint16_t biPlanes;
  uint16_t biBitCount;
  uint32_t biCompression;
  uint32_t biSizeImage;
  int32_t biXPelsPerMeter;
  int32_t biYPelsPerMeter;
  uint32_t biClrUsed;
  uint32_t biClrImportant;
};
static_assert(sizeof(PngBitmapInfoHeader) == 40);

// Bitmap header and 256 colour entries (blue, green, red, 0).
struct PngBitmapInfo {
  PngBitmapInfoHeader header;
  uint8_t colors[256][4];
};
static_assert(sizeof(PngBitmapInfo) == 40 + 1024);

uint32_t UpdateCrc(uint32_t crc, const uint8_t* bytes, size_t count);

class TChunk {
 public:
  explicit TChunk(PngImageCore* owner);
  virtual ~TChunk() = default;
  TChunk(const TChunk&) = delete;
  TChunk& operator=(const TChunk&) = delete;

  // The class's chunk type ("IHDR"); empty for the generic chunk.
  virtual const char* ChunkType() const { return ""; }
  virtual void CopyFrom(const TChunk& source);
  // Reads the body after the length and the name; false ends the chunk loop.
  virtual bool ReadBody(PngStream& stream, const char* name, uint32_t size);
  virtual bool WriteChunk(PngStream& stream);
  // A new chunk of the same class.
  virtual std::unique_ptr<TChunk> NewOfSameClass(PngImageCore* owner) const;
  // The chunk as the image header, or null (a pixel access asks for the header every time).
  virtual TChunkIHDR* AsHeader() { return nullptr; }

  const uint8_t* Data() const { return data_.data(); }
  uint8_t* Data() { return data_.data(); }
  uint32_t DataSize() const { return static_cast<uint32_t>(data_.size() - 1); }
  void SetDataSize(uint32_t size);
  std::string Name() const { return std::string(name_, 4); }
  void SetName(const char* name);
  // Sets the name from the class's chunk type (constructors cannot call the virtual).
  void InitName();
  PngImageCore* Owner() const { return owner_; }
  int IndexInOwner() const;
  TChunkIHDR* OwnerHeader() const;

 protected:
  bool WriteFrame(PngStream& stream);

 private:
  PngImageCore* owner_;
  char name_[4] = {0, 0, 0, 0};
  std::vector<uint8_t> data_;  // always one byte longer than the data
};

class TChunkIEND : public TChunk {
 public:
  using TChunk::TChunk;
  const char* ChunkType() const override { return "IEND"; }
  std::unique_ptr<TChunk> NewOfSameClass(PngImageCore* owner) const override;
};

class TChunkIHDR : public TChunk {
 public:
  explicit TChunkIHDR(PngImageCore* owner);
  const char* ChunkType() const override { return "IHDR"; }
  TChunkIHDR* AsHeader() override { return this; }
  void CopyFrom(const TChunk& source) override;
  bool ReadBody(PngStream& stream, const char* name, uint32_t size) override;
  bool WriteChunk(PngStream& stream) override;
  std::unique_ptr<TChunk> NewOfSameClass(PngImageCore* owner) const override;

  // Builds the bitmap info and zero-filled pixel memory for the header values.
  void PrepareImage();
  void FreeImage();
  // True when the colour type and bit depth are ones the decoder converts.
  bool Supported() const;
  int BitCount() const { return bitmapInfo.header.biBitCount; }
  bool HasPixels() const { return !pixels.empty(); }

  int32_t Width = 0;
  int32_t Height = 0;
  uint8_t BitDepth = 0;
  uint8_t ColorType = 0;
  uint8_t CompressionMethod = 0;
  uint8_t FilterMethod = 0;
  uint8_t InterlaceMethod = 0;

  bool hasPalette = false;
  PngBitmapInfo bitmapInfo{};
  uint32_t bytesPerRow = 0;
  std::vector<uint8_t> pixels;  // bottom-up rows, each padded to 4 bytes
  std::vector<uint8_t> alpha;   // top row first, Width bytes per row (types 4 and 6)
};

class TChunkIDAT : public TChunk {
 public:
  using TChunk::TChunk;
  const char* ChunkType() const override { return "IDAT"; }
  bool ReadBody(PngStream& stream, const char* name, uint32_t size) override;
  bool WriteChunk(PngStream& stream) override;
  std::unique_ptr<TChunk> NewOfSameClass(PngImageCore* owner) const override;
};

class TChunkPLTE : public TChunk {
 public:
  using TChunk::TChunk;
  const char* ChunkType() const override { return "PLTE"; }
  void CopyFrom(const TChunk& source) override;
  bool ReadBody(PngStream& stream, const char* name, uint32_t size) override;
  bool WriteChunk(PngStream& stream) override;
  std::unique_ptr<TChunk> NewOfSameClass(PngImageCore* owner) const override;
  // Stored colour entry (blue in the low byte); EPngError 65265 beyond the count.
  uint32_t EntryColor(int index) const;

  int32_t count = 0;
};

class TChunkgAMA : public TChunk {
 public:
  explicit TChunkgAMA(PngImageCore* owner);
  const char* ChunkType() const override { return "gAMA"; }
  void CopyFrom(const TChunk& source) override;
  bool ReadBody(PngStream& stream, const char* name, uint32_t size) override;
  std::unique_ptr<TChunk> NewOfSameClass(PngImageCore* owner) const override;
  uint32_t Gamma();
  void SetGamma(uint32_t value);
};

class TChunktRNS : public TChunk {
 public:
  using TChunk::TChunk;
  const char* ChunkType() const override { return "tRNS"; }
  void CopyFrom(const TChunk& source) override;
  bool ReadBody(PngStream& stream, const char* name, uint32_t size) override;
  bool WriteChunk(PngStream& stream) override;
  std::unique_ptr<TChunk> NewOfSameClass(PngImageCore* owner) const override;
  TPngColor KeyColor() const;
  void SetKeyColor(TPngColor color);

  bool singleKey = false;
  uint8_t transparency[256] = {};
};

class TChunktIME : public TChunk {
 public:
  using TChunk::TChunk;
  const char* ChunkType() const override { return "tIME"; }
  bool ReadBody(PngStream& stream, const char* name, uint32_t size) override;
  bool WriteChunk(PngStream& stream) override;
  std::unique_ptr<TChunk> NewOfSameClass(PngImageCore* owner) const override;

  int16_t Year = 0;
  uint8_t Month = 0, Day = 0, Hour = 0, Minute = 0, Second = 0;
};

class TChunktEXt : public TChunk {
 public:
  using TChunk::TChunk;
  const char* ChunkType() const override { return "tEXt"; }
  void CopyFrom(const TChunk& source) override;
  bool ReadBody(PngStream& stream, const char* name, uint32_t size) override;
  bool WriteChunk(PngStream& stream) override;
  std::unique_ptr<TChunk> NewOfSameClass(PngImageCore* owner) const override;

  std::string Keyword;
  std::string Text;
};

class TChunkzTXt : public TChunktEXt {
 public:
  using TChunktEXt::TChunktEXt;
  const char* ChunkType() const override { return "zTXt"; }
  bool ReadBody(PngStream& stream, const char* name, uint32_t size) override;
  bool WriteChunk(PngStream& stream) override;
  std::unique_ptr<TChunk> NewOfSameClass(PngImageCore* owner) const override;
};

// Chunk class registry.
using PngChunkFactory = std::unique_ptr<TChunk> (*)(PngImageCore* owner);
void RegisterChunkClass(const char* type, PngChunkFactory factory);
void RegisterStandardChunks();
std::unique_ptr<TChunk> CreateChunkForType(PngImageCore* owner, const char* name);
void ReleaseChunkClasses();

class TPngPointerList {
 public:
  explicit TPngPointerList(PngImageCore* owner) : owner_(owner) {}
  virtual ~TPngPointerList() = default;
  virtual void* Extract(void* item);
  void Append(void* item);
  void* ItemAt(int index) const;
  void PutAt(int index, void* item);
  void SetCount(int n);
  void InsertAt(void* item, int index);
  int Count() const { return static_cast<int>(items_.size()); }
  PngImageCore* Owner() const { return owner_; }

 private:
  PngImageCore* owner_;
  std::vector<void*> items_;
};

class TPngChunkList : public TPngPointerList {
 public:
  using TPngPointerList::TPngPointerList;
  ~TPngChunkList() override { Clear(); }
  TChunk* Item(int index) const { return static_cast<TChunk*>(ItemAt(index)); }
  // Takes ownership.
  void Add(std::unique_ptr<TChunk> chunk) { Append(chunk.release()); }
  void RemoveAndFree(TChunk* chunk);
  void Clear();
  template <class T>
  T* FindByClass() const {
    for (int i = 0; i < Count(); ++i) {
      if (auto* found = dynamic_cast<T*>(Item(i))) return found;
    }
    return nullptr;
  }
  template <class T>
  T* AddAncillary() {
    std::unique_ptr<T> chunk = std::make_unique<T>(Owner());
    chunk->InitName();
    T* raw = chunk.get();
    InsertAncillary(std::move(chunk));
    return raw;
  }

 private:
  void InsertAncillary(std::unique_ptr<TChunk> chunk);
};

enum TRowFilter : uint8_t { rfNone = 1, rfSub = 2, rfUp = 4, rfAverage = 8, rfPaeth = 16 };
enum TransparencyKind { tkNone, tkBit, tkPartial };

// Row geometry of the header: row bytes without the filter byte, bytes per complete pixel.
struct RowLayout {
  uint32_t rowBytes = 0;
  uint32_t filterDistance = 0;
};
RowLayout ComputeRowLayout(const TChunkIHDR* header, uint32_t width);

// Largest pixel memory (pixel rows and alpha rows) an image may take.
constexpr uint64_t kPngMaxImageBytes = 256ull * 1024 * 1024;

class PngImageCore {
 public:
  PngImageCore();
  virtual ~PngImageCore();
  PngImageCore(const PngImageCore&) = delete;
  PngImageCore& operator=(const PngImageCore&) = delete;

  void LoadFromStream(PngStream& stream);
  void SaveToStream(PngStream& stream);
  void LoadFromBytes(const std::vector<uint8_t>& bytes);
  std::vector<uint8_t> SaveToBytes();

  bool GetEmpty() const { return chunks_.Count() == 0; }
  int GetWidth() const;
  int GetHeight() const;
  void SetWidth(int value);
  void SetHeight(int value);
  bool GetTransparent() const;
  TransparencyKind GetTransparencyKind() const;
  TPngColor KeyColor() const;

  TChunkIHDR* HeaderChunk() const;
  bool HasHeader() const;
  TPngChunkList& Chunks() { return chunks_; }
  const TPngChunkList& Chunks() const { return chunks_; }

  uint8_t* RowData(int y) const;
  uint8_t* AlphaRow(int y) const;
  virtual TPngColor ReadPixel(int x, int y) const;
  virtual void WritePixel(int x, int y, TPngColor color);
  void AddAlphaChannel();

  // Copies another picture: settings, chunks and gamma tables.
  void CopyFromPng(const PngImageCore& source);

  // Resets the gamma tables to identity and frees every chunk.
  void Clear();

  uint8_t GammaTable[256];
  uint8_t InverseGammaTable[256];
  uint8_t RowFilters = rfSub;
  uint8_t DeflateLevel = 7;
  uint8_t Interlacing = 0;
  uint32_t IdatLimit() const { return idatLimit_; }
  void SetIdatLimit(uint32_t value);

  // Releases a platform palette built from the colour entries (when the image is prepared).
  virtual void DeleteCachedPalette() {}

 private:
  uint32_t idatLimit_ = 65535;
  TPngChunkList chunks_;
};

// Nearest colour entry of an image (first of equal distance), as the palette search does.
int NearestColorIndex(const PngBitmapInfo& info, TPngColor color);

// Blends the image over 32-bit top-down destination pixels (blue, green, red, unused) of the
// image's size with its alpha: c = (s * a + c * (255 - a) + 255) >> 8 per channel. Colour
// types 2/6 and 4 use their alpha rows, palette images their tRNS bytes (EPngError 65265 for an
// index beyond the palette). Formats the decoder does not convert leave the pixels unchanged.
void BlendOver(const PngImageCore& png, uint8_t* pixels, int stride);
