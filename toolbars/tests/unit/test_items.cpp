// The item tree: children and their errors, listeners, change kinds and their relaying, resolved
// options, the group check, clicks and actions, the shortcut search and the end of a menu run.
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <stdexcept>

#include "classlib/forms.h"
#include "classlib/rtl.h"
#include "platform/sysqueries.h"
#include "support/itemfixtures.h"

using namespace dk;
using dktest::TRecorder;
using dktest::TTestItem;
using K = TItemChangeKind;

namespace {

struct Tree : testing::Test {
  std::unique_ptr<cl::TComponent, cl::TComponentDeleter> owner{new cl::TComponent(nullptr)};
  TDkRootItem* root = new TDkRootItem(owner.get());
  TTestItem* Make(const std::string& caption = "", TDkStyleFlags style = 0) {
    return new TTestItem(owner.get(), caption, style);
  }
};

TEST_F(Tree, InsertDeleteAndTheirErrors) {
  TTestItem* a = Make("a");
  TTestItem* b = Make("b");
  root->Add(a);
  EXPECT_THROW(root->Add(a), EDkItemError);
  try {
    root->Add(a);
  } catch (const EDkItemError& e) {
    EXPECT_STREQ(e.what(), "Toolbar item already inserted");
  }
  try {
    root->Insert(2, b);  // Count + 1
    FAIL();
  } catch (const EDkItemError& e) {
    EXPECT_STREQ(e.what(), "Toolbar item index out of range");
  }
  EXPECT_EQ(b->Parent(), nullptr);
  root->Insert(1, b);  // at Count: appends
  EXPECT_EQ(root->Items(1), b);
  EXPECT_THROW(root->Items(2), EDkItemError);
  EXPECT_THROW(root->Items(-1), EDkItemError);
  EXPECT_THROW(root->Delete(2), EDkItemError);
  root->Remove(a);
  EXPECT_EQ(root->Count(), 1);
  EXPECT_EQ(a->Parent(), nullptr);
  root->Remove(a);  // not a child: nothing
  EXPECT_EQ(root->IndexOf(b), 0);
}

TEST_F(Tree, InsertSendsBracketedChangesAndMoveKeepsOneBracket) {
  TRecorder rec;
  root->RegisterListener(&TRecorder::Callback, &rec);
  TTestItem* a = Make("a");
  root->Add(a);
  EXPECT_EQ(rec.Kinds(), (std::vector<K>{K::ChangeBeginUpdate, K::ChangeInserted, K::ChangeEndUpdate}));
  EXPECT_EQ(rec.Changes[1].Index, 0);
  EXPECT_EQ(rec.Changes[1].Item, a);
  root->Add(Make("b"));
  root->Add(Make("c"));
  rec.Changes.clear();
  root->Move(0, 2);
  EXPECT_EQ(root->Items(2), a);
  EXPECT_EQ(rec.Kinds(), (std::vector<K>{K::ChangeBeginUpdate, K::ChangeDeleting, K::ChangeBeginUpdate,
                                         K::ChangeInserted, K::ChangeEndUpdate, K::ChangeEndUpdate}));
  rec.Changes.clear();
  root->Move(1, 1);
  EXPECT_TRUE(rec.Changes.empty());
  EXPECT_THROW(root->Move(0, 3), EDkItemError);
  root->UnregisterListener(&TRecorder::Callback, &rec);
  EXPECT_EQ(root->ListenerCount(), 0);
}

TEST_F(Tree, SettersSendTheirKinds) {
  TRecorder rec;
  TTestItem* a = Make("a");
  root->Add(a);
  root->RegisterListener(&TRecorder::Callback, &rec);
  struct Case {
    const char* what;
    std::function<void()> change;
    std::vector<K> kinds;
  } cases[] = {
      {"caption", [&] { a->SetCaption("b"); }, {K::ChangeInvalidateResize}},
      {"same caption", [&] { a->SetCaption("b"); }, {}},
      {"image 3", [&] { a->SetImageIndex(3); }, {K::ChangeInvalidateResize}},
      {"image 3 to 4", [&] { a->SetImageIndex(4); }, {K::ChangeInvalidate}},
      {"image 4 to -1", [&] { a->SetImageIndex(-1); }, {K::ChangeInvalidateResize}},
      {"enabled", [&] { a->SetEnabled(false); }, {K::ChangeInvalidate}},
      {"visible", [&] { a->SetVisible(false); }, {K::ChangeInvalidateResize}},
      {"radio", [&] { a->SetRadioItem(true); }, {K::ChangeInvalidate}},
      {"display mode", [&] { a->SetDisplayMode(TDkItemDisplayMode::nbdmTextOnly); }, {K::ChangeInvalidateResize}},
      {"look option", [&] { a->SetOptions(dkoImageAboveCaption); }, {K::ChangeInvalidateResize}},
      {"other option", [&] { a->SetOptions(dkoImageAboveCaption | dkoShowHint); }, {}},
      {"name", [&] { a->SetName("Named"); }, {K::ChangeName}},
  };
  for (auto& c : cases) {
    rec.Changes.clear();
    c.change();
    EXPECT_EQ(rec.Kinds(), c.kinds) << c.what;
    for (auto& ch : rec.Changes) EXPECT_EQ(ch.Item, a) << c.what;
  }
  rec.Changes.clear();
  root->SetSubMenuImages(nullptr);  // unchanged: nothing
  EXPECT_TRUE(rec.Changes.empty());
  root->UnregisterListener(&TRecorder::Callback, &rec);
}

TEST_F(Tree, ImageListsRegisterAndTheirChangesReachTheListeners) {
  TRecorder rec;
  TTestItem* a = Make("a");
  root->Add(a);
  root->RegisterListener(&TRecorder::Callback, &rec);
  auto* list = new cl::TImageList(owner.get());
  a->SetImages(list);
  EXPECT_EQ(rec.Kinds(), (std::vector<K>{K::ChangeInvalidateResize}));
  rec.Changes.clear();
  list->SetWidth(24);  // size changed: a resize
  EXPECT_EQ(rec.Kinds(), (std::vector<K>{K::ChangeInvalidateResize}));
  rec.Changes.clear();
  root->SetSubMenuImages(list);
  EXPECT_EQ(rec.Kinds(), (std::vector<K>{K::ChangeSubmenuImages}));
  rec.Changes.clear();
  list->Free();  // both references go
  EXPECT_EQ(a->Images(), nullptr);
  EXPECT_EQ(root->SubMenuImages(), nullptr);
  root->UnregisterListener(&TRecorder::Callback, &rec);
}

TEST_F(Tree, GroupCheckUnchecksOnlyTheSameGroup) {
  TTestItem* g[3];
  for (auto*& i : g) {
    i = Make("g");
    i->SetGroupIndex(1);
    root->Add(i);
  }
  TTestItem* zero[2] = {Make("z"), Make("z")};
  for (auto* z : zero) {
    root->Add(z);
    z->SetChecked(true);
  }
  g[0]->SetChecked(true);
  g[1]->SetChecked(true);
  EXPECT_FALSE(g[0]->Checked());
  g[2]->SetChecked(true);
  EXPECT_FALSE(g[1]->Checked());
  EXPECT_TRUE(g[2]->Checked());
  EXPECT_TRUE(zero[0]->Checked() && zero[1]->Checked());
  // Moving a checked item into the group unchecks the group's others.
  zero[0]->SetGroupIndex(1);
  EXPECT_FALSE(g[2]->Checked());
  EXPECT_TRUE(zero[0]->Checked());
}

TEST_F(Tree, ResolvedOptionsAreInheritedNormalisedAndMasked) {
  TTestItem* parent = Make("p");
  TTestItem* child = Make("c");
  TTestItem* grandchild = Make("g");
  root->Add(parent);
  parent->Add(child);
  child->Add(grandchild);
  parent->SetOptions(dkoDefault | dkoShowHint);
  EXPECT_EQ(child->ResolvedOptions(), dkoShowHint);
  EXPECT_EQ(grandchild->ResolvedOptions(), dkoShowHint);
  child->SetOptions(dkoToolbarSize);
  EXPECT_EQ(child->Options(), 0);
  child->SetOptions(dkoToolbarSize | dkoToolbarStyle);
  EXPECT_EQ(child->ResolvedOptions(), dkoShowHint | dkoToolbarSize | dkoToolbarStyle);
  child->SetMaskOptions(dkoShowHint);
  EXPECT_EQ(child->ResolvedOptions(), dkoToolbarSize | dkoToolbarStyle);
  grandchild->SetInheritOptions(false);
  EXPECT_EQ(grandchild->ResolvedOptions(), 0);
  grandchild->SetInheritOptions(true);
  EXPECT_EQ(grandchild->ResolvedOptions(), dkoToolbarSize | dkoToolbarStyle);
  // A child inserted later takes the parent's options at once.
  TTestItem* late = Make("l");
  parent->Add(late);
  EXPECT_EQ(late->ResolvedOptions(), dkoShowHint);
}

// A listener that unregisters itself while it is called: the next one is called once.
struct TSelfRemover {
  TDkCustomItem* item;
  int calls = 0;
  static void Callback(void* t, TDkCustomItem*, bool, TItemChangeKind, int, TDkCustomItem*) {
    auto* s = static_cast<TSelfRemover*>(t);
    ++s->calls;
    s->item->UnregisterListener(&TSelfRemover::Callback, s);
  }
};

TEST_F(Tree, ListenersAreCountedAndMayUnregisterWhileCalled) {
  TRecorder first, last;
  TSelfRemover remover{root};
  root->RegisterListener(&TRecorder::Callback, &first);
  root->RegisterListener(&TSelfRemover::Callback, &remover);
  root->RegisterListener(&TRecorder::Callback, &last);
  root->RegisterListener(&TRecorder::Callback, &last);  // counted, not doubled
  EXPECT_EQ(root->ListenerCount(), 3);
  root->NotifyChange(K::ChangeInvalidate, -1, nullptr);
  EXPECT_EQ(first.Changes.size(), 1u);
  EXPECT_EQ(remover.calls, 1);
  EXPECT_EQ(last.Changes.size(), 1u);
  EXPECT_EQ(root->ListenerCount(), 2);
  root->UnregisterListener(&TRecorder::Callback, &last);
  EXPECT_EQ(root->ListenerCount(), 2);  // one count left
  root->UnregisterListener(&TRecorder::Callback, &last);
  root->UnregisterListener(&TRecorder::Callback, &first);
  EXPECT_EQ(root->ListenerCount(), 0);
}

TEST_F(Tree, ChangesAreRelayedThroughEmbeddedGroupsToDepthTenAndThroughLinkParents) {
  // A chain of 12 embedded groups under root; a change at the bottom.
  std::vector<TTestItem*> chain;
  TDkCustomItem* up = root;
  for (int i = 0; i < 12; ++i) {
    TTestItem* g = Make("g", tbisEmbedGroup);
    up->Add(g);
    chain.push_back(g);
    up = g;
  }
  std::vector<TRecorder> recs(13);
  root->RegisterListener(&TRecorder::Callback, &recs[0]);
  for (int i = 0; i < 12; ++i) chain[i]->RegisterListener(&TRecorder::Callback, &recs[i + 1]);
  chain[11]->NotifyChange(K::ChangeInvalidate, -1, nullptr);
  ASSERT_EQ(recs[12].Changes.size(), 1u);
  EXPECT_FALSE(recs[12].Changes[0].Relayed);
  // Depth 0 is chain[11]; relays go up to depth 11 (chain[0]); root at depth 12 hears nothing.
  EXPECT_EQ(recs[1].Changes.size(), 1u);
  EXPECT_TRUE(recs[1].Changes[0].Relayed);
  EXPECT_EQ(recs[1].Changes[0].Ancestor, chain[11]);
  EXPECT_TRUE(recs[0].Changes.empty());
  for (int i = 0; i < 12; ++i) chain[i]->UnregisterListener(&TRecorder::Callback, &recs[i + 1]);
  root->UnregisterListener(&TRecorder::Callback, &recs[0]);

  // A link parent hears what happens on the item it links to.
  TTestItem* target = Make("t");
  TTestItem* linker = Make("l");
  linker->SetLinkSubitems(target);
  EXPECT_EQ(target->LinkParentCount(), 1);
  TRecorder heard;
  linker->RegisterListener(&TRecorder::Callback, &heard);
  target->Add(Make("x"));
  EXPECT_EQ(heard.Kinds(), (std::vector<K>{K::ChangeBeginUpdate, K::ChangeInserted, K::ChangeEndUpdate}));
  EXPECT_EQ(heard.Changes[1].Ancestor, target);
  EXPECT_TRUE(heard.Changes[1].Relayed);
  linker->SetLinkSubitems(linker);  // itself counts as none
  EXPECT_EQ(linker->LinkSubitems(), nullptr);
  EXPECT_EQ(target->LinkParentCount(), 0);
  linker->SetLinkSubitems(target);
  target->Free();  // the link goes with its target
  EXPECT_EQ(linker->LinkSubitems(), nullptr);
  linker->UnregisterListener(&TRecorder::Callback, &heard);
}

TEST_F(Tree, CaptionTabAndShortcutLabel) {
  struct Case {
    const char* caption;
    cl::TShortCut sc;
    const char* label;
  } cases[] = {
      {"Open\tCtrl+Shift+O", 0, "Ctrl+Shift+O"},
      {"Open\t", cl::scCtrl | 'O', "Ctrl+O"},
      {"Open", cl::scCtrl | 'O', "Ctrl+O"},
      {"Open", 0, ""},
  };
  for (auto& c : cases) {
    TTestItem* i = Make(c.caption);
    i->SetShortCut(c.sc);
    EXPECT_EQ(i->ShortcutLabel(), c.label) << c.caption;
  }
}

TEST_F(Tree, FindItemByShortcutFollowsLinksAndStopsAfterTwentyFiveHops) {
  TTestItem* menu = Make("menu");
  TTestItem* deep = Make("deep");
  deep->SetShortCut(cl::scCtrl | 'S');
  root->Add(menu);
  menu->Add(deep);
  TDkCustomItem* path = nullptr;
  EXPECT_EQ(root->FindItemByShortcut(cl::scCtrl | 'S', path), deep);
  EXPECT_EQ(path, menu);
  EXPECT_EQ(menu->FindItemByShortcut(cl::scCtrl | 'S', path), deep);
  EXPECT_EQ(path, nullptr);

  // Two items linking to each other: the search ends.
  TTestItem* a = Make("a");
  TTestItem* b = Make("b");
  TTestItem* ca = Make("ca");
  TTestItem* cb = Make("cb");
  a->Add(ca);
  b->Add(cb);
  ca->SetLinkSubitems(b);
  cb->SetLinkSubitems(a);
  EXPECT_EQ(a->FindItemByShortcut(cl::scCtrl | 'Q', path), nullptr);
}

struct ShortcutKeys : Tree {
  TTestItem* menu = Make("&File", tbisSubmenu);
  TTestItem* target = Make("&Save");
  int clicks = 0, popups = 0;
  void SetUp() override {
    root->Add(menu);
    menu->Add(target);
    target->SetShortCut(cl::ShortCut('S', 0));
    target->SetOnClick([this](cl::TObject*) { ++clicks; });
  }
  bool Press() { return root->HandleShortcutKey('S', 0); }
};

TEST_F(ShortcutKeys, PopupHandlersRefreshTheItemsFirst) {
  menu->OnPopup = [&](TDkCustomItem*, bool) { ++popups; };
  EXPECT_TRUE(Press());
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(popups, 1);

  menu->OnPopup = [&](TDkCustomItem*, bool) { target->SetEnabled(false); };
  EXPECT_FALSE(Press());
  EXPECT_EQ(clicks, 1);
  target->SetEnabled(true);

  // A handler that makes the target again: found again and clicked.
  menu->OnPopup = [&](TDkCustomItem*, bool) {
    menu->Remove(target);
    menu->Add(target);
  };
  EXPECT_TRUE(Press());
  EXPECT_EQ(clicks, 2);
}

TEST_F(ShortcutKeys, AHandlerThatKeepsMovingTheItemEndsAfterTenRestarts) {
  TTestItem* other = Make("&Edit", tbisSubmenu);
  root->Add(other);
  int moves = 0;
  auto flip = [&](TDkCustomItem*, bool) {
    ++moves;
    TDkCustomItem* from = target->Parent();
    from->Remove(target);
    (from == menu ? other : menu)->Add(target);
  };
  menu->OnPopup = flip;
  other->OnPopup = flip;
  EXPECT_FALSE(Press());
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(moves, 11);
}

TEST_F(ShortcutKeys, AThrowingHandlerIsShownAndTheWalkGoesOn) {
  std::string shown;
  cl::Application()->OnException = [&](cl::TObject*, const std::exception& e) { shown = e.what(); };
  menu->OnPopup = [](TDkCustomItem*, bool) { throw std::runtime_error("popup failed"); };
  EXPECT_TRUE(Press());
  EXPECT_EQ(shown, "popup failed");
  EXPECT_EQ(clicks, 1);
  cl::Application()->OnException = nullptr;
}

struct Actions : Tree {
  cl::TAction* action = new cl::TAction(owner.get());
  int executed = 0, clicked = 0;
  void SetUp() override {
    action->SetCaption("Act");
    action->SetHint("Do it");
    action->SetImageIndex(2);
    action->OnExecute = [this](cl::TObject*) { ++executed; };
  }
};

TEST_F(Actions, ApplyActionCopiesAndLinkedSettersWriteThrough) {
  TTestItem* i = Make();
  root->Add(i);
  i->SetAction(action);
  EXPECT_EQ(i->Caption(), "Act");
  EXPECT_EQ(i->Hint(), "Do it");
  EXPECT_EQ(i->ImageIndex(), 2);
  action->SetCaption("Changed");
  EXPECT_EQ(i->Caption(), "Changed");
  i->SetCaption("Mine");  // no longer linked
  action->SetCaption("Again");
  EXPECT_EQ(i->Caption(), "Again");  // the action's change applies everything again
  i->Click();
  EXPECT_EQ(executed, 1);
  // Its own OnClick beats the action's.
  i->SetOnClick([this](cl::TObject*) { ++clicked; });
  i->Click();
  EXPECT_EQ(clicked, 1);
  EXPECT_EQ(executed, 1);
  action->Free();
  EXPECT_EQ(i->Action(), nullptr);
}

TEST_F(Actions, LoadedKeepsValuesThatDifferFromTheDefaults) {
  TTestItem* i = Make("Own");
  i->SetAction(action);
  i->SetCaption("Own");
  i->Loaded();
  EXPECT_EQ(i->Caption(), "Own");
  EXPECT_EQ(i->ImageIndex(), 2);
}

TEST_F(Actions, AutoCheckTogglesOnlyWhenNotLinkedToTheAction) {
  TTestItem* plain = Make("p");
  plain->SetAutoCheck(true);
  plain->Click();
  EXPECT_TRUE(plain->Checked());
  plain->SetEnabled(false);
  plain->Click();
  EXPECT_TRUE(plain->Checked());  // disabled: nothing

  action->SetAutoCheck(true);
  TTestItem* linked = Make("l");
  linked->SetAction(action);
  EXPECT_TRUE(linked->AutoCheck());
  EXPECT_TRUE(linked->ActionLink()->IsAutoCheckLinked());
  linked->Click();  // the action toggles its own check, which reaches the item
  EXPECT_TRUE(action->Checked());
  EXPECT_TRUE(linked->Checked());
  action->SetAutoCheck(false);  // linked: written through
  EXPECT_FALSE(linked->AutoCheck());
  linked->SetAutoCheck(true);  // now its own: the item toggles itself
  EXPECT_FALSE(linked->ActionLink()->IsAutoCheckLinked());
  linked->Click();
  EXPECT_FALSE(linked->Checked());
}

TEST_F(Tree, ControlItemFreesItsControlUnlessKept) {
  auto* c1 = new cl::TCustomControl(owner.get());
  auto* c2 = new cl::TCustomControl(owner.get());
  c1->SetName("Gone");
  c2->SetName("Kept");
  int before = owner->ComponentCount();
  auto* freeing = new TDkControlItem(owner.get(), c1);
  auto* keeping = new TDkControlItem(owner.get(), c2);
  keeping->DontFreeControl = true;
  EXPECT_EQ(freeing->Control(), c1);
  EXPECT_FALSE(freeing->StyleFlags() & tbisSelectable);
  EXPECT_TRUE(freeing->StyleFlags() & tbisClicksTransparent);
  freeing->Free();
  keeping->Free();
  EXPECT_EQ(owner->ComponentCount(), before - 1);
  EXPECT_EQ(owner->FindComponent("Gone"), nullptr);
  EXPECT_EQ(owner->FindComponent("Kept"), c2);
}

TEST(SeparatorItem, StyleAndBlank) {
  TDkSeparatorItem sep(nullptr);
  EXPECT_EQ(sep.StyleFlags(), tbisSeparator | tbisClicksTransparent);
  TDkRootItem root(nullptr);
  EXPECT_EQ(root.StyleFlags(), kDefaultStyle);
  EXPECT_EQ(root.ImageIndex(), -1);
  EXPECT_TRUE(root.Enabled() && root.Visible() && root.InheritOptions());
}

// ---- the end of a run ------------------------------------------------------------------------

struct DoneActions : Tree {
  std::vector<std::string> played;
  dk::TSoundPlayer saved = SoundPlayer();
  static std::vector<std::string>* sink;
  void SetUp() override {
    sink = &played;
    SoundPlayer() = [](const char* alias) { sink->push_back(alias); };
  }
  void TearDown() override { SoundPlayer() = saved; }
};
std::vector<std::string>* DoneActions::sink = nullptr;

void RunPostedMessages() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
}

TEST_F(DoneActions, ClickPostsAndPlaysTheCommandSoundOnlyWhenAsked) {
  int clicks = 0;
  TTestItem* i = Make("i");
  i->SetOnClick([&](cl::TObject*) { ++clicks; });
  TDkDoneAction done{TDkDoneKind::ClickItem, i, false};
  EXPECT_EQ(RunDoneAction(done, true), i);  // only the item: nothing posted
  RunPostedMessages();
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(RunDoneAction(done, false), i);
  EXPECT_EQ(clicks, 0);  // not yet: deferred
  RunPostedMessages();
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(played.empty());
  done.Sound = true;
  {
    dk::TQueriesOverride queries;
    queries->Version = [] { return dk::TOsVersion{true, 6, 1}; };
    queries->ReadUserValue = [](const char*, const char*, void*, DWORD) {
      return dk::TUserValue{ERROR_FILE_NOT_FOUND, REG_NONE, 0};
    };
    RunDoneAction(done, true);  // no scheme sound: silent
    EXPECT_TRUE(played.empty());
    queries->ReadUserValue = [](const char* key, const char*, void* buffer, DWORD) {
      EXPECT_STREQ(key, "AppEvents\\Schemes\\Apps\\.Default\\MenuCommand\\.Current");
      static_cast<char*>(buffer)[0] = 'x';
      return dk::TUserValue{ERROR_SUCCESS, REG_SZ, 2};
    };
    RunDoneAction(done, true);
    EXPECT_EQ(played, (std::vector<std::string>{"MenuCommand"}));
    done.Sound = false;
    RunDoneAction(done, true);  // not from a popup: silent
    EXPECT_EQ(played.size(), 1u);
  }
  EXPECT_EQ(RunDoneAction(TDkDoneAction{TDkDoneKind::Cancel}, false), nullptr);
}

WPARAM g_command = 0;
LPARAM g_key = 0;
LRESULT CALLBACK SysCommandProc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  if (m == WM_SYSCOMMAND) {
    g_command = wp;
    g_key = lp;
    return 0;
  }
  return DefWindowProcA(w, m, wp, lp);
}

TEST_F(DoneActions, SystemMenuKeyIsSentToTheWindow) {
  WNDCLASSA wc{};
  wc.lpfnWndProc = SysCommandProc;
  wc.lpszClassName = "DoneTestWindow";
  wc.hInstance = GetModuleHandleA(nullptr);
  RegisterClassA(&wc);
  HWND wnd = CreateWindowExA(0, "DoneTestWindow", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, wc.hInstance, nullptr);
  TDkDoneAction done;
  done.Kind = TDkDoneKind::SystemMenuKey;
  done.Window = wnd;
  done.Key = 'f';
  EXPECT_EQ(RunDoneAction(done, false), nullptr);
  EXPECT_EQ(g_command, static_cast<WPARAM>(SC_KEYMENU));
  EXPECT_EQ(g_key, 'f');
  DestroyWindow(wnd);
}

// ---- deferred clicks -------------------------------------------------------------------------

TEST(DeferredClicks, AClickForAnItemFreedBeforeTheMessageRunsNothingAndKeepsItsSlot) {
  auto* owner = new cl::TComponent(nullptr);
  int clicks = 0;
  auto* keep = new TTestItem(owner, "keep");
  auto* gone = new TTestItem(owner, "gone");
  gone->SetOnClick([&](cl::TObject*) { ++clicks; });
  PostClick(gone);
  ASSERT_NE(DeferredClickWindow(), nullptr);
  ASSERT_EQ(PendingClickSlots().size(), 1u);
  gone->Free();
  EXPECT_EQ(PendingClickSlots()[0], kCancelledSlot);
  int keepClicks = 0;
  keep->SetOnClick([&](cl::TObject*) { ++keepClicks; });
  PostClick(keep);  // the cancelled slot is not reused
  ASSERT_EQ(PendingClickSlots().size(), 2u);
  EXPECT_EQ(PendingClickSlots()[1], keep);
  RunPostedMessages();
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(keepClicks, 1);
  EXPECT_TRUE(PendingClickSlots().empty());
  int live = LiveCount();
  owner->Free();
  EXPECT_EQ(LiveCount(), live - 1);
  if (LiveCount() == 0) EXPECT_EQ(DeferredClickWindow(), nullptr);
}

}  // namespace
