// Printing a window with its children into a memory bitmap, painting a control into a DC, and
// the downward text, on real windows under Xvfb.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>

#include "classlib/controls.h"
#include "platform/dkcommon.h"
#include "platform/dkxutils.h"
#include "winharness.h"

namespace {

// Windows of a class of the test that answer the print message with the emulation: the client
// is filled with the colour kept in the window's user data, the frame in blue.
LRESULT CALLBACK PrintTestProc(HWND wnd, UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_PRINT:
      return dk::PrintWindowEmulation(
          wnd, static_cast<UINT>(lp),
          [wnd](HDC dc) {
            RECT r;
            GetWindowRect(wnd, &r);
            dk::FillRectColour(dc, RECT{0, 0, r.right - r.left, r.bottom - r.top}, cl::clBlue);
          },
          reinterpret_cast<HDC>(wp));
    case WM_PRINTCLIENT: {
      RECT r;
      GetClientRect(wnd, &r);
      dk::FillRectColour(reinterpret_cast<HDC>(wp), r, static_cast<cl::TColor>(GetWindowLongPtrA(wnd, GWLP_USERDATA)));
      return 0;
    }
    case WM_ERASEBKGND:
      return 1;
    default:
      return DefWindowProcA(wnd, msg, wp, lp);
  }
}

HWND MakeWindow(HWND parent, DWORD style, int x, int y, int w, int h, cl::TColor colour) {
  static bool registered = false;
  if (!registered) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = PrintTestProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "DkPrintTest";
    RegisterClassA(&wc);
    registered = true;
  }
  HWND wnd = CreateWindowExA(0, "DkPrintTest", "", style, x, y, w, h, parent, nullptr, GetModuleHandleA(nullptr), nullptr);
  SetWindowLongPtrA(wnd, GWLP_USERDATA, colour);
  return wnd;
}

struct Surface {
  cl::TBitmap bitmap;
  Surface(int w, int h) {
    bitmap.SetPixelFormat(cl::TPixelFormat::pf32bit);
    bitmap.SetSize(w, h);
    dk::FillRectColour(DC(), RECT{0, 0, w, h}, cl::clWhite);
  }
  HDC DC() { return bitmap.Canvas().Handle(); }
  cl::TColor At(int x, int y) {
    GdiFlush();
    uint32_t p = static_cast<uint32_t*>(bitmap.ScanLine(y))[x];
    return cl::RGBColor((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
  }
};

TEST(PrintWindowEmulation, VisibleChildrenAtTheirPlacesHiddenOnesNot) {
  HWND top = MakeWindow(nullptr, WS_POPUP | WS_BORDER | WS_VISIBLE, 100, 100, 200, 150, cl::clRed);
  HWND shown = MakeWindow(top, WS_CHILD | WS_VISIBLE, 10, 20, 40, 30, cl::clLime);
  HWND hidden = MakeWindow(top, WS_CHILD, 100, 20, 40, 30, cl::clYellow);
  ASSERT_TRUE(top && shown && hidden);
  harness::PumpWaiting();
  RECT wr, cr;
  GetWindowRect(top, &wr);
  POINT origin{0, 0};
  ClientToScreen(top, &origin);
  int bx = origin.x - wr.left, by = origin.y - wr.top;  // the border
  ASSERT_GT(bx, 0);
  GetClientRect(top, &cr);

  Surface s(200, 150);
  SendMessageA(top, WM_PRINT, reinterpret_cast<WPARAM>(s.DC()),
               PRF_CHECKVISIBLE | PRF_NONCLIENT | PRF_CLIENT | PRF_ERASEBKGND | PRF_CHILDREN);
  EXPECT_EQ(s.At(0, 0), cl::clBlue);                        // the frame
  EXPECT_EQ(s.At(bx, by), cl::clRed);                       // the client's top-left
  EXPECT_EQ(s.At(bx + 10, by + 20), cl::clLime);            // the visible child at its place
  EXPECT_EQ(s.At(bx + 49, by + 49), cl::clLime);
  EXPECT_EQ(s.At(bx + 50, by + 20), cl::clRed);             // just beside it
  EXPECT_EQ(s.At(bx + 110, by + 30), cl::clRed);            // where the hidden child sits
  EXPECT_EQ(s.At(bx + cr.right - 1, by + cr.bottom - 1), cl::clRed);

  // Client only: no frame; children only when asked.
  Surface c(200, 150);
  SendMessageA(top, WM_PRINT, reinterpret_cast<WPARAM>(c.DC()), PRF_CLIENT);
  EXPECT_EQ(c.At(0, 0), cl::clWhite);
  EXPECT_EQ(c.At(bx + 10, by + 20), cl::clRed);

  // With check-visible, an invisible window draws nothing.
  ShowWindow(top, SW_HIDE);
  Surface h(200, 150);
  EXPECT_EQ(SendMessageA(top, WM_PRINT, reinterpret_cast<WPARAM>(h.DC()),
                         PRF_CHECKVISIBLE | PRF_NONCLIENT | PRF_CLIENT | PRF_CHILDREN),
            1);
  for (int y = 0; y < 150; y += 7)
    for (int x = 0; x < 200; x += 7) ASSERT_EQ(h.At(x, y), cl::clWhite) << x << "," << y;
  DestroyWindow(top);
}

// A control with a window of its own (no parent) that paints a teal square.
class Painted : public cl::TCustomControl {
 public:
  using cl::TCustomControl::TCustomControl;

 protected:
  void CreateParams(cl::TCreateParams& p) override {
    cl::TCustomControl::CreateParams(p);
    p.Style = WS_POPUP;
    p.WndParent = nullptr;
  }
  void Paint() override {
    Canvas().Brush().SetColor(cl::clTeal);
    Canvas().FillRect(RECT{0, 0, 8, 8});
  }
};

TEST(PaintControlTo, RunsThePaintHandlerIntoTheDC) {
  Painted control(nullptr);
  control.SetBounds(0, 0, 20, 20);
  control.HandleNeeded();
  Surface s(20, 20);
  SetTextColor(s.DC(), RGB(1, 2, 3));
  dk::PaintControlTo(control, s.DC());
  EXPECT_EQ(s.At(3, 3), cl::clTeal);
  EXPECT_EQ(s.At(12, 12), cl::clWhite);
  EXPECT_EQ(GetTextColor(s.DC()), RGB(1, 2, 3));  // the DC's state restored
  control.DestroyHandle();
}

TEST(DownwardText, RunsDownInsideItsRectWithItsOwnUnderline) {
  Surface s(60, 140);
  HDC dc = s.DC();
  NONCLIENTMETRICSA m{};
  m.cbSize = sizeof m;
  SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof m, &m, 0);
  dk::TGdiFont font(CreateFontIndirectA(&m.lfMenuFont));
  dk::TSelectObject selected(dc, font.Get());
  SetTextColor(dc, RGB(0, 0, 0));
  SetBkMode(dc, TRANSPARENT);
  RECT r{10, 10, 40, 130};
  dk::DrawDownwardText(dc, "&Tools menu", r, dk::dtCentre);
  int left = 999, right = -1, top = 999, bottom = -1;
  for (int y = 0; y < 140; ++y)
    for (int x = 0; x < 60; ++x)
      if (s.At(x, y) != cl::clWhite) {
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
  RECT area{0, 0, 60, 140};
  harness::SaveDcArea(dc, area, harness::ArtefactPath("toolbars-downward-text.png"));
  ASSERT_GE(right, 0) << "no ink";
  EXPECT_GE(left, r.left);
  EXPECT_LT(right, r.right);
  EXPECT_GE(top, r.top);
  EXPECT_LT(bottom, r.bottom);
  EXPECT_GT(bottom - top, 2 * (right - left));  // it runs down, not across

  // Clipped to a short rect unless asked not to; with the ellipsis it ends in dots inside it.
  Surface c(60, 140);
  dk::TSelectObject selected2(c.DC(), font.Get());
  SetBkMode(c.DC(), TRANSPARENT);
  RECT small{10, 10, 40, 40};
  dk::DrawDownwardText(c.DC(), "A rather long caption", small, 0);
  for (int y = 40; y < 140; ++y)
    for (int x = 0; x < 60; ++x) ASSERT_EQ(c.At(x, y), cl::clWhite) << x << "," << y;
  dk::DrawDownwardText(c.DC(), "A rather long caption", RECT{10, 50, 40, 60}, dk::dtNoClip);
  bool beyond = false;
  for (int y = 61; y < 140 && !beyond; ++y)
    for (int x = 0; x < 60; ++x) beyond |= c.At(x, y) != cl::clWhite;
  EXPECT_TRUE(beyond);
}

TEST(TextMeasures, WidthWithoutMarksAndHeight) {
  Surface s(4, 4);
  NONCLIENTMETRICSA m{};
  m.cbSize = sizeof m;
  SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof m, &m, 0);
  dk::TGdiFont font(CreateFontIndirectA(&m.lfMenuFont));
  dk::TSelectObject selected(s.DC(), font.Get());
  EXPECT_EQ(dk::TextWidthOf(s.DC(), "&File && Edit", true), dk::TextWidthOf(s.DC(), "File & Edit", false));
  EXPECT_GT(dk::TextWidthOf(s.DC(), "&File", false), dk::TextWidthOf(s.DC(), "&File", true));
  TEXTMETRICA tm{};
  GetTextMetricsA(s.DC(), &tm);
  EXPECT_EQ(dk::TextHeightOf(s.DC()), tm.tmHeight);
}

TEST(VerticalFont, TurnsTheFaceAndReplacesMsSansSerif) {
  Surface s(4, 4);
  LOGFONTA lf{};
  lf.lfHeight = -11;
  std::strcpy(lf.lfFaceName, "MS Sans Serif");
  dk::TGdiFont f(CreateFontIndirectA(&lf));
  dk::TSelectObject selected(s.DC(), f.Get());
  dk::TGdiFont v = dk::CreateVerticalFont(s.DC());
  LOGFONTA out{};
  GetObjectA(v.Get(), sizeof out, &out);
  EXPECT_EQ(out.lfEscapement, 2700);
  EXPECT_EQ(out.lfOrientation, 2700);
  EXPECT_EQ(out.lfOutPrecision, OUT_TT_ONLY_PRECIS);
  EXPECT_TRUE(std::strcmp(out.lfFaceName, "Arial") == 0 || std::strcmp(out.lfFaceName, "@Arial") == 0) << out.lfFaceName;
  EXPECT_LT(out.lfHeight, 0);
}

TEST(Messages, PumpAndDiscardKeepTheQuitMessage) {
  HWND w = MakeWindow(nullptr, WS_POPUP, 0, 0, 10, 10, cl::clWhite);
  MSG msg;
  PostMessageA(w, WM_USER + 1, 0, 0);
  PostMessageA(w, WM_USER + 2, 0, 0);
  PostMessageA(w, WM_USER + 20, 0, 0);
  dk::DiscardMessages(WM_USER, WM_USER + 10);
  EXPECT_FALSE(PeekMessageA(&msg, nullptr, WM_USER, WM_USER + 10, PM_NOREMOVE));
  EXPECT_TRUE(PeekMessageA(&msg, w, WM_USER + 20, WM_USER + 20, PM_REMOVE));  // outside the range
  // A quit message met is posted again with its code.
  PostMessageA(w, WM_USER + 1, 0, 0);
  PostQuitMessage(42);
  dk::DiscardMessages(0, 0xFFFF);
  dk::DiscardMessages(WM_USER, WM_USER + 10);
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(msg.wParam, 42u);
  dk::DiscardMessages(WM_USER, WM_USER + 10);
  // Paint messages are dispatched, others left.
  ShowWindow(w, SW_SHOWNA);
  InvalidateRect(w, nullptr, FALSE);
  PostMessageA(w, WM_USER + 3, 0, 0);
  dk::PumpPaintMessages();
  EXPECT_FALSE(GetUpdateRect(w, nullptr, FALSE));
  EXPECT_TRUE(PeekMessageA(&msg, w, WM_USER + 3, WM_USER + 3, PM_REMOVE));
  DestroyWindow(w);
}

// The leave message comes once the real pointer (moved through the input queue) leaves.
UINT g_leaves = 0;
LRESULT CALLBACK LeaveProc(HWND wnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_MOUSELEAVE) ++g_leaves;
  return DefWindowProcA(wnd, msg, wp, lp);
}

TEST(MouseTracking, ALeaveMessageWhenThePointerGoes) {
  WNDCLASSA wc{};
  wc.lpfnWndProc = LeaveProc;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = "DkLeaveTest";
  RegisterClassA(&wc);
  HWND w = CreateWindowExA(WS_EX_TOPMOST, "DkLeaveTest", "", WS_POPUP | WS_VISIBLE, 300, 300, 100, 100, nullptr, nullptr,
                           wc.hInstance, nullptr);
  ASSERT_TRUE(w);
  harness::MovePointer(POINT{350, 350});
  ASSERT_TRUE(harness::PumpUntil(
      [] {
        POINT p;
        GetCursorPos(&p);
        return p.x == 350 && p.y == 350;
      },
      5000));
  g_leaves = 0;
  EXPECT_TRUE(dk::TrackMouseLeave(w, TME_LEAVE));
  harness::MovePointer(POINT{20, 20});
  EXPECT_TRUE(harness::PumpUntil([] { return g_leaves > 0; }, 5000));
  DestroyWindow(w);
}

TEST(SelectNonClientRegion, ClipsToTheRegionInWindowCoordinates) {
  HWND w = MakeWindow(nullptr, WS_POPUP | WS_VISIBLE, 200, 100, 80, 60, cl::clWhite);
  Surface s(80, 60);
  RECT box;
  dk::SelectNonClientRegion(w, s.DC(), reinterpret_cast<HRGN>(1));  // the whole window: nothing changes
  GetClipBox(s.DC(), &box);
  EXPECT_TRUE(EqualRect(&box, &static_cast<const RECT&>(RECT{0, 0, 80, 60})));
  dk::TGdiRegion region(CreateRectRgn(210, 105, 230, 125));  // screen coordinates, as the message gives
  DWORD gdi = harness::GdiObjects();
  dk::SelectNonClientRegion(w, s.DC(), region.Get());
  GetClipBox(s.DC(), &box);
  EXPECT_TRUE(EqualRect(&box, &static_cast<const RECT&>(RECT{10, 5, 30, 25})));
  SelectClipRgn(s.DC(), nullptr);  // the DC's own copy of the region goes; nothing else was left
  EXPECT_EQ(harness::GdiObjects(), gdi);
  DestroyWindow(w);
}

}  // namespace
