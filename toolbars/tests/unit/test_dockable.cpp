// The dockable window's rules without windows: drag-handle sizes, the docked frame and close
// button, docked and tool-window hit codes, the move that keeps a floating window on screen, and
// the placement path's events, locks and dock references on windowless controls.
#include <gtest/gtest.h>

#include "classlib/forms.h"
#include "dock/dkdockable_rules.h"
#include "dock/dkfloating_rules.h"
#include "support/dockable_fixture.h"

using namespace dk;

TEST(DockableFrame, HandleSizesAndGripStartsByStyleAndCloseButton) {
  struct Case {
    bool close;
    TDkDragHandleStyle style;
    int size, grip;
  } cases[] = {
      {false, dhDouble, 9, 2}, {false, dhNone, 0, 0}, {false, dhSingle, 6, 1},
      {true, dhDouble, 14, 3}, {true, dhNone, 14, 0}, {true, dhSingle, 14, 5},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DragHandleSizeFor(c.close, c.style), c.size) << c.close << " " << c.style;
    EXPECT_EQ(GripStartFor(c.close, c.style), c.grip) << c.close << " " << c.style;
  }
}

TEST(DockableFrame, NonClientSizeAndCloseButtonOnBothDockKinds) {
  EXPECT_EQ(DockedNonClientSizeFor(true, false, 6).cx, 10);
  EXPECT_EQ(DockedNonClientSizeFor(true, false, 6).cy, 4);
  EXPECT_EQ(DockedNonClientSizeFor(true, true, 9).cx, 4);
  EXPECT_EQ(DockedNonClientSizeFor(true, true, 9).cy, 13);
  EXPECT_EQ(DockedNonClientSizeFor(false, false, 14).cx, 4);  // no dragging: no handle

  RECT h = DockedCloseButtonRectFor(false, 100, 14);
  EXPECT_EQ(h.left, 3);
  EXPECT_EQ(h.top, 2);
  EXPECT_EQ(h.right - h.left, 11);
  EXPECT_EQ(h.bottom - h.top, 11);
  RECT v = DockedCloseButtonRectFor(true, 30, 14);  // client width 30: window width 34
  EXPECT_EQ(v.left, 21);
  EXPECT_EQ(v.top, 3);
  EXPECT_EQ(v.right, 32);  // two pixels inside the window's right edge
}

TEST(DockableFrame, HitCodesAndTheSizingCursorZone) {
  RECT close = DockedCloseButtonRectFor(false, 100, 14);
  EXPECT_EQ(DockedHitCode(POINT{5, 5}, true, true, close), kHitCloseButton);
  EXPECT_EQ(DockedHitCode(POINT{5, 20}, true, true, close), kHitDragArea);
  EXPECT_EQ(DockedHitCode(POINT{5, 5}, true, false, close), kHitDragArea);
  // A dock without dragging: every frame point is the drag area, the close button too.
  for (POINT p : {POINT{5, 5}, POINT{0, 0}, POINT{100, 21}}) EXPECT_EQ(DockedHitCode(p, false, true, close), kHitDragArea);

  EXPECT_TRUE(OverDragHandle(POINT{7, 30}, false, 6));
  EXPECT_FALSE(OverDragHandle(POINT{8, 3}, false, 6));
  EXPECT_TRUE(OverDragHandle(POINT{40, 10}, true, 9));
  EXPECT_FALSE(OverDragHandle(POINT{3, 11}, true, 9));
}

TEST(DockableFrame, KeptOnScreenPullsRightAndBottomInFirstThenLeftAndTop) {
  RECT work{0, 0, 1024, 740};
  struct Case {
    RECT r;
    bool onlyIfOff;
    POINT to;
  } cases[] = {
      {{-5000, -5000, -4900, -4950}, false, {0, 0}},     // on no monitor at all
      {{-5000, -5000, -4900, -4950}, true, {0, 0}},
      {{5000, 3000, 5100, 3050}, true, {924, 690}},       // far to the bottom right
      {{1000, 700, 1100, 750}, false, {924, 690}},        // partly off
      {{1000, 700, 1100, 750}, true, {1000, 700}},        // still touching: stays
      {{-50, 100, 2000, 150}, false, {0, 100}},           // wider than the area: its left edge wins
      {{10, 20, 110, 70}, false, {10, 20}},               // inside already
  };
  for (const Case& c : cases) {
    POINT p = KeptOnScreen(c.r, work, c.onlyIfOff);
    EXPECT_EQ(p.x, c.to.x) << c.r.left << "," << c.r.top << " " << c.onlyIfOff;
    EXPECT_EQ(p.y, c.to.y) << c.r.left << "," << c.r.top << " " << c.onlyIfOff;
  }
}

TEST(ToolWindowFrame, HitCodesOfCaptionCloseButtonEdgesAndCorners) {
  TDkToolFrame f;
  f.Width = 120;
  f.Height = 80;
  f.Border = SIZE{4, 4};
  f.CaptionHeight = 16;
  // Caption: 4..115 x 4..18 (height CaptionHeight - 1); close button its last 15 pixels.
  RECT caption = ToolCaptionRect(f, false);
  EXPECT_EQ(caption.left, 4);
  EXPECT_EQ(caption.top, 4);
  EXPECT_EQ(caption.right, 116);
  EXPECT_EQ(caption.bottom, 19);
  EXPECT_EQ(ToolCaptionRect(f, true).right, 101);
  RECT close = ToolCloseButtonRect(f);
  EXPECT_EQ(close.left, 101);
  EXPECT_EQ(close.right, 116);
  RECT client = ToolClientRect(f);
  EXPECT_EQ(client.top, 20);
  EXPECT_EQ(client.left, 4);
  EXPECT_EQ(client.right, 116);
  EXPECT_EQ(client.bottom, 76);

  struct Case {
    POINT p;
    int code;
  } cases[] = {
      {{10, 10}, kHitFloatingCaption}, {{110, 10}, kHitCloseButton}, {{101, 4}, kHitCloseButton},
      {{0, 40}, HTLEFT},   {{3, 40}, HTLEFT},   {{4, 40}, HTNOWHERE},
      {{115, 40}, HTRIGHT}, {{114, 40}, HTNOWHERE},  // the right border is one pixel wider
      {{60, 0}, HTTOP},    {{60, 3}, HTTOP},
      {{60, 75}, HTBOTTOM}, {{60, 74}, HTNOWHERE},  // the bottom one too
      {{0, 0}, HTTOPLEFT}, {{0, 18}, HTTOPLEFT}, {{0, 19}, HTLEFT},       // corners reach 15 + 4 down
      {{119, 2}, HTTOPRIGHT}, {{0, 79}, HTBOTTOMLEFT}, {{0, 61}, HTBOTTOMLEFT}, {{0, 60}, HTLEFT},
      {{119, 79}, HTBOTTOMRIGHT}, {{18, 0}, HTTOPLEFT}, {{19, 0}, HTTOP}, {{101, 79}, HTBOTTOMRIGHT},
      {{60, 40}, HTNOWHERE},
  };
  for (const Case& c : cases) EXPECT_EQ(ToolHitCode(f, c.p), c.code) << c.p.x << "," << c.p.y;

  TDkToolFrame noCaption = f;
  noCaption.ShowCaption = false;
  EXPECT_EQ(ToolHitCode(noCaption, POINT{10, 10}), HTNOWHERE);
  EXPECT_EQ(ToolHitCode(noCaption, POINT{0, 40}), HTLEFT);  // its border still resizes
  EXPECT_EQ(ToolClientRect(noCaption).top, 4);
  TDkToolFrame fixed = f;
  fixed.Resizable = false;
  EXPECT_EQ(ToolHitCode(fixed, POINT{0, 40}), HTNOWHERE);
  EXPECT_EQ(ToolHitCode(fixed, POINT{10, 10}), kHitFloatingCaption);
  TDkToolFrame noClose = f;
  noClose.CloseButton = false;
  EXPECT_EQ(ToolHitCode(noClose, POINT{110, 10}), kHitFloatingCaption);
  TDkToolFrame fourEdges = f;
  fourEdges.EightEdges = false;
  EXPECT_EQ(ToolHitCode(fourEdges, POINT{0, 0}), HTTOP);  // top before left, no corners
  EXPECT_EQ(ToolHitCode(fourEdges, POINT{0, 40}), HTLEFT);
  EXPECT_EQ(ToolHitCode(fourEdges, POINT{119, 79}), HTBOTTOM);

  EXPECT_EQ(ToolCloseRingColour(true, true), COLOR_GRADIENTACTIVECAPTION);
  EXPECT_EQ(ToolCloseRingColour(false, false), COLOR_INACTIVECAPTION);
}

namespace {

using DockPtr = std::unique_ptr<TDkDock, cl::TComponentDeleter>;
using BarPtr = std::unique_ptr<dktest::TFixedBar, cl::TComponentDeleter>;

DockPtr NamedDock(const char* name) {
  DockPtr d(new TDkDock(nullptr));
  d->SetName(name);
  d->SetBounds(0, 0, 400, 0);
  return d;
}

}  // namespace

TEST(DockablePlacement, EveryMoveFiresTheFourEventsInOrderAndNoneWhenRemoved) {
  std::vector<std::string> log;
  DockPtr top = NamedDock("Top"), left = NamedDock("Left");
  left->SetPosition(TDkDockPosition::dpLeft);
  BarPtr bar(new dktest::TFixedBar(nullptr, &log));
  bar->SetCurrentDock(top.get());
  EXPECT_EQ(log, (std::vector<std::string>{"changing Top", "recreating", "hidden", "recreated", "changed docked"}));
  EXPECT_TRUE(bar->Docked());
  EXPECT_EQ(bar->CurrentDock(), top.get());
  EXPECT_EQ(bar->LastDock(), top.get());  // UseLastDock: the dock it entered
  EXPECT_EQ(top->MemberBars().size(), 1u);
  EXPECT_EQ(bar->Width(), 60 + 10);       // the frame with the single handle
  EXPECT_EQ(bar->Height(), 22 + 4);

  log.clear();
  bar->SetCurrentDock(left.get());
  EXPECT_EQ(log, (std::vector<std::string>{"changing Left from docked", "recreating", "hidden", "recreated", "changed docked"}));
  EXPECT_EQ(bar->Width(), 22 + 4);
  EXPECT_EQ(bar->Height(), 60 + 10);
  EXPECT_EQ(bar->LastDock(), left.get());
  EXPECT_TRUE(top->MemberBars().empty());  // the old last dock dropped it
  EXPECT_EQ(bar->EffectiveRow, 0);

  // Removing fires nothing; the last dock keeps it as a member.
  log.clear();
  bar->SetParent(nullptr);
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(bar->Docked());
  EXPECT_EQ(bar->EffectiveRow, -1);
  EXPECT_EQ(left->MemberBars().size(), 1u);
  EXPECT_EQ(left->ShownBarCount(), 0);

  // Without a form, nil and floating have no window to go to.
  try {
    bar->SetName("Tools");
    bar->SetCurrentDock(nullptr);
    FAIL() << "no error";
  } catch (const cl::EInvalidOperation& e) {
    EXPECT_STREQ(e.what(), "Control 'Tools' has no parent window");
  }
  EXPECT_THROW(bar->SetFloating(true), cl::EInvalidOperation);
}

TEST(DockablePlacement, AnErrorWhileArrangingLeavesNoLockBehind) {
  DockPtr dock = NamedDock("Top");
  BarPtr bar(new dktest::TFixedBar(nullptr));
  bar->ThrowOnApply = true;
  EXPECT_THROW(bar->SetCurrentDock(dock.get()), cl::Exception);
  EXPECT_TRUE(bar->Docked());  // the placement is the real parent's
  EXPECT_EQ(bar->HideLock, 0);
  EXPECT_EQ(bar->MoveEventLock, 0);
  EXPECT_EQ(bar->BoundsLock, 0);
  EXPECT_EQ(dock->LayoutLock(), 0);
  bar->ThrowOnApply = false;
  bar->Arrange();  // not locked: runs
  EXPECT_EQ(bar->Arranged, 1);
  bar->SetParent(nullptr);
}

TEST(DockablePlacement, ArrangeWaitsForItsLockAndRunsOnce) {
  cl::TCustomForm form(nullptr);
  BarPtr bar(new dktest::TFixedBar(nullptr));
  bar->SetParent(&form);
  bar->Arranged = 0;
  bar->BeginArrange();
  bar->BeginArrange();
  bar->Along = 80;
  bar->Arrange();
  bar->Arrange();
  bar->EndArrange();
  EXPECT_EQ(bar->Arranged, 0);
  bar->EndArrange();
  EXPECT_EQ(bar->Arranged, 1);
  EXPECT_EQ(bar->Width(), 80);  // neither docked nor floating: no frame
  bar->EndArrange();            // unbalanced: nothing
  EXPECT_EQ(bar->Arranged, 1);
  // Anchored left and right keeps the width.
  bar->Anchors = cl::akLeft | cl::akTop | cl::akRight;
  bar->Along = 90;
  bar->Arrange();
  EXPECT_EQ(bar->Width(), 80);
  bar->SetParent(nullptr);
}

TEST(DockablePlacement, DockReferencesClearWhenTheDockGoes) {
  DockPtr a = NamedDock("A"), b = NamedDock("B");
  BarPtr bar(new dktest::TFixedBar(nullptr));
  bar->SetDefaultDock(a.get());
  bar->SetCurrentDock(b.get());
  EXPECT_EQ(bar->LastDock(), b.get());
  bar->SetParent(nullptr);
  b.reset();
  EXPECT_EQ(bar->LastDock(), nullptr);
  EXPECT_EQ(bar->DefaultDock(), a.get());
  a.reset();
  EXPECT_EQ(bar->DefaultDock(), nullptr);
  // A further form of the drag targets leaves the list when it goes.
  auto* other = new cl::TCustomForm(nullptr);
  bar->AddDockForm(other);
  bar->AddDockForm(other);
  EXPECT_EQ(bar->DockForms().size(), 1u);
  other->Free();
  EXPECT_TRUE(bar->DockForms().empty());

  // UseLastDock off: no last dock, and the dock it leaves forgets it.
  DockPtr c = NamedDock("C");
  bar->SetUseLastDock(false);
  bar->SetCurrentDock(c.get());
  EXPECT_EQ(bar->LastDock(), nullptr);
  EXPECT_EQ(c->MemberBars().size(), 1u);
  bar->SetParent(nullptr);
  EXPECT_TRUE(c->MemberBars().empty());
}

TEST(DockablePlacement, FrameSizesFollowTheStyleAndTheDock) {
  DockPtr dock = NamedDock("Top");
  BarPtr bar(new dktest::TFixedBar(nullptr));
  bar->SetCurrentDock(dock.get());
  SIZE tl, br;
  bar->DockedFrameSizes(false, tl, br);
  EXPECT_EQ(tl.cx, 8);
  EXPECT_EQ(tl.cy, 2);
  EXPECT_EQ(br.cx, 2);
  bar->SetDragHandleStyle(dhDouble);
  EXPECT_EQ(bar->DockedFrameWidth(), 13);
  EXPECT_EQ(bar->Width(), 73);
  bar->SetCloseButtonWhenDocked(true);
  EXPECT_EQ(bar->DockedFrameWidth(), 18);
  dock->SetAllowDrag(false);
  EXPECT_EQ(bar->DockedFrameWidth(), 4);
  EXPECT_EQ(bar->DockedFrameHeight(), 4);
  bar->FloatingFrameSizes(tl, br);
  EXPECT_EQ(tl.cy - br.cy, GetSystemMetrics(SM_CYSMCAPTION));
  bar->SetShowCaption(false);
  bar->FloatingFrameSizes(tl, br);
  EXPECT_EQ(tl.cy, br.cy);
  bar->SetParent(nullptr);
}
