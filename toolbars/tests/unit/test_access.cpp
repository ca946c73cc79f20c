// The accessibility objects over window-less views: names with accelerators and shortcut texts,
// keyboard shortcuts, roles, state bits, the children that count, navigation, the detached and
// bad-child answers, errors raised inside, and no objects without the accessibility library.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "access/dkacc.h"
#include "classlib/forms.h"
#include "platform/sysqueries.h"
#include "support/itemfixtures.h"
#include "toolbars/framework.h"

using namespace dk;
using dktest::TFakeMetrics;
using dktest::TFakeServices;
using dktest::TTestItem;

namespace {

VARIANT Child(long id) {
  VARIANT v;
  VariantInit(&v);
  v.vt = VT_I4;
  v.lVal = id;
  return v;
}
const VARIANT kSelf = Child(CHILDID_SELF);

std::string Narrow(BSTR b) {
  if (!b) return "<null>";
  int n = WideCharToMultiByte(CP_ACP, 0, b, static_cast<int>(SysStringLen(b)), nullptr, 0, nullptr, nullptr);
  std::string s(static_cast<size_t>(n), '\0');
  WideCharToMultiByte(CP_ACP, 0, b, static_cast<int>(SysStringLen(b)), s.data(), n, nullptr, nullptr);
  SysFreeString(b);
  return s;
}

// A string answer as "text" or "S_FALSE" (and the code when it is neither).
std::string Text(HRESULT (STDMETHODCALLTYPE IAccessible::*method)(VARIANT, BSTR*), IAccessible* o) {
  BSTR b = nullptr;
  HRESULT hr = (o->*method)(kSelf, &b);
  if (hr == S_FALSE) return b ? "S_FALSE with text" : "S_FALSE";
  if (hr != S_OK) return "hr " + std::to_string(static_cast<long>(hr));
  return Narrow(b);
}
std::string Name(IAccessible* o) { return Text(&IAccessible::get_accName, o); }
std::string Shortcut(IAccessible* o) { return Text(&IAccessible::get_accKeyboardShortcut, o); }
std::string Action(IAccessible* o) { return Text(&IAccessible::get_accDefaultAction, o); }

long IntAnswer(HRESULT (STDMETHODCALLTYPE IAccessible::*method)(VARIANT, VARIANT*), IAccessible* o) {
  VARIANT v;
  VariantInit(&v);
  EXPECT_EQ((o->*method)(kSelf, &v), S_OK);
  EXPECT_EQ(v.vt, VT_I4);
  return v.lVal;
}
long Role(IAccessible* o) { return IntAnswer(&IAccessible::get_accRole, o); }
long State(IAccessible* o) { return IntAnswer(&IAccessible::get_accState, o); }

// The object a dispatch answer holds (one reference released).
IAccessible* Held(IDispatch* d) {
  if (!d) return nullptr;
  IAccessible* a = nullptr;
  d->QueryInterface(kIID_IAccessible, reinterpret_cast<void**>(&a));
  d->Release();
  if (a) a->Release();  // the view or the viewer keeps its own reference
  return a;
}
IAccessible* Held(const VARIANT& v) { return v.vt == VT_DISPATCH ? Held(v.pdispVal) : nullptr; }

// A viewer whose role comes from the test, or that raises.
class TRoleViewer : public TDkItemViewer {
 public:
  using TDkItemViewer::TDkItemViewer;
  int Role = 58;
  bool Raise = false;
  bool Alone = false;
  int AccessibleRole() override {
    if (Raise) throw std::runtime_error("inside");
    return Role;
  }
  bool CaptionStandsAlone() const override { return Alone; }
  bool AccessibleValue(std::string& v) override {
    v = "42";
    return Role == 58;
  }
};
class TRoleItem : public TTestItem {
 public:
  using TTestItem::TTestItem;
  std::unique_ptr<TDkItemViewer> CreateViewer(TDkView* view, int level) override {
    return std::make_unique<TRoleViewer>(view, this, level);
  }
};

// A submenu item whose popup is a window-less view.
class TPopupItem : public TTestItem {
 public:
  TPopupItem(cl::TComponent* owner, const std::string& caption) : TTestItem(owner, caption, tbisSubmenu) {}
  TDkView* Opened = nullptr;
  TDkPopupWindowBase* OpenPopup(TDkView* parentView, TDkItemViewer* parentViewer, bool, bool, bool, POINT,
                                int) override {
    auto* view = new TDkView(nullptr, parentView, this, nullptr, false, false, false);
    view->Services = parentView->Services;
    view->SetMetrics(Metrics);
    parentView->SetOpenPopup(parentViewer, view, nullptr);
    Opened = view;
    return nullptr;
  }
  TFakeMetrics* Metrics = nullptr;
};

struct Access : testing::Test {
  std::unique_ptr<cl::TComponent, cl::TComponentDeleter> owner{new cl::TComponent(nullptr)};
  TDkRootItem* root = new TDkRootItem(owner.get());
  TFakeMetrics metrics;
  TFakeServices services;
  std::unique_ptr<TDkView, cl::TComponentDeleter> view;

  void SetUp() override { ASSERT_TRUE(AccessibilityAvailable()); }
  TDkView& MakeView(bool toolbar, unsigned char style = 0) {
    view.reset(new TDkView(nullptr, nullptr, root, nullptr, toolbar, false, true));
    view->Services = &services;
    view->SetMetrics(&metrics);
    view->SetStyle(style);
    view->ValidatePositions();
    return *view;
  }
  TTestItem* Add(const std::string& caption, TDkStyleFlags style = 0) {
    auto* i = new TTestItem(owner.get(), caption, style);
    root->Add(i);
    return i;
  }
  IAccessible* Of(TDkCustomItem* item) { return view->ViewerOf(item)->AccObject(); }
  IAccessible* ViewObject() { return view->AccObject(); }
};

TEST_F(Access, NamesCarryTheShortcutTextAndKeyboardShortcutsTheAccelerator) {
  auto* file = new TPopupItem(owner.get(), "&File\tCtrl+F");
  root->Add(file);
  TTestItem* open = Add("&Open");
  open->SetShortCut(static_cast<cl::TShortCut>(0x4000 | 'O'));
  TTestItem* plain = Add("Plain");
  TTestItem* amp = Add("Fish && &Chips");
  TTestItem* doubled = Add("&&Both");
  auto* alone = new TRoleItem(owner.get(), "Al&one\tF5");
  root->Add(alone);
  const std::string alt = AltKeyName();
  ASSERT_FALSE(alt.empty());
  struct Case {
    bool popup;
    TDkCustomItem* item;
    std::string name, shortcut;
  };
  const Case cases[] = {
      {false, file, "File\tCtrl+F", alt + "+f"},     {false, open, "Open\tCtrl+O", alt + "+o"},
      {false, plain, "Plain", "S_FALSE"},             {false, amp, "Fish & Chips", alt + "+c"},
      {false, doubled, "&Both", "S_FALSE"},           {true, file, "File\tCtrl+F", "f"},
      {true, open, "Open\tCtrl+O", "o"},              {true, amp, "Fish & Chips", "c"},
  };
  for (bool popup : {false, true}) {
    MakeView(!popup, popup ? 0 : vstMenuBar);
    static_cast<TRoleViewer*>(view->ViewerOf(alone))->Alone = true;
    EXPECT_EQ(Name(Of(alone)), "Alone");
    static_cast<TRoleViewer*>(view->ViewerOf(alone))->Alone = false;
    EXPECT_EQ(Name(Of(alone)), "Alone\tF5");
    for (const Case& c : cases) {
      if (c.popup != popup) continue;
      EXPECT_EQ(Name(Of(c.item)), c.name) << c.name;
      EXPECT_EQ(Shortcut(Of(c.item)), c.shortcut) << c.name;
    }
  }
  // The menu bar answers the Alt key's name; a toolbar and a popup have none.
  MakeView(true, vstMenuBar);
  EXPECT_EQ(Shortcut(ViewObject()), alt);
  MakeView(true);
  EXPECT_EQ(Shortcut(ViewObject()), "S_FALSE");
  MakeView(false);
  EXPECT_EQ(Shortcut(ViewObject()), "S_FALSE");
}

TEST_F(Access, RolesOfViewsAndViewers) {
  TTestItem* button = Add("Button");
  auto* sub = new TPopupItem(owner.get(), "Sub");
  root->Add(sub);
  auto* sep = new TDkSeparatorItem(owner.get());
  root->Add(sep);
  auto* control = new TDkControlItem(owner.get());
  root->Add(control);
  auto* grid = new TRoleItem(owner.get(), "Grid");
  root->Add(grid);
  struct Case {
    bool toolbar;
    unsigned char style;
    long view, button, sub;
  };
  const Case cases[] = {
      {true, 0, ROLE_SYSTEM_TOOLBAR, ROLE_SYSTEM_PUSHBUTTON, ROLE_SYSTEM_BUTTONMENU},
      {true, vstMenuBar, ROLE_SYSTEM_MENUBAR, ROLE_SYSTEM_MENUITEM, ROLE_SYSTEM_MENUITEM},
      {false, 0, ROLE_SYSTEM_MENUPOPUP, ROLE_SYSTEM_MENUITEM, ROLE_SYSTEM_MENUITEM},
  };
  for (const Case& c : cases) {
    MakeView(c.toolbar, c.style);
    EXPECT_EQ(Role(ViewObject()), c.view);
    EXPECT_EQ(Role(Of(button)), c.button);
    EXPECT_EQ(Role(Of(sub)), c.sub);
    EXPECT_EQ(Role(Of(sep)), ROLE_SYSTEM_SEPARATOR);
    EXPECT_EQ(Role(Of(control)), ROLE_SYSTEM_CLIENT);
    EXPECT_EQ(Role(Of(grid)), ROLE_SYSTEM_BUTTONDROPDOWNGRID);  // what the viewer reports
  }
  // A chevron popup's view is a toolbar and a popup: a menu popup.
  MakeView(true);
  view->SetToolbarFlags(true, true);
  EXPECT_EQ(Role(ViewObject()), ROLE_SYSTEM_MENUPOPUP);
  EXPECT_EQ(State(ViewObject()), 0);
}

TEST_F(Access, StateBits) {
  TTestItem* plain = Add("Plain");
  TTestItem* disabled = Add("Disabled");
  disabled->SetEnabled(false);
  TTestItem* checked = Add("Checked");
  checked->SetChecked(true);
  auto* sub = new TPopupItem(owner.get(), "Sub");
  root->Add(sub);
  auto* sep = new TDkSeparatorItem(owner.get());
  root->Add(sep);
  TTestItem* last = Add("Last");
  TTestItem* hidden = Add("Hidden");
  hidden->SetVisible(false);
  MakeView(false);
  // Window-less: never focusable.
  struct Case {
    TDkCustomItem* item;
    long state;
  };
  const Case idle[] = {
      {plain, 0},
      {disabled, STATE_SYSTEM_UNAVAILABLE},
      {checked, STATE_SYSTEM_CHECKED},
      {sub, STATE_SYSTEM_HASPOPUP},
      {sep, STATE_SYSTEM_UNAVAILABLE},
      {last, 0},
      {hidden, STATE_SYSTEM_INVISIBLE},
  };
  for (const Case& c : idle) EXPECT_EQ(State(Of(c.item)), c.state) << c.item->Caption();
  // Off the edge counts as not shown; clipped counts as shown.
  view->ViewerOf(plain)->OffEdge = true;
  view->ViewerOf(plain)->Show = false;
  EXPECT_EQ(State(Of(plain)), STATE_SYSTEM_INVISIBLE);
  view->ViewerOf(plain)->Show = false;
  view->ViewerOf(plain)->OffEdge = false;
  view->ViewerOf(plain)->Clipped = true;
  EXPECT_EQ(State(Of(plain)), 0);

  view->Select(view->ViewerOf(disabled), false);
  EXPECT_EQ(State(Of(disabled)), STATE_SYSTEM_HOTTRACKED | STATE_SYSTEM_UNAVAILABLE);
  view->SetStateBits(vsModal, 0);
  EXPECT_EQ(State(Of(disabled)), STATE_SYSTEM_HOTTRACKED | STATE_SYSTEM_FOCUSED | STATE_SYSTEM_UNAVAILABLE);
  EXPECT_EQ(State(Of(last)), 0);
  // The focus: the selected viewer of a view in its menu loop.
  VARIANT focus;
  EXPECT_EQ(Of(disabled)->get_accFocus(&focus), S_OK);
  EXPECT_EQ(focus.vt, VT_I4);
  EXPECT_EQ(Of(last)->get_accFocus(&focus), S_FALSE);
  EXPECT_EQ(focus.vt, VT_EMPTY);
  view->SetStateBits(0, vsModal);
  EXPECT_EQ(Of(disabled)->get_accFocus(&focus), S_FALSE);
  // Without a focusable window nothing is available for action.
  EXPECT_EQ(Action(Of(last)), "S_FALSE");
  EXPECT_EQ(Of(last)->accDoDefaultAction(kSelf), E_FAIL);
  EXPECT_EQ(Of(last)->accSelect(SELFLAG_TAKEFOCUS, kSelf), E_FAIL);
  EXPECT_EQ(Of(last)->accSelect(SELFLAG_TAKESELECTION, kSelf), E_INVALIDARG);
}

TEST_F(Access, ChildrenAreTheShownOffEdgeAndClippedViewers) {
  std::vector<TTestItem*> items;
  for (int i = 0; i < 5; ++i) items.push_back(Add("Item " + std::to_string(i)));
  MakeView(true);
  struct Case {
    bool show, offEdge, clipped;
  };
  const Case flags[] = {{true, false, false}, {false, true, false}, {false, false, false},
                        {false, false, true}, {false, false, false}};
  for (int i = 0; i < 5; ++i) {
    TDkItemViewer* v = view->ViewerOf(items[i]);
    v->Show = flags[i].show;
    v->OffEdge = flags[i].offEdge;
    v->Clipped = flags[i].clipped;
  }
  IAccessible* o = ViewObject();
  long count = -1;
  ASSERT_EQ(o->get_accChildCount(&count), S_OK);
  EXPECT_EQ(count, 3);
  const TTestItem* expected[] = {items[0], items[1], items[3]};
  for (long n = 1; n <= 3; ++n) {
    IDispatch* d = nullptr;
    ASSERT_EQ(o->get_accChild(Child(n), &d), S_OK);
    EXPECT_EQ(Held(d), Of(const_cast<TTestItem*>(expected[n - 1]))) << n;
  }
  IDispatch* d = reinterpret_cast<IDispatch*>(1);
  EXPECT_EQ(o->get_accChild(Child(4), &d), E_INVALIDARG);
  EXPECT_EQ(d, nullptr);
  EXPECT_EQ(o->get_accChild(Child(-1), &d), E_INVALIDARG);
  ASSERT_EQ(o->get_accChild(kSelf, &d), S_OK);
  EXPECT_EQ(Held(d), o);

  // Navigation: first and last child of the view; neighbours skip viewers that do not count.
  VARIANT end;
  ASSERT_EQ(o->accNavigate(NAVDIR_FIRSTCHILD, kSelf, &end), S_OK);
  EXPECT_EQ(Held(end), Of(items[0]));
  ASSERT_EQ(o->accNavigate(NAVDIR_LASTCHILD, kSelf, &end), S_OK);
  EXPECT_EQ(Held(end), Of(items[3]));
  EXPECT_EQ(o->accNavigate(NAVDIR_NEXT, kSelf, &end), S_FALSE);
  struct Nav {
    int from;
    long direction;
    int to;  // -1: nothing
  };
  const Nav navs[] = {{1, NAVDIR_NEXT, 3},     {1, NAVDIR_DOWN, 3},    {1, NAVDIR_RIGHT, 3},
                      {3, NAVDIR_PREVIOUS, 1}, {3, NAVDIR_UP, 1},      {3, NAVDIR_LEFT, 1},
                      {3, NAVDIR_NEXT, -1},    {0, NAVDIR_PREVIOUS, -1}, {0, NAVDIR_FIRSTCHILD, -1}};
  for (const Nav& n : navs) {
    HRESULT hr = Of(items[n.from])->accNavigate(n.direction, kSelf, &end);
    if (n.to < 0) {
      EXPECT_EQ(hr, S_FALSE) << n.from << " " << n.direction;
      EXPECT_EQ(end.vt, VT_EMPTY);
    } else {
      EXPECT_EQ(hr, S_OK);
      EXPECT_EQ(Held(end), Of(items[n.to])) << n.from << " " << n.direction;
    }
  }
  // An item viewer without an open submenu has no children.
  EXPECT_EQ(Of(items[0])->get_accChildCount(&count), S_OK);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(Of(items[0])->get_accChild(Child(1), &d), E_INVALIDARG);
  // Its parent is the view's object.
  ASSERT_EQ(Of(items[0])->get_accParent(&d), S_OK);
  EXPECT_EQ(Held(d), o);
}

TEST_F(Access, AnOpenSubmenuIsTheViewersChildAndNamedAfterIt) {
  auto* file = new TPopupItem(owner.get(), "&File");
  file->Metrics = &metrics;
  root->Add(file);
  auto* open = new TTestItem(owner.get(), "&Open...");
  file->Add(open);
  MakeView(true, vstMenuBar);
  view->Select(view->ViewerOf(file), false);
  ASSERT_TRUE(view->OpenSubmenu(false));
  IAccessible* fileObject = Of(file);
  long count = 0;
  EXPECT_EQ(fileObject->get_accChildCount(&count), S_OK);
  EXPECT_EQ(count, 1);
  IDispatch* d = nullptr;
  ASSERT_EQ(fileObject->get_accChild(Child(1), &d), S_OK);
  IAccessible* popup = Held(d);
  EXPECT_EQ(popup, static_cast<IAccessible*>(file->Opened->AccObject()));
  EXPECT_EQ(Role(popup), ROLE_SYSTEM_MENUPOPUP);
  EXPECT_EQ(Name(popup), "File");
  ASSERT_EQ(popup->get_accParent(&d), S_OK);
  EXPECT_EQ(Held(d), fileObject);
  VARIANT end;
  ASSERT_EQ(fileObject->accNavigate(NAVDIR_FIRSTCHILD, kSelf, &end), S_OK);
  EXPECT_EQ(Held(end), popup);
  file->Opened->ValidatePositions();
  ASSERT_EQ(popup->get_accChild(Child(1), &d), S_OK);
  EXPECT_EQ(Name(Held(d)), "Open...");
  view->CloseSubmenus();  // the popup's object is detached with its view
  EXPECT_EQ(fileObject->get_accChildCount(&count), S_OK);
  EXPECT_EQ(count, 0);
}

TEST_F(Access, EveryMethodAnswersFailOnceTheViewIsGone) {
  TTestItem* item = Add("&Item");
  MakeView(true);
  IAccessible* objects[] = {ViewObject(), Of(item)};
  for (IAccessible* o : objects) o->AddRef();
  EXPECT_EQ(LiveViewAccObjects(), 1);
  view.reset();
  EXPECT_EQ(LiveViewAccObjects(), 1);  // the client still holds it
  for (IAccessible* o : objects) {
    IDispatch* d = nullptr;
    long n = 0, l = 0, t = 0, w = 0, h = 0;
    BSTR b = nullptr;
    VARIANT v;
    EXPECT_EQ(o->get_accParent(&d), E_FAIL);
    EXPECT_EQ(o->get_accChildCount(&n), E_FAIL);
    EXPECT_EQ(o->get_accChild(kSelf, &d), E_FAIL);
    EXPECT_EQ(o->get_accName(kSelf, &b), E_FAIL);
    EXPECT_EQ(o->get_accValue(kSelf, &b), E_FAIL);
    EXPECT_EQ(o->get_accDescription(kSelf, &b), E_FAIL);
    EXPECT_EQ(o->get_accRole(kSelf, &v), E_FAIL);
    EXPECT_EQ(o->get_accState(kSelf, &v), E_FAIL);
    EXPECT_EQ(o->get_accHelp(kSelf, &b), E_FAIL);
    EXPECT_EQ(o->get_accHelpTopic(&b, kSelf, &n), E_FAIL);
    EXPECT_EQ(o->get_accKeyboardShortcut(kSelf, &b), E_FAIL);
    EXPECT_EQ(o->get_accFocus(&v), E_FAIL);
    EXPECT_EQ(o->get_accSelection(&v), E_FAIL);
    EXPECT_EQ(o->get_accDefaultAction(kSelf, &b), E_FAIL);
    EXPECT_EQ(o->accSelect(SELFLAG_TAKEFOCUS, kSelf), E_FAIL);
    EXPECT_EQ(o->accLocation(&l, &t, &w, &h, kSelf), E_FAIL);
    EXPECT_EQ(o->accNavigate(NAVDIR_NEXT, kSelf, &v), E_FAIL);
    EXPECT_EQ(o->accHitTest(0, 0, &v), E_FAIL);
    EXPECT_EQ(o->accDoDefaultAction(kSelf), E_FAIL);
    EXPECT_EQ(o->put_accName(kSelf, nullptr), E_FAIL);
    EXPECT_EQ(o->put_accValue(kSelf, nullptr), E_FAIL);
    EXPECT_EQ(b, nullptr);
  }
  int live = LiveAccObjects();
  for (IAccessible* o : objects) o->Release();
  EXPECT_EQ(LiveAccObjects(), live - 2);
  EXPECT_EQ(LiveViewAccObjects(), 0);
}

// A popup view that asks its parent for the parent's object while it goes.
class TAskingView : public TDkView {
 public:
  using TDkView::TDkView;
  TDkViewAccObject** Answer = nullptr;
  ~TAskingView() override {
    if (Answer && ParentView()) *Answer = ParentView()->AccObject();
  }
};
class TAskingItem : public TTestItem {
 public:
  TAskingItem(cl::TComponent* owner, TDkViewAccObject** answer)
      : TTestItem(owner, "Asking", tbisSubmenu), answer_(answer) {}
  TDkPopupWindowBase* OpenPopup(TDkView* parentView, TDkItemViewer* parentViewer, bool, bool, bool, POINT,
                                int) override {
    auto* view = new TAskingView(nullptr, parentView, this, nullptr, false, false, false);
    view->Answer = answer_;
    parentView->SetOpenPopup(parentViewer, view, nullptr);
    return nullptr;
  }

 private:
  TDkViewAccObject** answer_;
};

TEST_F(Access, AViewThatIsGoingMakesNoNewObject) {
  TDkViewAccObject* answer = reinterpret_cast<TDkViewAccObject*>(1);
  auto* item = new TAskingItem(owner.get(), &answer);
  root->Add(item);
  MakeView(true);
  ASSERT_NE(view->AccObject(), nullptr);
  int live = LiveAccObjects();
  view->Select(view->ViewerOf(item), false);
  ASSERT_TRUE(view->OpenSubmenu(false));
  view.reset();  // closing its submenu, the popup asks the view for its object
  EXPECT_EQ(answer, nullptr);
  EXPECT_EQ(LiveAccObjects(), live - 1);
}

TEST_F(Access, ChildIdentifiersOtherThanAFourByteIntegerAreInvalid) {
  TTestItem* item = Add("Item");
  MakeView(true);
  VARIANT shortId;
  VariantInit(&shortId);
  shortId.vt = VT_I2;
  shortId.iVal = 0;
  VARIANT text;
  VariantInit(&text);
  text.vt = VT_BSTR;
  text.bstrVal = nullptr;
  VARIANT empty;
  VariantInit(&empty);
  for (IAccessible* o : {ViewObject(), Of(item)}) {
    for (const VARIANT& bad : {shortId, text, empty, Child(1)}) {
      BSTR b = nullptr;
      VARIANT v;
      long l, t, w, h;
      EXPECT_EQ(o->get_accName(bad, &b), E_INVALIDARG);
      EXPECT_EQ(o->get_accRole(bad, &v), E_INVALIDARG);
      EXPECT_EQ(o->get_accState(bad, &v), E_INVALIDARG);
      EXPECT_EQ(o->get_accDescription(bad, &b), E_INVALIDARG);
      EXPECT_EQ(o->accLocation(&l, &t, &w, &h, bad), E_INVALIDARG);
      EXPECT_EQ(o->accDoDefaultAction(bad), E_INVALIDARG);
      EXPECT_EQ(o->accNavigate(NAVDIR_NEXT, bad, &v), E_INVALIDARG);
      if (bad.vt != VT_I4) {
        IDispatch* d = nullptr;
        EXPECT_EQ(o->get_accChild(bad, &d), E_INVALIDARG);
      }
    }
  }
  // Calls that never answer more.
  IAccessible* o = ViewObject();
  BSTR b = nullptr;
  EXPECT_EQ(o->accSelect(SELFLAG_TAKEFOCUS, kSelf), DISP_E_MEMBERNOTFOUND);
  EXPECT_EQ(o->accDoDefaultAction(kSelf), S_FALSE);
  EXPECT_EQ(o->get_accDefaultAction(kSelf, &b), S_FALSE);
  EXPECT_EQ(o->get_accValue(kSelf, &b), S_FALSE);
  UINT infos = 0;
  EXPECT_EQ(o->GetTypeInfoCount(&infos), E_NOTIMPL);
  EXPECT_EQ(o->Invoke(0, IID_NULL, 0, 0, nullptr, nullptr, nullptr, nullptr), E_NOTIMPL);
}

TEST_F(Access, AViewersValueAndAnErrorRaisedInside) {
  auto* grid = new TRoleItem(owner.get(), "Grid");
  root->Add(grid);
  TTestItem* plain = Add("Plain");
  MakeView(true);
  EXPECT_EQ(Text(&IAccessible::get_accValue, Of(grid)), "42");
  EXPECT_EQ(Text(&IAccessible::get_accValue, Of(plain)), "S_FALSE");
  static_cast<TRoleViewer*>(view->ViewerOf(grid))->Raise = true;
  VARIANT v;
  EXPECT_EQ(Of(grid)->get_accRole(kSelf, &v), E_UNEXPECTED);
}

TEST_F(Access, WithoutTheLibraryNothingIsCreated) {
  TTestItem* item = Add("Item");
  {
    TQueriesOverride o;
    o->LoadLibrary = [](const char* name) -> HMODULE {
      return _stricmp(name, "oleacc.dll") == 0 ? nullptr : RealSystemQueries().LoadLibrary(name);
    };
    ForgetAccessibilityBinding();
    MakeView(true);
    EXPECT_FALSE(AccessibilityAvailable());
    EXPECT_EQ(view->AccObject(), nullptr);
    EXPECT_EQ(view->ViewerOf(item)->AccObject(), nullptr);
    LRESULT r = 12345;
    EXPECT_FALSE(view->AnswerObjectRequest(0, OBJID_CLIENT, r));
    EXPECT_EQ(r, 12345);
    IDispatch* d = nullptr;
    EXPECT_FALSE(WindowAccObject(GetDesktopWindow(), &d));
    view.reset();
  }
  ForgetAccessibilityBinding();
  EXPECT_TRUE(AccessibilityAvailable());
  MakeView(true);
  LRESULT r = 0;
  EXPECT_FALSE(view->AnswerObjectRequest(0, OBJID_WINDOW, r));  // only the client object
}

TEST(AccessCom, TheStartUpChainInitialisesTheMainThreadApartmentThreadedAndTheShutDownReleasesIt) {
  using TGetApartmentType = HRESULT(WINAPI*)(APTTYPE*, APTTYPEQUALIFIER*);
  auto apartment = reinterpret_cast<TGetApartmentType>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("ole32.dll"), "CoGetApartmentType")));
  ASSERT_NE(apartment, nullptr);
  APTTYPE type;
  APTTYPEQUALIFIER qualifier;
  dk::FrameworkShutdown();
  EXPECT_FALSE(AccComInitialized());
  EXPECT_EQ(apartment(&type, &qualifier), CO_E_NOTINITIALIZED);
  dk::FrameworkInit();
  EXPECT_FALSE(AccComInitialized());  // a step of the application's initialisation
  cl::Application()->Initialize();
  EXPECT_TRUE(AccComInitialized());
  ASSERT_EQ(apartment(&type, &qualifier), S_OK);
  EXPECT_TRUE(type == APTTYPE_STA || type == APTTYPE_MAINSTA);
}

}  // namespace
