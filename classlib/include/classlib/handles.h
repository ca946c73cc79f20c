// GDI and USER handles owned by a scope: device contexts whose Select puts the old object back,
// GDI objects, a saved DC state, a paint scope, a double buffer, an icon handle, the header of a
// top-down DIB, and a typed procedure lookup.
#pragma once

#include <windows.h>

#include <utility>

namespace cl {

// A handle given back by Free when it goes or is replaced; movable.
template <class H, class Free>
class TOwnedHandle {
 public:
  TOwnedHandle() = default;
  explicit TOwnedHandle(H handle) : handle_(handle) {}
  ~TOwnedHandle() { Reset(); }
  TOwnedHandle(const TOwnedHandle&) = delete;
  TOwnedHandle& operator=(const TOwnedHandle&) = delete;
  TOwnedHandle(TOwnedHandle&& o) noexcept : handle_(o.Release()) {}
  TOwnedHandle& operator=(TOwnedHandle&& o) noexcept {
    if (this != &o) Reset(o.Release());
    return *this;
  }
  H Get() const { return handle_; }
  explicit operator bool() const { return handle_ != nullptr; }
  // Gives the handle up without freeing it.
  H Release() { return std::exchange(handle_, nullptr); }
  void Reset(H handle = nullptr) {
    if (handle_ && handle_ != handle) Free{}(handle_);
    handle_ = handle;
  }

 private:
  H handle_ = nullptr;
};

struct TDeleteGdiObject {
  void operator()(HGDIOBJ object) const { DeleteObject(object); }
};
struct TDestroyIcon {
  void operator()(HICON icon) const { DestroyIcon(icon); }
};
struct TFreeLibrary {
  void operator()(HMODULE module) const { FreeLibrary(module); }
};

// A loaded library, freed when it goes or is replaced.
using TModuleHandle = TOwnedHandle<HMODULE, TFreeLibrary>;

// A GDI object (pen, brush, font, bitmap, region, palette) deleted when it goes or is replaced.
template <class H = HGDIOBJ>
using TGdiObject = TOwnedHandle<H, TDeleteGdiObject>;
using TGdiBitmap = TGdiObject<HBITMAP>;
using TGdiBrush = TGdiObject<HBRUSH>;
using TGdiFont = TGdiObject<HFONT>;
using TGdiPen = TGdiObject<HPEN>;
using TGdiRegion = TGdiObject<HRGN>;

// What every scoped DC shares: Select puts objects in and the first object each kind replaced
// goes back when the scope ends (before the DC is let go).
class TSelectingDC {
 public:
  TSelectingDC(const TSelectingDC&) = delete;
  TSelectingDC& operator=(const TSelectingDC&) = delete;
  HDC Get() const { return dc_; }
  explicit operator bool() const { return dc_ != nullptr; }
  // Selects object; returns the object it replaced.
  HGDIOBJ Select(HGDIOBJ object) {
    HGDIOBJ previous = SelectObject(dc_, object);
    const DWORD kind = GetObjectType(object);
    for (Saved& s : saved_)
      if (s.Kind == kind) return previous;
    for (Saved& s : saved_)
      if (!s.Object) {
        s = {kind, previous};
        break;
      }
    return previous;
  }
  // Puts the replaced objects back now.
  void Restore() {
    for (Saved& s : saved_)
      if (s.Object) {
        SelectObject(dc_, s.Object);
        s = {};
      }
  }

 protected:
  explicit TSelectingDC(HDC dc) : dc_(dc) {}
  ~TSelectingDC() = default;
  HDC dc_;

 private:
  struct Saved {
    DWORD Kind = 0;
    HGDIOBJ Object = nullptr;
  };
  Saved saved_[5];  // bitmap, brush, font, pen, palette
};

// The DC of a window (the screen for nullptr), released at scope end.
class TScreenDC : public TSelectingDC {
 public:
  explicit TScreenDC(HWND wnd = nullptr) : TSelectingDC(GetDC(wnd)), wnd_(wnd) {}
  ~TScreenDC() {
    if (!dc_) return;
    Restore();
    ReleaseDC(wnd_, dc_);
  }

 private:
  HWND wnd_;
};

// The DC of a whole window, non-client area included, released at scope end.
class TWindowDC : public TSelectingDC {
 public:
  explicit TWindowDC(HWND wnd) : TSelectingDC(GetWindowDC(wnd)), wnd_(wnd) {}
  ~TWindowDC() {
    if (!dc_) return;
    Restore();
    ReleaseDC(wnd_, dc_);
  }

 private:
  HWND wnd_;
};

// A memory DC compatible with dc (the screen for nullptr), deleted at scope end.
class TMemoryDC : public TSelectingDC {
 public:
  explicit TMemoryDC(HDC compatible = nullptr) : TSelectingDC(CreateCompatibleDC(compatible)) {}
  ~TMemoryDC() {
    if (!dc_) return;
    Restore();
    DeleteDC(dc_);
  }
};

// An object selected into a DC the scope does not own; the one it replaced goes back at scope end.
class TSelectedObject {
 public:
  TSelectedObject(HDC dc, HGDIOBJ object) : dc_(dc), old_(object ? SelectObject(dc, object) : nullptr) {}
  ~TSelectedObject() {
    if (old_) SelectObject(dc_, old_);
  }
  TSelectedObject(const TSelectedObject&) = delete;
  TSelectedObject& operator=(const TSelectedObject&) = delete;

 private:
  HDC dc_;
  HGDIOBJ old_;
};

// The state of a DC saved now and restored at scope end.
class TSavedDC {
 public:
  explicit TSavedDC(HDC dc) : dc_(dc), saved_(SaveDC(dc)) {}
  ~TSavedDC() {
    if (saved_) RestoreDC(dc_, saved_);
  }
  TSavedDC(const TSavedDC&) = delete;
  TSavedDC& operator=(const TSavedDC&) = delete;

 private:
  HDC dc_;
  int saved_;
};

// BeginPaint at construction, EndPaint at scope end.
class TPaintScope {
 public:
  explicit TPaintScope(HWND wnd) : wnd_(wnd), dc_(BeginPaint(wnd, &ps_)) {}
  ~TPaintScope() { EndPaint(wnd_, &ps_); }
  TPaintScope(const TPaintScope&) = delete;
  TPaintScope& operator=(const TPaintScope&) = delete;
  HDC Get() const { return dc_; }
  const PAINTSTRUCT& Info() const { return ps_; }

 private:
  HWND wnd_;
  PAINTSTRUCT ps_{};
  HDC dc_;
};

// A memory DC with a bitmap of width x height compatible with target, for drawing off-screen and
// copying the result onto target in one step.
class TDoubleBuffer {
 public:
  TDoubleBuffer(HDC target, int width, int height)
      : target_(target), width_(width), height_(height),
        bitmap_(CreateCompatibleBitmap(target, width > 0 ? width : 1, height > 0 ? height : 1)), dc_(target) {
    if (bitmap_) dc_.Select(bitmap_.Get());
  }
  TDoubleBuffer(const TDoubleBuffer&) = delete;
  TDoubleBuffer& operator=(const TDoubleBuffer&) = delete;
  HDC Get() const { return dc_.Get(); }
  explicit operator bool() const { return dc_ && bitmap_; }
  // Copies the buffer onto the target at (x, y).
  void CopyTo(int x = 0, int y = 0) const { BitBlt(target_, x, y, width_, height_, dc_.Get(), 0, 0, SRCCOPY); }

 private:
  HDC target_;
  int width_, height_;
  TGdiBitmap bitmap_;  // declared first: deleted after dc_ has let it go
  TMemoryDC dc_;
};

// An icon destroyed when it goes or is replaced.
using TIconHandle = TOwnedHandle<HICON, TDestroyIcon>;

// The header of a top-down DIB of width x height at bits per pixel, uncompressed.
inline BITMAPINFOHEADER TopDownDibHeader(int width, int height, WORD bits = 32) {
  BITMAPINFOHEADER h{};
  h.biSize = sizeof h;
  h.biWidth = width;
  h.biHeight = -height;
  h.biPlanes = 1;
  h.biBitCount = bits;
  h.biCompression = BI_RGB;
  return h;
}

// The procedure name of module as a pointer of type F; nullptr when the module or the name is missing.
template <class F>
F ProcAddress(HMODULE module, const char* name) {
  return module ? reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(module, name))) : nullptr;
}

}  // namespace cl
