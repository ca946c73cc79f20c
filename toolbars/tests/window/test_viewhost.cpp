// A view of plain viewers in a window: the viewer under each item's centre, the new layout on the
// screen at once after LayoutAndFit, one item's repaint staying inside its rectangle, and no
// handles lost over many layouts and repaints.
#include <gtest/gtest.h>
#include <windows.h>

#include <vector>

#include "support/itemfixtures.h"
#include "support/viewhost.h"
#include "winharness.h"

using namespace dk;

namespace {

// The window's client area as the screen shows it.
std::vector<COLORREF> Grab(HWND wnd) {
  RECT r;
  GetClientRect(wnd, &r);
  HDC dc = GetDC(wnd);
  HDC mem = CreateCompatibleDC(dc);
  HBITMAP bmp = CreateCompatibleBitmap(dc, r.right, r.bottom);
  HGDIOBJ old = SelectObject(mem, bmp);
  BitBlt(mem, 0, 0, r.right, r.bottom, dc, 0, 0, SRCCOPY);
  std::vector<COLORREF> px;
  for (int y = 0; y < r.bottom; ++y)
    for (int x = 0; x < r.right; ++x) px.push_back(GetPixel(mem, x, y));
  SelectObject(mem, old);
  DeleteObject(bmp);
  DeleteDC(mem);
  ReleaseDC(wnd, dc);
  return px;
}

struct ViewHost : testing::Test {
  std::unique_ptr<cl::TComponent, cl::TComponentDeleter> owner{new cl::TComponent(nullptr)};
  TDkRootItem* root = new TDkRootItem(owner.get());
  std::vector<dktest::TTestItem*> items;
  std::unique_ptr<dktest::TViewHost> host;
  TDkCustomItem* chevron = nullptr;

  void SetUp() override {
    for (int i = 0; i < 12; ++i) {
      if (i == 4 || i == 8) root->Add(new TDkSeparatorItem(owner.get()));
      auto* item = new dktest::TTestItem(owner.get(), "&Item " + std::to_string(i));
      root->Add(item);
      items.push_back(item);
    }
    host = std::make_unique<dktest::TViewHost>(root, true);
    host->HandleNeeded();
    ShowWindow(host->Handle(), SW_SHOWNOACTIVATE);
    host->View().ValidatePositions();
    harness::PumpWaiting();
  }
  void TearDown() override {
    host->DestroyHandle();
    host.reset();
  }
  HWND Wnd() { return host->Handle(); }
};

TEST_F(ViewHost, ViewerAtFindsEachItemAtItsCentre) {
  TDkView& view = host->View();
  for (auto* item : items) {
    TDkItemViewer* v = view.ViewerOf(item);
    ASSERT_TRUE(v->Show);
    POINT c{(v->ItemRect.left + v->ItemRect.right) / 2, (v->ItemRect.top + v->ItemRect.bottom) / 2};
    EXPECT_EQ(view.ViewerAt(c), v) << item->Caption();
  }
  harness::PumpWaiting();
  harness::SaveWindow(Wnd(), harness::ArtefactPath("toolbars-viewhost.png"));
}

TEST_F(ViewHost, AfterLayoutAndFitNoPaintIsPendingAndTheLayoutIsOnTheScreen) {
  RECT before;
  GetWindowRect(Wnd(), &before);
  items[2]->SetCaption("A much longer caption");  // the layout runs at once
  RECT update;
  EXPECT_FALSE(GetUpdateRect(Wnd(), &update, FALSE));
  RECT after;
  GetWindowRect(Wnd(), &after);
  EXPECT_GT(after.right - after.left, before.right - before.left);
  std::vector<COLORREF> screen = Grab(Wnd());
  // What a full repaint gives now.
  InvalidateRect(Wnd(), nullptr, TRUE);
  UpdateWindow(Wnd());
  EXPECT_EQ(Grab(Wnd()), screen);
  harness::PumpWaiting();
  harness::SaveWindow(Wnd(), harness::ArtefactPath("toolbars-viewhost-relaid.png"));
}

TEST_F(ViewHost, OneItemsLookChangeRepaintsOnlyItsRectangle) {
  TDkItemViewer* v = host->View().ViewerOf(items[5]);
  RECT r = v->ItemRect;
  std::vector<COLORREF> before = Grab(Wnd());
  items[5]->SetEnabled(false);
  RECT update;
  ASSERT_TRUE(GetUpdateRect(Wnd(), &update, FALSE));
  EXPECT_TRUE(EqualRect(&update, &r));
  UpdateWindow(Wnd());
  std::vector<COLORREF> after = Grab(Wnd());
  RECT client;
  GetClientRect(Wnd(), &client);
  int changedInside = 0;
  for (int y = 0; y < client.bottom; ++y)
    for (int x = 0; x < client.right; ++x) {
      size_t i = static_cast<size_t>(y) * client.right + x;
      POINT p{x, y};
      if (PtInRect(&r, p)) changedInside += before[i] != after[i];
      else ASSERT_EQ(before[i], after[i]) << x << "," << y;
    }
  EXPECT_GT(changedInside, 0);  // drawn disabled
}

TEST_F(ViewHost, HandlesAreNotLostOverManyLayoutsAndRepaints) {
  for (int i = 0; i < 5; ++i) {
    items[1]->SetCaption(i % 2 ? "Short" : "Longer caption");
    UpdateWindow(Wnd());
  }
  DWORD gdi = harness::GdiObjects(), user = harness::UserObjects();
  for (int i = 0; i < 500; ++i) {
    items[1]->SetCaption(i % 2 ? "Short" : "Longer caption");
    items[3]->SetChecked(i % 2 == 0);
    UpdateWindow(Wnd());
  }
  EXPECT_EQ(harness::GdiObjects(), gdi);
  EXPECT_EQ(harness::UserObjects(), user);
}

}  // namespace
