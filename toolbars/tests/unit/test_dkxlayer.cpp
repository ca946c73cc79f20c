// The themed layer's rules without a window: toolbar view types and colours, the menu animation's
// styles over system versions and settings, root popups against monitor rectangles, snapping to
// the work area, shadow permission; SwitchTheme's broadcasts over controls without windows.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <utility>
#include <vector>

#include "classlib/controls.h"
#include "support/testtheme.h"
#include "theme/themeregistry.h"
#include "themed/dkxanimation.h"
#include "themed/dkxdock.h"
#include "themed/dkxfloating.h"
#include "themed/dkxnexus.h"
#include "themed/dkxpopup.h"
#include "themed/dkxtoolbar.h"

using namespace dk;

namespace {

using IT = TDkxItemTransparency;

TEST(DkxToolbarRules, ViewTypes) {
  struct Case {
    const char* name;
    bool menuBar, floating, resizable, docked;
    IT t;
    int32_t expected;
  } cases[] = {
      {"auto on a form", false, false, false, false, IT::itAuto, 0x1001 | 0x200},
      {"auto docked", false, false, false, true, IT::itAuto, 0x1001},
      {"auto floating", false, true, false, false, IT::itAuto, 0x1001 | 0x800},
      {"enable on a form", false, false, false, false, IT::itEnable, 0x1001},
      {"disable docked", false, false, false, true, IT::itDisable, 0x1001 | 0x200},
      {"resizable docked", false, false, true, true, IT::itAuto, 0x1001 | 0x400},
      {"floating resizable", false, true, true, false, IT::itEnable, 0x1001 | 0x800 | 0x400},
      {"menu bar docked", true, false, false, true, IT::itAuto, 0x1002},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ToolbarViewTypeFor(c.menuBar, c.floating, c.resizable, c.docked, c.t), c.expected) << c.name;
  EXPECT_TRUE(IsMenuBarView(ToolbarViewTypeFor(true, true, true, false, IT::itAuto)));
}

TEST(DkxToolbarRules, MarginsViewTypeSetsOrClearsFloatingForToolbarsAndPanels) {
  EXPECT_EQ(MarginsViewTypeFor(0x1001, true), 0x1801);
  EXPECT_EQ(MarginsViewTypeFor(0x1801, false), 0x1001);
  EXPECT_EQ(MarginsViewTypeFor(0x4000, true), 0x4800);
  EXPECT_EQ(MarginsViewTypeFor(0x2001, true), 0x2001);  // popups keep theirs
}

TEST(DkxToolbarRules, EffectiveColour) {
  TToolbarColourInput in;
  in.ParentColour = cl::clWindow;
  in.ThemeColour = cl::clBtnFace;
  in.HasParent = true;
  EXPECT_EQ(ToolbarEffectiveColourFor(in), cl::clWindow) << "plain child: the parent's colour";
  in.Docked = true;
  EXPECT_EQ(ToolbarEffectiveColourFor(in), cl::clBtnFace) << "docked: the theme's";
  in.Docked = false;
  in.Floating = true;
  EXPECT_EQ(ToolbarEffectiveColourFor(in), cl::clBtnFace) << "floating: the theme's";
  in.Floating = false;
  in.HasParent = false;
  EXPECT_EQ(ToolbarEffectiveColourFor(in), cl::clBtnFace) << "no parent: the theme's";
  in.Colour = cl::clRed;
  EXPECT_EQ(ToolbarEffectiveColourFor(in), cl::clRed) << "a colour of its own wins";
}

TEST(DkxAnimation, AvailableStylesBySystem) {
  struct Case {
    const char* name;
    TOsVersion v;
    int highest;
  } cases[] = {
      {"Windows 7", {true, 6, 1}, 5},   {"Windows 2000", {true, 5, 0}, 5}, {"NT 4", {true, 4, 0}, 0},
      {"Windows 98", {false, 4, 10}, 4}, {"Windows Me", {false, 4, 90}, 4}, {"Windows 95", {false, 4, 0}, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(HighestAnimationStyle(c.v), c.highest) << c.name;
  EXPECT_EQ(AllowedAnimationStyle(asFade, 4), asSlide) << "fade on Windows 98 stores slide";
  for (int style = 0; style <= 5; ++style) EXPECT_EQ(AllowedAnimationStyle(style, 0), asNone) << style;
  EXPECT_EQ(AllowedAnimationStyle(3, 5), 3);
  EXPECT_EQ(AllowedAnimationStyle(9, 5), 5);
  EXPECT_EQ(AllowedAnimationStyle(-2, 5), 0);
}

TEST(DkxAnimation, SetStyleFollowsTheSystemVersion) {
  TQueriesOverride q;
  q->Version = [] { return TOsVersion{false, 4, 10}; };
  TDkxMenuAnimation a(asFade, [](int) { return 0; });
  EXPECT_EQ(a.Style(), asSlide);
  q->Version = [] { return TOsVersion{false, 4, 0}; };
  a.SetStyle(asUnfold);
  EXPECT_EQ(a.Style(), asNone);
}

TEST(DkxAnimation, EffectiveStyle) {
  using E = TDkxEffectiveAnimation;
  auto pick = [](int v) { return [v](int) { return v; }; };
  struct Case {
    const char* name;
    int style;
    bool animation, fade, fadeAllowed;
    int picked;
    E expected;
  } cases[] = {
      {"none", 0, true, true, true, 0, E::None},
      {"system off", 1, false, true, true, 0, E::None},
      {"system fade", 1, true, true, true, 0, E::Fade},
      {"system slide", 1, true, false, true, 0, E::Slide},
      {"random first", 2, false, false, true, 0, E::Unfold},
      {"random second", 2, false, false, true, 1, E::Slide},
      {"random third", 2, false, false, true, 2, E::Fade},
      {"random without fade wraps", 2, false, false, false, 2, E::Unfold},
      {"unfold", 3, false, false, true, 0, E::Unfold},
      {"slide", 4, false, false, true, 0, E::Slide},
      {"fade", 5, false, false, true, 0, E::Fade},
  };
  for (const Case& c : cases)
    EXPECT_EQ(EffectiveAnimationFor(c.style, c.animation, c.fade, c.fadeAllowed, pick(c.picked)), c.expected) << c.name;

  // A seeded pick over many shows never gives fade where it is not allowed.
  unsigned seed = 12345;
  auto lcg = [&seed](int n) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 16) % static_cast<unsigned>(n));
  };
  int counts[4] = {};
  for (int i = 0; i < 300; ++i) ++counts[static_cast<int>(EffectiveAnimationFor(2, false, false, false, lcg))];
  EXPECT_EQ(counts[static_cast<int>(E::Fade)], 0);
  EXPECT_EQ(counts[static_cast<int>(E::None)], 0);
  EXPECT_GT(counts[static_cast<int>(E::Unfold)], 0);
  EXPECT_GT(counts[static_cast<int>(E::Slide)], 0);
}

TEST(DkxAnimation, StartDirections) {
  using E = TDkxEffectiveAnimation;
  EXPECT_TRUE(AnimationStartFor(E::Fade, 4).Fade);
  EXPECT_EQ(AnimationStartFor(E::Slide, 4).Direction, 4);
  EXPECT_FALSE(AnimationStartFor(E::Slide, 4).Fade);
  EXPECT_EQ(AnimationStartFor(E::Unfold, 4).Direction, 4 | 2) << "downward gains rightward";
  EXPECT_EQ(AnimationStartFor(E::Unfold, 8).Direction, 8 | 2) << "upward gains rightward";
  EXPECT_EQ(AnimationStartFor(E::Unfold, 2).Direction, 2 | 4) << "sideways gains downward";
  EXPECT_EQ(AnimationStartFor(E::Unfold, 0).Direction, 4);
}

TEST(DkxRootItem, PopupAtControlRectangle) {
  const RECT monitor{0, 0, 800, 600};
  struct Case {
    const char* name;
    RECT control;
    int w, h, alignment, x0;
    POINT expected;
  } cases[] = {
      {"below", {100, 100, 180, 120}, 150, 200, 0, 100, {100, 120}},
      {"above when it fits there", {100, 500, 180, 520}, 150, 200, 0, 100, {100, 300}},
      {"kept inside when it fits neither way", {100, 150, 180, 170}, 150, 500, 0, 100, {100, 100}},
      {"right aligned", {300, 100, 380, 120}, 150, 200, 1, 300 - 150, {230, 120}},
      {"kept inside at the right", {700, 100, 780, 120}, 150, 200, 0, 700, {650, 120}},
      {"kept inside at the left", {-40, 100, 40, 120}, 150, 200, 0, -40, {0, 120}},
  };
  for (const Case& c : cases) {
    TDkPopupPosition p;
    p.MonitorRect = monitor;
    p.Width = c.w;
    p.Height = c.h;
    p.X = c.x0;
    p.Y = c.control.bottom;
    p.Alignment = static_cast<uint8_t>(c.alignment);
    RootPopupPositionAt(p, c.control);
    EXPECT_EQ(p.X, c.expected.x) << c.name;
    EXPECT_EQ(p.Y, c.expected.y) << c.name;
  }
}

TEST(DkxPopup, ShadowPermissionAndClassShadow) {
  EXPECT_TRUE(ShadowsPermittedFor(vtPopupMenu));
  EXPECT_TRUE(ShadowsPermittedFor(vtChevronPopup));
  EXPECT_FALSE(ShadowsPermittedFor(vtListPopup));
  EXPECT_TRUE(UsesClassShadow(true, 1, true));
  EXPECT_FALSE(UsesClassShadow(true, 2, true));
  EXPECT_FALSE(UsesClassShadow(true, 1, false));
  EXPECT_FALSE(UsesClassShadow(false, 1, true));
}

TEST(DkxFloating, SnapsEdgesToTheWorkArea) {
  const RECT work{0, 0, 1000, 700};
  struct Case {
    const char* name;
    RECT in;
    int distance;
    RECT expected;
  } cases[] = {
      {"left edge near", {7, 100, 207, 200}, 10, {0, 100, 200, 200}},
      {"right edge near", {795, 100, 995, 200}, 10, {800, 100, 1000, 200}},
      {"top and bottom", {300, 693, 500, 703}, 10, {300, 690, 500, 700}},
      {"top near", {300, -6, 500, 94}, 10, {300, 0, 500, 100}},
      {"just too far", {10, 100, 210, 200}, 10, {10, 100, 210, 200}},
      {"no snapping at 0", {2, 2, 102, 102}, 0, {2, 2, 102, 102}},
  };
  for (const Case& c : cases) {
    RECT r = SnapToWorkArea(c.in, work, c.distance);
    EXPECT_TRUE(EqualRect(&r, &c.expected)) << c.name << ": " << r.left << "," << r.top << "," << r.right << "," << r.bottom;
  }
}

// Records the theme-change messages it is sent.
class TListening : public cl::TCustomControl {
 public:
  TListening(std::vector<std::pair<std::string, std::pair<WPARAM, LPARAM>>>& log, std::string name)
      : cl::TCustomControl(nullptr), log_(log), name_(std::move(name)) {
    AddThemeNotify(this);
  }
  ~TListening() override { RemoveThemeNotify(this); }
  void WndProc(cl::TMessage& m) override {
    if (m.Msg == ThemeChangeMessage) {
      log_.push_back({name_, {m.WParam, m.LParam}});
      if (LeaveOnFirst) RemoveThemeNotify(Other);
      return;
    }
    cl::TCustomControl::WndProc(m);
  }
  bool LeaveOnFirst = false;
  cl::TControl* Other = nullptr;

 private:
  std::vector<std::pair<std::string, std::pair<WPARAM, LPARAM>>>& log_;
  std::string name_;
};

TEST(DkxNexus, SwitchThemeBroadcasts) {
  ASSERT_NE(Nexus(), nullptr) << "the framework made the nexus at start-up";
  std::vector<std::pair<std::string, std::pair<WPARAM, LPARAM>>> log;
  {
    TListening a(log, "a"), b(log, "b");
    EXPECT_FALSE(SwitchTheme("No such theme"));
    EXPECT_TRUE(log.empty());

    ASSERT_TRUE(SwitchTheme("Default"));
    ASSERT_NE(CurrentTheme(), nullptr);
    EXPECT_EQ(CurrentTheme()->Name(), "Default");
    const std::vector<std::pair<std::string, std::pair<WPARAM, LPARAM>>> expected{
        {"a", {1, 1}}, {"b", {1, 1}}, {"a", {2, 1}}, {"b", {2, 1}}, {"a", {3, 1}}, {"b", {3, 1}}};
    EXPECT_EQ(log, expected);

    // The manager's system change goes on with lParam 0.
    log.clear();
    cl::TMessage m{};
    m.Msg = ThemeNotifyMessage;
    m.WParam = 2;
    Nexus()->Dispatch(m);
    const std::vector<std::pair<std::string, std::pair<WPARAM, LPARAM>>> forwarded{{"a", {2, 0}}, {"b", {2, 0}}};
    EXPECT_EQ(log, forwarded);

    // A control that leaves during a broadcast is not sent the rest.
    log.clear();
    a.LeaveOnFirst = true;
    a.Other = &b;
    Nexus()->Broadcast(3, 1);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].first, "a");
  }
  EXPECT_EQ(ThemeReferenceCount("Default"), 1) << "one reference, the nexus's";
}

TEST(DkxNexus, SwitchToAnotherRegisteredTheme) {
  RegisterTheme("Test switch", ThemeClassOf<dktest::TTestTheme>());
  ASSERT_TRUE(SwitchTheme("Test switch"));
  EXPECT_EQ(CurrentTheme()->Name(), "Test switch");
  EXPECT_EQ(ThemeReferenceCount("Default"), 0);
  ASSERT_TRUE(SwitchTheme("Default"));
  EXPECT_EQ(ThemeReferenceCount("Test switch"), 0) << "the test theme was released";
  EXPECT_EQ(CurrentTheme()->Name(), "Default");
}

TEST(DkxThemedControls, QueriesAreAnsweredByOurObjectsOnly) {
  auto* toolbar = new TDkxToolbar(nullptr);
  EXPECT_EQ(WindowViewTypeOf(toolbar), 0x1001 | 0x400 | 0x200) << "no parent, not docked: embedded";
  TDkxPopupMenu menu(nullptr);
  EXPECT_EQ(WindowViewTypeOf(nullptr), 0);
  EXPECT_EQ(static_cast<TDkxThemedControl&>(menu).ViewTypeQuery(), 0x2001);
  cl::TCustomControl plain(nullptr);
  plain.SetColor(cl::clRed);
  EXPECT_EQ(WindowViewTypeOf(&plain), 0);
  EXPECT_EQ(EffectiveColour(&plain), cl::clRed);
  toolbar->SetMenuBar(true);
  EXPECT_EQ(WindowViewTypeOf(toolbar) & 0x1002, 0x1002);
  toolbar->SetSnapDistance(-5);
  EXPECT_EQ(toolbar->SnapDistance(), 0);
  EXPECT_EQ(toolbar->Color(), kDkxDefaultColour);
  EXPECT_FALSE(toolbar->DblClickUndock);
  toolbar->Free();
}

TEST(DkxThemedControls, ToolbarColourReachesItsChildren) {
  cl::TCustomControl host(nullptr);
  host.SetColor(cl::clWindow);
  auto* toolbar = new TDkxToolbar(nullptr);
  toolbar->SetParent(&host);
  EXPECT_EQ(toolbar->EffectiveColor(), cl::clWindow) << "a plain child takes its parent's colour";
  auto* child = new cl::TCustomControl(nullptr);
  child->SetParentColor(true);
  child->SetParent(toolbar);
  EXPECT_EQ(child->Color(), cl::clWindow) << "an inserted control gets the effective colour at once";
  toolbar->SetColor(cl::clRed);
  EXPECT_EQ(toolbar->EffectiveColor(), cl::clRed);
  EXPECT_EQ(child->Color(), cl::clRed);
  EXPECT_EQ(EffectiveColour(toolbar), cl::clRed) << "the colour query answers the effective colour";
  child->Free();
  toolbar->Free();
}

}  // namespace
