// Image data decoding: chunks, filters, interlacing and every stored layout.
#include <gtest/gtest.h>

#include "pngtestutil.h"

using namespace pngtest;

namespace {

std::unique_ptr<PngImageCore> Load(const std::vector<uint8_t>& bytes) {
  auto png = std::make_unique<PngImageCore>();
  png->LoadFromBytes(bytes);
  return png;
}

std::vector<uint8_t> GreyPng(int w, int h, uint8_t depth, const std::vector<uint8_t>& raw,
                             uint8_t type = 0, std::vector<uint8_t> plte = {}) {
  PngBuilder b;
  b.Chunk("IHDR", Ihdr(uint32_t(w), uint32_t(h), depth, type));
  if (!plte.empty()) b.Chunk("PLTE", plte);
  b.Chunk("IDAT", Deflate(raw)).Chunk("IEND", {});
  return b.Bytes();
}

}  // namespace

TEST(PngDecode, RgbaImageStoresBottomUpRowsAndAlphaRows) {
  PngImageCore png;
  png.LoadFromBytes(RgbaPng(32, 32));
  TChunkIHDR* h = png.HeaderChunk();
  EXPECT_EQ(h->BitCount(), 24);
  EXPECT_EQ(h->bytesPerRow, 96u);
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      const uint32_t p = TestPixel(x, y);
      const uint8_t* dib = h->pixels.data() + size_t(31 - y) * 96 + x * 3;
      ASSERT_EQ(dib[0], uint8_t(p >> 16));
      ASSERT_EQ(dib[1], uint8_t(p >> 8));
      ASSERT_EQ(dib[2], uint8_t(p));
      ASSERT_EQ(h->alpha[size_t(y) * 32 + x], uint8_t(p >> 24));
      ASSERT_EQ(png.ReadPixel(x, y), p & 0xFFFFFF);
    }
  }
  EXPECT_EQ(png.GetTransparencyKind(), tkPartial);
}

TEST(PngDecode, SplitImageDataDecodesTheSameAndChecksEveryChunkCrc) {
  auto one = Load(RgbaPng(32, 32, 1));
  std::vector<uint8_t> three = RgbaPng(32, 32, 3);
  auto split = Load(three);
  EXPECT_EQ(split->HeaderChunk()->pixels, one->HeaderChunk()->pixels);
  EXPECT_EQ(split->HeaderChunk()->alpha, one->HeaderChunk()->alpha);
  auto bytes = Load(RgbaPng(7, 5, 1000));  // one-byte chunks
  EXPECT_EQ(bytes->ReadPixel(6, 4), TestPixel(6, 4) & 0xFFFFFF);
  // A corrupted byte in the second image-data chunk.
  size_t at = 8, seen = 0;
  while (at < three.size()) {
    const uint32_t len = (uint32_t(three[at]) << 24) | (three[at + 1] << 16) | (three[at + 2] << 8) | three[at + 3];
    if (std::memcmp(&three[at + 4], "IDAT", 4) == 0 && ++seen == 2) {
      three[at + 8 + len / 2] ^= 0x10;
      break;
    }
    at += 12 + len;
  }
  PngImageCore bad;
  EXPECT_THROW(bad.LoadFromBytes(three), EPngInvalidCRC);
}

TEST(PngDecode, InterlacedImageEqualsItsPlainTwin) {
  PngImageCore plain;
  plain.LoadFromBytes(RgbaPng(100, 100));
  plain.Interlacing = 1;
  PngImageCore interlaced;
  interlaced.LoadFromBytes(plain.SaveToBytes());
  EXPECT_EQ(interlaced.HeaderChunk()->InterlaceMethod, 1);
  EXPECT_EQ(interlaced.HeaderChunk()->pixels, plain.HeaderChunk()->pixels);
  EXPECT_EQ(interlaced.HeaderChunk()->alpha, plain.HeaderChunk()->alpha);
}

TEST(PngDecode, OneByOneInterlacedUsesOnlyTheFirstPass) {
  PngBuilder b;
  b.Chunk("IHDR", Ihdr(1, 1, 8, 2, 0, 0, 1)).Chunk("IDAT", Deflate({0, 1, 2, 3})).Chunk("IEND", {});
  EXPECT_EQ(Load(b.Bytes())->ReadPixel(0, 0), 0x030201u);
}

TEST(PngDecode, TwoBitGreyShowsFourLevels) {
  auto png = Load(GreyPng(4, 1, 2, {0, 0x1B}));  // samples 0 1 2 3
  EXPECT_EQ(png->HeaderChunk()->BitCount(), 4);
  const uint32_t levels[4] = {0, 85, 170, 255};
  for (int x = 0; x < 4; ++x) EXPECT_EQ(png->ReadPixel(x, 0), levels[x] * 0x010101u) << x;
  EXPECT_EQ(png->RowData(0)[0], 0x05);  // v x 5 in 4-bit indices
  EXPECT_EQ(png->RowData(0)[1], 0xAF);
}

TEST(PngDecode, TwoBitPaletteStoresFourBitIndices) {
  auto png = Load(GreyPng(3, 1, 2, {0, 0x24}, 3, {10, 0, 0, 20, 0, 0, 30, 0, 0}));
  EXPECT_EQ(png->ReadPixel(0, 0), 10u);
  EXPECT_EQ(png->ReadPixel(1, 0), 30u);
  EXPECT_EQ(png->ReadPixel(2, 0), 20u);
}

TEST(PngDecode, SixteenBitSamplesKeepTheHighByte) {
  PngBuilder b;
  b.Chunk("IHDR", Ihdr(1, 1, 16, 2)).Chunk("IDAT", Deflate({0, 0x12, 0xFF, 0x34, 0x01, 0x56, 0x80})).Chunk("IEND", {});
  EXPECT_EQ(Load(b.Bytes())->ReadPixel(0, 0), 0x563412u);
  PngBuilder g;
  g.Chunk("IHDR", Ihdr(2, 1, 16, 4)).Chunk("IDAT", Deflate({0, 0xAB, 1, 0x7F, 2, 0x01, 3, 0x02, 4})).Chunk("IEND", {});
  auto ga = Load(g.Bytes());
  EXPECT_EQ(ga->ReadPixel(0, 0), 0xABABABu);
  EXPECT_EQ(ga->AlphaRow(0)[0], 0x7F);
  EXPECT_EQ(ga->AlphaRow(0)[1], 0x02);
}

TEST(PngDecode, FiltersIncludingPaethOnTheFirstRow) {
  // Grey 8-bit, 3 x 2: row 0 Paeth (above = 0, so left), row 1 Average.
  const std::vector<uint8_t> raw = {4, 10, 5, 5, 3, 20, 4, 250};
  auto png = Load(GreyPng(3, 2, 8, raw));
  EXPECT_EQ(png->ReadPixel(0, 0), 10u * 0x010101u);
  EXPECT_EQ(png->ReadPixel(1, 0), 15u * 0x010101u);
  EXPECT_EQ(png->ReadPixel(2, 0), 20u * 0x010101u);
  EXPECT_EQ(png->ReadPixel(0, 1), 25u * 0x010101u);                 // 20 + 10/2
  EXPECT_EQ(png->ReadPixel(1, 1), uint32_t(4 + (15 + 25) / 2) * 0x010101u);
  EXPECT_EQ(png->ReadPixel(2, 1), uint32_t((250 + (20 + 24) / 2) & 0xFF) * 0x010101u);
}

TEST(PngDecode, OneLargeImageDataChunkIsReadToItsEnd) {
  // More than 65535 compressed bytes in one chunk: the reader must pass the whole chunk.
  const int w = 256, h = 300;
  std::vector<uint8_t> raw;
  uint32_t seed = 1;
  for (int y = 0; y < h; ++y) {
    raw.push_back(0);
    for (int x = 0; x < w * 3; ++x) {
      seed = seed * 1103515245 + 12345;
      raw.push_back(uint8_t(seed >> 16));
    }
  }
  const std::vector<uint8_t> z = Deflate(raw);
  ASSERT_GT(z.size(), 65535u * 3);
  PngBuilder b;
  b.Chunk("IHDR", Ihdr(w, h, 8, 2)).Chunk("IDAT", z).Chunk("IEND", {});
  auto png = Load(b.Bytes());
  const uint8_t* last = &raw[size_t(h - 1) * (w * 3 + 1) + 1 + (w - 1) * 3];
  EXPECT_EQ(png->ReadPixel(w - 1, h - 1), uint32_t(last[0]) | (last[1] << 8) | (last[2] << 16));
}

TEST(PngDecode, EmptyImageDataChunksBetweenPartsAreCrossed) {
  const std::vector<uint8_t> z = Deflate(RgbaRows(4, 4, TestPixel));
  PngBuilder b;
  b.Chunk("IHDR", Ihdr(4, 4, 8, 6));
  b.Chunk("IDAT", std::vector<uint8_t>(z.begin(), z.begin() + 10));
  b.Chunk("IDAT", {});
  b.Chunk("IDAT", std::vector<uint8_t>(z.begin() + 10, z.end()));
  b.Chunk("IEND", {});
  EXPECT_EQ(Load(b.Bytes())->ReadPixel(3, 3), TestPixel(3, 3) & 0xFFFFFF);
}

TEST(PngDecode, ShortImageDataLeavesTheRemainingRowsZero) {
  // The zlib stream holds one row of two: the second stays zero without an exception.
  PngBuilder b;
  b.Chunk("IHDR", Ihdr(2, 2, 8, 0)).Chunk("IDAT", Deflate({0, 9, 9})).Chunk("IEND", {});
  auto png = Load(b.Bytes());
  EXPECT_EQ(png->ReadPixel(1, 0), 0x090909u);
  EXPECT_EQ(png->ReadPixel(1, 1), 0u);
}

TEST(PngDecode, GreyImagesGetAGammaCorrectedRamp) {
  PngBuilder b;
  b.Chunk("IHDR", Ihdr(2, 1, 4, 0)).Chunk("gAMA", {0, 1, 0x86, 0xA0}).Chunk("IDAT", Deflate({0, 0x3F})).Chunk("IEND", {});
  auto png = Load(b.Bytes());
  const uint8_t* entry = png->HeaderChunk()->bitmapInfo.colors[3];
  EXPECT_EQ(entry[0], png->GammaTable[51]);
  EXPECT_EQ(png->ReadPixel(0, 0), uint32_t(png->GammaTable[51]) * 0x010101u);
  EXPECT_EQ(png->ReadPixel(1, 0), 0xFFFFFFu);
}
