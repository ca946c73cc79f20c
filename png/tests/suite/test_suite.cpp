// Every image of the PNG suite against its reference decode (RGBA arrays), and a save and
// reload of each one.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "pngtestutil.h"

using namespace pngtest;

namespace {

std::vector<std::string> SuiteImages(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir + "/png")) {
    const std::string name = entry.path().filename().string();
    if (name.size() > 4 && name.substr(name.size() - 4) == ".png") names.push_back(name.substr(0, name.size() - 4));
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Display table of a gAMA value: round((i / 255) ^ (1 / (g / 100000 * 2.2)) * 255).
void GammaRule(uint32_t g, uint8_t table[256]) {
  for (int i = 0; i < 256; ++i) table[i] = uint8_t(i);
  if (g == 0) return;
  for (int i = 0; i < 256; ++i) {
    const double v = i == 0 ? 0.0 : std::pow(i / 255.0, 100000.0 / (g * 2.2));
    table[i] = uint8_t(std::nearbyint(v * 255.0));
  }
}

struct AlphaDeviation {
  int pixels;
  const char* why;
};

// Pixels whose alpha differs from the reference on purpose. The key colour is compared with
// the stored (gamma-corrected, high-byte) pixels; the gamma rule for gAMA 1.0 maps 254 and 255
// both to 255, so the one near-white pixel (254 or 65278) of these images takes the white key.
const std::map<std::string, AlphaDeviation> kAlphaDeviations = {
    {"tbrn2c08", {1, "gamma 1.0 maps 254 to the key 255"}},
    {"tbbn2c16", {1, "gamma 1.0 maps 254 (high byte of 65278) to the key 255"}},
    {"tbgn2c16", {1, "gamma 1.0 maps 254 (high byte of 65278) to the key 255"}},
    {"tbwn0g16", {1, "gamma 1.0 maps 254 (high byte of 65278) to the key 255"}},
};

struct Outcome {
  int rgbMismatches = 0;
  int alphaMismatches = 0;
  int worst = 0;
};

Outcome Compare(const PngImageCore& png, const std::vector<int>& ref) {
  Outcome o;
  TChunkIHDR* h = png.HeaderChunk();
  uint8_t g[256];
  TChunkgAMA* gama = png.Chunks().FindByClass<TChunkgAMA>();
  GammaRule(gama ? gama->Gamma() : 0, g);
  const bool wide = h->BitDepth == 16;
  for (int y = 0; y < h->Height; ++y) {
    for (int x = 0; x < h->Width; ++x) {
      const size_t at = (size_t(y) * h->Width + x) * 4;
      int expected[4];
      for (int c = 0; c < 4; ++c) expected[c] = wide ? ref[at + c] >> 8 : ref[at + c];
      if (h->ColorType != 4) {
        for (int c = 0; c < 3; ++c) expected[c] = g[expected[c]];
      }
      const TPngColor got = png.ReadPixel(x, y);
      const int actual[3] = {int(got & 0xFF), int((got >> 8) & 0xFF), int((got >> 16) & 0xFF)};
      bool bad = false;
      for (int c = 0; c < 3; ++c) {
        const int diff = std::abs(actual[c] - expected[c]);
        o.worst = std::max(o.worst, diff);
        bad |= diff != 0;
      }
      o.rgbMismatches += bad;
      o.alphaMismatches += PixelAlpha(png, x, y) != expected[3];
    }
  }
  return o;
}

std::vector<std::string> ChunkNames(const PngImageCore& png) {
  std::vector<std::string> names;
  for (int i = 0; i < png.Chunks().Count(); ++i) names.push_back(png.Chunks().Item(i)->Name());
  return names;
}

}  // namespace

TEST(PngSuite, ValidImagesMatchTheirReferenceDecodes) {
  const std::string dir = SuiteDir();
  if (dir.empty()) GTEST_SKIP() << "PNG suite not found beside the project (../shared/testdata/pngsuite)";
  int checked = 0;
  for (const std::string& name : SuiteImages(dir)) {
    if (name[0] == 'x') continue;
    SCOPED_TRACE(name);
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(ReadFileBytes(dir + "/png/" + name + ".png", bytes));
    std::vector<int> ref;
    ASSERT_TRUE(ReadIntArray(dir + "/json/" + name + ".json", ref)) << "no reference";
    PngImageCore png;
    try {
      png.LoadFromBytes(bytes);
    } catch (const PngException& e) {
      ADD_FAILURE() << "load failed: " << e.what();
      continue;
    }
    ASSERT_EQ(size_t(png.GetWidth()) * png.GetHeight() * 4, ref.size());
    const Outcome o = Compare(png, ref);
    EXPECT_EQ(o.rgbMismatches, 0) << "worst channel difference " << o.worst;
    if (kAlphaDeviations.count(name)) {
      EXPECT_EQ(o.alphaMismatches, kAlphaDeviations.at(name).pixels) << kAlphaDeviations.at(name).why;
    } else {
      EXPECT_EQ(o.alphaMismatches, 0);
    }
    ++checked;
  }
  std::printf("%d suite images compared\n", checked);
}

TEST(PngSuite, SavedImagesReloadWithTheSamePixelsAndChunks) {
  const std::string dir = SuiteDir();
  if (dir.empty()) GTEST_SKIP() << "PNG suite not found beside the project (../shared/testdata/pngsuite)";
  for (const std::string& name : SuiteImages(dir)) {
    if (name[0] == 'x') continue;
    SCOPED_TRACE(name);
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(ReadFileBytes(dir + "/png/" + name + ".png", bytes));
    PngImageCore png;
    png.LoadFromBytes(bytes);
    const std::vector<std::string> before = ChunkNames(png);
    const bool twoBit = png.HeaderChunk()->BitDepth == 2;
    PngImageCore again;
    again.LoadFromBytes(png.SaveToBytes());
    EXPECT_EQ(ChunkNames(again), before);
    EXPECT_EQ(again.HeaderChunk()->BitDepth, twoBit ? 4 : png.HeaderChunk()->BitDepth);
    int differences = 0;
    for (int y = 0; y < png.GetHeight(); ++y)
      for (int x = 0; x < png.GetWidth(); ++x)
        differences += png.ReadPixel(x, y) != again.ReadPixel(x, y) ||
                       PixelAlpha(png, x, y) != PixelAlpha(again, x, y);
    EXPECT_EQ(differences, 0);
    for (int i = 0; i < png.Chunks().Count() && i < again.Chunks().Count(); ++i) {
      const TChunk* a = png.Chunks().Item(i);
      const TChunk* b = again.Chunks().Item(i);
      if (typeid(*a) != typeid(TChunk)) continue;
      EXPECT_EQ(std::vector<uint8_t>(a->Data(), a->Data() + a->DataSize()),
                std::vector<uint8_t>(b->Data(), b->Data() + b->DataSize()))
          << a->Name();
    }
  }
}

struct CorruptCase {
  const char* name;
  int messageId;  // 0: loads without an exception, blank
  const char* why;
};

const CorruptCase kCorrupt[] = {
    {"xc1n0g08", 0, "colour type 1 is not tested at load; no pixel memory"},
    {"xc9n2c08", 0, "colour type 9 is not tested at load; no pixel memory"},
    {"xcrn0g04", kPngInvalidFileHeader, "signature changed by CR LF conversion"},
    {"xcsn0g01", kPngInvalidCrc, "image data CRC"},
    {"xd0n2c08", 0, "bit depth 0 is not tested at load; no pixel memory"},
    {"xd3n2c08", 0, "bit depth 3 is not tested at load; no pixel memory"},
    {"xd9n2c08", 0, "bit depth 99: rows need more data than the zlib stream holds; rows stay zero"},
    {"xdtn0g01", kPngNoImageData, "no image data"},
    {"xhdn0g08", kPngInvalidCrc, "header CRC"},
    {"xlfn0g04", kPngInvalidFileHeader, "signature changed by LF conversion"},
    {"xs1n0g01", kPngInvalidFileHeader, "signature byte 1"},
    {"xs2n0g01", kPngInvalidFileHeader, "signature byte 2"},
    {"xs4n0g01", kPngInvalidFileHeader, "signature byte 4"},
    {"xs7n0g01", kPngInvalidFileHeader, "signature byte 7"},
};

TEST(PngSuite, CorruptImagesGiveTheirOutcome) {
  const std::string dir = SuiteDir();
  if (dir.empty()) GTEST_SKIP() << "PNG suite not found beside the project (../shared/testdata/pngsuite)";
  int seen = 0;
  for (const std::string& name : SuiteImages(dir)) {
    if (name[0] == 'x') ++seen;
  }
  EXPECT_EQ(seen, int(std::size(kCorrupt)));
  for (const CorruptCase& c : kCorrupt) {
    SCOPED_TRACE(std::string(c.name) + ": " + c.why);
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(ReadFileBytes(dir + "/png/" + c.name + ".png", bytes));
    PngImageCore png;
    int got = 0;
    try {
      png.LoadFromBytes(bytes);
    } catch (const PngException& e) {
      got = e.MessageId();
    }
    EXPECT_EQ(got, c.messageId);
    if (c.messageId == 0) {
      // Blank: every access is guarded.
      EXPECT_EQ(png.ReadPixel(0, 0), 0u);
      png.WritePixel(0, 0, 0xFFFFFF);
      EXPECT_EQ(png.ReadPixel(0, 0), 0u);
      PngImageCore again;
      EXPECT_NO_THROW(again.LoadFromBytes(png.SaveToBytes()));
    }
  }
}
