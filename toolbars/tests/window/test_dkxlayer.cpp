// The themed layer on real windows: the two toolbar test forms built of the themed classes and
// kept as pictures, a theme switch that repaints and re-lays out every toolbar, dock and popup,
// the view-type answers, a popup's drawn shadows under a theme asking for them (made when it
// shows, around popup and opener, made again after a move, gone with it), the floating window
// snapping to the work area, and handle counts over many theme switches.
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>

#include "support/dkxstatusform.h"
#include "support/themed_forms.h"
#include "support/toolbar_forms.h"
#include "theme/dkxdefaulttheme.h"
#include "theme/themeregistry.h"
#include "themed/dkxdock.h"
#include "themed/dkxfloating.h"
#include "themed/dkxitem.h"
#include "themed/dkxnexus.h"
#include "themed/dkxpopup.h"
#include "themed/dkxtoolbar.h"
#include "winharness.h"

using namespace dk;

namespace {

// The Default theme that counts frames and backgrounds and asks for a chosen shadow kind.
class TCountingTheme : public TDkxDefaultTheme {
 public:
  using TDkxDefaultTheme::TDkxDefaultTheme;
  static inline int ShadowKind = 1;
  static inline int ToolbarFrames = 0, Backgrounds = 0, PopupFrames = 0;
  int PopupShadowKind() override { return ShadowKind; }
  void DrawToolbarFrame(TCanvas& canvas, const RECT& rect, const TDkxToolbarPaintInfo& info) override {
    ++ToolbarFrames;
    TDkxDefaultTheme::DrawToolbarFrame(canvas, rect, info);
  }
  void DrawBackground(TCanvas& canvas, const RECT& dockRect, const RECT& rect, const RECT& clip, TColor colour,
                      bool transparent, int32_t viewType) override {
    ++Backgrounds;
    TDkxDefaultTheme::DrawBackground(canvas, dockRect, rect, clip, colour, transparent, viewType);
  }
  void DrawPopupFrame(TCanvas& canvas, const RECT& rect, const TDkxPopupPaintInfo& popup) override {
    ++PopupFrames;
    TDkxDefaultTheme::DrawPopupFrame(canvas, rect, popup);
  }
  static void Reset() { ToolbarFrames = Backgrounds = PopupFrames = 0; }
};

// The horizontal strip that starts at the bottom edge of popup (screen), or nullptr.
TShadow* BelowStrip(const TShadows& shadows, const RECT& popup) {
  for (int slot = 0; slot < kShadowSlots; ++slot) {
    TShadow* s = shadows.Strip(slot);
    if (!s || !IsHorizontalSlot(slot)) continue;
    RECT r;
    GetWindowRect(s->Handle(), &r);
    if (r.top == popup.bottom && r.right > popup.left) return s;
  }
  return nullptr;
}

void Settle() { harness::PumpUntil([] { return false; }, 150); }

class DkxLayer : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!IsThemeRegistered("Counting")) RegisterTheme("Counting", ThemeClassOf<TCountingTheme>());
  }
  void SetUp() override {
    saved_ = dktest::FormClasses();
    dktest::FormClasses() = dktest::ThemedFormClasses();
    TCountingTheme::ShadowKind = 1;
    // Earlier tests may have left a theme of their own current.
    ASSERT_TRUE(SwitchTheme("Default"));
  }
  void TearDown() override {
    if (form_) form_->Free();
    form_ = nullptr;
    dktest::FormClasses() = saved_;
    SwitchTheme("Default");
  }
  void Show(dktest::TToolbarTestForm* form) {
    form_ = form;
    form_->Show();
    harness::PumpUntil([&] { return IsWindowVisible(form_->Handle()) != FALSE; }, 3000);
    Settle();
  }
  TDkxToolbar& Bar(const std::string& name) { return *dynamic_cast<TDkxToolbar*>(form_->ByName.at(name)); }
  // Opens the popup of the first menu of the menu bar as the menu bar does.
  TDkxPopupWindow* OpenFirstMenu() {
    TDkView& view = form_->MenuBar->View();
    view.ValidatePositions();
    TDkItemViewer* file = view.ViewerOf(form_->MenuBar->Items()->Items(0));
    if (!file) return nullptr;
    TDkPopupWindow* w = file->Item()->OpenPopup(&view, file, false, false, false, POINT{0, 0}, 0);
    return dynamic_cast<TDkxPopupWindow*>(w);
  }
  dktest::TToolbarTestForm* form_ = nullptr;
  dktest::TFormClasses saved_;
};

TEST_F(DkxLayer, ThemedMainFormAnswersItsViewTypesAndRepaintsOnASwitch) {
  dktest::TToolbarTestForm* form = dktest::MakeMainLikeForm(820, 300);
  dktest::TThemedStatus status = dktest::AddNinePanelStatusBar(form, form);
  Show(form);
  ASSERT_EQ(status.Bar->Panels()->Count(), 9);
  EXPECT_EQ(status.Bar->Top() + status.Bar->Height(), form_->ClientHeight()) << "at the bottom";
  EXPECT_NE(dynamic_cast<TDkxDock*>(form_->MainDock), nullptr);
  TDkxToolbar& date = Bar("DateToolbar");
  ASSERT_TRUE(date.Docked());
  EXPECT_EQ(WindowViewTypeOf(&date), vtToolbar | vtResizable) << "docked: no embedded buttons";
  EXPECT_TRUE(IsMenuBarView(WindowViewTypeOf(form_->MenuBar)));
  EXPECT_EQ(EffectiveColour(&date), CurrentTheme()->ViewColour(WindowViewTypeOf(&date)));
  harness::SaveWindow(form_->Handle(), harness::ArtefactPath("dkx-mainform-classic.png"));
  status.Bar->SetImages(status.Dark);
  Settle();
  harness::SaveWindow(form_->Handle(), harness::ArtefactPath("dkx-mainform-dark-classic.png"));

  const int layoutsBefore = date.View().LayoutCount();
  TCountingTheme::Reset();
  ASSERT_TRUE(SwitchTheme("Counting"));
  for (cl::TControl* c : {static_cast<cl::TControl*>(&date), static_cast<cl::TControl*>(form_->MenuBar)})
    UpdateWindow(static_cast<cl::TWinControl*>(c)->Handle());
  Settle();
  EXPECT_GT(date.View().LayoutCount(), layoutsBefore) << "the switch lays the view out again";
  EXPECT_GE(TCountingTheme::ToolbarFrames, 5) << "every docked toolbar's frame through the new theme";
  EXPECT_GE(TCountingTheme::Backgrounds, 5) << "every toolbar's background through the new theme";

  // The theme switch while a menu is open repaints the popup too.
  TDkxPopupWindow* popup = OpenFirstMenu();
  ASSERT_NE(popup, nullptr);
  Settle();
  EXPECT_EQ(WindowViewTypeOf(popup), vtPopupMenu);
  RECT opener = popup->OpenerRect();
  EXPECT_FALSE(IsRectEmpty(&opener)) << "opened from a themed menu-bar item";
  harness::SaveDesktop(harness::ArtefactPath("dkx-mainform-menu-classic.png"));
  TCountingTheme::Reset();
  ASSERT_TRUE(SwitchTheme("Counting"));
  RedrawWindow(popup->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ERASE | RDW_UPDATENOW);
  Settle();
  EXPECT_GE(TCountingTheme::PopupFrames, 1);
  EXPECT_TRUE(SwitchTheme("Default")) << "switching while the menu is open";
  form_->MenuBar->View().CloseSubmenus();
  Settle();
}

TEST_F(DkxLayer, DrawnShadowsUnderAnAskingThemeFollowThePopup) {
  Show(dktest::MakeMainLikeForm(820, 300));
  TCountingTheme::ShadowKind = 2;
  ASSERT_TRUE(SwitchTheme("Counting"));
  TDkxPopupWindow* popup = OpenFirstMenu();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(harness::PumpUntil([&] { return popup->Shadows() != nullptr; }, 4000)) << "made when it shows";
  TShadows* first = popup->Shadows();
  EXPECT_GE(first->Count(), 3) << "right of and below the popup, and beside the opener";
  RECT window;
  GetWindowRect(popup->Handle(), &window);
  TShadow* below = BelowStrip(*first, window);
  ASSERT_NE(below, nullptr) << "a strip along the popup's bottom edge";
  EXPECT_FALSE(GetWindowLongA(below->Handle(), GWL_EXSTYLE) & WS_EX_APPWINDOW);
  EXPECT_TRUE(GetWindowLongA(below->Handle(), GWL_EXSTYLE) & WS_EX_TRANSPARENT) << "clicks go through";
  HWND stripWnd = below->Handle();

  popup->SetBounds(popup->Left() + 30, popup->Top() + 20, popup->Width(), popup->Height());
  Settle();
  ASSERT_NE(popup->Shadows(), nullptr);
  RECT shifted = window;
  OffsetRect(&shifted, 30, 20);
  TShadow* moved = BelowStrip(*popup->Shadows(), shifted);
  ASSERT_NE(moved, nullptr) << "new strips at the new place";
  EXPECT_FALSE(IsWindow(stripWnd)) << "the old strips went";

  HWND movedWnd = moved->Handle();
  form_->MenuBar->View().CloseSubmenus();
  Settle();
  EXPECT_FALSE(IsWindow(movedWnd)) << "the strips go with the popup";
}

TEST_F(DkxLayer, NoDrawnShadowsUnderTheDefaultTheme) {
  Show(dktest::MakeMainLikeForm(820, 300));
  TDkxPopupWindow* popup = OpenFirstMenu();
  ASSERT_NE(popup, nullptr);
  Settle();
  EXPECT_EQ(popup->Shadows(), nullptr) << "the Default theme asks for the class shadow";
  char name[128] = {};
  GetClassNameA(popup->Handle(), name, sizeof name);
  const std::string cls = name;
  EXPECT_EQ(cls.back(), 'S') << "the class with the system's drop shadow: " << cls;
  form_->MenuBar->View().CloseSubmenus();
  Settle();
}

TEST_F(DkxLayer, FloatingToolbarInItsThemedFrameSnapsToTheWorkArea) {
  Show(dktest::MakeFloatingForm(520, 320));
  TDkxToolbar& tools = Bar("ToolsBar");
  tools.SetSnapDistance(20);
  tools.SetFloating(true);
  Settle();
  auto* tool = dynamic_cast<TDkxFloatingWindowParent*>(tools.FloatingParent());
  ASSERT_NE(tool, nullptr);
  EXPECT_EQ(tool->SnapDistance, 20);
  EXPECT_EQ(WindowViewTypeOf(&tools) & vtFloating, vtFloating);
  MONITORINFO info{sizeof info};
  GetMonitorInfoA(MonitorFromWindow(tool->Handle(), MONITOR_DEFAULTTONEAREST), &info);
  SetWindowPos(tool->Handle(), nullptr, info.rcWork.left + 7, info.rcWork.top + 150, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  RECT r;
  GetWindowRect(tool->Handle(), &r);
  EXPECT_EQ(r.left, info.rcWork.left) << "the left edge snapped";
  EXPECT_EQ(r.top, info.rcWork.top + 150);
  SetWindowPos(tool->Handle(), nullptr, info.rcWork.left + 60, info.rcWork.top + 150, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  GetWindowRect(tool->Handle(), &r);
  EXPECT_EQ(r.left, info.rcWork.left + 60) << "farther away nothing snaps";
  RedrawWindow(tool->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW);
  Settle();
  harness::SaveWindow(tool->Handle(), harness::ArtefactPath("dkx-floating-classic.png"));
  harness::SaveWindow(form_->Handle(), harness::ArtefactPath("dkx-floatingform-classic.png"));
  tools.SetFloating(false);
  Settle();
}

TEST_F(DkxLayer, ManyThemeSwitchesAndPopupsKeepTheHandleCounts) {
  Show(dktest::MakeMainLikeForm(820, 300));
  auto cycle = [&] {
    ASSERT_TRUE(SwitchTheme("Default"));
    TDkxPopupWindow* popup = OpenFirstMenu();
    ASSERT_NE(popup, nullptr);
    harness::PumpWaiting();
    form_->MenuBar->View().CloseSubmenus();
    harness::PumpWaiting();
  };
  for (int i = 0; i < 5; ++i) cycle();
  const DWORD gdi = harness::GdiObjects(), user = harness::UserObjects();
  for (int i = 0; i < 200; ++i) cycle();
  Settle();
  EXPECT_LE(harness::GdiObjects(), gdi + 2);
  EXPECT_LE(harness::UserObjects(), user + 2);
}

}  // namespace
