#include "orviaform.h"

#include <algorithm>
#include <ctime>
#include <memory>

#include "activesync.h"
#include "dialogs/bigcalform.h"
#include "dialogs/calform.h"
#include "dialogs/mhform.h"
#include "dialogs/vocform.h"
#include "drawing/canvasdraw.h"
#include "classlib/reginifile.h"
#include "home.h"
#include "itemnames.h"
#include "keys.h"
#include "library/kevrant_api.h"
#include "settings/localenames.h"
#include "settings/orviasettings.h"
#include "pages/pictureres.h"
#include "verse/poemlore.h"
#include "library/results.h"
#include "startup.h"

using orvia::Settings;

TOrviaDialogs OrviaDialogs;
std::string OrviaCommandArgument;
orvia::TFrameworkItems* OrviaFrameworkItems;

UINT OrviaMessageId, TaskbarRecalcMessageId, TaskbarRedrawMessageId;
uint8_t HandheldAvailable;
std::string HelpFilePath;
uint8_t CurrentPage;
int32_t DialogMonth, DialogDay, DialogYear;
std::string DefaultVerseFontName;
int32_t DefaultVerseFontSize, DefaultVerseFontStyle;
std::string CaptionPrefix;
uint8_t SmallWindow, NextBackgroundPending, ClearBackgroundRequested, GeographicResetRequested;
int32_t FadeAlpha;
int HintTop = 10000;
std::mt19937 OrviaRandom;
TOrviaForm* OrviaForm;

namespace {

orvia::TNoFrameworkItems NoItems;

bool FileExists(const std::string& path) {
  DWORD a = GetFileAttributesA(path.c_str());
  return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace

TOrviaForm::TOrviaForm(cl::TComponent* owner)
    : cl::TForm(owner), orvia::TProgressWindowHost(this), items_(OrviaFrameworkItems ? OrviaFrameworkItems : &NoItems) {
  OrviaForm = this;
}

TOrviaForm::~TOrviaForm() {
  if (OrviaForm == this) OrviaForm = nullptr;
}

void TOrviaForm::SetFrameworkItems(orvia::TFrameworkItems* items) { items_ = items ? items : &NoItems; }

void TOrviaForm::FormCreate(cl::TObject*) {
  OrviaMessageId = OrviaMessage();
  OrviaRandom.seed(static_cast<uint32_t>(std::time(nullptr)) ^ GetTickCount());
  NextBackgroundPending = 0;
  ClearBackgroundRequested = 0;
  GeographicResetRequested = 0;
  Items().SetVisible(orvia::item::TurnGoldOff1, false);
  Items().SetVisible(orvia::item::VeltraneGoldSep, false);
  HandheldAvailable = kev::LoadActiveSyncApi() ? 1 : 0;
  orvia::LoadLocaleMonthNames();
  orvia::LoadLocaleDayNames();
  cl::Application()->OnShowHint = [this](std::string& s, bool& can, cl::THintInfo& info) { HintFilter(s, can, info); };

  TaskbarRecalcMessageId = RegisterWindowMessageA("VeltraneTaskbarRecalc");
  TaskbarRedrawMessageId = RegisterWindowMessageA("VeltraneTaskbarRedraw");
  PostMessageA(HWND_BROADCAST, TaskbarRecalcMessageId, 0, 0);
  const std::string folder = kev::GetModulePath(nullptr);
  HelpFilePath = folder + "Veltrane.chm";
  cl::Application()->HelpFile = HelpFilePath;

  if (cl::Screen()->FontExists("Poemlore")) {
    DefaultVerseFontName = "Poemlore";
    DefaultVerseFontSize = 13;
  } else {
    DefaultVerseFontName = "Comic Sans MS";
    DefaultVerseFontSize = 10;
  }
  DefaultVerseFontStyle = 0;

  orvia::ReadOrviaSettings(DefaultVerseFontName, DefaultVerseFontSize, folder);
  for (int i = 0; i < 4; ++i)
    Items().SetStatusPanelAlignment(i, Settings.StatusBarAlignLeft.Value() ? orvia::TPanelAlignment::Left
                                                                           : orvia::TPanelAlignment::Centre);
  if (Settings.RandomPLColor.Value()) {
    Settings.PLFontColor.SetValue(orvia::RandomPastelColour(OrviaRandom));
    Items().SetChecked(orvia::item::RandomPoemLoreColor1, true);
    Items().SetEnabled(orvia::item::PoemLoreFontColor1, false);
  }
  CaptionPrefix = Caption() + " " + "/" + " ";

  orvia::TIconSet icons = orvia::ToolbarIconSet(Settings.ToolbarTheme.Value());
  if (icons.ImageList) {
    Items().SetToolbarImages(icons.ImageList);
    Items().SetChecked(icons.MenuItem, true);
  }
  if (Settings.ShowCitation.Value()) Items().SetChecked(orvia::item::PoemLoreCitation1, true);
  if (Settings.Moonglow.Value()) {
    Items().SetChecked(orvia::item::Moonglow1, true);
    Items().SetChecked(orvia::item::Moonglow2, true);
  }
  ApplyStartPlacement();
  if (Settings.ShowMoonLoc.Value() == 2) Items().SetChecked(orvia::item::CompassDirs1, true);
  if (Width() == orvia::kDefaultWidth && Height() == orvia::kDefaultHeight)
    Items().SetEnabled(orvia::item::ReturntoDefaultSize1, false);

  orvia::TVerseFilters filters = orvia::NormalisedFilters(
      {Settings.ShowLoreOnly.Value(), Settings.ShowPoemOnly.Value(), Settings.ShowAgeOnly.Value()});
  Settings.ShowLoreOnly.SetValue(filters.LoreOnly);
  Settings.ShowPoemOnly.SetValue(filters.PoemOnly);
  Settings.ShowAgeOnly.SetValue(filters.AgeOnly);
  Items().SetChecked(orvia::item::AllPoemLore1, true);
  if (filters.LoreOnly || filters.PoemOnly || filters.AgeOnly) Items().SetChecked(orvia::FilterMenuItem(filters), true);

  SetTodayEnabled(false);
  char system[MAX_PATH + 1] = {};
  UINT n = GetSystemDirectoryA(system, MAX_PATH);
  if (n > 0 && n < MAX_PATH && FileExists(std::string(system) + "\\WININET.DLL"))
    Items().SetEnabled(orvia::item::UpdateVeltrane1, true);
  if (orvia::IsDefaultFontSet(Settings.PriFontName.Value(), Settings.PriFontSize.Value(), Settings.PriFontStyle.Value(),
                              Settings.PLFontName.Value(), Settings.PLFontSize.Value(), Settings.PLFontStyle.Value()))
    Items().SetEnabled(orvia::item::UseDefaultFont1, false);
  if (!HandheldAvailable || !Settings.ShowPocketPC.Value()) Items().SetVisible(orvia::item::Pocket1, false);

  ::CurrentPage = orvia::StartPageCode(Settings.StartPage.Value());
  if (const char* button = orvia::PageRow(::CurrentPage).Button; *button) Items().SetChecked(button, true);

  orvia::PoemLoreOpen();
  RecalcLibraryResults(1, 1, 0);
  PickStartVerse();
  ApplyCommandLine();

  TClockReading now = Clock();
  Heartbeat.LastHour = static_cast<int16_t>(now.Hour);
  Heartbeat.LastDay = static_cast<int16_t>(now.Day);
  HeartbeatTimer->SetEnabled(true);
  OneShotFadeInTimer->SetEnabled(true);
}

namespace {

BOOL CALLBACK AddWorkArea(HMONITOR monitor, HDC, LPRECT, LPARAM list) {
  MONITORINFO mi{};
  mi.cbSize = sizeof mi;
  if (!GetMonitorInfoA(monitor, &mi)) return TRUE;
  auto& areas = *reinterpret_cast<std::vector<orvia::TBounds>*>(list);
  orvia::TBounds b{mi.rcWork.left, mi.rcWork.top, mi.rcWork.right - mi.rcWork.left, mi.rcWork.bottom - mi.rcWork.top};
  if (mi.dwFlags & MONITORINFOF_PRIMARY) areas.insert(areas.begin(), b);
  else areas.push_back(b);
  return TRUE;
}

orvia::TScreenGeometry ScreenGeometry() {
  orvia::TScreenGeometry g;
  g.ScreenWidth = cl::Screen()->Width();
  g.ScreenHeight = cl::Screen()->Height();
  EnumDisplayMonitors(nullptr, nullptr, AddWorkArea, reinterpret_cast<LPARAM>(&g.WorkAreas));
  g.CaptionTop = GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CXPADDEDBORDER);
  g.CaptionHeight = GetSystemMetrics(SM_CYCAPTION);
  return g;
}

}  // namespace

void TOrviaForm::ApplyStartPlacement() {
  orvia::TStoredPlacement stored{Settings.StartWidth.Value(), Settings.StartHeight.Value(), Settings.StartTop.Value(),
                                 Settings.StartLeft.Value()};
  orvia::TBounds now{Left(), Top(), Width(), Height()};
  orvia::TBounds b = orvia::StartBounds(stored, now, ScreenGeometry());
  SetBounds(b.Left, b.Top, b.Width, b.Height);
}

void TOrviaForm::ApplyCommandLine() {
  switch (orvia::StartSwitch(OrviaCommandArgument)) {
    case orvia::TStartSwitch::About:
      Hide();
      if (OrviaDialogs.AboutBox) OrviaDialogs.AboutBox(*this);
      Show();
      cl::Application()->Terminate();
      break;
    case orvia::TStartSwitch::Cal:
      Hide();
      ::CalendarforYear1Click(*this);
      Show();
      cl::Application()->Terminate();
      break;
    case orvia::TStartSwitch::Open:
      Items().SetEnabled(orvia::item::ExitBtn, false);
      Items().SetEnabled(orvia::item::Exit1, false);
      EnableMenuItem(GetSystemMenu(Handle(), FALSE), SC_CLOSE, MF_BYCOMMAND | MF_DISABLED | MF_GRAYED);
      break;
    case orvia::TStartSwitch::None:
      break;
  }
}

void TOrviaForm::PickStartVerse() { PickCommandVerse(); }

void TOrviaForm::PickCommandVerse() {
  switch (orvia::PageRow(::CurrentPage).VersePick) {
    case orvia::TVersePick::FrontCover: orvia::PickFrontCoverVerse(); break;
    case orvia::TVersePick::MoonPage:
      orvia::PickMoonPageVerse(MoonAgeDays, Settings.ShowLoreOnly.Value(), Settings.ShowPoemOnly.Value(),
                               Settings.ShowAgeOnly.Value());
      break;
    case orvia::TVersePick::Mansion: orvia::PickMansionVerse(ManzilRecord); break;
    case orvia::TVersePick::Sun: orvia::PickSunVerse(); break;
    case orvia::TVersePick::Seasons: orvia::PickSeasonsVerse(SeasonsCount); break;
    case orvia::TVersePick::ByDate: PickPageVerse(); break;
    case orvia::TVersePick::None: break;
  }
}

void TOrviaForm::ChoosePage(uint8_t page) {
  if (!orvia::PageCommandChangesPage(::CurrentPage, page)) return;
  ::CurrentPage = page;
  if (orvia::PageRow(page).NewVerseColour) NewRandomVerseColor();
  PickCommandVerse();
  Repaint();
}

// The pick after a change of date or page (the general pick on the front cover and the sun page).
void TOrviaForm::PickPageVerse() {
  switch (orvia::PageRow(::CurrentPage).VersePick) {
    case orvia::TVersePick::FrontCover:
    case orvia::TVersePick::Sun: orvia::PoemLorePick(); break;
    case orvia::TVersePick::MoonPage:
      orvia::PickMoonPageVerse(MoonAgeDays, Settings.ShowLoreOnly.Value(), Settings.ShowPoemOnly.Value(),
                               Settings.ShowAgeOnly.Value());
      break;
    case orvia::TVersePick::Mansion: orvia::PickMansionVerse(ManzilRecord); break;
    case orvia::TVersePick::Seasons: orvia::PickSeasonsVerse(SeasonsCount); break;
    case orvia::TVersePick::ByDate: {
      TCurrentDate d{};
      Kevrant->GetCurDate(&d);
      orvia::PickMonthVerse(d.Month);
      break;
    }
    default: break;
  }
}

void TOrviaForm::FormShow(cl::TObject*) {
  if ((cl::KeyHeldDown(VK_SHIFT) || cl::KeyHeldDown(VK_CONTROL)) && OrviaDialogs.ResetDialog)
    OrviaDialogs.ResetDialog(*this);
  if (GeographicResetRequested) {
    {
      cl::TRegIniFile ini(kev::kKevrantKey);
      ini.WriteString("Location", "Latitude", kev::kDefaultPlace.Latitude);
      ini.WriteString("Location", "Longitude", kev::kDefaultPlace.Longitude);
      ini.WriteString("Location", "PlaceName", kev::kDefaultPlace.PlaceName);
      ini.WriteString("Location", "AreaName", kev::kDefaultPlace.AreaName);
    }
    MessageBoxA(nullptr, "Please close the Full Almanack and the Taskbar Almanack and then relaunch",
                "Veltrane Geographic Reset", MB_OK | MB_ICONINFORMATION);
  }
  if (ClearBackgroundRequested) {
    orvia::BGFile.SetValue("");
    orvia::BGFile.Save();
  }
}

void TOrviaForm::FormResize(cl::TObject*) {
  SmallWindow = orvia::IsSmallWindow(ClientWidth(), ClientHeight()) ? 1 : 0;
  Invalidate();
  if (Width() != orvia::kDefaultWidth || Height() != orvia::kDefaultHeight)
    Items().SetEnabled(orvia::item::ReturntoDefaultSize1, true);
}

void TOrviaForm::MainDockResize(cl::TObject*) { Invalidate(); }

void TOrviaForm::FormPaint(cl::TObject*) {
  orvia::TPageContext& c = page_;
  c.CurrentPage = ::CurrentPage;
  c.SmallWindow = SmallWindow != 0;
  c.NextBackgroundPending = NextBackgroundPending != 0;
  c.DockHeight = Items().MainDockHeight();
  Kevrant->GetCurDate(&c.Date);
  c.CaptionPrefix = CaptionPrefix;
  c.Pictures = PagePictures.get();
  c.StatusBar = Items().StatusBar();
  c.CyclesPastel = static_cast<orvia::TColour>(orvia::RandomPastelColour(OrviaRandom));
  orvia::PaintOrviaPage(Canvas(), ClientRect(), c);
  NextBackgroundPending = 0;
  if (c.Caption != Caption()) SetCaption(c.Caption);
  HintTop = c.HintTop;
  SetHint(c.WindowHint);
  if (!c.CheckedPageButton.empty()) Items().SetChecked(c.CheckedPageButton, true);
  Items().SetEnabled(orvia::item::PoemLoreBtn, c.PoemLoreBtnEnabled);
  Items().SetEnabled(orvia::item::AstroAttrBtn, c.AstroAttrBtnEnabled);
  Items().SetHint(orvia::item::YrCalBtn, c.YrCalBtnHint);
}

void TOrviaForm::OneShotFadeInTimerTimer(cl::TObject*) {
  OneShotFadeInTimer->SetEnabled(false);
  FormFadeIn();
}

void TOrviaForm::HeartbeatTimerTimer(cl::TObject*) { HeartbeatTick(*this); }

void TOrviaForm::FormFadeIn() {
  if (closing_ || fadingIn_) return;
  fadingIn_ = true;
  for (int a : orvia::FadeInValues(orvia::FadeTarget(), orvia::FadeStep())) {
    // A close while fading ends the fade-in; the fade-out takes over.
    if (closing_ || !HandleAllocated() || cl::Application()->Terminated()) break;
    FadeAlpha = a;
    SetAlphaBlendValue(static_cast<BYTE>(a));
    cl::Application()->ProcessMessages();
  }
  fadingIn_ = false;
}

void TOrviaForm::FormFadeOut() {
  if (fadedOut_) return;
  fadedOut_ = true;
  // From where an interrupted fade-in stands, so the window does not flash up first.
  int start = fadingIn_ ? std::min<int>(FadeAlpha, orvia::FadeTarget()) : orvia::FadeTarget();
  for (int a : orvia::FadeOutValues(start, orvia::FadeStep())) {
    if (!HandleAllocated() || cl::Application()->Terminated()) break;
    FadeAlpha = a;
    SetAlphaBlendValue(static_cast<BYTE>(a));
    cl::Application()->ProcessMessages();
  }
}

void TOrviaForm::FormCloseQuery(cl::TObject*, bool& canClose) {
  // A close during the handheld transfer is carried out when it ends.
  if (orvia::DeferCloseDuringTransfer()) {
    canClose = false;
    return;
  }
  closing_ = true;
  FormFadeOut();
  canClose = true;
}

orvia::TBounds TOrviaForm::RestoredBounds() {
  if (!HandleAllocated()) return {Left(), Top(), Width(), Height()};
  HWND h = Handle();
  RECT r;
  if (!IsZoomed(h) && !IsIconic(h)) {
    GetWindowRect(h, &r);
  } else if (haveNormalBounds_) {
    // Kept from the window's own moves: the placement's restored rectangle is not always
    // up to date right after a maximise.
    r = normalBounds_;
  } else {
    WINDOWPLACEMENT wp{};
    wp.length = sizeof wp;
    if (!GetWindowPlacement(h, &wp)) return {Left(), Top(), Width(), Height()};
    r = wp.rcNormalPosition;
    // The restored rectangle is in work-area coordinates.
    MONITORINFO mi{};
    mi.cbSize = sizeof mi;
    if (GetMonitorInfoA(MonitorFromRect(&r, MONITOR_DEFAULTTOPRIMARY), &mi))
      OffsetRect(&r, mi.rcWork.left - mi.rcMonitor.left, mi.rcWork.top - mi.rcMonitor.top);
  }
  return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

void TOrviaForm::FormDestroy(cl::TObject*) {
  if (destroyed_) return;
  destroyed_ = true;
  HeartbeatTimer->SetEnabled(false);
  OneShotFadeInTimer->SetEnabled(false);
  orvia::TBounds b = RestoredBounds();
  orvia::SaveOrviaSettings(b.Width, b.Height, b.Top, b.Left, ::CurrentPage);
  kev::UnloadActiveSyncApi();
  orvia::PoemLoreClose();
  cl::Application()->OnShowHint = nullptr;
}

void TOrviaForm::HintFilter(std::string&, bool& canShow, cl::THintInfo& info) {
  if (info.HintControl != this) return;
  canShow = orvia::HintInBand(info.CursorPos.y, HintTop, Items().StatusBarTop(ClientHeight()));
}

void TOrviaForm::FormClick(cl::TObject*) { PoemLoreBtnClick(this); }
void TOrviaForm::FormDblClick(cl::TObject*) { PoemLoreBtnClick(this); }

void TOrviaForm::FormKeyPress(cl::TObject*, char& key) {
  if (key == ' ') PoemLoreBtnClick(this);
}

void TOrviaForm::FormMouseWheelUp(cl::TObject*, cl::TShiftState, POINT, bool&) {
  if (::CurrentPage == 1) CompassDirs1Click(this);
}

void TOrviaForm::MoonVoidofCourseTable1Click(cl::TObject*) {
  orvia::TVocDialogInput in;
  in.MoonVoidNow = MoonVoidNow != 0;
  in.TableOutOfDate = VocTableResult != 0;
  in.OpenProductSite = OrviaDialogs.OpenProductSite;
  orvia::ShowVocTable(this, in);
}

void TOrviaForm::MoonlightHours1Click(cl::TObject*) {
  orvia::TMoonlightDialogInput in;
  in.Hours = {SunriseHour, SunsetHour, MoonriseHour, MoonsetHour, MoonriseOccurs != 0, MoonsetOccurs != 0};
  in.MoonPhaseIndex = MoonPhaseIndex;
  orvia::ShowMoonlightHours(this, in);
}

void FillDateDialog(TOrviaDialogs& dialogs) {
  dialogs.DateDialog = [](TOrviaForm& form, bool big, const TCurrentDate& shown) -> std::optional<TCurrentDate> {
    orvia::TDialogDate start{shown.Month, shown.Day, shown.Year};
    auto chosen = big ? orvia::RunBigCalForm(&form, start) : orvia::RunCalForm(&form, start);
    if (!chosen) return std::nullopt;
    return TCurrentDate{chosen->Month, chosen->Day, chosen->Year};
  };
}

bool TOrviaForm::OrviaWndProc(cl::TMessage& m) {
  if (OrviaMessageId != 0 && m.Msg == OrviaMessageId) {
    if (m.WParam == 255) SendMessageA(cl::Application()->Handle(), WM_CLOSE, 0, 0);
    m.Result = 0;
    return true;
  }
  if (m.Msg == WM_TIMECHANGE) WMTimeChange(*this);
  else if (m.Msg == WM_WININICHANGE) WMWinIniChange(*this);
  return false;
}

void TOrviaForm::WndProc(cl::TMessage& m) {
  if (OrviaWndProc(m)) return;
  cl::TForm::WndProc(m);
  if (m.Msg == WM_WINDOWPOSCHANGED && HandleAllocated()) {
    HWND h = Handle();
    if (!IsZoomed(h) && !IsIconic(h) && GetWindowRect(h, &normalBounds_)) haveNormalBounds_ = true;
  }
}

// ---- TRecalcHost ----

TClockReading TOrviaForm::Clock() {
  SYSTEMTIME t;
  GetLocalTime(&t);
  return TClockReading{t.wDay, t.wHour, t.wMinute};
}

uint8_t TOrviaForm::PageShown() { return ::CurrentPage; }
bool TOrviaForm::HeartbeatEnabled() { return HeartbeatTimer->Enabled(); }
void TOrviaForm::SetHeartbeatEnabled(bool on) { HeartbeatTimer->SetEnabled(on); }

void TOrviaForm::SetTodayEnabled(bool on) {
  Items().SetEnabled(orvia::item::Today1, on);
  Items().SetEnabled(orvia::item::TodayBtn, on);
}

void TOrviaForm::PickVerse(bool general) {
  if (general) orvia::PoemLorePick();
  else PickPageVerse();
}

void TOrviaForm::NewRandomVerseColor() {
  if (Settings.RandomPLColor.Value()) Settings.PLFontColor.SetValue(orvia::RandomPastelColour(OrviaRandom));
}

void TOrviaForm::Repaint() {
  if (HandleAllocated()) Invalidate();
}

void TOrviaForm::SetInputEnabled(bool on) { SetEnabled(on); }

void TOrviaForm::Close() { cl::TForm::Close(); }

std::optional<TCurrentDate> TOrviaForm::RunDateDialog(bool big, const TCurrentDate& shown) {
  DialogMonth = shown.Month;
  DialogDay = shown.Day;
  DialogYear = shown.Year;
  std::optional<TCurrentDate> chosen = OrviaDialogs.DateDialog ? OrviaDialogs.DateDialog(*this, big, shown) : std::nullopt;
  if (chosen) {
    DialogMonth = chosen->Month;
    DialogDay = chosen->Day;
    DialogYear = chosen->Year;
  }
  return chosen;
}

TCurrentDate TOrviaForm::RealToday() {
  SYSTEMTIME t;
  GetLocalTime(&t);
  return TCurrentDate{t.wMonth, t.wDay, t.wYear};
}
