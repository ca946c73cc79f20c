// Alpha blending of a picture over 32-bit pixels.
#include "pngcore.h"

namespace {

inline uint8_t Mix(uint32_t s, uint32_t c, uint32_t a) {
  return uint8_t((s * a + c * (255 - a) + 255) >> 8);
}

}  // namespace

void BlendOver(const PngImageCore& png, uint8_t* pixels, int stride) {
  TChunkIHDR* h = png.HeaderChunk();
  if (!h->Supported() || !h->HasPixels()) return;
  const int width = h->Width, height = h->Height;
  TChunktRNS* trns = png.Chunks().FindByClass<TChunktRNS>();
  TChunkPLTE* palette = png.Chunks().FindByClass<TChunkPLTE>();
  for (int y = 0; y < height; ++y) {
    const uint8_t* src = png.RowData(y);
    const uint8_t* alpha = png.AlphaRow(y);
    uint8_t* dst = pixels + size_t(y) * size_t(stride);
    for (int x = 0; x < width; ++x) {
      uint8_t* d = dst + size_t(x) * 4;
      uint32_t b, g, r, a;
      if (h->ColorType == 2 || h->ColorType == 6) {
        b = src[x * 3];
        g = src[x * 3 + 1];
        r = src[x * 3 + 2];
        a = alpha ? alpha[x] : 255;
      } else if (h->ColorType == 4) {
        b = g = r = src[x];
        a = alpha ? alpha[x] : 255;
      } else {
        const int bits = h->BitCount();
        const uint32_t index = bits == 1   ? (src[x >> 3] >> (7 - (x & 7))) & 1
                               : bits == 4 ? (src[x >> 1] >> ((x & 1) ? 0 : 4)) & 15
                                           : src[x];
        a = trns ? trns->transparency[index] : 255;
        if (!palette) throw EPngError(kPngInvalidPaletteIndex);
        const uint32_t bgr = palette->EntryColor(int(index));
        b = bgr & 0xFF;
        g = (bgr >> 8) & 0xFF;
        r = (bgr >> 16) & 0xFF;
      }
      d[0] = Mix(b, d[0], a);
      d[1] = Mix(g, d[1], a);
      d[2] = Mix(r, d[2], a);
    }
  }
}
