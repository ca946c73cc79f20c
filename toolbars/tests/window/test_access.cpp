// A view of items in a window read back through the system's accessibility library as a screen
// reader reads it: the window's object and its children with names, states and places, the
// default action running the item, the object answering "disconnected" once the view is gone,
// the default answer without the library, and a client in a second process.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "access/dkacc.h"
#include "accclient.h"
#include "classlib/forms.h"
#include "platform/sysqueries.h"
#include "support/itemfixtures.h"
#include "support/viewhost.h"
#include "winharness.h"

using namespace dk;
using harness::TAccInfo;
using harness::TAccRef;

namespace {

// The start of the menu loop as the runtime runs it for the keyboard: the selected item executed
// at once (any other run ends at once).
void ExecuteAtOnceLoop(TDkView& view, bool, bool, bool executeAtOnce, bool givePriority) {
  if (executeAtOnce) view.ExecuteSelected(givePriority);
}

// Items on a view host: a button with a shortcut text, a separator, a checked, a disabled and a
// hidden one.
struct TItemHost {
  std::unique_ptr<cl::TComponent, cl::TComponentDeleter> owner{new cl::TComponent(nullptr)};
  TDkRootItem* root = new TDkRootItem(owner.get());
  dktest::TTestItem* open = Add("&Open\tCtrl+O");
  TDkSeparatorItem* separator = nullptr;
  dktest::TTestItem* save = nullptr;
  dktest::TTestItem* print = nullptr;
  std::unique_ptr<dktest::TViewHost> host;
  int clicks = 0;

  TItemHost() {
    open->SetOnClick([this](cl::TObject*) { ++clicks; });
    separator = new TDkSeparatorItem(owner.get());
    root->Add(separator);
    save = Add("&Save");
    save->SetChecked(true);
    print = Add("&Print");
    print->SetEnabled(false);
    Add("Hidden")->SetVisible(false);
  }
  dktest::TTestItem* Add(const std::string& caption) {
    auto* i = new dktest::TTestItem(owner.get(), caption);
    root->Add(i);
    return i;
  }
  // Activating costs a wait of the system when the window goes again: done once per suite.
  void MakeHost(bool activate) {
    host.reset();
    host = std::make_unique<dktest::TViewHost>(root, true);
    host->HandleNeeded();
    SetWindowTextA(Wnd(), "Test toolbar");
    ShowWindow(Wnd(), activate ? SW_SHOW : SW_SHOWNOACTIVATE);
    if (activate) SetForegroundWindow(Wnd());
    host->View().ValidatePositions();
    harness::PumpWaiting();
  }
  HWND Wnd() { return host->Handle(); }
  RECT ScreenRect(TDkCustomItem* item) {
    RECT r = host->View().ViewerOf(item)->ItemRect;
    MapWindowPoints(Wnd(), nullptr, reinterpret_cast<POINT*>(&r), 2);
    return r;
  }
};

// One active host for the suite; without the menu runtime's loop a stand-in runs.
struct AccessWindow : testing::Test {
  static TItemHost* items;
  static TDkModalLoop savedLoop;
  static void SetUpTestSuite() {
    savedLoop = ModalLoop();
    if (!ModalLoop()) ModalLoop() = ExecuteAtOnceLoop;
    items = new TItemHost;
    items->MakeHost(true);
  }
  static void TearDownTestSuite() {
    delete items;
    ModalLoop() = savedLoop;
    harness::PumpWaiting();
  }
  void SetUp() override {
    ASSERT_TRUE(AccessibilityAvailable());
    ASSERT_EQ(GetActiveWindow(), Wnd());
    items->clicks = 0;
    items->host->View().SetStyle(0);
    items->host->View().Select(nullptr, false);
  }
  HWND Wnd() { return items->Wnd(); }
  TDkView& View() { return items->host->View(); }
};
TItemHost* AccessWindow::items = nullptr;
TDkModalLoop AccessWindow::savedLoop = nullptr;

VARIANT Self() {
  VARIANT v;
  VariantInit(&v);
  v.vt = VT_I4;
  v.lVal = CHILDID_SELF;
  return v;
}

TEST_F(AccessWindow, TheWindowsObjectIsTheViewAndItsChildrenTheItems) {
  TAccRef view = harness::AccFromWindow(Wnd());
  ASSERT_TRUE(view);
  EXPECT_EQ(view.Get(), static_cast<IAccessible*>(View().AccObject()));  // in-process: our own object
  TAccInfo v = harness::AccRead(view.Get());
  EXPECT_EQ(v.Name, "Test toolbar");
  EXPECT_EQ(v.Role, ROLE_SYSTEM_TOOLBAR);
  EXPECT_EQ(v.State, 0);
  EXPECT_EQ(v.ChildCount, 4);  // not the hidden item
  RECT window;
  GetWindowRect(Wnd(), &window);
  EXPECT_EQ(v.Left, window.left);
  EXPECT_EQ(v.Top, window.top);
  EXPECT_EQ(v.Width, window.right - window.left);
  EXPECT_EQ(v.Height, window.bottom - window.top);

  const long focusable = STATE_SYSTEM_FOCUSABLE;
  struct Case {
    TDkCustomItem* item;
    std::string name, action;
    long role, state;
  };
  const Case cases[] = {
      {items->open, "Open\tCtrl+O", "Press", ROLE_SYSTEM_PUSHBUTTON, focusable},
      {items->separator, "", "", ROLE_SYSTEM_SEPARATOR, focusable | STATE_SYSTEM_UNAVAILABLE},
      {items->save, "Save", "Press", ROLE_SYSTEM_PUSHBUTTON, focusable | STATE_SYSTEM_CHECKED},
      {items->print, "Print", "", ROLE_SYSTEM_PUSHBUTTON, focusable | STATE_SYSTEM_UNAVAILABLE},
  };
  std::vector<TAccRef> children = harness::AccChildren(view.Get());
  ASSERT_EQ(children.size(), 4u);
  for (size_t i = 0; i < children.size(); ++i) {
    const Case& c = cases[i];
    TAccInfo info = harness::AccRead(children[i].Get());
    EXPECT_EQ(info.Name, c.name) << i;
    EXPECT_EQ(info.DefaultAction, c.action) << i;
    EXPECT_EQ(info.Role, c.role) << i;
    EXPECT_EQ(info.State, c.state) << i;
    RECT r = items->ScreenRect(c.item);
    EXPECT_EQ(info.Left, r.left) << i;
    EXPECT_EQ(info.Top, r.top) << i;
    EXPECT_EQ(info.Width, r.right - r.left) << i;
    EXPECT_EQ(info.Height, r.bottom - r.top) << i;
    // A hit test at the item's centre finds it.
    VARIANT hit;
    VariantInit(&hit);
    ASSERT_EQ(view->accHitTest((r.left + r.right) / 2, (r.top + r.bottom) / 2, &hit), S_OK);
    ASSERT_EQ(hit.vt, VT_DISPATCH);
    EXPECT_EQ(hit.pdispVal, static_cast<IDispatch*>(children[i].Get()));
    VariantClear(&hit);
  }
  VARIANT outside;
  EXPECT_EQ(view->accHitTest(window.right + 5, window.bottom + 5, &outside), S_FALSE);
  EXPECT_TRUE(harness::AccFind(view.Get(), "Save"));
  EXPECT_FALSE(harness::AccFind(view.Get(), "Hidden"));

  // The view's parent is the system's own object of the window (the window object that Wine
  // answers tells little more than its window).
  IDispatch* parent = nullptr;
  ASSERT_EQ(view->get_accParent(&parent), S_OK);
  IOleWindow* ole = nullptr;
  ASSERT_EQ(parent->QueryInterface(IID_IOleWindow, reinterpret_cast<void**>(&ole)), S_OK);
  parent->Release();
  HWND parentWindow = nullptr;
  EXPECT_EQ(ole->GetWindow(&parentWindow), S_OK);
  ole->Release();
  EXPECT_EQ(parentWindow, Wnd());
  harness::SaveWindow(Wnd(), harness::ArtefactPath("toolbars-access-view.png"));
}

TEST_F(AccessWindow, TheDefaultActionRunsTheItem) {
  TAccRef view = harness::AccFromWindow(Wnd());
  TAccRef open = harness::AccFind(view.Get(), "Open");
  ASSERT_TRUE(open);
  EXPECT_EQ(harness::AccDoDefaultAction(open.Get()), S_OK);
  EXPECT_EQ(items->clicks, 0);  // posted, run from the queue
  EXPECT_TRUE(harness::PumpUntil([&] { return items->clicks == 1; }, 5000));
  harness::PumpWaiting();
  EXPECT_EQ(items->clicks, 1);
  EXPECT_EQ(View().Selected(), nullptr);  // the run is over

  // A disabled item is not available; selecting takes the hot track and runs nothing.
  EXPECT_EQ(harness::AccDoDefaultAction(harness::AccFind(view.Get(), "Print").Get()), E_FAIL);
  TAccRef save = harness::AccFind(view.Get(), "Save");
  EXPECT_EQ(save->accSelect(SELFLAG_TAKEFOCUS, Self()), S_OK);
  EXPECT_EQ(View().Selected(), View().ViewerOf(items->save));
  EXPECT_NE(harness::AccRead(save.Get()).State & STATE_SYSTEM_HOTTRACKED, 0);
  // The posted select step enters the menu loop the keyboard way, which Esc ends.
  PostMessageA(Wnd(), WM_KEYDOWN, VK_ESCAPE, 1);
  harness::PumpUntil([&] { return !(View().State() & vsModal) && View().Selected() == nullptr; }, 5000);
  EXPECT_EQ(View().Selected(), nullptr);
  EXPECT_EQ(items->clicks, 1);

  // In a menu bar the action is Execute, and the bar tells the Alt key.
  View().SetStyle(vstMenuBar);
  EXPECT_EQ(harness::AccRead(harness::AccFind(view.Get(), "Open").Get()).DefaultAction, "Execute");
  TAccInfo bar = harness::AccRead(view.Get());
  EXPECT_EQ(bar.Role, ROLE_SYSTEM_MENUBAR);
  EXPECT_EQ(bar.Shortcut, AltKeyName());
  EXPECT_EQ(harness::AccRead(harness::AccFind(view.Get(), "Open").Get()).Shortcut, AltKeyName() + "+o");
}

// Runs the harness program with arguments while this thread serves the calls; its output.
std::string RunHarness(const std::string& args, DWORD& exitCode) {
  char exe[MAX_PATH];
  GetModuleFileNameA(nullptr, exe, MAX_PATH);
  std::string path(exe);
  path = path.substr(0, path.find_last_of("\\/") + 1) + "harness.exe";
  SECURITY_ATTRIBUTES sa{sizeof sa, nullptr, TRUE};
  HANDLE readEnd = nullptr, writeEnd = nullptr;
  CreatePipe(&readEnd, &writeEnd, &sa, 0);
  SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
  STARTUPINFOA si{};
  si.cb = sizeof si;
  si.dwFlags = STARTF_USESTDHANDLES;
  si.hStdOutput = writeEnd;
  si.hStdError = writeEnd;
  PROCESS_INFORMATION pi{};
  std::string command = "\"" + path + "\" " + args;
  exitCode = 99;
  std::string out;
  if (!CreateProcessA(path.c_str(), command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &si, &pi)) {
    CloseHandle(readEnd);
    CloseHandle(writeEnd);
    return "no harness at " + path;
  }
  CloseHandle(writeEnd);
  auto drain = [&] {
    DWORD n = 0;
    char buf[4096];
    while (PeekNamedPipe(readEnd, nullptr, 0, nullptr, &n, nullptr) && n > 0 &&
           ReadFile(readEnd, buf, sizeof buf, &n, nullptr) && n > 0)
      out.append(buf, n);
  };
  harness::PumpUntil(
      [&] {
        drain();
        return WaitForSingleObject(pi.hProcess, 0) == WAIT_OBJECT_0;
      },
      30000);
  drain();
  GetExitCodeProcess(pi.hProcess, &exitCode);
  CloseHandle(pi.hProcess);
  CloseHandle(pi.hThread);
  CloseHandle(readEnd);
  std::string lines;
  for (char c : out)
    if (c != '\r') lines += c;
  return lines;
}

TEST_F(AccessWindow, AClientInAnotherProcessReadsTheObjects) {
  char handle[16];
  std::snprintf(handle, sizeof handle, "%08lx", reinterpret_cast<unsigned long>(Wnd()));
  DWORD rc = 0;
  std::string tree = RunHarness(std::string("acc-tree ") + handle, rc);
  EXPECT_EQ(rc, 0u) << tree;
  EXPECT_EQ(tree.rfind("22 00000000 ", 0), 0u) << tree;
  EXPECT_NE(tree.find(" Test toolbar []\n"), std::string::npos) << tree;
  EXPECT_NE(tree.find(" Open\\tCtrl+O [Press]\n"), std::string::npos) << tree;
  EXPECT_NE(tree.find(" Print []\n"), std::string::npos) << tree;
  EXPECT_EQ(tree.find("Hidden"), std::string::npos) << tree;

  RECT r = items->ScreenRect(items->save);
  std::string found = RunHarness(std::string("acc-find ") + handle + " Save", rc);
  EXPECT_EQ(rc, 0u) << found;
  char expected[128];
  std::snprintf(expected, sizeof expected, "43 %08lx %ld %ld %ld %ld Save\n",
                static_cast<unsigned long>(STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_CHECKED), r.left, r.top,
                r.right - r.left, r.bottom - r.top);
  EXPECT_EQ(found, expected);
  EXPECT_EQ(RunHarness(std::string("acc-find ") + handle + " Nothing", rc), "");
  EXPECT_EQ(rc, 1u);

  RunHarness(std::string("acc-do ") + handle + " Open", rc);
  EXPECT_EQ(rc, 0u);
  EXPECT_TRUE(harness::PumpUntil([&] { return items->clicks == 1; }, 5000));
}

// Hosts made and destroyed within a test, never activated.
struct AccessWindowGone : testing::Test {
  TItemHost items;
  void SetUp() override { ASSERT_TRUE(AccessibilityAvailable()); }
};

TEST_F(AccessWindowGone, ObjectsOutlivingTheirViewAnswerDisconnected) {
  items.MakeHost(false);
  TAccRef view = harness::AccFromWindow(items.Wnd());
  TAccRef item = harness::AccFind(view.Get(), "Open");
  ASSERT_TRUE(item);
  EXPECT_EQ(harness::AccRead(item.Get()).State, 0);  // inactive: not focusable
  EXPECT_EQ(harness::AccRead(item.Get()).DefaultAction, "");
  int views = LiveViewAccObjects();
  items.host.reset();  // the window and its view go; the client still holds both objects
  harness::PumpWaiting();
  EXPECT_EQ(LiveViewAccObjects(), views);
  for (IAccessible* o : {view.Get(), item.Get()}) {
    TAccInfo info = harness::AccRead(o);
    EXPECT_EQ(info.NameResult, E_FAIL);
    EXPECT_EQ(info.Name, "");
    EXPECT_EQ(harness::AccDoDefaultAction(o), E_FAIL);
    EXPECT_TRUE(harness::AccChildren(o).empty());
  }
  view.Reset();
  EXPECT_EQ(LiveViewAccObjects(), views - 1);
}

TEST_F(AccessWindowGone, WithoutTheLibraryTheWindowGivesTheSystemsDefault) {
  {
    TQueriesOverride o;
    o->LoadLibrary = [](const char* name) -> HMODULE {
      return _stricmp(name, "oleacc.dll") == 0 ? nullptr : RealSystemQueries().LoadLibrary(name);
    };
    ForgetAccessibilityBinding();
    items.MakeHost(false);
    int live = LiveAccObjects();
    TAccRef object = harness::AccFromWindow(items.Wnd());  // the client's own library still answers
    ASSERT_TRUE(object);
    EXPECT_NE(harness::AccRead(object.Get()).Role, ROLE_SYSTEM_TOOLBAR);
    EXPECT_EQ(LiveAccObjects(), live);
    EXPECT_EQ(items.host->View().AccObject(), nullptr);
    items.host.reset();
  }
  ForgetAccessibilityBinding();
  items.MakeHost(false);
  EXPECT_EQ(harness::AccRead(harness::AccFromWindow(items.Wnd()).Get()).Role, ROLE_SYSTEM_TOOLBAR);
}

}  // namespace
