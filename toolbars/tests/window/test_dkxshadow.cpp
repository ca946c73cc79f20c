// Drawn shadows on plain test windows: the layered strips (their bitmaps and blend as handed to the
// layered update), blended and plain strips, shown below the popup without activation, clicks
// passing through to the window behind, the strips a theme asks for, and no handles left.
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <vector>

#include "classlib/forms.h"
#include "platform/dkxutils.h"
#include "platform/sysqueries.h"
#include "theme/dkxdefaulttheme.h"
#include "themed/dkxshadow.h"
#include "winharness.h"

namespace {

// What the strips handed to the two system functions.
struct TCall {
  HWND Wnd = nullptr;
  POINT Position{};
  SIZE Size{};
  BLENDFUNCTION Blend{};
  DWORD Flags = 0;
  std::vector<uint32_t> Pixels;  // as the source bitmap holds them
};
std::vector<TCall> g_layered, g_blended;
dk::TDkxOptional g_real;

std::vector<uint32_t> SourcePixels(HDC source, int width, int height) {
  DIBSECTION ds{};
  HGDIOBJ bitmap = GetCurrentObject(source, OBJ_BITMAP);
  if (!GetObjectA(bitmap, sizeof ds, &ds) || !ds.dsBm.bmBits) return {};
  const auto* bits = static_cast<const uint32_t*>(ds.dsBm.bmBits);
  return std::vector<uint32_t>(bits, bits + width * height);
}

BOOL WINAPI RecordLayered(HWND wnd, HDC screen, POINT* position, SIZE* size, HDC source, POINT* from, COLORREF key,
                          BLENDFUNCTION* blend, DWORD flags) {
  TCall c;
  c.Wnd = wnd;
  c.Position = *position;
  c.Size = *size;
  c.Blend = *blend;
  c.Flags = flags;
  c.Pixels = SourcePixels(source, size->cx, size->cy);
  g_layered.push_back(c);
  return g_real.UpdateLayeredWindow(wnd, screen, position, size, source, from, key, blend, flags);
}

BOOL WINAPI RecordBlend(HDC dc, int x, int y, int w, int h, HDC source, int sx, int sy, int sw, int sh,
                        BLENDFUNCTION blend) {
  TCall c;
  c.Wnd = WindowFromDC(dc);
  c.Size = SIZE{w, h};
  c.Blend = blend;
  c.Pixels = SourcePixels(source, sw, sh);
  g_blended.push_back(c);
  return g_real.AlphaBlend(dc, x, y, w, h, source, sx, sy, sw, sh, blend);
}

// A plain top-level window that counts the clicks it gets.
int g_clicks = 0;
LRESULT CALLBACK BehindProc(HWND wnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_LBUTTONDOWN) ++g_clicks;
  if (msg == WM_ERASEBKGND) {
    RECT r;
    GetClientRect(wnd, &r);
    FillRect(reinterpret_cast<HDC>(wp), &r, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    return 1;
  }
  return DefWindowProcA(wnd, msg, wp, lp);
}

HWND PlainWindow(const RECT& r) {
  WNDCLASSA wc{};
  wc.lpfnWndProc = BehindProc;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = "DkShadowTestWindow";
  RegisterClassA(&wc);
  return CreateWindowExA(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, "DkShadowTestWindow", "", WS_POPUP, r.left, r.top,
                         r.right - r.left, r.bottom - r.top, nullptr, nullptr, wc.hInstance, nullptr);
}

bool Below(HWND wnd, HWND above) {
  for (HWND w = GetWindow(above, GW_HWNDNEXT); w; w = GetWindow(w, GW_HWNDNEXT))
    if (w == wnd) return true;
  return false;
}

POINT Centre(const RECT& r) { return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

class Shadows : public testing::Test {
 protected:
  const RECT behindRect{100, 100, 400, 400};
  const RECT popupRect{150, 150, 250, 250};
  HWND behind = nullptr, popup = nullptr;

  void SetUp() override {
    g_real = dk::DkxOptional();
    g_layered.clear();
    g_blended.clear();
    dk::DkxOptional().UpdateLayeredWindow = RecordLayered;
    dk::DkxOptional().AlphaBlend = RecordBlend;
    behind = PlainWindow(behindRect);
    popup = PlainWindow(popupRect);
    ShowWindow(behind, SW_SHOWNOACTIVATE);
    ShowWindow(popup, SW_SHOWNOACTIVATE);
    harness::PumpWaiting();
  }
  void TearDown() override {
    dk::DkxOptional() = g_real;
    DestroyWindow(popup);
    DestroyWindow(behind);
    harness::PumpWaiting();
  }
};

TEST_F(Shadows, LayeredStripsAreClickThroughAndShowWithoutActivation) {
  HWND active = GetActiveWindow(), foreground = GetForegroundWindow();
  dk::TShadows shadows(popupRect, RECT{}, 4, false, 61);
  ASSERT_EQ(shadows.Count(), 2);
  const dk::TShadowPlacement expected = dk::PlaceShadows(popupRect, RECT{}, 4);
  ASSERT_EQ(g_layered.size(), 2u);  // drawn when made, before they show
  EXPECT_TRUE(g_blended.empty());
  EXPECT_TRUE(shadows.SaveBits());
  for (int slot : {dk::ssVert1, dk::ssHorz1}) {
    dk::TShadow* strip = shadows.Strip(slot);
    ASSERT_NE(strip, nullptr);
    HWND wnd = strip->Handle();
    EXPECT_EQ(strip->Mode(), dk::smLayered);
    EXPECT_TRUE(strip->SaveBits);
    const LONG style = GetWindowLongA(wnd, GWL_STYLE), ex = GetWindowLongA(wnd, GWL_EXSTYLE);
    EXPECT_TRUE(style & WS_POPUP);
    EXPECT_FALSE(style & (WS_CHILD | WS_VISIBLE));
    EXPECT_EQ(ex & (WS_EX_LAYERED | WS_EX_TRANSPARENT | WS_EX_TOOLWINDOW),
              WS_EX_LAYERED | WS_EX_TRANSPARENT | WS_EX_TOOLWINDOW);
    EXPECT_EQ(GetWindow(wnd, GW_OWNER), cl::Application()->Handle());
    RECT bounds{};
    GetWindowRect(wnd, &bounds);
    EXPECT_TRUE(EqualRect(&bounds, &expected[slot].Bounds));

    const TCall* call = nullptr;
    for (const TCall& c : g_layered)
      if (c.Wnd == wnd) call = &c;
    ASSERT_NE(call, nullptr) << slot;
    EXPECT_EQ(call->Position.x, bounds.left);
    EXPECT_EQ(call->Position.y, bounds.top);
    EXPECT_EQ(call->Size.cx, bounds.right - bounds.left);
    EXPECT_EQ(call->Size.cy, bounds.bottom - bounds.top);
    EXPECT_EQ(call->Blend.BlendOp, AC_SRC_OVER);
    EXPECT_EQ(call->Blend.SourceConstantAlpha, 61);
    EXPECT_EQ(call->Blend.AlphaFormat, AC_SRC_ALPHA);
    EXPECT_EQ(call->Flags, static_cast<DWORD>(ULW_ALPHA));
    std::vector<uint32_t> alpha(call->Size.cx * call->Size.cy);
    dk::FillShadowAlpha(alpha.data(), call->Size.cx, call->Size.cy, dk::IsHorizontalSlot(slot), expected[slot].Corners);
    EXPECT_EQ(call->Pixels, alpha) << slot;
    EXPECT_EQ(SendMessageA(wnd, WM_NCHITTEST, 0, MAKELPARAM(bounds.left + 1, bounds.top + 1)), HTTRANSPARENT);
  }

  shadows.Show(popup);
  harness::PumpWaiting();
  for (int slot : {dk::ssVert1, dk::ssHorz1}) {
    HWND wnd = shadows.Strip(slot)->Handle();
    EXPECT_TRUE(IsWindowVisible(wnd));
    EXPECT_TRUE(Below(wnd, popup)) << slot;
    EXPECT_TRUE(Below(behind, wnd)) << slot;
  }
  EXPECT_EQ(GetActiveWindow(), active);
  EXPECT_EQ(GetForegroundWindow(), foreground);

  // A click on the bottom strip reaches the window behind it.
  const RECT strip = expected[dk::ssHorz1].Bounds;
  EXPECT_EQ(WindowFromPoint(Centre(strip)), behind);
  g_clicks = 0;
  harness::ClickAt(Centre(strip));
  EXPECT_TRUE(harness::PumpUntil([] { return g_clicks > 0; }, 5000));
  harness::SaveDesktop(harness::ArtefactPath("shadows-layered.png"));
}

TEST_F(Shadows, BlendedWithoutTheLayeredUpdate) {
  dk::DkxOptional().UpdateLayeredWindow = nullptr;
  dk::TShadows shadows(popupRect, RECT{}, 4, false, 61);
  ASSERT_EQ(shadows.Count(), 2);
  dk::TShadow* bottom = shadows.Strip(dk::ssHorz1);
  EXPECT_EQ(bottom->Mode(), dk::smBlend);
  EXPECT_FALSE(GetWindowLongA(bottom->Handle(), GWL_EXSTYLE) & WS_EX_LAYERED);
  EXPECT_TRUE(g_blended.empty());  // drawn when they erase
  shadows.Show(popup);
  ASSERT_TRUE(harness::PumpUntil([] { return g_blended.size() >= 2; }, 5000));
  RECT bounds{};
  GetWindowRect(bottom->Handle(), &bounds);
  for (const TCall& c : g_blended) {
    if (c.Wnd != bottom->Handle()) continue;
    EXPECT_EQ(c.Blend.SourceConstantAlpha, 61);
    EXPECT_EQ(c.Blend.AlphaFormat, AC_SRC_ALPHA);
    std::vector<uint32_t> alpha(c.Size.cx * c.Size.cy);
    dk::FillShadowAlpha(alpha.data(), c.Size.cx, c.Size.cy, true, dk::shStartCorner | dk::shEndCorner);
    EXPECT_EQ(c.Size.cx, bounds.right - bounds.left);
    EXPECT_EQ(c.Pixels, alpha);
  }
  EXPECT_TRUE(g_layered.empty());
}

TEST_F(Shadows, PlainStripsAreHalfAsWideAndSolid) {
  for (bool plainFlag : {true, false}) {
    if (!plainFlag) dk::DkxOptional() = dk::TDkxOptional{};  // nothing bound: plain as well
    dk::TShadows shadows(popupRect, RECT{}, 4, plainFlag, 61);
    ASSERT_EQ(shadows.Count(), 2);
    dk::TShadow* right = shadows.Strip(dk::ssVert1);
    EXPECT_EQ(right->Mode(), dk::smPlain);
    RECT bounds{};
    GetWindowRect(right->Handle(), &bounds);
    EXPECT_EQ(bounds.right - bounds.left, 2) << plainFlag;  // size 4 halved
    EXPECT_EQ(bounds.top, popupRect.top + 2);
    shadows.Show(popup);
    harness::PumpWaiting();
    HDC screen = GetDC(nullptr);
    EXPECT_EQ(GetPixel(screen, bounds.left, bounds.top + 10), GetSysColor(COLOR_BTNSHADOW)) << plainFlag;
    ReleaseDC(nullptr, screen);
  }
  EXPECT_TRUE(g_layered.empty());
  EXPECT_TRUE(g_blended.empty());
}

// The Default theme asks for the system's class shadow; a theme derived from it asks for drawn ones.
class TShadowTheme : public dk::TDkxDefaultTheme {
 public:
  TShadowTheme(int kind) : dk::TDkxDefaultTheme("Shadowed"), kind_(kind) {}
  int PopupShadowKind() override { return kind_; }

 private:
  int kind_;
};

dk::TOsVersion Windows98() { return dk::TOsVersion{false, 4, 10}; }

TEST_F(Shadows, TheKindsOfATheme) {
  const RECT opener{150, 130, 190, 150};  // a toolbar item above the popup
  dk::TDkxDefaultTheme defaults("Default");
  EXPECT_EQ(dk::CreatePopupShadows(defaults.PopupShadowKind(), popupRect, opener), nullptr);
  for (int kind : {2, 3}) {
    TShadowTheme theme(kind);
    std::unique_ptr<dk::TShadows> shadows = dk::CreatePopupShadows(theme.PopupShadowKind(), popupRect, opener);
    ASSERT_NE(shadows, nullptr) << kind;
    // One above the other, the opener narrower: the popup's bottom, both right sides.
    EXPECT_EQ(shadows->Count(), 3) << kind;
    ASSERT_NE(shadows->Strip(dk::ssHorz2), nullptr);
    EXPECT_EQ(shadows->Strip(dk::ssHorz2)->Opacity(), dk::kPopupShadowOpacity);
    RECT bottom{};
    GetWindowRect(shadows->Strip(dk::ssHorz2)->Handle(), &bottom);
    EXPECT_EQ(bottom.bottom - bottom.top, dk::kPopupShadowSize);
    EXPECT_NE(shadows->Strip(dk::ssVert1), nullptr);  // right of the opener
    EXPECT_NE(shadows->Strip(dk::ssVert2), nullptr);  // right of the popup
  }
  dk::TQueriesOverride q;
  q->Version = Windows98;
  TShadowTheme ntOnly(3);
  EXPECT_EQ(dk::CreatePopupShadows(ntOnly.PopupShadowKind(), popupRect, opener), nullptr);
  TShadowTheme everywhere(2);
  EXPECT_NE(dk::CreatePopupShadows(everywhere.PopupShadowKind(), popupRect, opener), nullptr);
}

TEST_F(Shadows, NoHandlesLeft) {
  dk::DkxOptional() = g_real;
  auto cycle = [this] {
    dk::TShadows shadows(popupRect, RECT{150, 130, 190, 150}, 4, false, 61);
    shadows.Show(popup);
    harness::PumpWaiting();
  };
  cycle();  // window classes registered once
  const DWORD gdi = harness::GdiObjects(), user = harness::UserObjects();
  for (int i = 0; i < 30; ++i) cycle();
  EXPECT_EQ(harness::GdiObjects(), gdi);
  EXPECT_EQ(harness::UserObjects(), user);
}

}  // namespace
