// Docks on real forms: windows laid out in rows that wrap and come back, the dock sizing itself
// (a bottom dock keeping its bottom edge, a right dock its right edge), the empty thickness and
// the bound lines, the two errors, the layout lock and the layout held back while a form loads,
// the shown list with its event, the row queries, the keyboard forwarding to floating members,
// the background continuous across docks, and printing a dock.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "classlib/graphics.h"
#include "support/dock_testbar.h"
#include "winharness.h"

using namespace dk;
using dktest::AddBar;
using dktest::TDockFormTest;
using dktest::TTestBar;

namespace {

using DockTest = TDockFormTest;

struct Surface {
  cl::TBitmap bitmap;
  Surface(int w, int h) {
    bitmap.SetPixelFormat(cl::TPixelFormat::pf32bit);
    bitmap.SetSize(w, h);
    FillRectColour(DC(), RECT{0, 0, w, h}, cl::clWhite);
  }
  HDC DC() { return bitmap.Canvas().Handle(); }
  COLORREF At(int x, int y) {
    GdiFlush();
    uint32_t p = static_cast<uint32_t*>(bitmap.ScanLine(y))[x];
    return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
  }
};

void Print(HWND wnd, Surface& s) {
  SendMessageA(wnd, WM_PRINT, reinterpret_cast<WPARAM>(s.DC()), PRF_NONCLIENT | PRF_CLIENT | PRF_ERASEBKGND | PRF_CHILDREN);
}

std::vector<int> Rows(const std::vector<TTestBar*>& bars) {
  std::vector<int> r;
  for (auto* b : bars) r.push_back(b->EffectiveRow);
  return r;
}
std::vector<int> Lefts(const std::vector<TTestBar*>& bars) {
  std::vector<int> r;
  for (auto* b : bars) r.push_back(b->Left());
  return r;
}

TEST_F(DockTest, RowsWrapWhenTheFormNarrowsAndComeBackWhenItWidens) {
  TDkDock* dock = Dock(TDkDockPosition::dpTop);
  std::vector<TTestBar*> bars{AddBar(dock, 0, 0), AddBar(dock, 0, 110), AddBar(dock, 0, 220)};
  std::vector<HWND> handles;
  for (auto* b : bars) {
    b->DockMode = dmCannotFloatOrChangeDocks;
    handles.push_back(b->Handle());
  }
  harness::PumpWaiting();
  // 100 pixels of client and 10 of frame (4 plus the single grip of 6) along the row; 22 + 4 across.
  EXPECT_EQ(dock->Height(), 26);
  EXPECT_EQ(dock->Width(), 500);
  EXPECT_EQ(Rows(bars), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(Lefts(bars), (std::vector<int>{0, 110, 220}));
  EXPECT_EQ(bars[1]->Width(), 110);
  EXPECT_EQ(bars[1]->Height(), 26);
  EXPECT_EQ(dock->ShownBarCount(), 3);

  int before = dock->LayoutCount();
  Form()->SetClientSize(250, 200);
  harness::PumpWaiting();
  EXPECT_EQ(Rows(bars), (std::vector<int>{0, 0, 1}));
  EXPECT_EQ(dock->Height(), 52);
  EXPECT_EQ(bars[2]->Top(), 26);
  EXPECT_EQ(dock->LayoutCount(), before + 1);  // one resize, one layout
  EXPECT_EQ(bars[2]->DockRow(), 0);  // the layout does not store what it computed

  Form()->SetClientSize(500, 200);
  harness::PumpWaiting();
  EXPECT_EQ(Rows(bars), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(dock->Height(), 26);
  for (size_t i = 0; i < bars.size(); ++i) EXPECT_EQ(bars[i]->Handle(), handles[i]);
}

TEST_F(DockTest, EmptyThicknessFixAlignAndBoundLines) {
  Form()->SetClientSize(300, 200);
  harness::PumpWaiting();
  TDkDock* dock = Dock(TDkDockPosition::dpTop);
  dock->LayoutBars();
  EXPECT_EQ(dock->Height(), 0);
  dock->SetFixAlign(true);
  EXPECT_EQ(dock->Height(), 1);
  dock->SetBoundLines(blTop | blBottom);
  EXPECT_EQ(dock->BoundExtraHeight(), 2);
  EXPECT_EQ(dock->BoundExtraWidth(), 0);
  EXPECT_EQ(dock->Height(), 1);  // the empty thickness takes no bound lines
  TTestBar* bar = AddBar(dock, 0, 0);
  harness::PumpWaiting();
  EXPECT_EQ(dock->Height(), 28);
  EXPECT_EQ(dock->ClientRect().bottom, 26);
  EXPECT_EQ(bar->Top(), 0);
  dock->SetBoundLines(blLeft | blRight | blTop);
  EXPECT_EQ(dock->BoundExtraWidth(), 2);
  EXPECT_EQ(dock->Height(), 27);
  EXPECT_EQ(dock->ClientRect().right, 298);
}

TEST_F(DockTest, BottomDockKeepsItsBottomEdgeAndRightDockItsRightEdge) {
  Form()->SetClientSize(400, 300);
  harness::PumpWaiting();
  TDkDock* bottom = Dock(TDkDockPosition::dpBottom);
  TDkDock* right = Dock(TDkDockPosition::dpRight);
  harness::PumpWaiting();
  EXPECT_EQ(bottom->Top() + bottom->Height(), 300);
  AddBar(bottom, 0, 0);
  AddBar(bottom, 1, 0);
  harness::PumpWaiting();
  EXPECT_EQ(bottom->Height(), 52);
  EXPECT_EQ(bottom->Top() + bottom->Height(), 300);
  TTestBar* side = AddBar(right, 0, 0, 80, 22);
  harness::PumpWaiting();
  EXPECT_EQ(right->Width(), 26);
  EXPECT_EQ(right->Left() + right->Width(), 400);
  EXPECT_EQ(side->Height(), 90);  // along the column: 80 plus the frame with the grip
  EXPECT_EQ(side->Width(), 26);
}

TEST_F(DockTest, PositionAndParentErrors) {
  Form()->SetClientSize(300, 200);
  harness::PumpWaiting();
  TDkDock* dock = Dock(TDkDockPosition::dpTop);
  dock->SetPosition(TDkDockPosition::dpLeft);
  EXPECT_EQ(dock->Align(), cl::TAlign::alLeft);
  EXPECT_TRUE(dock->IsVertical());
  AddBar(dock, 0, 0);
  EXPECT_NO_THROW(dock->SetPosition(TDkDockPosition::dpLeft));
  try {
    dock->SetPosition(TDkDockPosition::dpBottom);
    ADD_FAILURE() << "no error";
  } catch (const cl::EInvalidOperation& e) {
    EXPECT_STREQ(e.what(), "Cannot change Position of a TDkDock if it already contains controls");
  }
  TDkDock* other = Dock(TDkDockPosition::dpTop);
  try {
    other->SetParent(dock);
    ADD_FAILURE() << "no error";
  } catch (const cl::EInvalidOperation& e) {
    EXPECT_STREQ(e.what(), "A TDkDock control cannot be placed inside a tool window or another TDkDock");
  }
  EXPECT_EQ(other->Parent(), Form());
}

TEST_F(DockTest, LayoutLockHoldsLayoutsBackAndRunsOnePending) {
  TDkDock* dock = Dock(TDkDockPosition::dpTop);
  TTestBar* a = AddBar(dock, 0, 0);
  TTestBar* b = AddBar(dock, 0, 110);
  harness::PumpWaiting();
  int count = dock->LayoutCount();
  dock->BeginLayoutLock();
  dock->BeginLayoutLock();
  b->SetDockRow(1);
  a->SetDockPos(20);
  EXPECT_EQ(dock->LayoutCount(), count);
  EXPECT_TRUE(dock->LayoutPending());
  dock->EndLayoutLock();
  EXPECT_EQ(dock->LayoutCount(), count);
  dock->EndLayoutLock();
  EXPECT_EQ(dock->LayoutCount(), count + 1);
  EXPECT_FALSE(dock->LayoutPending());
  EXPECT_EQ(b->EffectiveRow, 1);
  EXPECT_EQ(a->Left(), 20);
  dock->EndLayoutLock();  // an extra end does nothing
  EXPECT_EQ(dock->LayoutLock(), 0);
}

// Form data creates a dock and its windows while the form loads: no layout runs until Loaded.
class TLoadingForm : public cl::TCustomForm {
 public:
  using cl::TCustomForm::TCustomForm;
  TDkDock* Dock = nullptr;
  std::vector<TTestBar*> Bars;
  int LayoutsWhileLoading = -1;
  bool PendingWhileLoading = false;

 protected:
  void ReadFormData() override {
    SetBounds(80, 80, 400, 200);
    Dock = new TDkDock(this);
    Dock->SetParent(this);
    for (int i = 0; i < 3; ++i) {
      auto* bar = new TTestBar(this, 100, 22);
      bar->SetDockRow(i == 2 ? 1 : 0);
      bar->SetDockPos(i == 1 ? 110 : 0);
      bar->SetParent(Dock);
      Bars.push_back(bar);
    }
    Dock->LayoutBars();
    LayoutsWhileLoading = Dock->LayoutCount();
    PendingWhileLoading = Dock->LayoutPending();
  }
};

TEST(DockLoading, LayoutWaitsWhileTheFormLoads) {
  auto form = cl::TCustomForm::Make<TLoadingForm>(nullptr);
  EXPECT_EQ(form->LayoutsWhileLoading, 0);
  EXPECT_TRUE(form->PendingWhileLoading);
  EXPECT_GE(form->Dock->LayoutCount(), 1);
  EXPECT_FALSE(form->Dock->LayoutPending());
  EXPECT_EQ(form->Dock->Height(), 52);
  EXPECT_EQ(form->Bars[1]->Left(), 110);
  EXPECT_EQ(form->Bars[2]->EffectiveRow, 1);
}

TEST_F(DockTest, ShownListFollowsVisibilityWithItsEvent) {
  TDkDock* dock = Dock(TDkDockPosition::dpTop);
  std::vector<std::pair<bool, TDkCustomDockableWindow*>> events;
  dock->OnInsertRemoveBar = [&](cl::TObject* sender, bool inserting, TDkCustomDockableWindow* bar) {
    EXPECT_EQ(sender, dock);
    events.emplace_back(inserting, bar);
  };
  TTestBar* a = AddBar(dock, 0, 0);
  TTestBar* b = AddBar(dock, 1, 0);
  harness::PumpWaiting();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_TRUE(events[0].first);
  EXPECT_EQ(events[1].second, b);
  EXPECT_EQ(dock->Height(), 52);
  b->Hide();
  harness::PumpWaiting();
  ASSERT_EQ(events.size(), 3u);
  EXPECT_FALSE(events[2].first);
  EXPECT_EQ(events[2].second, b);
  EXPECT_EQ(dock->ShownBarCount(), 1);
  EXPECT_EQ(dock->Height(), 26);  // row 1 holds only the hidden window: it takes no room
  EXPECT_EQ(dock->MemberBars().size(), 2u);
  b->Show();
  harness::PumpWaiting();
  ASSERT_EQ(events.size(), 4u);
  EXPECT_TRUE(events[3].first);
  EXPECT_EQ(dock->Height(), 52);
  EXPECT_TRUE(dock->BarShownOnDock(a));
  a->Free();
  EXPECT_EQ(dock->MemberBars().size(), 1u);
  EXPECT_EQ(dock->ShownBarCount(), 1);
}

TEST_F(DockTest, RowQueriesAndStoredPositions) {
  Form()->SetClientSize(250, 200);
  harness::PumpWaiting();
  TDkDock* dock = Dock(TDkDockPosition::dpTop);
  TTestBar* a = AddBar(dock, 0, 0);
  TTestBar* b = AddBar(dock, 0, 110);
  TTestBar* c = AddBar(dock, 0, 220, 100, 30);  // wraps into row 1
  harness::PumpWaiting();
  bool full = true;
  EXPECT_EQ(dock->RowThickness(0, full), 26);
  EXPECT_FALSE(full);
  EXPECT_EQ(dock->RowThickness(1, full), 34);
  EXPECT_EQ(dock->RowThickness(-1, full), 0);
  EXPECT_EQ(dock->RowAt(0), 0);
  EXPECT_EQ(dock->RowAt(25), 0);
  EXPECT_EQ(dock->RowAt(26), 1);
  EXPECT_EQ(dock->RowAt(59), 1);
  EXPECT_EQ(dock->RowAt(60), 2);
  EXPECT_EQ(dock->HighestRow(false), 0);
  EXPECT_EQ(dock->HighestRow(true), 1);
  EXPECT_EQ(a->RowThicknessStored, 22);
  EXPECT_EQ(dock->RowThicknessWithout(0, a), 22);
  EXPECT_EQ(dock->RowThicknessWithout(1, c), 0);
  int count = dock->LayoutCount();
  dock->StorePositions();
  EXPECT_EQ(dock->LayoutCount(), count);
  EXPECT_EQ(c->DockRow(), 1);
  EXPECT_EQ(c->DockPos(), 140);  // its wanted 220 pulled back to fit the row
  EXPECT_EQ(b->DockPos(), 110);
  // With the placement stored, the next layout writes rows and offsets back and sorts the members.
  a->SetDockPos(300);
  dock->StorePlacement = true;
  dock->LayoutBars();
  EXPECT_FALSE(dock->StorePlacement);
  EXPECT_EQ(a->DockPos(), 140);  // pulled back into the row
  EXPECT_EQ(dock->MemberBars().front(), b);
}

TEST_F(DockTest, LimitToOneRowKeepsEveryWindowOnRowZero) {
  Form()->SetClientSize(250, 200);
  harness::PumpWaiting();
  TDkDock* dock = Dock(TDkDockPosition::dpTop);
  dock->SetLimitToOneRow(true);
  TTestBar* a = AddBar(dock, 0, 0);
  TTestBar* b = AddBar(dock, 2, 0);
  TTestBar* c = AddBar(dock, 0, 220);
  harness::PumpWaiting();
  EXPECT_EQ(b->DockRow(), 0);
  EXPECT_EQ(Rows({a, b, c}), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(dock->Height(), 26);
}

TEST_F(DockTest, KeysAndSystemCommandsGoToShowingFloatingMembers) {
  Form()->SetClientSize(400, 200);
  harness::PumpWaiting();
  TDkDock* dock = Dock(TDkDockPosition::dpTop);
  TTestBar* docked = AddBar(dock, 0, 0);
  TTestBar* floating = AddBar(dock, 0, 120);
  floating->ControlStyle |= cl::csMenuEvents;
  floating->HideWhenInactive = false;
  floating->SetFloating(true);
  harness::PumpWaiting();
  ASSERT_TRUE(floating->Floating());
  EXPECT_EQ(floating->LastDock(), dock);
  EXPECT_NE(std::find(dock->MemberBars().begin(), dock->MemberBars().end(), floating), dock->MemberBars().end());

  EXPECT_EQ(dock->Perform(WM_SYSCOMMAND, SC_KEYMENU, 'f'), 1);
  EXPECT_EQ(floating->SysCommands, (std::vector<UINT>{SC_KEYMENU}));
  EXPECT_TRUE(dock->HandleDialogKey(VK_MENU, 0));
  EXPECT_EQ(floating->DialogKeys, (std::vector<WORD>{VK_MENU}));
  // No member answers: the dock's own handling offers the key to its children.
  EXPECT_FALSE(dock->HandleDialogKey(VK_RETURN, 0));
  EXPECT_EQ(floating->DialogKeys, (std::vector<WORD>{VK_MENU, VK_RETURN}));
  EXPECT_EQ(docked->DialogKeys, (std::vector<WORD>{VK_RETURN}));
  EXPECT_TRUE(dock->HandleDialogChar('f', 0));
  EXPECT_FALSE(dock->HandleDialogChar('x', 0));
  EXPECT_EQ(floating->DialogChars, (std::vector<char>{'f', 'x'}));
  EXPECT_EQ(docked->DialogChars, (std::vector<char>{'x'}));

  // A member without menu events, or disabled, is passed over.
  floating->SetEnabled(false);
  EXPECT_EQ(dock->Perform(WM_SYSCOMMAND, SC_KEYMENU, 'f'), 0);
  floating->SetEnabled(true);
  floating->ControlStyle &= ~cl::csMenuEvents;
  EXPECT_EQ(dock->Perform(WM_SYSCOMMAND, SC_KEYMENU, 'f'), 0);
  EXPECT_EQ(floating->SysCommands.size(), 1u);
  EXPECT_TRUE(docked->SysCommands.empty());
}

// A checker of 8-pixel squares whose origin is the top-left of the rectangle it is given.
class TCheckerBackground : public TDkBasicBackground {
 public:
  using TDkBasicBackground::TDkBasicBackground;
  static constexpr COLORREF kDark = RGB(0, 0, 160), kLight = RGB(240, 200, 0);
  static COLORREF At(int x, int y) { return (((x >> 3) + (y >> 3)) & 1) ? kDark : kLight; }
  int Draws = 0, Listeners = 0, SysColourChanges = 0;
  void DrawBackgroundRect(HDC dc, const RECT& rect) override {
    ++Draws;
    RECT clip;
    GetClipBox(dc, &clip);
    HBRUSH light = CreateSolidBrush(kLight), dark = CreateSolidBrush(kDark);
    FillRect(dc, &clip, light);
    for (int y = clip.top - 8; y < clip.bottom + 8; ++y) {
      for (int x = clip.left - 8; x < clip.right + 8; ++x) {
        int px = x - rect.left, py = y - rect.top;
        if ((px & 7) || (py & 7) || !(((px >> 3) + (py >> 3)) & 1)) continue;
        RECT cell{x, y, x + 8, y + 8};
        FillRect(dc, &cell, dark);
      }
    }
    DeleteObject(light);
    DeleteObject(dark);
  }
  HPALETTE BackgroundPalette() override { return nullptr; }
  void AddChangeListener(const TDkChangeMethod& m) override {
    ++Listeners;
    listeners_.push_back(m);
  }
  void RemoveChangeListener(const TDkChangeMethod& m) override {
    --Listeners;
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), m), listeners_.end());
  }
  void SysColorsChanged() override { ++SysColourChanges; }
  bool DrawsBackground() override { return true; }
  void Changed() {
    for (auto& m : listeners_) m();
  }

 private:
  std::vector<TDkChangeMethod> listeners_;
};

TEST_F(DockTest, BackgroundPatternIsContinuousAcrossDocks) {
  Form()->SetClientSize(400, 200);
  harness::PumpWaiting();
  auto* background = new TCheckerBackground(Owner());
  TDkDock* upper = Dock(TDkDockPosition::dpTop);
  TDkDock* lower = Dock(TDkDockPosition::dpTop);
  upper->SetBounds(0, 0, 400, 10);
  lower->SetBounds(0, 50, 400, 10);
  AddBar(upper, 0, 0, 60, 19);  // rows of 23 and 25: the second dock starts off the 8-pixel grid
  AddBar(lower, 0, 0, 60, 21);
  upper->SetBackground(background);
  lower->SetBackground(background);
  EXPECT_EQ(background->Listeners, 2);
  EXPECT_TRUE(upper->HasBackground());
  harness::PumpWaiting();
  ASSERT_EQ(upper->Top(), 0);
  ASSERT_EQ(lower->Top(), 23);
  for (TDkDock* dock : {upper, lower}) {
    Surface s(dock->Width(), dock->Height());
    Print(dock->Handle(), s);
    int wrong = 0;
    for (int y = 0; y < dock->Height(); ++y) {
      for (int x = 100; x < dock->Width(); ++x) {  // right of the window
        if (s.At(x, y) != TCheckerBackground::At(x + dock->Left(), y + dock->Top())) ++wrong;
      }
    }
    EXPECT_EQ(wrong, 0) << dock->Top();
  }
  harness::SaveWindow(Form()->Handle(), harness::ArtefactPath("dock-background.png"));
  // The change method repaints; a system colour change reaches the background; freeing the
  // background clears it from the docks.
  background->Changed();
  upper->Perform(WM_SYSCOLORCHANGE, 0, 0);
  EXPECT_EQ(background->SysColourChanges, 1);
  background->Free();
  EXPECT_EQ(upper->Background(), nullptr);
  EXPECT_EQ(lower->Background(), nullptr);
  EXPECT_FALSE(lower->HasBackground());
}

TEST_F(DockTest, PrintDrawsBoundLinesWindowsAndTheDockColour) {
  Form()->SetClientSize(400, 200);
  harness::PumpWaiting();
  TDkDock* dock = Dock(TDkDockPosition::dpTop);
  dock->SetBoundLines(blTop | blBottom);
  AddBar(dock, 0, 0);
  AddBar(dock, 0, 120);
  harness::PumpWaiting();
  ASSERT_EQ(dock->Height(), 28);
  Surface s(dock->Width(), dock->Height());
  Print(dock->Handle(), s);
  harness::SaveDcArea(s.DC(), RECT{0, 0, dock->Width(), dock->Height()}, harness::ArtefactPath("dock-print.png"));
  EXPECT_EQ(s.At(300, 0), cl::ColorToRGB(cl::clBtnShadow));
  EXPECT_EQ(s.At(300, 27), cl::ColorToRGB(cl::clBtnHighlight));
  EXPECT_EQ(s.At(300, 14), cl::ColorToRGB(cl::clBtnFace));
  // Inside each window's client area (frame 2 plus the grip 6 on the left, 2 elsewhere).
  EXPECT_EQ(s.At(60, 14), RGB(255, 0, 0));
  EXPECT_EQ(s.At(180, 14), RGB(255, 0, 0));
  // An empty dock with bound lines draws no lines: its non-client area takes the dock colour.
  TDkDock* empty = Dock(TDkDockPosition::dpBottom);
  empty->SetBoundLines(blTop);
  empty->SetFixAlign(true);
  harness::PumpWaiting();
  Surface e(empty->Width(), 1);
  Print(empty->Handle(), e);
  EXPECT_EQ(e.At(10, 0), cl::ColorToRGB(cl::clBtnFace));
}

}  // namespace
