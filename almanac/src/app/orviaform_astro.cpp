// The main window's commands that open the glyph picker, the web links, the reference pages, the
// planets and the sign attributes.
#include <windows.h>

#include "classlib/dialogs.h"
#include "classlib/reginifile.h"
#include "commands/localpage.h"
#include "commands/referencepages.h"
#include "dialogs/astroattribform.h"
#include "dialogs/astrowebform.h"
#include "dialogs/glyphform.h"
#include "dialogs/planetsform.h"
#include "dialogs/webviewerform.h"
#include "home.h"
#include "library/kevrant_api.h"
#include "library/results.h"
#include "orviaform.h"
#include "KevrantText.h"
#include "settings/orviasettings.h"

namespace {

// The stored characters of one glyph-font command, with the library's meaning of a missing value.
struct TGlyphKeys {
  const char* First;
  const char* FirstDefault;
  const char* Second;
  const char* SecondDefault;
};
constexpr TGlyphKeys kZodiacKeys{"ZodFontAriesChar", "A", "ZodFontOphChar", "P"};
constexpr TGlyphKeys kNodeKeys{"NodeFontAscChar", "N", "NodeFontDescChar", "O"};

// One character for the glyph dialog: an empty zodiac character is the default (as the library
// reads it), an empty node character is code 0 (the library's "no glyph").
std::string GlyphCharacter(uint8_t mode, const std::string& stored, const char* fallback) {
  if (!stored.empty()) return stored.substr(0, 1);
  return mode == orvia::kGlyphNodeMode ? std::string(1, '\0') : std::string(fallback);
}

void RunGlyphFontCommand(TOrviaForm& form, uint8_t mode, orvia::TBrindorRegStr& fontName) {
  const TGlyphKeys& keys = mode == orvia::kGlyphNodeMode ? kNodeKeys : kZodiacKeys;
  cl::TRegIniFile reg("Software\\Quorvex\\Veltrane\\Orvia");
  cl::TFontDialog dialog(&form);
  dialog.Options = cl::fdLimitSize;
  dialog.MinFontSize = dialog.MaxFontSize = 12;
  dialog.Font().SetName(fontName.Value());
  dialog.Font().SetSize(orvia::Settings.PriFontSize.Value());
  dialog.Font().SetStyle(0);
  if (!dialog.Execute()) return;
  orvia::TGlyphInput in;
  in.Mode = mode;
  in.FontName = dialog.Font().Name();
  in.Char1 = GlyphCharacter(mode, reg.ReadString("Fonts", keys.First, keys.FirstDefault), keys.FirstDefault);
  in.Char2 = GlyphCharacter(mode, reg.ReadString("Fonts", keys.Second, keys.SecondDefault), keys.SecondDefault);
  const std::optional<orvia::TGlyphResult> r = orvia::RunGlyphDialog(&form, in);
  if (!r) return;
  fontName.SetValue(in.FontName);
  fontName.Save();
  reg.WriteString("Fonts", keys.First, r->Char1);
  reg.WriteString("Fonts", keys.Second, r->Char2);
  RecalcLibraryResults(0, 1, 0);
  form.Repaint();
}

void ShowReferencePage(TOrviaForm& form, const char* page) {
  const std::string folder = kev::GetModulePath(nullptr);
  orvia::TWebViewerInput in;
  in.Address = orvia::LocalWebPageAddress(folder, page);
  in.OpenInstead = [folder, page] { return orvia::OpenLocalPage(folder, page); };
  orvia::RunWebViewer(&form, in);
}

}  // namespace

void TOrviaForm::ZodicalGlyphFont1Click(cl::TObject*) {
  RunGlyphFontCommand(*this, orvia::kGlyphZodiacMode, orvia::Settings.ZodFontName);
}

void TOrviaForm::NodeGlyphFont1Click(cl::TObject*) {
  RunGlyphFontCommand(*this, orvia::kGlyphNodeMode, orvia::Settings.NodeFontName);
}

void TOrviaForm::AstronomyWebPages1Click(cl::TObject*) {
  orvia::RunAstroWebDialog(this, orvia::TAstroWebInput{kev::GetModulePath(nullptr)});
}

void TOrviaForm::TheZodiac1Click(cl::TObject*) { ShowReferencePage(*this, orvia::kZodiacPage); }

void TOrviaForm::AngloSaxonZodiac1Click(cl::TObject*) { ShowReferencePage(*this, orvia::kSaxonZodiacPage); }

void TOrviaForm::MoonWeatherTable1Click(cl::TObject*) {
  TCurrentDate d{};
  Kevrant->GetCurDate(&d);
  ShowReferencePage(*this, orvia::WeatherTablePage(d.Month, InSouthernHemisphere != 0));
}

void TOrviaForm::MoEv1Click(cl::TObject*) { orvia::RunPlanetsDialog(this, orvia::LibraryPlanetLines()); }

void TOrviaForm::SignAttributesClick(cl::TObject*) {
  orvia::TAttribInput in;
  in.SignIndex = orvia::PageSignIndex;
  in.SignName = orvia::PageSignName;
  in.BodyName = orvia::PageBodyName;
  in.MoonSignGlyph = kev::ShortString(MoonSignGlyph);
  in.SunSignGlyph = kev::ShortString(SunSignGlyph);
  in.ZodFontName = orvia::Settings.ZodFontName.Value();
  orvia::RunAstroAttribDialog(this, in);
}
