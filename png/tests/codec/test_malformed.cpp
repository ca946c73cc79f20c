// Malformed input: one table of streams and the exception class and message each raises.
#include <gtest/gtest.h>

#include <functional>
#include <typeinfo>

#include "pngtestutil.h"

using namespace pngtest;

namespace {

const std::vector<uint8_t> kGreyRows = {0, 1, 2, 0, 3, 4};  // 2 x 2 grey 8-bit

PngBuilder Start(std::vector<uint8_t> ihdr = Ihdr(2, 2, 8, 0)) {
  PngBuilder b;
  b.Chunk("IHDR", ihdr);
  return b;
}

std::vector<uint8_t> Finish(PngBuilder b) {
  b.Chunk("IDAT", Deflate(kGreyRows)).Chunk("IEND", {});
  return b.Bytes();
}

struct Case {
  const char* what;
  std::function<std::vector<uint8_t>()> make;
  const std::type_info* type;  // nullptr: loads
  int id;
};

template <class E>
const std::type_info* Type() {
  return &typeid(E);
}

std::vector<Case> Cases() {
  return {
      {"valid", [] { return Finish(Start()); }, nullptr, 0},
      {"bad signature", [] { auto v = Finish(Start()); v[3] = 'g'; return v; }, Type<EPNGInvalidFileHeader>(), 65294},
      {"stream shorter than the signature", [] { return std::vector<uint8_t>{137, 80, 78}; }, Type<EPNGInvalidFileHeader>(), 65294},
      {"IHDR not first", [] { PngBuilder b; b.Chunk("gAMA", {0, 0, 0xB1, 0x8F}).Chunk("IHDR", Ihdr(2, 2, 8, 0)); return Finish(b); },
       Type<EPNGIHDRNotFirst>(), 65295},
      {"IHDR of 12 bytes", [] { auto h = Ihdr(2, 2, 8, 0); h.pop_back(); return Finish(Start(h)); }, Type<EPngInvalidIHDR>(), 65290},
      {"IHDR of 14 bytes loads", [] { auto h = Ihdr(2, 2, 8, 0); h.push_back(0); return Finish(Start(h)); }, nullptr, 0},
      {"width 0", [] { return Finish(Start(Ihdr(0, 2, 8, 0))); }, Type<EPngInvalidIHDR>(), 65290},
      {"height 0", [] { return Finish(Start(Ihdr(2, 0, 8, 0))); }, Type<EPngInvalidIHDR>(), 65290},
      {"width beyond the limit", [] { return Finish(Start(Ihdr(65536, 2, 8, 0))); }, Type<EPNGSizeExceeds>(), 65264},
      {"height beyond 2^31", [] { return Finish(Start(Ihdr(2, 0x80000001u, 8, 0))); }, Type<EPNGSizeExceeds>(), 65264},
      {"unknown compression", [] { return Finish(Start(Ihdr(2, 2, 8, 0, 1))); }, Type<EPNGUnknownCompression>(), 65267},
      {"unknown interlace", [] { return Finish(Start(Ihdr(2, 2, 8, 0, 0, 0, 2))); }, Type<EPNGUnknownInterlace>(), 65268},
      {"bad CRC in IHDR", [] { PngBuilder b; b.Chunk("IHDR", Ihdr(2, 2, 8, 0), true); return Finish(b); }, Type<EPngInvalidCRC>(), 65289},
      {"bad CRC in an ancillary chunk", [] { auto b = Start(); b.Chunk("pHYs", {0, 0, 0, 1, 0, 0, 0, 1, 0}, true); return Finish(b); },
       Type<EPngInvalidCRC>(), 65289},
      {"bad CRC in the image data", [] { auto b = Start(); b.Chunk("IDAT", Deflate(kGreyRows), true).Chunk("IEND", {}); return b.Bytes(); },
       Type<EPngInvalidCRC>(), 65289},
      {"unknown critical chunk", [] { auto b = Start(); b.Chunk("ABCD", {1}); return Finish(b); }, Type<EPNGUnknownCriticalChunk>(), 65266},
      {"palette of 4 bytes", [] { PngBuilder b = Start(Ihdr(2, 2, 8, 3)); b.Chunk("PLTE", {1, 2, 3, 4}); return Finish(b); },
       Type<EPNGInvalidPalette>(), 65293},
      {"palette of 257 entries", [] { PngBuilder b = Start(Ihdr(2, 2, 8, 3)); b.Chunk("PLTE", std::vector<uint8_t>(771, 1)); return Finish(b); },
       Type<EPNGInvalidPalette>(), 65293},
      {"tRNS of 257 bytes", [] { auto b = Start(Ihdr(2, 2, 8, 3)); b.Chunk("PLTE", {1, 2, 3}).Chunk("tRNS", std::vector<uint8_t>(257, 1)); return Finish(b); },
       Type<EPNGInvalidPalette>(), 65293},
      {"cut zlib data, then IEND", [] { auto b = Start(); auto z = Deflate(kGreyRows); z.resize(4); b.Chunk("IDAT", z).Chunk("IEND", {}); return b.Bytes(); },
       Type<EPNGMissingMultipleIDAT>(), 65291},
      {"bad zlib data", [] { auto b = Start(); b.Chunk("IDAT", {0x78, 0x9C, 0xFF, 0xFF, 0xFF, 0xFF}).Chunk("IEND", {}); return b.Bytes(); },
       Type<EPNGZLIBError>(), 65292},
      {"zlib data needing a dictionary", [] { auto b = Start(); b.Chunk("IDAT", {0x78, 0xBB, 0, 0, 0, 1, 3, 0}).Chunk("IEND", {}); return b.Bytes(); },
       Type<EPNGZLIBError>(), 65292},
      {"stream ends after IHDR", [] { return Start().Bytes(); }, Type<EPngUnexpectedEnd>(), 65270},
      {"stream ends inside a length", [] { auto v = Start().Bytes(); v.push_back(0); v.push_back(0); return v; }, Type<EPngUnexpectedEnd>(), 65270},
      {"no image data", [] { auto b = Start(); b.Chunk("IEND", {}); return b.Bytes(); }, Type<EPNGNoImageData>(), 65271},
      {"chunk length above 2^31 - 1", [] { auto b = Start(); b.ChunkWithLength("tEXt", 0x80000000u, {1, 2, 3}); return b.Bytes(); },
       Type<EPngUnexpectedEnd>(), 65270},
      {"chunk body past the end", [] { auto b = Start(); b.ChunkWithLength("tEXt", 0x7FFFFFFFu, {1, 2, 3}); return b.Bytes(); },
       Type<EPngInvalidCRC>(), 65289},
      {"image data length past the end", [] { auto b = Start(); b.ChunkWithLength("IDAT", 0x7FFFFFF0u, Deflate(kGreyRows)); return b.Bytes(); },
       Type<EPngInvalidCRC>(), 65289},
      {"image data followed by a bad second chunk", [] {
         auto z = Deflate(kGreyRows);
         auto b = Start();
         b.Chunk("IDAT", std::vector<uint8_t>(z.begin(), z.begin() + 3));
         b.Chunk("IDAT", std::vector<uint8_t>(z.begin() + 3, z.end()), true).Chunk("IEND", {});
         return b.Bytes();
       }, Type<EPngInvalidCRC>(), 65289},
      {"header too large for memory", [] { return Finish(Start(Ihdr(65535, 65535, 16, 6))); }, Type<EPNGOutMemory>(), 65275},
      {"large header within the memory limit", [] { return Start(Ihdr(4096, 4096, 8, 2)).Chunk("IDAT", Deflate({0})).Chunk("IEND", {}).Bytes(); },
       nullptr, 0},
      {"colour type 5 loads blank", [] { return Finish(Start(Ihdr(2, 2, 8, 5))); }, nullptr, 0},
      {"bit depth 7 loads blank", [] { return Finish(Start(Ihdr(2, 2, 7, 0))); }, nullptr, 0},
      {"palette image of 16 bits loads blank", [] { return Finish(Start(Ihdr(2, 2, 16, 3))); }, nullptr, 0},
  };
}

}  // namespace

TEST(PngMalformed, EachCaseRaisesItsClassAndMessage) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.what);
    PngImageCore png;
    try {
      png.LoadFromBytes(c.make());
      EXPECT_EQ(c.type, nullptr) << "loaded";
      if (!c.type) {
        EXPECT_NO_THROW(png.ReadPixel(1, 1));
        PngImageCore again;
        EXPECT_NO_THROW(again.LoadFromBytes(png.SaveToBytes()));
      }
    } catch (const PngException& e) {
      ASSERT_NE(c.type, nullptr) << e.what();
      EXPECT_EQ(typeid(e), *c.type) << e.what();
      EXPECT_EQ(e.MessageId(), c.id);
      EXPECT_EQ(std::string(e.what()).rfind(PngMessageText(c.id), 0), 0u);
    }
    // A failed load leaves a consistent object.
    EXPECT_NO_THROW(png.GetEmpty());
  }
}

TEST(PngMalformed, FailedLoadKeepsTheChunksReadSoFar) {
  auto b = Start();
  b.Chunk("pHYs", {0, 0, 0, 1, 0, 0, 0, 1, 0}, true);
  PngImageCore png;
  EXPECT_THROW(png.LoadFromBytes(Finish(b)), EPngInvalidCRC);
  ASSERT_EQ(png.Chunks().Count(), 2);
  EXPECT_EQ(png.Chunks().Item(1)->Name(), "pHYs");
}

TEST(PngMalformed, BlankImagesGuardEveryAccess) {
  PngImageCore png;
  png.LoadFromBytes(Finish(Start(Ihdr(2, 2, 8, 5))));
  EXPECT_FALSE(png.HeaderChunk()->HasPixels());
  EXPECT_EQ(png.ReadPixel(0, 0), 0u);
  png.WritePixel(0, 0, 0xFFFFFF);
  EXPECT_EQ(png.RowData(0), nullptr);
  EXPECT_EQ(png.AlphaRow(0), nullptr);
  EXPECT_NO_THROW(png.AddAlphaChannel());
  std::vector<uint8_t> dst(16, 7);
  BlendOver(png, dst.data(), 8);
  EXPECT_EQ(dst, std::vector<uint8_t>(16, 7));
}
