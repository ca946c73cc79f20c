// The toolbar window as a user meets it, inside Wine's virtual desktop (run by
// test_toolbar_desktop.sh; skipped elsewhere): the menu bar by Alt, F10 and Alt with a letter
// through the system's own key-menu handling, the "-" and beep rules, Alt+space, the menu bar's
// shortcuts with the focus in an edit box, a button press, the chevron and its popup, narrowing
// and widening the form, switching image sizes, a toolbar context menu, printing, and the second
// form's floating toolbars (dragged off, docked again by a double click, docked on the left dock,
// resized through their floating sizes).
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "dock/dkdrag.h"
#include "dock/dkfloating.h"
#include "menu/dkpopup.h"
#include "support/toolbar_forms.h"
#include "toolbar/dkchevron.h"
#include "toolbar/dktoolbar.h"
#include "winharness.h"

using namespace dk;
using dktest::TToolbarTestForm;

namespace {

bool InVirtualDesktop() { return std::getenv("KEV_VIRTUAL_DESKTOP") != nullptr; }

// Messages go through the application's own loop (its key stage: shortcuts, the dialog key and
// character) until done holds or ms pass.
bool Pump(const std::function<bool()>& done, DWORD ms) {
  const DWORD start = GetTickCount();
  for (;;) {
    cl::Application()->ProcessMessages();
    if (done()) return true;
    if (GetTickCount() - start > ms) return false;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
  }
}

// ---- steps run from a thread timer while a menu run or a drag reads the messages ----------------

class TSteps {
 public:
  TSteps& Then(const char* what, std::function<bool()> ready, std::function<void()> act = [] {}) {
    steps_.push_back({what, std::move(ready), std::move(act)});
    return *this;
  }
  TSteps& Do(const char* what, std::function<void()> act) {
    return Then(what, [] { return true; }, std::move(act));
  }
  // Runs the steps (the first acts at once when ready) until all ran or one waited 5 s.
  bool Run(std::function<void()> start) {
    current_ = this;
    begun_ = GetTickCount();
    UINT_PTR timer = SetTimer(nullptr, 0, 15, Tick);
    start();
    Pump([this] { return next_ >= steps_.size(); }, 12000);
    KillTimer(nullptr, timer);
    current_ = nullptr;
    if (next_ < steps_.size() && failed_.empty()) failed_ = steps_[next_].What;
    return failed_.empty();
  }
  const std::string& Failed() const { return failed_; }

 private:
  struct Step {
    const char* What;
    std::function<bool()> Ready;
    std::function<void()> Act;
  };
  static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
    if (current_) current_->Advance();
  }
  void Advance() {
    while (next_ < steps_.size()) {
      Step& s = steps_[next_];
      if (!s.Ready()) {
        if (GetTickCount() - begun_ > 5000) {
          failed_ = s.What;
          next_ = steps_.size();
          ReleaseCapture();  // ends any run
          keybd_event(VK_ESCAPE, 0, 0, 0);
          keybd_event(VK_ESCAPE, 0, KEYEVENTF_KEYUP, 0);
        }
        return;
      }
      ++next_;
      begun_ = GetTickCount();
      s.Act();
    }
  }
  static inline TSteps* current_ = nullptr;
  std::vector<Step> steps_;
  size_t next_ = 0;
  DWORD begun_ = 0;
  std::string failed_;
};

// ---- input --------------------------------------------------------------------------------------

void KeyDown(WORD vk) { keybd_event(static_cast<BYTE>(vk), 0, 0, 0); }
void KeyUp(WORD vk) { keybd_event(static_cast<BYTE>(vk), 0, KEYEVENTF_KEYUP, 0); }
void AltWith(WORD vk) {
  KeyDown(VK_MENU);
  KeyDown(vk);
  KeyUp(vk);
  KeyUp(VK_MENU);
}
void Settle(DWORD ms = 250) {
  Pump([] { return false; }, ms);
}

INPUT Mouse(POINT screen, DWORD flags) {
  int w = GetSystemMetrics(SM_CXSCREEN) - 1, h = GetSystemMetrics(SM_CYSCREEN) - 1;
  INPUT i{};
  i.type = INPUT_MOUSE;
  i.mi.dx = screen.x * 65535 / w;
  i.mi.dy = screen.y * 65535 / h;
  i.mi.dwFlags = flags | MOUSEEVENTF_ABSOLUTE;
  return i;
}
void Send(std::vector<INPUT> inputs) { SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT)); }
// A press at from, moves in steps to to, a release there.
void DragPointer(POINT from, POINT to, int steps = 8) {
  std::vector<INPUT> in{Mouse(from, MOUSEEVENTF_MOVE), Mouse(from, MOUSEEVENTF_LEFTDOWN)};
  for (int i = 1; i <= steps; ++i)
    in.push_back(Mouse(POINT{from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps},
                       MOUSEEVENTF_MOVE));
  in.push_back(Mouse(to, MOUSEEVENTF_LEFTUP));
  Send(in);
}

POINT ScreenCentre(cl::TWinControl* window, const RECT& clientRect) {
  return window->ClientToScreen(POINT{(clientRect.left + clientRect.right) / 2, (clientRect.top + clientRect.bottom) / 2});
}

TDkItemViewer* ViewerNamed(TDkView& view, const std::string& name) {
  for (int i = 0; i < view.ViewerCount(); ++i)
    if (view.Viewers(i)->Item()->Name() == name || view.Viewers(i)->Item()->Caption() == name) return view.Viewers(i);
  return nullptr;
}
std::string SelectedCaption(TDkView& view) { return view.Selected() ? view.Selected()->Item()->Caption() : ""; }
bool Modal(TDkView& view) { return (view.State() & vsModal) != 0; }

BOOL CALLBACK FindShownPopup(HWND w, LPARAM found) {
  if (IsWindowVisible(w) && dk::PopupWindowOf(w)) *reinterpret_cast<HWND*>(found) = w;
  return TRUE;
}
// A shown popup window of this thread, or nullptr.
dk::TDkPopupWindow* ShownPopup() {
  HWND popup = nullptr;
  EnumThreadWindows(GetCurrentThreadId(), FindShownPopup, reinterpret_cast<LPARAM>(&popup));
  return dk::PopupWindowOf(popup);
}

int g_beeps = 0;
void CountBeep() { ++g_beeps; }

// The number of distinct colours in a window's print (a blank print has one).
int PrintedColours(HWND wnd, SIZE size, const std::string& artefact) {
  HDC screen = GetDC(nullptr);
  HDC mem = CreateCompatibleDC(screen);
  HBITMAP bmp = CreateCompatibleBitmap(screen, size.cx, size.cy);
  HGDIOBJ old = SelectObject(mem, bmp);
  RECT all{0, 0, size.cx, size.cy};
  FillRect(mem, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  SendMessageA(wnd, WM_PRINT, reinterpret_cast<WPARAM>(mem), PRF_NONCLIENT | PRF_CLIENT | PRF_ERASEBKGND | PRF_CHILDREN);
  std::set<COLORREF> colours;
  for (int y = 0; y < size.cy; y += 1)
    for (int x = 0; x < size.cx; x += 1) colours.insert(GetPixel(mem, x, y));
  harness::SaveDcArea(mem, all, harness::ArtefactPath(artefact));
  SelectObject(mem, old);
  DeleteObject(bmp);
  DeleteDC(mem);
  ReleaseDC(nullptr, screen);
  return static_cast<int>(colours.size());
}

// ---- the fixtures ---------------------------------------------------------------------------------

class ToolbarDesktop : public testing::Test {
 protected:
  void SetUp() override {
    if (!InVirtualDesktop()) GTEST_SKIP() << "needs Wine's virtual desktop";
    savedBeep_ = MenuBarBeep();
    MenuBarBeep() = CountBeep;
    g_beeps = 0;
    watchdog_ = SetTimer(nullptr, 0, 500, Watchdog);
  }
  // A menu run that no step ends would hold the test forever: after 6 s it is ended and fails.
  static void CALLBACK Watchdog(HWND, UINT, UINT_PTR, DWORD) {
    if (!current_ || !current_->form_) return;
    bool modal = false;
    for (auto& [name, t] : current_->form_->ByName) modal = modal || (t->View().State() & vsModal);
    if (!modal) {
      current_->modalSince_ = 0;
      return;
    }
    if (!current_->modalSince_) current_->modalSince_ = GetTickCount();
    if (GetTickCount() - current_->modalSince_ < 6000) return;
    ADD_FAILURE() << "a menu run was left open";
    current_->modalSince_ = 0;
    ReleaseCapture();
    for (auto& [name, t] : current_->form_->ByName) t->View().EndModal();
  }
  void TearDown() override {
    if (watchdog_) KillTimer(nullptr, watchdog_);
    current_ = nullptr;
    if (form_) form_->Free();
    form_ = nullptr;
    if (savedBeep_) MenuBarBeep() = savedBeep_;
  }
  void Show(TToolbarTestForm* form) {
    form_ = form;
    current_ = this;
    form_->Show();
    ASSERT_TRUE(Pump([&] { return GetActiveWindow() == form_->Handle(); }, 4000));
    form_->Edit->SetFocus();
    Settle();
  }
  TDkCustomToolbar& Bar(const std::string& name) { return *form_->ByName.at(name); }
  TDkView& MenuView() { return form_->MenuBar->View(); }
  TToolbarTestForm* form_ = nullptr;
  TBeepFunction savedBeep_ = nullptr;
  UINT_PTR watchdog_ = 0;
  DWORD modalSince_ = 0;
  static inline ToolbarDesktop* current_ = nullptr;
};

// ---- the menu bar by the keyboard -----------------------------------------------------------------

TEST_F(ToolbarDesktop, AltF10AndAltLetterOpenTheMenuBarThroughTheKeyMenuCommand) {
  Show(dktest::MakeFloatingForm(520, 320));
  TDkView& view = MenuView();
  // Alt alone: the first menu is selected, the arrows move, Esc leaves.
  {
    TSteps s;
    s.Then("Alt selects File", [&] { return Modal(view) && SelectedCaption(view) == "&File"; }, [] { harness::PressKey(VK_RIGHT); })
        .Then("Right selects Help", [&] { return SelectedCaption(view) == "&Help"; },
              [&] { harness::SaveDesktop(harness::ArtefactPath("toolbar-menubar-alt.png")); harness::PressKey(VK_ESCAPE); })
        .Then("Esc ends the run", [&] { return !Modal(view); });
    EXPECT_TRUE(s.Run([] { harness::PressKey(VK_MENU); })) << s.Failed();
  }
  // F10 (no shortcut on this form) does the same through the same command.
  {
    TSteps s;
    s.Then("F10 selects File", [&] { return Modal(view) && SelectedCaption(view) == "&File"; },
           [] { harness::PressKey(VK_ESCAPE); })
        .Then("Esc ends the run", [&] { return !Modal(view); });
    EXPECT_TRUE(s.Run([] { harness::PressKey(VK_F10); })) << s.Failed();
  }
  // Alt+F opens the File menu at once; its accelerator O runs Open.
  {
    TSteps s;
    s.Then("Alt+F opens File", [&] { return Modal(view) && view.OpenView() != nullptr; },
           [&] { harness::SaveDesktop(harness::ArtefactPath("toolbar-menubar-altf.png")); harness::PressKey('O'); })
        .Then("O ends the run", [&] { return !Modal(view); });
    EXPECT_TRUE(s.Run([] { AltWith('F'); })) << s.Failed();
    EXPECT_TRUE(Pump([&] { return form_->Counts["OpenItem"] == 1; }, 2000));
  }
  // Enter in an open menu runs the selected item; Down moves in it.
  {
    TSteps s;
    s.Then("Alt+H opens Help", [&] { return view.OpenView() != nullptr; },
           [&] {
             TDkView* popup = view.OpenView();
             if (!popup->Selected()) harness::PressKey(VK_DOWN);
           })
        .Then("About selected", [&] { return view.OpenView() && SelectedCaption(*view.OpenView()) == "&About"; },
              [] { harness::PressKey(VK_RETURN); })
        .Then("Enter ends the run", [&] { return !Modal(view); });
    EXPECT_TRUE(s.Run([] { AltWith('H'); })) << s.Failed();
    EXPECT_TRUE(Pump([&] { return form_->Counts["AboutItem"] == 1; }, 2000));
  }
  EXPECT_EQ(form_->Counts["OpenItem"], 1);
  // A plain toolbar's underlined accelerator runs its button through the dialog character.
  AltWith('G');
  EXPECT_TRUE(Pump([&] { return form_->Counts["GoBtn"] == 1; }, 2000));
  EXPECT_FALSE(Modal(view));
  EXPECT_EQ(g_beeps, 0);
}

TEST_F(ToolbarDesktop, AltMinusGoesOnWithoutABeepAnUnmatchedKeyBeepsOnceAltSpaceNeverOpens) {
  Show(dktest::MakeFloatingForm(520, 320));
  TDkView& view = MenuView();
  bool everModal = false;
  UINT_PTR watch = SetTimer(nullptr, 0, 5, nullptr);
  auto watchFor = [&](DWORD ms) {
    Pump(
        [&] {
          everModal = everModal || Modal(view);
          return false;
        },
        ms);
  };
  AltWith(VK_OEM_MINUS);
  watchFor(600);
  harness::PressKey(VK_ESCAPE);  // whatever the system did with it
  watchFor(300);
  EXPECT_EQ(g_beeps, 0);
  EXPECT_FALSE(everModal);
  AltWith('Q');
  watchFor(600);
  EXPECT_EQ(g_beeps, 1);
  EXPECT_FALSE(everModal);
  // Alt+space is the system menu's: the menu bar stays out of it.
  TSteps s;
  s.Do("system menu", [] {})
      .Then("a moment", [] {
        static DWORD first = 0;
        if (!first) first = GetTickCount();
        return GetTickCount() - first > 500;
      }, [] { harness::PressKey(VK_ESCAPE); harness::PressKey(VK_ESCAPE); });
  s.Run([] { AltWith(VK_SPACE); });
  watchFor(300);
  KillTimer(nullptr, watch);
  EXPECT_FALSE(everModal);
  EXPECT_EQ(g_beeps, 1);
}

TEST_F(ToolbarDesktop, EachMenuBarShortcutRunsItsHandlerOnceWithTheFocusInAChildControl) {
  Show(dktest::MakeMainLikeForm(820, 420));
  ASSERT_EQ(cl::Screen()->ActiveForm(), form_);
  ASSERT_TRUE(form_->Edit->Focused());
  struct Case {
    WORD vk;
    bool ctrl;
    const char* handler;
  } cases[] = {
      {VK_PRIOR, false, "PreviousDay1"}, {VK_NEXT, false, "NextDay1"}, {VK_HOME, false, "Today1"},
      {VK_END, false, "Exit1"},          {VK_F1, false, "HelpTopics1"}, {VK_F2, false, "Print1"},
      {VK_F3, false, "SelectDate1"},     {VK_F10, false, "Options1"},   {'D', true, "IncreaseSizeofZodiacalFont1"},
      {'E', true, "MoveZodFontUp"},      {'S', true, "DecreaseSizeofZodiacalFont1"}, {'X', true, "MoveZodFontDown"},
  };
  for (const Case& c : cases) {
    if (c.ctrl) KeyDown(VK_CONTROL);
    harness::PressKey(c.vk);
    if (c.ctrl) KeyUp(VK_CONTROL);
    EXPECT_TRUE(Pump([&] { return form_->Counts[c.handler] >= 1; }, 2000)) << c.handler;
    Settle(150);
    EXPECT_EQ(form_->Counts[c.handler], 1) << c.handler;
    // F10 is a shortcut here: no menu run follows it.
    EXPECT_FALSE(Modal(MenuView())) << c.handler;
  }
  int total = 0;
  for (auto& [name, runs] : form_->Counts.Runs) total += runs;
  EXPECT_EQ(total, 12);
}

// ---- the mouse ------------------------------------------------------------------------------------

TEST_F(ToolbarDesktop, AButtonPressRunsItsHandlerOnceAndHotTrackingSetsTheHint) {
  Show(dktest::MakeMainLikeForm(820, 420));
  TDkCustomToolbar& date = Bar("DateToolbar");
  TDkItemViewer* next = ViewerNamed(date.View(), "NextBtn");
  ASSERT_NE(next, nullptr);
  POINT at = ScreenCentre(&date, next->ItemRect);
  harness::MovePointer(at);
  EXPECT_TRUE(Pump([&] { return date.Hint() == "Next Date"; }, 2000));
  EXPECT_EQ(date.View().Selected(), next);  // hot
  harness::SaveDesktop(harness::ArtefactPath("toolbar-hot-button.png"));
  harness::ClickAt(at);
  EXPECT_TRUE(Pump([&] { return form_->Counts["NextBtn"] == 1; }, 3000));
  Settle();
  EXPECT_EQ(form_->Counts["NextBtn"], 1);
  EXPECT_FALSE(date.MouseDownLoopRunning());
  // A disabled button runs nothing.
  harness::ClickAt(ScreenCentre(&date, ViewerNamed(date.View(), "TodayBtn")->ItemRect));
  Settle(400);
  EXPECT_EQ(form_->Counts["TodayBtn"], 0);
  harness::MovePointer(POINT{form_->Left() + 300, form_->Top() + 300});
  EXPECT_TRUE(Pump([&] { return date.View().Selected() == nullptr; }, 2000));  // the hot item clears
  // The page buttons check each other out (radio group, auto-check).
  TDkCustomToolbar& page = Bar("PageToolbar");
  harness::ClickAt(ScreenCentre(&page, ViewerNamed(page.View(), "SunBtn")->ItemRect));
  EXPECT_TRUE(Pump([&] { return form_->Counts["SunBtn"] == 1; }, 3000));
  EXPECT_TRUE(ViewerNamed(page.View(), "SunBtn")->Item()->Checked());
  harness::MovePointer(POINT{form_->Left() + 300, form_->Top() + 300});
  EXPECT_TRUE(Pump([&] { return date.View().Selected() == nullptr; }, 2000))
      << (date.View().Selected() ? date.View().Selected()->Item()->Name() : "") << " state " << int(date.View().State());
}

TEST_F(ToolbarDesktop, NarrowingMovesButtonsIntoTheChevronAndWrapsTheMenuBarWideningRestores) {
  Show(dktest::MakeMainLikeForm(820, 420));
  TDkDock& menuDock = *form_->MenuDock;
  TDkDock& mainDock = *form_->MainDock;
  const int menuHeight = menuDock.Height(), mainHeight = mainDock.Height();
  TDkCustomToolbar& page = Bar("PageToolbar");
  auto offEdge = [](TDkCustomToolbar& t) {
    int n = 0;
    for (int i = 0; i < t.View().ViewerCount(); ++i) n += t.View().Viewers(i)->OffEdge ? 1 : 0;
    return n;
  };
  auto rows = [](TDkDock& d) {
    std::set<int> r;
    for (int i = 0; i < d.ShownBarCount(); ++i) r.insert(d.ShownBar(i)->EffectiveRow);
    return static_cast<int>(r.size());
  };
  EXPECT_EQ(rows(mainDock), 1);
  EXPECT_EQ(offEdge(page), 0);
  EXPECT_EQ(form_->MenuBar->Height(), menuHeight);

  const int menuLayouts = menuDock.LayoutCount(), mainLayouts = mainDock.LayoutCount();
  form_->SetClientSize(200, 380);
  Settle();
  harness::SaveDesktop(harness::ArtefactPath("toolbar-narrow.png"));
  EXPECT_EQ(menuDock.LayoutCount() - menuLayouts, 1);
  EXPECT_EQ(mainDock.LayoutCount() - mainLayouts, 1);
  EXPECT_GT(menuDock.Height(), menuHeight);  // the menu bar wrapped
  EXPECT_GT(mainDock.Height(), mainHeight);  // toolbars on more rows
  EXPECT_GT(rows(mainDock), 1);
  EXPECT_GT(offEdge(page), 0);  // the page toolbar alone on its row, shrunk
  EXPECT_LE(page.Width(), mainDock.ClientWidth());
  TDkItemViewer* chevron = page.View().ViewerOf(page.Chevron());
  ASSERT_NE(chevron, nullptr);
  EXPECT_TRUE(chevron->Show);
  EXPECT_TRUE(page.Chevron()->Enabled());
  // Each toolbar stays within the dock and the rows' offsets start at the left.
  for (int i = 0; i < mainDock.ShownBarCount(); ++i) EXPECT_LE(mainDock.ShownBar(i)->Left() + mainDock.ShownBar(i)->Width(), mainDock.ClientWidth());

  // The chevron lists the hidden buttons; a click on one runs its handler.
  std::string hiddenName;
  for (int i = 0; i < page.View().ViewerCount(); ++i)
    if (page.View().Viewers(i)->OffEdge) hiddenName = page.View().Viewers(i)->Item()->Name();
  ASSERT_FALSE(hiddenName.empty());
  POINT chevronAt = ScreenCentre(&page, chevron->ItemRect);
  POINT itemAt{};
  TSteps s;
  s.Then("the chevron popup opens", [&] { return page.View().OpenView() != nullptr && page.View().OpenWindow()->Showing(); },
         [&] {
           TDkView* popup = page.View().OpenView();
           TDkItemViewer* v = ViewerNamed(*popup, hiddenName);
           if (!v) return;
           harness::SaveDesktop(harness::ArtefactPath("toolbar-chevron-popup.png"));
           itemAt = ScreenCentre(page.View().OpenWindow(), v->ItemRect);
           harness::ClickAt(itemAt);
         })
      .Then("the click ends the run", [&] { return !Modal(page.View()); });
  EXPECT_TRUE(s.Run([&] { harness::ClickAt(chevronAt); })) << s.Failed();
  EXPECT_TRUE(Pump([&] { return form_->Counts[hiddenName] == 1; }, 2000)) << hiddenName;

  form_->SetClientSize(820, 380);
  Settle();
  EXPECT_EQ(menuDock.Height(), menuHeight);
  EXPECT_EQ(mainDock.Height(), mainHeight);
  EXPECT_EQ(rows(mainDock), 1);
  EXPECT_EQ(offEdge(page), 0);
  EXPECT_FALSE(page.View().ViewerOf(page.Chevron())->Show);
}

TEST_F(ToolbarDesktop, SwitchingImageSizesRelaysTheToolbarsAndHidingOneFromItsContextMenu) {
  Show(dktest::MakeMainLikeForm(900, 420));
  TDkDock& mainDock = *form_->MainDock;
  auto useImages = [&](cl::TImageList* list) {
    for (auto& [name, t] : form_->ByName)
      if (t != form_->MenuBar) t->SetImages(list);
    Settle(150);
  };
  auto natural = [&] { return Bar("PageToolbar").View().BaseSize().cx; };
  const int h32 = mainDock.Height(), w32 = natural();
  useImages(form_->Images48);
  const int h48 = mainDock.Height(), w48 = natural();
  useImages(form_->Images24);
  const int h24 = mainDock.Height(), w24 = natural();
  EXPECT_LT(h24, h32);
  EXPECT_LT(h32, h48);
  EXPECT_LT(w24, w32);
  EXPECT_LT(w32, w48);
  EXPECT_EQ(Bar("PageToolbar").Height(), h24 - mainDock.BoundExtraHeight());
  useImages(form_->Images32);
  EXPECT_EQ(mainDock.Height(), h32);

  // The date toolbar's context menu closes it; the toolbars after it move up the row.
  TDkCustomToolbar& date = Bar("DateToolbar");
  TDkCustomToolbar& page = Bar("PageToolbar");
  const int pageLeft = page.Left();
  POINT at = date.ClientToScreen(POINT{date.ClientWidth() - 4, date.ClientHeight() / 2});
  TSteps s;
  s.Then("its popup shows", [&] {
        dk::TDkPopupWindow* window = ShownPopup();
        if (!window) return false;
        TDkItemViewer* v = window->View().ViewerCount() ? window->View().Viewers(0) : nullptr;
        if (!v) return false;
        harness::ClickAt(ScreenCentre(window, v->ItemRect));
        return true;
      })
      .Then("the run ends", [&] { return form_->Counts["DateClose"] == 1 || !date.Visible(); });
  EXPECT_TRUE(s.Run([&] {
    Send({Mouse(at, MOUSEEVENTF_MOVE), Mouse(at, MOUSEEVENTF_RIGHTDOWN), Mouse(at, MOUSEEVENTF_RIGHTUP)});
  })) << s.Failed();
  EXPECT_TRUE(Pump([&] { return !date.Visible(); }, 2000));
  Settle();
  EXPECT_LT(page.Left(), pageLeft);
  EXPECT_EQ(form_->Counts["DateClose"], 1);
}

TEST_F(ToolbarDesktop, PrintingAToolbarAndADockDrawsFrameAndButtons) {
  Show(dktest::MakeMainLikeForm(820, 420));
  TDkCustomToolbar& date = Bar("DateToolbar");
  EXPECT_GT(PrintedColours(date.Handle(), SIZE{date.Width(), date.Height()}, "toolbar-print.png"), 8);
  TDkDock& dock = *form_->MainDock;
  EXPECT_GT(PrintedColours(dock.Handle(), SIZE{dock.Width(), dock.Height()}, "toolbar-dock-print.png"), 8);
  TDkCustomToolbar& menu = *form_->MenuBar;
  EXPECT_GT(PrintedColours(menu.Handle(), SIZE{menu.Width(), menu.Height()}, "toolbar-menubar-print.png"), 1);
}

TEST_F(ToolbarDesktop, DraggingAToolbarByItsGripMovesItInTheMainDockAndEscapeLeavesItWhereItWas) {
  Show(dktest::MakeMainLikeForm(900, 420));
  TDkCustomToolbar& date = Bar("DateToolbar");
  HWND handle = date.Handle();
  ASSERT_EQ(date.DockRow(), 0);
  const int startPos = date.DockPos();
  RECT w;
  GetWindowRect(handle, &w);
  const POINT grip{w.left + 4, (w.top + w.bottom) / 2};
  const POINT below{grip.x + 60, grip.y + (w.bottom - w.top) + 6};
  auto pause = [] {
    auto n = std::make_shared<int>(0);
    return [n] { return ++*n > 3; };
  };
  // Down and along: its row or its place changes, the window stays the same.
  {
    TSteps s;
    s.Then("the drag runs", [&] { return date.Dragging; }, [&] { Send({Mouse(POINT{grip.x + 10, grip.y + 8}, MOUSEEVENTF_MOVE)}); })
        .Then("a step", pause(), [&] { Send({Mouse(below, MOUSEEVENTF_MOVE)}); })
        .Then("below the row", pause(), [&] { Send({Mouse(below, MOUSEEVENTF_LEFTUP)}); })
        .Then("the drag ends", [&] { return !date.Dragging; });
    EXPECT_TRUE(s.Run([&] { Send({Mouse(grip, MOUSEEVENTF_MOVE), Mouse(grip, MOUSEEVENTF_LEFTDOWN)}); })) << s.Failed();
  }
  Settle();
  EXPECT_TRUE(date.DockRow() != 0 || date.DockPos() != startPos) << date.DockRow() << " " << date.DockPos();
  EXPECT_EQ(date.CurrentDock(), form_->MainDock);
  EXPECT_EQ(date.Handle(), handle);
  harness::SaveDesktop(harness::ArtefactPath("toolbar-dragged-row.png"));
  // An outline drag ended by Escape leaves it where it was.
  const int row = date.DockRow(), pos = date.DockPos();
  const RECT before = date.BoundsRect();
  date.SmoothDrag = false;
  GetWindowRect(handle, &w);
  const POINT grip2{w.left + 4, (w.top + w.bottom) / 2};
  {
    TSteps s;
    s.Then("the outline drag runs", [&] { return date.Dragging; },
           [&] { Send({Mouse(POINT{grip2.x + 10, grip2.y - 10}, MOUSEEVENTF_MOVE)}); })
        .Then("a step", pause(), [&] { Send({Mouse(POINT{grip2.x + 200, grip2.y - 40}, MOUSEEVENTF_MOVE)}); })
        .Then("moved", pause(), [&] { harness::PressKey(VK_ESCAPE); })
        .Then("Escape ends it", [&] { return !date.Dragging; },
              [&] { Send({Mouse(POINT{grip2.x + 200, grip2.y - 40}, MOUSEEVENTF_LEFTUP)}); });
    EXPECT_TRUE(s.Run([&] { Send({Mouse(grip2, MOUSEEVENTF_MOVE), Mouse(grip2, MOUSEEVENTF_LEFTDOWN)}); })) << s.Failed();
  }
  Settle();
  EXPECT_EQ(date.DockRow(), row);
  EXPECT_EQ(date.DockPos(), pos);
  const RECT after = date.BoundsRect();
  EXPECT_TRUE(EqualRect(&before, &after));
}

// ---- the second form: floating --------------------------------------------------------------------

TEST_F(ToolbarDesktop, AToolbarDraggedOffFloatsDocksAgainByDoubleClickAndDocksVerticallyOnTheLeft) {
  Show(dktest::MakeFloatingForm(560, 360));
  TDkCustomToolbar& tools = Bar("ToolsBar");
  std::vector<std::string> events;
  tools.OnDockChanging = [&](cl::TObject*, bool, TDkDock*) { events.push_back("DockChanging"); };
  tools.OnRecreating = [&](cl::TObject*) { events.push_back("Recreating"); };
  tools.OnRecreated = [&](cl::TObject*) { events.push_back("Recreated"); };
  tools.OnDockChanged = [&](cl::TObject*) { events.push_back("DockChanged"); };
  HWND handle = tools.Handle();
  // The grip is in the frame's left part.
  RECT w;
  GetWindowRect(handle, &w);
  POINT grip{w.left + 4, (w.top + w.bottom) / 2};
  DragPointer(grip, POINT{grip.x + 120, grip.y + 180});
  ASSERT_TRUE(Pump([&] { return tools.Floating(); }, 3000));
  Settle();
  EXPECT_EQ(tools.Handle(), handle);
  EXPECT_EQ(events, (std::vector<std::string>{"DockChanging", "Recreating", "Recreated", "DockChanged"}));
  harness::SaveDesktop(harness::ArtefactPath("toolbar-floating.png"));
  EXPECT_EQ(tools.View().Orientation(), TDkOrientation::Floating);
  // A click on a button of the floating toolbar runs it and leaves the form active.
  TDkItemViewer* first = ViewerNamed(tools.View(), "ToolsBar0");
  ASSERT_NE(first, nullptr);
  harness::ClickAt(ScreenCentre(&tools, first->ItemRect));
  EXPECT_TRUE(Pump([&] { return form_->Counts["ToolsBar0"] == 1; }, 3000));
  EXPECT_EQ(GetActiveWindow(), form_->Handle());

  // The resize loop steps through the floating sizes: dragging the right edge inwards wraps it.
  TDkFloatingWindowParent* tool = tools.FloatingParent();
  ASSERT_NE(tool, nullptr);
  std::vector<TDkFloatingSize> sizes = tools.FloatingSizeList();
  ASSERT_GE(sizes.size(), 2u);
  const int oneRowHeight = tools.Height();
  GetWindowRect(tool->Handle(), &w);
  POINT edge{w.right - 1, (w.top + w.bottom) / 2};
  while (edge.x > w.right - 8 &&
         SendMessageA(tool->Handle(), WM_NCHITTEST, 0, MAKELPARAM(edge.x, edge.y)) != HTRIGHT)
    --edge.x;
  ASSERT_EQ(SendMessageA(tool->Handle(), WM_NCHITTEST, 0, MAKELPARAM(edge.x, edge.y)), HTRIGHT);
  // The moves go one by one while the loop runs (queued at once they would merge).
  TSteps resize;
  bool sawRecord = false;
  const POINT half{edge.x - (w.right - w.left) / 2, edge.y};
  auto pause = [] {
    auto n = std::make_shared<int>(0);
    return [n] { return ++*n > 3; };
  };
  resize.Then("the resize loop runs", [&] { return tools.ResizeRecord() != nullptr; },
              [&] {
                sawRecord = tools.ResizeRecord()->Sizes.size() == sizes.size();
                Send({Mouse(POINT{edge.x - 20, edge.y}, MOUSEEVENTF_MOVE)});
              })
      .Then("a first step", pause(), [&] { Send({Mouse(half, MOUSEEVENTF_MOVE)}); })
      .Then("halfway", pause(), [&] { Send({Mouse(half, MOUSEEVENTF_LEFTUP)}); })
      .Then("the loop ends", [&] { return tools.ResizeRecord() == nullptr; });
  EXPECT_TRUE(resize.Run([&] { Send({Mouse(edge, MOUSEEVENTF_MOVE), Mouse(edge, MOUSEEVENTF_LEFTDOWN)}); }))
      << resize.Failed();
  EXPECT_TRUE(Pump([&] { return tools.ResizeRecord() == nullptr; }, 3000));
  Settle();
  EXPECT_TRUE(sawRecord);
  EXPECT_GT(tools.FloatingWidth(), 0);
  EXPECT_GT(tools.Height(), oneRowHeight);  // wrapped onto more lines
  bool matches = false;
  for (const TDkFloatingSize& s : sizes) matches = matches || (s.Size.cx == tools.Width() && s.Size.cy == tools.Height());
  EXPECT_TRUE(matches) << tools.Width() << "x" << tools.Height();
  harness::SaveDesktop(harness::ArtefactPath("toolbar-floating-resized.png"));

  // A double click on the caption docks it into its last dock.
  events.clear();
  GetWindowRect(tool->Handle(), &w);
  POINT caption{w.left + 8, w.top + 5};
  Send({Mouse(caption, MOUSEEVENTF_MOVE), Mouse(caption, MOUSEEVENTF_LEFTDOWN), Mouse(caption, MOUSEEVENTF_LEFTUP),
        Mouse(caption, MOUSEEVENTF_LEFTDOWN), Mouse(caption, MOUSEEVENTF_LEFTUP)});
  ASSERT_TRUE(Pump([&] { return tools.Docked(); }, 3000));
  EXPECT_EQ(tools.CurrentDock(), form_->MainDock);
  EXPECT_EQ(tools.Handle(), handle);
  EXPECT_EQ(tools.View().Orientation(), TDkOrientation::Horizontal);
  Settle();

  // Dragged over the left dock it docks there, vertically.
  GetWindowRect(handle, &w);
  grip = POINT{w.left + 4, (w.top + w.bottom) / 2};
  RECT left;
  GetWindowRect(form_->LeftDock->Handle(), &left);
  DragPointer(grip, POINT{left.left + 2, left.top + 80}, 16);
  ASSERT_TRUE(Pump([&] { return tools.CurrentDock() == form_->LeftDock; }, 3000));
  Settle();
  EXPECT_EQ(tools.View().Orientation(), TDkOrientation::Vertical);
  EXPECT_GT(tools.Height(), tools.Width());
  EXPECT_EQ(tools.Handle(), handle);
  harness::SaveDesktop(harness::ArtefactPath("toolbar-left-dock.png"));
}

TEST_F(ToolbarDesktop, CtrlHeldNeverDocksAndTheCloseButtonHidesTheFloatingToolbar) {
  Show(dktest::MakeFloatingForm(560, 360));
  TDkCustomToolbar& shapes = Bar("ShapesBar");
  RECT w;
  GetWindowRect(shapes.Handle(), &w);
  POINT grip{w.left + 4, (w.top + w.bottom) / 2};
  // Ctrl held: dragged over the left dock it floats instead.
  RECT left;
  GetWindowRect(form_->LeftDock->Handle(), &left);
  KeyDown(VK_CONTROL);
  DragPointer(grip, POINT{left.left + 2, left.top + 120}, 16);
  Pump([&] { return shapes.Floating(); }, 3000);
  KeyUp(VK_CONTROL);
  Settle();
  EXPECT_TRUE(shapes.Floating());
  EXPECT_NE(shapes.CurrentDock(), form_->LeftDock);
  // Its close button hides it.
  TDkFloatingWindowParent* tool = shapes.FloatingParent();
  ASSERT_NE(tool, nullptr);
  RECT close = tool->CloseButtonRect();
  GetWindowRect(tool->Handle(), &w);
  harness::ClickAt(POINT{w.left + (close.left + close.right) / 2, w.top + (close.top + close.bottom) / 2});
  EXPECT_TRUE(Pump([&] { return !shapes.Visible(); }, 3000));
}

}  // namespace
