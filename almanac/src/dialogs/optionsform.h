// TOptionsForm: the settings dialog. It reads and writes the library's and the taskbar program's
// registry keys itself; the main window's own settings come in as TOptionsInput and go back as
// TOptionsResult.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "classlib/comctrls.h"
#include "classlib/dialogs.h"
#include "classlib/forms.h"
#include "classlib/grids.h"
#include "classlib/stdctrls.h"
#include "classlib/timer.h"
#include "placefiles.h"
#include "pngspeedbutton.h"
#include "controls/rcadigital.h"

namespace orvia {

struct TOptionsInput {
  std::string ProgramFolder;  // with its trailing backslash
  int WindowClientWidth = 0, WindowClientHeight = 0;
  bool SouthernHemisphere = false;  // the recalculation's flag
  bool TileBG = false;
  std::string BGFile;
  std::string BackgroundsFolder;
  bool DoRule = true;
  int TransAmt = 255;  // 45..255
  int LastActivePage = 0;
  // The main window's live transparency.
  std::function<void(int alpha)> SetAlpha;
};

struct TOptionsResult {
  bool Ok = false;
  int LastActivePage = 0;
  // Meaningful only with Ok.
  bool TileBG = false;
  std::string BGFile;
  bool DoRule = true;
  int TransAmt = 255;
};

class TOptionsForm : public cl::TForm {
 public:
  TOptionsForm(cl::TComponent* owner, TOptionsInput input);
  ~TOptionsForm() override;

  cl::TPageControl* OptionsPageControl = nullptr;
  cl::TTabSheet* Pages[8] = {};
  // Location
  cl::TComboBox *AreasBox = nullptr, *PlacesBox = nullptr;
  cl::TEdit *LatitudeLbl = nullptr, *LongitudeLbl = nullptr;
  cl::TButton* GeoHelpBtn = nullptr;
  // Moon Nomenclature
  cl::TComboBox *PhaseNameCombo = nullptr, *NodeCombo = nullptr, *SouthsCombo = nullptr, *LunisticeCombo = nullptr;
  // System
  cl::TEdit *TimeZoneLbl = nullptr, *DSTStrtLbl = nullptr, *DSTEndLbl = nullptr, *SysDateLbl = nullptr,
            *SysTimeLbl = nullptr;
  TPngSpeedButton *ChgSysCalBtn = nullptr, *ChgSysTimeFmtBtn = nullptr;
  cl::TTimer* Timer2 = nullptr;
  // Theme
  cl::TEdit* CustBmpEdit = nullptr;
  cl::TButton* CustBmpBtn = nullptr;
  cl::TRadioButton *TileBtn = nullptr, *StretchBtn = nullptr;
  cl::TTrackBar* TransBar = nullptr;
  cl::TLabel* WindowSizeLbl = nullptr;
  cl::TOpenDialog* OpenDialog1 = nullptr;
  // International
  cl::TCheckBox* FlipPhaseCheck = nullptr;
  cl::TImage* PhaseMirrorPreview = nullptr;
  cl::TComboBox* LangCombo = nullptr;
  // Display Style
  cl::TComboBox *CrabCombo = nullptr, *TimeStyleCombo = nullptr, *AgeCombo = nullptr;
  cl::TLabel *TimeExample = nullptr, *Example = nullptr;
  cl::TCheckBox* DoRuleCheck = nullptr;
  // Taskbar Icon
  cl::TComboBox* MoonIconTxCombo = nullptr;
  cl::TLabel* HoverLbl = nullptr;
  cl::TTrackBar* CalcSlider = nullptr;
  TRCADigital* RecalcCtr = nullptr;
  cl::TComboBox *IconPakCombo = nullptr, *IconsShownCombo = nullptr;
  cl::TPanel* IconPanel = nullptr;
  cl::TImage* IconDemo[6] = {};
  cl::TCheckBox *BalloonCheck = nullptr, *WhitespaceCheck = nullptr, *LogfileCheck = nullptr,
                *AlwaysOneClickCheck = nullptr;
  // Full Moon Names
  cl::TComboBox* FMNameCombo = nullptr;
  cl::TStringGrid* FMNameGrid = nullptr;
  cl::TButton *OkBtn = nullptr, *CanBtn = nullptr;

  // Handlers.
  void OptionsPageControlEnter(cl::TObject* sender);
  void LatitudeLblExit(cl::TObject* sender);
  void LongitudeLblExit(cl::TObject* sender);
  void AreasBoxChange(cl::TObject* sender);
  void PlacesBoxChange(cl::TObject* sender);
  void GeoHelpBtnClick(cl::TObject* sender);
  void ChgSysCalBtnClick(cl::TObject* sender);
  void ChgSysTimeFmtBtnClick(cl::TObject* sender);
  void Timer2Timer(cl::TObject* sender);
  void CustBmpBtnClick(cl::TObject* sender);
  void TileBtnClick(cl::TObject* sender);
  void TransBarChange(cl::TObject* sender);
  void FlipPhaseCheckClick(cl::TObject* sender);
  void LangComboChange(cl::TObject* sender);
  void AgeComboChange(cl::TObject* sender);
  void TimeStyleComboChange(cl::TObject* sender);
  void CalcSliderChange(cl::TObject* sender);
  void IconsShownComboChange(cl::TObject* sender);
  void BalloonCheckClick(cl::TObject* sender);
  void IconPakComboChange(cl::TObject* sender);
  void IconDemo1Click(cl::TObject* sender);
  void FMNameComboChange(cl::TObject* sender);
  void FMNGridDrawCell(cl::TObject* sender, int col, int row, RECT rect, cl::TGridDrawState state);
  void OkBtnClick(cl::TObject* sender);
  void CanBtnClick(cl::TObject* sender);
  void FormPaint(cl::TObject* sender);

  // Fills the System page's boxes and keeps the zone's standard offset.
  void DescribeTimeZone();
  const TOptionsResult& Result() const { return result_; }
  // The full path of the chosen background.
  const std::string& ChosenBackground() const { return chosenBackground_; }

  void WndProc(cl::TMessage& m) override;

 protected:
  void ReadFormData() override;

 private:
  void LoadAll();
  void LoadKevrant();
  void LoadTaskbar();
  void LoadLocation();
  void LoadTheme();
  void LoadDisplayStyle();
  void LoadTaskbarPage();
  void LoadFullMoonPage();
  void FillFullMoonGrid(bool reread);
  void SetHoverEnabled(bool enabled);
  void ShowIconPreviews();
  void ShowMirrorPreview();
  void ApplyPlaceBoxes(const TPlaceBoxes& boxes);
  TPlaceBoxes CurrentPlaceBoxes();
  std::string PlacesFolder() const { return input_.ProgramFolder + "Places"; }
  std::string ComboValue(cl::TComboBox* combo, const std::string& loaded);
  void StartControlPanel(const char* panel);

  TOptionsInput input_;
  TOptionsResult result_;
  bool loaded_ = false;
  int standardOffset_ = 0;
  std::string chosenBackground_;
  std::vector<TPlaceArea> areas_;
  struct TThemeFile {
    std::string Name, FileName;
  };
  std::vector<TThemeFile> themes_;
  // Values as loaded, kept where a combo without a selection writes them back.
  struct TLoaded {
    std::string PhaseName, Node, Souths, Language, Crab, IconPak;
    bool SepIcon = true, WideSpacing = false;
  } loadedValues_;
};

// Shows the dialog owned by owner; on Cancel the transparency goes back to input.TransAmt.
TOptionsResult RunOptionsDialog(cl::TComponent* owner, const TOptionsInput& input);

}  // namespace orvia
