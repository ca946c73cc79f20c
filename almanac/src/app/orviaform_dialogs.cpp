// The main window's entries into the update check, the advanced start-up, the about box and the
// moon's-degree dialog.
#include <windows.h>

#include "dialogs/aboutform.h"
#include "dialogs/debugreport_win.h"
#include "dialogs/pctform.h"
#include "dialogs/resetform.h"
#include "dialogs/updatecheck.h"
#include "home.h"
#include "library/results.h"
#include "orviaform.h"
#include "settings/orviasettings.h"
#include "settings/versiontext.h"
#include "settings/webaddress.h"

using orvia::Settings;

void TOrviaForm::UpdateVeltrane1Click(cl::TObject*) {
  cl::Screen()->SetCursor(cl::crHourGlass);
  orvia::TUpdateCheckInput in;
  in.Local = orvia::ReadLocalVersions(kev::GetModulePath(nullptr), Settings.ExtrasVer.Value());
  in.Proxy = Settings.Proxy.Value();
  orvia::TUpdateCheckResult r = orvia::CheckForUpdates(in);
  cl::Screen()->SetCursor(cl::crDefault);
  if (r.Proxy) Settings.Proxy.SetValue(*r.Proxy);
  if (r.ExtrasVer) Settings.ExtrasVer.SetValue(*r.ExtrasVer);
  if (r.Result == IDYES) Close();
}

void TOrviaForm::AboutOrvia1Click(cl::TObject*) { ShowAboutBox(); }

void TOrviaForm::ConSignPct1Click(cl::TObject*) {
  orvia::TPctInput in;
  in.ConGlyph = MoonConstGlyph.Len ? MoonConstGlyph.Chars[0] : ' ';
  in.SignGlyph = MoonSignGlyph.Len ? MoonSignGlyph.Chars[0] : ' ';
  in.GlyphFont = Settings.ZodFontName.Value();
  in.ConDegree = MoonConstDegree;
  in.ConWidth = MoonConstWidth;
  in.ConPercent = MoonConstPercent;
  in.SignDegree = MoonSignDegree;
  in.SignWidth = MoonSignWidth;
  in.SignPercent = MoonSignPercent;
  orvia::RunPctForm(in);
}

void ShowAboutBox() {
  orvia::TAboutInput in;
  std::string version, product;
  orvia::GetFileVersionStrings("ORVIA.EXE", version, in.OrviaBuild, in.ProductVersion);
  orvia::GetFileVersionStrings("KEVRANT.DLL", version, in.KevrantBuild, product);
  in.ShiftHeld = cl::KeyHeldDown(VK_SHIFT);
  in.WebAddress = orvia::ProductWebAddress();
  in.OpenAddress = orvia::OpenWebAddress;
  orvia::RunAboutBox(in);
}

void RunAdvancedStartup() {
  orvia::TResetInput in;
  in.FadeSpeed = Settings.FormFadeSpeed.Value();
  in.Report = orvia::BuildDebugReport(orvia::SystemDebugReportInput(HandheldAvailable != 0));
  std::optional<orvia::TResetResult> r = orvia::RunResetForm(in);
  if (!r) return;
  Settings.FormFadeSpeed.SetValue(r->FadeSpeed);
  ClearBackgroundRequested = r->ClearBackground ? 1 : 0;
  GeographicResetRequested = r->GeographicReset ? 1 : 0;
}

void InstallOrviaDialogs() {
  OrviaDialogs.ResetDialog = [](TOrviaForm&) { RunAdvancedStartup(); };
  OrviaDialogs.AboutBox = [](TOrviaForm&) { ShowAboutBox(); };
  OrviaDialogs.OpenProductSite = [] { orvia::OpenWebAddress(orvia::ProductWebAddress()); };
}
