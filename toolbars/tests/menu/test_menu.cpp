// The popup menu and the menu loop as a user meets them, inside the virtual desktop: a context
// menu of a form opened at a point, hovering, the submenu delay, Esc and Enter, clicks outside,
// keys with a button held, the system-menu space, another window's activation, a popup taller
// than the screen, printing, the open animation, the popup sound and handle counts over many runs.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "classlib/forms.h"
#include "classlib/rtl.h"
#include "classlib/stdctrls.h"
#include "menu/dkmodal.h"
#include "menu/dkpopup.h"
#include "platform/dkanim.h"
#include "support/itemfixtures.h"
#include "support/viewhost.h"
#include "accclient.h"
#include "winharness.h"

using namespace dk;

namespace {

// ---- popups the tests can see -----------------------------------------------------------------

class TRecordingPopup;
std::vector<TRecordingPopup*> g_popups;
TDkDoneAction g_lastDone;  // of the last root popup that went

class TRecordingPopup : public TDkPopupWindow {
 public:
  TRecordingPopup(cl::TComponent* owner, TDkView* parentView, TDkCustomItem* item, bool customizing)
      : TDkPopupWindow(owner, parentView, item, customizing) {
    g_popups.push_back(this);
  }
  ~TRecordingPopup() override { g_popups.erase(std::find(g_popups.begin(), g_popups.end(), this)); }
  int Paints = 0;

 protected:
  void Paint() override {
    ++Paints;
    TDkPopupWindow::Paint();
  }
  void BeforeDestruction() override {
    if (!View().ParentView()) g_lastDone = View().DoneAction();
    TDkPopupWindow::BeforeDestruction();
  }
};

class TMenuItem : public dktest::TTestItem {
 public:
  using dktest::TTestItem::TTestItem;
  TDkPopupWindow* CreatePopupWindow(cl::TComponent* owner, TDkView* parentView, TDkCustomItem* item,
                                    bool customizing) override {
    return new TRecordingPopup(owner, parentView, item, customizing);
  }
};

class TRecordingRoot : public TDkRootItem {
 public:
  using TDkRootItem::TDkRootItem;
  TDkPopupWindow* CreatePopupWindow(cl::TComponent* owner, TDkView* parentView, TDkCustomItem* item,
                                    bool customizing) override {
    return new TRecordingPopup(owner, parentView, item, customizing);
  }
};

class TTestPopupMenu : public TDkPopupMenu {
 public:
  explicit TTestPopupMenu(cl::TComponent* owner)
      : TDkPopupMenu(owner, [](cl::TComponent* o) -> TDkRootItem* { return new TRecordingRoot(o); }) {}
};

// ---- a script run from a thread timer while the menu loop reads the messages ------------------

class TScript;
TScript* g_script = nullptr;

class TScript {
 public:
  // The next step acts once ready holds (each waits at most 5 s; then the run is ended).
  TScript& Then(const char* what, std::function<bool()> ready, std::function<void()> act = [] {}) {
    steps_.push_back({what, std::move(ready), std::move(act)});
    return *this;
  }
  // While the last step waits, its pointer move is given again now and then (a move the system
  // dropped while the menu took the capture).
  TScript& Moving(const POINT* to) {
    steps_.back().MoveTo = to;
    return *this;
  }
  TScript& Do(const char* what, std::function<void()> act) { return Then(what, [] { return true; }, std::move(act)); }
  void Start() {
    g_script = this;
    stepStart_ = GetTickCount();
    timer_ = SetTimer(nullptr, 0, 10, Tick);
  }
  void Stop() {
    KillTimer(nullptr, timer_);
    g_script = nullptr;
  }
  bool Finished() const { return next_ == steps_.size() && failed_.empty(); }
  const std::string& Failed() const { return failed_; }
  size_t Next() const { return next_; }

 private:
  struct Step {
    const char* What;
    std::function<bool()> Ready;
    std::function<void()> Act;
    const POINT* MoveTo = nullptr;
  };
  static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
    if (g_script) g_script->Run();
  }
  void Run() {
    while (next_ < steps_.size()) {
      Step& s = steps_[next_];
      if (!s.Ready()) {
        DWORD waited = GetTickCount() - stepStart_;
        if (s.MoveTo && waited / 250 != lastNudge_) {
          lastNudge_ = waited / 250;
          harness::MovePointer(POINT{s.MoveTo->x + static_cast<LONG>(lastNudge_ % 2), s.MoveTo->y});
        }
        if (waited > 5000) {
          failed_ = s.What;
          next_ = steps_.size();
          // Taking the capture away ends any run.
          ReleaseCapture();
        }
        return;
      }
      ++next_;
      stepStart_ = GetTickCount();
      lastNudge_ = 0;
      s.Act();
    }
  }
  std::vector<Step> steps_;
  size_t next_ = 0;
  DWORD stepStart_ = 0, lastNudge_ = 0;
  UINT_PTR timer_ = 0;
  std::string failed_;
};

// Ready after n ticks of the script (the loop has read what came before meanwhile).
std::function<bool()> Ticks(int n) {
  auto count = std::make_shared<int>(0);
  return [count, n] { return ++*count > n; };
}

// Ready once the menu loop has seen the pointer at *at (within the nudge of Moving).
std::function<bool()> LoopSawPointerAt(const POINT* at) {
  return [at] { return std::abs(LastMousePos().x - at->x) <= 1 && LastMousePos().y == at->y; };
}

// ---- input as a user gives it -----------------------------------------------------------------

INPUT Mouse(POINT screen, DWORD flags, DWORD data = 0) {
  int w = GetSystemMetrics(SM_CXSCREEN) - 1, h = GetSystemMetrics(SM_CYSCREEN) - 1;
  INPUT i{};
  i.type = INPUT_MOUSE;
  i.mi.dx = screen.x * 65535 / w;
  i.mi.dy = screen.y * 65535 / h;
  i.mi.mouseData = data;
  i.mi.dwFlags = flags | MOUSEEVENTF_ABSOLUTE;
  return i;
}
void Send(std::initializer_list<INPUT> inputs) {
  std::vector<INPUT> v(inputs);
  SendInput(static_cast<UINT>(v.size()), v.data(), sizeof(INPUT));
}
void Wheel(POINT at, int delta) { Send({Mouse(at, MOUSEEVENTF_MOVE), Mouse(at, MOUSEEVENTF_WHEEL, static_cast<DWORD>(delta))}); }
// Each button event carries its place: a separate move before it may be undone meanwhile by the
// desktop's own late pointer report.
void LeftDown(POINT at) { Send({Mouse(at, MOUSEEVENTF_MOVE | MOUSEEVENTF_LEFTDOWN)}); }
void LeftUp(POINT at) { Send({Mouse(at, MOUSEEVENTF_MOVE | MOUSEEVENTF_LEFTUP)}); }
void LeftClick(POINT at) { Send({Mouse(at, MOUSEEVENTF_MOVE | MOUSEEVENTF_LEFTDOWN), Mouse(at, MOUSEEVENTF_MOVE | MOUSEEVENTF_LEFTUP)}); }
// Ready once the pointer is at *at (a button event sent with the move may see the old place).
std::function<bool()> PointerAt(const POINT* at) {
  return [at] {
    POINT p;
    return GetCursorPos(&p) && p.x == at->x && p.y == at->y;
  };
}

// ---- the test form ----------------------------------------------------------------------------

class TTestForm : public cl::TForm {
 public:
  using cl::TForm::TForm;
  std::vector<std::pair<WPARAM, LPARAM>> SysCommands;
  std::string Chars;
  void WndProc(cl::TMessage& m) override {
    if (m.Msg == WM_SYSCOMMAND && (m.WParam & 0xFFF0) == SC_KEYMENU) {
      SysCommands.push_back({m.WParam, m.LParam});
      m.Result = 0;
      return;
    }
    if (m.Msg == WM_CHAR) Chars += static_cast<char>(m.WParam);
    cl::TForm::WndProc(m);
  }
};

RECT ScreenRect(HWND wnd) {
  RECT r;
  GetWindowRect(wnd, &r);
  return r;
}

bool Visible(TRecordingPopup* p) { return p && p->HandleAllocated() && IsWindowVisible(p->Handle()); }

struct Menus : testing::Test {
  std::unique_ptr<TTestForm, cl::TComponentDeleter> form{new TTestForm(nullptr)};
  cl::TButton* button = nullptr;
  TTestPopupMenu* menu = nullptr;
  TMenuItem *open = nullptr, *save = nullptr, *more = nullptr, *alpha = nullptr, *cancel = nullptr;
  int openClicks = 0, saveClicks = 0, buttonClicks = 0;
  bool popupGoneAtClick = false;
  TScript script;

  void SetUp() override {
    g_popups.clear();
    form->SetBounds(100, 80, 600, 500);
    form->SetCaption("Menu test form");
    button = new cl::TButton(form.get());
    button->SetParent(form.get());
    button->SetBounds(20, 380, 120, 30);
    button->SetCaption("Outside");
    button->OnClick = [this](cl::TObject*) { ++buttonClicks; };
    menu = new TTestPopupMenu(form.get());
    open = Add(menu->Items(), "&Open");
    save = Add(menu->Items(), "&Save");
    more = Add(menu->Items(), "&More", tbisSubmenu);
    alpha = Add(more, "&Alpha");
    Add(more, "&Beta");
    cancel = Add(menu->Items(), "&Cancel");
    open->SetOnClick([this](cl::TObject*) { ++openClicks; });
    save->SetOnClick([this](cl::TObject*) {
      ++saveClicks;
      popupGoneAtClick = g_popups.empty();
    });
    save->SetHelpContext(77);
    form->SetPopupMenu(menu);
    form->Show();
    SetForegroundWindow(form->Handle());
    harness::PumpUntil([&] { return GetActiveWindow() == form->Handle(); }, 3000);
    // What the desktop does about the last test's windows settles first.
    DWORD settle = GetTickCount();
    harness::PumpUntil([&] { return GetTickCount() - settle > 150; }, 1000);
    SetForegroundWindow(form->Handle());
    harness::PumpUntil([&] { return GetActiveWindow() == form->Handle(); }, 3000);
  }
  void TearDown() override {
    script.Stop();
    form.reset();
    harness::PumpWaiting();
  }
  TMenuItem* Add(TDkCustomItem* parent, const std::string& caption, TDkStyleFlags style = 0) {
    auto* i = new TMenuItem(form.get(), caption, style);
    parent->Add(i);
    return i;
  }
  TRecordingPopup* Popup(size_t level) { return level < g_popups.size() ? g_popups[level] : nullptr; }
  // The screen centre of the viewer of item in the popup of level.
  POINT Centre(size_t level, TDkCustomItem* item) {
    TDkView& v = Popup(level)->View();
    v.ValidatePositions();
    RECT r = v.ViewerOf(item)->ItemRect;
    POINT p{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    ClientToScreen(Popup(level)->Handle(), &p);
    return p;
  }
  POINT ButtonCentre() {
    RECT r = ScreenRect(button->Handle());
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  }
  std::function<bool()> Shown(size_t level) {
    return [this, level] { return g_popups.size() == level + 1 && Visible(Popup(level)) && !AnimationRunning(); };
  }
  TDkCustomItem* RunMenu(POINT at) {
    script.Start();
    TDkCustomItem* chosen = menu->PopupAt(at.x, at.y, false);
    script.Stop();
    return chosen;
  }
};

TEST_F(Menus, OpensAtThePointHoverSelectsSubmenuWaitsEscClosesOneLevelEnterExecutesOnce) {
  cl::TObject* popupSender = nullptr;
  menu->OnPopup = [&](cl::TObject* sender) {
    popupSender = sender;
    save->SetCaption("Save &As");
  };
  RECT placed{};
  std::string shownCaption, accessibleDump;
  bool accessibleSave = false;
  POINT onMore{};
  script.Then("root shown", Shown(0), [&] {
      placed = ScreenRect(Popup(0)->Handle());
      shownCaption = Popup(0)->View().ViewerOf(save)->CaptionText();
    })
      .Then("on the screen", Ticks(10), [&] {
      harness::SaveWindow(Popup(0)->Handle(), harness::ArtefactPath("menu-root.png"));
      // The popup answers the object request with its view's object.
      harness::TAccRef object = harness::AccFromWindow(Popup(0)->Handle());
      accessibleSave = object && harness::AccFind(object.Get(), "Save As");
      if (object) accessibleDump = harness::AccDump(object.Get(), 2);
      onMore = Centre(0, more);
      harness::MovePointer(onMore);
    })
      .Then("hover selects", [&] { return Popup(0)->View().Selected() == Popup(0)->View().ViewerOf(more); })
      .Moving(&onMore)
      .Then("submenu after the delay", Shown(1))
      .Then("on the screen", Ticks(10), [&] {
        harness::SaveDesktop(harness::ArtefactPath("menu-submenu.png"));
        harness::PressKey(VK_ESCAPE);
      })
      .Then("Esc closes only the submenu", [&] { return g_popups.size() == 1 && Visible(Popup(0)); },
            [&] {
              harness::PressKey(VK_UP);
            })
      .Then("Up selects Save", [&] { return Popup(0)->View().Selected() == Popup(0)->View().ViewerOf(save); },
            [&] { harness::PressKey(VK_RETURN); });
  TDkCustomItem* chosen = RunMenu(POINT{300, 200});
  EXPECT_TRUE(script.Finished()) << script.Failed();
  EXPECT_EQ(popupSender, menu);
  EXPECT_EQ(shownCaption, "Save &As");
  EXPECT_TRUE(accessibleSave) << accessibleDump;
  EXPECT_EQ(placed.left, 300);
  EXPECT_EQ(placed.top, 200);
  EXPECT_EQ(chosen, save);
  EXPECT_TRUE(g_popups.empty());
  harness::PumpUntil([&] { return saveClicks > 0; }, 2000);
  harness::PumpWaiting();
  EXPECT_EQ(saveClicks, 1);
  EXPECT_TRUE(popupGoneAtClick);
  EXPECT_EQ(openClicks, 0);
  EXPECT_EQ(form->Chars, "");
}

TEST_F(Menus, RightClickOnTheFormOpensTheContextMenuAndAClickOutsideReachesTheButton) {
  POINT at{400, 250}, button{};
  script.Then("root shown", Shown(0), [&] {
      button = ButtonCentre();
      harness::MovePointer(button);
    })
      .Then("pointer on the button", PointerAt(&button), [&] { LeftClick(button); });
  script.Start();
  harness::MovePointer(at);
  harness::PumpUntil([&] { POINT p; GetCursorPos(&p); return p.x == at.x && p.y == at.y; }, 2000);
  Send({Mouse(at, MOUSEEVENTF_MOVE | MOUSEEVENTF_RIGHTDOWN), Mouse(at, MOUSEEVENTF_MOVE | MOUSEEVENTF_RIGHTUP)});
  // The right click reaches the form as a context-menu request; the run is inside its handling.
  harness::PumpUntil([&] { return script.Finished() && g_popups.empty(); }, 8000);
  harness::PumpUntil([&] { return buttonClicks > 0; }, 2000);
  script.Stop();
  EXPECT_TRUE(script.Finished()) << script.Failed();
  EXPECT_EQ(menu->PopupPoint.x, at.x);
  EXPECT_EQ(menu->PopupPoint.y, at.y);
  EXPECT_TRUE(g_popups.empty());
  EXPECT_EQ(buttonClicks, 1);
  EXPECT_EQ(openClicks + saveClicks, 0);
}

TEST_F(Menus, AHeldButtonIgnoresLettersButF1EndsTheRunWithHelp) {
  POINT savePoint{};
  script.Then("root shown", Shown(0), [&] {
      savePoint = Centre(0, save);
      harness::MovePointer(savePoint);
    })
      .Then("pointer on Save", LoopSawPointerAt(&savePoint), [&] { LeftDown(savePoint); })
      .Moving(&savePoint)
      .Then("Save pressed", [&] { return Popup(0)->View().Selected() == Popup(0)->View().ViewerOf(save); },
            [&] { harness::PressKey('O'); })
      .Then("the letter does nothing", Ticks(10), [&] { harness::PressKey(VK_F1); });
  TDkCustomItem* chosen = RunMenu(POINT{300, 200});
  LeftUp(savePoint);
  harness::PumpWaiting();
  EXPECT_TRUE(script.Finished()) << script.Failed();
  EXPECT_EQ(chosen, nullptr);
  EXPECT_EQ(g_lastDone.Kind, TDkDoneKind::Help);
  EXPECT_EQ(g_lastDone.HelpContext, 77);
  EXPECT_EQ(openClicks + saveClicks, 0);
  EXPECT_EQ(form->Chars, "");
}

TEST_F(Menus, ActivatingAnotherWindowEndsTheRunWithNothingExecutedAndNoStrayCharacters) {
  std::unique_ptr<cl::TForm, cl::TComponentDeleter> other{new cl::TForm(nullptr)};
  other->SetBounds(650, 100, 200, 150);
  other->SetCaption("Other window");
  script.Then("root shown", Shown(0), [&] { harness::PressKey('X'); })
      .Then("a letter without a match", Ticks(10),
            [&] {
              other->Show();
              SetForegroundWindow(other->Handle());
            });
  TDkCustomItem* chosen = RunMenu(POINT{300, 200});
  harness::PumpWaiting();
  EXPECT_TRUE(script.Finished()) << script.Failed();
  EXPECT_EQ(chosen, nullptr);
  EXPECT_TRUE(g_popups.empty());
  EXPECT_EQ(g_lastDone.Kind, TDkDoneKind::None);
  EXPECT_EQ(openClicks + saveClicks, 0);
  EXPECT_EQ(form->Chars, "");
}

TEST_F(Menus, AnAcceleratorExecutesItsItem) {
  script.Then("root shown", Shown(0), [&] { harness::PressKey('O'); });
  TDkCustomItem* chosen = RunMenu(POINT{300, 200});
  EXPECT_TRUE(script.Finished()) << script.Failed();
  EXPECT_EQ(chosen, open);
  harness::PumpUntil([&] { return openClicks > 0; }, 2000);
  harness::PumpWaiting();
  EXPECT_EQ(openClicks, 1);
  EXPECT_EQ(form->Chars, "");
}

TEST_F(Menus, TheMenusShortcutsWorkFromTheFormsKeyStage) {
  save->SetShortCut(cl::ShortCut('S', cl::ssCtrl));
  INPUT keys[4] = {};
  for (INPUT& k : keys) k.type = INPUT_KEYBOARD;
  keys[0].ki.wVk = VK_CONTROL;
  keys[1].ki.wVk = keys[2].ki.wVk = 'S';
  keys[2].ki.dwFlags = KEYEVENTF_KEYUP;
  keys[3].ki.wVk = VK_CONTROL;
  keys[3].ki.dwFlags = KEYEVENTF_KEYUP;
  SendInput(4, keys, sizeof(INPUT));
  // The application's loop: its key stage asks the form's popup menu.
  for (int i = 0; i < 300 && saveClicks == 0; ++i) {
    cl::Application()->ProcessMessages();
    Sleep(10);
  }
  cl::Application()->ProcessMessages();
  EXPECT_EQ(saveClicks, 1);
  EXPECT_TRUE(g_popups.empty());
}

TEST_F(Menus, ASpaceInARunOfAViewThatIsNoPopupAsksTheActiveWindowForItsSystemMenu) {
  dktest::TViewHost host(menu->Items(), true);
  host.HandleNeeded();
  ShowWindow(host.Handle(), SW_SHOWNOACTIVATE);
  harness::PumpWaiting();
  script.Then("the run holds the capture", [&] { return GetCapture() == host.Handle(); },
              [&] { harness::PressKey(VK_SPACE); });
  script.Start();
  host.View().EnterModal(0);
  script.Stop();
  EXPECT_TRUE(script.Finished()) << script.Failed();
  ASSERT_EQ(form->SysCommands.size(), 1u);
  EXPECT_EQ(form->SysCommands[0].first & 0xFFF0, static_cast<WPARAM>(SC_KEYMENU));
  EXPECT_EQ(form->SysCommands[0].second, ' ');
  EXPECT_FALSE(host.View().State() & vsModal);
  harness::PumpWaiting();
  EXPECT_EQ(form->Chars, "");
  host.DestroyHandle();
}

TEST_F(Menus, EnterModalExecutesAtOnceWithOrWithoutPriorityAndStartsWithTheMouseDown) {
  dktest::TViewHost host(menu->Items(), true);
  host.HandleNeeded();
  ShowWindow(host.Handle(), SW_SHOWNOACTIVATE);
  TDkView& view = host.View();
  view.ValidatePositions();
  auto priorityOf = [&](TDkCustomItem* item) {
    const auto& list = view.PriorityList();
    return static_cast<int>(std::find(list.begin(), list.end(), view.ViewerOf(item)) - list.begin());
  };
  for (bool noPriority : {true, false}) {
    SCOPED_TRACE(noPriority ? "no priority" : "priority");
    view.Select(view.ViewerOf(save), false);
    unsigned options = emExecuteAtOnce | (noPriority ? emNoPriority : 0u);
    EXPECT_EQ(view.EnterModal(options), save);
    EXPECT_EQ(priorityOf(save), noPriority ? 1 : 0);
    harness::PumpUntil([&] { return saveClicks == (noPriority ? 1 : 2); }, 2000);
  }
  EXPECT_EQ(saveClicks, 2);

  // Starting as if the mouse went down on the selected submenu item opens its popup.
  view.Select(view.ViewerOf(more), false);
  script.Then("the submenu opened by the press", Shown(0), [&] { harness::PressKey(VK_ESCAPE); })
      .Then("Esc closes it", [&] { return g_popups.empty(); }, [&] { harness::PressKey(VK_ESCAPE); });
  script.Start();
  EXPECT_EQ(view.EnterModal(emMouseDownStart), nullptr);
  script.Stop();
  EXPECT_TRUE(script.Finished()) << script.Failed();
  EXPECT_TRUE(g_popups.empty());
  EXPECT_EQ(view.DoneAction().Kind, TDkDoneKind::Cancel);
  EXPECT_EQ(view.ActiveTimers(), 0);
  host.DestroyHandle();
}

TEST_F(Menus, ACancelModeMessageToTheRunsWindowClosesTheWholeChain) {
  script.Then("root shown", Shown(0), [&] {
      Popup(0)->View().Select(Popup(0)->View().ViewerOf(more), false);
      Popup(0)->View().OpenSubmenu(true);
    })
      .Then("submenu shown", Shown(1), [&] { SendMessageA(GetCapture(), WM_CANCELMODE, 0, 0); });
  TDkCustomItem* chosen = RunMenu(POINT{300, 200});
  EXPECT_TRUE(script.Finished()) << script.Failed();
  EXPECT_EQ(chosen, nullptr);
  EXPECT_EQ(g_lastDone.Kind, TDkDoneKind::Cancel);
  EXPECT_TRUE(g_popups.empty());
  EXPECT_EQ(openClicks + saveClicks, 0);
}

TEST_F(Menus, APopupTallerThanTheScreenScrollsOnTheArrowTimerAndWithTheWheel) {
  alpha->SetStyleBits(tbisSubmenu, 0);
  for (int i = 0; i < 60; ++i) Add(alpha, "Row " + std::to_string(i));
  int offsetAfterTimer = 0;
  POINT arrow{}, middle{};
  script.Then("root shown", Shown(0), [&] {
      Popup(0)->View().Select(Popup(0)->View().ViewerOf(more), false);
      Popup(0)->View().OpenSubmenu(true);
      // Opened with its first item selected; the item it came from stays selected.
      EXPECT_EQ(Popup(1)->View().Selected(), Popup(1)->View().ViewerOf(alpha));
      EXPECT_EQ(Popup(0)->View().Selected(), Popup(0)->View().ViewerOf(more));
      Popup(1)->View().Select(Popup(1)->View().ViewerOf(alpha), false);
      Popup(1)->View().OpenSubmenu(false);
    })
      .Then("the tall popup", Shown(2), [&] {
        RECT r = ScreenRect(Popup(2)->Handle());
        EXPECT_LE(r.bottom - r.top, GetSystemMetrics(SM_CYSCREEN));
        EXPECT_TRUE(Popup(2)->View().BottomArrow());
      })
      .Then("on the screen", Ticks(10), [&] {
        harness::SaveDesktop(harness::ArtefactPath("menu-tall.png"));
        RECT c;
        GetClientRect(Popup(2)->Handle(), &c);
        arrow = POINT{c.right / 2, c.bottom - 5};
        ClientToScreen(Popup(2)->Handle(), &arrow);
        harness::MovePointer(arrow);
      })
      .Then("the timer scrolls down", [&] { return Popup(2) && Popup(2)->View().ScrollOffset() >= 3 * 17; },
            [&] {
              RECT r = ScreenRect(Popup(2)->Handle());
              middle = POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
              harness::MovePointer(middle);
            })
      .Moving(&arrow)
      .Then("scrolling stops away from the arrow",
            [&] { return !(Popup(2)->View().ActiveTimers() & (1u << kTimerScrollDown)); },
            [&] {
              offsetAfterTimer = Popup(2)->View().ScrollOffset();
              RECT r = ScreenRect(Popup(2)->Handle());
              Wheel(POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}, WHEEL_DELTA);
            })
      .Moving(&middle)
      .Then("the wheel scrolls up", [&] { return Popup(2)->View().ScrollOffset() < offsetAfterTimer; },
            [&] { Popup(0)->View().EndModal(); });
  RunMenu(POINT{20, 20});
  EXPECT_TRUE(script.Finished()) << script.Failed();
  EXPECT_TRUE(g_popups.empty());
}

// The border and the items of an open popup printed into a memory bitmap.
TEST_F(Menus, PrintingAnOpenPopupDrawsItsBorderAndItems) {
  int inked = 0;
  COLORREF corner = 0;
  script.Then("root shown", Shown(0), [&] {
    HWND wnd = Popup(0)->Handle();
    RECT r = ScreenRect(wnd);
    int w = r.right - r.left, h = r.bottom - r.top;
    HDC screen = GetDC(nullptr);
    HDC mem = CreateCompatibleDC(screen);
    HBITMAP bmp = CreateCompatibleBitmap(screen, w, h);
    HGDIOBJ old = SelectObject(mem, bmp);
    RECT all{0, 0, w, h};
    FillRect(mem, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SendMessageA(wnd, WM_PRINT, reinterpret_cast<WPARAM>(mem), PRF_NONCLIENT | PRF_CLIENT | PRF_ERASEBKGND);
    corner = GetPixel(mem, 0, 0);
    COLORREF menu = GetSysColor(COLOR_MENU);
    for (int y = 4; y < h - 4; ++y)
      for (int x = 4; x < w - 4; ++x)
        if (GetPixel(mem, x, y) != menu) ++inked;
    harness::SaveDcArea(mem, all, harness::ArtefactPath("menu-print.png"));
    SelectObject(mem, old);
    DeleteObject(bmp);
    DeleteDC(mem);
    ReleaseDC(nullptr, screen);
    harness::PressKey(VK_ESCAPE);
  });
  RunMenu(POINT{300, 200});
  EXPECT_TRUE(script.Finished()) << script.Failed();
  EXPECT_EQ(corner, GetSysColor(FlatMenusOn() ? COLOR_BTNSHADOW : COLOR_3DLIGHT));
  EXPECT_GT(inked, 50);
}

// The window's picture on the screen against what it prints: the share of equal pixels.
double SameAsPrinted(HWND wnd) {
  RECT r = ScreenRect(wnd);
  int w = r.right - r.left, h = r.bottom - r.top;
  HDC screen = GetDC(nullptr);
  HDC printed = CreateCompatibleDC(screen), shown = CreateCompatibleDC(screen);
  HBITMAP a = CreateCompatibleBitmap(screen, w, h), b = CreateCompatibleBitmap(screen, w, h);
  HGDIOBJ oa = SelectObject(printed, a), ob = SelectObject(shown, b);
  SendMessageA(wnd, WM_PRINT, reinterpret_cast<WPARAM>(printed), PRF_NONCLIENT | PRF_CLIENT | PRF_ERASEBKGND);
  BitBlt(shown, 0, 0, w, h, screen, r.left, r.top, SRCCOPY);
  int same = 0;
  for (int y = 0; y < h; y += 2)
    for (int x = 0; x < w; x += 2)
      if (GetPixel(printed, x, y) == GetPixel(shown, x, y)) ++same;
  SelectObject(printed, oa);
  SelectObject(shown, ob);
  DeleteObject(a);
  DeleteObject(b);
  DeleteDC(printed);
  DeleteDC(shown);
  ReleaseDC(nullptr, screen);
  return static_cast<double>(same) / (((w + 1) / 2) * ((h + 1) / 2));
}

struct Animated : Menus {
  BOOL savedAnimation = FALSE, savedFade = FALSE;
  void SetUp() override {
    Menus::SetUp();
    SystemParametersInfoA(SPI_GETMENUANIMATION, 0, &savedAnimation, 0);
    SystemParametersInfoA(SPI_GETMENUFADE, 0, &savedFade, 0);
  }
  void TearDown() override {
    SystemParametersInfoA(SPI_SETMENUANIMATION, 0, reinterpret_cast<void*>(static_cast<UINT_PTR>(savedAnimation)), 0);
    SystemParametersInfoA(SPI_SETMENUFADE, 0, reinterpret_cast<void*>(static_cast<UINT_PTR>(savedFade)), 0);
    Menus::TearDown();
  }
  void Turn(bool fade) {
    SystemParametersInfoA(SPI_SETMENUANIMATION, 0, reinterpret_cast<void*>(static_cast<UINT_PTR>(TRUE)), 0);
    SystemParametersInfoA(SPI_SETMENUFADE, 0, reinterpret_cast<void*>(static_cast<UINT_PTR>(fade)), 0);
  }
};

TEST_F(Animated, FadeAndSlideEndWithTheWholePictureAndNoLayeredStyleOrRegionLeft) {
  for (bool fade : {true, false}) {
    SCOPED_TRACE(fade ? "fade" : "slide");
    Turn(fade);
    bool sawAnimation = false, layeredWhileFading = false;
    LONG exStyle = 0;
    int region = 0;
    double same = 0;
    script = TScript();
    script.Then("popup made", [&] { return !g_popups.empty() && Popup(0)->HandleAllocated(); },
                [&] {
                  sawAnimation = AnimationRunning(Popup(0)->Handle());
                  layeredWhileFading = (GetWindowLongA(Popup(0)->Handle(), GWL_EXSTYLE) & WS_EX_LAYERED) != 0;
                })
        .Then("animation over", Shown(0), [&] {
          HWND wnd = Popup(0)->Handle();
          harness::PumpWaiting();
          exStyle = GetWindowLongA(wnd, GWL_EXSTYLE);
          HRGN rgn = CreateRectRgn(0, 0, 0, 0);
          region = GetWindowRgn(wnd, rgn);
          DeleteObject(rgn);
          same = SameAsPrinted(wnd);
          harness::SaveWindow(wnd, harness::ArtefactPath(fade ? "menu-faded.png" : "menu-slid.png"));
          harness::PressKey(VK_ESCAPE);
        });
    RunMenu(POINT{300, 200});
    EXPECT_TRUE(script.Finished()) << script.Failed();
    EXPECT_TRUE(sawAnimation);
    EXPECT_EQ(layeredWhileFading, fade);
    EXPECT_FALSE(exStyle & WS_EX_LAYERED);
    EXPECT_EQ(region, ERROR);  // no window region
    EXPECT_GT(same, 0.98);
  }
}

struct TSoundCall {
  std::string Alias;
  bool NewestVisible;
  int NewestPaints;
  size_t Popups;
};
std::vector<TSoundCall> g_sounds;
void RecordSound(const char* alias) {
  TRecordingPopup* newest = g_popups.empty() ? nullptr : g_popups.back();
  g_sounds.push_back({alias, Visible(newest), newest ? newest->Paints : 0, g_popups.size()});
}

TEST_F(Menus, TheFirstPopupOfTheRunIsShownAndPaintedBeforeItsSoundLaterOnesPlayFirst) {
  ASSERT_TRUE(SoundSchemeHas("MenuPopup"));
  g_sounds.clear();
  TSoundPlayer saved = SoundPlayer();
  SoundPlayer() = RecordSound;
  PopupSoundPlayedOnce() = false;
  script.Then("root shown", Shown(0), [&] {
      Popup(0)->View().Select(Popup(0)->View().ViewerOf(more), false);
      Popup(0)->View().OpenSubmenu(true);
    })
      .Then("submenu shown", Shown(1), [&] { harness::PressKey(VK_RETURN); });
  TDkCustomItem* chosen = RunMenu(POINT{300, 200});
  SoundPlayer() = saved;
  EXPECT_TRUE(script.Finished()) << script.Failed();
  EXPECT_EQ(chosen, alpha);
  ASSERT_EQ(g_sounds.size(), 3u);
  EXPECT_EQ(g_sounds[0].Alias, "MenuPopup");
  EXPECT_TRUE(g_sounds[0].NewestVisible);
  EXPECT_GT(g_sounds[0].NewestPaints, 0);
  EXPECT_EQ(g_sounds[1].Alias, "MenuPopup");
  EXPECT_EQ(g_sounds[1].Popups, 2u);
  EXPECT_FALSE(g_sounds[1].NewestVisible);
  EXPECT_EQ(g_sounds[2].Alias, "MenuCommand");
  harness::PumpWaiting();
}

TEST_F(Menus, TwoHundredRunsWithASubmenuLeaveTheHandleCountsAsTheyWere) {
  auto cycle = [&] {
    script = TScript();
    script.Then("root shown", [&] { return g_popups.size() == 1 && Visible(Popup(0)); },
                [&] {
                  Popup(0)->View().Select(Popup(0)->View().ViewerOf(more), false);
                  Popup(0)->View().OpenSubmenu(true);
                })
        .Then("submenu shown", [&] { return g_popups.size() == 2 && Visible(Popup(1)); },
              [&] { Popup(0)->View().EndModal(); });
    RunMenu(POINT{300, 200});
    return script.Finished();
  };
  ASSERT_TRUE(cycle()) << script.Failed();
  harness::PumpWaiting();
  DWORD gdi = harness::GdiObjects(), user = harness::UserObjects();
  int finished = 0;
  for (int i = 0; i < 200; ++i) finished += cycle() ? 1 : 0;
  harness::PumpWaiting();
  EXPECT_EQ(finished, 200);
  EXPECT_EQ(harness::GdiObjects(), gdi);
  EXPECT_EQ(harness::UserObjects(), user);
}

}  // namespace
