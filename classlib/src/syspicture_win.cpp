// Pictures decoded by the platform's own picture decoder (OleLoadPicture).
#include <windows.h>
#include <ole2.h>
#include <olectl.h>

#include <cstring>

#include "classlib/graphics.h"
#include "classlib/handles.h"

namespace cl {

namespace {

constexpr int64_t kMaxPictureBytes = 64ll << 20;

template <typename T>
struct ComPtr {
  T* p = nullptr;
  ~ComPtr() {
    if (p) p->Release();
  }
};

}  // namespace

TSystemPicture::TSystemPicture() : bitmap_(std::make_unique<TBitmap>()) {}
TSystemPicture::~TSystemPicture() = default;

bool TSystemPicture::Empty() const { return bitmap_->Empty(); }
int TSystemPicture::Width() const { return bitmap_->Width(); }
int TSystemPicture::Height() const { return bitmap_->Height(); }

void TSystemPicture::Draw(TCanvas& canvas, const RECT& rect) { bitmap_->Draw(canvas, rect); }

void TSystemPicture::SaveToStream(TStream& stream) {
  if (!source_.empty()) stream.WriteBuffer(source_.data(), static_cast<int32_t>(source_.size()));
}

void TSystemPicture::LoadFromStream(TStream& stream) {
  int64_t avail = stream.Size() - stream.Position();
  if (avail <= 0 || avail > kMaxPictureBytes) throw EInvalidGraphic("Picture file is not valid");
  std::vector<uint8_t> bytes(static_cast<size_t>(avail));
  stream.ReadBuffer(bytes.data(), static_cast<int32_t>(avail));

  HRESULT init = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  struct ComScope {
    HRESULT hr;
    ~ComScope() {
      if (SUCCEEDED(hr)) CoUninitialize();
    }
  } scope{init};

  HGLOBAL mem = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
  if (!mem) throw EOutOfResources("Out of system resources");
  std::memcpy(GlobalLock(mem), bytes.data(), bytes.size());
  GlobalUnlock(mem);
  ComPtr<IStream> s;
  if (FAILED(CreateStreamOnHGlobal(mem, TRUE, &s.p))) {
    GlobalFree(mem);
    throw EOutOfResources("Out of system resources");
  }
  ComPtr<IPicture> pic;
  HRESULT hr = OleLoadPicture(s.p, static_cast<LONG>(bytes.size()), FALSE, IID_IPicture, reinterpret_cast<void**>(&pic.p));
  if (FAILED(hr) || !pic.p) throw EInvalidGraphic("Picture file is not valid");
  OLE_XSIZE_HIMETRIC hw = 0;
  OLE_YSIZE_HIMETRIC hh = 0;
  pic.p->get_Width(&hw);
  pic.p->get_Height(&hh);
  int ppx = 0, ppy = 0;
  {
    cl::TScreenDC screen;
    ppx = GetDeviceCaps(screen.Get(), LOGPIXELSX);
    ppy = GetDeviceCaps(screen.Get(), LOGPIXELSY);
  }
  int w = MulDiv(hw, ppx, 2540), h = MulDiv(hh, ppy, 2540);
  if (w <= 0 || h <= 0) throw EInvalidGraphic("Picture file is not valid");
  auto bmp = std::make_unique<TBitmap>();
  bmp->SetPixelFormat(TPixelFormat::pf24bit);
  bmp->SetSize(w, h);
  HDC dc = bmp->Canvas().Handle();
  hr = pic.p->Render(dc, 0, 0, w, h, 0, hh, hw, -hh, nullptr);
  bmp->Dormant();
  if (FAILED(hr)) throw EInvalidGraphic("Picture file is not valid");
  bitmap_ = std::move(bmp);
  source_ = std::move(bytes);
  Changed();
}

}  // namespace cl
