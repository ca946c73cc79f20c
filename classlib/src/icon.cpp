#include <cstring>
#include <vector>

#include "classlib/graphics.h"

namespace cl {

namespace {

void IconSize(HICON icon, int& w, int& h) {
  w = h = 0;
  ICONINFO ii{};
  if (!icon || !GetIconInfo(icon, &ii)) return;
  BITMAP bm{};
  if (ii.hbmColor && GetObject(ii.hbmColor, sizeof bm, &bm)) {
    w = bm.bmWidth;
    h = bm.bmHeight;
  } else if (ii.hbmMask && GetObject(ii.hbmMask, sizeof bm, &bm)) {
    w = bm.bmWidth;
    h = bm.bmHeight / 2;
  }
  if (ii.hbmColor) DeleteObject(ii.hbmColor);
  if (ii.hbmMask) DeleteObject(ii.hbmMask);
}

}  // namespace

TIcon::~TIcon() {
  if (handle_) DestroyIcon(handle_);
}

void TIcon::SetHandle(HICON icon) {
  if (icon == handle_) return;
  if (handle_) DestroyIcon(handle_);
  handle_ = icon;
  IconSize(icon, width_, height_);
  Changed();
}

HICON TIcon::ReleaseHandle() {
  HICON h = handle_;
  handle_ = nullptr;
  width_ = height_ = 0;
  return h;
}

void TIcon::LoadFromResourceName(HINSTANCE instance, const char* name, int width, int height) {
  HANDLE h = LoadImageA(instance, name, IMAGE_ICON, width, height, width || height ? 0 : LR_DEFAULTSIZE);
  if (!h) throw EInvalidGraphic("Icon resource not found");
  SetHandle(static_cast<HICON>(h));
}

void TIcon::LoadFromResourceID(HINSTANCE instance, int id, int width, int height) {
  LoadFromResourceName(instance, MAKEINTRESOURCEA(id), width, height);
}

void TIcon::LoadFromFile(const std::string& path) { TGraphic::LoadFromFile(path); }

void TIcon::LoadFromStream(TStream& stream) {
  int64_t avail = stream.Size() - stream.Position();
  if (avail < 6 + 16 || avail > (int64_t{16} << 20)) throw EInvalidGraphic("Icon image is not valid");
  std::vector<uint8_t> buf(static_cast<size_t>(avail));
  stream.ReadBuffer(buf.data(), static_cast<int32_t>(avail));
  auto u16 = [&](size_t o) { return static_cast<uint32_t>(buf[o] | buf[o + 1] << 8); };
  auto u32 = [&](size_t o) { return u16(o) | u16(o + 2) << 16; };
  if (u16(0) != 0 || u16(2) != 1 || u16(4) == 0) throw EInvalidGraphic("Icon image is not valid");
  int w = buf[6] ? buf[6] : 256, h = buf[7] ? buf[7] : 256;
  uint32_t size = u32(6 + 8), offset = u32(6 + 12);
  if (offset > buf.size() || size == 0 || size > buf.size() - offset) throw EInvalidGraphic("Icon image is not valid");
  HICON icon = CreateIconFromResourceEx(&buf[offset], size, TRUE, 0x00030000, w, h, LR_DEFAULTCOLOR);
  if (!icon) throw EInvalidGraphic("Icon image is not valid");
  SetHandle(icon);
}

void TIcon::SaveToStream(TStream&) { throw EInvalidGraphicOperation("Cannot save an icon"); }

void TIcon::Draw(TCanvas& canvas, const RECT& rect) {
  if (!handle_) return;
  DrawIconEx(canvas.Handle(), rect.left, rect.top, handle_, rect.right - rect.left, rect.bottom - rect.top, 0,
             nullptr, DI_NORMAL);
}

void TIcon::Assign(const TPersistent* source) {
  if (auto* i = dynamic_cast<const TIcon*>(source)) {
    SetHandle(i->handle_ ? CopyIcon(i->handle_) : nullptr);
    return;
  }
  if (!source) {
    SetHandle(nullptr);
    return;
  }
  TPersistent::Assign(source);
}

}  // namespace cl
