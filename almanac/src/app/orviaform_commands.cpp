// The main window's command handlers: the menus as they open, the verse and view commands, fonts,
// icon sets, the status bar, copy, print, export, the handheld commands, web links, help, credits.
#include <windows.h>

#include "classlib/dialogs.h"
#include "classlib/reginifile.h"
#include "drawing/canvasdraw.h"
#include "htmlhelp.h"
#include "itemnames.h"
#include "library/kevrant_api.h"
#include "library/results.h"
#include "menustates.h"
#include "orviaform.h"
#include "settings/orviasettings.h"
#include "settings/webaddress.h"
#include "transfer/copytext.h"
#include "transfer/handheldcmd.h"
#include "transfer/printpage_win.h"
#include "verse/poemlore.h"

using orvia::Settings;
namespace item = orvia::item;

const char kCreditsText[] =
    "Veltrane, the Orvia lunar almanac, was written by the Orvia project team.\r\n\r\n"
    "Verses and lore: written for this almanac by the project team; the weather table of the Moon's "
    "change is retold from old public-domain almanac lore.\r\n\r\n"
    "Pictures, toolbar icons, the QuorvexZodiac glyph font and the help pages: drawn and written for "
    "this project.\r\n\r\n"
    "The PNG pictures are decompressed with zlib, by Jean-loup Gailly and Mark Adler.";

namespace {

TCurrentDate LibraryDate() {
  TCurrentDate d{};
  Kevrant->GetCurDate(&d);
  return d;
}

void StoreFont(cl::TFont& f, orvia::TBrindorRegStr& name, orvia::TBrindorRegInt& size, orvia::TBrindorRegInt& style,
               bool primary) {
  name.SetValue(f.Name());
  // The primary font keeps a chosen size of 15 as -15.
  size.SetValue(primary && f.Size() == 15 ? -15 : f.Size());
  style.SetValue(static_cast<int32_t>(f.Style()));
}

}  // namespace

// ---- menus as they open ----

void TOrviaForm::File1Click(cl::TObject*) { orvia::FileMenuStates(::CurrentPage, Items()); }
void TOrviaForm::Edit1Click(cl::TObject*) { orvia::EditMenuStates(::CurrentPage, Items()); }

void TOrviaForm::View1Click(cl::TObject*) {
  const orvia::TBounds c = orvia::CentredBounds(Width(), Height(), cl::Screen()->Width(), cl::Screen()->Height());
  orvia::ViewMenuStates(::CurrentPage, Left() == c.Left && Top() == c.Top, Items());
}

void TOrviaForm::Almanack1Click(cl::TObject*) { orvia::AlmanackMenuStates(::CurrentPage, LibraryDate().Year, Items()); }
void TOrviaForm::Now4Click(cl::TObject*) { orvia::NowMenuStates(::CurrentPage, Items()); }
void TOrviaForm::Reference2Click(cl::TObject*) { orvia::ReferenceMenuStates(LibraryDate().Year, Items()); }
void TOrviaForm::Pocket1Click(cl::TObject*) { orvia::PocketMenuStates(orvia::Pocket1Click(), Items()); }

void TOrviaForm::PopupMenu1Popup(cl::TObject*) {
  orvia::PopupMenuStates(::CurrentPage, Settings.ShowCitation.Value(), Items());
}

// ---- verse ----

void TOrviaForm::PoemLoreBtnClick(cl::TObject*) {
  if (::CurrentPage == 7) return;
  NewRandomVerseColor();
  orvia::PoemLorePick();
  InvalidateRect(orvia::VerseRect);
}

void TOrviaForm::AllPoemLore1Click(cl::TObject*) {
  Items().SetChecked(item::AllPoemLore1, true);
  Settings.ShowLoreOnly.SetValue(false);
  Settings.ShowPoemOnly.SetValue(false);
  Settings.ShowAgeOnly.SetValue(false);
  orvia::PickMoonPageVerse(MoonAgeDays, false, false, false);
  InvalidateRect(orvia::VerseRect);
}

namespace {

struct TFilter {
  orvia::TBrindorRegBool& Setting;
  const char* Item;
};

// Toggles one filter; when it is now on, the other two are off. Then the moon page's pick.
void ToggleFilter(TOrviaForm& form, int own) {
  TFilter filters[] = {{Settings.ShowLoreOnly, item::ShowMoonloreOnly1},
                       {Settings.ShowPoemOnly, item::ShowMoonPoemsOnly1},
                       {Settings.ShowAgeOnly, item::ShowAgeOnly1}};
  TFilter& f = filters[own];
  f.Setting.SetValue(!f.Setting.Value());
  if (f.Setting.Value()) {
    form.Items().SetChecked(f.Item, true);
    for (int i = 0; i < 3; ++i) {
      if (i == own) continue;
      form.Items().SetChecked(filters[i].Item, false);
      filters[i].Setting.SetValue(false);
    }
  } else {
    form.Items().SetChecked(f.Item, false);
  }
  orvia::PickMoonPageVerse(MoonAgeDays, Settings.ShowLoreOnly.Value(), Settings.ShowPoemOnly.Value(),
                           Settings.ShowAgeOnly.Value());
  form.InvalidateRect(orvia::VerseRect);
}

}  // namespace

void TOrviaForm::ShowMoonloreOnly1Click(cl::TObject*) { ToggleFilter(*this, 0); }
void TOrviaForm::ShowMoonPoemsOnly1Click(cl::TObject*) { ToggleFilter(*this, 1); }
void TOrviaForm::ShowAgeOnly1Click(cl::TObject*) { ToggleFilter(*this, 2); }

void TOrviaForm::PoemLoreCitation1Click(cl::TObject*) {
  Settings.ShowCitation.SetValue(!Settings.ShowCitation.Value());
  Items().SetChecked(item::PoemLoreCitation1, Settings.ShowCitation.Value());
  InvalidateRect(orvia::VerseRect);
}

void TOrviaForm::PoemLoreCitation2Click(cl::TObject*) {
  Settings.ShowCitation.SetValue(!Settings.ShowCitation.Value());
  Items().SetChecked(item::PoemLoreCitation2, Settings.ShowCitation.Value());
  InvalidateRect(orvia::VerseRect);
}

void TOrviaForm::Moonglow1Click(cl::TObject*) {
  Settings.Moonglow.SetValue(!Settings.Moonglow.Value());
  Items().SetChecked(item::Moonglow1, Settings.Moonglow.Value());
  Items().SetChecked(item::Moonglow2, Settings.Moonglow.Value());
  Repaint();
}

void TOrviaForm::CompassDirs1Click(cl::TObject*) {
  Settings.ShowMoonLoc.SetValue(Settings.ShowMoonLoc.Value() == 2 ? 0 : 2);
  Items().SetChecked(item::CompassDirs1, Settings.ShowMoonLoc.Value() == 2);
  InvalidateRect(orvia::CompassRect);
}

// ---- window and view ----

void TOrviaForm::ChangeBackground1Click(cl::TObject*) {
  orvia::NextThemeBackground();
  NextBackgroundPending = 1;
  Repaint();
}

void TOrviaForm::CenterWindowinScreen1Click(cl::TObject*) {
  const orvia::TBounds c = orvia::CentredBounds(Width(), Height(), cl::Screen()->Width(), cl::Screen()->Height());
  SetBounds(c.Left, c.Top, c.Width, c.Height);
  Items().SetEnabled(item::CenterWindowinScreen1, false);
}

void TOrviaForm::ReturntoDefaultSize1Click(cl::TObject*) {
  const orvia::TBounds c = orvia::CentredBounds(orvia::kDefaultWidth, orvia::kDefaultHeight, cl::Screen()->Width(),
                                                cl::Screen()->Height());
  SetBounds(c.Left, c.Top, c.Width, c.Height);
  Items().SetEnabled(item::ReturntoDefaultSize1, false);
}

void TOrviaForm::ChooseIconSet(int32_t theme) {
  const orvia::TIconSet set = orvia::ToolbarIconSet(theme);
  if (!set.ImageList) return;
  Items().SetChecked(set.MenuItem, true);
  Items().SetToolbarImages(set.ImageList);
  Settings.ToolbarTheme.SetValue(theme);
  Repaint();
}

void TOrviaForm::ToolbarCloserClick(cl::TObject* sender) {
  const auto* c = dynamic_cast<const cl::TComponent*>(sender);
  if (!c) return;
  if (c->Name() == item::DateClose) Items().SetVisible(item::DateToolbar, false);
  else if (c->Name() == item::AsstClose) Items().SetVisible(item::AsstToolbar, false);
}

void TOrviaForm::OrviaStatusDblClick(cl::TObject*) {
  if (cl::KeyHeldDown(VK_SHIFT)) {
    Settings.StatusBarAlignLeft.SetValue(!Settings.StatusBarAlignLeft.Value());
    for (int i = 0; i < 4; ++i)
      Items().SetStatusPanelAlignment(i, Settings.StatusBarAlignLeft.Value() ? orvia::TPanelAlignment::Left
                                                                             : orvia::TPanelAlignment::Centre);
  } else {
    const int32_t w = Settings.WhatsOnStatusBar.Value();
    Settings.WhatsOnStatusBar.SetValue(w >= 0 && w < 2 ? w + 1 : 0);
  }
  Repaint();  // the paint fills the panels
}

// ---- fonts ----

namespace {

void RunFontCommand(TOrviaForm& form, orvia::TBrindorRegStr& name, orvia::TBrindorRegInt& size,
                    orvia::TBrindorRegInt& style, bool primary) {
  cl::TFontDialog dialog(&form);
  dialog.Options = cl::fdAnsiOnly;
  dialog.Font().SetName(name.Value());
  dialog.Font().SetSize(cl::KeyHeldDown(VK_SHIFT) ? -13 : size.Value());
  dialog.Font().SetStyle(static_cast<cl::TFontStyles>(style.Value()));
  if (!dialog.Execute()) return;
  StoreFont(dialog.Font(), name, size, style, primary);
  form.Items().SetEnabled(item::UseDefaultFont1, true);
  form.Repaint();
}

}  // namespace

void TOrviaForm::SelectFont1Click(cl::TObject*) {
  RunFontCommand(*this, Settings.PriFontName, Settings.PriFontSize, Settings.PriFontStyle, true);
}

void TOrviaForm::SelectSecondaryFont1Click(cl::TObject*) {
  RunFontCommand(*this, Settings.SecFontName, Settings.SecFontSize, Settings.SecFontStyle, false);
}

void TOrviaForm::SelectPoemLoreFont1Click(cl::TObject*) {
  RunFontCommand(*this, Settings.PLFontName, Settings.PLFontSize, Settings.PLFontStyle, false);
}

void TOrviaForm::UseDefaultFont1Click(cl::TObject*) {
  Settings.PriFontName.SetValue("Georgia");
  Settings.PriFontSize.SetValue(12);
  Settings.PriFontStyle.SetValue(0);
  Settings.SecFontName.SetValue("Verdana");
  Settings.SecFontSize.SetValue(9);
  Settings.SecFontStyle.SetValue(0);
  Settings.PLFontName.SetValue(DefaultVerseFontName);
  Settings.PLFontSize.SetValue(DefaultVerseFontSize);
  Settings.PLFontStyle.SetValue(DefaultVerseFontStyle);
  Items().SetEnabled(item::UseDefaultFont1, false);
  Repaint();
}

void TOrviaForm::PoemLoreFontColor1Click(cl::TObject*) {
  cl::TColorDialog dialog(this);
  dialog.Options = cl::cdFullOpen;
  dialog.Color = static_cast<cl::TColor>(Settings.PLFontColor.Value());
  if (!dialog.Execute()) return;
  Settings.PLFontColor.SetValue(static_cast<int32_t>(dialog.Color));
  InvalidateRect(orvia::VerseRect);
}

void TOrviaForm::RandomPoemLoreColor1Click(cl::TObject*) {
  Settings.RandomPLColor.SetValue(!Settings.RandomPLColor.Value());
  if (Settings.RandomPLColor.Value()) Settings.PLFontColor.SetValue(orvia::RandomPastelColour(OrviaRandom));
  Items().SetChecked(item::RandomPoemLoreColor1, Settings.RandomPLColor.Value());
  Items().SetEnabled(item::PoemLoreFontColor1, !Settings.RandomPLColor.Value());
  InvalidateRect(orvia::VerseRect);
}

void TOrviaForm::DefaultAdvancedFonts1Click(cl::TObject*) {
  Settings.ZodFontName.SetValue("QuorvexZodiac");
  Settings.NodeFontName.SetValue("QuorvexZodiac");
  Settings.ZodFontSizeDelta.SetValue(7);
  Settings.ZodFontyOffset.SetValue(-1);
  Settings.ZodFontName.Save();
  {
    cl::TRegIniFile reg("Software\\Quorvex\\Veltrane\\Orvia");
    const char* const values[][2] = {{"ZodFontAriesChar", "A"},        {"ZodFontOphChar", "P"},
                                     {"ZodFontSizeDelta", "7"},        {"ZodFontyOffset", "-1"},
                                     {"ZodFontName", "QuorvexZodiac"}, {"NodeFontAscChar", "N"},
                                     {"NodeFontDescChar", "O"},        {"NodeFontName", "QuorvexZodiac"}};
    for (const auto& v : values) reg.WriteString("Fonts", v[0], v[1]);
  }
  RecalcLibraryResults(0, 1, 0);
  Repaint();
}

void TOrviaForm::IncreaseSizeofZodiacalFont1Click(cl::TObject*) {
  Settings.ZodFontSizeDelta.SetValue(Settings.ZodFontSizeDelta.Value() + 1);
  Repaint();
}

void TOrviaForm::DecreaseSizeofZodiacalFont1Click(cl::TObject*) {
  Settings.ZodFontSizeDelta.SetValue(Settings.ZodFontSizeDelta.Value() - 1);
  Repaint();
}

void TOrviaForm::MoveZodFontDownClick(cl::TObject*) {
  Settings.ZodFontyOffset.SetValue(Settings.ZodFontyOffset.Value() + 1);
  Repaint();
}

void TOrviaForm::MoveZodFontUpClick(cl::TObject*) {
  Settings.ZodFontyOffset.SetValue(Settings.ZodFontyOffset.Value() - 1);
  Repaint();
}

// ---- copy, print, export ----

void TOrviaForm::Copy1Click(cl::TObject*) { orvia::Copy1Click(::CurrentPage); }

void TOrviaForm::CopyPoemLore1Click(cl::TObject*) {
  const orvia::TVerseRecord& v = orvia::PoemLoreState.Verse;
  if (!orvia::PoemLoreState.Loaded) return;
  std::string text;
  for (int i = 0; i < v.NumLines && i < static_cast<int>(v.Lines.size()); ++i) text += v.Lines[i].substr(0, 80) + "\r\n";
  std::string citation = orvia::ExpandCitation(v.Citation);
  for (char& c : citation)
    if (c == 16 || c == 17 || c == 28) c = '"';
  orvia::PutClipboardText(text + "\r\n - " + citation + "\r\n");
}

void TOrviaForm::Print1Click(cl::TObject*) { orvia::PrintCurrentPage(::CurrentPage, orvia::DrawVerseBlock); }

namespace {

void RunExport(TOrviaForm& form, int filter, const char* ext, const char* fileName, int32_t format) {
  cl::TSaveDialog dialog(&form);
  dialog.Title = "Save Phase Export File As";
  dialog.Filter = "Text Files|*.txt|vCalendar Files|*.vcs";
  dialog.Options |= cl::ofOverwritePrompt;
  dialog.FilterIndex = filter;
  dialog.DefaultExt = ext;
  dialog.FileName = fileName;
  if (!dialog.Execute()) return;
  Kevrant->ExportPhasesForYear(dialog.FileName.c_str(), format, LibraryDate().Year, 1);
}

}  // namespace

void TOrviaForm::ExporttovCalendar1Click(cl::TObject*) { RunExport(*this, 2, "vcs", "Veltrane-Phase-Export.vcs", 0); }

void TOrviaForm::PhasesforYeartoTextfile1Click(cl::TObject*) {
  RunExport(*this, 1, "txt", "Veltrane-Phase-Export.txt", 1);
}

// ---- handheld ----

void TOrviaForm::ToVeltranePalm1Click(cl::TObject*) { orvia::ToVeltranePalm1Click(*this); }
void TOrviaForm::WriteDatatoFiles1Click(cl::TObject*) { orvia::WriteDatatoFiles1Click(*this); }
void TOrviaForm::LaunchPocketVeltrane1Click(cl::TObject*) { orvia::LaunchPocketVeltrane1Click(*this); }
void TOrviaForm::WindowsCEDeviceInfo1Click(cl::TObject*) { orvia::WindowsCEDeviceInfo1Click(*this); }

// ---- web links, help, credits ----

void TOrviaForm::VeltranePage1Click(cl::TObject*) { orvia::OpenWebAddress(orvia::ProductWebAddress()); }
void TOrviaForm::QuorvexLabsClick(cl::TObject*) { orvia::OpenWebAddress(orvia::MakerWebAddress()); }
void TOrviaForm::Orviabooks1Click(cl::TObject*) { orvia::OpenWebAddress(orvia::BooksWebAddress()); }

bool TOrviaForm::ShowHelp(unsigned command, uintptr_t data) {
  cl::Application()->HelpFile = HelpFilePath;
  return kev::ReportHelpResult(cl::Application()->RunHelp(command, data), HelpFilePath, "Veltrane Error");
}

void TOrviaForm::HelpTopics1Click(cl::TObject*) { ShowHelp(kev::kHelpDisplayTopic, 0); }

void TOrviaForm::InfoLunarPhases1Click(cl::TObject* sender) {
  ShowHelp(kev::kHelpContext, static_cast<uintptr_t>(Items().HelpContext(sender)));
}

void TOrviaForm::Credits1Click(cl::TObject*) {
  MessageBoxA(nullptr, kCreditsText, "Credits & Acknowledgements", MB_OK | MB_ICONINFORMATION);
}

void TOrviaForm::TurnGoldOff1Click(cl::TObject*) {
  // The item is never visible; the framework's theme switch is its only work.
  Items().SwitchTheme("Default");
}
