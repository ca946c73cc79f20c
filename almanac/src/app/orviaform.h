// The main window TOrviaForm: its life cycle (creation, showing, resizing, fades, closing,
// destruction), its own window messages, the hint filter, clicks, keys and the wheel.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "classlib/forms.h"
#include "classlib/timer.h"
#include "framework_items.h"
#include "commands/datecommands.h"
#include "orviaform_rules.h"
#include "pages/pageframe.h"
#include "pages/pictureres.h"
#include "transfer/exportprog.h"

class TOrviaForm;

// The dialogs that start-up and the date commands open. Each dialog's own unit fills its entry;
// while an entry is empty the caller goes on as after a cancelled dialog.
struct TOrviaDialogs {
  // TResetForm: modal, without owner; may change FormFadeSpeed and the two request flags.
  std::function<void(TOrviaForm&)> ResetDialog;
  // TAboutForm: modal, owned by the main window.
  std::function<void(TOrviaForm&)> AboutBox;
  // TCalForm (big: TBigCalForm) on the shown date; the date OK chose, nothing when cancelled.
  std::function<std::optional<TCurrentDate>(TOrviaForm&, bool big, const TCurrentDate& shown)> DateDialog;
  // Opens the product's web site (the void-of-course dialog's click when no table is installed).
  std::function<void()> OpenProductSite;
};
// The date dialogs of the dialogs folder in DateDialog (the program block does this; tests may).
void FillDateDialog(TOrviaDialogs& dialogs);
extern TOrviaDialogs OrviaDialogs;
// Fills the reset, about and product-site entries; the program block calls it before the window
// is created.
void InstallOrviaDialogs();
// The about box, its backdrop first; Shift held shows the build lines at once.
void ShowAboutBox();
// The advanced start-up dialog; "Continue Startup >" stores FormFadeSpeed and sets the two requests.
void RunAdvancedStartup();

// The framework's items the next main window uses; null: none (the framework is not there yet).
extern orvia::TFrameworkItems* OrviaFrameworkItems;

// The first command-line argument, upper-cased; the program block sets it before the window exists.
extern std::string OrviaCommandArgument;

// Window state of the main window unit.
extern UINT OrviaMessageId, TaskbarRecalcMessageId, TaskbarRedrawMessageId;
extern uint8_t HandheldAvailable;
extern std::string HelpFilePath;
extern uint8_t CurrentPage;
// The selected date shared with the date dialogs: the date offered, then the date chosen (written
// only by TOrviaForm::RunDateDialog).
extern int32_t DialogMonth, DialogDay, DialogYear;
extern std::string DefaultVerseFontName;
extern int32_t DefaultVerseFontSize, DefaultVerseFontStyle;
extern std::string CaptionPrefix;
extern uint8_t SmallWindow, NextBackgroundPending, ClearBackgroundRequested, GeographicResetRequested;
extern int32_t FadeAlpha;
// Top of the verse area for the window's own hint; reset to 10000 at every paint.
extern int HintTop;
extern std::mt19937 OrviaRandom;
// The credits box's text (at most 512 characters).
extern const char kCreditsText[];

class TOrviaForm : public cl::TForm, public TRecalcHost, public orvia::TProgressWindowHost {
 public:
  explicit TOrviaForm(cl::TComponent* owner);
  ~TOrviaForm() override;

  // The framework's items; a no-op set until the toolbar framework provides them.
  orvia::TFrameworkItems& Items() { return *items_; }
  void SetFrameworkItems(orvia::TFrameworkItems* items);

  cl::TTimer* HeartbeatTimer = nullptr;
  cl::TTimer* OneShotFadeInTimer = nullptr;
  // The page and status pictures (image lists of the form data).
  std::unique_ptr<orvia::TPagePictures> PagePictures;
  // The seven toolbar icon sets (image lists of the form data, named as ToolbarIconSet says).
  std::unique_ptr<orvia::TToolbarIconSets> ToolbarIcons;

  // Events.
  void FormCreate(cl::TObject* sender);
  void FormShow(cl::TObject* sender);
  void FormResize(cl::TObject* sender);
  void FormPaint(cl::TObject* sender);
  void FormCloseQuery(cl::TObject* sender, bool& canClose);
  void FormDestroy(cl::TObject* sender);
  void FormClick(cl::TObject* sender);
  void FormDblClick(cl::TObject* sender);
  void FormKeyPress(cl::TObject* sender, char& key);
  void FormMouseWheelUp(cl::TObject* sender, cl::TShiftState shift, POINT pos, bool& handled);
  void OneShotFadeInTimerTimer(cl::TObject* sender);
  void HeartbeatTimerTimer(cl::TObject* sender);
  void MainDockResize(cl::TObject* sender);
  void HintFilter(std::string& hintStr, bool& canShow, cl::THintInfo& hintInfo);

  void FormFadeIn();
  void FormFadeOut();

  // Menus as they open (menustates.h): captions and states by page.
  void File1Click(cl::TObject* sender);
  void Edit1Click(cl::TObject* sender);
  void View1Click(cl::TObject* sender);
  void Almanack1Click(cl::TObject* sender);
  void Now4Click(cl::TObject* sender);
  void Reference2Click(cl::TObject* sender);
  void Pocket1Click(cl::TObject* sender);
  void PopupMenu1Popup(cl::TObject* sender);

  // File (orviaform_commands.cpp).
  void PreviousDay1Click(cl::TObject*) { PrevDay1Click(*this); }
  void Today1Click(cl::TObject*) { ::Today1Click(*this); }
  void NextDay1Click(cl::TObject*) { ::NextDay1Click(*this); }
  void SelectDate1Click(cl::TObject*) { JumptoaDate1Click(*this); }
  void CalendarforYear1Click(cl::TObject*) { ::CalendarforYear1Click(*this); }
  void Print1Click(cl::TObject* sender);
  void ExporttovCalendar1Click(cl::TObject* sender);
  void PhasesforYeartoTextfile1Click(cl::TObject* sender);
  void Exit1Click(cl::TObject*) { Close(); }
  // Edit.
  void Copy1Click(cl::TObject* sender);
  void CopyPoemLore1Click(cl::TObject* sender);
  // View: the verse and its filters, citation, moonglow, background, window, icon sets.
  void PoemLoreBtnClick(cl::TObject* sender);
  void AllPoemLore1Click(cl::TObject* sender);
  void ShowMoonloreOnly1Click(cl::TObject* sender);
  void ShowAgeOnly1Click(cl::TObject* sender);
  void ShowMoonPoemsOnly1Click(cl::TObject* sender);
  void PoemLoreCitation1Click(cl::TObject* sender);
  void PoemLoreCitation2Click(cl::TObject* sender);
  void Moonglow1Click(cl::TObject* sender);
  void ChangeBackground1Click(cl::TObject* sender);
  void CenterWindowinScreen1Click(cl::TObject* sender);
  void ReturntoDefaultSize1Click(cl::TObject* sender);
  // Icon set `theme` (ToolbarTheme's value): its image list on the toolbars, its item checked.
  void ChooseIconSet(int32_t theme);
  void DefaultMedium1Click(cl::TObject*) { ChooseIconSet(0); }
  void DefaultLarge1Click(cl::TObject*) { ChooseIconSet(1); }
  void DefaultSmall1Click(cl::TObject*) { ChooseIconSet(2); }
  void CrystalAlt1Click(cl::TObject*) { ChooseIconSet(3); }
  void TBVistaClick(cl::TObject*) { ChooseIconSet(4); }
  void TBAbstractXPClick(cl::TObject*) { ChooseIconSet(5); }
  void TBRillaClick(cl::TObject*) { ChooseIconSet(6); }
  // The toolbar context menus' "Close": hides DateToolbar (DateClose) or AsstToolbar (AsstClose).
  void ToolbarCloserClick(cl::TObject* sender);
  void TurnGoldOff1Click(cl::TObject* sender);
  void OrviaStatusDblClick(cl::TObject* sender);
  // Fonts.
  void SelectFont1Click(cl::TObject* sender);
  void SelectSecondaryFont1Click(cl::TObject* sender);
  void SelectPoemLoreFont1Click(cl::TObject* sender);
  void PoemLoreFontColor1Click(cl::TObject* sender);
  void RandomPoemLoreColor1Click(cl::TObject* sender);
  void UseDefaultFont1Click(cl::TObject* sender);
  void DefaultAdvancedFonts1Click(cl::TObject* sender);
  void IncreaseSizeofZodiacalFont1Click(cl::TObject* sender);
  void DecreaseSizeofZodiacalFont1Click(cl::TObject* sender);
  void MoveZodFontUpClick(cl::TObject* sender);
  void MoveZodFontDownClick(cl::TObject* sender);
  // Tools: the three web links.
  void VeltranePage1Click(cl::TObject* sender);
  void QuorvexLabsClick(cl::TObject* sender);
  void Orviabooks1Click(cl::TObject* sender);
  // Pocket.
  void ToVeltranePalm1Click(cl::TObject* sender);
  void WriteDatatoFiles1Click(cl::TObject* sender);
  void LaunchPocketVeltrane1Click(cl::TObject* sender);
  void WindowsCEDeviceInfo1Click(cl::TObject* sender);
  // Help: the topics, the context menu's help items (their HelpContext), the credits.
  void HelpTopics1Click(cl::TObject* sender);
  void InfoLunarPhases1Click(cl::TObject* sender);
  // The help viewer's command on HelpFilePath; a "Veltrane Error" box when it does not open.
  bool ShowHelp(unsigned command, uintptr_t data);
  void Credits1Click(cl::TObject* sender);

  // The page commands (menu item and page button alike): ChoosePage shows a page unless it is
  // current, with a new verse colour where the page takes one, a verse picked for it and a repaint.
  void ChoosePage(uint8_t page);
  void TitlePage1Click(cl::TObject*) { ChoosePage(0); }
  void MoonAlmanack1Click(cl::TObject*) { ChoosePage(1); }
  void LunarMansions1Click(cl::TObject*) { ChoosePage(2); }
  void TheSun1Click(cl::TObject*) { ChoosePage(4); }
  void TheSeasons1Click(cl::TObject*) { ChoosePage(5); }
  void PhasesfortheMonth1Click(cl::TObject*) { ChoosePage(6); }
  void CyclesAndEras1Click(cl::TObject*) { ChoosePage(7); }
  // The settings dialog; on OK the library re-reads its settings and the page is repainted.
  void Options1Click(cl::TObject* sender);
  void CompassDirs1Click(cl::TObject* sender);
  // Dialogs on the result variables.
  void MoonVoidofCourseTable1Click(cl::TObject* sender);
  void MoonlightHours1Click(cl::TObject* sender);

  // Commands of the Fonts, Now and Reference menus (orviaform_astro.cpp).
  void ZodicalGlyphFont1Click(cl::TObject* sender);
  void NodeGlyphFont1Click(cl::TObject* sender);
  void AstronomyWebPages1Click(cl::TObject* sender);
  void TheZodiac1Click(cl::TObject* sender);
  void AngloSaxonZodiac1Click(cl::TObject* sender);
  void MoonWeatherTable1Click(cl::TObject* sender);
  void MoEv1Click(cl::TObject* sender);
  void SignAttributesClick(cl::TObject* sender);

  // Tools, Help and Now commands.
  void UpdateVeltrane1Click(cl::TObject* sender);
  void AboutOrvia1Click(cl::TObject* sender);
  void ConSignPct1Click(cl::TObject* sender);

  // The window's own messages: "QuorvexOrvia" (255 closes the program), time and settings changes.
  bool OrviaWndProc(cl::TMessage& m);
  void WndProc(cl::TMessage& m) override;

  // The window's left, top, width and height in its restored placement.
  orvia::TBounds RestoredBounds();
  bool Closing() const { return closing_; }

  // TRecalcHost
  TClockReading Clock() override;
  uint8_t PageShown() override;
  bool HeartbeatEnabled() override;
  void SetHeartbeatEnabled(bool on) override;
  void SetTodayEnabled(bool on) override;
  void PickVerse(bool general) override;
  void NewRandomVerseColor() override;
  void Repaint() override;
  std::optional<TCurrentDate> RunDateDialog(bool big, const TCurrentDate& shown) override;
  TCurrentDate RealToday() override;

  // TTransferHost (the progress window, message pump, program folder and boxes are the shared
  // host's): input is disabled while a transfer runs; a close requested meanwhile comes at its end.
  void SetInputEnabled(bool on) override;
  void Close() override;

 protected:
  void ReadFormData() override;

 private:
  void PickStartVerse();
  // The verse a page command (and the start) picks for the current page.
  void PickCommandVerse();
  void PickPageVerse();
  void ApplyStartPlacement();
  void ApplyCommandLine();
  orvia::TFrameworkItems* items_;
  orvia::TPageContext page_;
  // The last bounds the window had while neither minimised nor maximised.
  RECT normalBounds_{};
  bool haveNormalBounds_ = false;
  bool closing_ = false, fadingIn_ = false, fadedOut_ = false, destroyed_ = false;
};

extern TOrviaForm* OrviaForm;
