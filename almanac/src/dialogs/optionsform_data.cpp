// Form data of TOptionsForm: its pages, controls, combo items, fixed texts and handlers.
#include "optionsform.h"

#include <functional>

#include "classlib/stream.h"
#include "optionsform_rules.h"

namespace orvia {

namespace {

constexpr cl::TColor kNavy = static_cast<cl::TColor>(0x800000);

template <typename T>
T* Put(cl::TComponent* owner, cl::TWinControl* parent, const char* name, int x, int y, int w, int h,
       const std::function<void(T*)>& beforeWindow = nullptr) {
  T* c = new T(owner);
  c->SetName(name);
  if (beforeWindow) beforeWindow(c);
  c->SetBounds(x, y, w, h);  // before the window exists: it is made at its size
  c->SetParent(parent);
  return c;
}

cl::TLabel* Text(cl::TComponent* owner, cl::TWinControl* parent, const char* name, int x, int y, int w, int h,
                 const std::string& caption, bool wrap = false) {
  cl::TLabel* l = Put<cl::TLabel>(owner, parent, name, x, y, w, h);
  l->SetAutoSize(false);
  l->SetWordWrap(wrap);
  l->SetCaption(caption);
  return l;
}

cl::TComboBox* Combo(cl::TComponent* owner, cl::TWinControl* parent, const char* name, int x, int y, int w,
                     const TItems& items, bool editable = false) {
  cl::TComboBox* c = Put<cl::TComboBox>(owner, parent, name, x, y, w, 21, [editable](cl::TComboBox* box) {
    box->Style = editable ? cl::TComboBoxStyle::csDropDown : cl::TComboBoxStyle::csDropDownList;
    box->DropDownCount = 16;
  });
  c->TabStop = true;
  for (const std::string& item : items) c->Items().Add(item);
  return c;
}

cl::TEdit* Box(cl::TComponent* owner, cl::TWinControl* parent, const char* name, int x, int y, int w,
               bool readOnly) {
  cl::TEdit* e = Put<cl::TEdit>(owner, parent, name, x, y, w, 21);
  e->SetReadOnly(readOnly);
  e->TabStop = true;
  return e;
}

cl::TCheckBox* Check(cl::TComponent* owner, cl::TWinControl* parent, const char* name, int x, int y, int w,
                     const std::string& caption) {
  cl::TCheckBox* c = Put<cl::TCheckBox>(owner, parent, name, x, y, w, 19);
  c->SetCaption(caption);
  c->TabStop = true;
  return c;
}

// A PNG resource of the program as a button's glyph; none when it is missing or damaged.
void SetGlyph(TPngSpeedButton* button, const char* resource) {
  HMODULE module = GetModuleHandleA(nullptr);
  if (!FindResourceA(module, resource, MAKEINTRESOURCEA(10))) return;
  try {
    cl::TResourceStream s(module, resource, MAKEINTRESOURCEA(10));
    TPngPicture png;
    png.LoadFromStream(s);
    button->SetPngImage(&png);
  } catch (...) {
  }
}

}  // namespace

void TOptionsForm::ReadFormData() {
  SetName("OptionsForm");
  SetCaption("Veltrane Options.");
  SetBorderStyle(cl::TFormBorderStyle::bsDialog);
  BorderIcons = cl::biSystemMenu;
  Position = cl::TPosition::poOwnerFormCenter;
  SetClientSize(680, 372);
  OnPaint = [this](cl::TObject* s) { FormPaint(s); };

  OptionsPageControl = Put<cl::TPageControl>(this, this, "OptionsPageControl", 8, 8, 664, 320);
  OptionsPageControl->TabStop = true;
  OptionsPageControl->OnEnter = [this](cl::TObject* s) { OptionsPageControlEnter(s); };
  const char* sheetNames[8] = {"LocationSheet", "NomenclatureSheet", "SystemSheet", "ThemeSheet",
                               "InternationalSheet", "DisplayStyleSheet", "TaskbarSheet", "FullMoonSheet"};
  for (int i = 0; i < 8; ++i) {
    Pages[i] = new cl::TTabSheet(this);
    Pages[i]->SetName(sheetNames[i]);
    Pages[i]->SetPageControl(OptionsPageControl);
    Pages[i]->SetCaption(kOptionsPageNames[i]);
  }

  // Location
  cl::TTabSheet* p = Pages[0];
  Text(this, p, "AreaCaption", 12, 14, 110, 16, "Area:");
  AreasBox = Combo(this, p, "AreasBox", 12, 32, 200, {}, true);
  AreasBox->OnChange = [this](cl::TObject* s) { AreasBoxChange(s); };
  Text(this, p, "PlaceCaption", 224, 14, 110, 16, "Town:");
  PlacesBox = Combo(this, p, "PlacesBox", 224, 32, 208, {}, true);
  PlacesBox->OnChange = [this](cl::TObject* s) { PlacesBoxChange(s); };
  Text(this, p, "LatitudeCaption", 12, 66, 110, 16, "Latitude:");
  LatitudeLbl = Box(this, p, "LatitudeLbl", 12, 84, 200, false);
  LatitudeLbl->OnExit = [this](cl::TObject* s) { LatitudeLblExit(s); };
  Text(this, p, "LongitudeCaption", 224, 66, 110, 16, "Longitude:");
  LongitudeLbl = Box(this, p, "LongitudeLbl", 224, 84, 208, false);
  LongitudeLbl->OnExit = [this](cl::TObject* s) { LongitudeLblExit(s); };
  Text(this, p, "LocationNote", 12, 122, 420, 96,
       "Select area/town, or enter latitude and longitude using Deg Min Sec, separated by spaces (ex: 23 30 0 "
       "S). Use N or S for North or South latitude, W or E for West or East longitude. Or use decimal degrees "
       "(ex: -23.5 or 23.5 S)",
       true);
  GeoHelpBtn = Put<cl::TButton>(this, p, "GeoHelpBtn", 12, 230, 200, 25);
  GeoHelpBtn->SetCaption("Help Me Find My Location");
  GeoHelpBtn->TabStop = true;
  GeoHelpBtn->OnClick = [this](cl::TObject* s) { GeoHelpBtnClick(s); };

  // Moon Nomenclature
  p = Pages[1];
  Text(this, p, "PhaseNameCaption", 12, 14, 200, 16, "Phase Names:");
  PhaseNameCombo = Combo(this, p, "PhaseNameCombo", 12, 32, 300, kPhaseNameItems);
  Text(this, p, "NodeCaption", 12, 66, 200, 16, "Lunar Nodes:");
  NodeCombo = Combo(this, p, "NodeCombo", 12, 84, 300, kNodeItems);
  Text(this, p, "SouthsCaption", 12, 118, 200, 16, "Meridian Passage:");
  SouthsCombo = Combo(this, p, "SouthsCombo", 12, 136, 300, kSouthsItems);
  Text(this, p, "LunisticeCaption", 12, 170, 200, 16, "Declination Extremes:");
  LunisticeCombo = Combo(this, p, "LunisticeCombo", 12, 188, 300, kLunisticeItems);

  // System
  p = Pages[2];
  const char* captions[5] = {"Time Zone:", "Daylight Time Begins:", "Daylight Time Ends:", "System Date:",
                             "System Time:"};
  const char* captionNames[5] = {"TimeZoneCaption", "DSTStrtCaption", "DSTEndCaption", "SysDateCaption",
                                 "SysTimeCaption"};
  const char* boxNames[5] = {"TimeZoneLbl", "DSTStrtLbl", "DSTEndLbl", "SysDateLbl", "SysTimeLbl"};
  cl::TEdit** boxes[5] = {&TimeZoneLbl, &DSTStrtLbl, &DSTEndLbl, &SysDateLbl, &SysTimeLbl};
  for (int i = 0; i < 5; ++i) {
    Text(this, p, captionNames[i], 12, 16 + 32 * i, 130, 16, captions[i]);
    *boxes[i] = Box(this, p, boxNames[i], 146, 12 + 32 * i, 286, true);
  }
  ChgSysCalBtn = Put<TPngSpeedButton>(this, p, "ChgSysCalBtn", 12, 184, 208, 30);
  ChgSysCalBtn->SetCaption("Change Date, Time or Time Zone");
  ChgSysCalBtn->Flat = false;
  ChgSysCalBtn->SetMargin(6);
  ChgSysCalBtn->SetSpacing(6);
  SetGlyph(ChgSysCalBtn, "CHGSYSCALGLYPH");
  ChgSysCalBtn->OnClick = [this](cl::TObject* s) { ChgSysCalBtnClick(s); };
  ChgSysTimeFmtBtn = Put<TPngSpeedButton>(this, p, "ChgSysTimeFmtBtn", 224, 184, 208, 30);
  ChgSysTimeFmtBtn->SetCaption("Change Date and Time Formats");
  ChgSysTimeFmtBtn->Flat = false;
  ChgSysTimeFmtBtn->SetMargin(6);
  ChgSysTimeFmtBtn->SetSpacing(6);
  SetGlyph(ChgSysTimeFmtBtn, "CHGSYSTIMEFMTGLYPH");
  ChgSysTimeFmtBtn->OnClick = [this](cl::TObject* s) { ChgSysTimeFmtBtnClick(s); };
  Timer2 = new cl::TTimer(this);
  Timer2->SetName("Timer2");
  Timer2->SetInterval(1000);
  Timer2->OnTimer = [this](cl::TObject* s) { Timer2Timer(s); };

  // Theme
  p = Pages[3];
  Text(this, p, "CustBmpCaption", 12, 14, 300, 16, "Background Picture:");
  CustBmpEdit = Box(this, p, "CustBmpEdit", 12, 32, 320, true);
  CustBmpBtn = Put<cl::TButton>(this, p, "CustBmpBtn", 340, 30, 92, 25);
  CustBmpBtn->SetCaption("Browse...");
  CustBmpBtn->TabStop = true;
  CustBmpBtn->OnClick = [this](cl::TObject* s) { CustBmpBtnClick(s); };
  TileBtn = Put<cl::TRadioButton>(this, p, "TileBtn", 12, 62, 120, 19);
  TileBtn->SetCaption("Tile");
  TileBtn->TabStop = true;
  StretchBtn = Put<cl::TRadioButton>(this, p, "StretchBtn", 140, 62, 120, 19);
  StretchBtn->SetCaption("Stretch");
  StretchBtn->TabStop = true;
  Text(this, p, "ThemeNote", 12, 88, 420, 48,
       "Pictures in the Themes\\Backgrounds folder whose file names begin with S are stretched to fill the "
       "window, and those that begin with T are tiled.",
       true);
  Text(this, p, "TransCaption", 12, 146, 300, 16, "Window Transparency:");
  TransBar = Put<cl::TTrackBar>(this, p, "TransBar", 12, 164, 420, 32);
  TransBar->SetRange(45, 255);
  TransBar->PageSize = 10;
  TransBar->Frequency = 15;
  TransBar->TabStop = true;
  TransBar->OnChange = [this](cl::TObject* s) { TransBarChange(s); };
  WindowSizeLbl = Text(this, p, "WindowSizeLbl", 12, 210, 420, 16, "");
  OpenDialog1 = new cl::TOpenDialog(this);
  OpenDialog1->SetName("OpenDialog1");

  // International
  p = Pages[4];
  FlipPhaseCheck = Check(this, p, "FlipPhaseCheck", 12, 20, 260, "I'm in the Southern Hemisphere");
  FlipPhaseCheck->OnClick = [this](cl::TObject* s) { FlipPhaseCheckClick(s); };
  PhaseMirrorPreview = Put<cl::TImage>(this, p, "PhaseMirrorPreview", 300, 14, 32, 32);
  Text(this, p, "HemisphereNote", 12, 58, 420, 64,
       "The look of moon phases and the dates of the seasons are reversed between the northern and southern "
       "hemispheres. If you live on or near the equator, you can use either setting, depending on local custom.",
       true);
  Text(this, p, "LangCaption", 12, 134, 200, 16, "Language of Phase Names:");
  LangCombo = Combo(this, p, "LangCombo", 12, 152, 240, kLanguageItems);
  LangCombo->OnChange = [this](cl::TObject* s) { LangComboChange(s); };

  // Display Style
  p = Pages[5];
  Text(this, p, "CrabCaption", 12, 14, 260, 16, "Name of the Sign of the Crab:");
  CrabCombo = Combo(this, p, "CrabCombo", 12, 32, 200, kCrabItems);
  Text(this, p, "TimeStyleCaption", 12, 66, 200, 16, "Time Style:");
  TimeStyleCombo = Combo(this, p, "TimeStyleCombo", 12, 84, 200, kTimeStyleItems);
  TimeStyleCombo->OnChange = [this](cl::TObject* s) { TimeStyleComboChange(s); };
  TimeExample = Text(this, p, "TimeExample", 224, 87, 208, 16, "");
  Text(this, p, "AgeCaption", 12, 118, 200, 16, "Moon's Age:");
  AgeCombo = Combo(this, p, "AgeCombo", 12, 136, 200, kAgeItems);
  AgeCombo->OnChange = [this](cl::TObject* s) { AgeComboChange(s); };
  Example = Text(this, p, "Example", 224, 139, 208, 16, "");
  DoRuleCheck = Check(this, p, "DoRuleCheck", 12, 176, 260, "Show Horizontal Divider");

  // Taskbar Icon
  p = Pages[6];
  HoverLbl = Text(this, p, "HoverLbl", 12, 12, 200, 16, "Hover Text:");
  HoverLbl->Font().SetColor(kNavy);
  MoonIconTxCombo = Combo(this, p, "MoonIconTxCombo", 12, 30, 200, kHoverItems);
  Text(this, p, "IconsShownCaption", 224, 12, 200, 16, "Icons Shown:");
  IconsShownCombo = Combo(this, p, "IconsShownCombo", 224, 30, 208, kIconsShownItems);
  IconsShownCombo->OnChange = [this](cl::TObject* s) { IconsShownComboChange(s); };
  Text(this, p, "CalcCaption", 12, 62, 300, 16, "Recalculate Every (Minutes):");
  CalcSlider = Put<cl::TTrackBar>(this, p, "CalcSlider", 12, 80, 330, 30);
  CalcSlider->SetRange(1, 90);
  CalcSlider->PageSize = 5;
  CalcSlider->Frequency = 5;
  CalcSlider->TabStop = true;
  CalcSlider->OnChange = [this](cl::TObject* s) { CalcSliderChange(s); };
  // The digits are set before the read-out's window exists, so that it is made at its size.
  RecalcCtr = Put<TRCADigital>(this, p, "RecalcCtr", 352, 78, 36, 28, [](TRCADigital* ctr) {
    ctr->SetFormatWidth(2);
    if (!FindResourceA(GetModuleHandleA(nullptr), "RECALCDIGITS", MAKEINTRESOURCEA(2))) return;
    cl::TBitmap strip;
    try {
      strip.LoadFromResourceName(GetModuleHandleA(nullptr), "RECALCDIGITS");
      ctr->SetNumbers(&strip);
    } catch (...) {
    }
  });
  Text(this, p, "IconPakCaption", 12, 116, 200, 16, "Icon Theme:");
  IconPakCombo = Combo(this, p, "IconPakCombo", 12, 134, 200, {});
  IconPakCombo->OnChange = [this](cl::TObject* s) { IconPakComboChange(s); };
  IconPanel = Put<cl::TPanel>(this, p, "IconPanel", 224, 128, 208, 32);
  IconPanel->SetBevelOuter(cl::TBevelCut::bvLowered);
  IconPanel->OnClick = [this](cl::TObject* s) { IconDemo1Click(s); };
  const char* demoNames[6] = {"IconDemo1", "IconDemo2", "IconDemo3", "IconDemo4", "IconDemo5", "IconDemo6"};
  for (int i = 0; i < 6; ++i) {
    IconDemo[i] = Put<cl::TImage>(this, IconPanel, demoNames[i], 10 + 33 * i, 8, 16, 16);
    IconDemo[i]->OnClick = [this](cl::TObject* s) { IconDemo1Click(s); };
  }
  BalloonCheck = Check(this, p, "BalloonCheck", 12, 176, 300, "Show Balloons Instead of Tooltips");
  BalloonCheck->OnClick = [this](cl::TObject* s) { BalloonCheckClick(s); };
  WhitespaceCheck = Check(this, p, "WhitespaceCheck", 12, 200, 300, "Wide Spacing Between Icons");
  LogfileCheck = Check(this, p, "LogfileCheck", 12, 224, 300, "Keep a Log File");
  AlwaysOneClickCheck = Check(this, p, "AlwaysOneClickCheck", 12, 248, 300, "One Click Opens the Almanack");

  // Full Moon Names
  p = Pages[7];
  Text(this, p, "FMNameCaption", 12, 12, 200, 16, "Tradition:");
  FMNameCombo = Combo(this, p, "FMNameCombo", 12, 30, 300, kFullMoonItems);
  FMNameCombo->OnChange = [this](cl::TObject* s) { FMNameComboChange(s); };
  FMNameGrid = Put<cl::TStringGrid>(this, p, "FMNameGrid", 12, 60, 420, 200);
  FMNameGrid->SetColCount(2);
  FMNameGrid->SetRowCount(12);
  FMNameGrid->FixedCols = 0;
  FMNameGrid->FixedRows = 0;
  FMNameGrid->SetDefaultRowHeight(18);
  FMNameGrid->OnDrawCell = [this](cl::TObject* s, int c, int r, RECT rect, cl::TGridDrawState st) {
    FMNGridDrawCell(s, c, r, rect, st);
  };

  OkBtn = Put<cl::TButton>(this, this, "OkBtn", 512, 338, 76, 25);
  OkBtn->SetCaption("OK");
  OkBtn->SetDefault(true);
  OkBtn->TabStop = true;
  OkBtn->OnClick = [this](cl::TObject* s) { OkBtnClick(s); };
  CanBtn = Put<cl::TButton>(this, this, "CanBtn", 596, 338, 76, 25);
  CanBtn->SetCaption("Cancel");
  CanBtn->Cancel = true;
  CanBtn->TabStop = true;
  CanBtn->OnClick = [this](cl::TObject* s) { CanBtnClick(s); };
  OnShow = [this](cl::TObject* s) { OptionsPageControlEnter(s); };
}

}  // namespace orvia
