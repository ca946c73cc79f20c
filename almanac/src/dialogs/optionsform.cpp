#include "optionsform.h"

#include <windows.h>
#include <shellapi.h>

#include <algorithm>
#include <exception>
#include <random>

#include "commands/addresses.h"
#include "classlib/files.h"
#include "classlib/reginifile.h"
#include "classlib/stream.h"
#include "drawing/drawhelpers.h"
#include "drawing/canvasdraw.h"
#include "keys.h"
#include "library/kevrant_api.h"
#include "settings/localenames.h"
#include "settings/webaddress.h"
#include "localetime.h"
#include "commands/localpage.h"
#include "optionsform_rules.h"
#include "placetext.h"
#include "settings.h"
#include "system.h"
#include "zonetext.h"

namespace orvia {

namespace {

constexpr cl::TColor kNavy = static_cast<cl::TColor>(0x800000);
// Small icons of a theme shown as previews: three phases, two constellations, a void sign.
constexpr int kPreviewIcons[6] = {1, 2, 3, 33, 34, 60};
constexpr size_t kMaxThemes = 200;

std::string ComboText(cl::TComboBox* c) {
  const int i = c->ItemIndex();
  return i >= 0 && i < c->Items().Count() ? c->Items()[i] : c->GetText();
}

std::string FileNameOf(const std::string& path) {
  const size_t slash = path.find_last_of("\\/:");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string FolderOf(const std::string& path) {
  const size_t slash = path.find_last_of("\\/");
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string SystemFolder() {
  char buf[MAX_PATH + 1] = {};
  const UINT n = GetSystemDirectoryA(buf, MAX_PATH);
  if (n == 0 || n > MAX_PATH) return std::string();
  return std::string(buf, n);
}

std::mt19937& PanelRandom() {
  static std::mt19937 r{std::random_device{}()};
  return r;
}

}  // namespace

TOptionsForm::TOptionsForm(cl::TComponent* owner, TOptionsInput input) : cl::TForm(owner), input_(std::move(input)) {}

TOptionsForm::~TOptionsForm() = default;

void TOptionsForm::FormPaint(cl::TObject*) {
  RECT r = ClientRect();
  PaintFormBackground(Canvas(), ClientWidth(), ClientHeight(), r, 0, false);
}

void TOptionsForm::WndProc(cl::TMessage& m) {
  cl::TForm::WndProc(m);
  if ((m.Msg == WM_WININICHANGE || m.Msg == WM_TIMECHANGE) && loaded_) DescribeTimeZone();
}

// ---- loading ---------------------------------------------------------------------------------

void TOptionsForm::OptionsPageControlEnter(cl::TObject*) {
  if (loaded_) return;  // once per opening
  loaded_ = true;
  OptionsPageControl->SetActivePageIndex(OptionsPageOf(input_.LastActivePage));
  LoadAll();
}

void TOptionsForm::LoadAll() {
  LoadKevrant();
  LoadTaskbar();
  DescribeTimeZone();
  LoadLocation();
  LoadTheme();
  LoadDisplayStyle();
  FlipPhaseCheck->SetChecked(input_.SouthernHemisphere);
  ShowMirrorPreview();
  LoadTaskbarPage();
  LoadFullMoonPage();
  Timer2->SetEnabled(true);
}

namespace {

// The values read on loading, applied page by page.
struct TKevrantValues {
  std::string Latitude, Longitude, Crab, PhaseName, Node, Souths, Language, Area, Place;
  bool UseSystemTime = false;
  int FullMoon = 0, Lunistice = 0, MoonAge = 1;
};
TKevrantValues Kev;
veltrane::TaskbarSettings Taskbar;

}  // namespace

void TOptionsForm::LoadKevrant() {
  cl::TRegIniFile reg(kev::kKevrantKey);
  Kev.Latitude = reg.ReadString("Location", "Latitude", kev::kDefaultPlace.Latitude);
  Kev.Longitude = reg.ReadString("Location", "Longitude", kev::kDefaultPlace.Longitude);
  Kev.UseSystemTime = reg.ReadBool("Time", "UseSystemTimeFormat", false);
  Kev.Crab = reg.ReadString("Style", "CrabTerm", "Crabba");
  Kev.FullMoon = reg.ReadInteger("Style", "FullMoonTradition", 0);
  Kev.PhaseName = reg.ReadString("Style", "PhaseNameFormat", "Astronomical");
  Kev.Node = reg.ReadString("Style", "NodeFormat", "Ascending/Descending");
  Kev.Souths = reg.ReadString("Style", "SouthsStyle", "Souths");
  Kev.Lunistice = reg.ReadInteger("Style", "LunisticeStyle", 0);
  Kev.Language = reg.ReadString("Style", "Language", "Auto");
  Kev.MoonAge = reg.ReadInteger("Style", "MoonageMode", 1);
  Kev.Area = reg.ReadString("Location", "AreaName", kev::kDefaultPlace.AreaName);
  Kev.Place = reg.ReadString("Location", "PlaceName", kev::kDefaultPlace.PlaceName);
  loadedValues_.PhaseName = Kev.PhaseName;
  loadedValues_.Node = Kev.Node;
  loadedValues_.Souths = Kev.Souths;
  loadedValues_.Language = Kev.Language;
  loadedValues_.Crab = Kev.Crab;
  LatitudeLbl->SetText(Kev.Latitude);
  LongitudeLbl->SetText(Kev.Longitude);
}

void TOptionsForm::LoadTaskbar() {
  Taskbar = veltrane::ReadTaskbarSettings(veltrane::TaskbarSettingSource());
  loadedValues_.SepIcon = Taskbar.SepIcon;
  loadedValues_.WideSpacing = Taskbar.WideSpacing;
  loadedValues_.IconPak = Taskbar.IconPakName;
}

void TOptionsForm::LoadLocation() {
  areas_ = ListPlaceAreas(PlacesFolder());
  AreasBox->Items().Clear();
  for (const TPlaceArea& a : areas_) AreasBox->Items().Add(a.Name);
  AreasBox->SetText(Kev.Area);
  TPlaceBoxes boxes = CurrentPlaceBoxes();
  if (LoadPlaces(PlacesFolder(), Kev.Area, false, boxes)) ApplyPlaceBoxes(boxes);
  PlacesBox->SetText(Kev.Place);
}

void TOptionsForm::LoadTheme() {
  TileBtn->SetChecked(input_.TileBG);
  StretchBtn->SetChecked(!input_.TileBG);
  chosenBackground_ = input_.BGFile;
  CustBmpEdit->SetText(FileNameOf(input_.BGFile));
  TransBar->SetPosition(std::clamp(input_.TransAmt, 45, 255));
  WindowSizeLbl->SetCaption(WindowSizeText(input_.WindowClientWidth, input_.WindowClientHeight));
  // The nomenclature page.
  PhaseNameCombo->SetItemIndex(ItemIndexOf(kPhaseNameItems, Kev.PhaseName));
  NodeCombo->SetItemIndex(ItemIndexOf(kNodeItems, Kev.Node));
  SouthsCombo->SetItemIndex(ItemIndexOf(kSouthsItems, Kev.Souths));
  LunisticeCombo->SetItemIndex(StoredIndexItem(Kev.Lunistice, static_cast<int>(kLunisticeItems.size())));
}

void TOptionsForm::LoadDisplayStyle() {
  CrabCombo->SetItemIndex(ItemIndexOf(kCrabItems, Kev.Crab));
  TimeStyleCombo->SetItemIndex(Kev.UseSystemTime ? 1 : 0);
  TimeStyleComboChange(nullptr);
  AgeCombo->SetItemIndex(StoredIndexItem(Kev.MoonAge, static_cast<int>(kAgeItems.size())));
  AgeComboChange(nullptr);
  DoRuleCheck->SetChecked(input_.DoRule);
  LangCombo->SetItemIndex(ItemIndexOf(kLanguageItems, Kev.Language));
}

void TOptionsForm::LoadTaskbarPage() {
  const int minutes = std::clamp(Taskbar.Timeout, 1, 90);
  CalcSlider->SetPosition(minutes);
  RecalcCtr->SetValue(minutes);
  IconsShownCombo->SetItemIndex(IconsShownItem(Taskbar.SepIcon, Taskbar.SepIconIsSign));
  MoonIconTxCombo->SetItemIndex(HoverItemOfWhichData(Taskbar.WhichData));
  WhitespaceCheck->SetChecked(Taskbar.WideSpacing);
  LogfileCheck->SetChecked(Taskbar.Logging);
  AlwaysOneClickCheck->SetChecked(Taskbar.AlwaysOneClick);
  const bool singleClick = Kevrant && Kevrant->IsShellInSingleClickMode && Kevrant->IsShellInSingleClickMode();
  AlwaysOneClickCheck->SetEnabled(!singleClick && !Taskbar.BalloonTooltip);
  BalloonCheck->SetChecked(Taskbar.BalloonTooltip);
  SetHoverEnabled(HoverTextEnabled(IconsShownCombo->ItemIndex(), Taskbar.BalloonTooltip));
  if (Taskbar.BalloonTooltip) {
    AlwaysOneClickCheck->SetChecked(false);
    AlwaysOneClickCheck->SetEnabled(false);
  }
  // Icon themes, by name without regard to case.
  std::vector<std::string> files =
      cl::FindFiles(input_.ProgramFolder + "Themes\\Taskbar", "*.veltranetheme", kMaxThemes);
  SortNamesIgnoringCase(files);
  themes_.clear();
  IconPakCombo->Items().Clear();
  int selected = files.empty() ? -1 : 0;
  for (const std::string& f : files) {
    themes_.push_back({IconThemeName(f), f});
    if (themes_.back().Name == Taskbar.IconPakName) selected = static_cast<int>(themes_.size()) - 1;
    IconPakCombo->Items().Add(themes_.back().Name);
  }
  IconPakCombo->SetItemIndex(selected);
  ShowIconPreviews();
}

void TOptionsForm::LoadFullMoonPage() {
  FMNameCombo->SetItemIndex(FullMoonTraditionIndex(Kev.FullMoon));
  const int rowHeight = FMNameGrid->DefaultRowHeight();
  FMNameGrid->SetClientSize(FMNameGrid->ClientWidth(), 12 * rowHeight + 11);
  FMNameGrid->SetColWidths(0, 100);
  FMNameGrid->SetColWidths(1, FMNameGrid->ClientWidth() - 101);
  FillFullMoonGrid(false);
}

void TOptionsForm::FillFullMoonGrid(bool reread) {
  if (LocaleMonthNames[0].empty()) LoadLocaleMonthNames();
  for (int i = 0; i < 12; ++i) {
    FMNameGrid->SetCells(0, i, LocaleMonthNames[i]);
    TVarText name{};
    if (Kevrant && Kevrant->ExtGetFullMoonName) Kevrant->ExtGetFullMoonName(&name, i + 1, reread ? 1 : 0);
    name.Text[KEV_VARTEXT_SIZE - 1] = 0;
    FMNameGrid->SetCells(1, i, FullMoonGridText(name.Text));
  }
  FMNameGrid->Invalidate();
}

// ---- the place boxes -------------------------------------------------------------------------

TPlaceBoxes TOptionsForm::CurrentPlaceBoxes() {
  TPlaceBoxes b;
  b.Areas = areas_;
  b.AreaText = ComboText(AreasBox);
  for (int i = 0; i < PlacesBox->Items().Count(); ++i) b.Places.push_back(PlacesBox->Items()[i]);
  b.PlaceText = PlacesBox->GetText();
  b.Latitude = LatitudeLbl->GetText();
  b.Longitude = LongitudeLbl->GetText();
  return b;
}

void TOptionsForm::ApplyPlaceBoxes(const TPlaceBoxes& b) {
  PlacesBox->Items().Clear();
  for (const std::string& p : b.Places) PlacesBox->Items().Add(p);
  if (!b.Places.empty() && b.PlaceText == b.Places.front()) PlacesBox->SetItemIndex(0);
  else PlacesBox->SetText(b.PlaceText);
  LatitudeLbl->SetText(b.Latitude);
  LongitudeLbl->SetText(b.Longitude);
}

void TOptionsForm::AreasBoxChange(cl::TObject*) {
  TPlaceBoxes boxes = CurrentPlaceBoxes();
  if (LoadPlaces(PlacesFolder(), ComboText(AreasBox), true, boxes)) ApplyPlaceBoxes(boxes);
}

void TOptionsForm::PlacesBoxChange(cl::TObject*) {
  const int index = PlacesBox->ItemIndex();
  if (index < 0) return;
  TPlaceBoxes boxes = CurrentPlaceBoxes();
  if (LoadPlaceAt(PlacesFolder(), ComboText(AreasBox), index, boxes)) {
    LatitudeLbl->SetText(boxes.Latitude);
    LongitudeLbl->SetText(boxes.Longitude);
  }
}

void TOptionsForm::LatitudeLblExit(cl::TObject*) {
  LatitudeLbl->SetText(NormalisePlaceText(false, LatitudeLbl->GetText()));
}

void TOptionsForm::LongitudeLblExit(cl::TObject*) {
  LongitudeLbl->SetText(NormalisePlaceText(true, LongitudeLbl->GetText()));
}

void TOptionsForm::GeoHelpBtnClick(cl::TObject*) {
  bool opened;
  std::string what;
  if (kLocationHelpAddress[0]) {
    what = kLocationHelpAddress;
    opened = OpenWebAddress(kLocationHelpAddress);
  } else {
    what = LocalPagePath(input_.ProgramFolder, kLocationHelpPage);
    opened = OpenLocalPage(input_.ProgramFolder, kLocationHelpPage);
  }
  if (!opened)
    MessageBoxA(nullptr, ("The page " + what + " could not be opened.").c_str(), "Veltrane Error",
                MB_OK | MB_ICONERROR);
}

// ---- the System page -------------------------------------------------------------------------

void TOptionsForm::DescribeTimeZone() {
  const TZoneTexts t = DescribeZone(ReadSystemZone(), LocaleZoneWords());
  standardOffset_ = t.StandardOffset;
  auto set = [](cl::TEdit* e, const std::string& s) {
    if (e->GetText() != s) e->SetText(s);
  };
  set(TimeZoneLbl, t.ZoneText);
  set(DSTStrtLbl, t.DaylightStart);
  set(DSTEndLbl, t.DaylightEnd);
  set(SysDateLbl, SystemLongDateText());
  set(SysTimeLbl, SystemTimeNowText());
}

void TOptionsForm::Timer2Timer(cl::TObject*) { DescribeTimeZone(); }

void TOptionsForm::StartControlPanel(const char* panel) {
  const std::string folder = SystemFolder();
  if (!folder.empty()) veltrane::StartProgram(folder + "\\control.exe", panel);  // a failure stays quiet
  DescribeTimeZone();
}

void TOptionsForm::ChgSysCalBtnClick(cl::TObject*) { StartControlPanel("timedate.cpl"); }
void TOptionsForm::ChgSysTimeFmtBtnClick(cl::TObject*) { StartControlPanel("intl.cpl"); }

// ---- the Theme and International pages --------------------------------------------------------

void TOptionsForm::CustBmpBtnClick(cl::TObject*) {
  OpenDialog1->Title = "Select Almanack Background Picture";
  OpenDialog1->Filter = "All Pictures|*.bmp;*.jpg|Bitmaps|*.bmp|JPEGs|*.jpg";
  OpenDialog1->InitialDir = chosenBackground_.empty() ? input_.BackgroundsFolder : FolderOf(chosenBackground_);
  OpenDialog1->FileName.clear();
  if (!OpenDialog1->Execute()) return;
  chosenBackground_ = OpenDialog1->FileName;
  CustBmpEdit->SetText(FileNameOf(chosenBackground_));
}

void TOptionsForm::TileBtnClick(cl::TObject*) {}

void TOptionsForm::TransBarChange(cl::TObject*) {
  if (input_.SetAlpha) input_.SetAlpha(TransBar->Position());
}

void TOptionsForm::ShowMirrorPreview() {
  try {
    PhaseMirrorPreview->Picture().Icon()->LoadFromResourceName(
        GetModuleHandleA(nullptr), FlipPhaseCheck->Checked() ? "phasesou" : "phasenor", 32, 32);
  } catch (const std::exception&) {
    PhaseMirrorPreview->Picture().Icon()->SetHandle(nullptr);  // a program without the pictures
  }
  PhaseMirrorPreview->Invalidate();
}

void TOptionsForm::FlipPhaseCheckClick(cl::TObject*) { ShowMirrorPreview(); }

void TOptionsForm::LangComboChange(cl::TObject*) {
  if (ComboText(PhaseNameCombo) != "Astrological") return;
  if (MessageBoxA(nullptr,
                  "In Order to use an Alternate Language, the Phase Name Format in the Traditions Tab Must be Set "
                  "to \"Astronomical\" - Change it Now?",
                  "Phase Language Warning", MB_YESNO | MB_ICONINFORMATION) == IDYES)
    PhaseNameCombo->SetItemIndex(ItemIndexOf(kPhaseNameItems, "Astronomical"));
}

// ---- the Display Style page -------------------------------------------------------------------

void TOptionsForm::AgeComboChange(cl::TObject*) { Example->SetCaption(AgeExample(AgeCombo->ItemIndex())); }

void TOptionsForm::TimeStyleComboChange(cl::TObject*) {
  TimeExample->SetCaption(TimeStyleExample(TimeStyleCombo->ItemIndex(), kev::SystemTimeText(22, 24)));
}

// ---- the Taskbar Icon page --------------------------------------------------------------------

void TOptionsForm::CalcSliderChange(cl::TObject*) { RecalcCtr->SetValue(CalcSlider->Position()); }

void TOptionsForm::SetHoverEnabled(bool enabled) {
  if (!enabled) MoonIconTxCombo->SetItemIndex(0);
  MoonIconTxCombo->SetEnabled(enabled);
  HoverLbl->Font().SetColor(enabled ? kNavy : cl::clBtnShadow);
  HoverLbl->Invalidate();
}

void TOptionsForm::IconsShownComboChange(cl::TObject*) {
  const int i = IconsShownCombo->ItemIndex();
  if (i != 0) SetHoverEnabled(false);
  else if (!BalloonCheck->Checked()) SetHoverEnabled(true);
}

void TOptionsForm::BalloonCheckClick(cl::TObject*) {
  if (BalloonCheck->Checked()) {
    SetHoverEnabled(false);
    AlwaysOneClickCheck->SetChecked(false);
    AlwaysOneClickCheck->SetEnabled(false);
  } else {
    AlwaysOneClickCheck->SetEnabled(true);
    if (IconsShownCombo->ItemIndex() == 0) SetHoverEnabled(true);
  }
}

void TOptionsForm::ShowIconPreviews() {
  const int i = IconPakCombo->ItemIndex();
  const std::string path = i >= 0 && i < static_cast<int>(themes_.size())
                               ? input_.ProgramFolder + "Themes\\Taskbar\\" + themes_[i].FileName
                               : std::string();
  for (int k = 0; k < 6; ++k) {
    cl::TIcon* icon = IconDemo[k]->Picture().Icon();
    veltrane::IconHandle h = path.empty() ? veltrane::IconHandle() : veltrane::ExtractSmallIcon(path, kPreviewIcons[k]);
    icon->SetHandle(h.Release());  // the picture destroys the icon it replaces, and its last at the end
    IconDemo[k]->Invalidate();
  }
}

void TOptionsForm::IconPakComboChange(cl::TObject*) { ShowIconPreviews(); }

void TOptionsForm::IconDemo1Click(cl::TObject*) {
  std::uniform_int_distribution<int> c(0, 255);
  auto& r = PanelRandom();
  const int red = c(r), green = c(r), blue = c(r);
  IconPanel->SetColor(cl::RGBColor(red, green, blue));
}

// ---- the Full Moon Names page -----------------------------------------------------------------

void TOptionsForm::FMNameComboChange(cl::TObject*) {
  const int index = FMNameCombo->ItemIndex();
  if (index < 0) return;
  cl::TRegIniFile(kev::kKevrantKey).WriteInteger("Style", "FullMoonTradition", index);
  FillFullMoonGrid(true);
}

void TOptionsForm::FMNGridDrawCell(cl::TObject*, int col, int row, RECT rect, cl::TGridDrawState) {
  cl::TCanvas& c = FMNameGrid->Canvas();
  c.Font().SetColor(col == 0 ? cl::clBlack : cl::RGBColor(0, 128, 0));
  c.Brush().SetColor(row % 2 == 1 ? cl::clWhite : cl::RGBColor(225, 250, 214));
  c.FillRect(rect);
  c.TextRect(rect, rect.left + 2, rect.top + 2, FMNameGrid->Cells(col, row));
  c.FrameRect(rect);
}

// ---- OK and Cancel ----------------------------------------------------------------------------

std::string TOptionsForm::ComboValue(cl::TComboBox* combo, const std::string& loaded) {
  return combo->ItemIndex() >= 0 ? ComboText(combo) : loaded;
}

void TOptionsForm::OkBtnClick(cl::TObject*) {
  // 1. The place texts, and the longitude against the zone.
  LatitudeLbl->SetText(NormalisePlaceText(false, LatitudeLbl->GetText()));
  LongitudeLbl->SetText(NormalisePlaceText(true, LongitudeLbl->GetText()));
  if (!LongitudeFitsZone(LongitudeLbl->GetText(), standardOffset_))
    MessageBoxA(nullptr, kLongitudeWarningText, kLongitudeWarningCaption, MB_OK | MB_ICONWARNING);
  {
    cl::TRegIniFile library(kev::kKevrantKey);
    // 2.
    library.WriteString("Location", "Latitude", LatitudeLbl->GetText());
    library.WriteString("Location", "Longitude", LongitudeLbl->GetText());
    library.WriteString("Location", "PlaceName", PlacesBox->GetText());
    library.WriteString("Location", "AreaName", AreasBox->GetText());
    library.WriteBool("Time", "UseSystemTimeFormat", TimeStyleCombo->ItemIndex() == 1);
    // 3. The main window's setting objects, through the result.
    result_.TileBG = TileBtn->Checked();
    result_.BGFile = chosenBackground_;
    result_.DoRule = DoRuleCheck->Checked();
    // 4.
    library.WriteString("Style", "CrabTerm", ComboValue(CrabCombo, loadedValues_.Crab));
    library.WriteInteger("Style", "FullMoonTradition", std::max(0, FMNameCombo->ItemIndex()));
    library.WriteString("Style", "PhaseNameFormat", ComboValue(PhaseNameCombo, loadedValues_.PhaseName));
    library.WriteString("Style", "NodeFormat", ComboValue(NodeCombo, loadedValues_.Node));
    library.WriteString("Style", "SouthsStyle", ComboValue(SouthsCombo, loadedValues_.Souths));
    library.WriteInteger("Style", "MoonageMode", std::max(0, AgeCombo->ItemIndex()));
    library.WriteInteger("Style", "LunisticeStyle", std::max(0, LunisticeCombo->ItemIndex()));
    library.WriteBool("Location", "SouthernHemisphere", FlipPhaseCheck->Checked());
    library.WriteString("Style", "Language", ComboValue(LangCombo, loadedValues_.Language));
  }
  // 5.
  result_.TransAmt = TransBar->Position();
  // 6.
  const bool sepIcon = IconsShownCombo->ItemIndex() != 0;
  const bool wide = WhitespaceCheck->Checked();
  {
    cl::TRegIniFile tb(kev::kTaskbarKey);
    tb.WriteBool("Settings", "SepIcon", sepIcon);
    tb.WriteBool("Settings", "SepIconIsSign", IconsShownCombo->ItemIndex() == 1);
    tb.WriteBool("Settings", "BalloonTooltip", BalloonCheck->Checked());
    tb.WriteInteger("Settings", "Timeout", CalcSlider->Position());
    tb.WriteBool("Settings", "Logging", LogfileCheck->Checked());
    tb.WriteBool("Settings", "AlwaysOneClick", AlwaysOneClickCheck->Checked());
    tb.WriteBool("Settings", "WideSpacing", wide);
    tb.WriteString("Settings", "IconPakName", ComboValue(IconPakCombo, loadedValues_.IconPak));
    tb.WriteInteger("Settings", "WhichData", WhichDataOfHoverItem(MoonIconTxCombo->ItemIndex()));
    tb.WriteBool("Settings", "FlipPhaseForSouth", FlipPhaseCheck->Checked());
  }
  // 7. Redraw (reload the settings), then recalculate.
  const int code = TaskbarRedrawCode(loadedValues_.SepIcon, sepIcon, loadedValues_.WideSpacing, wide);
  PostMessageA(HWND_BROADCAST, RegisterWindowMessageA("VeltraneTaskbarRedraw"), 0, code);
  PostMessageA(HWND_BROADCAST, RegisterWindowMessageA("VeltraneTaskbarRecalc"), 0, 0);
  // 8.
  result_.LastActivePage = OptionsPageControl->ActivePageIndex();
  result_.Ok = true;
  SetModalResult(cl::mrOk);
}

void TOptionsForm::CanBtnClick(cl::TObject*) {
  result_.LastActivePage = OptionsPageControl->ActivePageIndex();
  SetModalResult(cl::mrCancel);
}

TOptionsResult RunOptionsDialog(cl::TComponent* owner, const TOptionsInput& input) {
  auto form = cl::TCustomForm::Make<TOptionsForm>(owner, input);
  const bool ok = form->ShowModal() == cl::mrOk && form->Result().Ok;
  TOptionsResult r = form->Result();
  r.Ok = ok;
  // Cancel, Esc and the close box alike: the page is kept and the transparency goes back.
  r.LastActivePage = form->OptionsPageControl->ActivePageIndex();
  if (!ok && form->TransBar->Position() != input.TransAmt && input.SetAlpha) input.SetAlpha(input.TransAmt);
  return r;
}

}  // namespace orvia
