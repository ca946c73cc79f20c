// The popup animation on real popup windows (slide and fade to their end, a second animation
// completing the first, no handles left) and the per-thread hooks on real windows of the thread.
#include <gtest/gtest.h>
#include <windows.h>

#include <map>
#include <vector>

#include "platform/dkanim.h"
#include "platform/dkcommon.h"
#include "platform/dkhook.h"
#include "platform/dkxutils.h"
#include "toolbars/framework.h"
#include "winharness.h"

namespace {

constexpr COLORREF kFill = RGB(0, 160, 80);
std::map<HWND, int> g_done;

// A popup that prints itself green inside a blue frame but paints nothing itself, so what shows
// on screen after an animation is the animation's picture.
LRESULT CALLBACK AnimTestProc(HWND wnd, UINT msg, WPARAM wp, LPARAM lp) {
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
      dk::FillRectColour(reinterpret_cast<HDC>(wp), r, kFill);
      return 0;
    }
    case WM_PAINT: {
      PAINTSTRUCT ps;
      BeginPaint(wnd, &ps);
      EndPaint(wnd, &ps);
      return 0;
    }
    case WM_ERASEBKGND:
      return 1;
    case dk::kAnimationStepMessage: {
      MSG m{wnd, msg, wp, lp, 0, {}};
      dk::ProcessAnimationStep(m);
      return 0;
    }
    case dk::kAnimationDoneMessage:
      ++g_done[wnd];
      return 0;
    default:
      return DefWindowProcA(wnd, msg, wp, lp);
  }
}

HWND MakePopup(int x, int y, int w, int h) {
  static bool registered = false;
  if (!registered) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = AnimTestProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.lpszClassName = "DkAnimTest";
    RegisterClassA(&wc);
    registered = true;
  }
  return CreateWindowExA(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, "DkAnimTest", "", WS_POPUP | WS_BORDER, x, y, w, h, nullptr,
                         nullptr, GetModuleHandleA(nullptr), nullptr);
}

bool HasRegion(HWND wnd) {
  HRGN r = CreateRectRgn(0, 0, 0, 0);
  const int kind = GetWindowRgn(wnd, r);
  DeleteObject(r);
  return kind != ERROR;
}

COLORREF ScreenPixel(int x, int y) {
  HDC dc = GetDC(nullptr);
  COLORREF c = GetPixel(dc, x, y);
  ReleaseDC(nullptr, dc);
  return c;
}

class Animation : public testing::Test {
 protected:
  void SetUp() override {
    g_done.clear();
    harness::MovePointer(POINT{2, 2});  // away from the popups
  }
  void TearDown() override {
    dk::EndAnimation(nullptr);
    for (HWND w : windows) DestroyWindow(w);
    harness::PumpWaiting();
  }
  HWND Popup(int x, int y) {
    HWND w = MakePopup(x, y, 160, 120);
    windows.push_back(w);
    return w;
  }
  std::vector<HWND> windows;
};

TEST_F(Animation, ASlideEndsWithTheWholePictureAndNoRegion) {
  HWND wnd = Popup(300, 200);
  dk::StartAnimation(wnd, false, dk::adFromTop | dk::adFromLeft);
  EXPECT_TRUE(dk::AnimationRunning(wnd));
  EXPECT_TRUE(IsWindowVisible(wnd));
  EXPECT_TRUE(HasRegion(wnd));  // starts with an empty region
  EXPECT_EQ(GetWindowLongA(wnd, GWL_EXSTYLE) & WS_EX_LAYERED, 0);
  ASSERT_TRUE(harness::PumpUntil([&] { return g_done[wnd] > 0; }, 5000));
  EXPECT_EQ(g_done[wnd], 1);
  EXPECT_FALSE(dk::AnimationRunning());
  EXPECT_FALSE(HasRegion(wnd));
  harness::PumpWaiting();
  harness::SaveWindow(wnd, harness::ArtefactPath("toolbars-animation-slide.png"));
  EXPECT_EQ(ScreenPixel(380, 260), kFill);  // the centre
  EXPECT_EQ(ScreenPixel(301, 201), kFill);  // the top-left corner inside the border
  EXPECT_EQ(ScreenPixel(458, 318), kFill);  // the bottom-right corner inside the border
}

TEST_F(Animation, AFadeIsLayeredWhileItRunsAndNotAfter) {
  ASSERT_NE(dk::DkxOptional().UpdateLayeredWindow, nullptr);
  HWND wnd = Popup(300, 200);
  dk::StartAnimation(wnd, true, dk::adFromTop);
  EXPECT_NE(GetWindowLongA(wnd, GWL_EXSTYLE) & WS_EX_LAYERED, 0);
  EXPECT_FALSE(HasRegion(wnd));  // a fade has no region
  ASSERT_TRUE(harness::PumpUntil([&] { return g_done[wnd] > 0; }, 5000));
  EXPECT_EQ(GetWindowLongA(wnd, GWL_EXSTYLE) & WS_EX_LAYERED, 0);
  harness::PumpWaiting();
  EXPECT_EQ(ScreenPixel(380, 260), kFill);
}

TEST_F(Animation, StartingASecondCompletesTheFirstAndEndingIsPerWindow) {
  HWND first = Popup(100, 100);
  HWND second = Popup(400, 300);
  dk::StartAnimation(first, false, dk::adFromBottom);
  dk::EndAnimation(second);  // not second's: nothing happens
  EXPECT_TRUE(dk::AnimationRunning(first));
  dk::StartAnimation(second, false, dk::adFromRight);
  EXPECT_EQ(g_done[first], 1);  // completed at once
  EXPECT_FALSE(HasRegion(first));
  EXPECT_TRUE(dk::AnimationRunning(second));
  dk::EndAnimation(nullptr);
  EXPECT_EQ(g_done[second], 1);
  EXPECT_FALSE(HasRegion(second));
  harness::PumpWaiting();  // the step messages still queued belong to ended animations
  EXPECT_EQ(g_done[first], 1);
  EXPECT_EQ(g_done[second], 1);
  EXPECT_EQ(ScreenPixel(180, 160), kFill);
  EXPECT_EQ(ScreenPixel(480, 360), kFill);
}

TEST_F(Animation, ManyAnimationsLeaveNoHandlesBehind) {
  HWND wnd = Popup(300, 200);
  dk::StartAnimation(wnd, true, 0);  // the first use may make lasting objects
  dk::EndAnimation(wnd);
  harness::PumpWaiting();
  const DWORD gdi = harness::GdiObjects(), user = harness::UserObjects();
  for (int i = 0; i < 20; ++i) {
    dk::StartAnimation(wnd, i % 2 == 0, dk::adFromTop);
    if (i % 3 == 0) harness::PumpUntil([&] { return !dk::AnimationRunning(); }, 2000);
  }
  dk::EndAnimation(nullptr);
  harness::PumpWaiting();
  EXPECT_EQ(g_done[wnd], 21);
  EXPECT_EQ(harness::GdiObjects(), gdi);
  EXPECT_EQ(harness::UserObjects(), user);
}

// ---- Hooks ----------------------------------------------------------------------------------

struct THookCall {
  dk::THookCode Code;
  HWND Wnd;
  UINT Queued;  // the message taken from the queue, for code 4
};
std::vector<THookCall> g_calls;
std::vector<THookCall> g_otherCalls;
int g_owner1, g_owner2;

void Watch(dk::THookCode code, HWND wnd, WPARAM, LPARAM lp) {
  g_calls.push_back({code, wnd, code == dk::hcGetMessage ? reinterpret_cast<const MSG*>(lp)->message : 0u});
}
void Other(dk::THookCode code, HWND wnd, WPARAM, LPARAM) { g_otherCalls.push_back({code, wnd, 0}); }
void RemovesBoth(dk::THookCode code, HWND wnd, WPARAM, LPARAM) {
  g_calls.push_back({code, wnd, 0});
  dk::RemoveHookRoutine(&g_owner1, RemovesBoth);
  dk::RemoveHookRoutine(&g_owner2, Other);
}

bool Called(const std::vector<THookCall>& calls, dk::THookCode code, HWND wnd) {
  for (const THookCall& c : calls)
    if (c.Code == code && c.Wnd == wnd) return true;
  return false;
}

constexpr UINT kProbe = WM_APP + 17;
constexpr dk::THookCodes kAll = dk::HookCodeBit(dk::hcActivate) | dk::HookCodeBit(dk::hcActivateApp) |
                                dk::HookCodeBit(dk::hcWindowPosChanged) | dk::HookCodeBit(dk::hcBeforeDestroy) |
                                dk::HookCodeBit(dk::hcGetMessage);

class Hooks : public testing::Test {
 protected:
  void SetUp() override {
    g_calls.clear();
    g_otherCalls.clear();
  }
  void TearDown() override {
    dk::RemoveHookRoutine(&g_owner1, Watch);
    dk::RemoveHookRoutine(&g_owner2, Watch);
    dk::RemoveHookRoutine(&g_owner1, RemovesBoth);
    dk::RemoveHookRoutine(&g_owner2, Other);
  }
};

TEST_F(Hooks, EachKindFiresForAWindowOfTheThread) {
  dk::InstallHookRoutine(&g_owner1, Watch, kAll);
  const dk::THookThreadCounts c = dk::HookThreadCounts();
  for (int k = 0; k < dk::kHookKinds; ++k) EXPECT_NE(c.Handles[k], nullptr) << k;
  HWND wnd = MakePopup(50, 50, 100, 80);
  SendMessageA(wnd, WM_ACTIVATE, WA_ACTIVE, 0);
  SendMessageA(wnd, WM_ACTIVATEAPP, TRUE, 0);
  SetWindowPos(wnd, nullptr, 60, 60, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  PostMessageA(wnd, kProbe, 0, 0);
  harness::PumpWaiting();
  DestroyWindow(wnd);
  EXPECT_TRUE(Called(g_calls, dk::hcActivate, wnd));
  EXPECT_TRUE(Called(g_calls, dk::hcActivateApp, wnd));
  EXPECT_TRUE(Called(g_calls, dk::hcWindowPosChanged, wnd));
  EXPECT_TRUE(Called(g_calls, dk::hcBeforeDestroy, wnd));
  bool probed = false;
  for (const THookCall& call : g_calls) probed |= call.Code == dk::hcGetMessage && call.Queued == kProbe;
  EXPECT_TRUE(probed);
  dk::RemoveHookRoutine(&g_owner1, Watch);
  for (int k = 0; k < dk::kHookKinds; ++k) EXPECT_EQ(dk::HookThreadCounts().Handles[k], nullptr) << k;
}

TEST_F(Hooks, TwoWindowsShareOneHookUntilTheLastLetsGo) {
  const dk::THookCodes moved = dk::HookCodeBit(dk::hcWindowPosChanged);
  dk::InstallHookRoutine(&g_owner1, Watch, moved);
  const HHOOK hook = dk::HookThreadCounts().Handles[dk::hkCallWndProc];
  dk::InstallHookRoutine(&g_owner2, Watch, moved);
  EXPECT_EQ(dk::HookThreadCounts().Handles[dk::hkCallWndProc], hook);
  EXPECT_EQ(dk::HookThreadCounts().UseCounts[dk::hkCallWndProc], 2u);
  HWND a = MakePopup(50, 50, 100, 80), b = MakePopup(200, 50, 100, 80);
  SetWindowPos(a, nullptr, 55, 55, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  SetWindowPos(b, nullptr, 205, 55, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_TRUE(Called(g_calls, dk::hcWindowPosChanged, a));
  EXPECT_TRUE(Called(g_calls, dk::hcWindowPosChanged, b));

  dk::RemoveHookRoutine(&g_owner1, Watch);
  g_calls.clear();
  SetWindowPos(b, nullptr, 210, 60, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_TRUE(Called(g_calls, dk::hcWindowPosChanged, b));  // still hooked for the second

  dk::RemoveHookRoutine(&g_owner2, Watch);
  EXPECT_EQ(dk::HookThreadCounts().Handles[dk::hkCallWndProc], nullptr);
  g_calls.clear();
  SetWindowPos(a, nullptr, 60, 60, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_TRUE(g_calls.empty());
  DestroyWindow(a);
  DestroyWindow(b);
}

TEST_F(Hooks, ARoutineRemovingItselfAndAnotherInsideTheHook) {
  const dk::THookCodes destroyed = dk::HookCodeBit(dk::hcBeforeDestroy);
  dk::InstallHookRoutine(&g_owner1, RemovesBoth, destroyed);
  dk::InstallHookRoutine(&g_owner2, Other, destroyed);
  HWND first = MakePopup(50, 50, 100, 80), second = MakePopup(200, 50, 100, 80);
  DestroyWindow(first);
  EXPECT_TRUE(Called(g_calls, dk::hcBeforeDestroy, first));
  EXPECT_TRUE(g_otherCalls.empty());  // removed before its turn
  EXPECT_EQ(dk::HookThreadCounts().Handles[dk::hkCbt], nullptr);
  EXPECT_FALSE(dk::HookThreadCounts().ListExists);
  g_calls.clear();
  DestroyWindow(second);  // no hook any more, and the window still goes
  EXPECT_TRUE(g_calls.empty());
  EXPECT_FALSE(IsWindow(second));
}

TEST_F(Hooks, ShutDownEndsTheAnimationAndRemovesTheHooks) {
  g_done.clear();
  HWND wnd = MakePopup(300, 200, 160, 120);
  dk::InstallHookRoutine(&g_owner1, Watch, kAll);
  dk::StartAnimation(wnd, false, dk::adFromTop);
  dk::FrameworkShutdown();
  EXPECT_FALSE(dk::AnimationRunning());
  EXPECT_EQ(g_done[wnd], 1);
  EXPECT_FALSE(HasRegion(wnd));
  for (int k = 0; k < dk::kHookKinds; ++k) EXPECT_EQ(dk::HookThreadCounts().Handles[k], nullptr) << k;
  EXPECT_FALSE(dk::HookThreadCounts().ListExists);
  dk::FrameworkInit();
  g_calls.clear();
  DestroyWindow(wnd);
  EXPECT_TRUE(g_calls.empty());
}

}  // namespace
