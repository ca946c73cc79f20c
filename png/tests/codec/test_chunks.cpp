// Chunk reading, the chunk classes and list, the exception classes and their texts.
#include <gtest/gtest.h>

#include "pngtestutil.h"
#include "pngzlib.h"

using namespace pngtest;

namespace {

std::vector<uint8_t> MinimalGrey(std::initializer_list<std::pair<const char*, std::vector<uint8_t>>> extra,
                                 bool extraAfterData = false) {
  PngBuilder b;
  b.Chunk("IHDR", Ihdr(1, 1, 8, 0));
  if (!extraAfterData)
    for (auto& c : extra) b.Chunk(c.first, c.second);
  b.Chunk("IDAT", Deflate({0, 0x80}));
  if (extraAfterData)
    for (auto& c : extra) b.Chunk(c.first, c.second);
  b.Chunk("IEND", {});
  return b.Bytes();
}

std::vector<std::string> Names(const PngImageCore& png) {
  std::vector<std::string> names;
  for (int i = 0; i < png.Chunks().Count(); ++i) names.push_back(png.Chunks().Item(i)->Name());
  return names;
}

}  // namespace

TEST(PngMessages, EveryIdHasItsFixedText) {
  struct Row {
    int id;
    const char* text;
  };
  const Row rows[] = {
      {65265, "There is no such palette entry."},
      {65269, "The chunks must be compatible to be assigned."},
      {65272, "The \"Portable Network Graphics\" image can not be resize by changing width and height properties. Try assigning the image from a bitmap."},
      {65273, "The program tried to add a existent critical chunk to the current image which is not allowed."},
      {65274, "It's not allowed to add a new chunk because the current image is invalid."},
      {65264, "This \"Portable Network Graphics\" image is not supported because either it's width or height exceeds the maximum size, which is 65535 pixels length."},
      {65266, "This \"Portable Network Graphics\" image contains an unknown critical part which could not be decoded."},
      {65267, "This \"Portable Network Graphics\" image is encoded with an unknown compression scheme which could not be decoded."},
      {65268, "This \"Portable Network Graphics\" image uses an unknown interlace scheme which could not be decoded."},
      {65270, "This \"Portable Network Graphics\" image is invalid because the decoder found an unexpected end of the file."},
      {65271, "This \"Portable Network Graphics\" image contains no data."},
      {65275, "Some operation could not be performed because the system is out of resources. Close some windows and try again."},
      {65276, "This operation is not valid because the current image contains no valid header."},
      {65289, "This \"Portable Network Graphics\" image is not valid because it contains invalid pieces of data (crc error)"},
      {65290, "The \"Portable Network Graphics\" image could not be loaded because one of its main piece of data (ihdr) might be corrupted"},
      {65291, "This \"Portable Network Graphics\" image is invalid because it has missing image parts."},
      {65292, "Could not decompress the image because it contains invalid compressed data.\r\n Description: "},
      {65293, "The \"Portable Network Graphics\" image contains an invalid palette."},
      {65294, "The file being readed is not a valid \"Portable Network Graphics\" image because it contains an invalid header. This file may be corruped, try obtaining it again."},
      {65295, "This \"Portable Network Graphics\" image is not supported or it might be invalid.\r\n(IHDR chunk is not the first)"},
  };
  for (const Row& r : rows) EXPECT_STREQ(PngMessageText(r.id), r.text) << r.id;
  EXPECT_STREQ(PngMessageText(1), "");
}

TEST(PngMessages, EachClassCarriesItsMessage) {
  auto idOf = [](auto thrower) {
    try {
      thrower();
    } catch (const cl::Exception& e) {
      const auto* png = dynamic_cast<const PngException*>(&e);
      return png ? std::pair<int, std::string>(png->MessageId(), e.what()) : std::pair<int, std::string>(-1, "");
    }
    return std::pair<int, std::string>(0, "");
  };
  EXPECT_EQ(idOf([] { throw EPNGSizeExceeds(); }).first, 65264);
  EXPECT_EQ(idOf([] { throw EPNGUnknownCriticalChunk(); }).first, 65266);
  EXPECT_EQ(idOf([] { throw EPNGUnknownCompression(); }).first, 65267);
  EXPECT_EQ(idOf([] { throw EPNGUnknownInterlace(); }).first, 65268);
  EXPECT_EQ(idOf([] { throw EPngUnexpectedEnd(); }).first, 65270);
  EXPECT_EQ(idOf([] { throw EPNGNoImageData(); }).first, 65271);
  EXPECT_EQ(idOf([] { throw EPNGOutMemory(); }).first, 65275);
  EXPECT_EQ(idOf([] { throw EPNGHeaderNotPresent(); }).first, 65276);
  EXPECT_EQ(idOf([] { throw EPngInvalidCRC(); }).first, 65289);
  EXPECT_EQ(idOf([] { throw EPngInvalidIHDR(); }).first, 65290);
  EXPECT_EQ(idOf([] { throw EPNGMissingMultipleIDAT(); }).first, 65291);
  EXPECT_EQ(idOf([] { throw EPNGInvalidPalette(); }).first, 65293);
  EXPECT_EQ(idOf([] { throw EPNGInvalidFileHeader(); }).first, 65294);
  EXPECT_EQ(idOf([] { throw EPNGIHDRNotFirst(); }).first, 65295);
  EXPECT_EQ(idOf([] { throw EPngError(65273); }).first, 65273);
  const auto z = idOf([] { throw EPNGZLIBError(ZlibCodeText(-3)); });
  EXPECT_EQ(z.first, 65292);
  EXPECT_EQ(z.second, std::string(PngMessageText(65292)) + "data error (-3)");
  EXPECT_EQ(ZlibCodeText(2), "need dictionary (2)");
  EXPECT_EQ(ZlibCodeText(0), "(0)");
  EXPECT_EQ(ZlibCodeText(-6), "incompatible version (-6)");
}

TEST(PngCrc, MatchesThePublishedCrc32) {
  const uint8_t iend[] = {'I', 'E', 'N', 'D'};
  EXPECT_EQ(~UpdateCrc(0xFFFFFFFFu, iend, 4), 0xAE426082u);
  const std::vector<uint8_t> data = {1, 2, 3, 250, 251, 252};
  EXPECT_EQ(~UpdateCrc(UpdateCrc(0xFFFFFFFFu, iend, 4), data.data(), data.size()), Crc("IEND", data));
}

TEST(PngChunkRegistry, CreatesTheRegisteredClassOrAGenericChunk) {
  PngImageCore png;
  struct Row {
    const char* name;
    const char* type;
  };
  const Row rows[] = {{"IHDR", "IHDR"}, {"IDAT", "IDAT"}, {"IEND", "IEND"}, {"PLTE", "PLTE"},
                      {"gAMA", "gAMA"}, {"tRNS", "tRNS"}, {"tIME", "tIME"}, {"tEXt", "tEXt"},
                      {"zTXt", "zTXt"}, {"pHYs", ""},     {"gama", ""},     {"ABCD", ""}};
  for (const Row& r : rows) {
    auto chunk = CreateChunkForType(&png, r.name);
    EXPECT_STREQ(chunk->ChunkType(), r.type) << r.name;
    EXPECT_EQ(chunk->Name(), r.name);
  }
  EXPECT_NE(dynamic_cast<TChunktEXt*>(CreateChunkForType(&png, "zTXt").get()), nullptr);
}

TEST(PngPointerList, KeepsItsRangeRules) {
  TPngPointerList list(nullptr);
  int a, b, c;
  list.Append(&a);
  list.Append(&b);
  list.InsertAt(&c, 2);  // at Count: nothing
  EXPECT_EQ(list.Count(), 2);
  list.InsertAt(&c, 1);
  EXPECT_EQ(list.ItemAt(1), &c);
  EXPECT_EQ(list.ItemAt(2), &b);
  EXPECT_EQ(list.ItemAt(3), nullptr);
  EXPECT_EQ(list.ItemAt(-1), nullptr);
  list.PutAt(5, &a);
  EXPECT_EQ(list.Extract(&c), &c);
  EXPECT_EQ(list.Extract(&c), nullptr);
  EXPECT_EQ(list.Count(), 2);
  list.SetCount(0);
  EXPECT_EQ(list.Count(), 0);
}

TEST(PngLoad, SkipsChromaticityAndKeepsLowerCaseUnknownChunks) {
  PngBuilder b;
  b.Chunk("IHDR", Ihdr(1, 1, 8, 0));
  b.Chunk("cHRM", std::vector<uint8_t>(32, 7), /*badCrc=*/true);
  b.Chunk("pHYs", {0, 0, 0, 1, 0, 0, 0, 1, 0});
  b.Chunk("IDAT", Deflate({0, 0x80}));
  b.Chunk("IEND", {});
  PngImageCore png;
  png.LoadFromBytes(b.Bytes());
  EXPECT_EQ(Names(png), (std::vector<std::string>{"IHDR", "pHYs", "IDAT", "IEND"}));
  EXPECT_EQ(png.ReadPixel(0, 0), 0x808080u);
}

TEST(PngLoad, UpperCaseUnknownChunkIsCriticalAndStaysInTheList) {
  PngImageCore png;
  try {
    png.LoadFromBytes(MinimalGrey({{"ABCD", {1, 2}}}));
    FAIL();
  } catch (const EPNGUnknownCriticalChunk&) {
  }
  EXPECT_EQ(Names(png), (std::vector<std::string>{"IHDR", "ABCD"}));
}

TEST(PngLoad, ImageDataAfterAnotherChunkIsSkipped) {
  PngBuilder b;
  b.Chunk("IHDR", Ihdr(1, 1, 8, 0));
  b.Chunk("IDAT", Deflate({0, 0x40}));
  b.Chunk("tEXt", {'a', 0, 'b'});
  b.Chunk("IDAT", {1, 2, 3}, /*badCrc=*/true);
  b.Chunk("IEND", {});
  PngImageCore png;
  png.LoadFromBytes(b.Bytes());
  EXPECT_EQ(Names(png), (std::vector<std::string>{"IHDR", "IDAT", "tEXt", "IEND"}));
  EXPECT_EQ(png.ReadPixel(0, 0), 0x404040u);
}

TEST(PngLoad, WidthLimitIs65535) {
  for (uint32_t width : {65535u, 65536u}) {
    PngBuilder b;
    b.Chunk("IHDR", Ihdr(width, 1, 1, 0));
    b.Chunk("IDAT", Deflate(std::vector<uint8_t>(1 + (width + 7) / 8, 0)));
    b.Chunk("IEND", {});
    PngImageCore png;
    if (width == 65535) {
      EXPECT_NO_THROW(png.LoadFromBytes(b.Bytes()));
      EXPECT_EQ(png.GetWidth(), 65535);
    } else {
      EXPECT_THROW(png.LoadFromBytes(b.Bytes()), EPNGSizeExceeds);
    }
  }
}

TEST(PngLoad, PaletteSizes) {
  struct Row {
    size_t size;
    bool valid;
  };
  for (const Row r : {Row{0, true}, Row{3, true}, Row{768, true}, Row{769, false}, Row{770, false}, Row{771, false}}) {
    PngBuilder b;
    b.Chunk("IHDR", Ihdr(1, 1, 8, 3));
    b.Chunk("PLTE", std::vector<uint8_t>(r.size, 9));
    b.Chunk("IDAT", Deflate({0, 0}));
    b.Chunk("IEND", {});
    PngImageCore png;
    if (r.valid) {
      EXPECT_NO_THROW(png.LoadFromBytes(b.Bytes())) << r.size;
      EXPECT_EQ(png.Chunks().FindByClass<TChunkPLTE>()->count, int(r.size / 3));
    } else {
      EXPECT_THROW(png.LoadFromBytes(b.Bytes()), EPNGInvalidPalette) << r.size;
    }
  }
}

TEST(PngLoad, PaletteEntriesAreGammaCorrectedOnceWhenRead) {
  PngBuilder b;
  b.Chunk("IHDR", Ihdr(1, 1, 8, 3));
  b.Chunk("gAMA", {0, 1, 0x86, 0xA0});  // 1.0
  b.Chunk("PLTE", {128, 64, 0});
  b.Chunk("IDAT", Deflate({0, 0}));
  b.Chunk("IEND", {});
  PngImageCore png;
  png.LoadFromBytes(b.Bytes());
  const uint8_t r = png.GammaTable[128], g = png.GammaTable[64];
  EXPECT_EQ(r, uint8_t(std::nearbyint(std::pow(128 / 255.0, 1 / 2.2) * 255)));
  EXPECT_EQ(png.ReadPixel(0, 0), uint32_t(r) | (uint32_t(g) << 8));
  EXPECT_THROW(png.Chunks().FindByClass<TChunkPLTE>()->EntryColor(1), EPngError);
}

TEST(PngGamma, DisplayGammaGivesIdentityAndOddSizesReadAsOne) {
  PngImageCore png;
  PngBuilder b;
  b.Chunk("IHDR", Ihdr(1, 1, 8, 0));
  b.Chunk("gAMA", {0, 0, 0xB1, 0x8F});  // 45455
  b.Chunk("IDAT", Deflate({0, 77}));
  b.Chunk("IEND", {});
  png.LoadFromBytes(b.Bytes());
  for (int i = 0; i < 256; ++i) ASSERT_EQ(png.GammaTable[i], i);
  EXPECT_EQ(png.ReadPixel(0, 0), 77u * 0x010101u);
  TChunkgAMA gama(&png);
  EXPECT_EQ(gama.Gamma(), 1u);
  gama.SetDataSize(3);
  EXPECT_EQ(gama.Gamma(), 1u);
  EXPECT_EQ(gama.DataSize(), 4u);
}

TEST(PngText, TextAndCompressedTextChunks) {
  PngImageCore png;
  std::vector<uint8_t> z = {'C', 'o', 'm', 'm', 'e', 'n', 't', 0, 0};
  const std::vector<uint8_t> packed = Deflate({'h', 'e', 'l', 'l', 'o'});
  z.insert(z.end(), packed.begin(), packed.end());
  std::vector<uint8_t> badZ = {'K', 0, 0, 1, 2, 3, 4, 5};
  png.LoadFromBytes(MinimalGrey({{"tEXt", {'T', 'i', 't', 'l', 'e', 0, 'M', 'o', 'o', 'n'}},
                                 {"tEXt", {'N', 'o', 'Z', 'e', 'r', 'o'}},
                                 {"zTXt", z},
                                 {"zTXt", badZ},
                                 {"tIME", {0x07, 0xEA, 12, 27, 16, 5, 9}}}));
  auto* t1 = dynamic_cast<TChunktEXt*>(png.Chunks().Item(1));
  auto* t2 = dynamic_cast<TChunktEXt*>(png.Chunks().Item(2));
  auto* z1 = dynamic_cast<TChunkzTXt*>(png.Chunks().Item(3));
  auto* z2 = dynamic_cast<TChunkzTXt*>(png.Chunks().Item(4));
  auto* time = dynamic_cast<TChunktIME*>(png.Chunks().Item(5));
  ASSERT_TRUE(t1 && t2 && z1 && z2 && time);
  EXPECT_EQ(t1->Keyword, "Title");
  EXPECT_EQ(t1->Text, "Moon");
  EXPECT_EQ(t2->Keyword, "NoZero");
  EXPECT_EQ(t2->Text, "");
  EXPECT_EQ(z1->Keyword, "Comment");
  EXPECT_EQ(z1->Text, "hello");
  EXPECT_EQ(z2->Text, "");
  EXPECT_EQ(time->Year, 2026);
  EXPECT_EQ(time->Second, 9);
  z2->Text.clear();
  PngImageCore again;
  again.LoadFromBytes(png.SaveToBytes());
  EXPECT_EQ(dynamic_cast<TChunkzTXt*>(again.Chunks().Item(3))->Text, "hello");
  EXPECT_EQ(dynamic_cast<TChunkzTXt*>(again.Chunks().Item(4))->Text, " ");
  EXPECT_EQ(dynamic_cast<TChunktIME*>(again.Chunks().Item(5))->Day, 27);
}

TEST(PngText, CompressedTextIsCappedAtOneMebibyte) {
  std::vector<uint8_t> z = {'K', 0, 0};
  const std::vector<uint8_t> packed = Deflate(std::vector<uint8_t>(1024 * 1024 + 1, 'a'));
  z.insert(z.end(), packed.begin(), packed.end());
  std::vector<uint8_t> fits = {'K', 0, 0};
  const std::vector<uint8_t> packedFits = Deflate(std::vector<uint8_t>(1024 * 1024, 'a'));
  fits.insert(fits.end(), packedFits.begin(), packedFits.end());
  PngImageCore png;
  png.LoadFromBytes(MinimalGrey({{"zTXt", z}, {"zTXt", fits}}));
  EXPECT_EQ(dynamic_cast<TChunkzTXt*>(png.Chunks().Item(1))->Text, "");
  EXPECT_EQ(dynamic_cast<TChunkzTXt*>(png.Chunks().Item(2))->Text.size(), 1024u * 1024u);
}

TEST(PngAddAncillary, OrderRules) {
  PngImageCore png;
  EXPECT_THROW(png.Chunks().AddAncillary<TChunkgAMA>(), EPngError);  // 65274
  try {
    png.Chunks().AddAncillary<TChunkgAMA>();
  } catch (const EPngError& e) {
    EXPECT_EQ(e.MessageId(), 65274);
  }
  png.LoadFromBytes(MinimalGrey({{"pHYs", {0, 0, 0, 1, 0, 0, 0, 1, 0}}}));
  TChunkgAMA* gama = png.Chunks().AddAncillary<TChunkgAMA>();
  EXPECT_EQ(gama->IndexInOwner(), 1);
  EXPECT_EQ(gama->Name(), "gAMA");
  auto idOf = [&](auto add) {
    try {
      add();
    } catch (const EPngError& e) {
      return e.MessageId();
    }
    return 0;
  };
  EXPECT_EQ(idOf([&] { png.Chunks().AddAncillary<TChunkgAMA>(); }), 65273);
  EXPECT_EQ(idOf([&] { png.Chunks().AddAncillary<TChunkIHDR>(); }), 65273);
  EXPECT_EQ(idOf([&] { png.Chunks().AddAncillary<TChunkIDAT>(); }), 65273);
  EXPECT_EQ(idOf([&] { png.Chunks().AddAncillary<TChunkPLTE>(); }), 65273);
  EXPECT_EQ(idOf([&] { png.Chunks().AddAncillary<TChunkIEND>(); }), 65273);
  TChunktRNS* trns = png.Chunks().AddAncillary<TChunktRNS>();
  EXPECT_EQ(Names(png), (std::vector<std::string>{"IHDR", "gAMA", "pHYs", "tRNS", "IDAT", "IEND"}));
  EXPECT_EQ(idOf([&] { png.Chunks().AddAncillary<TChunktRNS>(); }), 65273);
  png.Chunks().AddAncillary<TChunktEXt>();
  EXPECT_EQ(png.Chunks().Item(png.Chunks().Count() - 2)->Name(), "tEXt");
  EXPECT_EQ(trns->IndexInOwner(), 3);

  PngImageCore palette;
  PngBuilder b;
  b.Chunk("IHDR", Ihdr(1, 1, 8, 3)).Chunk("PLTE", {1, 2, 3}).Chunk("pHYs", {0, 0, 0, 1, 0, 0, 0, 1, 0});
  b.Chunk("IDAT", Deflate({0, 0})).Chunk("IEND", {});
  palette.LoadFromBytes(b.Bytes());
  EXPECT_EQ(palette.Chunks().AddAncillary<TChunktRNS>()->IndexInOwner(), 2);
}

TEST(PngPicture, EmptyPictureAnswersQuietlyOrRaisesHeaderNotPresent) {
  PngImageCore png;
  EXPECT_TRUE(png.GetEmpty());
  EXPECT_EQ(png.GetWidth(), 0);
  EXPECT_EQ(png.GetHeight(), 0);
  EXPECT_THROW(png.GetTransparent(), EPNGHeaderNotPresent);
  EXPECT_THROW(png.ReadPixel(0, 0), EPNGHeaderNotPresent);
  EXPECT_THROW(png.WritePixel(0, 0, 0), EPNGHeaderNotPresent);
  EXPECT_THROW(png.AddAlphaChannel(), EPNGHeaderNotPresent);
  EXPECT_THROW(png.RowData(0), EPNGHeaderNotPresent);
  EXPECT_THROW(png.AlphaRow(0), EPNGHeaderNotPresent);
  EXPECT_THROW(png.HeaderChunk(), EPNGHeaderNotPresent);
  EXPECT_FALSE(png.HasHeader());
  try {
    png.SetWidth(5);
    FAIL();
  } catch (const EPngError& e) {
    EXPECT_EQ(e.MessageId(), 65272);
  }
}

TEST(PngPicture, CopyKeepsChunksSettingsAndGamma) {
  PngBuilder b;
  b.Chunk("IHDR", Ihdr(2, 1, 8, 2)).Chunk("gAMA", {0, 1, 0x86, 0xA0}).Chunk("pHYs", {9, 9, 9, 9, 9, 9, 9, 9, 1});
  b.Chunk("IDAT", Deflate({0, 10, 20, 30, 200, 100, 50})).Chunk("IEND", {});
  PngImageCore png;
  png.LoadFromBytes(b.Bytes());
  png.DeflateLevel = 9;
  png.RowFilters = rfPaeth;
  PngImageCore copy;
  copy.CopyFromPng(png);
  EXPECT_EQ(Names(copy), Names(png));
  EXPECT_EQ(copy.DeflateLevel, 9);
  EXPECT_EQ(copy.RowFilters, rfPaeth);
  EXPECT_EQ(std::memcmp(copy.GammaTable, png.GammaTable, 256), 0);
  PngImageCore reloaded;
  reloaded.LoadFromBytes(copy.SaveToBytes());
  for (int x = 0; x < 2; ++x) EXPECT_EQ(reloaded.ReadPixel(x, 0), png.ReadPixel(x, 0)) << x;
  EXPECT_THROW(copy.Chunks().Item(0)->CopyFrom(*png.Chunks().Item(1)), EPngError);
}
