// The names of the framework's items (menu items, toolbar buttons and toolbars) that the main
// window sets, as constants shared by the form data and the handlers, so that a misspelt name does
// not compile. The page buttons' and the page items' names are the page table's (pages/pagetable.h).
#pragma once

#include <string_view>

#include "pages/pagetable.h"

namespace orvia::item {

inline constexpr char TurnGoldOff1[] = "TurnGoldOff1";
inline constexpr char VeltraneGoldSep[] = "VeltraneGoldSep";
inline constexpr char RandomPoemLoreColor1[] = "RandomPoemLoreColor1";
inline constexpr char PoemLoreFontColor1[] = "PoemLoreFontColor1";
inline constexpr char PoemLoreCitation1[] = "PoemLoreCitation1";
inline constexpr char PoemLoreCitation2[] = "PoemLoreCitation2";
inline constexpr char Moonglow1[] = "Moonglow1";
inline constexpr char Moonglow2[] = "Moonglow2";
inline constexpr char CompassDirs1[] = "CompassDirs1";
inline constexpr char ReturntoDefaultSize1[] = "ReturntoDefaultSize1";
inline constexpr char CenterWindowinScreen1[] = "CenterWindowinScreen1";
inline constexpr char NewPoemLore1[] = "NewPoemLore1";
inline constexpr char NewPoemLore2[] = "NewPoemLore2";
inline constexpr char PoemLoreCriteria1[] = "PoemLoreCriteria1";
inline constexpr char AllPoemLore1[] = "AllPoemLore1";
inline constexpr char ShowMoonloreOnly1[] = "ShowMoonloreOnly1";
inline constexpr char ShowAgeOnly1[] = "ShowAgeOnly1";
inline constexpr char ShowMoonPoemsOnly1[] = "ShowMoonPoemsOnly1";
inline constexpr char UpdateVeltrane1[] = "UpdateVeltrane1";
inline constexpr char UseDefaultFont1[] = "UseDefaultFont1";
inline constexpr char Pocket1[] = "Pocket1";
inline constexpr char ToVeltranePalm1[] = "ToVeltranePalm1";
inline constexpr char WriteDatatoFiles1[] = "WriteDatatoFiles1";
inline constexpr char LaunchPocketVeltrane1[] = "LaunchPocketVeltrane1";
inline constexpr char WindowsCEDeviceInfo1[] = "WindowsCEDeviceInfo1";
inline constexpr char Print1[] = "Print1";
inline constexpr char Copy1[] = "Copy1";
inline constexpr char CopyPoemLore1[] = "CopyPoemLore1";
inline constexpr char SignAttributes[] = "SignAttributes";
inline constexpr char CalendarforYear1[] = "CalendarforYear1";
inline constexpr char ExitBtn[] = "ExitBtn";
inline constexpr char Exit1[] = "Exit1";
inline constexpr char PoemLoreBtn[] = "PoemLoreBtn";
inline constexpr char AstroAttrBtn[] = "AstroAttrBtn";
inline constexpr char YrCalBtn[] = "YrCalBtn";
inline constexpr char Today1[] = "Today1";
inline constexpr char TodayBtn[] = "TodayBtn";
inline constexpr char TBDefMed[] = "TBDefMed";
inline constexpr char TBDefLg[] = "TBDefLg";
inline constexpr char TBDefSmall[] = "TBDefSmall";
inline constexpr char TBCrystalAlt[] = "TBCrystalAlt";
inline constexpr char TBVista[] = "TBVista";
inline constexpr char TBAbstractXP[] = "TBAbstractXP";
inline constexpr char TBRilla[] = "TBRilla";
inline constexpr char DateToolbar[] = "DateToolbar";
inline constexpr char AsstToolbar[] = "AsstToolbar";
inline constexpr char DateClose[] = "DateClose";
inline constexpr char AsstClose[] = "AsstClose";

// Every item name above.
inline constexpr const char* kAll[] = {
    TurnGoldOff1, VeltraneGoldSep, RandomPoemLoreColor1, PoemLoreFontColor1, PoemLoreCitation1, PoemLoreCitation2,
    Moonglow1, Moonglow2, CompassDirs1, ReturntoDefaultSize1, CenterWindowinScreen1, NewPoemLore1, NewPoemLore2,
    PoemLoreCriteria1, AllPoemLore1, ShowMoonloreOnly1, ShowAgeOnly1, ShowMoonPoemsOnly1, UpdateVeltrane1,
    UseDefaultFont1, Pocket1, ToVeltranePalm1, WriteDatatoFiles1, LaunchPocketVeltrane1, WindowsCEDeviceInfo1,
    Print1, Copy1, CopyPoemLore1, SignAttributes, CalendarforYear1, ExitBtn, Exit1, PoemLoreBtn, AstroAttrBtn,
    YrCalBtn, Today1, TodayBtn, TBDefMed, TBDefLg, TBDefSmall, TBCrystalAlt, TBVista, TBAbstractXP, TBRilla,
    DateToolbar, AsstToolbar, DateClose, AsstClose,
};

// True for a name of the list above or of a page button or page item.
inline bool IsKnown(std::string_view name) {
  for (const char* n : kAll)
    if (name == n) return true;
  for (int page = 0; page < 256; ++page) {
    const TPageRow& row = PageRow(static_cast<uint8_t>(page));
    if ((*row.Button && name == row.Button) || (*row.MenuItem && name == row.MenuItem)) return true;
  }
  return false;
}

}  // namespace orvia::item
