#include "pngfunctions.h"

#include <cmath>

namespace {

uint8_t RoundByte(double v) {
  v = std::nearbyint(v);
  return uint8_t(v < 0 ? 0 : v > 255 ? 255 : v);
}

}  // namespace

void MakeBlankRgbImage(PngImageCore& png, int width, int height) {
  png.Clear();
  for (const char* name : {"IHDR", "IDAT", "IEND"}) png.Chunks().Add(CreateChunkForType(&png, name));
  TChunkIHDR* h = png.HeaderChunk();
  h->Width = width;
  h->Height = height;
  h->BitDepth = 8;
  h->ColorType = 2;
  png.Interlacing = 0;
  h->PrepareImage();
}

void GrayColor(uint8_t& blue, uint8_t& green, uint8_t& red, uint8_t amount) {
  const uint8_t grey = RoundByte(0.30 * red + 0.59 * green + 0.11 * blue);
  auto channel = [&](uint8_t c) {
    const int sum = RoundByte(c / 256.0 * (255 - amount)) + RoundByte(grey / 256.0 * (amount + 1));
    return uint8_t(sum > 255 ? 255 : sum);  // other amounts than 255 can pass 255
  };
  blue = channel(blue);
  green = channel(green);
  red = channel(red);
}

void BlendPngImage(PngImageCore& png, uint8_t amount) {
  const bool keyed = png.GetTransparencyKind() == tkBit;
  const TPngColor key = png.KeyColor();
  TChunkIHDR* h = png.HeaderChunk();
  const int width = h->Width, height = h->Height;
  switch (h->ColorType) {
    case 0:
    case 3: {
      PngImageCore replacement;
      MakeBlankRgbImage(replacement, width, height);
      replacement.AddAlphaChannel();
      if (!replacement.HeaderChunk()->HasPixels()) break;
      for (int y = 0; y < height; ++y) {
        uint8_t* alpha = replacement.AlphaRow(y);
        for (int x = 0; x < width; ++x) {
          const TPngColor c = png.ReadPixel(x, y);
          replacement.WritePixel(x, y, c);
          alpha[x] = keyed && c == key ? 0 : amount;
        }
      }
      png.CopyFromPng(replacement);
      return;
    }
    case 2:
      png.AddAlphaChannel();
      break;
    default:
      break;
  }
  h = png.HeaderChunk();
  if (h->ColorType != 4 && h->ColorType != 6) return;
  if (!h->Supported() || h->alpha.empty()) return;
  for (int y = 0; y < height; ++y) {
    uint8_t* alpha = png.AlphaRow(y);
    for (int x = 0; x < width; ++x) {
      if (keyed && png.ReadPixel(x, y) == key) {
        alpha[x] = 0;
      } else {
        alpha[x] = RoundByte(alpha[x] / 256.0 * (amount + 1));
      }
    }
  }
}

void GrayPngImage(PngImageCore& png, uint8_t amount) {
  TChunkIHDR* h = png.HeaderChunk();
  switch (h->ColorType) {
    case 0:
    case 4:
      return;
    case 3:
      for (auto& entry : h->bitmapInfo.colors) GrayColor(entry[0], entry[1], entry[2], amount);
      png.DeleteCachedPalette();
      return;
    default:
      if (!h->Supported() || !h->HasPixels() || h->BitCount() != 24) return;
      for (int y = 0; y < h->Height; ++y) {
        uint8_t* row = png.RowData(y);
        for (int x = 0; x < h->Width; ++x) GrayColor(row[x * 3], row[x * 3 + 1], row[x * 3 + 2], amount);
      }
      return;
  }
}
