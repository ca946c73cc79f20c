// The theme manager's hidden window: system changes reach every listener as 1, 2, 3, activation
// as 4 and 5, and the shared variables are refreshed with or without listeners.
#include <gtest/gtest.h>
#include <windows.h>

#include <vector>

#include "platform/sysqueries.h"
#include "theme/thememanager.h"
#include "winharness.h"

namespace {

struct Recorder : dk::TDkxSystemChangeListener {
  std::vector<WPARAM> codes;
  std::vector<Recorder*>* order = nullptr;
  LRESULT answer = 0;
  void Dispatch(cl::TMessage& m) override {
    EXPECT_EQ(m.Msg, dk::ThemeNotifyMessage);
    EXPECT_EQ(m.LParam, 0);
    codes.push_back(m.WParam);
    if (order) order->push_back(this);
    m.Result = answer;
  }
};

class ThemeManagerWindow : public testing::Test {
 protected:
  dk::TDkxThemeManager& manager = *dk::ThemeManager();
  HWND wnd = manager.Handle();
  // The framework's own listeners from start-up (the themed layer's nexus, the theme in use).
  const int framework = manager.ListenerCount();
};

TEST_F(ThemeManagerWindow, IsAHiddenTopLevelWindow) {
  ASSERT_TRUE(IsWindow(wnd));
  EXPECT_FALSE(IsWindowVisible(wnd));
  EXPECT_EQ(GetParent(wnd), nullptr);
  EXPECT_EQ(GetAncestor(wnd, GA_PARENT), GetDesktopWindow());  // not a message-only window
}

TEST_F(ThemeManagerWindow, SystemChangesNotifyEveryListenerInOrder) {
  Recorder a, b;
  std::vector<Recorder*> order;
  a.order = b.order = &order;
  b.answer = 7;
  manager.AddListener(&a);
  manager.AddListener(&b);
  manager.AddListener(&a);  // once only
  for (UINT msg : {WM_SYSCOLORCHANGE, WM_DISPLAYCHANGE, WM_THEMECHANGED}) {
    a.codes.clear();
    b.codes.clear();
    order.clear();
    SendMessageA(wnd, msg, 0, 0);
    EXPECT_EQ(a.codes, (std::vector<WPARAM>{1, 2, 3})) << msg;
    EXPECT_EQ(b.codes, (std::vector<WPARAM>{1, 2, 3})) << msg;
    EXPECT_EQ(order, (std::vector<Recorder*>{&a, &b, &a, &b, &a, &b})) << msg;
  }
  EXPECT_EQ(manager.Notify(9), 7);  // the last listener's result
  a.codes.clear();
  SendMessageA(wnd, WM_ACTIVATEAPP, TRUE, 0);
  SendMessageA(wnd, WM_ACTIVATEAPP, FALSE, 0);
  EXPECT_EQ(a.codes, (std::vector<WPARAM>{4, 5}));
  manager.RemoveListener(&a);
  manager.RemoveListener(&b);
  EXPECT_EQ(manager.ListenerCount(), framework);
}

TEST_F(ThemeManagerWindow, TheSystemsOwnBroadcastReachesIt) {
  // Setting a system colour to the value it has changes nothing but is announced to every
  // top-level window.
  Recorder a;
  manager.AddListener(&a);
  int index = COLOR_BTNFACE;
  COLORREF face = GetSysColor(index);
  ASSERT_TRUE(SetSysColors(1, &index, &face));
  EXPECT_TRUE(harness::PumpUntil([&] { return a.codes.size() >= 3; }, 5000));
  EXPECT_EQ(a.codes, (std::vector<WPARAM>{1, 2, 3}));
  manager.RemoveListener(&a);
}

int Depth8() { return 8; }

TEST_F(ThemeManagerWindow, RefreshesWithoutListeners) {
  ASSERT_EQ(manager.ListenerCount(), framework);
  {
    dk::TQueriesOverride q;
    q->DisplayDepth = Depth8;
    SendMessageA(wnd, WM_SYSCOLORCHANGE, 0, 0);
    EXPECT_TRUE(dk::ThemeVariables().LowColour);
    EXPECT_TRUE(dk::ThemeVariables().PlainDrawing);
  }
  SendMessageA(wnd, WM_SYSCOLORCHANGE, 0, 0);
  EXPECT_FALSE(dk::ThemeVariables().LowColour);
}

TEST_F(ThemeManagerWindow, ClassicLookInTheTestPrefix) {
  SendMessageA(wnd, WM_THEMECHANGED, 0, 0);
  EXPECT_FALSE(dk::ThemeVariables().VisualStylesActive);
  for (HTHEME h : dk::ThemeVariables().Handles) EXPECT_EQ(h, nullptr);
  EXPECT_EQ(dk::ThemeVariables().ToolbarColour, cl::clBtnFace);
}

}  // namespace
