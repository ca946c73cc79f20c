// The Options command of the main window: the settings dialog with the window's own settings.
#include "drawing/canvasdraw.h"
#include "home.h"
#include "dialogs/optionsform.h"
#include "orviaform.h"
#include "settings/orviasettings.h"
#include "library/results.h"

void TOrviaForm::Options1Click(cl::TObject*) {
  orvia::TOptionsInput in;
  in.ProgramFolder = kev::GetModulePath(nullptr);
  in.WindowClientWidth = ClientWidth();
  in.WindowClientHeight = ClientHeight();
  in.SouthernHemisphere = InSouthernHemisphere != 0;
  in.TileBG = orvia::TileBG.Value();
  in.BGFile = orvia::BGFile.Value();
  in.BackgroundsFolder = orvia::BackgroundsFolder();
  in.DoRule = orvia::DoRule.Value();
  in.TransAmt = orvia::FadeTarget();
  in.LastActivePage = orvia::Settings.LastActivePage.Value();
  in.SetAlpha = [this](int alpha) { SetAlphaBlendValue(static_cast<BYTE>(alpha)); };
  const orvia::TOptionsResult r = orvia::RunOptionsDialog(this, in);
  orvia::Settings.LastActivePage.SetValue(r.LastActivePage);
  if (!r.Ok) return;
  orvia::TileBG.SetValue(r.TileBG);
  orvia::BGFile.SetValue(r.BGFile);
  orvia::BGFile.Save();
  orvia::DoRule.SetValue(r.DoRule);
  orvia::Settings.TransAmt.SetValue(r.TransAmt);
  RecalcLibraryResults(0, 1, 0);
  Repaint();
}
