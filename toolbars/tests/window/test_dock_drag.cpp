// The drag and resize loops driven by input from inside the loop: a drag within a dock changes
// row and offset and keeps the window handle; an over-full shared row enters split mode; Escape
// during an outline drag leaves the window; a drag off the dock floats it (four events, same
// handle) and back onto the dock docks it; Ctrl held never docks; a window that cannot float
// stays; the floating resize loop moves an edge with the cursor confined; the search order of
// target docks. Every loop leaves no capture, confinement or desktop lock behind.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "dock/dkdrag.h"
#include "support/dock_testbar.h"
#include "winharness.h"

using namespace dk;
using dktest::AddBar;
using dktest::Key;
using dktest::LeftDown;
using dktest::LeftUp;
using dktest::MoveTo;
using dktest::RunInputScript;
using dktest::ScreenRectOf;
using dktest::TTestBar;

namespace {

POINT Offset(POINT p, int dx, int dy) { return POINT{p.x + dx, p.y + dy}; }

// A point on the drag handle (the grip on the left of a window on a horizontal dock).
POINT HandlePoint(TTestBar* bar) {
  RECT r = ScreenRectOf(bar->Handle());
  return POINT{r.left + 4, r.top + (r.bottom - r.top) / 2};
}

void ExpectNothingLeftBehind() {
  EXPECT_EQ(GetCapture(), nullptr);
  RECT clip, screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  GetClipCursor(&clip);
  EXPECT_TRUE(EqualRect(&clip, &screen)) << clip.left << "," << clip.top << "," << clip.right << "," << clip.bottom;
  // The desktop is not locked: another lock succeeds.
  EXPECT_TRUE(LockWindowUpdate(GetDesktopWindow()));
  LockWindowUpdate(nullptr);
}

struct DragTest : dktest::TDockFormTest {
  TDkDock* dock = nullptr;
  void SetUp() override {
    dktest::TDockFormTest::SetUp();
    dock = Dock(TDkDockPosition::dpTop);
  }
  TTestBar* Bar(int row, int pos, TDkDockMode mode = dmCannotFloatOrChangeDocks, int length = 100) {
    TTestBar* bar = AddBar(dock, row, pos, length);
    bar->DockMode = mode;
    bar->HideWhenInactive = false;
    harness::PumpWaiting();
    return bar;
  }
};

TEST_F(DragTest, DragWithinTheDockChangesRowAndOffsetAndKeepsTheHandle) {
  TTestBar* a = Bar(0, 0);
  TTestBar* b = Bar(0, 110);
  HWND handle = b->Handle();
  POINT p = HandlePoint(b);
  bool draggingSeen = false;
  ASSERT_TRUE(RunInputScript({[&] { MoveTo(p); }, [&] { LeftDown(p); }, [&] { MoveTo(Offset(p, 5, 4)); },
                              [&] { MoveTo(Offset(p, 20, 20)); }, [&] { draggingSeen = b->Dragging; MoveTo(Offset(p, 21, 20)); },
                              [&] { LeftUp(Offset(p, 21, 20)); }}));
  EXPECT_TRUE(draggingSeen);
  EXPECT_FALSE(b->Dragging);
  EXPECT_EQ(b->DockRow(), 1);
  EXPECT_EQ(b->DockPos(), 131);
  EXPECT_EQ(b->EffectiveRow, 1);
  EXPECT_EQ(b->Left(), 131);
  EXPECT_EQ(b->Top(), 26);
  EXPECT_EQ(b->Handle(), handle);
  EXPECT_EQ(a->EffectiveRow, 0);
  EXPECT_EQ(dock->Height(), 52);
  ExpectNothingLeftBehind();
}

TEST_F(DragTest, EscapeDuringAnOutlineDragLeavesTheWindowWhereItWas) {
  Bar(0, 0);
  TTestBar* b = Bar(0, 110);
  b->SmoothDrag = false;
  POINT p = HandlePoint(b);
  bool stayedDuringDrag = false;
  ASSERT_TRUE(RunInputScript({[&] { MoveTo(p); }, [&] { LeftDown(p); }, [&] { MoveTo(Offset(p, 20, 20)); },
                              [&] { MoveTo(Offset(p, 21, 20)); },
                              [&] {
                                stayedDuringDrag = b->Dragging && b->Left() == 110 && b->EffectiveRow == 0;
                                Key(VK_ESCAPE, false);
                              },
                              [&] { Key(VK_ESCAPE, true); }, [&] { LeftUp(Offset(p, 21, 20)); }}));
  EXPECT_TRUE(stayedDuringDrag);
  EXPECT_EQ(b->DockRow(), 0);
  EXPECT_EQ(b->DockPos(), 110);
  EXPECT_EQ(b->Left(), 110);
  EXPECT_EQ(dock->Height(), 26);
  ExpectNothingLeftBehind();
  // The same outline drag released instead of cancelled moves the window.
  p = HandlePoint(b);
  ASSERT_TRUE(RunInputScript({[&] { MoveTo(p); }, [&] { LeftDown(p); }, [&] { MoveTo(Offset(p, 20, 20)); },
                              [&] { MoveTo(Offset(p, 21, 20)); }, [&] { LeftUp(Offset(p, 21, 20)); }}));
  EXPECT_EQ(b->DockRow(), 1);
  ExpectNothingLeftBehind();
}

TEST_F(DragTest, AlongAnOverfullSharedRowTenPixelsEntersSplitModeAndTheRowStays) {
  Form()->SetClientSize(250, 200);
  harness::PumpWaiting();
  TTestBar* a = Bar(0, 0, dmCannotFloatOrChangeDocks, 140);
  TTestBar* b = Bar(0, 150, dmCannotFloatOrChangeDocks, 140);
  for (TTestBar* bar : {a, b}) {
    bar->Shrink = TDkShrinkMode::dksmChevron;
    bar->MinLength = 50;
  }
  dock->LayoutBars();
  ASSERT_EQ(b->Width(), 100);  // the row is over-full: the last window gave up 50
  POINT p = HandlePoint(a);
  bool splitBefore = true, splitAfter = false;
  ASSERT_TRUE(RunInputScript({[&] { MoveTo(p); }, [&] { LeftDown(p); }, [&] { MoveTo(Offset(p, 5, 0)); },
                              [&] {
                                splitBefore = a->DragSplitting;
                                MoveTo(Offset(p, 15, 0));
                              },
                              [&] { MoveTo(Offset(p, 31, 0)); },
                              [&] {
                                splitAfter = a->DragSplitting;
                                MoveTo(Offset(p, 32, 20));  // would be a new row without split mode
                              },
                              [&] { MoveTo(Offset(p, 33, 20)); }, [&] { LeftUp(Offset(p, 33, 20)); }}));
  EXPECT_FALSE(splitBefore);
  EXPECT_TRUE(splitAfter);
  EXPECT_FALSE(a->DragSplitting);
  EXPECT_EQ(a->DockRow(), 0);
  EXPECT_EQ(b->DockRow(), 0);
  EXPECT_EQ(dock->Height(), 26);
  ExpectNothingLeftBehind();
}

TEST_F(DragTest, DraggedOffTheDockItFloatsAndBackOnItDocks) {
  TTestBar* bar = Bar(0, 0, dmCanFloat);
  bar->SetCaption("Tools");
  HWND handle = bar->Handle();
  std::vector<std::string> log;
  bar->OnDockChanging = [&](cl::TObject*, bool floating, TDkDock* to) {
    log.push_back(std::string("changing ") + (floating ? "floating" : to == dock ? "dock" : "none"));
  };
  bar->OnRecreating = [&](cl::TObject*) { log.push_back("recreating"); };
  bar->OnRecreated = [&](cl::TObject*) { log.push_back("recreated"); };
  bar->OnDockChanged = [&](cl::TObject*) { log.push_back("changed"); };
  POINT p = HandlePoint(bar);
  ASSERT_TRUE(RunInputScript({[&] { MoveTo(p); }, [&] { LeftDown(p); }, [&] { MoveTo(Offset(p, 10, 60)); },
                              [&] { MoveTo(Offset(p, 200, 150)); }, [&] { MoveTo(Offset(p, 201, 150)); },
                              [&] { LeftUp(Offset(p, 201, 150)); }}));
  ASSERT_TRUE(bar->Floating());
  EXPECT_EQ(bar->Handle(), handle);
  EXPECT_EQ(log, (std::vector<std::string>{"changing floating", "recreating", "recreated", "changed"}));
  EXPECT_EQ(bar->LastDock(), dock);
  EXPECT_EQ(dock->Height(), 0);
  TDkFloatingWindowParent* tool = bar->FloatingParent();
  ASSERT_NE(tool, nullptr);
  EXPECT_TRUE(IsWindowVisible(tool->Handle()));
  // The grab point stays under the cursor: the window's top-left moved with the pointer.
  RECT tr = ScreenRectOf(tool->Handle());
  EXPECT_NEAR(tr.left, p.x - 4 + 201, 3);
  ExpectNothingLeftBehind();

  // Back by the caption onto the dock: it docks there, with the same handle.
  log.clear();
  POINT c{tr.left + 20, tr.top + GetSystemMetrics(SM_CYFRAME) + 4};
  RECT dr = ScreenRectOf(Form()->Handle());
  POINT target{dr.left + 150, ScreenRectOf(dock->Handle()).top + 2};
  ASSERT_TRUE(RunInputScript({[&] { MoveTo(c); }, [&] { LeftDown(c); }, [&] { MoveTo(Offset(c, 5, 5)); },
                              [&] { MoveTo(target); }, [&] { MoveTo(Offset(target, 1, 0)); },
                              [&] { LeftUp(Offset(target, 1, 0)); }}));
  EXPECT_TRUE(bar->Docked());
  EXPECT_EQ(bar->CurrentDock(), dock);
  EXPECT_EQ(bar->Handle(), handle);
  EXPECT_EQ(dock->Height(), 26);
  EXPECT_EQ(log, (std::vector<std::string>{"changing dock", "recreating", "recreated", "changed"}));
  ExpectNothingLeftBehind();
}

TEST_F(DragTest, CtrlHeldNeverDocksAndReleasingItDocksAtOnce) {
  TTestBar* bar = Bar(0, 0, dmCanFloat);
  bar->MoveFloating(RECT{200, 300, 300, 340});
  bar->SetFloating(true);
  harness::PumpWaiting();
  ASSERT_TRUE(bar->Floating());
  RECT tr = ScreenRectOf(bar->FloatingParent()->Handle());
  POINT c{tr.left + 20, tr.top + GetSystemMetrics(SM_CYFRAME) + 4};
  POINT target{ScreenRectOf(Form()->Handle()).left + 150, ScreenRectOf(dock->Handle()).top + 2};
  bool floatingWithCtrl = false, dockedAfterCtrl = false;
  ASSERT_TRUE(RunInputScript({[&] { MoveTo(c); }, [&] { LeftDown(c); }, [&] { Key(VK_CONTROL, false); },
                              [&] { MoveTo(target); }, [&] { MoveTo(Offset(target, 1, 0)); },
                              [&] {
                                floatingWithCtrl = bar->Floating();
                                Key(VK_CONTROL, true);
                              },
                              [&] { dockedAfterCtrl = bar->Docked(); }, [&] { LeftUp(Offset(target, 1, 0)); }}));
  EXPECT_TRUE(floatingWithCtrl);
  EXPECT_TRUE(dockedAfterCtrl);
  EXPECT_TRUE(bar->Docked());
  ExpectNothingLeftBehind();
}

TEST_F(DragTest, DraggedOverALeftDockItDocksThereVertically) {
  TDkDock* left = Dock(TDkDockPosition::dpLeft);
  TTestBar* bar = Bar(0, 0, dmCanFloat);
  bar->MoveFloating(RECT{300, 320, 400, 360});
  bar->SetFloating(true);
  harness::PumpWaiting();
  ASSERT_EQ(left->Width(), 0);
  RECT tr = ScreenRectOf(bar->FloatingParent()->Handle());
  POINT c{tr.left + 6, tr.top + GetSystemMetrics(SM_CYFRAME) + 4};
  RECT lr = ScreenRectOf(left->Handle());
  POINT target{lr.left + 1, lr.top + 40};
  ASSERT_TRUE(RunInputScript({[&] { MoveTo(c); }, [&] { LeftDown(c); }, [&] { MoveTo(Offset(c, -5, 0)); },
                              [&] { MoveTo(target); }, [&] { MoveTo(Offset(target, 0, 1)); },
                              [&] { LeftUp(Offset(target, 0, 1)); }}));
  ASSERT_TRUE(bar->Docked());
  EXPECT_EQ(bar->CurrentDock(), left);
  EXPECT_EQ(bar->Width(), 26);
  EXPECT_EQ(bar->Height(), 110);
  EXPECT_EQ(left->Width(), 26);
  ExpectNothingLeftBehind();
}

TEST_F(DragTest, AWindowThatCannotFloatStaysDockedAndShowsTheNoCursor) {
  TTestBar* bar = Bar(0, 40, dmCannotFloat);
  POINT p = HandlePoint(bar);
  bool noCursor = false;
  ASSERT_TRUE(RunInputScript({[&] { MoveTo(p); }, [&] { LeftDown(p); }, [&] { MoveTo(Offset(p, 60, 150)); },
                              [&] { MoveTo(Offset(p, 61, 150)); },
                              [&] {
                                noCursor = GetCursor() == LoadCursorA(nullptr, IDC_NO);
                                LeftUp(Offset(p, 61, 150));
                              }}));
  EXPECT_TRUE(noCursor);
  EXPECT_TRUE(bar->Docked());
  EXPECT_FALSE(bar->Floating());
  EXPECT_EQ(bar->DockRow(), 0);
  EXPECT_EQ(bar->Left(), 40);
  ExpectNothingLeftBehind();
}

TEST_F(DragTest, FloatingResizeMovesTheEdgeWithTheCursorConfined) {
  TTestBar* bar = new TTestBar(Owner(), 120, 40);
  bar->HideWhenInactive = false;
  bar->MoveFloating(RECT{200, 300, 300, 340});
  bar->SetParent(Form());
  bar->SetFloating(true);
  harness::PumpWaiting();
  TDkFloatingWindowParent* tool = bar->FloatingParent();
  ASSERT_NE(tool, nullptr);
  RECT tr = ScreenRectOf(tool->Handle());
  int width = tr.right - tr.left;
  POINT edge{tr.right - 2, (tr.top + tr.bottom) / 2};
  ASSERT_EQ(SendMessageA(tool->Handle(), WM_NCHITTEST, 0, MAKELPARAM(edge.x, edge.y)), HTRIGHT);
  bool confined = false;
  ASSERT_TRUE(RunInputScript({[&] { MoveTo(edge); }, [&] { LeftDown(edge); }, [&] { MoveTo(Offset(edge, 20, 0)); },
                              [&] {
                                RECT clip, work;
                                GetClipCursor(&clip);
                                SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
                                confined = EqualRect(&clip, &work) != FALSE;
                                MoveTo(Offset(edge, 40, 3));
                              },
                              [&] { LeftUp(Offset(edge, 40, 3)); }}));
  EXPECT_TRUE(confined);
  RECT now = ScreenRectOf(tool->Handle());
  EXPECT_EQ(now.right - now.left, width + 40);
  EXPECT_EQ(now.left, tr.left);
  EXPECT_EQ(now.bottom - now.top, tr.bottom - tr.top);
  EXPECT_EQ(bar->Width(), tool->ClientWidth());
  ExpectNothingLeftBehind();
}

// An error inside a loop (from an event) leaves the loop through its window procedure's
// boundary: capture, outline, desktop lock and confinement are gone and the state is reset.
TEST_F(DragTest, AnErrorInsideEitherLoopLeavesNothingBehind) {
  std::vector<std::string> errors;
  cl::Application()->OnException = [&](cl::TObject*, const std::exception& e) { errors.push_back(e.what()); };
  TTestBar* bar = Bar(0, 0, dmCanFloat);
  bar->SmoothDrag = false;
  int asked = 0;
  dock->OnRequestDock = [&](cl::TObject*, TDkCustomDockableWindow*, bool&) {
    if (++asked == 2) throw cl::EInvalidOperation("refused");
  };
  POINT p = HandlePoint(bar);
  bool locked = false;
  RunInputScript({[&] { MoveTo(p); }, [&] { LeftDown(p); },
                  [&] {
                    locked = !LockWindowUpdate(GetDesktopWindow());
                    MoveTo(Offset(p, 30, 2));
                  },
                  [&] { MoveTo(Offset(p, 31, 2)); }, [&] { LeftUp(Offset(p, 31, 2)); }});
  EXPECT_TRUE(locked);  // the outline drag had the desktop locked
  EXPECT_EQ(errors, (std::vector<std::string>{"refused"}));
  EXPECT_FALSE(bar->Dragging);
  EXPECT_TRUE(bar->Docked());
  ExpectNothingLeftBehind();

  errors.clear();
  bar->MoveFloating(RECT{200, 300, 300, 340});
  bar->SetFloating(true);
  harness::PumpWaiting();
  TDkFloatingWindowParent* tool = bar->FloatingParent();
  ASSERT_NE(tool, nullptr);
  bar->OnResizeTrack = [] { throw cl::EInvalidOperation("too wide"); };
  RECT tr = ScreenRectOf(tool->Handle());
  POINT edge{tr.right - 2, (tr.top + tr.bottom) / 2};
  RunInputScript({[&] { MoveTo(edge); }, [&] { LeftDown(edge); }, [&] { MoveTo(Offset(edge, 20, 0)); },
                  [&] { LeftUp(Offset(edge, 20, 0)); }});
  EXPECT_EQ(errors, (std::vector<std::string>{"too wide"}));
  ExpectNothingLeftBehind();
  cl::Application()->OnException = nullptr;
}

using DragTargets = dktest::TDockFormTest;

TEST_F(DragTargets, DocksInSearchOrder) {
  TDkDock* left = Dock(TDkDockPosition::dpLeft);
  TDkDock* top = Dock(TDkDockPosition::dpTop);
  auto* panel = new cl::TCustomControl(Owner());
  panel->ControlStyle |= cl::csAcceptsControls;
  panel->SetBounds(100, 100, 200, 100);
  panel->SetParent(Form());
  TDkDock* inner = Dock(TDkDockPosition::dpTop, panel);
  TDkDock* bottom = Dock(TDkDockPosition::dpBottom);
  TDkDock* right = Dock(TDkDockPosition::dpRight);
  TDkDock* hidden = Dock(TDkDockPosition::dpTop);
  hidden->Hide();
  TDkDock* noDrag = Dock(TDkDockPosition::dpBottom);
  noDrag->SetAllowDrag(false);
  TTestBar* bar = AddBar(top, 0, 0);
  bar->DockableTo = DockableToBit(TDkDockPosition::dpTop) | DockableToBit(TDkDockPosition::dpBottom) |
                    DockableToBit(TDkDockPosition::dpLeft);
  std::vector<TDkDock*> docks;
  CollectTargetDocks(Form(), *bar, docks);
  EXPECT_EQ(docks, (std::vector<TDkDock*>{top, bottom, left, inner}));
  (void)right;
}

}  // namespace
