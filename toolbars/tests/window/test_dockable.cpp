// The dockable window and its floating tool window on real windows: floating and docking again
// with the same handle and the four events, the tool window's close button and caption double
// click through SendInput, the docked frame printed and its background continuous with the dock's,
// the docked close button's hot and pressed states, the sizing cursor and the frame's context menu.
// The activation and visibility rules need a window manager's faithful activation: they run inside
// Wine's virtual desktop (test_dockable_desktop.sh) and are skipped elsewhere.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <memory>

#include "classlib/forms.h"
#include "dock/dkdock.h"
#include "dock/dkfloating.h"
#include "support/dockable_fixture.h"
#include "winharness.h"

using namespace dk;

namespace {

cl::TColor PixelOf(HDC dc, int x, int y) {
  COLORREF c = GetPixel(dc, x, y);
  return cl::RGBColor(GetRValue(c), GetGValue(c), GetBValue(c));
}
cl::TColor Sys(int index) {
  COLORREF c = GetSysColor(index);
  return cl::RGBColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

// A checker of 4-pixel squares whose origin is the top-left of the rectangle it is given.
class TCheckerBackground : public TDkBasicBackground {
 public:
  using TDkBasicBackground::TDkBasicBackground;
  static cl::TColor At(int x, int y) { return ((x / 4) + (y / 4)) % 2 ? cl::clRed : cl::clBlue; }
  void DrawBackgroundRect(HDC dc, const RECT& r) override {
    RECT clip;
    if (GetClipBox(dc, &clip) == ERROR) clip = r;
    for (int y = clip.top - ((clip.top - r.top) % 4 + 4) % 4; y < clip.bottom; y += 4)
      for (int x = clip.left - ((clip.left - r.left) % 4 + 4) % 4; x < clip.right; x += 4) {
        RECT cell{x, y, x + 4, y + 4};
        HBRUSH b = CreateSolidBrush(cl::ColorToRGB(At(x - r.left, y - r.top)));
        FillRect(dc, &cell, b);
        DeleteObject(b);
      }
  }
  HPALETTE BackgroundPalette() override { return nullptr; }
  void AddChangeListener(const TDkChangeMethod&) override {}
  void SysColorsChanged() override {}
  void RemoveChangeListener(const TDkChangeMethod&) override {}
  bool DrawsBackground() override { return true; }
};

// A context menu that records where it was asked to open.
class TRecordingMenu : public cl::TCustomPopupMenu {
 public:
  using cl::TCustomPopupMenu::TCustomPopupMenu;
  std::vector<POINT> Opened;
  void Popup(int x, int y) override { Opened.push_back(POINT{x, y}); }
};

// One form for the suite (hiding or destroying a shown top-level window costs Wine about two
// seconds on a bare X server); each test gets a new dock and window on it.
class Dockable : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    form = new cl::TCustomForm(nullptr);
    form->SetCaption("Dockable test");
    form->SetBounds(120, 120, 420, 300);
    form->Show();
  }
  static void TearDownTestSuite() {
    form->Free();
    form = nullptr;
  }
  void SetUp() override {
    if (!form->Visible()) form->Show();
    if (form->WindowState() != cl::TWindowState::wsNormal) form->SetWindowState(cl::TWindowState::wsNormal);
    dock = new TDkDock(nullptr);
    dock->SetName("TopDock");
    dock->SetParent(form);
    bar = new dktest::TFixedBar(nullptr, &log);
    bar->SetName("Bar");
    bar->SetCaption("Tools");
    bar->SetCurrentDock(dock);
    ASSERT_TRUE(harness::PumpUntil([&] { return IsWindowVisible(bar->Handle()) != 0; }, 3000));
    harness::PumpWaiting();
    log.clear();
  }
  void TearDown() override {
    bar->Free();
    dock->Free();
    harness::PumpWaiting();
  }
  TDkFloatingWindowParent* Tool() { return bar->FloatingParent(); }
  // The centre of a rectangle given in the window terms of wnd, on screen.
  static POINT OnScreen(HWND wnd, const RECT& r) {
    RECT w;
    GetWindowRect(wnd, &w);
    return POINT{w.left + (r.left + r.right) / 2, w.top + (r.top + r.bottom) / 2};
  }
  void Float() {
    bar->MoveFloating(RECT{500, 200, 0, 0});
    bar->SetFloating(true);
    ASSERT_TRUE(harness::PumpUntil([&] { return Tool() && IsWindowVisible(Tool()->Handle()); }, 3000));
    harness::PumpWaiting();
  }

  static inline cl::TCustomForm* form = nullptr;
  TDkDock* dock = nullptr;
  dktest::TFixedBar* bar = nullptr;
  std::vector<std::string> log;
};

}  // namespace

TEST_F(Dockable, FloatingAndDockingAgainKeepTheHandleAndFireTheFourEventsInOrder) {
  HWND h = bar->Handle();
  EXPECT_EQ(GetParent(h), dock->Handle());
  EXPECT_EQ(dock->Height(), 26);
  Float();
  EXPECT_EQ(log, (std::vector<std::string>{"changing floating from docked", "recreating", "hidden", "recreated",
                                           "changed floating"}));
  EXPECT_EQ(bar->Handle(), h);
  ASSERT_NE(Tool(), nullptr);
  EXPECT_EQ(GetParent(h), Tool()->Handle());
  EXPECT_EQ(Tool()->Name().rfind("NBFloatingWindowParent_", 0), 0u) << Tool()->Name();
  EXPECT_EQ(Tool()->Caption(), "Tools");
  EXPECT_EQ(GetWindowLongA(Tool()->Handle(), GWL_EXSTYLE) & ~WS_EX_WINDOWEDGE, WS_EX_TOOLWINDOW);
  // The tool window's client is the window, which is 0,0 at its floating size (no frame).
  RECT client;
  GetClientRect(Tool()->Handle(), &client);
  EXPECT_EQ(client.right, 60);
  EXPECT_EQ(client.bottom, 22);
  EXPECT_EQ(bar->Left(), 0);
  EXPECT_EQ(bar->Width(), 60);
  EXPECT_EQ(Tool()->Left(), 500);
  EXPECT_EQ(dock->Height(), 0);  // the dock is empty while it floats
  EXPECT_EQ(dock->MemberBars().size(), 1u);  // but keeps it as the last dock's member
  // The tool window prints its raised frame, the active small caption and the close button.
  {
    HWND tool = Tool()->Handle();
    RECT tr;
    GetWindowRect(tool, &tr);
    int tw = tr.right - tr.left, th = tr.bottom - tr.top;
    cl::TBitmap print;
    print.SetPixelFormat(cl::TPixelFormat::pf24bit);
    print.SetSize(tw, th);
    HDC pdc = print.Canvas().Handle();
    SendMessageA(tool, WM_PRINT, reinterpret_cast<WPARAM>(pdc), PRF_NONCLIENT | PRF_CLIENT | PRF_ERASEBKGND | PRF_CHILDREN);
    harness::SaveDcArea(pdc, RECT{0, 0, tw, th}, harness::ArtefactPath("dockable-printed-tool-window.png"));
    EXPECT_EQ(PixelOf(pdc, 0, 0), Sys(COLOR_3DLIGHT));
    EXPECT_EQ(PixelOf(pdc, tw - 1, th - 1), Sys(COLOR_3DDKSHADOW));
    RECT caption = Tool()->CaptionRect(true), close = Tool()->CloseButtonRect();
    EXPECT_EQ(PixelOf(pdc, caption.left + 1, caption.top + 1), Sys(COLOR_ACTIVECAPTION));
    EXPECT_EQ(PixelOf(pdc, close.right - 1, close.top), Sys(COLOR_GRADIENTACTIVECAPTION));  // the ring
    EXPECT_EQ(PixelOf(pdc, caption.left, caption.bottom), Sys(COLOR_BTNFACE));               // the line below
  }
  // A caption change reaches the tool window.
  bar->SetCaption("Tools 2");
  EXPECT_EQ(Tool()->Caption(), "Tools 2");
  // A mouse activation is refused; a close request goes on to the form; Escape focuses the form.
  EXPECT_EQ(SendMessageA(Tool()->Handle(), WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(form->Handle()),
                         MAKELPARAM(HTCAPTION, WM_LBUTTONDOWN)),
            MA_NOACTIVATE);
  int closeQueries = 0;
  form->OnCloseQuery = [&](cl::TObject*, bool& can) {
    ++closeQueries;
    can = false;
  };
  SendMessageA(Tool()->Handle(), WM_CLOSE, 0, 0);
  form->OnCloseQuery = nullptr;
  EXPECT_EQ(closeQueries, 1);
  EXPECT_TRUE(IsWindowVisible(Tool()->Handle()));
  EXPECT_TRUE(Tool()->DialogKey(VK_ESCAPE, 0));
  EXPECT_EQ(GetFocus(), form->Handle());
  EXPECT_FALSE(Tool()->DialogKey(VK_ESCAPE, cl::ssShift));
  // Moved onto no monitor, it comes back inside the work area; one that still touches it stays.
  bar->MoveFloating(RECT{-5000, -5000, 0, 0});
  bar->KeepOnScreen(true);
  RECT work = cl::Screen()->WorkAreaRect();
  EXPECT_EQ(Tool()->Left(), work.left);
  EXPECT_EQ(Tool()->Top(), work.top);
  bar->MoveFloating(RECT{work.right - 10, 300, 0, 0});
  bar->KeepOnScreen(true);
  EXPECT_EQ(Tool()->Left(), work.right - 10);
  bar->KeepOnScreen(false);
  EXPECT_EQ(Tool()->Left() + Tool()->Width(), work.right);

  log.clear();
  bar->SetCurrentDock(dock);
  EXPECT_EQ(log, (std::vector<std::string>{"changing TopDock from floating", "recreating", "hidden", "recreated",
                                           "changed docked"}));
  EXPECT_EQ(bar->Handle(), h);
  EXPECT_EQ(GetParent(h), dock->Handle());
  EXPECT_TRUE(harness::PumpUntil([&] { return IsWindowVisible(h) != 0; }, 2000));
  EXPECT_EQ(dock->Height(), 26);
  EXPECT_EQ(bar->CachedFloatParent(), nullptr);  // the tool window went with the float
}

TEST_F(Dockable, ResizableMakesTheToolWindowAgainAndAFormFreedWithItsWindowFloatingLeavesNothing) {
  Float();
  EXPECT_TRUE(GetWindowLongA(Tool()->Handle(), GWL_STYLE) & WS_THICKFRAME);
  bar->SetResizable(false);
  ASSERT_TRUE(harness::PumpUntil([&] { return IsWindowVisible(Tool()->Handle()) != 0; }, 2000));
  EXPECT_FALSE(GetWindowLongA(Tool()->Handle(), GWL_STYLE) & WS_THICKFRAME);
  EXPECT_TRUE(bar->Floating());
  EXPECT_EQ(GetParent(bar->Handle()), Tool()->Handle());
  RECT client;
  GetClientRect(Tool()->Handle(), &client);
  EXPECT_EQ(client.right, 60);

  // A second form owning a floating window, freed: the window, its tool window and the form go.
  auto* other = new cl::TCustomForm(nullptr);
  other->SetBounds(200, 400, 300, 150);
  auto* otherDock = new TDkDock(other);
  otherDock->SetParent(other);
  auto* owned = new dktest::TFixedBar(other);
  owned->SetCurrentDock(otherDock);
  other->Show();
  owned->SetFloating(true);
  ASSERT_TRUE(harness::PumpUntil([&] { return owned->Floating() && IsWindowVisible(owned->FloatingParent()->Handle()); }, 2000));
  HWND tool = owned->FloatingParent()->Handle(), window = owned->Handle();
  other->Free();
  harness::PumpWaiting();
  EXPECT_FALSE(IsWindow(tool));
  EXPECT_FALSE(IsWindow(window));
}

TEST_F(Dockable, TheToolWindowsCloseButtonHidesTheWindow) {
  int closes = 0;
  bar->OnClose = [&](cl::TObject*) { ++closes; };
  Float();
  HWND tool = Tool()->Handle();
  harness::ClickAt(OnScreen(tool, Tool()->CloseButtonRect()));
  EXPECT_TRUE(harness::PumpUntil([&] { return !bar->Visible(); }, 3000));
  EXPECT_EQ(closes, 1);
  EXPECT_TRUE(harness::PumpUntil([&] { return !IsWindowVisible(tool); }, 2000));
  EXPECT_TRUE(bar->Floating());
  // A refused close keeps it.
  bar->Show();
  ASSERT_TRUE(harness::PumpUntil([&] { return IsWindowVisible(tool) != 0; }, 2000));
  bar->OnCloseQuery = [](cl::TObject*, bool& can) { can = false; };
  harness::ClickAt(OnScreen(tool, Tool()->CloseButtonRect()));
  harness::PumpUntil([] { return false; }, 300);
  EXPECT_TRUE(bar->Visible());
  EXPECT_EQ(closes, 1);
}

TEST_F(Dockable, ADoubleClickOnTheCaptionDocksIntoTheLastDock) {
  HWND h = bar->Handle();
  Float();
  EXPECT_EQ(bar->LastDock(), dock);
  POINT caption = OnScreen(Tool()->Handle(), Tool()->CaptionRect(true));
  harness::ClickAt(caption);
  harness::ClickAt(caption);
  EXPECT_TRUE(harness::PumpUntil([&] { return bar->Docked(); }, 3000));
  EXPECT_EQ(bar->CurrentDock(), dock);
  EXPECT_EQ(bar->Handle(), h);
  harness::PumpWaiting();
  // Without a last dock it goes to the default dock, at the start of row 0.
  bar->SetDockRow(2);
  bar->SetFloating(true);
  bar->SetUseLastDock(false);
  bar->SetDefaultDock(dock);
  bar->DoubleClick();
  EXPECT_TRUE(bar->Docked());
  EXPECT_EQ(bar->DockRow(), 0);
  EXPECT_EQ(bar->DockPos(), -8);
  EXPECT_EQ(bar->EffectiveOffset, 0);
  // Docked, a double click floats it (dmCanFloat and DblClickUndock).
  bar->DoubleClick();
  EXPECT_TRUE(bar->Floating());
  bar->DockMode = dmCannotFloat;
  bar->SetCurrentDock(dock);
  bar->DoubleClick();
  EXPECT_TRUE(bar->Docked());
}

TEST_F(Dockable, PrintingADockedWindowDrawsItsFrameAndGrip) {
  HWND h = bar->Handle();
  RECT r;
  GetWindowRect(h, &r);
  int w = r.right - r.left, hgt = r.bottom - r.top;
  ASSERT_EQ(w, 70);
  cl::TBitmap bitmap;
  bitmap.SetPixelFormat(cl::TPixelFormat::pf24bit);
  bitmap.SetSize(w, hgt);
  HDC dc = bitmap.Canvas().Handle();
  RECT all{0, 0, w, hgt};
  HBRUSH magenta = CreateSolidBrush(RGB(255, 0, 255));
  FillRect(dc, &all, magenta);
  DeleteObject(magenta);
  SendMessageA(h, WM_PRINT, reinterpret_cast<WPARAM>(dc), PRF_NONCLIENT | PRF_CLIENT | PRF_ERASEBKGND);
  harness::SaveDcArea(dc, all, harness::ArtefactPath("dockable-printed-docked.png"));
  EXPECT_EQ(PixelOf(dc, 0, 0), Sys(COLOR_BTNHIGHLIGHT));          // the raised edge
  EXPECT_EQ(PixelOf(dc, w - 1, hgt - 1), Sys(COLOR_BTNSHADOW));
  EXPECT_EQ(PixelOf(dc, 3, 10), Sys(COLOR_BTNHIGHLIGHT));         // the single grip at 3..5
  EXPECT_EQ(PixelOf(dc, 5, 10), Sys(COLOR_BTNSHADOW));
  EXPECT_EQ(PixelOf(dc, 3, hgt - 4), Sys(COLOR_BTNHIGHLIGHT));    // its highlight pixel at the far end
  EXPECT_EQ(PixelOf(dc, 1, 1), Sys(COLOR_BTNFACE));               // the inner ring in the window colour
  EXPECT_EQ(PixelOf(dc, 40, 12), Sys(COLOR_BTNFACE));             // the client, erased
  int unpainted = 0;
  for (int y = 0; y < hgt; ++y)
    for (int x = 0; x < w; ++x) unpainted += PixelOf(dc, x, y) == cl::clFuchsia;
  EXPECT_EQ(unpainted, 0);

  // On a left dock the handle runs across the top: the double grips are rows 4..6 and 7..9,
  // shortened by the close button at the right.
  TDkDock left(nullptr);
  left.SetPosition(TDkDockPosition::dpLeft);
  left.SetParent(form);
  bar->SetDragHandleStyle(dhDouble);
  bar->SetCloseButtonWhenDocked(true);
  bar->SetCurrentDock(&left);
  harness::PumpWaiting();
  GetWindowRect(h, &r);
  w = r.right - r.left;
  hgt = r.bottom - r.top;
  ASSERT_EQ(w, 26);
  ASSERT_EQ(hgt, 60 + 18);
  cl::TBitmap vertical;
  vertical.SetPixelFormat(cl::TPixelFormat::pf24bit);
  vertical.SetSize(w, hgt);
  HDC vdc = vertical.Canvas().Handle();
  SendMessageA(h, WM_PRINT, reinterpret_cast<WPARAM>(vdc), PRF_NONCLIENT | PRF_CLIENT | PRF_ERASEBKGND);
  harness::SaveDcArea(vdc, RECT{0, 0, w, hgt}, harness::ArtefactPath("dockable-printed-vertical.png"));
  EXPECT_EQ(PixelOf(vdc, 6, 5), Sys(COLOR_BTNHIGHLIGHT));  // first grip's top row
  EXPECT_EQ(PixelOf(vdc, 6, 7), Sys(COLOR_BTNSHADOW));     // its bottom row
  EXPECT_EQ(PixelOf(vdc, 6, 8), Sys(COLOR_BTNHIGHLIGHT));  // the second grip
  EXPECT_EQ(PixelOf(vdc, 11, 5), Sys(COLOR_BTNHIGHLIGHT));  // the highlight pixel at the far end
  EXPECT_EQ(PixelOf(vdc, 12, 6), Sys(COLOR_BTNFACE));       // the grips stop before the close button
  RECT close;
  bar->DockedCloseButtonRect(true, close);
  EXPECT_EQ(close.left, 13);
  EXPECT_EQ(close.right, 24);
  EXPECT_EQ(PixelOf(vdc, 15, 6), Sys(COLOR_BTNTEXT));      // the cross of the close button
  EXPECT_EQ(PixelOf(vdc, 17, 6), Sys(COLOR_BTNFACE));
  bar->SetParent(nullptr);
}

TEST_F(Dockable, TheDockBackgroundContinuesIntoTheFrameAndAfterAMove) {
  TCheckerBackground background(nullptr);
  dock->SetBackground(&background);
  bar->SetDockPos(30);
  harness::PumpWaiting();
  HWND h = bar->Handle();
  ASSERT_EQ(bar->Left(), 30);
  // The frame's inner ring and handle show the dock's pattern at the window's place in the dock.
  auto check = [&](HDC dc, const char* what) {
    int mismatches = 0;
    for (POINT p : {POINT{1, 1}, POINT{1, 10}, POINT{2, 20}, POINT{7, 5}, POINT{8, 15}, POINT{60, 1}}) {
      if (PixelOf(dc, p.x, p.y) != TCheckerBackground::At(p.x + bar->Left(), p.y + bar->Top())) {
        ++mismatches;
        ADD_FAILURE() << what << " " << p.x << "," << p.y << " " << PixelOf(dc, p.x, p.y);
      }
    }
    EXPECT_EQ(mismatches, 0) << what;
  };
  cl::TBitmap bitmap;
  bitmap.SetPixelFormat(cl::TPixelFormat::pf24bit);
  bitmap.SetSize(bar->Width(), bar->Height());
  HDC dc = bitmap.Canvas().Handle();
  SendMessageA(h, WM_PRINT, reinterpret_cast<WPARAM>(dc), PRF_NONCLIENT | PRF_CLIENT | PRF_ERASEBKGND);
  check(dc, "printed");
  EXPECT_EQ(PixelOf(dc, 40, 12), TCheckerBackground::At(40 + 30, 12));  // the client too
  // Moved along the row, the window repaints at once with the pattern of its new place.
  int moves = 0;
  bar->OnMove = [&](cl::TObject*) { ++moves; };
  bar->SetDockPos(37);
  EXPECT_EQ(bar->Left(), 37);
  EXPECT_EQ(moves, 1);
  EXPECT_TRUE(bar->MovedFlag);
  HDC window = GetWindowDC(h);
  check(window, "after the move");
  ReleaseDC(h, window);
  bar->SetCloseButtonWhenDocked(true);
  bar->SetDragHandleStyle(dhDouble);
  harness::PumpWaiting();
  harness::SaveWindow(dock->Handle(), harness::ArtefactPath("dockable-dock-background.png"));
  dock->SetBackground(nullptr);
}

TEST_F(Dockable, TheDockedCloseButtonFollowsThePointerAndClosesOnRelease) {
  bar->SetCloseButtonWhenDocked(true);
  harness::PumpWaiting();
  HWND h = bar->Handle();
  RECT close;
  bar->DockedCloseButtonRect(false, close);
  POINT at = OnScreen(h, close);
  EXPECT_EQ(SendMessageA(h, WM_NCHITTEST, 0, MAKELPARAM(at.x, at.y)), kHitCloseButton);
  RECT w;
  GetWindowRect(h, &w);
  EXPECT_EQ(SendMessageA(h, WM_NCHITTEST, 0, MAKELPARAM(w.left + 8, w.bottom - 2)), kHitDragArea);
  harness::MovePointer(at);
  EXPECT_TRUE(harness::PumpUntil([&] { return bar->CloseButtonHot(); }, 2000));
  // A move elsewhere clears it, whether or not a leave message comes.
  harness::MovePointer(POINT{w.left + 40, w.top + 12});
  EXPECT_TRUE(harness::PumpUntil([&] { return !bar->CloseButtonHot(); }, 2000));
  int closes = 0;
  bar->OnClose = [&](cl::TObject*) { ++closes; };
  harness::ClickAt(at);
  EXPECT_TRUE(harness::PumpUntil([&] { return !bar->Visible(); }, 3000));
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(bar->CloseButtonPressed());
  EXPECT_EQ(dock->Height(), 0);  // the dock lays out without it
  // On a dock without dragging there is neither handle nor button: all of the frame is drag area.
  bar->Show();
  dock->SetAllowDrag(false);
  harness::PumpWaiting();
  EXPECT_EQ(bar->ClientWidth(), bar->Width() - 4);
  EXPECT_EQ(SendMessageA(h, WM_NCHITTEST, 0, MAKELPARAM(w.left + 1, w.top + 1)), kHitDragArea);
  EXPECT_EQ(SendMessageA(h, WM_NCHITTEST, 0, MAKELPARAM(w.left + 3, w.top + 12)), HTCLIENT);
}

TEST_F(Dockable, TheHandleShowsTheSizingCursorAndTheFrameOpensTheContextMenu) {
  HWND h = bar->Handle();
  RECT w;
  GetWindowRect(h, &w);
  harness::MovePointer(POINT{w.left + 4, w.top + 12});
  EXPECT_TRUE(harness::PumpUntil([&] { return GetCursor() == LoadCursorA(nullptr, IDC_SIZEALL); }, 2000));
  harness::MovePointer(POINT{w.left + 40, w.top + 12});
  harness::PumpUntil([&] { return GetCursor() != LoadCursorA(nullptr, IDC_SIZEALL); }, 2000);
  EXPECT_NE(GetCursor(), LoadCursorA(nullptr, IDC_SIZEALL));

  TRecordingMenu menu(nullptr);
  bar->SetPopupMenu(&menu);
  std::vector<POINT> events;
  bar->OnContextPopup = [&](cl::TObject*, POINT p, bool&) { events.push_back(p); };
  SendMessageA(h, WM_NCRBUTTONUP, kHitDragArea, MAKELPARAM(w.left + 4, w.top + 12));
  ASSERT_EQ(menu.Opened.size(), 1u);
  EXPECT_EQ(menu.Opened[0].x, w.left + 4);
  EXPECT_EQ(menu.Opened[0].y, w.top + 12);
  ASSERT_EQ(events.size(), 1u);  // the event first, in client terms
  EXPECT_EQ(events[0].x, -4);
  // From the keyboard: at the client origin.
  SendMessageA(h, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(h), MAKELPARAM(-1, -1));
  ASSERT_EQ(menu.Opened.size(), 2u);
  POINT origin = bar->ClientOrigin();
  EXPECT_EQ(menu.Opened[1].x, origin.x);
  EXPECT_EQ(menu.Opened[1].y, origin.y);
  bar->SetPopupMenu(nullptr);
}

// ---- inside Wine's virtual desktop ----------------------------------------------------------

namespace {

bool InVirtualDesktop() { return std::getenv("KEV_VIRTUAL_DESKTOP") != nullptr; }

}  // namespace

TEST_F(Dockable, DesktopAClickOnTheToolWindowLeavesTheFormActive) {
  if (!InVirtualDesktop()) GTEST_SKIP() << "needs Wine's virtual desktop";
  ASSERT_TRUE(harness::PumpUntil([&] { return GetActiveWindow() == form->Handle(); }, 3000));
  Float();
  HWND tool = Tool()->Handle();
  EXPECT_EQ(GetActiveWindow(), form->Handle());
  EXPECT_FALSE(bar->InactiveCaption());
  // A click in the client area and one on the caption: the form stays the active window.
  RECT r;
  GetWindowRect(bar->Handle(), &r);
  harness::ClickAt(POINT{r.left + 30, r.top + 10});
  harness::PumpUntil([] { return false; }, 400);
  EXPECT_EQ(GetActiveWindow(), form->Handle());
  harness::ClickAt(OnScreen(tool, Tool()->CaptionRect(true)));
  harness::PumpUntil([] { return false; }, 400);
  EXPECT_EQ(GetActiveWindow(), form->Handle());
  EXPECT_TRUE(form->Active());
  EXPECT_FALSE(bar->InactiveCaption());
  harness::SaveDesktop(harness::ArtefactPath("dockable-floating-desktop.png"));
  // Activated from another window, the tool window hands the activation on to the form.
  cl::TCustomForm other(nullptr);
  other.SetBounds(600, 500, 200, 100);
  other.Show();
  ASSERT_TRUE(harness::PumpUntil([&] { return GetActiveWindow() == other.Handle(); }, 2000));
  // Another form active: the caption of the form's floating window looks inactive.
  EXPECT_TRUE(harness::PumpUntil([&] { return bar->InactiveCaption(); }, 2000));
  SetActiveWindow(tool);
  EXPECT_TRUE(harness::PumpUntil([&] { return GetActiveWindow() == form->Handle(); }, 2000));
  EXPECT_TRUE(harness::PumpUntil([&] { return !bar->InactiveCaption(); }, 2000));
}

TEST_F(Dockable, DesktopAFloatingWindowHidesWithItsMinimizedFormAndComesBack) {
  if (!InVirtualDesktop()) GTEST_SKIP() << "needs Wine's virtual desktop";
  Float();
  HWND tool = Tool()->Handle();
  form->SetWindowState(cl::TWindowState::wsMinimized);
  EXPECT_TRUE(harness::PumpUntil([&] { return !IsWindowVisible(tool); }, 3000));
  form->SetWindowState(cl::TWindowState::wsNormal);
  EXPECT_TRUE(harness::PumpUntil([&] { return IsWindowVisible(tool) != 0; }, 3000));
  // On top of all forms (and not hiding with the activation) it stays while the form is hidden.
  bar->HideWhenInactive = false;
  bar->SetFloatingMode(fmOnTopOfAllForms);
  form->Hide();
  harness::PumpUntil([] { return false; }, 300);
  EXPECT_TRUE(IsWindowVisible(tool));
  bar->SetFloatingMode(fmOnTopOfParentForm);
  EXPECT_TRUE(harness::PumpUntil([&] { return !IsWindowVisible(tool); }, 2000));
  form->Show();
  EXPECT_TRUE(harness::PumpUntil([&] { return IsWindowVisible(tool) != 0; }, 3000));
}
