#include "pngicons.h"

#include <cstring>
#include <cwchar>
#include <vector>

#include "classlib/handles.h"
#include "classlib/imagelist.h"
#include "pngfunctions_win.h"

namespace pngfn {

namespace {

// Fills the bitmap with a raster operation without a source (BLACKNESS, WHITENESS).
void FillBitmap(HBITMAP bitmap, int width, int height, DWORD rop) {
  cl::TMemoryDC dc;
  dc.Select(bitmap);
  PatBlt(dc.Get(), 0, 0, width, height, rop);
}

// A 32-bit bottom-up section with a 108-byte header and alpha bit fields.
HBITMAP AlphaSection(int width, int height, void** bits) {
  BITMAPV4HEADER header = AlphaBitmapHeader(width, height);
  return CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&header), DIB_RGB_COLORS, bits, nullptr, 0);
}

HICON IconOf(HBITMAP color, HBITMAP mask) {
  ICONINFO info{};
  info.fIcon = TRUE;
  info.hbmColor = color;
  info.hbmMask = mask;
  return CreateIconIndirect(&info);
}

uint32_t PaletteIndexAt(const TPngPicture& png, int x, int y) {
  const uint8_t* src = png.RowData(y);
  if (!src) return 0;
  const int bits = png.HeaderChunk()->BitCount();
  return bits == 1 ? (src[x >> 3] >> (7 - (x & 7))) & 1 : bits == 4 ? (src[x >> 1] >> ((x & 1) ? 0 : 4)) & 15 : src[x];
}

// Major and minor of the version="a.b..." part of an encoded assembly identity; 0 when absent.
DWORD IdentityVersion(const wchar_t* identity) {
  if (!identity) return 0;
  const wchar_t* v = wcsstr(identity, L"version=\"");
  if (!v) return 0;
  v += 9;
  DWORD major = 0, minor = 0;
  while (*v >= L'0' && *v <= L'9' && major < 0x10000) major = major * 10 + DWORD(*v++ - L'0');
  if (*v == L'.') {
    ++v;
    while (*v >= L'0' && *v <= L'9' && minor < 0x10000) minor = minor * 10 + DWORD(*v++ - L'0');
  }
  return major >= 0x10000 || minor >= 0x10000 ? 0 : (major << 16) | minor;
}

DWORD BoundAssemblyVersion() {
  ACTCTX_SECTION_KEYED_DATA data{};
  data.cbSize = sizeof data;
  if (!FindActCtxSectionStringA(FIND_ACTCTX_SECTION_KEY_RETURN_HACTCTX, nullptr,
                                ACTIVATION_CONTEXT_SECTION_DLL_REDIRECTION, "comctl32.dll", &data)) {
    return 0;
  }
  DWORD version = 0;
  SIZE_T needed = 0;
  DWORD index = data.ulAssemblyRosterIndex;
  QueryActCtxW(0, data.hActCtx, &index, AssemblyDetailedInformationInActivationContext, nullptr, 0, &needed);
  if (needed >= sizeof(ACTIVATION_CONTEXT_ASSEMBLY_DETAILED_INFORMATION) && needed < 65536) {
    std::vector<uint8_t> buffer(needed);
    if (QueryActCtxW(0, data.hActCtx, &index, AssemblyDetailedInformationInActivationContext, buffer.data(),
                     buffer.size(), &needed)) {
      auto* info = reinterpret_cast<ACTIVATION_CONTEXT_ASSEMBLY_DETAILED_INFORMATION*>(buffer.data());
      version = IdentityVersion(info->lpAssemblyEncodedAssemblyIdentity);
    }
  }
  ReleaseActCtx(data.hActCtx);
  return version;
}

}  // namespace

DWORD CommonControlsVersion() {
  static const DWORD version = [] {
    const DWORD reported = cl::TImageList::ComCtlVersion();
    const DWORD bound = BoundAssemblyVersion();
    return bound > reported ? bound : reported;
  }();
  return version;
}

uint8_t IconAlphaAt(const TPngPicture& png, int x, int y) {
  TChunkIHDR* h = png.HeaderChunk();
  if (h->ColorType == 4 || h->ColorType == 6) {
    const uint8_t* alpha = png.AlphaRow(y);
    return alpha ? alpha[x] : 255;
  }
  const TransparencyKind kind = png.GetTransparencyKind();
  if (kind == tkBit) return png.ReadPixel(x, y) == png.KeyColor() ? 0 : 255;
  if (kind == tkPartial && h->ColorType == 3) {
    const TChunktRNS* trns = png.Chunks().FindByClass<TChunktRNS>();
    const uint32_t index = PaletteIndexAt(png, x, y);
    return trns && index < 256 ? trns->transparency[index] : 255;
  }
  return 255;
}

void WriteAlphaPixels(TPngPicture* png, uint8_t* pixels, int stripWidth, int left) {
  const int w = png->Width(), h = png->Height();
  for (int r = 0; r < h; ++r) {
    const int y = h - 1 - r;
    uint8_t* row = pixels + (size_t(r) * size_t(stripWidth) + size_t(left)) * 4;
    for (int x = 0; x < w; ++x) {
      const TPngColor c = png->ReadPixel(x, y);
      row[x * 4 + 0] = uint8_t(c >> 16);
      row[x * 4 + 1] = uint8_t(c >> 8);
      row[x * 4 + 2] = uint8_t(c);
      row[x * 4 + 3] = IconAlphaAt(*png, x, y);
    }
  }
}

HICON AlphaIconFromPng(TPngPicture* png) {
  const int w = png->Width(), h = png->Height();
  void* bits = nullptr;
  cl::TGdiBitmap color(AlphaSection(w, h, &bits));
  if (!color.Get() || !bits) return nullptr;
  WriteAlphaPixels(png, static_cast<uint8_t*>(bits), w, 0);
  cl::TGdiBitmap mask(CreateBitmap(w, h, 1, 1, nullptr));
  if (!mask.Get()) return nullptr;
  FillBitmap(mask.Get(), w, h, BLACKNESS);
  return IconOf(color.Get(), mask.Get());
}

bool AddAlphaStrip(HIMAGELIST list, const std::vector<TPngPicture*>& pngs, int width, int height) {
  if (pngs.empty()) return true;
  const int stripWidth = width * int(pngs.size());
  void* bits = nullptr;
  cl::TGdiBitmap color(AlphaSection(stripWidth, height, &bits));
  if (!color.Get() || !bits) return false;
  for (size_t i = 0; i < pngs.size(); ++i)
    WriteAlphaPixels(pngs[i], static_cast<uint8_t*>(bits), stripWidth, int(i) * width);
  cl::TGdiBitmap mask(CreateBitmap(stripWidth, height, 1, 1, nullptr));
  if (!mask.Get()) return false;
  FillBitmap(mask.Get(), stripWidth, height, BLACKNESS);
  return ImageList_Add(list, color.Get(), mask.Get()) >= 0;
}

HICON MaskedIconFromPng(TPngPicture* png, cl::TColor background) {
  const int w = png->Width(), h = png->Height();
  cl::TBitmap color;
  color.SetPixelFormat(cl::TPixelFormat::pf32bit);
  color.SetSize(w, h);
  color.Canvas().Brush().SetColor(background);
  RECT r{0, 0, w, h};
  color.Canvas().FillRect(r);
  png->Draw(color.Canvas(), r);
  cl::TBitmap mask;
  mask.SetPixelFormat(cl::TPixelFormat::pf32bit);
  mask.SetSize(w, h);
  mask.Canvas().Brush().SetColor(cl::clBlack);
  mask.Canvas().FillRect(r);
  const int type = png->HeaderChunk()->ColorType;
  const bool keyed = png->GetTransparencyKind() == tkBit;
  if (type == 4 || type == 6 || keyed) {
    for (int y = 0; y < h; ++y) {
      const uint8_t* alpha = png->AlphaRow(y);
      for (int x = 0; x < w; ++x) {
        const bool clear = (type == 4 || type == 6) ? (alpha && alpha[x] == 0) : png->ReadPixel(x, y) == png->KeyColor();
        if (clear) mask.Canvas().SetPixel(x, y, cl::clWhite);
      }
    }
  }
  color.Dormant();
  mask.Dormant();
  return IconOf(color.Handle(), mask.Handle());
}

HICON BlankIcon(int width, int height) {
  void* bits = nullptr;
  cl::TGdiBitmap color(AlphaSection(width, height, &bits));
  if (!color.Get() || !bits) return nullptr;
  std::memset(bits, 0, size_t(width) * size_t(height) * 4);
  cl::TGdiBitmap mask(CreateBitmap(width, height, 1, 1, nullptr));
  if (!mask.Get()) return nullptr;
  FillBitmap(mask.Get(), width, height, WHITENESS);
  return IconOf(color.Get(), mask.Get());
}

HICON PngToIcon(TPngPicture* png, cl::TColor background, DWORD comctlVersion) {
  if (!png || !png->HasHeader()) return nullptr;
  return comctlVersion < kAlphaIconVersion ? MaskedIconFromPng(png, background) : AlphaIconFromPng(png);
}

HICON PngToIcon(TPngPicture* png, cl::TColor background) {
  return PngToIcon(png, background, CommonControlsVersion());
}

}  // namespace pngfn
