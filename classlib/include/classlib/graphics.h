// Graphics over GDI: font, brush and pen with handles made on demand, a canvas over a device
// context (screen, memory bitmap or printer), and the graphic types: bitmap, icon and picture,
// the picture loading files by registered format.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "classlib/color.h"
#include "classlib/component.h"
#include "classlib/fontsize.h"
#include "classlib/stream.h"

namespace cl {

class TCanvas;

class TGraphicsObject : public TPersistent {
 public:
  TNotifyEvent OnChange;

 protected:
  virtual void Changed();
};

class TFont : public TGraphicsObject {
 public:
  TFont();
  ~TFont() override;
  TFont(const TFont&) = delete;
  TFont& operator=(const TFont&) = delete;

  const std::string& Name() const { return name_; }
  void SetName(const std::string& name);
  // Size in points through PixelsPerInch (see fontsize.h); Height in pixels as LOGFONT's lfHeight.
  int Size() const { return FontSizeFromHeight(height_, ppi_); }
  void SetSize(int size) { SetHeight(FontHeightFromSize(size, ppi_)); }
  int Height() const { return height_; }
  void SetHeight(int height);
  TFontStyles Style() const { return style_; }
  void SetStyle(TFontStyles style);
  TColor Color() const { return color_; }
  void SetColor(TColor color);
  BYTE Charset() const { return charset_; }
  void SetCharset(BYTE charset);
  // The device's PPI; changing it keeps Height (so Size reads differently).
  int PixelsPerInch() const { return ppi_; }
  void SetPixelsPerInch(int ppi) { ppi_ = ppi > 0 ? ppi : 96; }

  void SetFromLogFont(const LOGFONTA& lf);
  LOGFONTA ToLogFont() const;
  // The font handle, made on demand and owned by the font.
  HFONT Handle();
  void Assign(const TPersistent* source) override;

 protected:
  void Changed() override;

 private:
  std::string name_ = "Tahoma";
  int height_ = -11;
  TFontStyles style_ = 0;
  TColor color_ = clWindowText;
  BYTE charset_ = DEFAULT_CHARSET;
  int ppi_;
  HFONT handle_ = nullptr;
};

enum class TBrushStyle { bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross };

class TBrush : public TGraphicsObject {
 public:
  ~TBrush() override;
  TColor Color() const { return color_; }
  void SetColor(TColor color);
  TBrushStyle Style() const { return style_; }
  void SetStyle(TBrushStyle style);
  // A brush for the current colour and style (a hollow brush for bsClear); owned by the brush.
  HBRUSH Handle();
  void Assign(const TPersistent* source) override;

 protected:
  void Changed() override;

 private:
  TColor color_ = clWhite;
  TBrushStyle style_ = TBrushStyle::bsSolid;
  HBRUSH handle_ = nullptr;
};

enum class TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };
enum class TPenMode { pmCopy, pmXor, pmNot, pmMerge, pmMask, pmNotXor };

class TPen : public TGraphicsObject {
 public:
  ~TPen() override;
  TColor Color() const { return color_; }
  void SetColor(TColor color);
  int Width() const { return width_; }
  void SetWidth(int width);
  TPenStyle Style() const { return style_; }
  void SetStyle(TPenStyle style);
  TPenMode Mode() const { return mode_; }
  void SetMode(TPenMode mode);
  HPEN Handle();
  void Assign(const TPersistent* source) override;

 protected:
  void Changed() override;

 private:
  TColor color_ = clBlack;
  int width_ = 1;
  TPenStyle style_ = TPenStyle::psSolid;
  TPenMode mode_ = TPenMode::pmCopy;
  HPEN handle_ = nullptr;
};

class TGraphic;

// A canvas over a device context. The font, brush and pen are selected into the context before
// each drawing call that uses them, and re-selected after any change.
class TCanvas : public TPersistent {
 public:
  TCanvas();
  explicit TCanvas(HDC dc);  // not owned
  ~TCanvas() override;
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  HDC Handle();
  // Binds the canvas to dc (not owned; nullptr unbinds); the font takes the device's PPI.
  void SetHandle(HDC dc);
  bool HandleAllocated() const { return dc_ != nullptr; }

  TFont& Font() { return font_; }
  TBrush& Brush() { return brush_; }
  TPen& Pen() { return pen_; }

  void TextOut(int x, int y, std::string_view text);
  void TextRect(const RECT& rect, int x, int y, std::string_view text);
  SIZE TextExtent(std::string_view text);
  int TextWidth(std::string_view text) { return TextExtent(text).cx; }
  int TextHeight(std::string_view text) { return TextExtent(text).cy; }
  // DrawTextA in the canvas font; returns the height of the text.
  int DrawText(std::string_view text, RECT& rect, UINT format);

  void MoveTo(int x, int y);
  void LineTo(int x, int y);
  POINT PenPos();
  void FillRect(const RECT& rect);
  void FrameRect(const RECT& rect);
  void Rectangle(int x1, int y1, int x2, int y2);
  void Rectangle(const RECT& r) { Rectangle(r.left, r.top, r.right, r.bottom); }
  void RoundRect(int x1, int y1, int x2, int y2, int w, int h);
  void Ellipse(int x1, int y1, int x2, int y2);
  void Polygon(const POINT* points, int count);
  void Polyline(const POINT* points, int count);
  // Top-left and bottom-right edges in two colours, width pixels deep; rect shrinks by width.
  void Frame3D(RECT& rect, TColor topColor, TColor bottomColor, int width);
  void DrawEdge(RECT& rect, UINT edge, UINT flags);

  void Draw(int x, int y, TGraphic* graphic);
  void StretchDraw(const RECT& rect, TGraphic* graphic);
  void CopyRect(const RECT& dest, TCanvas& source, const RECT& sourceRect);

  TColor Pixel(int x, int y);
  void SetPixel(int x, int y, TColor color);
  RECT ClipRect();
  int SaveDC();
  void RestoreDC(int saved);

  // Selects font, brush and pen as the next raw GDI call needs them.
  void RequireAll();

  TNotifyEvent OnChange;
  TNotifyEvent OnChanging;

 protected:
  // Called when Handle is needed and none is bound (a bitmap canvas makes its memory context).
  virtual void CreateHandle() {}
  void DeselectObjects();
  void Changing();
  void Changed();

 private:
  void RequireFont();
  void RequireBrush();
  void RequirePen();
  HDC dc_ = nullptr;
  TFont font_;
  TBrush brush_;
  TPen pen_;
  HGDIOBJ oldFont_ = nullptr, oldBrush_ = nullptr, oldPen_ = nullptr;
  bool fontOk_ = false, brushOk_ = false, penOk_ = false;
};

// A canvas bound to a window's DC (GetDC) until released.
class TWindowDCCanvas : public TCanvas {
 public:
  explicit TWindowDCCanvas(HWND wnd);
  ~TWindowDCCanvas() override;

 private:
  HWND wnd_;
  HDC dc_;
};

class TGraphic : public TPersistent {
 public:
  virtual bool Empty() const = 0;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  virtual void SetWidth(int width);
  virtual void SetHeight(int height);
  virtual bool Transparent() const { return transparent_; }
  virtual void SetTransparent(bool value);
  virtual HPALETTE Palette() const { return nullptr; }
  virtual void SetPalette(HPALETTE) {}
  // Draws the graphic into rect of the canvas (stretched when the sizes differ).
  virtual void Draw(TCanvas& canvas, const RECT& rect) = 0;
  virtual void LoadFromStream(TStream& stream) = 0;
  virtual void SaveToStream(TStream& stream) = 0;
  virtual void LoadFromFile(const std::string& path);
  virtual void SaveToFile(const std::string& path);
  // EInvalidGraphicOperation unless overridden.
  virtual void LoadFromClipboardFormat(UINT format, HANDLE data, HPALETTE palette);
  virtual void SaveToClipboardFormat(UINT& format, HANDLE& data, HPALETTE& palette);

  bool Modified = false;
  TNotifyEvent OnChange;

 protected:
  virtual void Changed();

 private:
  bool transparent_ = false;
};

enum class TPixelFormat { pfDevice, pf1bit, pf4bit, pf8bit, pf15bit, pf16bit, pf24bit, pf32bit, pfCustom };
enum class TTransparentMode { tmAuto, tmFixed };

class TBitmap;

class TBitmapCanvas : public TCanvas {
 public:
  explicit TBitmapCanvas(TBitmap* bitmap) : bitmap_(bitmap) {}
  ~TBitmapCanvas() override;
  // Deselects the bitmap and frees the memory context (the next drawing call makes it again).
  void FreeContext();

 protected:
  void CreateHandle() override;

 private:
  TBitmap* bitmap_;
  HDC memDC_ = nullptr;
  HGDIOBJ oldBitmap_ = nullptr;
};

// A bitmap held as a bottom-up DIB section (pfDevice is a 32-bit section).
class TBitmap : public TGraphic {
 public:
  TBitmap();
  ~TBitmap() override;
  TBitmap(const TBitmap&) = delete;
  TBitmap& operator=(const TBitmap&) = delete;

  bool Empty() const override { return handle_ == nullptr; }
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  void SetWidth(int width) override { SetSize(width, height_); }
  void SetHeight(int height) override { SetSize(width_, height); }
  // A new section of the given size; the old content is copied into its top-left corner.
  void SetSize(int width, int height);
  TPixelFormat PixelFormat() const { return format_; }
  void SetPixelFormat(TPixelFormat format);
  TColor TransparentColor() const;
  void SetTransparentColor(TColor color);
  TTransparentMode TransparentMode() const { return mode_; }
  void SetTransparentMode(TTransparentMode mode);

  // The bitmap handle, deselected from the canvas's context first.
  HBITMAP Handle();
  // Takes ownership of bitmap (any kind; converted to a DIB section of its depth).
  void SetHandle(HBITMAP bitmap);
  HBITMAP ReleaseHandle();
  TCanvas& Canvas() { return canvas_; }
  // Start of row y of the section (row 0 is the top); nullptr out of range.
  void* ScanLine(int y);
  int BitsPerPixel() const;

  void LoadFromResourceName(HINSTANCE instance, const char* name);
  void LoadFromResourceID(HINSTANCE instance, int id);
  void LoadFromStream(TStream& stream) override;  // a BMP file
  void SaveToStream(TStream& stream) override;
  void LoadFromClipboardFormat(UINT format, HANDLE data, HPALETTE palette) override;
  void SaveToClipboardFormat(UINT& format, HANDLE& data, HPALETTE& palette) override;
  void Draw(TCanvas& canvas, const RECT& rect) override;
  void Assign(const TPersistent* source) override;
  void Dormant() { canvas_.FreeContext(); }

 private:
  friend class TBitmapCanvas;
  void NewSection(int width, int height, int bits, HBITMAP copyFrom);
  HBITMAP handle_ = nullptr;
  void* bits_ = nullptr;
  int width_ = 0, height_ = 0, bpp_ = 32;
  TPixelFormat format_ = TPixelFormat::pfDevice;
  TColor transparentColor_ = clDefault;
  TTransparentMode mode_ = TTransparentMode::tmAuto;
  TBitmapCanvas canvas_;
};

class TIcon : public TGraphic {
 public:
  TIcon() = default;
  ~TIcon() override;
  TIcon(const TIcon&) = delete;
  TIcon& operator=(const TIcon&) = delete;

  bool Empty() const override { return handle_ == nullptr; }
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  HICON Handle() const { return handle_; }
  // Takes ownership of icon.
  void SetHandle(HICON icon);
  HICON ReleaseHandle();
  void LoadFromResourceName(HINSTANCE instance, const char* name, int width = 0, int height = 0);
  void LoadFromResourceID(HINSTANCE instance, int id, int width = 0, int height = 0);
  void LoadFromFile(const std::string& path) override;
  // An .ico file: the first image of its directory, bounded against the stream's size.
  void LoadFromStream(TStream& stream) override;
  void SaveToStream(TStream& stream) override;
  void Draw(TCanvas& canvas, const RECT& rect) override;
  void Assign(const TPersistent* source) override;

 private:
  HICON handle_ = nullptr;
  int width_ = 0, height_ = 0;
};

// A graphic decoded by the platform's picture decoder (JPEG, GIF), held as a bitmap.
class TSystemPicture : public TGraphic {
 public:
  TSystemPicture();
  ~TSystemPicture() override;
  bool Empty() const override;
  int Width() const override;
  int Height() const override;
  void Draw(TCanvas& canvas, const RECT& rect) override;
  // Decodes the whole stream; EInvalidGraphic when the decoder refuses it.
  void LoadFromStream(TStream& stream) override;
  // The source bytes as they were read.
  void SaveToStream(TStream& stream) override;
  TBitmap& Bitmap() { return *bitmap_; }

 private:
  std::unique_ptr<TBitmap> bitmap_;
  std::vector<uint8_t> source_;
};

using TGraphicFactory = std::function<std::unique_ptr<TGraphic>()>;

class TPicture : public TPersistent {
 public:
  TPicture() = default;
  ~TPicture() override;
  TPicture(const TPicture&) = delete;
  TPicture& operator=(const TPicture&) = delete;

  TGraphic* Graphic() const { return graphic_.get(); }
  void SetGraphic(std::unique_ptr<TGraphic> graphic);
  // The graphic as a bitmap or icon; an empty one of that kind replaces any other graphic.
  TBitmap* Bitmap();
  TIcon* Icon();
  int Width() const { return graphic_ ? graphic_->Width() : 0; }
  int Height() const { return graphic_ ? graphic_->Height() : 0; }

  // By the file's extension; EInvalidGraphic for an unknown extension, the format's own error
  // for a bad file.
  void LoadFromFile(const std::string& path);
  void SaveToFile(const std::string& path);
  void Assign(const TPersistent* source) override;

  // The format registry, keyed by extension without the dot, case-insensitive.
  // Built in: "bmp", "ico", "jpg", "jpeg", "jpe", "gif".
  static void RegisterFileFormat(const std::string& extension, const std::string& description,
                                 TGraphicFactory factory);
  static void UnregisterFileFormat(const std::string& extension);
  static bool IsRegisteredFormat(const std::string& extension);
  // "Description (*.ext)|*.ext|..." for file dialogs.
  static std::string GraphicFilter();

  TNotifyEvent OnChange;

 private:
  void Changed(TObject* sender);
  std::unique_ptr<TGraphic> graphic_;
};

// Loads a picture file of any registered format (the one place that picks the decoder).
std::unique_ptr<TGraphic> LoadPictureFile(const std::string& path);

}  // namespace cl
