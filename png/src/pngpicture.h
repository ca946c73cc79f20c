// TPngPicture: the PNG picture as a graphic of the class library. The codec is PngImageCore
// (pngcore.h); this adds drawing, palettes, bitmaps, the clipboard and the picture format.
#pragma once

#include <windows.h>

#include "classlib/graphics.h"
#include "pngcore.h"

class TPngPicture : public cl::TGraphic, public PngImageCore {
 public:
  TPngPicture();
  ~TPngPicture() override;

  bool Empty() const override { return GetEmpty(); }
  int Width() const override { return GetWidth(); }
  int Height() const override { return GetHeight(); }
  // Always EPngError 65272: the image is not resized through them.
  void SetWidth(int width) override;
  void SetHeight(int height) override;
  bool Transparent() const override { return GetTransparent(); }
  // Logical palette of grey and palette images, built on demand and cached.
  HPALETTE Palette() const override;
  void SetPalette(HPALETTE palette) override;

  void Draw(cl::TCanvas& canvas, const RECT& rect) override;
  void DrawOnDC(HDC dc, const RECT& rect);
  void LoadFromStream(cl::TStream& stream) override;
  void SaveToStream(cl::TStream& stream) override;
  using PngImageCore::LoadFromStream;
  using PngImageCore::SaveToStream;
  void LoadFromClipboardFormat(UINT format, HANDLE data, HPALETTE palette) override;
  void SaveToClipboardFormat(UINT& format, HANDLE& data, HPALETTE& palette) override;

  // From a TPngPicture (a copy) or a TBitmap; anything else raises the conversion error.
  void Assign(const cl::TPersistent* source) override;
  // An RGB (16 bits per pixel and more) or palette image of the bitmap; a tRNS key when
  // transparent.
  void AssignBitmapHandle(HBITMAP bitmap, bool transparent, COLORREF keyColor);

  void DeleteCachedPalette() override;

 protected:
  void AssignTo(cl::TPersistent* dest) const override;

 private:
  void DrawKeyedBitmap(HDC dc, const RECT& rect);
  void DrawAlphaBlended(HDC dc, const RECT& rect);
  mutable HPALETTE palette_ = nullptr;
};

// Registers TPngPicture as the picture format of ".png" (also done at start-up when this unit
// is linked); UnregisterPngPicture undoes it and frees the chunk class registry.
void RegisterPngPicture();
void UnregisterPngPicture();
