// The writer: chunk order, image-data chunk sizes, filter choice and the round trip.
#include <gtest/gtest.h>

#include "pngtestutil.h"

using namespace pngtest;

namespace {

struct ChunkView {
  std::string name;
  std::vector<uint8_t> data;
};

std::vector<ChunkView> Chunks(const std::vector<uint8_t>& file) {
  std::vector<ChunkView> out;
  size_t at = 8;
  while (at + 12 <= file.size()) {
    const uint32_t len = (uint32_t(file[at]) << 24) | (file[at + 1] << 16) | (file[at + 2] << 8) | file[at + 3];
    ChunkView c{std::string(reinterpret_cast<const char*>(&file[at + 4]), 4),
                std::vector<uint8_t>(file.begin() + long(at + 8), file.begin() + long(at + 8 + len))};
    out.push_back(c);
    at += 12 + len;
  }
  return out;
}

std::vector<uint8_t> Inflated(const std::vector<ChunkView>& chunks) {
  std::vector<uint8_t> z;
  for (const auto& c : chunks)
    if (c.name == "IDAT") z.insert(z.end(), c.data.begin(), c.data.end());
  std::vector<uint8_t> out(64 << 20);
  uLongf size = uLongf(out.size());
  EXPECT_EQ(uncompress(out.data(), &size, z.data(), uLong(z.size())), Z_OK);
  out.resize(size);
  return out;
}

// Filter bytes of a non-interlaced image's rows.
std::vector<int> FilterBytes(const std::vector<uint8_t>& raw, size_t rowBytes) {
  std::vector<int> f;
  for (size_t at = 0; at < raw.size(); at += rowBytes + 1) f.push_back(raw[at]);
  return f;
}

std::vector<uint8_t> GreyRows(int w, int h, uint8_t value) {
  std::vector<uint8_t> raw;
  for (int y = 0; y < h; ++y) {
    raw.push_back(0);
    for (int x = 0; x < w; ++x) raw.push_back(value);
  }
  return raw;
}

}  // namespace

TEST(PngWriter, DefaultSaveKeepsChunkOrderSplitsDataAndFiltersWithSub) {
  // Noise does not compress: several image-data chunks of 65535 bytes.
  const int w = 200, h = 200;
  PngBuilder b;
  std::vector<uint8_t> raw;
  uint32_t seed = 7;
  for (int y = 0; y < h; ++y) {
    raw.push_back(0);
    for (int x = 0; x < w * 4; ++x) {
      seed = seed * 1664525 + 1013904223;
      raw.push_back(uint8_t(seed >> 24));
    }
  }
  b.Chunk("IHDR", Ihdr(w, h, 8, 6)).Chunk("tEXt", {'a', 0, 'b'}).Chunk("IDAT", Deflate(raw)).Chunk("IEND", {});
  PngImageCore png;
  png.LoadFromBytes(b.Bytes());
  const std::vector<uint8_t> saved = png.SaveToBytes();
  ASSERT_EQ(std::vector<uint8_t>(saved.begin(), saved.begin() + 8),
            (std::vector<uint8_t>{137, 80, 78, 71, 13, 10, 26, 10}));
  const std::vector<ChunkView> chunks = Chunks(saved);
  ASSERT_GE(chunks.size(), 6u);
  EXPECT_EQ(chunks[0].name, "IHDR");
  EXPECT_EQ(chunks[1].name, "tEXt");
  size_t idat = 0;
  for (size_t i = 2; i + 1 < chunks.size(); ++i) {
    EXPECT_EQ(chunks[i].name, "IDAT");
    if (i + 2 < chunks.size()) {
      EXPECT_EQ(chunks[i].data.size(), 65535u);
    }
    ++idat;
  }
  EXPECT_GE(idat, 3u);
  EXPECT_EQ(chunks.back().name, "IEND");
  for (int f : FilterBytes(Inflated(chunks), w * 4)) ASSERT_EQ(f, 1);
  PngImageCore again;
  again.LoadFromBytes(saved);
  EXPECT_EQ(again.HeaderChunk()->pixels, png.HeaderChunk()->pixels);
  EXPECT_EQ(again.HeaderChunk()->alpha, png.HeaderChunk()->alpha);
}

TEST(PngWriter, FilterChoice) {
  struct Row {
    uint8_t filters;
    int width;
    int expected;
  };
  const Row rows[] = {
      {rfNone | rfSub | rfUp | rfAverage | rfPaeth, 16, 0},  // constant rows score alike: None first
      {rfSub | rfUp, 2, 0},                                     // two-byte rows score 0: None
      {rfUp, 16, 2},                                            // one filter: always it
      {0, 16, 0},
      {rfNone, 16, 0},
  };
  for (const Row& r : rows) {
    PngBuilder b;
    b.Chunk("IHDR", Ihdr(uint32_t(r.width), 3, 8, 0)).Chunk("IDAT", Deflate(GreyRows(r.width, 3, 77))).Chunk("IEND", {});
    PngImageCore png;
    png.LoadFromBytes(b.Bytes());
    png.RowFilters = r.filters;
    const std::vector<uint8_t> saved = png.SaveToBytes();
    for (int f : FilterBytes(Inflated(Chunks(saved)), size_t(r.width))) EXPECT_EQ(f, r.expected) << int(r.filters);
    PngImageCore again;
    again.LoadFromBytes(saved);
    EXPECT_EQ(again.ReadPixel(r.width - 1, 2), 77u * 0x010101u);
  }
  // A ramp scores best with Sub among Sub and Up.
  std::vector<uint8_t> ramp;
  for (int y = 0; y < 2; ++y) {
    ramp.push_back(0);
    for (int x = 0; x < 16; ++x) ramp.push_back(uint8_t(x * 3 + y * 40));
  }
  PngBuilder b;
  b.Chunk("IHDR", Ihdr(16, 2, 8, 0)).Chunk("IDAT", Deflate(ramp)).Chunk("IEND", {});
  PngImageCore png;
  png.LoadFromBytes(b.Bytes());
  png.RowFilters = rfSub | rfUp | rfPaeth;
  EXPECT_EQ(FilterBytes(Inflated(Chunks(png.SaveToBytes())), 16), (std::vector<int>{1, 1}));
}

TEST(PngWriter, UnknownChunksAreWrittenBackUnchangedInPlace) {
  const std::vector<uint8_t> phys = {0, 0, 11, 19, 0, 0, 11, 19, 1};
  std::vector<uint8_t> iccp = {'s', 'R', 'G', 'B', 0, 0};
  const std::vector<uint8_t> profile = Deflate(std::vector<uint8_t>(40, 3));
  iccp.insert(iccp.end(), profile.begin(), profile.end());
  PngBuilder b;
  b.Chunk("IHDR", Ihdr(1, 1, 8, 0)).Chunk("iCCP", iccp).Chunk("pHYs", phys);
  b.Chunk("IDAT", Deflate({0, 1})).Chunk("IEND", {});
  PngImageCore png;
  png.LoadFromBytes(b.Bytes());
  const std::vector<ChunkView> chunks = Chunks(png.SaveToBytes());
  ASSERT_EQ(chunks.size(), 5u);
  EXPECT_EQ(chunks[1].name, "iCCP");
  EXPECT_EQ(chunks[1].data, iccp);
  EXPECT_EQ(chunks[2].name, "pHYs");
  EXPECT_EQ(chunks[2].data, phys);
}

TEST(PngWriter, TwoBitImagesAreWrittenAsFourBit) {
  PngBuilder b;
  b.Chunk("IHDR", Ihdr(4, 1, 2, 0)).Chunk("IDAT", Deflate({0, 0x1B})).Chunk("IEND", {});
  PngImageCore png;
  png.LoadFromBytes(b.Bytes());
  const std::vector<ChunkView> chunks = Chunks(png.SaveToBytes());
  EXPECT_EQ(chunks[0].data[8], 4);
  EXPECT_EQ(png.HeaderChunk()->BitDepth, 4);
  PngImageCore again;
  again.LoadFromBytes(png.SaveToBytes());
  for (int x = 0; x < 4; ++x) EXPECT_EQ(again.ReadPixel(x, 0), png.ReadPixel(x, 0));
}

TEST(PngWriter, IdatLimitIsClamped) {
  PngImageCore png;
  png.SetIdatLimit(10);
  EXPECT_EQ(png.IdatLimit(), 65535u);
  png.SetIdatLimit(0xFFFFFFFFu);
  EXPECT_EQ(png.IdatLimit(), 0x7FFFFFFFu);
  png.SetIdatLimit(100000);
  EXPECT_EQ(png.IdatLimit(), 100000u);
}

TEST(PngWriter, ZlibErrorsRaiseFromSave) {
  PngImageCore png;
  png.LoadFromBytes(RgbaPng(4, 4));
  png.DeflateLevel = 42;
  try {
    png.SaveToBytes();
    FAIL();
  } catch (const EPNGZLIBError& e) {
    EXPECT_EQ(e.MessageId(), 65292);
    EXPECT_EQ(std::string(e.what()), std::string(PngMessageText(65292)) + "stream error (-2)");
  }
}

TEST(PngWriter, EveryLayoutRoundTripsPlainAndInterlaced) {
  struct Layout {
    uint8_t type, depth;
  };
  const Layout layouts[] = {{0, 1}, {0, 2}, {0, 4}, {0, 8}, {0, 16}, {2, 8}, {2, 16}, {3, 1},
                            {3, 2}, {3, 4}, {3, 8}, {4, 8}, {4, 16}, {6, 8}, {6, 16}};
  for (const Layout& l : layouts) {
    for (int interlace = 0; interlace < 2; ++interlace) {
      const int w = 13, h = 9;
      const int channels = l.type == 0 || l.type == 3 ? 1 : l.type == 2 ? 3 : l.type == 4 ? 2 : 4;
      const size_t rowBytes = (size_t(w) * channels * l.depth + 7) / 8;
      std::vector<uint8_t> raw;
      uint32_t seed = l.type * 31u + l.depth;
      for (int y = 0; y < h; ++y) {
        raw.push_back(0);
        for (size_t i = 0; i < rowBytes; ++i) {
          seed = seed * 1103515245 + 12345;
          raw.push_back(uint8_t(seed >> 16));
        }
      }
      PngBuilder b;
      b.Chunk("IHDR", Ihdr(w, h, l.depth, l.type));
      if (l.type == 3) {
        std::vector<uint8_t> plte;
        for (int i = 0; i < (1 << l.depth); ++i) {
          plte.push_back(uint8_t(i * 37));
          plte.push_back(uint8_t(255 - i * 11));
          plte.push_back(uint8_t(i * 5));
        }
        b.Chunk("PLTE", plte);
      }
      b.Chunk("IDAT", Deflate(raw)).Chunk("IEND", {});
      PngImageCore png;
      png.LoadFromBytes(b.Bytes());
      png.Interlacing = uint8_t(interlace);
      png.RowFilters = rfNone | rfSub | rfUp | rfAverage | rfPaeth;
      PngImageCore again;
      again.LoadFromBytes(png.SaveToBytes());
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
          ASSERT_EQ(again.ReadPixel(x, y), png.ReadPixel(x, y)) << int(l.type) << "/" << int(l.depth) << " " << interlace;
          ASSERT_EQ(PixelAlpha(again, x, y), PixelAlpha(png, x, y));
        }
    }
  }
}

TEST(PngWriter, TwoBitGreyKeyStillMatchesAfterSaving) {
  PngBuilder b;
  b.Chunk("IHDR", Ihdr(4, 1, 2, 0)).Chunk("tRNS", {0, 2}).Chunk("IDAT", Deflate({0, 0x1B})).Chunk("IEND", {});
  PngImageCore png;
  png.LoadFromBytes(b.Bytes());
  PngImageCore again;
  again.LoadFromBytes(png.SaveToBytes());
  EXPECT_EQ(again.HeaderChunk()->BitDepth, 4);
  for (int x = 0; x < 4; ++x) EXPECT_EQ(PixelAlpha(again, x, 0), x == 2 ? 0 : 255) << x;
}
