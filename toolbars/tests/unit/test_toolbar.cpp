// The toolbar without a shown window: the view limits by placement, the smallest chevron length,
// the floating sizes and the snapping of a floating resize, keyboard opening and the menu bar's
// Alt outcomes (with a stand-in menu loop and beep), the shortcut hook's reference count, the
// chevron item, control items and the position data.
#include <gtest/gtest.h>
#include <windows.h>

#include <map>
#include <string>
#include <vector>

#include "classlib/stdctrls.h"
#include "support/itemfixtures.h"
#include "menu/dkpopup.h"
#include "toolbar/dkchevron.h"
#include "toolbar/dktoolbar.h"

using namespace dk;

namespace {

// ---- view limits --------------------------------------------------------------------------------

struct LimitCase {
  const char* name;
  TDkViewLimitInput in;
  TDkOrientation orientation;
  int chevron, wrap;
};

TDkViewLimitInput Input(TDkDockKind kind, TDkShrinkMode shrink) {
  TDkViewLimitInput in;
  in.Kind = kind;
  in.Shrink = shrink;
  in.NonClient = SIZE{13, 4};
  in.FloatingWidth = 77;
  in.DockLength = 500;
  in.BoundAlong = 2;
  in.Width = 200;
  return in;
}

TEST(ToolbarLimits, ByPlacementAndShrinkMode) {
  using S = TDkShrinkMode;
  auto with = [](TDkViewLimitInput in, auto change) {
    change(in);
    return in;
  };
  const LimitCase cases[] = {
      {"floating wraps at the floating width", Input(dkFloating, S::dksmChevron), TDkOrientation::Floating, 0, 77},
      {"docked chevron, not shrunk", Input(dkHorizontalDock, S::dksmChevron), TDkOrientation::Horizontal, 0, 0},
      {"docked chevron, shrunk to 100", with(Input(dkHorizontalDock, S::dksmChevron), [](auto& i) { i.AssignedLength = 100; }),
       TDkOrientation::Horizontal, 87, 0},
      {"vertical dock takes the frame's height", with(Input(dkVerticalDock, S::dksmChevron), [](auto& i) { i.AssignedLength = 100; }),
       TDkOrientation::Vertical, 96, 0},
      {"shrunk below the frame gives 0", with(Input(dkHorizontalDock, S::dksmChevron), [](auto& i) { i.AssignedLength = 5; }),
       TDkOrientation::Horizontal, 0, 0},
      {"docked wrap: the dock less bound lines and frame", Input(dkHorizontalDock, S::dksmWrap), TDkOrientation::Horizontal, 0,
       485},
      {"docked, no shrinking", with(Input(dkHorizontalDock, S::dksmNone), [](auto& i) { i.AssignedLength = 100; }),
       TDkOrientation::Horizontal, 0, 0},
      {"on the form, auto-sized", Input(dkNotDocked, S::dksmChevron), TDkOrientation::Horizontal, 0, 0},
      {"on the form, anchored both sides", with(Input(dkNotDocked, S::dksmChevron), [](auto& i) {
         i.AnchoredLeftRight = true;
         i.NonClient = SIZE{0, 0};
       }),
       TDkOrientation::Horizontal, 200, 0},
      {"on the form, not auto-sized, wrap mode", with(Input(dkNotDocked, S::dksmWrap), [](auto& i) {
         i.AutoResize = false;
         i.NonClient = SIZE{0, 0};
       }),
       TDkOrientation::Horizontal, 0, 200},
  };
  for (const LimitCase& c : cases) {
    TDkViewLimits l = ViewLimits(c.in);
    EXPECT_EQ(l.Orientation, c.orientation) << c.name;
    EXPECT_EQ(l.ChevronSize, 12) << c.name;
    EXPECT_EQ(l.ChevronLimit, c.chevron) << c.name;
    EXPECT_EQ(l.WrapLimit, c.wrap) << c.name;
  }
  EXPECT_EQ(SmallestChevronLength(23, 13), 48);
  EXPECT_EQ(SmallestChevronLength(0, 0), 12);
}

// ---- floating sizes -----------------------------------------------------------------------------

// A fake view: five 20-pixel buttons wrapping inside 8 pixels of margins.
TDkFloatingLayout FiveButtons(int width, std::vector<int>* requests) {
  if (requests) requests->push_back(width);
  const int perRow = width == 0 ? 5 : std::max(1, std::min(5, (width - 8) / 20));
  const int rows = (5 + perRow - 1) / perRow;
  return TDkFloatingLayout{SIZE{perRow * 20 + 8, rows * 22 + 3}, rows};
}

TEST(ToolbarFloatingSizes, ExactFitsRecordedNarrowerResultsBecomeTheRequest) {
  std::vector<int> requests;
  auto sizes = BuildFloatingSizes([&](int w) { return FiveButtons(w, &requests); }, 8);
  // 5 per row (no wrapping), 4 (2 rows), 3 (2 rows: replaces 4), 2 (3 rows), 1 (5 rows).
  ASSERT_EQ(sizes.size(), 4u);
  EXPECT_EQ(sizes[0].FloatingWidth, 0);
  EXPECT_EQ(sizes[0].Lines, 1);
  EXPECT_EQ(sizes[1].Size.cx, 68);  // three a row replaced four a row: both two lines
  EXPECT_EQ(sizes[1].Lines, 2);
  EXPECT_EQ(sizes[1].FloatingWidth, 68);
  EXPECT_EQ(sizes[2].Size.cx, 48);
  EXPECT_EQ(sizes[3].Size.cx, 28);
  EXPECT_EQ(sizes[3].Lines, 5);
  // The first request is one less than the unwrapped width; a narrower answer is asked again.
  ASSERT_GE(requests.size(), 3u);
  EXPECT_EQ(requests[0], 0);
  EXPECT_EQ(requests[1], 107);
  EXPECT_EQ(requests[2], 88);
  for (int r : requests) EXPECT_TRUE(r == 0 || r >= 8);
}

TEST(ToolbarFloatingSizes, AWiderResultEndsTheList) {
  int calls = 0;
  auto sizes = BuildFloatingSizes(
      [&](int w) {
        ++calls;
        return w == 0 ? TDkFloatingLayout{SIZE{100, 25}, 1} : TDkFloatingLayout{SIZE{w + 1, 47}, 2};
      },
      8);
  EXPECT_EQ(sizes.size(), 1u);
  EXPECT_EQ(calls, 2);
}

TEST(ToolbarFloatingSizes, SnapAndChoose) {
  std::vector<TDkFloatingSize> sizes = {
      {SIZE{48, 70}, 3, 48}, {SIZE{108, 25}, 1, 0}, {SIZE{68, 47}, 2, 68}, {SIZE{28, 113}, 5, 28}};
  SortFloatingSizes(sizes, false);
  ASSERT_EQ(sizes[0].Size.cx, 108);
  ASSERT_EQ(sizes[3].Size.cx, 28);
  // Gaps of 40 and 20 around 68: the snap is 12; around 48 (gaps 20 and 20) too; a gap of 5 gives 4.
  EXPECT_EQ(FloatingSnapDistance(sizes, 1, false), 12);
  std::vector<TDkFloatingSize> close = {{SIZE{60, 0}, 1, 0}, {SIZE{55, 0}, 2, 55}, {SIZE{20, 0}, 3, 20}};
  EXPECT_EQ(FloatingSnapDistance(close, 0, false), 4);
  EXPECT_EQ(FloatingSnapDistance(close, 1, false), 4);
  struct Case {
    int current, requested, expected;
  } cases[] = {
      {1, 70, 1},   // within the snap distance of 68
      {1, 56, 1},   // 12 below: still snapped
      {1, 55, 1},   // shrinking, 48 not reached yet
      {1, 48, 2},   // 48 reached
      {1, 30, 2},   // past 48, 28 not reached
      {1, 20, 3},   // past 28
      {1, 107, 1},  // growing, 108 not reached
      {3, 200, 0},  // growing from the smallest past everything
      {2, 70, 1},   // growing from 48 past 68, 108 not reached
  };
  for (const Case& c : cases) {
    int snap = FloatingSnapDistance(sizes, c.current, false);
    EXPECT_EQ(ChooseFloatingSize(sizes, c.current, snap, c.requested, false), c.expected)
        << "from " << c.current << " to " << c.requested;
  }
  EXPECT_TRUE(ResizeSortsByHeight(HTTOP));
  EXPECT_TRUE(ResizeSortsByHeight(HTBOTTOM));
  EXPECT_FALSE(ResizeSortsByHeight(HTRIGHT));
  EXPECT_FALSE(ResizeSortsByHeight(HTBOTTOMRIGHT));
  SortFloatingSizes(sizes, true);
  EXPECT_EQ(sizes[0].Size.cy, 113);
}

// ---- keyboard opening and the Alt outcomes ------------------------------------------------------

struct TLoopRecord {
  int runs = 0;
  bool executeAtOnce = false, mouseDown = false;
  std::string selected;
};
TLoopRecord g_loop;

void RecordingLoop(TDkView& view, bool mouseDownStart, bool, bool executeAtOnce, bool) {
  ++g_loop.runs;
  g_loop.executeAtOnce = executeAtOnce;
  g_loop.mouseDown = mouseDownStart;
  g_loop.selected = view.Selected() ? view.Selected()->Item()->Caption() : "";
  view.EndModal();
}

int g_beeps = 0;
void CountBeep() { ++g_beeps; }

class Toolbars : public testing::Test {
 protected:
  void SetUp() override {
    savedLoop_ = ModalLoop();
    ModalLoop() = RecordingLoop;
    savedBeep_ = MenuBarBeep();
    MenuBarBeep() = CountBeep;
    g_loop = {};
    g_beeps = 0;
    toolbar_ = new TDkCustomToolbar(nullptr);
    toolbar_->View().SetMetrics(&metrics_);
  }
  void TearDown() override {
    toolbar_->Free();
    ModalLoop() = savedLoop_;
    MenuBarBeep() = savedBeep_;
  }
  dktest::TTestItem* Add(const std::string& caption, TDkStyleFlags style = 0) {
    auto* item = new dktest::TTestItem(toolbar_, caption, style);
    toolbar_->Items()->Add(item);
    return item;
  }
  TDkCustomToolbar* toolbar_ = nullptr;
  dktest::TFakeMetrics metrics_;
  TDkModalLoop savedLoop_ = nullptr;
  TBeepFunction savedBeep_ = nullptr;
};

TEST_F(Toolbars, OpenByKeyOutcomes) {
  Add("&File", tbisSubmenu);
  Add("&Edit", tbisSubmenu);
  Add("E&xit");
  Add("&Extra");
  Add("&Disabled")->SetEnabled(false);
  Add("Plain");

  // A unique accelerator executes at once.
  EXPECT_TRUE(toolbar_->OpenByKey('f', false));
  EXPECT_EQ(g_loop.runs, 1);
  EXPECT_TRUE(g_loop.executeAtOnce);
  EXPECT_EQ(g_loop.selected, "&File");
  // Several: a plain toolbar answers false without a run...
  g_loop = {};
  EXPECT_FALSE(toolbar_->OpenByKey('e', false));
  EXPECT_EQ(g_loop.runs, 0);
  // ...a menu bar selects the first and runs without executing.
  toolbar_->SetMenuBar(true);
  EXPECT_TRUE(toolbar_->OpenByKey('e', false));
  EXPECT_EQ(g_loop.runs, 1);
  EXPECT_FALSE(g_loop.executeAtOnce);
  EXPECT_EQ(g_loop.selected, "&Edit");
  // A disabled item, or no item, gives false.
  g_loop = {};
  EXPECT_FALSE(toolbar_->OpenByKey('d', false));
  EXPECT_FALSE(toolbar_->OpenByKey('q', false));
  EXPECT_EQ(g_loop.runs, 0);
  // Key 0 selects the first selectable item.
  EXPECT_TRUE(toolbar_->OpenByKey(0, false));
  EXPECT_EQ(g_loop.selected, "&File");
  EXPECT_FALSE(g_loop.executeAtOnce);
  // Only underlined accelerators with primaryOnly: "Plain" answers 'p' by its first letter.
  g_loop = {};
  EXPECT_TRUE(toolbar_->OpenByKey('p', false));
  EXPECT_EQ(g_loop.selected, "Plain");
  g_loop = {};
  EXPECT_FALSE(toolbar_->OpenByKey('p', true));
  EXPECT_EQ(g_loop.runs, 0);
}

TEST_F(Toolbars, OpenByKeyWithNothingSelectable) {
  Add("-", tbisSeparator)->SetStyleBits(0, tbisSelectable);
  EXPECT_FALSE(toolbar_->OpenByKey(0, false));
  EXPECT_EQ(g_loop.runs, 0);
}

TEST_F(Toolbars, MenuBarAltOutcomes) {
  EXPECT_EQ(AltKeyOutcome(true, 'x'), TDkAltOutcome::Opened);
  EXPECT_EQ(AltKeyOutcome(false, '-'), TDkAltOutcome::DefaultProcessing);
  EXPECT_EQ(AltKeyOutcome(false, 'q'), TDkAltOutcome::Beep);
}

TEST_F(Toolbars, MenuBarSwitchesItsState) {
  toolbar_->SetMenuBar(true);
  EXPECT_TRUE(toolbar_->ControlStyle & cl::csMenuEvents);
  EXPECT_EQ(toolbar_->View().Style() & (vstMenuBar | vstHideAccels), vstMenuBar | vstHideAccels);
  EXPECT_TRUE(toolbar_->FullSize());
  EXPECT_EQ(toolbar_->ShrinkMode(), TDkShrinkMode::dksmWrap);
  EXPECT_FALSE(toolbar_->CloseButton());
  EXPECT_TRUE(toolbar_->ProcessShortCuts());
  EXPECT_TRUE(toolbar_->ShortCutsRegistered());
  EXPECT_EQ(HookThreadCounts().UseCounts[hkGetMessage] > 0, true);  // the Alt redirect hook
  toolbar_->SetMenuBar(false);
  EXPECT_FALSE(toolbar_->ControlStyle & cl::csMenuEvents);
  EXPECT_EQ(toolbar_->View().Style() & (vstMenuBar | vstHideAccels), 0);
  EXPECT_EQ(toolbar_->ShrinkMode(), TDkShrinkMode::dksmChevron);
  EXPECT_TRUE(toolbar_->CloseButton());
  EXPECT_FALSE(toolbar_->ShortCutsRegistered());
}

TEST_F(Toolbars, ShortCutHookCountsItsToolbars) {
  const size_t before = ShortCutToolbars().size();
  ASSERT_EQ(ShortCutHookInstalled(), before > 0);
  auto* second = new TDkCustomToolbar(nullptr);
  toolbar_->SetProcessShortCuts(true);
  EXPECT_TRUE(ShortCutHookInstalled());
  RegisterShortCutToolbar(toolbar_);  // a second registration changes nothing
  EXPECT_EQ(ShortCutToolbars().size(), before + 1);
  second->SetMenuBar(true);
  EXPECT_EQ(ShortCutToolbars().size(), before + 2);
  toolbar_->SetProcessShortCuts(false);
  EXPECT_TRUE(ShortCutHookInstalled());
  second->Free();  // the last one takes the hook with it
  EXPECT_EQ(ShortCutToolbars().size(), before);
  EXPECT_EQ(ShortCutHookInstalled(), before > 0);
}

TEST_F(Toolbars, ChevronItemAndHint) {
  TDkChevronItem* chevron = toolbar_->Chevron();
  EXPECT_EQ(chevron->Hint(), "More Buttons|");
  EXPECT_EQ(chevron->Caption(), "More Buttons");
  EXPECT_EQ(chevron->LinkSubitems(), toolbar_->Items());
  EXPECT_TRUE(chevron->StyleFlags() & tbisSubmenu);
  EXPECT_TRUE(chevron->StyleFlags() & tbisNoAutoOpen);
  EXPECT_EQ(chevron->ChevronSourceView(), &toolbar_->View());
  toolbar_->SetChevronHint("Tools & more|Everything else");
  EXPECT_EQ(chevron->Hint(), "Tools & more|Everything else");
  EXPECT_EQ(chevron->Caption(), "Tools && more");
  toolbar_->SetChevronMoveItems(false);
  EXPECT_EQ(chevron->ChevronSourceView(), nullptr);
  // The chevron viewer comes after the items.
  Add("One");
  TDkView& view = toolbar_->View();
  ASSERT_EQ(view.ViewerCount(), 2);
  EXPECT_EQ(view.Viewers(1)->Item(), chevron);
  EXPECT_EQ(view.TrailingCount(), 1);
  toolbar_->SetChevronPriorityForNewItems(TDkChevronPriorityForNewItems::dkcpLowest);
  EXPECT_FALSE(view.AllowFrontPriority);
}

TEST_F(Toolbars, ChevronPatterns) {
  // Rows top to bottom, bit 7 leftmost: two right-pointing chevrons, two down-pointing ones.
  const uint16_t h[8] = {0xCC, 0x66, 0x33, 0x66, 0xCC, 0, 0, 0};
  const uint16_t v[8] = {0x88, 0xD8, 0x70, 0x20, 0x88, 0xD8, 0x70, 0x20};
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(kChevronGlyphHorizontal[i], h[i]);
    EXPECT_EQ(kChevronGlyphVertical[i], v[i]);
  }
}

TEST_F(Toolbars, SmallestChevronLengthFromTheFirstPriorityViewer) {
  Add("Alpha");  // 30 + 6 = 36 wide with the fake metrics? measured by the viewer
  Add("B");
  SIZE least{};
  toolbar_->MinShrinkSize(least);
  TDkItemViewer* first = toolbar_->View().PriorityList().front();
  const int extent = first->ItemRect.right - first->ItemRect.left;
  EXPECT_GT(extent, 0);
  EXPECT_EQ(least.cx, extent + 12);  // not docked: no frame
}

TEST_F(Toolbars, ControlItemsMadeAndFreedWithoutTheControl) {
  auto* edit = new cl::TEdit(nullptr);
  edit->SetBounds(0, 0, 50, 20);
  edit->SetParent(toolbar_);
  ASSERT_EQ(toolbar_->Items()->Count(), 1);
  auto* item = dynamic_cast<TDkControlItem*>(toolbar_->Items()->Items(0));
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->Control(), edit);
  edit->SetParent(nullptr);
  EXPECT_EQ(toolbar_->Items()->Count(), 0);
  // The control lives on.
  EXPECT_EQ(edit->Width(), 50);
  edit->Free();
}

TEST_F(Toolbars, ControlItemsOnLoadedInControlOrder) {
  toolbar_->Free();
  cl::TFormLoader loading(nullptr);
  toolbar_ = new TDkCustomToolbar(nullptr);
  toolbar_->View().SetMetrics(&metrics_);
  auto* a = new cl::TEdit(nullptr);
  auto* b = new cl::TEdit(nullptr);
  a->SetParent(toolbar_);
  b->SetParent(toolbar_);
  EXPECT_EQ(toolbar_->Items()->Count(), 0);  // none while loading
  loading.Finish();
  ASSERT_EQ(toolbar_->Items()->Count(), 2);
  EXPECT_EQ(dynamic_cast<TDkControlItem*>(toolbar_->Items()->Items(0))->Control(), a);
  EXPECT_EQ(dynamic_cast<TDkControlItem*>(toolbar_->Items()->Items(1))->Control(), b);
}

struct TMapStore : TDkPositionStore {
  std::map<std::string, int> values;
  int ReadInt(const std::string& window, const std::string& value, int def) override {
    auto it = values.find(window + "." + value);
    return it == values.end() ? def : it->second;
  }
  void WriteInt(const std::string& window, const std::string& value, int v) override { values[window + "." + value] = v; }
};

TEST_F(Toolbars, PositionDataKeepsTheFloatingWidth) {
  toolbar_->SetName("DateToolbar");
  TMapStore store;
  toolbar_->ReadPositionData(store);
  EXPECT_EQ(toolbar_->FloatingWidth(), 0);  // default
  toolbar_->SetFloatingWidth(90);
  toolbar_->WritePositionData(store);
  EXPECT_EQ(store.values["DateToolbar.FloatRightX"], 90);
  store.values["DateToolbar.FloatRightX"] = 45;
  toolbar_->ReadPositionData(store);
  EXPECT_EQ(toolbar_->FloatingWidth(), 45);
}

TEST_F(Toolbars, TheNonClientMetricsChangeRebuildsTheSystemFont) {
  Add("One");
  cl::TFont* before = ToolbarSystemFont();
  ASSERT_NE(before, nullptr);
  const int layouts = toolbar_->View().LayoutCount();
  toolbar_->Perform(WM_SETTINGCHANGE, SPI_SETNONCLIENTMETRICS, 0);
  EXPECT_NE(ToolbarSystemFont(), before);
  EXPECT_GT(toolbar_->View().LayoutCount(), layouts);
  const int after = toolbar_->View().LayoutCount();
  toolbar_->Perform(WM_SETTINGCHANGE, SPI_SETWORKAREA, 0);  // another action: nothing
  EXPECT_EQ(toolbar_->View().LayoutCount(), after);
}

TEST_F(Toolbars, DefaultsAsStored) {
  EXPECT_EQ(toolbar_->Width(), 23);
  EXPECT_EQ(toolbar_->Height(), 22);
  EXPECT_EQ(toolbar_->Color(), cl::clBtnFace);
  EXPECT_TRUE(toolbar_->ControlStyle & cl::csAcceptsControls);
  EXPECT_FALSE(toolbar_->ControlStyle & cl::csCaptureMouse);
  EXPECT_TRUE(toolbar_->ChevronMoveItems());
  EXPECT_EQ(toolbar_->ShrinkMode(), TDkShrinkMode::dksmChevron);
  EXPECT_TRUE(toolbar_->SystemFont());
  EXPECT_TRUE(toolbar_->UpdateActions);
  EXPECT_FALSE(toolbar_->MenuBar());
  EXPECT_FALSE(toolbar_->ProcessShortCuts());
  EXPECT_EQ(toolbar_->ChevronHint(), "More Buttons|");
  EXPECT_EQ(toolbar_->Items()->ParentComponent(), toolbar_);
}

}  // namespace
