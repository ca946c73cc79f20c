// Transparency kinds, key colours, pixel reads and writes, the alpha channel and blending.
#include <gtest/gtest.h>

#include "pngtestutil.h"

using namespace pngtest;

namespace {

std::vector<uint8_t> Image(uint32_t w, uint32_t h, uint8_t depth, uint8_t type, const std::vector<uint8_t>& raw,
                           std::vector<std::pair<const char*, std::vector<uint8_t>>> extra = {}) {
  PngBuilder b;
  b.Chunk("IHDR", Ihdr(w, h, depth, type));
  for (auto& c : extra) b.Chunk(c.first, c.second);
  b.Chunk("IDAT", Deflate(raw)).Chunk("IEND", {});
  return b.Bytes();
}

std::unique_ptr<PngImageCore> Load(const std::vector<uint8_t>& bytes) {
  auto png = std::make_unique<PngImageCore>();
  png->LoadFromBytes(bytes);
  return png;
}

}  // namespace

TEST(PngTransparency, KindByColourTypeAndTrns) {
  struct Row {
    uint8_t type, depth;
    std::vector<uint8_t> trns;  // empty: none
    TransparencyKind kind;
  };
  const std::vector<uint8_t> plte = {0, 0, 0, 255, 255, 255, 9, 9, 9};
  const Row rows[] = {
      {0, 8, {}, tkNone},          {0, 8, {0, 5}, tkBit},          {2, 8, {}, tkNone},
      {2, 8, {0, 1, 0, 2, 0, 3}, tkBit}, {3, 8, {}, tkNone},       {3, 8, {255, 0, 255}, tkBit},
      {3, 8, {0, 128}, tkPartial}, {3, 8, {255, 128}, tkPartial}, {4, 8, {}, tkPartial},
      {6, 8, {}, tkPartial},
      {1, 8, {}, tkNone},
  };
  for (const Row& r : rows) {
    std::vector<std::pair<const char*, std::vector<uint8_t>>> extra;
    if (r.type == 3) extra.push_back({"PLTE", plte});
    if (!r.trns.empty()) extra.push_back({"tRNS", r.trns});
    const size_t rowBytes = r.type == 2 ? 3 : r.type == 4 ? 2 : r.type == 6 ? 4 : 1;
    auto png = Load(Image(1, 1, r.depth, r.type, std::vector<uint8_t>(rowBytes + 1, 0), extra));
    EXPECT_EQ(png->GetTransparencyKind(), r.kind) << int(r.type) << " " << r.trns.size();
    EXPECT_EQ(png->GetTransparent(), r.kind != tkNone);
  }
}

TEST(PngTransparency, KeyColourIsInTheStoredDomain) {
  // 8-bit RGB: the common case.
  EXPECT_EQ(Load(Image(1, 1, 8, 2, {0, 0, 0, 0}, {{"tRNS", {0, 10, 0, 20, 0, 30}}}))->KeyColor(), 0x1E140Au);
  // 16-bit RGB: the high bytes, as stored.
  EXPECT_EQ(Load(Image(1, 1, 16, 2, std::vector<uint8_t>(7, 0), {{"tRNS", {0x12, 0x99, 0x34, 0x98, 0x56, 0x97}}}))->KeyColor(),
            0x563412u);
  // 2-bit grey: the ramp level of the sample.
  auto two = Load(Image(4, 1, 2, 0, {0, 0x1B}, {{"tRNS", {0, 2}}}));
  EXPECT_EQ(two->KeyColor(), 170u * 0x010101u);
  EXPECT_EQ(two->ReadPixel(2, 0), two->KeyColor());
  EXPECT_EQ(PixelAlpha(*two, 2, 0), 0);
  EXPECT_EQ(PixelAlpha(*two, 1, 0), 255);
  // Gamma: the corrected level.
  auto g = Load(Image(1, 1, 8, 0, {0, 100}, {{"gAMA", {0, 1, 0x86, 0xA0}}, {"tRNS", {0, 100}}}));
  EXPECT_EQ(g->KeyColor(), g->ReadPixel(0, 0));
  EXPECT_NE(g->KeyColor(), 100u * 0x010101u);
  // Palette: the first entry whose transparency is 0.
  auto p = Load(Image(1, 1, 8, 3, {0, 0}, {{"PLTE", {1, 2, 3, 4, 5, 6, 7, 8, 9}}, {"tRNS", {255, 0, 0}}}));
  EXPECT_EQ(p->KeyColor(), 0x060504u);
}

TEST(PngTransparency, SetKeyColorFillsTheTable) {
  PngImageCore png;
  png.LoadFromBytes(Image(1, 1, 8, 3, {0, 0}, {{"PLTE", {1, 2, 3, 4, 5, 6, 7, 8, 9}}, {"tRNS", {0}}}));
  TChunktRNS* t = png.Chunks().FindByClass<TChunktRNS>();
  t->SetKeyColor(0x090807);
  EXPECT_EQ(t->DataSize(), 3u);
  EXPECT_EQ(t->transparency[0], 255);
  EXPECT_EQ(t->transparency[1], 255);
  EXPECT_EQ(t->transparency[2], 0);
  t->SetKeyColor(0x424242);  // no match: entry 0
  EXPECT_EQ(t->DataSize(), 1u);
  EXPECT_EQ(t->transparency[0], 0);
}

TEST(PngPixels, ReadAndWriteByLayout) {
  auto rgb = Load(Image(400, 11, 8, 2, std::vector<uint8_t>(11 * 1201, 0)));
  rgb->WritePixel(300, 10, 0x112233);
  EXPECT_EQ(rgb->ReadPixel(300, 10), 0x112233u);
  EXPECT_EQ(rgb->ReadPixel(400, 10), 0u);
  EXPECT_EQ(rgb->ReadPixel(-1, 0), 0u);
  rgb->WritePixel(400, 10, 0xFFFFFF);  // ignored
  EXPECT_EQ(rgb->RowData(10)[300 * 3], 0x11);  // blue first

  auto grey1 = Load(Image(9, 1, 1, 0, {0, 0, 0}));
  grey1->WritePixel(8, 0, 0xFFFFFF);
  EXPECT_EQ(grey1->ReadPixel(8, 0), 0xFFFFFFu);
  EXPECT_EQ(grey1->ReadPixel(7, 0), 0u);
  EXPECT_EQ(grey1->RowData(0)[1], 0x80);

  auto two = Load(Image(3, 1, 2, 0, {0, 0}));
  two->WritePixel(1, 0, 0x555555);  // level 85: ramp entry 5
  EXPECT_EQ(two->ReadPixel(1, 0), 0x555555u);
  EXPECT_EQ(two->RowData(0)[0], 0x05);

  auto ga = Load(Image(1, 1, 8, 4, {0, 1, 2}));
  ga->WritePixel(0, 0, 0x0000C8);
  EXPECT_EQ(ga->ReadPixel(0, 0), 0xC8C8C8u);

  auto pal = Load(Image(2, 1, 8, 3, {0, 0, 5}, {{"PLTE", {1, 2, 3, 200, 100, 50}}}));
  EXPECT_THROW(pal->ReadPixel(1, 0), EPngError);  // index 5 beyond the palette
  pal->WritePixel(1, 0, 0x3264C9);
  EXPECT_EQ(pal->ReadPixel(1, 0), 0x3264C8u);
}

TEST(PngPixels, AddAlphaChannel) {
  auto rgb = Load(Image(2, 1, 8, 2, {0, 1, 2, 3, 4, 5, 6}));
  rgb->AddAlphaChannel();
  EXPECT_EQ(rgb->HeaderChunk()->ColorType, 6);
  EXPECT_EQ(rgb->AlphaRow(0)[1], 255);
  EXPECT_EQ(rgb->GetTransparencyKind(), tkPartial);

  // Grey below 8 bits becomes 8-bit grey with alpha, with the same levels.
  auto grey = Load(Image(4, 1, 2, 0, {0, 0x1B}));
  grey->AddAlphaChannel();
  EXPECT_EQ(grey->HeaderChunk()->ColorType, 4);
  EXPECT_EQ(grey->HeaderChunk()->BitDepth, 8);
  for (int x = 0; x < 4; ++x) EXPECT_EQ(grey->ReadPixel(x, 0), uint32_t(x * 85) * 0x010101u);
  PngImageCore again;
  again.LoadFromBytes(grey->SaveToBytes());
  EXPECT_EQ(again.ReadPixel(3, 0), 0xFFFFFFu);
  EXPECT_EQ(again.AlphaRow(0)[3], 255);

  // Palette: a table sized by the palette, the depth and 256.
  auto pal = Load(Image(1, 1, 4, 3, {0, 0}, {{"PLTE", {1, 1, 1, 2, 2, 2, 3, 3, 3}}}));
  pal->AddAlphaChannel();
  TChunktRNS* t = pal->Chunks().FindByClass<TChunktRNS>();
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->DataSize(), 3u);
  EXPECT_FALSE(t->singleKey);
  EXPECT_EQ(pal->GetTransparencyKind(), tkPartial);
  PngImageCore palAgain;
  EXPECT_NO_THROW(palAgain.LoadFromBytes(pal->SaveToBytes()));
}

TEST(PngBlend, PortableBlendArithmetic) {
  PngBuilder b;
  b.Chunk("IHDR", Ihdr(3, 1, 8, 6));
  b.Chunk("IDAT", Deflate({0, 200, 100, 50, 0, 200, 100, 50, 255, 200, 100, 50, 128})).Chunk("IEND", {});
  PngImageCore png;
  png.LoadFromBytes(b.Bytes());
  std::vector<uint8_t> dst = {10, 20, 30, 0, 10, 20, 30, 0, 10, 20, 30, 0};
  BlendOver(png, dst.data(), 12);
  EXPECT_EQ(std::vector<uint8_t>(dst.begin(), dst.begin() + 3), (std::vector<uint8_t>{10, 20, 30}));
  EXPECT_EQ(std::vector<uint8_t>(dst.begin() + 4, dst.begin() + 7), (std::vector<uint8_t>{50, 100, 200}));
  EXPECT_EQ(dst[8], uint8_t((50 * 128 + 10 * 127 + 255) >> 8));
  EXPECT_EQ(dst[10], uint8_t((200 * 128 + 30 * 127 + 255) >> 8));
  for (int c = 0; c < 256; ++c) {
    ASSERT_EQ((0 + c * 255 + 255) >> 8, c);
    ASSERT_EQ((c * 255 + 0 + 255) >> 8, c);
  }
}
