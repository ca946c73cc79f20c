// The shadow strips as windows: creation, the three ways of drawing, and showing below a popup.
#include "themed/dkxshadow.h"

#include "classlib/forms.h"
#include "platform/dkcommon.h"
#include "platform/dkxutils.h"
#include "platform/winhandles.h"
#include "theme/thememanager.h"

namespace dk {

namespace {

// A 32-bit top-down bitmap of the strip's size with its alpha values, selected into a memory DC.
class TAlphaPicture {
 public:
  TAlphaPicture(TShadow& strip, int width, int height) : dc_(nullptr) {
    BITMAPINFOHEADER header = cl::TopDownDibHeader(width, height);
    void* bits = nullptr;
    bitmap_.Reset(CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&header), DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!bitmap_ || !bits || !dc_) return;
    strip.FillAlpha(static_cast<uint32_t*>(bits), width, height);
    GdiFlush();
    dc_.Select(bitmap_.Get());
    ready_ = true;
  }
  bool Ready() const { return ready_; }
  HDC DC() const { return dc_.Get(); }

 private:
  TMemoryDC dc_;
  TGdiBitmap bitmap_;
  bool ready_ = false;
};

}  // namespace

TShadow::TShadow(const RECT& bounds, uint8_t corners, bool plain, uint8_t opacity)
    : cl::TCustomControl(nullptr), corners_(corners), opacity_(opacity) {
  const TDkxOptional& optional = DkxOptional();
  mode_ = ShadowModeFor(plain, optional.UpdateLayeredWindow != nullptr, optional.AlphaBlend != nullptr);
  SetVisible(false);
  SetColor(cl::clBtnShadow);
  SetBoundsRect(bounds);
  HandleNeeded();
}

void TShadow::CreateParams(cl::TCreateParams& p) {
  cl::TCustomControl::CreateParams(p);
  p.Style &= ~(WS_CHILD | WS_VISIBLE | 0x00030000);
  p.Style |= WS_POPUP;
  p.ExStyle |= WS_EX_TOOLWINDOW;
  p.WndParent = cl::Application()->Handle();
  if (SaveBits) p.WindowClass.style |= CS_SAVEBITS;
}

void TShadow::Prepare() {
  if (mode_ != smLayered || !HandleAllocated()) return;
  HWND wnd = Handle();
  // Layered and transparent to input: clicks reach whatever lies below, in any process.
  SetWindowLongA(wnd, GWL_EXSTYLE, GetWindowLongA(wnd, GWL_EXSTYLE) | WS_EX_LAYERED | WS_EX_TRANSPARENT);
  const RECT b = BoundsRect();
  SIZE size{b.right - b.left, b.bottom - b.top};
  TAlphaPicture picture(*this, size.cx, size.cy);
  if (!picture.Ready()) return;
  TScreenDC screen(nullptr);
  POINT position{b.left, b.top}, source{0, 0};
  BLENDFUNCTION blend{AC_SRC_OVER, 0, opacity_, AC_SRC_ALPHA};
  DkxOptional().UpdateLayeredWindow(wnd, screen.Get(), &position, &size, picture.DC(), &source, 0, &blend, ULW_ALPHA);
}

void TShadow::BlendOnto(HDC dc) {
  PumpPaintMessages();  // the windows behind first, so the blend starts from their picture
  RECT client{};
  GetClientRect(Handle(), &client);
  TAlphaPicture picture(*this, client.right, client.bottom);
  if (!picture.Ready()) return;
  BLENDFUNCTION blend{AC_SRC_OVER, 0, opacity_, AC_SRC_ALPHA};
  DkxOptional().AlphaBlend(dc, 0, 0, client.right, client.bottom, picture.DC(), 0, 0, client.right, client.bottom,
                           blend);
}

void TShadow::WndProc(cl::TMessage& m) {
  switch (m.Msg) {
    case WM_NCHITTEST:
      m.Result = HTTRANSPARENT;
      return;
    case WM_ERASEBKGND:
      if (mode_ == smBlend && DkxOptional().AlphaBlend) {
        BlendOnto(reinterpret_cast<HDC>(m.WParam));
        m.Result = 1;
        return;
      }
      break;
    default:
      break;
  }
  cl::TCustomControl::WndProc(m);
}

void THorzShadow::FillAlpha(uint32_t* pixels, int width, int height) {
  FillShadowAlpha(pixels, width, height, true, Corners());
}

void TVertShadow::FillAlpha(uint32_t* pixels, int width, int height) {
  FillShadowAlpha(pixels, width, height, false, Corners());
}

TShadows::TShadows(const RECT& popup, const RECT& opener, int size, bool plain, uint8_t opacity) {
  const TDkxOptional& optional = DkxOptional();
  const bool canBlend = optional.UpdateLayeredWindow || optional.AlphaBlend;
  const TShadowPlacement placement = PlaceShadows(popup, opener, EffectiveShadowSize(size, plain, canBlend));
  for (int slot = 0; slot < kShadowSlots; ++slot) {
    const TShadowStrip& s = placement[slot];
    if (!s.Made) continue;
    if (IsHorizontalSlot(slot))
      strips_[slot].reset(new THorzShadow(s.Bounds, s.Corners, plain, opacity));
    else
      strips_[slot].reset(new TVertShadow(s.Bounds, s.Corners, plain, opacity));
  }
  for (auto& strip : strips_)
    if (strip) strip->Prepare();
  saveBits_ = true;
  for (auto& strip : strips_)
    if (strip) strip->SaveBits = true;
}

TShadows::~TShadows() = default;

void TShadows::Show(HWND follow) {
  for (auto& strip : strips_) {
    if (!strip) continue;
    SetWindowPos(strip->Handle(), follow, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER | SWP_NOSENDCHANGING | SWP_SHOWWINDOW);
  }
}

int TShadows::Count() const {
  int n = 0;
  for (const auto& strip : strips_) n += strip != nullptr;
  return n;
}

std::unique_ptr<TShadows> CreatePopupShadows(int shadowKind, const RECT& popup, const RECT& opener) {
  if (!UsesDrawnShadows(shadowKind, SystemQueries().Version())) return nullptr;
  return std::make_unique<TShadows>(popup, opener, kPopupShadowSize, ThemeVariables().LowColour, kPopupShadowOpacity);
}

}  // namespace dk
