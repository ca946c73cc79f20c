// Viewers measured with fake metrics, their display rules, hints and mouse outcomes; views built
// from items (inserts, removal, update brackets), the selection, the key table, accelerators,
// keyboard cues, scrolling and the wheel.
#include <gtest/gtest.h>

#include <memory>

#include "classlib/forms.h"
#include "classlib/rtl.h"
#include "support/itemfixtures.h"

using namespace dk;
using dktest::TFakeMetrics;
using dktest::TFakeServices;
using dktest::TTestItem;

namespace {

// A submenu item whose popup is a window-less view, as the menu runtime's will be.
class TSubmenuItem : public TTestItem {
 public:
  TSubmenuItem(cl::TComponent* owner, const std::string& caption, TDkStyleFlags style = 0)
      : TTestItem(owner, caption, tbisSubmenu | style) {}
  TDkView* Opened = nullptr;
  TFakeMetrics* Metrics = nullptr;
  TDkViewServices* Services = nullptr;
  TDkPopupWindowBase* OpenPopup(TDkView* parentView, TDkItemViewer* parentViewer, bool, bool selectFirst, bool,
                                POINT, int) override {
    auto* view = new TDkView(nullptr, parentView, this, nullptr, false, false, false);
    view->Services = Services ? Services : parentView->Services;
    view->SetMetrics(Metrics);
    view->SetStateBits(vsModal, 0);
    parentView->SetOpenPopup(parentViewer, view, nullptr);
    if (selectFirst) view->Select(view->FirstSelectable(), false);
    Opened = view;
    return nullptr;
  }
};

struct Views : testing::Test {
  std::unique_ptr<cl::TComponent, cl::TComponentDeleter> owner{new cl::TComponent(nullptr)};
  TDkRootItem* root = new TDkRootItem(owner.get());
  TFakeMetrics metrics;
  TFakeServices services;
  std::vector<std::unique_ptr<TDkView, cl::TComponentDeleter>> views;

  TDkView* MakeView(bool toolbar, TDkCustomItem* item = nullptr, TDkView* parent = nullptr) {
    auto* v = new TDkView(nullptr, parent, item ? item : root, nullptr, toolbar, false, true);
    v->Services = &services;
    v->SetMetrics(&metrics);
    views.emplace_back(v);
    return v;
  }
  TTestItem* Add(TDkCustomItem* parent, const std::string& caption, TDkStyleFlags style = 0) {
    auto* i = new TTestItem(owner.get(), caption, style);
    parent->Add(i);
    return i;
  }
  TSubmenuItem* AddSub(TDkCustomItem* parent, const std::string& caption, TDkStyleFlags style = 0) {
    auto* i = new TSubmenuItem(owner.get(), caption, style);
    i->Metrics = &metrics;
    i->Services = &services;
    parent->Add(i);
    return i;
  }
  SIZE Measure(TDkView* view, TDkCustomItem* item) {
    int w = 0, h = 0;
    view->ValidatePositions();
    view->ViewerOf(item)->MeasureSize(metrics, w, h);
    return SIZE{w, h};
  }
  void TearDown() override {
    for (auto& v : views) v.reset();
  }
};

TEST_F(Views, MeasuringInToolbarAndMenuStyle) {
  auto* images = new cl::TImageList(owner.get());  // 16 x 16
  TDkView* toolbar = MakeView(true);
  TTestItem* open = Add(root, "&Open");
  TTestItem* icon = Add(root, "Icon");
  icon->SetImages(images);
  icon->SetImageIndex(0);
  TTestItem* above = Add(root, "Abov");
  above->SetImages(images);
  above->SetImageIndex(0);
  above->SetOptions(dkoImageAboveCaption);
  TSubmenuItem* arrow = AddSub(root, "Menu");
  arrow->SetOptions(dkoDropdownArrow);
  TSubmenuItem* combo = AddSub(root, "Menu", tbisCombo);
  TDkSeparatorItem* sep = new TDkSeparatorItem(owner.get());
  root->Add(sep);

  struct Case {
    TDkCustomItem* item;
    SIZE size;
  } toolbarCases[] = {
      {open, {36, 19}},   // 6 + 24 + 6, 6 + 13
      {icon, {23, 22}},   // image only: 6 + 16 + 1, at least 16 + 6
      {above, {36, 35}},  // image above: 19 + 16, at least 16 + 7
      {arrow, {44, 19}},  // drop-down arrow + 8
      {combo, {47, 19}},  // combo + 11
      {sep, {6, 6}},
  };
  for (auto& c : toolbarCases) {
    SIZE s = Measure(toolbar, c.item);
    EXPECT_EQ(s.cx, c.size.cx) << c.item->Caption();
    EXPECT_EQ(s.cy, c.size.cy) << c.item->Caption();
  }

  TDkView* popup = MakeView(false);
  open->SetShortCut(cl::scCtrl | 'O');
  // Menu row 13 + 4 = 17, with images at least 16 + 3 = 19; column (16 + 3) * 19 / 19.
  SIZE s = Measure(popup, open);
  EXPECT_EQ(s.cx, 24 + 17 + 6 + 36 + 17 - 6 + 17);
  EXPECT_EQ(s.cy, 17);
  s = Measure(popup, icon);
  EXPECT_EQ(s.cy, 19);
  EXPECT_EQ(s.cx, 24 + 19 + 6 + 19);
  s = Measure(popup, sep);
  EXPECT_EQ(s.cx, 0);
  EXPECT_EQ(s.cy, 8);

  toolbar->SetOrientation(TDkOrientation::Vertical);
  s = Measure(toolbar, open);  // rotated
  EXPECT_EQ(s.cx, 19);
  EXPECT_EQ(s.cy, 36);
  s = Measure(toolbar, arrow);
  EXPECT_EQ(s.cy, 44);
  open->SetOptions(dkoNoRotation);
  s = Measure(toolbar, open);
  EXPECT_EQ(s.cx, 36);
}

TEST_F(Views, SameWidthAndDefaultItemsAreMeasuredInTheLayout) {
  TDkView* toolbar = MakeView(true);
  TTestItem* a = Add(root, "A");
  TTestItem* b = Add(root, "Bbbbb");
  for (auto* i : {a, b}) i->SetOptions(dkoImageAboveCaption | dkoSameWidth | dkoToolbarStyle);
  TTestItem* bold = Add(root, "Bold");
  bold->SetOptions(dkoDefault);
  toolbar->ValidatePositions();
  EXPECT_EQ(toolbar->ViewerOf(a)->ItemRect.right - toolbar->ViewerOf(a)->ItemRect.left, 42);
  RECT r = toolbar->ViewerOf(bold)->ItemRect;
  EXPECT_EQ(r.right - r.left, 12 + 4 * 7);  // measured bold
}

TEST_F(Views, DisplayModesOnAToolbarAndInAPopup) {
  TTestItem* i = Add(root, "Text");
  i->SetImageIndex(1);
  TDkView* toolbar = MakeView(true);
  TDkView* popup = MakeView(false);
  struct Case {
    TDkItemDisplayMode mode;
    bool captionToolbar, imageToolbar, captionPopup, imagePopup;
  } cases[] = {
      {TDkItemDisplayMode::nbdmDefault, false, true, true, true},
      {TDkItemDisplayMode::nbdmTextOnly, true, false, true, false},
      {TDkItemDisplayMode::nbdmTextOnlyInMenus, false, true, true, false},
      {TDkItemDisplayMode::nbdmImageAndText, true, true, true, true},
  };
  for (auto& c : cases) {
    i->SetDisplayMode(c.mode);
    TDkItemViewer* t = toolbar->ViewerOf(i);
    TDkItemViewer* p = popup->ViewerOf(i);
    EXPECT_EQ(t->CaptionShown(), c.captionToolbar) << static_cast<int>(c.mode);
    EXPECT_EQ(t->ImageShown(), c.imageToolbar) << static_cast<int>(c.mode);
    EXPECT_EQ(p->CaptionShown(), c.captionPopup) << static_cast<int>(c.mode);
    EXPECT_EQ(p->ImageShown(), c.imagePopup) << static_cast<int>(c.mode);
  }
}

TEST_F(Views, ImageListOfWalksUpToTheSubmenuImages) {
  auto* images = new cl::TImageList(owner.get());
  TSubmenuItem* file = AddSub(root, "File");
  TTestItem* open = Add(file, "Open");
  file->SetSubMenuImages(images);
  TDkView* toolbar = MakeView(true);
  toolbar->SetStateBits(vsModal, 0);
  toolbar->Select(toolbar->ViewerOf(file), false);
  ASSERT_TRUE(toolbar->OpenSubmenu(false));
  TDkView* popup = file->Opened;
  EXPECT_EQ(popup->ViewerOf(open)->ImageListOf(), images);
  EXPECT_EQ(toolbar->ViewerOf(file)->ImageListOf(), nullptr);
  auto* own = new cl::TImageList(owner.get());
  open->SetImages(own);
  EXPECT_EQ(popup->ViewerOf(open)->ImageListOf(), own);
}

TEST_F(Views, ComboButtonPartEndsElevenPixelsFromTheRight) {
  TSubmenuItem* combo = AddSub(root, "Combo", tbisCombo);
  TTestItem* plain = Add(root, "Plain");
  TSubmenuItem* sub = AddSub(root, "Sub");
  TDkView* toolbar = MakeView(true);
  toolbar->ValidatePositions();
  TDkItemViewer* v = toolbar->ViewerOf(combo);
  int w = v->ItemRect.right - v->ItemRect.left;
  EXPECT_TRUE(v->IsPointInButtonPart(w - 12, 5));
  EXPECT_FALSE(v->IsPointInButtonPart(w - 11, 5));
  EXPECT_TRUE(toolbar->ViewerOf(plain)->IsPointInButtonPart(0, 0));
  EXPECT_FALSE(toolbar->ViewerOf(sub)->IsPointInButtonPart(0, 0));
}

TEST_F(Views, HintTexts) {
  TDkView* toolbar = MakeView(true);
  TTestItem* open = Add(root, "&Open...");
  open->SetShortCut(cl::scCtrl | 'O');
  TTestItem* noAuto = Add(root, "Quiet");
  noAuto->SetOptions(dkoNoAutoHint);
  TSubmenuItem* sub = AddSub(root, "Menu");
  bool saved = cl::Application()->HintShortCuts;
  cl::Application()->HintShortCuts = false;
  EXPECT_EQ(toolbar->ViewerOf(open)->HintText(), "Open");
  cl::Application()->HintShortCuts = true;
  EXPECT_EQ(toolbar->ViewerOf(open)->HintText(), "Open (Ctrl+O)");
  open->SetHint("Open a file|Opens a file from disk");
  EXPECT_EQ(toolbar->ViewerOf(open)->HintText(), "Open a file (Ctrl+O)");
  EXPECT_EQ(toolbar->ViewerOf(noAuto)->HintText(), "");
  EXPECT_EQ(toolbar->ViewerOf(sub)->HintText(), "");
  // A linked custom action may veto the hint.
  auto* action = new cl::TAction(owner.get());
  action->SetHint("From action");
  action->OnHint = [](std::string& h) { return h != "From action"; };
  TTestItem* acting = Add(root, "");
  acting->SetAction(action);
  EXPECT_EQ(toolbar->ViewerOf(acting)->HintText(), "");
  cl::Application()->HintShortCuts = saved;
}

TEST_F(Views, MouseDownAndUpOutcomes) {
  TDkView* toolbar = MakeView(true);
  TTestItem* off = Add(root, "Off");
  off->SetEnabled(false);
  TSubmenuItem* file = AddSub(root, "File");
  TTestItem* normal = Add(file, "Normal");
  TTestItem* def = Add(file, "Default");
  def->SetOptions(dkoDefault);
  (void)normal;
  toolbar->ValidatePositions();

  bool onMenu = false;
  toolbar->ViewerOf(off)->MouseDown(0, 1, 1, onMenu);
  EXPECT_EQ(toolbar->DoneAction().Kind, TDkDoneKind::Cancel);  // a root toolbar outside a run: ends it
  toolbar->DoneAction() = {};

  toolbar->SetStateBits(vsModal, 0);
  TDkItemViewer* fileViewer = toolbar->ViewerOf(file);
  toolbar->Select(fileViewer, true);
  fileViewer->MouseDown(0, 1, 1, onMenu);
  ASSERT_NE(toolbar->OpenView(), nullptr);
  EXPECT_FALSE(onMenu);
  fileViewer->MouseDown(0, 1, 1, onMenu);  // a second press on the open submenu's item
  EXPECT_TRUE(onMenu);
  // The release then ends the run (the mouse is over the selection).
  toolbar->CloseSubmenus();
  toolbar->DoneAction() = {};

  toolbar->Select(fileViewer, true);
  fileViewer->MouseDown(cl::ssDouble, 1, 1, onMenu);  // a double click runs the popup's default
  EXPECT_EQ(toolbar->DoneAction().Kind, TDkDoneKind::ClickItem);
  EXPECT_EQ(toolbar->DoneAction().ClickItem, def);
  EXPECT_TRUE(toolbar->DoneAction().Sound);
}

TEST_F(Views, InsertsInsideOneUpdateRunOneLayout) {
  TDkView* toolbar = MakeView(true);
  toolbar->ValidatePositions();
  int before = toolbar->LayoutCount();
  root->NotifyChange(TItemChangeKind::ChangeBeginUpdate, -1, nullptr);
  for (int i = 0; i < 10; ++i) Add(root, "Item");
  EXPECT_EQ(toolbar->LayoutCount(), before);
  root->NotifyChange(TItemChangeKind::ChangeEndUpdate, -1, nullptr);
  EXPECT_EQ(toolbar->LayoutCount(), before + 1);
  EXPECT_EQ(toolbar->ViewerCount(), 10);
}

TEST_F(Views, ViewersFollowInsertsDeletesAndEmbeddedGroups) {
  TTestItem* a = Add(root, "a");
  TTestItem* group = Add(root, "g", tbisEmbedGroup);
  TTestItem* g1 = Add(group, "g1");
  TDkView* view = MakeView(true);
  ASSERT_EQ(view->ViewerCount(), 3);
  EXPECT_EQ(view->Viewers(2)->Item(), g1);
  EXPECT_EQ(view->Viewers(2)->GroupLevel, 1);
  auto* g0 = new TTestItem(owner.get(), "g0");
  group->Insert(0, g0);  // inside the group's run, before g1
  EXPECT_EQ(view->Viewers(2)->Item(), g0);
  EXPECT_EQ(view->Viewers(2)->GroupLevel, 1);
  auto* first = new TTestItem(owner.get(), "first");
  root->Insert(0, first);
  EXPECT_EQ(view->Viewers(0)->Item(), first);
  EXPECT_EQ(view->PriorityList().front()->Item(), first);  // a new item gets priority
  root->Remove(group);  // its viewers and those of its children go
  EXPECT_EQ(view->ViewerCount(), 2);
  EXPECT_EQ(view->Viewers(1)->Item(), a);
  a->Free();
  EXPECT_EQ(view->ViewerCount(), 1);
}

TEST_F(Views, ViewerAtFindsEachShownItem) {
  TDkView* toolbar = MakeView(true);
  std::vector<TTestItem*> items;
  for (int i = 0; i < 4; ++i) items.push_back(Add(root, "Item"));
  items[2]->SetVisible(false);
  for (TTestItem* i : items) {
    TDkItemViewer* v = toolbar->ViewerOf(i);
    POINT c{(v->ItemRect.left + v->ItemRect.right) / 2, (v->ItemRect.top + v->ItemRect.bottom) / 2};
    if (i->Visible()) EXPECT_EQ(toolbar->ViewerAt(c), v);
  }
  EXPECT_EQ(toolbar->ViewerAt(POINT{1000, 5}), nullptr);
}

// ---- selection and keys ----------------------------------------------------------------------

TEST_F(Views, NextSelectableSkipsNothingButTheUnselectableAndWraps) {
  TTestItem* a = Add(root, "a");
  TTestItem* b = Add(root, "b");
  b->SetEnabled(false);  // disabled items can be selected
  root->Add(new TDkSeparatorItem(owner.get()));
  TTestItem* c = Add(root, "c");
  TTestItem* hidden = Add(root, "h");
  hidden->SetVisible(false);
  TDkView* popup = MakeView(false);
  popup->ValidatePositions();
  EXPECT_EQ(popup->NextSelectable(nullptr, true)->Item(), a);
  EXPECT_EQ(popup->NextSelectable(popup->ViewerOf(a), true)->Item(), b);
  EXPECT_EQ(popup->NextSelectable(popup->ViewerOf(b), true)->Item(), c);
  EXPECT_EQ(popup->NextSelectable(popup->ViewerOf(c), true)->Item(), a);  // wrap
  EXPECT_EQ(popup->NextSelectable(popup->ViewerOf(a), false)->Item(), c);
  EXPECT_EQ(popup->NextSelectable(nullptr, false)->Item(), c);
  a->SetStyleBits(tbisDontSelectFirst, 0);
  EXPECT_EQ(popup->FirstSelectable()->Item(), b);
}

TEST_F(Views, AcceleratorSearch) {
  TTestItem* save = Add(root, "&Save");
  TTestItem* start = Add(root, "Start");
  TDkView* popup = MakeView(false);
  bool unique = false;
  EXPECT_EQ(popup->FindAccelViewer(nullptr, 's', unique, false)->Item(), save);
  EXPECT_TRUE(unique);
  (void)start;

  TTestItem* one = Add(root, "E&xit");
  TTestItem* two = Add(root, "Ne&xt");
  TDkItemViewer* found = popup->FindAccelViewer(nullptr, 'x', unique, false);
  EXPECT_EQ(found->Item(), one);
  EXPECT_FALSE(unique);
  EXPECT_EQ(popup->FindAccelViewer(found, 'x', unique, false)->Item(), two);

  TTestItem* off = Add(root, "&Off");
  off->SetEnabled(false);
  EXPECT_EQ(popup->FindAccelViewer(nullptr, 'o', unique, true), nullptr);
  EXPECT_EQ(popup->FindAccelViewer(nullptr, 'o', unique, false)->Item(), off);
  EXPECT_EQ(popup->FindAccelViewer(nullptr, ' ', unique, false), nullptr);
}

TEST_F(Views, AcceleratorsVisibleFollowTheCuesSetting) {
  TDkView* popup = MakeView(false);
  struct Case {
    unsigned char style;
    bool cues, show, visible;
  } cases[] = {
      {vstHideAccels, true, false, true},  {vstHideAccels, false, false, false},
      {vstHideAccels, false, true, true},  {0, false, false, true},
  };
  for (auto& c : cases) {
    popup->SetStyle(c.style);
    popup->SetStateBits(0, vsShowAccels);
    services.Cues = c.cues;
    popup->SetAccelsVisible(c.show);
    EXPECT_EQ((popup->State() & vsShowAccels) != 0, c.visible) << int(c.style) << c.cues << c.show;
  }
}

struct Chain : Views {
  TSubmenuItem* file = nullptr;
  TSubmenuItem* recent = nullptr;
  TSubmenuItem* edit = nullptr;
  TTestItem* open = nullptr;
  TTestItem* doc = nullptr;
  TDkView* toolbar = nullptr;
  void SetUp() override {
    file = AddSub(root, "&File");
    edit = AddSub(root, "&Edit");
    open = Add(file, "&Open");
    recent = AddSub(file, "&Recent");
    doc = Add(recent, "&Doc");
    Add(edit, "&Undo");
    toolbar = MakeView(true);
    toolbar->SetStateBits(vsModal, 0);
  }
  TDkView* Popup1() { return toolbar->OpenView(); }
  TDkView* Popup2() { return Popup1() ? Popup1()->OpenView() : nullptr; }
  void Key(TDkView* v, WORD key) {
    WORD k = key;
    v->KeyDown(k, 0);
  }
  void OpenBoth() {
    toolbar->Select(toolbar->ViewerOf(file), false);
    Key(toolbar, VK_DOWN);  // a horizontal toolbar opens the submenu
    ASSERT_NE(Popup1(), nullptr);
    Popup1()->Select(Popup1()->ViewerOf(recent), false);
    Key(Popup1(), VK_RIGHT);
    ASSERT_NE(Popup2(), nullptr);
  }
};

TEST_F(Chain, EscInTheSecondPopupClosesOnlyThatOne) {
  OpenBoth();
  EXPECT_EQ(Popup2()->Selected()->Item(), doc);  // opened by key: first item selected
  Key(Popup2(), VK_ESCAPE);
  EXPECT_EQ(Popup2(), nullptr);
  EXPECT_NE(Popup1(), nullptr);
  Key(Popup1(), VK_ESCAPE);
  EXPECT_EQ(Popup1(), nullptr);
  EXPECT_EQ(toolbar->DoneAction().Kind, TDkDoneKind::None);
  Key(toolbar, VK_ESCAPE);
  EXPECT_EQ(toolbar->DoneAction().Kind, TDkDoneKind::Cancel);
}

TEST_F(Chain, LeftAndRightInAHorizontalToolbar) {
  OpenBoth();
  Key(Popup2(), VK_LEFT);  // deeper popup: its parent closes its submenus
  EXPECT_EQ(Popup2(), nullptr);
  Key(Popup1(), VK_RIGHT);  // opens Recent again
  EXPECT_NE(Popup2(), nullptr);
  Key(Popup2(), VK_RIGHT);  // nothing to open: the toolbar moves on
  EXPECT_EQ(toolbar->Selected()->Item(), edit);
  Key(toolbar, VK_LEFT);
  EXPECT_EQ(toolbar->Selected()->Item(), file);
  Key(toolbar, VK_UP);
  ASSERT_NE(Popup1(), nullptr);
  Key(Popup1(), VK_LEFT);  // directly below the toolbar: the toolbar selects its previous
  EXPECT_EQ(toolbar->Selected()->Item(), edit);
}

TEST_F(Chain, UpDownInAVerticalToolbarMoveAndLeftRightOpen) {
  toolbar->SetOrientation(TDkOrientation::Vertical);
  toolbar->Select(toolbar->ViewerOf(file), false);
  Key(toolbar, VK_DOWN);
  EXPECT_EQ(toolbar->Selected()->Item(), edit);
  EXPECT_EQ(Popup1(), nullptr);
  Key(toolbar, VK_RIGHT);
  ASSERT_NE(Popup1(), nullptr);
  Key(Popup1(), VK_LEFT);  // vertical toolbar in the chain: the parent closes
  EXPECT_EQ(Popup1(), nullptr);
}

TEST_F(Chain, EnterOnADisabledItemEndsTheRunAndF1UsesTheNearestHelpContext) {
  OpenBoth();
  doc->SetEnabled(false);
  Key(Popup2(), VK_RETURN);
  EXPECT_EQ(toolbar->DoneAction().Kind, TDkDoneKind::Cancel);
  toolbar->DoneAction() = {};
  recent->SetHelpContext(42);
  Key(Popup2(), VK_F1);
  EXPECT_EQ(toolbar->DoneAction().Kind, TDkDoneKind::Help);
  EXPECT_EQ(toolbar->DoneAction().HelpContext, 42);
  toolbar->DoneAction() = {};
  doc->SetEnabled(true);
  Key(Popup2(), VK_RETURN);
  EXPECT_EQ(toolbar->DoneAction().Kind, TDkDoneKind::ClickItem);
  EXPECT_EQ(toolbar->DoneAction().ClickItem, doc);
}

// The menu runtime's loop stands in: it selects the second item and presses Enter.
void PressEnterOnSecond(TDkView& view, bool, bool, bool, bool) {
  EXPECT_TRUE(view.State() & vsModal);
  view.Select(view.Viewers(1), false);
  WORD key = VK_RETURN;
  view.KeyDown(key, 0);
}

TEST_F(Views, EnterModalRunsTheLoopAndThenTheDoneAction) {
  Add(root, "one");
  TTestItem* two = Add(root, "two");
  int clicks = 0;
  two->SetOnClick([&](cl::TObject*) { ++clicks; });
  TDkView* toolbar = MakeView(true);
  TDkModalLoop saved = ModalLoop();
  ModalLoop() = PressEnterOnSecond;
  EXPECT_EQ(toolbar->EnterModal(0), two);
  ModalLoop() = saved;
  EXPECT_FALSE(toolbar->State() & vsModal);
  EXPECT_EQ(toolbar->Selected(), nullptr);
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
  EXPECT_EQ(clicks, 1);  // the posted click
}

// ---- scrolling and the wheel ------------------------------------------------------------------

struct Scrolling : Views {
  TDkView* popup = nullptr;
  void SetUp() override {
    for (int i = 0; i < 20; ++i) Add(root, "Row");
    popup = MakeView(false);
    popup->MaximumHeight = 100;  // rows are 17 high
    popup->ValidatePositions();
  }
};

TEST_F(Scrolling, ScrollStepAndMakeVisible) {
  EXPECT_FALSE(popup->TopArrow());
  EXPECT_TRUE(popup->BottomArrow());
  // Rows end at 17, 34, ..., the first bottom below 81 is 85: offset 85 + 19 - 100 = 4.
  popup->ScrollStep(true);
  EXPECT_EQ(popup->ScrollOffset(), 4);
  EXPECT_TRUE(popup->TopArrow());
  popup->ScrollStep(false);
  EXPECT_EQ(popup->ScrollOffset(), 0);
  popup->Select(popup->Viewers(10), false);
  popup->MakeVisible();
  RECT r = popup->Viewers(10)->ItemRect;
  EXPECT_TRUE(popup->Viewers(10)->Show);
  EXPECT_EQ(r.bottom, 100 - 19);
}

TEST_F(Scrolling, WheelTable) {
  struct Case {
    int lines;
    std::vector<int> deltas;
    int offsetAfter;  // -1: moved, otherwise exact
    int accumulator;
  } cases[] = {
      {3, {-60}, 0, -60},         // nothing yet
      {3, {-60, -60}, -1, 0},     // one notch: three steps
      {3, {120}, 0, 0},           // up, with only a bottom arrow: nothing scrolls
      {0, {-120}, 0, 0},          // no wheel setting: ignored and cleared
      {200, {-120}, -1, 0},       // above 120 counts as 120
      {-1, {-120}, -1, 0},        // a page: the rows in sight (4 lines of 30)
  };
  for (auto& c : cases) {
    popup->ScrollStep(false);
    while (popup->TopArrow()) popup->ScrollStep(false);
    services.Lines = c.lines;
    for (int d : c.deltas) popup->MouseWheel(d, 0, 0);
    if (c.offsetAfter < 0) EXPECT_GT(popup->ScrollOffset(), 0) << c.lines;
    else EXPECT_EQ(popup->ScrollOffset(), c.offsetAfter) << c.lines;
    EXPECT_EQ(popup->WheelAccumulator(), c.accumulator) << c.lines;
    popup->MouseWheel(-popup->WheelAccumulator(), 0, 0);  // balance without moving
  }
}

}  // namespace
