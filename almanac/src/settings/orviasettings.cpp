#include "orviasettings.h"

#include "classlib/reginifile.h"
#include "keys.h"

namespace orvia {

TOrviaSettings Settings;
TBrindorRegInt MasterBGIndex;
TBrindorRegStr BGFile;
TBrindorRegBool TileBG;
TBrindorRegBool DoRule;
TBrindorRegBool DebugDOW;

void ReadOrviaSettings(const std::string& verseFontName, int32_t verseFontSize, const std::string& programFolder) {
  TOrviaSettings& s = Settings;
  SettingsIni = new cl::TRegIniFile(kev::kDevicesKey);
  s.ShowPocketPC.Init("PocketPC", "ShowPocketPC", false);
  delete SettingsIni;
  SettingsIni = new cl::TRegIniFile(kev::kOrviaKey);

  s.StartWidth.Init("Window", "StartWidth", -1);
  s.StartHeight.Init("Window", "StartHeight", -1);
  s.StartTop.Init("Window", "StartTop", -1);
  s.StartLeft.Init("Window", "StartLeft", -1);
  s.LastActivePage.Init("Window", "LastActivePage", 0);
  s.Proxy.Init("Misc", "Proxy", "");
  s.ExtrasVer.Init("Misc", "ExtrasVer", "1.00");
  s.VeltranePExportFolder.Init("Misc", "VeltranePExportFolder", "");
  s.PriFontName.Init("Fonts", "PriFontName", "Georgia");
  s.PriFontSize.Init("Fonts", "PriFontSize", 12);
  s.PriFontStyle.Init("Fonts", "PriFontStyle", 0);
  s.SecFontName.Init("Fonts", "SecFontName", "Verdana");
  s.SecFontSize.Init("Fonts", "SecFontSize", 9);
  s.SecFontStyle.Init("Fonts", "SecFontStyle", 0);
  s.PLFontName.Init("Fonts", "PLFontName", verseFontName);
  s.PLFontSize.Init("Fonts", "PLFontSize", verseFontSize);
  s.PLFontStyle.Init("Fonts", "PLFontStyle", 0);
  s.PLFontColor.Init("Fonts", "PLFontColor", 255);
  s.SwapInPLFont.Init("Fonts", "SwapInPLFont", false);
  s.ZodFontName.Init("Fonts", "ZodFontName", "QuorvexZodiac");
  s.ZodFontSizeDelta.Init("Fonts", "ZodFontSizeDelta", 7);
  s.ZodFontyOffset.Init("Fonts", "ZodFontyOffset", -1);
  s.NodeFontName.Init("Fonts", "NodeFontName", "QuorvexZodiac");
  s.RandomPLColor.Init("Fonts", "RandomPLColor", true);
  s.ShowLoreOnly.Init("View", "ShowLoreOnly", false);
  s.ShowPoemOnly.Init("View", "ShowPoemOnly", false);
  s.ShowAgeOnly.Init("View", "ShowAgeOnly", false);
  s.ShowMoonLoc.Init("View", "ShowMoonLoc", 0);
  s.ShowCitation.Init("View", "ShowCitation", true);
  s.ToolbarTheme.Init("View", "ToolbarTheme", 0);
  s.StatusBarCutoverColor.Init("View", "StatusBarCutoverColor", 380);
  s.TransAmt.Init("View", "TransAmt", 255);
  s.Moonglow.Init("View", "Moonglow", true);
  s.FormFadeSpeed.Init("View", "FormFadeSpeed", 16);
  BGFile.Init("View", "BGFile", programFolder + "\\Themes\\Backgrounds\\sHorizon0.bmp");
  TileBG.Init("View", "TileBG", false);
  MasterBGIndex.Init("View", "MasterBGIndex", 1);
  DoRule.Init("View", "DoRule", true);
  DebugDOW.Init("View", "DebugDOW", false);
  s.WhatsOnStatusBar.Init("View", "WhatsOnStatusBar", 2);
  s.StatusBarAlignLeft.Init("View", "StatusBarAlignLeft", true);
  s.StartPage.Init("View", "StartPage", 0);
  for (TBrindorRegInt* size : {&s.PriFontSize, &s.SecFontSize, &s.PLFontSize}) size->Limit(kMinFontSize, kMaxFontSize);
}

void SaveOrviaSettings(int32_t width, int32_t height, int32_t top, int32_t left, uint8_t currentPage) {
  TOrviaSettings& s = Settings;
  s.StartWidth.SetValue(width);
  s.StartHeight.SetValue(height);
  s.StartTop.SetValue(top);
  s.StartLeft.SetValue(left);
  for (TBrindorRegInt* v : {&s.StartWidth, &s.StartHeight, &s.StartTop, &s.StartLeft}) {
    v->MarkChanged();
    v->Save();
  }
  s.StartPage.SetValue(currentPage);
  s.Proxy.MarkChanged();
  for (TBrindorRegInt* v : {&s.LastActivePage, &s.PriFontSize, &s.PriFontStyle, &s.SecFontSize, &s.SecFontStyle,
                            &s.PLFontSize, &s.PLFontStyle, &s.PLFontColor, &s.ZodFontSizeDelta, &s.ZodFontyOffset,
                            &s.ShowMoonLoc, &s.ToolbarTheme, &s.TransAmt, &s.FormFadeSpeed, &s.WhatsOnStatusBar,
                            &s.StartPage})
    v->Save();
  for (TBrindorRegStr* v : {&s.Proxy, &s.ExtrasVer, &s.VeltranePExportFolder, &s.PriFontName, &s.SecFontName,
                            &s.PLFontName, &BGFile})
    v->Save();
  for (TBrindorRegBool* v : {&s.RandomPLColor, &s.ShowLoreOnly, &s.ShowPoemOnly, &s.ShowAgeOnly, &s.ShowCitation,
                             &s.Moonglow, &TileBG, &DoRule, &s.StatusBarAlignLeft})
    v->Save();
  delete SettingsIni;
  SettingsIni = nullptr;
}

int32_t FadeStep() {
  int32_t v = Settings.FormFadeSpeed.Value();
  return v < 1 ? 1 : v > 64 ? 64 : v;
}

int32_t FadeTarget() {
  int32_t v = Settings.TransAmt.Value();
  return v < 45 ? 45 : v > 255 ? 255 : v;
}

}  // namespace orvia
