// The main window in this process: its creation from stored settings, what it sets on the
// framework's items (through a recording double), placement saved and restored, the date-command
// host, its own messages, the start switches with their dialog seams, and the fades.
#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "drawing/canvasdraw.h"
#include "classlib/reginifile.h"
#include "recording_kevrant.h"
#include "app/itemnames.h"
#include "library/kevrant_api.h"
#include "transfer/handheldcmd.h"
#include "app/orviaform.h"
#include "dialogs/bigcalform.h"
#include "dialogs/calform.h"
#include "settings/orviasettings.h"
#include "verse/poemlore.h"
#include "verse/poemlore_format.h"
#include "app/startup.h"
#include "dialog_harness.h"
#include "dialogs/updatecheck.h"
#include "local_server.h"
#include "recording_items.h"
#include "helpstub.h"
#include "devicestubs.h"

namespace {

TEST(RecordingItems, AnUnknownItemNameFailsTheTest) {
  static RecordingItems items;  // static: the failure checks cannot see locals
  EXPECT_NONFATAL_FAILURE(items.SetChecked("Moonglow3", true), "unknown item name \"Moonglow3\"");
  EXPECT_NONFATAL_FAILURE(items.SetEnabled("TodayButton", true), "unknown item name");
  items.SetVisible(orvia::item::Pocket1, false);  // known names pass
  items.SetHint("YrCalBtn", "");
  items.SetChecked("CyclesBtn", true);  // a page button
}

const char* const kOrviaKey = "Software\\Quorvex\\Veltrane\\Orvia";

void ClearStoredSettings() {
  cl::TRegIniFile ini(kOrviaKey);
  for (const char* s : {"Window", "Misc", "Fonts", "View"}) ini.EraseSection(s);
}

void Store(const char* section, const char* ident, const std::string& value) {
  cl::TRegIniFile ini(kOrviaKey);
  ini.WriteString(section, ident, value);
}

std::string Stored(const char* section, const char* ident) {
  cl::TRegIniFile ini(kOrviaKey);
  return ini.ReadString(section, ident, "(missing)");
}

std::string DistFolder() {
  const char* base = std::getenv("KEV_DIST");
  std::string path = std::string("Z:") + (base ? base : "") + "/";
  for (char& c : path)
    if (c == '/') c = '\\';
  return path;
}

bool DrainQuit() {
  MSG m;
  return PeekMessageA(&m, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE) != FALSE;
}

// A main window made as the program makes it, with the recording items in place of the framework.
struct Window {
  RecordingItems items;
  TOrviaForm* form = nullptr;
  explicit Window(const std::string& arg = "") {
    OrviaCommandArgument = arg;
    OrviaFrameworkItems = &items;
    auto made = cl::TCustomForm::Make<TOrviaForm>(cl::Application());
    form = made.release();
    cl::Application()->SetMainForm(form);
  }
  ~Window() {
    Close();
    OrviaFrameworkItems = nullptr;
  }
  void Close() {
    if (form) form->Free();
    form = nullptr;
  }
};

class MainWindow : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    reclib::Reset();
    orvia::SetPoemLoreFolder(DistFolder());
    cl::Application()->Initialize();
  }
  void SetUp() override {
    ClearStoredSettings();
    reclib::Reset();
    OrviaDialogs = TOrviaDialogs{};
  }
  void TearDown() override {
    DrainQuit();
    ClearStoredSettings();
  }
};

TEST_F(MainWindow, CreationFollowsTheStoredSettings) {
  Store("View", "ToolbarTheme", "9");
  Store("View", "ShowLoreOnly", "1");
  Store("View", "ShowPoemOnly", "1");
  Store("View", "ShowAgeOnly", "1");
  Store("View", "StartPage", "1");
  Store("View", "ShowCitation", "0");
  Store("View", "ShowMoonLoc", "2");
  Store("View", "StatusBarAlignLeft", "0");
  Store("Fonts", "RandomPLColor", "0");
  Store("Window", "StartTop", "100");
  Store("Window", "StartLeft", "120");
  Window w;
  TOrviaForm& f = *w.form;
  const RecordingItems& it = w.items;

  char cls[64] = {};
  GetClassNameA(f.Handle(), cls, sizeof cls);
  EXPECT_STREQ(cls, "TOrviaForm");
  EXPECT_EQ(f.Caption(), "Veltrane");
  EXPECT_EQ(CaptionPrefix, "Veltrane / ");
  EXPECT_TRUE(f.AlphaBlend());
  EXPECT_EQ(f.AlphaBlendValue(), 0);
  EXPECT_TRUE(f.KeyPreview);
  EXPECT_TRUE(f.HeartbeatTimer->Enabled());
  EXPECT_EQ(f.HeartbeatTimer->Interval(), 60000u);
  EXPECT_TRUE(f.OneShotFadeInTimer->Enabled());

  // No stored size: the form data's size at the stored place.
  EXPECT_EQ(f.Left(), 120);
  EXPECT_EQ(f.Top(), 100);
  EXPECT_EQ(f.Width(), 812);
  EXPECT_EQ(f.Height(), 657);
  EXPECT_TRUE(it.Has("enabled ReturntoDefaultSize1 0"));

  for (const char* s : {"visible TurnGoldOff1 0", "visible VeltraneGoldSep 0", "enabled Today1 0",
                        "enabled TodayBtn 0", "checked MoonBtn 1", "checked AllPoemLore1 1", "checked CompassDirs1 1",
                        "checked Moonglow1 1", "checked Moonglow2 1", "visible Pocket1 0", "panel 0 centre",
                        "panel 3 centre"})
    EXPECT_TRUE(it.Has(s)) << s;
  // Theme 9 leaves the form data's icon set and checks no icon-set item; citation and colour off.
  EXPECT_FALSE(it.HasPrefix("images "));
  EXPECT_FALSE(it.HasPrefix("checked TB"));
  EXPECT_FALSE(it.HasPrefix("checked PoemLoreCitation1"));
  EXPECT_FALSE(it.HasPrefix("checked RandomPoemLoreColor1"));
  EXPECT_FALSE(it.HasPrefix("panel 4"));
  EXPECT_FALSE(it.HasPrefix("checked ShowMoon"));
  EXPECT_EQ(CurrentPage, 1);

  ASSERT_GE(reclib::Calls.size(), 3u);
  EXPECT_EQ(reclib::Calls[0], "InitKevrant");
  EXPECT_EQ(reclib::Calls[1], "ReadRegistry");
  EXPECT_EQ(reclib::Calls[2], "MoonMain(0)");
  EXPECT_FALSE(DrainQuit());  // no switch: the program goes on

  w.Close();
  // The three filters were cleared and so are written; the bounds are always written.
  EXPECT_EQ(Stored("View", "ShowLoreOnly"), "0");
  EXPECT_EQ(Stored("View", "ShowPoemOnly"), "0");
  EXPECT_EQ(Stored("View", "ShowAgeOnly"), "0");
  EXPECT_EQ(Stored("Window", "StartLeft"), "120");
  EXPECT_EQ(Stored("Window", "StartTop"), "100");
  EXPECT_EQ(Stored("Window", "StartWidth"), "812");
  EXPECT_EQ(Stored("Window", "StartHeight"), "657");
  EXPECT_EQ(Stored("Misc", "Proxy"), "");
  EXPECT_EQ(Stored("View", "TransAmt"), "(missing)");  // unchanged: not written
}

TEST_F(MainWindow, DefaultsCentreTheWindowAndSetTheDefaultItems) {
  Window w;
  TOrviaForm& f = *w.form;
  EXPECT_EQ(f.Left(), (cl::Screen()->Width() - 812) / 2);
  EXPECT_EQ(f.Top(), (cl::Screen()->Height() - 657) / 2);
  for (const char* s : {"images ToolbarDefault32", "checked TBDefMed 1", "checked PoemLoreCitation1 1",
                        "checked RandomPoemLoreColor1 1", "enabled PoemLoreFontColor1 0", "checked TitleBtn 1",
                        "panel 0 left", "panel 3 left", "checked AllPoemLore1 1"})
    EXPECT_TRUE(w.items.Has(s)) << s;
  EXPECT_FALSE(w.items.HasPrefix("checked CompassDirs1"));
  EXPECT_EQ(CurrentPage, 0);
}

TEST_F(MainWindow, RestoredBoundsAreSavedAndComeBackAtTheNextStart) {
  {
    Window w;
    w.form->Show();
    w.form->SetBounds(50, 60, 700, 500);
    ShowWindow(w.form->Handle(), SW_MAXIMIZE);
    ASSERT_TRUE(IsZoomed(w.form->Handle()));
  }
  EXPECT_EQ(Stored("Window", "StartLeft"), "50");
  EXPECT_EQ(Stored("Window", "StartTop"), "60");
  EXPECT_EQ(Stored("Window", "StartWidth"), "700");
  EXPECT_EQ(Stored("Window", "StartHeight"), "500");
  Window again;
  EXPECT_EQ(again.form->Left(), 50);
  EXPECT_EQ(again.form->Top(), 60);
  EXPECT_EQ(again.form->Width(), 700);
  EXPECT_EQ(again.form->Height(), 500);
  EXPECT_FALSE(again.items.Has("enabled ReturntoDefaultSize1 0"));
}

TEST_F(MainWindow, StoredRectangleOnNoMonitorIsCentred) {
  Store("Window", "StartLeft", "5000");
  Store("Window", "StartTop", "4000");
  Store("Window", "StartWidth", "700");
  Store("Window", "StartHeight", "500");
  Window w;
  EXPECT_EQ(w.form->Left(), (cl::Screen()->Width() - 700) / 2);
  EXPECT_EQ(w.form->Top(), (cl::Screen()->Height() - 500) / 2);
  EXPECT_EQ(w.form->Width(), 700);
}

// The caption's middle line lies in the work area for at least 100 pixels.
bool CaptionInReach(HWND h) {
  RECT r, work;
  GetWindowRect(h, &r);
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
  int y = r.top + GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION) / 2;
  int left = std::max(r.left, work.left), right = std::min(r.right, work.right);
  return y >= work.top && y < work.bottom && right - left >= 100;
}

TEST_F(MainWindow, StoredPlacementsThatWouldLoseTheWindow) {
  struct Case {
    const char *width, *height, *top, *left;
    const char* what;
  } cases[] = {
      {"2500", "1400", "100", "3000", "too large on no monitor"},
      {"700", "500", "2147483000", "2147483000", "overflowing place"},
      {"2147483647", "2147483647", "-2147483648", "2147483647", "overflowing size and place"},
      {"700", "500", "761", "1017", "7 x 7 pixels on the screen"},
      {"0", "0", "100", "120", "zero size"},
      {"-5", "-300", "100", "120", "negative size"},
  };
  for (const Case& c : cases) {
    ClearStoredSettings();
    Store("Window", "StartWidth", c.width);
    Store("Window", "StartHeight", c.height);
    Store("Window", "StartTop", c.top);
    Store("Window", "StartLeft", c.left);
    RECT shown{};
    {
      Window w;
      HWND h = w.form->Handle();
      GetWindowRect(h, &shown);
      EXPECT_TRUE(CaptionInReach(h)) << c.what;
      EXPECT_GE(shown.right - shown.left, orvia::kMinStoredWidth) << c.what;
      EXPECT_GE(shown.bottom - shown.top, orvia::kMinStoredHeight) << c.what;
      EXPECT_LE(shown.right - shown.left, cl::Screen()->Width()) << c.what;
      EXPECT_LE(shown.bottom - shown.top, cl::Screen()->Height()) << c.what;
    }
    // What is saved is the window as shown, and so the next start opens it there again.
    EXPECT_EQ(Stored("Window", "StartLeft"), std::to_string(shown.left)) << c.what;
    EXPECT_EQ(Stored("Window", "StartTop"), std::to_string(shown.top)) << c.what;
    EXPECT_EQ(Stored("Window", "StartWidth"), std::to_string(shown.right - shown.left)) << c.what;
    EXPECT_EQ(Stored("Window", "StartHeight"), std::to_string(shown.bottom - shown.top)) << c.what;
  }
  // A stored size of 0 with a stored place keeps the form data's size there.
  ClearStoredSettings();
  Store("Window", "StartWidth", "0");
  Store("Window", "StartHeight", "0");
  Store("Window", "StartTop", "100");
  Store("Window", "StartLeft", "120");
  Window w;
  EXPECT_EQ(w.form->Left(), 120);
  EXPECT_EQ(w.form->Width(), 812);
  EXPECT_EQ(w.form->Height(), 657);
}

TEST_F(MainWindow, StartPageThatIsNoPageShowsTheFrontCover) {
  for (const char* code : {"3", "8", "255", "-1", "1000003"}) {
    ClearStoredSettings();
    Store("View", "StartPage", code);
    {
      Window w;
      EXPECT_EQ(CurrentPage, 0) << code;
      EXPECT_TRUE(w.items.Has("checked TitleBtn 1")) << code;
    }
    EXPECT_EQ(Stored("View", "StartPage"), "0") << code;
  }
}

TEST_F(MainWindow, FontSizesAreKeptToWhatTheFontCommandsCanSet) {
  Store("Fonts", "PriFontSize", "5000");
  Store("Fonts", "SecFontSize", "-2000000000");
  Store("Fonts", "PLFontSize", "-15");
  {
    Window w;
    EXPECT_EQ(orvia::Settings.PriFontSize.Value(), orvia::kMaxFontSize);
    EXPECT_EQ(orvia::Settings.SecFontSize.Value(), orvia::kMinFontSize);
    EXPECT_EQ(orvia::Settings.PLFontSize.Value(), -15);
  }
  EXPECT_EQ(Stored("Fonts", "PriFontSize"), "5000");  // unchanged by the user: left as stored
}

// A Proxy value that cannot be read as text stays as stored; one the user changes is written.
TEST_F(MainWindow, UnreadableProxyIsNotErasedAtExit) {
  auto setRaw = [](DWORD type, const void* data, DWORD size) {
    cl::TRegIniFile ini(kOrviaKey);
    ini.WriteString("Misc", "Proxy", "");
    HKEY k = nullptr;
    ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Quorvex\\Veltrane\\Orvia\\Misc", 0, KEY_SET_VALUE, &k), 0);
    RegSetValueExA(k, "Proxy", 0, type, static_cast<const BYTE*>(data), size);
    RegCloseKey(k);
  };
  auto raw = [](DWORD& type) {
    HKEY k = nullptr;
    std::vector<BYTE> data(10000);
    DWORD size = static_cast<DWORD>(data.size());
    if (RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Quorvex\\Veltrane\\Orvia\\Misc", 0, KEY_QUERY_VALUE, &k) != 0)
      return std::vector<BYTE>();
    RegQueryValueExA(k, "Proxy", nullptr, &type, data.data(), &size);
    RegCloseKey(k);
    data.resize(size);
    return data;
  };
  DWORD dword = 8080;
  const char multi[] = "proxy.example:8080\0backup:3128\0";
  std::string longText(4096, 'p');
  struct Case {
    DWORD type;
    const void* data;
    DWORD size;
    const char* what;
  } cases[] = {{REG_DWORD, &dword, sizeof dword, "a DWORD"},
               {REG_MULTI_SZ, multi, sizeof multi, "a multi-string"},
               {REG_SZ, longText.c_str(), static_cast<DWORD>(longText.size() + 1), "4,096 characters"}};
  for (const Case& c : cases) {
    setRaw(c.type, c.data, c.size);
    {
      Window w;
      EXPECT_EQ(orvia::Settings.Proxy.Value(), "") << c.what;
    }
    DWORD type = 0;
    std::vector<BYTE> after = raw(type);
    EXPECT_EQ(type, c.type) << c.what;
    EXPECT_EQ(after, std::vector<BYTE>(static_cast<const BYTE*>(c.data), static_cast<const BYTE*>(c.data) + c.size))
        << c.what;
  }
  // Changed by the user, it is written.
  setRaw(REG_DWORD, &dword, sizeof dword);
  {
    Window w;
    orvia::Settings.Proxy.SetValue("proxy.example:3128");
  }
  EXPECT_EQ(Stored("Misc", "Proxy"), "proxy.example:3128");
  // A readable text of 4,095 characters is kept (and written back as it is).
  Store("Misc", "Proxy", std::string(4095, 'q'));
  {
    Window w;
    EXPECT_EQ(orvia::Settings.Proxy.Value(), std::string(4095, 'q'));
  }
  EXPECT_EQ(Stored("Misc", "Proxy"), std::string(4095, 'q'));
}

TEST_F(MainWindow, DateCommandsReachTheItemsAndTheHeartbeatTimer) {
  Window w;
  TOrviaForm& f = *w.form;
  NextDay1Click(f);
  EXPECT_EQ(w.items.Last("enabled Today1"), "enabled Today1 1");
  EXPECT_EQ(w.items.Last("enabled TodayBtn"), "enabled TodayBtn 1");
  EXPECT_FALSE(f.HeartbeatTimer->Enabled());
  reclib::Calls.clear();
  f.Perform(WM_TIMECHANGE);  // another day shown: nothing
  EXPECT_TRUE(reclib::Calls.empty());
  Today1Click(f);
  EXPECT_EQ(w.items.Last("enabled Today1"), "enabled Today1 0");
  EXPECT_TRUE(f.HeartbeatTimer->Enabled());
  reclib::Calls.clear();
  f.Perform(WM_TIMECHANGE);  // today shown: at once, with a new start of the library
  ASSERT_FALSE(reclib::Calls.empty());
  EXPECT_EQ(reclib::Calls.front(), "InitKevrant");
}

TEST_F(MainWindow, DateDialogSeamAndItsAbsence) {
  Window w;
  TOrviaForm& f = *w.form;
  reclib::Calls.clear();
  JumptoaDate1Click(f);  // no dialog yet: as cancelled
  EXPECT_EQ(reclib::Calls, std::vector<std::string>{"GetCurDate"});
  EXPECT_TRUE(f.HeartbeatTimer->Enabled());
  bool askedBig = true;
  OrviaDialogs.DateDialog = [&](TOrviaForm&, bool big, const TCurrentDate&) -> std::optional<TCurrentDate> {
    askedBig = big;
    return TCurrentDate{3, 1, 2030};
  };
  JumptoaDate1Click(f);
  EXPECT_FALSE(askedBig);
  EXPECT_EQ(reclib::Date.Year, 2030);
  EXPECT_FALSE(f.HeartbeatTimer->Enabled());
}

namespace {

// While a date command shows its dialog, a thread timer inside the modal loop hands the form to act.
template <typename Form>
void WhenShown(const char* windowClass, std::function<void(Form&)> act) {
  UINT_PTR timer = SetTimer(nullptr, 0, 50, nullptr);
  cl::Application()->OnMessage = [windowClass, act, timer](MSG& m, bool& handled) {
    if (m.message != WM_TIMER || m.hwnd != nullptr) return;
    HWND w = FindWindowA(windowClass, nullptr);
    auto* form = dynamic_cast<Form*>(cl::TWinControl::FromHandle(w));
    if (!form || !IsWindowVisible(w)) return;
    KillTimer(nullptr, timer);
    handled = true;
    auto run = act;  // this handler is gone once it is unset
    cl::Application()->OnMessage = nullptr;
    run(*form);
  };
}

}  // namespace

TEST_F(MainWindow, DateCommandsShowTheCalendarDialogs) {
  Window w;
  TOrviaForm& f = *w.form;
  FillDateDialog(OrviaDialogs);
  // Jump to a Date opens on the library's date; Ok passes the chosen day to the library.
  reclib::Date = {1, 31, 2026};
  int shownDay = 0, shownMonth = 0;
  WhenShown<orvia::TCalForm>("TCalForm", [&](orvia::TCalForm& cal) {
    shownMonth = cal.NCalendar1->Month();
    shownDay = cal.NCalendar1->Day();
    cal.NCalendar1->SetDay(5);
    cal.OkBtn->Click();
  });
  JumptoaDate1Click(f);
  EXPECT_EQ(shownMonth, 1);
  EXPECT_EQ(shownDay, 31);
  EXPECT_EQ(reclib::Date.Month, 1);
  EXPECT_EQ(reclib::Date.Day, 5);
  EXPECT_EQ(reclib::Date.Year, 2026);
  EXPECT_FALSE(f.HeartbeatTimer->Enabled());
  // Cancel leaves the library's date.
  reclib::Calls.clear();
  WhenShown<orvia::TCalForm>("TCalForm", [](orvia::TCalForm& cal) { cal.CanBtn->Click(); });
  JumptoaDate1Click(f);
  EXPECT_EQ(reclib::Calls, std::vector<std::string>{"GetCurDate"});
  // Calendar for Year: a double-clicked day becomes the library's date.
  int shownYear = 0;
  WhenShown<orvia::TBigCalForm>("TBigCalForm", [&](orvia::TBigCalForm& big) {
    shownYear = big.BigCal->Year();
    big.BigCalDblClick(big.BigCal, {2026, 2, 3});
  });
  CalendarforYear1Click(f);
  EXPECT_EQ(shownYear, 2026);
  EXPECT_EQ(reclib::Date.Month, 2);
  EXPECT_EQ(reclib::Date.Day, 3);
}

TEST_F(MainWindow, QuorvexOrviaWithoutCloseIsConsumedAndIgnored) {
  Window w;
  ASSERT_NE(OrviaMessageId, 0u);
  EXPECT_EQ(SendMessageA(w.form->Handle(), OrviaMessageId, 0, 7), 0);
  EXPECT_EQ(SendMessageA(w.form->Handle(), OrviaMessageId, 254, 0), 0);
  EXPECT_FALSE(w.form->Closing());
  EXPECT_FALSE(DrainQuit());
}

TEST_F(MainWindow, WheelOnTheMoonPageTogglesCompassDirections) {
  Store("View", "StartPage", "1");
  Window w;
  TOrviaForm& f = *w.form;
  f.Perform(WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), 0);
  EXPECT_EQ(w.items.Last("checked CompassDirs1"), "checked CompassDirs1 1");
  EXPECT_EQ(orvia::Settings.ShowMoonLoc.Value(), 2);
  f.Perform(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA)), 0);
  EXPECT_EQ(w.items.Last("checked CompassDirs1"), "checked CompassDirs1 0");
  EXPECT_EQ(orvia::Settings.ShowMoonLoc.Value(), 0);
  CurrentPage = 4;
  size_t before = w.items.log.size();
  f.Perform(WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), 0);
  EXPECT_EQ(w.items.log.size(), before);
}

TEST_F(MainWindow, ClicksAndSpaceShowAnotherVerseExceptOnTheCyclesPage) {
  Window w;
  TOrviaForm& f = *w.form;
  ASSERT_TRUE(orvia::PoemLoreState.Loaded);
  ASSERT_GT(orvia::PoemLoreState.VerseCandidates.size(), 1u);
  int last = orvia::PoemLoreState.LastVerseRecord;
  f.Perform(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100, 100));
  f.Perform(WM_LBUTTONUP, 0, MAKELPARAM(100, 100));
  EXPECT_NE(orvia::PoemLoreState.LastVerseRecord, last);  // a pick never repeats the last record
  last = orvia::PoemLoreState.LastVerseRecord;
  f.Perform(WM_CHAR, ' ', 0);
  EXPECT_NE(orvia::PoemLoreState.LastVerseRecord, last);
  last = orvia::PoemLoreState.LastVerseRecord;
  f.Perform(WM_CHAR, 'x', 0);
  EXPECT_EQ(orvia::PoemLoreState.LastVerseRecord, last);
  CurrentPage = 7;
  f.Perform(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(100, 100));
  f.Perform(WM_CHAR, ' ', 0);
  EXPECT_EQ(orvia::PoemLoreState.LastVerseRecord, last);
}

// Every page command through the window: the page becomes current, takes a new verse colour
// (not the phases list and the cycles page), a verse of its own and a repaint that checks its
// button; the command of the page already shown does nothing.
TEST_F(MainWindow, PageCommandsChooseThePageItsColourItsVerseAndRepaint) {
  namespace pl = orvia::poemlore;
  struct Case {
    uint8_t page;
    void (TOrviaForm::*command)(cl::TObject*);
    const char* button;
    bool newColour;
    int category;  // of the picked verse; -1: a page-specific pick; -2: no pick
  } cases[] = {
      {0, &TOrviaForm::TitlePage1Click, "TitleBtn", true, pl::kCatFrontCover},
      {1, &TOrviaForm::MoonAlmanack1Click, "MoonBtn", true, -1},
      {2, &TOrviaForm::LunarMansions1Click, "ManzilBtn", true, -1},
      {4, &TOrviaForm::TheSun1Click, "SunBtn", true, pl::kCatSun},
      {5, &TOrviaForm::TheSeasons1Click, "SeasonsBtn", true, -1},
      {6, &TOrviaForm::PhasesfortheMonth1Click, "PhaseCalBtn", false, pl::kCatMonthBase + reclib::Date.Month},
      {7, &TOrviaForm::CyclesAndEras1Click, "CyclesBtn", false, -2},
  };
  Store("View", "StartPage", "7");  // the last page of the table: every command changes the page
  Window w;
  TOrviaForm& f = *w.form;
  f.Show();
  ASSERT_TRUE(orvia::PoemLoreState.Loaded);
  HWND h = f.Handle();
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.page));
    UpdateWindow(h);
    ValidateRect(h, nullptr);
    orvia::Settings.PLFontColor.SetValue(1);  // no pastel colour
    orvia::PoemLoreState.VerseCandidates = {-7};
    const int lastVerse = orvia::PoemLoreState.LastVerseRecord;
    (f.*c.command)(&f);
    EXPECT_EQ(CurrentPage, c.page);
    EXPECT_EQ(orvia::Settings.PLFontColor.Value() != 1, c.newColour);
    const std::vector<int>& picked = orvia::PoemLoreState.VerseCandidates;
    if (c.category == -2) {
      EXPECT_EQ(orvia::PoemLoreState.LastVerseRecord, lastVerse);
      EXPECT_EQ(picked, std::vector<int>{-7});
    } else {
      // The page's own candidates (none for a mansion without tags of the stand-in library).
      EXPECT_NE(picked, std::vector<int>{-7});
      if (!picked.empty())
        EXPECT_NE(std::find(picked.begin(), picked.end(), orvia::PoemLoreState.LastVerseRecord), picked.end());
      if (c.category >= 0) EXPECT_EQ(orvia::CurrentVerseCategory(), c.category);
    }
    EXPECT_TRUE(GetUpdateRect(h, nullptr, FALSE));
    UpdateWindow(h);
    EXPECT_EQ(w.items.Last(std::string("checked ") + c.button), std::string("checked ") + c.button + " 1");

    // The same command again: nothing changes and nothing is repainted.
    ValidateRect(h, nullptr);
    orvia::Settings.PLFontColor.SetValue(1);
    const int verse = orvia::PoemLoreState.LastVerseRecord;
    (f.*c.command)(&f);
    EXPECT_EQ(orvia::Settings.PLFontColor.Value(), 1);
    EXPECT_EQ(orvia::PoemLoreState.LastVerseRecord, verse);
    EXPECT_FALSE(GetUpdateRect(h, nullptr, FALSE));
  }
  EXPECT_EQ(f.Caption().find("The Sun"), std::string::npos);
  f.TheSun1Click(&f);
  UpdateWindow(h);
  EXPECT_NE(f.Caption().find("The Sun & The Planetary Hour."), std::string::npos) << f.Caption();
}

TEST_F(MainWindow, PaintFillsTheStatusPanelsAndTheToolbarStatesAndLowersTheHintTop) {
  Store("View", "StartPage", "1");
  Window w;
  TOrviaForm& f = *w.form;
  f.Show();
  HintTop = 10000;
  RedrawWindow(f.Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  EXPECT_FALSE(w.items.status.panels.empty());
  EXPECT_LT(HintTop, f.ClientHeight());  // the moon page has a verse
  EXPECT_TRUE(w.items.Has("enabled PoemLoreBtn 1"));
  EXPECT_TRUE(w.items.HasPrefix("hint YrCalBtn  Calendar for "));
  CurrentPage = 7;  // cycles: no verse button
  RedrawWindow(f.Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  EXPECT_EQ(w.items.Last("enabled PoemLoreBtn"), "enabled PoemLoreBtn 0");
  EXPECT_EQ(w.items.Last("checked CyclesBtn"), "checked CyclesBtn 1");
}

TEST_F(MainWindow, HintOfTheWindowShowsOnlyOverTheVerse) {
  Window w;
  TOrviaForm& f = *w.form;
  int bandEnd = f.ClientHeight() - 20 - 40;
  cl::THintInfo info;
  info.HintControl = &f;
  std::string text = "hint";
  struct Case {
    int hintTop, y;
    bool show;
  } cases[] = {{10000, 200, false}, {300, 299, false}, {300, 300, true}, {300, bandEnd, true}, {300, bandEnd + 1, false}};
  for (const Case& c : cases) {
    HintTop = c.hintTop;
    info.CursorPos.y = c.y;
    bool can = !c.show;
    f.HintFilter(text, can, info);
    EXPECT_EQ(can, c.show) << c.hintTop << " " << c.y;
  }
  // Any other control: left as it is.
  cl::TForm other(nullptr);
  info.HintControl = &other;
  bool can = true;
  f.HintFilter(text, can, info);
  EXPECT_TRUE(can);
}

TEST_F(MainWindow, OpenSwitchDisablesExitAndTheSystemClose) {
  Window w("/OPEN");
  EXPECT_TRUE(w.items.Has("enabled ExitBtn 0"));
  EXPECT_TRUE(w.items.Has("enabled Exit1 0"));
  UINT state = GetMenuState(GetSystemMenu(w.form->Handle(), FALSE), SC_CLOSE, MF_BYCOMMAND);
  EXPECT_TRUE(state & MF_GRAYED);
  EXPECT_FALSE(DrainQuit());
}

TEST_F(MainWindow, AboutSwitchShowsTheBoxWithTheWindowHiddenThenEnds) {
  bool hiddenDuringBox = false;
  int boxes = 0;
  OrviaDialogs.AboutBox = [&](TOrviaForm& f) {
    ++boxes;
    hiddenDuringBox = !IsWindowVisible(f.Handle());
  };
  Window w("/ABOUT");
  EXPECT_EQ(boxes, 1);
  EXPECT_TRUE(hiddenDuringBox);
  EXPECT_TRUE(IsWindowVisible(w.form->Handle()));
  EXPECT_TRUE(DrainQuit());
  w.Close();
  EXPECT_EQ(Stored("Window", "StartWidth"), "812");  // settings written as at any exit
}

TEST_F(MainWindow, CalSwitchRunsTheYearCalendarThenEnds) {
  Window none("/CAL");  // no calendar yet: the program just ends
  EXPECT_TRUE(DrainQuit());
  none.Close();
  bool askedBig = false;
  OrviaDialogs.DateDialog = [&](TOrviaForm&, bool big, const TCurrentDate&) -> std::optional<TCurrentDate> {
    askedBig = big;
    return TCurrentDate{1, 2, 2031};
  };
  Window w("/CAL");
  EXPECT_TRUE(askedBig);
  EXPECT_EQ(reclib::Date.Year, 2031);
  EXPECT_EQ(w.items.Last("enabled Today1"), "enabled Today1 1");
  EXPECT_TRUE(DrainQuit());
}

TEST_F(MainWindow, ShiftAtShowOpensTheResetDialog) {
  Store("View", "BGFile", "C:\\some.bmp");
  int resets = 0;
  OrviaDialogs.ResetDialog = [&](TOrviaForm&) {
    ++resets;
    ClearBackgroundRequested = 1;
  };
  Window w;
  BYTE keys[256] = {};
  GetKeyboardState(keys);
  keys[VK_SHIFT] = 0x80;
  SetKeyboardState(keys);
  w.form->Show();
  keys[VK_SHIFT] = 0;
  SetKeyboardState(keys);
  EXPECT_EQ(resets, 1);
  EXPECT_EQ(Stored("View", "BGFile"), "");  // cleared and written at once
  EXPECT_EQ(orvia::BGFile.Value(), "");
}

TEST_F(MainWindow, FadeInEndsAtTheClampedOpacity) {
  struct Case {
    const char *trans, *speed;
    int end;
  } cases[] = {{"200", "64", 200}, {"10", "0", 45}, {"300", "-4", 255}};
  for (const Case& c : cases) {
    Store("View", "TransAmt", c.trans);
    Store("View", "FormFadeSpeed", c.speed);
    Window w;
    w.form->Show();
    w.form->FormFadeIn();
    EXPECT_EQ(w.form->AlphaBlendValue(), c.end) << c.trans;
    EXPECT_EQ(FadeAlpha, c.end);
  }
}

// The verse filters one at a time ("All" clears them), the citation and moonglow from both menus,
// the compass and the random colour: check marks, the settings, and the registry after exit.
TEST_F(MainWindow, VerseAndViewTogglesKeepTheirMarksAndSettings) {
  Store("View", "StartPage", "1");
  {
    Window w;
    TOrviaForm& f = *w.form;
    RecordingItems& it = w.items;
    auto marks = [&] {
      return it.Last("checked ShowMoonloreOnly1").back() + std::string() + it.Last("checked ShowMoonPoemsOnly1").back() +
             it.Last("checked ShowAgeOnly1").back();
    };
    auto filters = [] {
      return std::string() + (orvia::Settings.ShowLoreOnly.Value() ? "1" : "0") +
             (orvia::Settings.ShowPoemOnly.Value() ? "1" : "0") + (orvia::Settings.ShowAgeOnly.Value() ? "1" : "0");
    };
    f.ShowMoonloreOnly1Click(&f);
    EXPECT_EQ(it.Last("checked ShowMoonloreOnly1"), "checked ShowMoonloreOnly1 1");
    EXPECT_EQ(filters(), "100");
    f.ShowAgeOnly1Click(&f);
    EXPECT_EQ(marks(), "001");
    EXPECT_EQ(filters(), "001");
    f.ShowAgeOnly1Click(&f);  // off again: only its own mark goes
    EXPECT_EQ(it.Last("checked ShowAgeOnly1"), "checked ShowAgeOnly1 0");
    EXPECT_EQ(filters(), "000");
    f.ShowMoonPoemsOnly1Click(&f);
    EXPECT_EQ(marks(), "010");
    EXPECT_EQ(filters(), "010");
    f.AllPoemLore1Click(&f);
    EXPECT_EQ(it.Last("checked AllPoemLore1"), "checked AllPoemLore1 1");
    EXPECT_EQ(filters(), "000");
    f.ShowMoonPoemsOnly1Click(&f);  // stored at exit

    // Citation from both menus, each its own mark; the compass mark is left alone.
    f.PoemLoreCitation1Click(&f);
    EXPECT_EQ(it.Last("checked PoemLoreCitation1"), "checked PoemLoreCitation1 0");
    EXPECT_FALSE(orvia::Settings.ShowCitation.Value());
    f.PoemLoreCitation2Click(&f);
    EXPECT_EQ(it.Last("checked PoemLoreCitation2"), "checked PoemLoreCitation2 1");
    f.PoemLoreCitation2Click(&f);
    EXPECT_FALSE(orvia::Settings.ShowCitation.Value());
    EXPECT_FALSE(it.HasPrefix("checked CompassDirs1"));
    f.CompassDirs1Click(&f);
    EXPECT_EQ(it.Last("checked CompassDirs1"), "checked CompassDirs1 1");
    EXPECT_EQ(it.Last("checked PoemLoreCitation2"), "checked PoemLoreCitation2 0");

    // Moonglow: both items follow.
    f.Moonglow1Click(&f);
    EXPECT_EQ(it.Last("checked Moonglow1"), "checked Moonglow1 0");
    EXPECT_EQ(it.Last("checked Moonglow2"), "checked Moonglow2 0");

    // Random colour off: the colour command comes back; on again: a new pastel colour.
    f.RandomPoemLoreColor1Click(&f);
    EXPECT_EQ(it.Last("checked RandomPoemLoreColor1"), "checked RandomPoemLoreColor1 0");
    EXPECT_EQ(it.Last("enabled PoemLoreFontColor1"), "enabled PoemLoreFontColor1 1");
    orvia::Settings.PLFontColor.SetValue(1);
    f.RandomPoemLoreColor1Click(&f);
    EXPECT_NE(orvia::Settings.PLFontColor.Value(), 1);
    EXPECT_EQ(it.Last("enabled PoemLoreFontColor1"), "enabled PoemLoreFontColor1 0");
    f.RandomPoemLoreColor1Click(&f);
  }
  EXPECT_EQ(Stored("View", "ShowPoemOnly"), "1");
  EXPECT_EQ(Stored("View", "ShowLoreOnly"), "0");
  EXPECT_EQ(Stored("View", "ShowCitation"), "0");
  EXPECT_EQ(Stored("View", "ShowMoonLoc"), "2");
  EXPECT_EQ(Stored("View", "Moonglow"), "0");
  EXPECT_EQ(Stored("Fonts", "RandomPLColor"), "0");
}

TEST_F(MainWindow, FontResetsAndGlyphSteps) {
  Store("Fonts", "PriFontName", "Arial");
  Store("Fonts", "PriFontSize", "-15");
  Store("Fonts", "ZodFontName", "Wingdings");
  Store("Fonts", "ZodFontSizeDelta", "1");
  Store("Fonts", "ZodFontyOffset", "0");
  {
    Window w;
    TOrviaForm& f = *w.form;
    EXPECT_FALSE(w.items.Has("enabled UseDefaultFont1 0"));
    f.UseDefaultFont1Click(&f);
    EXPECT_EQ(w.items.Last("enabled UseDefaultFont1"), "enabled UseDefaultFont1 0");
    EXPECT_EQ(orvia::Settings.PriFontName.Value(), "Georgia");
    EXPECT_EQ(orvia::Settings.PriFontSize.Value(), 12);
    EXPECT_EQ(orvia::Settings.SecFontName.Value(), "Verdana");
    EXPECT_EQ(orvia::Settings.SecFontSize.Value(), 9);
    EXPECT_EQ(orvia::Settings.PLFontName.Value(), DefaultVerseFontName);
    EXPECT_EQ(orvia::Settings.PLFontSize.Value(), DefaultVerseFontSize);

    // No bounds on the steps: down through zero into negative sizes.
    f.DecreaseSizeofZodiacalFont1Click(&f);
    f.DecreaseSizeofZodiacalFont1Click(&f);
    f.DecreaseSizeofZodiacalFont1Click(&f);
    EXPECT_EQ(orvia::Settings.ZodFontSizeDelta.Value(), -2);
    f.IncreaseSizeofZodiacalFont1Click(&f);
    f.MoveZodFontUpClick(&f);
    f.MoveZodFontUpClick(&f);
    f.MoveZodFontDownClick(&f);
    EXPECT_EQ(orvia::Settings.ZodFontyOffset.Value(), -1);
    f.Show();
    RedrawWindow(f.Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);  // paints at any value
  }
  EXPECT_EQ(Stored("Fonts", "ZodFontSizeDelta"), "-1");
  EXPECT_EQ(Stored("Fonts", "ZodFontyOffset"), "-1");
  EXPECT_EQ(Stored("Fonts", "PriFontName"), "Georgia");

  // Reset glyph fonts writes its values at once, while the program runs, and asks the library to
  // read them again.
  Store("Fonts", "NodeFontAscChar", "");
  Window w;
  reclib::Calls.clear();
  w.form->DefaultAdvancedFonts1Click(w.form);
  const char* const written[][2] = {{"ZodFontAriesChar", "A"}, {"ZodFontOphChar", "P"}, {"ZodFontSizeDelta", "7"},
                                    {"ZodFontyOffset", "-1"},  {"ZodFontName", "QuorvexZodiac"},
                                    {"NodeFontAscChar", "N"},  {"NodeFontDescChar", "O"},
                                    {"NodeFontName", "QuorvexZodiac"}};
  for (const auto& v : written) EXPECT_EQ(Stored("Fonts", v[0]), v[1]) << v[0];
  ASSERT_FALSE(reclib::Calls.empty());
  EXPECT_EQ(reclib::Calls.front(), "ReadRegistry");
}

TEST_F(MainWindow, IconSetsCheckTheirItemAndAreStored) {
  struct Case {
    void (TOrviaForm::*command)(cl::TObject*);
    const char *list, *item, *stored;
  } cases[] = {
      {&TOrviaForm::DefaultSmall1Click, "ToolbarDefault24", "TBDefSmall", "2"},
      {&TOrviaForm::DefaultLarge1Click, "ToolbarDefault48", "TBDefLg", "1"},
      {&TOrviaForm::CrystalAlt1Click, "CrystalAltImageList", "TBCrystalAlt", "3"},
      {&TOrviaForm::TBVistaClick, "VistaImageList", "TBVista", "4"},
      {&TOrviaForm::TBAbstractXPClick, "AbstractXPImageList", "TBAbstractXP", "5"},
      {&TOrviaForm::TBRillaClick, "RillaImageList", "TBRilla", "6"},
      {&TOrviaForm::DefaultMedium1Click, "ToolbarDefault32", "TBDefMed", "0"},
  };
  for (const Case& c : cases) {
    {
      Window w;
      (w.form->*c.command)(w.form);
      EXPECT_EQ(w.items.log.back(), "images " + std::string(c.list));
      EXPECT_TRUE(w.items.Has("checked " + std::string(c.item) + " 1")) << c.item;
    }
    EXPECT_EQ(Stored("View", "ToolbarTheme"), c.stored) << c.list;
    Window again;  // the same set and mark after a restart
    EXPECT_TRUE(again.items.Has("images " + std::string(c.list))) << c.list;
    EXPECT_TRUE(again.items.Has("checked " + std::string(c.item) + " 1")) << c.item;
  }
}

// The seven image lists the form data names, filled from the program's PNG resources.
TEST_F(MainWindow, IconSetImageListsHoldNineteenImagesOfTheirSize) {
  Window w;
  ASSERT_TRUE(w.form->ToolbarIcons);
  for (int theme = 0; theme < 7; ++theme) {
    const orvia::TIconSet set = orvia::ToolbarIconSet(theme);
    TPngImageList* list = w.form->ToolbarIcons->ByName(set.ImageList);
    ASSERT_NE(list, nullptr) << set.ImageList;
    const int size = theme == 1 ? 48 : theme == 2 ? 24 : 32;
    EXPECT_EQ(list->Count(), 19) << set.ImageList;
    EXPECT_EQ(list->Width(), size) << set.ImageList;
    EXPECT_EQ(list->Height(), size) << set.ImageList;
  }
  EXPECT_EQ(w.form->ToolbarIcons->ByName("ToolbarDefault16"), nullptr);
}

TEST_F(MainWindow, ToolbarCloseHidesItsToolbarAndTheStatusBarDoubleClickSteps) {
  Window w;
  TOrviaForm& f = *w.form;
  cl::TComponent dateClose(nullptr), asstClose(nullptr), other(nullptr);
  dateClose.SetName("DateClose");
  asstClose.SetName("AsstClose");
  other.SetName("Exit1");
  f.ToolbarCloserClick(&dateClose);
  EXPECT_EQ(w.items.log.back(), "visible DateToolbar 0");
  f.ToolbarCloserClick(&asstClose);
  EXPECT_EQ(w.items.log.back(), "visible AsstToolbar 0");
  const size_t before = w.items.log.size();
  f.ToolbarCloserClick(&other);
  EXPECT_EQ(w.items.log.size(), before);

  // Three double clicks bring panel 2 back to its first wording; out of range steps to 0.
  std::vector<int> seen;
  for (int i = 0; i < 3; ++i) {
    f.OrviaStatusDblClick(&f);
    seen.push_back(orvia::Settings.WhatsOnStatusBar.Value());
  }
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 2}));
  orvia::Settings.WhatsOnStatusBar.SetValue(7);
  f.OrviaStatusDblClick(&f);
  EXPECT_EQ(orvia::Settings.WhatsOnStatusBar.Value(), 0);
  // With Shift only the alignment of panels 0-3 changes.
  BYTE keys[256] = {};
  GetKeyboardState(keys);
  keys[VK_SHIFT] = 0x80;
  SetKeyboardState(keys);
  w.items.log.clear();
  f.OrviaStatusDblClick(&f);
  keys[VK_SHIFT] = 0;
  SetKeyboardState(keys);
  EXPECT_EQ(w.items.log, (std::vector<std::string>{"panel 0 centre", "panel 1 centre", "panel 2 centre",
                                                   "panel 3 centre"}));
  EXPECT_EQ(orvia::Settings.WhatsOnStatusBar.Value(), 0);
  w.Close();
  EXPECT_EQ(Stored("View", "StatusBarAlignLeft"), "0");
}

TEST_F(MainWindow, CopyPoemLorePutsTheVerseAndItsCitation) {
  Window w;
  TOrviaForm& f = *w.form;
  ASSERT_TRUE(orvia::PoemLoreState.Loaded);
  orvia::TVerseRecord& v = orvia::PoemLoreState.Verse;
  const orvia::TVerseRecord saved = v;
  v.NumLines = 2;
  v.Lines[0] = "First line";
  v.Lines[1] = std::string(90, 'x');
  v.Citation = "\x10Moon\x11 #OV\x1c";
  f.CopyPoemLore1Click(&f);
  v = saved;
  ASSERT_TRUE(OpenClipboard(nullptr));
  HANDLE h = GetClipboardData(CF_TEXT);
  std::string text = h ? static_cast<const char*>(GlobalLock(h)) : "";
  if (h) GlobalUnlock(h);
  CloseClipboard();
  EXPECT_EQ(text, "First line\r\n" + std::string(80, 'x') + "\r\n\r\n - \"Moon\" Orvia Almanack verse\"\r\n");
}

TEST_F(MainWindow, ResizeCommandsCentreAndReachTheDefaultSize) {
  Store("Window", "StartWidth", "700");
  Store("Window", "StartHeight", "500");
  Store("Window", "StartTop", "10");
  Store("Window", "StartLeft", "20");
  Window w;
  TOrviaForm& f = *w.form;
  f.View1Click(&f);
  EXPECT_EQ(w.items.Last("enabled CenterWindowinScreen1"), "enabled CenterWindowinScreen1 1");
  f.CenterWindowinScreen1Click(&f);
  EXPECT_EQ(f.Left(), (cl::Screen()->Width() - 700) / 2);
  EXPECT_EQ(f.Width(), 700);
  EXPECT_EQ(w.items.Last("enabled CenterWindowinScreen1"), "enabled CenterWindowinScreen1 0");
  f.View1Click(&f);
  EXPECT_EQ(w.items.Last("enabled CenterWindowinScreen1"), "enabled CenterWindowinScreen1 0");
  f.ReturntoDefaultSize1Click(&f);
  EXPECT_EQ(f.Width(), 812);
  EXPECT_EQ(f.Height(), 657);
  EXPECT_EQ(f.Top(), (cl::Screen()->Height() - 657) / 2);
  EXPECT_EQ(w.items.Last("enabled ReturntoDefaultSize1"), "enabled ReturntoDefaultSize1 0");
}

TEST_F(MainWindow, MenusAsTheyOpenOnThePagesShown) {
  struct Case {
    const char* page;
    const char *copy, *sign;
  } cases[] = {{"0", "&Copy", "No Astrological Sign Info for this Page"},
               {"1", "&Copy Moon Almanack", "Info on Moon's Current Astrological &Sign..."},
               {"4", "&Copy Sun Almanack", "Info on Sun's Current Astrological &Sign..."},
               {"7", "&Copy Cycles and Eras", "No Astrological Sign Info for this Page"}};
  reclib::Date = {6, 15, 2027};
  for (const Case& c : cases) {
    Store("View", "StartPage", c.page);
    Window w;
    TOrviaForm& f = *w.form;
    f.Edit1Click(&f);
    f.Now4Click(&f);
    f.Almanack1Click(&f);
    f.Reference2Click(&f);
    EXPECT_EQ(w.items.Last("caption Copy1"), std::string("caption Copy1 ") + c.copy);
    EXPECT_EQ(w.items.Last("caption SignAttributes"), std::string("caption SignAttributes ") + c.sign);
    EXPECT_EQ(w.items.Last("caption TheSeasons1"), "caption TheSeasons1 The &Seasons, 2027");
    EXPECT_EQ(w.items.Last("caption CalendarforYear1"), "caption CalendarforYear1 &Calendar for 2027...");
    const std::string item = orvia::PageRow(CurrentPage).MenuItem;
    EXPECT_EQ(w.items.Last("checked " + item), "checked " + item + " 1");
  }
}

TEST_F(MainWindow, CreditsBoxHasItsCaptionAndAtMost512Characters) {
  EXPECT_LE(std::string(kCreditsText).size(), 512u);
  for (const char* must : {"zlib", "Jean-loup Gailly", "Mark Adler", "written for this almanac"})
    EXPECT_NE(std::string(kCreditsText).find(must), std::string::npos) << must;
  Window w;
  using orvia_test::THarnessScript;
  THarnessScript box({"msgbox-press 20000 1 " + std::to_string(GetCurrentProcessId())});
  w.form->Credits1Click(w.form);
  EXPECT_EQ(box.Join(), std::vector<DWORD>{0});
  const std::string out = box.Outputs().at(0);
  EXPECT_NE(out.find("caption: Credits & Acknowledgements"), std::string::npos) << out;
  EXPECT_NE(out.find("zlib"), std::string::npos) << out;
}

TEST_F(MainWindow, ExportsAskForTheFileThenCallTheLibrary) {
  struct Case {
    void (TOrviaForm::*command)(cl::TObject*);
    const char* name;
    int format;
  } cases[] = {{&TOrviaForm::ExporttovCalendar1Click, "moon.vcs", 0},
               {&TOrviaForm::PhasesforYeartoTextfile1Click, "moon.txt", 1}};
  reclib::Date = {3, 4, 2029};
  Window w;
  w.form->Show();
  char tmp[MAX_PATH + 1] = {};
  GetTempPathA(sizeof tmp, tmp);
  for (const Case& c : cases) {
    reclib::Exports.clear();
    const std::string path = std::string(tmp) + c.name;
    using orvia_test::THarnessScript;
    THarnessScript dialog({"focus-keys #32770 \"Save Phase Export File As\" 30000 \"" + path + "{ENTER}\""});
    (w.form->*c.command)(w.form);
    EXPECT_EQ(dialog.Join(), std::vector<DWORD>{0}) << c.name;
    ASSERT_EQ(reclib::Exports.size(), 1u) << c.name;
    EXPECT_EQ(reclib::Exports[0].FileName, path);
    EXPECT_EQ(reclib::Exports[0].Format, c.format);
    EXPECT_EQ(reclib::Exports[0].Year, 2029);
    EXPECT_EQ(reclib::Exports[0].Local, 1);
  }
}

// The Pocket menu with the device stand-ins: shown when the interface binds and ShowPocketPC is
// on; its device items follow whether a device answers; the cache files go into the program folder.
TEST_F(MainWindow, PocketMenuFollowsTheHandheldStandIn) {
  kevtest::DeviceStubs stubs;
  ASSERT_TRUE(stubs.ok());
  {
    cl::TRegIniFile devices("Software\\Quorvex\\Veltrane\\Devices");
    devices.WriteString("PocketPC", "ShowPocketPC", "1");
  }
  kevtest::ScratchDir device("orvia-pocket");
  {
    Window w;
    TOrviaForm& f = *w.form;
    EXPECT_FALSE(w.items.Has("visible Pocket1 0"));
    f.Pocket1Click(&f);  // no device connected
    EXPECT_EQ(w.items.Last("enabled ToVeltranePalm1"), "enabled ToVeltranePalm1 0");
    EXPECT_EQ(w.items.Last("enabled WriteDatatoFiles1"), "enabled WriteDatatoFiles1 1");
    kevtest::EnvVar root("KEV_DEVICE_ROOT", device.path());
    f.Pocket1Click(&f);
    for (const char* i : {"ToVeltranePalm1", "LaunchPocketVeltrane1", "WindowsCEDeviceInfo1"})
      EXPECT_EQ(w.items.Last(std::string("enabled ") + i), std::string("enabled ") + i + " 1") << i;
    // Write Moon Info to Cache Files: the three files in the program folder.
    const std::string folder = f.ProgramFolder();
    f.WriteDatatoFiles1Click(&f);
    for (const char* name : {"PocketHeader.Orvia", "DailyCache.Orvia"}) {
      EXPECT_TRUE(kevtest::FileExists(folder + name)) << name;
      DeleteFileA((folder + name).c_str());
    }
    ASSERT_FALSE(reclib::Exports.empty());  // the phase cache is the library's export (format 2, local)
    EXPECT_EQ(reclib::Exports.back().Format, 2);
    EXPECT_EQ(reclib::Exports.back().Local, 1);
  }
  cl::TRegIniFile devices("Software\\Quorvex\\Veltrane\\Devices");
  devices.EraseSection("PocketPC");
}

// The handheld transfer with the main window as its host: input is off while the days are
// computed, a close asked for meanwhile waits for the transfer's end and then closes the window.
TEST_F(MainWindow, CloseDuringTheTransferWaitsForItsEnd) {
  Store("View", "TransAmt", "255");
  Store("View", "FormFadeSpeed", "255");
  Window w;
  TOrviaForm& f = *w.form;
  f.Show();
  static HWND window;
  static std::vector<bool> enabled, running, closing;
  static TOrviaForm* form;
  window = f.Handle();
  form = &f;
  enabled.clear();
  running.clear();
  closing.clear();
  TKevrantApi api = *Kevrant;
  struct During {
    static void KEVAPI MoonMain(KevFlag) {
      if (enabled.empty()) PostMessageA(window, WM_CLOSE, 0, 0);
      enabled.push_back(IsWindowEnabled(window) != FALSE);
      running.push_back(orvia::TransferRunning());
      closing.push_back(form->Closing());
    }
  };
  api.MoonMain = During::MoonMain;
  const TKevrantApi* saved = Kevrant;
  Kevrant = &api;
  const std::string folder = f.ProgramFolder();
  orvia::WriteDatatoFiles1Click(f);
  Kevrant = saved;
  for (const char* name : {"PocketHeader.Orvia", "DailyCache.Orvia"}) DeleteFileA((folder + name).c_str());

  ASSERT_GT(enabled.size(), 300u);  // a day walk of a whole year
  EXPECT_EQ(std::count(enabled.begin(), enabled.end(), true), 0);
  EXPECT_EQ(std::count(running.begin(), running.end(), false), 0);
  EXPECT_EQ(std::count(closing.begin(), closing.end(), true), 0);  // the close waited
  EXPECT_FALSE(orvia::TransferRunning());
  EXPECT_TRUE(f.Closing());
  EXPECT_TRUE(IsWindowEnabled(window));
  EXPECT_TRUE(DrainQuit());  // the main window's close ends the program's loop
}

// Last: the close ends the program's loop.
TEST_F(MainWindow, CloseDuringTheFadeInEndsItAndFadesOutOnce) {
  Store("View", "TransAmt", "200");
  Store("View", "FormFadeSpeed", "64");
  Window w;
  w.form->Show();
  PostMessageA(w.form->Handle(), WM_CLOSE, 0, 0);
  w.form->FormFadeIn();
  EXPECT_TRUE(w.form->Closing());
  // Stopped at its first step; the fade-out started there instead of at 200.
  EXPECT_EQ(w.form->AlphaBlendValue(), 0);
  EXPECT_TRUE(cl::Application()->Terminated());
  // A second close does not fade again.
  w.form->SetAlphaBlendValue(77);
  w.form->Close();
  EXPECT_EQ(w.form->AlphaBlendValue(), 77);
  EXPECT_TRUE(DrainQuit());
}

}  // namespace

// Its own process (a CTest entry of its own): the modal loops need an application that has not yet
// seen a quit, which the other tests post.
class MainWindowUpdate : public MainWindow {};

TEST_F(MainWindowUpdate, UpdateCommandClosesTheWindowOnlyWhenAnOfferIsTaken) {
  using orvia_test::THarnessScript;
  const std::string pid = std::to_string(GetCurrentProcessId());
  {
    // The default build's address does not resolve: the proxy dialog, and the window stays.
    orvia::UpdateCheckConfig() = orvia::TUpdateCheckConfig{};
    Window w;
    w.form->Show();
    THarnessScript ok({"focus-keys TProxyForm \"Veltrane Internet Update Error\" 30000 \"proxy.invalid:81{ENTER}\""});
    w.form->UpdateVeltrane1Click(w.form);
    EXPECT_EQ(ok.Join(), std::vector<DWORD>{0});
    EXPECT_FALSE(w.form->Closing());
    EXPECT_EQ(orvia::Settings.Proxy.Value(), "proxy.invalid:81");
    EXPECT_EQ(cl::Screen()->Cursor(), cl::crDefault);
  }
  ClearStoredSettings();  // the proxy was written at the window's exit
  orvia_test::TLocalServer server;
  ASSERT_TRUE(server.Start([](const orvia_test::TRequest&) {
    return orvia_test::HttpResponse(200, "9.00\r\nVeltrane\r\n2008/12\r\nTable\r\n1.00\r\nExtras\r\n"
                                         "https://www.orvia.invalid/new.html\r\n");
  }));
  for (int answer : {IDNO, IDYES}) {
    std::vector<std::string> opened;
    orvia::UpdateCheckConfig() = orvia::TUpdateCheckConfig{};
    orvia::UpdateCheckConfig().Address = "http://127.0.0.1:" + std::to_string(server.Port()) + "/";
    orvia::UpdateCheckConfig().OpenAddress = [&opened](const std::string& a) {
      opened.push_back(a);
      return true;
    };
    Window w;
    w.form->Show();
    THarnessScript box({"msgbox-press 20000 " + std::to_string(answer) + " " + pid});
    w.form->UpdateVeltrane1Click(w.form);
    EXPECT_EQ(box.Join(), std::vector<DWORD>{0});
    EXPECT_EQ(w.form->Closing(), answer == IDYES);
    EXPECT_EQ(opened.size(), answer == IDYES ? 1u : 0u);
    if (answer == IDYES) EXPECT_EQ(orvia::Settings.ExtrasVer.Value(), "1.00");
    DrainQuit();
  }
  orvia::UpdateCheckConfig() = orvia::TUpdateCheckConfig{};
}

// Help through the stand-in viewer (its own process: the viewer is bound once per process).
class MainWindowHelp : public MainWindow {};

TEST_F(MainWindowHelp, TopicsAndContextsReachTheViewerAndFailuresAreReported) {
  kevtest::HelpStub stub;
  ASSERT_TRUE(stub.ok());
  Window w;
  TOrviaForm& f = *w.form;
  const std::string pid = std::to_string(GetCurrentProcessId());
  EXPECT_EQ(HelpFilePath, f.ProgramFolder() + "Veltrane.chm");
  // A help file of the test's own where the program looks for it.
  const std::string file = f.ProgramFolder() + "Veltrane.chm";
  const bool own = GetFileAttributesA(file.c_str()) == INVALID_FILE_ATTRIBUTES;
  if (own) {
    HANDLE h = CreateFileA(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
    CloseHandle(h);
  }
  HelpFilePath = file;
  f.HelpTopics1Click(&f);
  for (int context = 2001; context <= 2008; ++context) {
    w.items.Context = context;
    f.InfoLunarPhases1Click(&f);
  }
  std::string expected = file + "|0|0\n";
  for (int context = 2001; context <= 2008; ++context) expected += file + "|15|" + std::to_string(context) + "\n";
  EXPECT_EQ(stub.Calls(), expected);

  // The viewer answering with no window, then a missing file: the error box says so.
  using orvia_test::THarnessScript;
  stub.AnswerWithoutWindow(true);
  {
    THarnessScript box({"msgbox-press 20000 1 " + pid});
    EXPECT_FALSE(f.ShowHelp(0, 0));
    EXPECT_EQ(box.Join(), std::vector<DWORD>{0});
    EXPECT_NE(box.Outputs().at(0).find("caption: Veltrane Error"), std::string::npos) << box.Outputs().at(0);
    EXPECT_NE(box.Outputs().at(0).find("could not show the help file"), std::string::npos) << box.Outputs().at(0);
  }
  stub.AnswerWithoutWindow(false);
  HelpFilePath = f.ProgramFolder() + "Moved Away.chm";
  stub.Clear();
  {
    THarnessScript box({"msgbox-press 20000 1 " + pid});
    f.HelpTopics1Click(&f);
    EXPECT_EQ(box.Join(), std::vector<DWORD>{0});
    EXPECT_NE(box.Outputs().at(0).find("caption: Veltrane Error"), std::string::npos);
    EXPECT_NE(box.Outputs().at(0).find("could not be found"), std::string::npos) << box.Outputs().at(0);
  }
  EXPECT_EQ(stub.Calls(), "");  // the viewer is not asked for a missing file
  if (own) DeleteFileA(file.c_str());
}

// Without a viewer in the system folder (hhctrl.ocx disabled for this process).
class MainWindowHelpWithoutViewer : public MainWindow {};

TEST_F(MainWindowHelpWithoutViewer, TheErrorBoxSaysSo) {
  Window w;
  using orvia_test::THarnessScript;
  THarnessScript box({"msgbox-press 20000 1 " + std::to_string(GetCurrentProcessId())});
  w.form->HelpTopics1Click(w.form);
  EXPECT_EQ(box.Join(), std::vector<DWORD>{0});
  EXPECT_NE(box.Outputs().at(0).find("caption: Veltrane Error"), std::string::npos) << box.Outputs().at(0);
  EXPECT_NE(box.Outputs().at(0).find("hhctrl.ocx"), std::string::npos) << box.Outputs().at(0);
}
