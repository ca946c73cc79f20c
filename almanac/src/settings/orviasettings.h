// The main window's settings, read once at creation and written back at exit.
#pragma once

#include <cstdint>
#include <string>

#include "regsettings.h"

namespace orvia {

struct TOrviaSettings {
  TBrindorRegBool ShowPocketPC;
  // Window
  TBrindorRegInt StartWidth, StartHeight, StartTop, StartLeft, LastActivePage;
  // Misc
  TBrindorRegStr Proxy, ExtrasVer, VeltranePExportFolder;
  // Fonts
  TBrindorRegStr PriFontName;
  TBrindorRegInt PriFontSize, PriFontStyle;
  TBrindorRegStr SecFontName;
  TBrindorRegInt SecFontSize, SecFontStyle;
  TBrindorRegStr PLFontName;
  TBrindorRegInt PLFontSize, PLFontStyle, PLFontColor;
  TBrindorRegBool SwapInPLFont;
  TBrindorRegStr ZodFontName;
  TBrindorRegInt ZodFontSizeDelta, ZodFontyOffset;
  TBrindorRegStr NodeFontName;
  TBrindorRegBool RandomPLColor;
  // View
  TBrindorRegBool ShowLoreOnly, ShowPoemOnly, ShowAgeOnly;
  TBrindorRegInt ShowMoonLoc;
  TBrindorRegBool ShowCitation;
  TBrindorRegInt ToolbarTheme, StatusBarCutoverColor, TransAmt;
  TBrindorRegBool Moonglow;
  TBrindorRegInt FormFadeSpeed;
  // BGFile, TileBG, MasterBGIndex, DoRule and DebugDOW, the background painters' settings, are
  // the free objects below; they are read and written here in their places.
  TBrindorRegInt WhatsOnStatusBar;
  TBrindorRegBool StatusBarAlignLeft;
  TBrindorRegInt StartPage;
};

extern TOrviaSettings Settings;

// Font sizes as the font commands can set them (the font dialog's limit of 1638 points, and the
// negative sizes of the presets); a stored size beyond them is cut to the nearer end when read.
constexpr int32_t kMinFontSize = -1638, kMaxFontSize = 1638;

// The background painters' settings (drawing/canvasdraw.h).
extern TBrindorRegInt MasterBGIndex;
extern TBrindorRegStr BGFile;
extern TBrindorRegBool TileBG;
extern TBrindorRegBool DoRule;
extern TBrindorRegBool DebugDOW;

// Reads ShowPocketPC from the Devices key, then opens SettingsIni on the Orvia key (kept until
// SaveOrviaSettings) and reads every other setting in order. A verse font default of the machine
// and the program folder (with its trailing backslash) complete the defaults.
void ReadOrviaSettings(const std::string& verseFontName, int32_t verseFontSize, const std::string& programFolder);

// Stores the window's restored bounds and the page, writes what is to be written, frees SettingsIni.
void SaveOrviaSettings(int32_t width, int32_t height, int32_t top, int32_t left, uint8_t currentPage);

// The fade values as used: the step within 1..64, the opacity within 45..255.
int32_t FadeStep();
int32_t FadeTarget();

}  // namespace orvia
