// The two test forms of the toolbar window tests. The first is built like the almanac's main
// window: a menu dock (no dragging, one row) with the menu bar of ten menus, a main dock with the
// five toolbars over a 19-image list (24, 32 and 48 pixel sets drawn here), the two toolbar
// context menus, an edit box to hold the focus, and handlers that count. The second has toolbars
// that can float on a top and a left dock and a small menu bar without an F10 shortcut.
#pragma once

#include <commctrl.h>
#include <windows.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "classlib/forms.h"
#include "classlib/imagelist.h"
#include "classlib/stdctrls.h"
#include "dock/dkdock.h"
#include "menu/dkpopup.h"
#include "support/itemfixtures.h"
#include "toolbar/dktoolbar.h"

namespace dktest {

// A 19-image list of size x size: each image a coloured square with a dark frame and a bar whose
// length is its index.
inline cl::TImageList* MakeNineteenImages(cl::TComponent* owner, int size) {
  auto* list = new cl::TImageList(owner);
  list->SetWidth(size);
  list->SetHeight(size);
  HIMAGELIST himl = list->Handle();
  HDC screen = GetDC(nullptr);
  for (int i = 0; i < 19; ++i) {
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bmp = CreateCompatibleBitmap(screen, size, size);
    HGDIOBJ old = SelectObject(dc, bmp);
    RECT r{0, 0, size, size};
    HBRUSH frame = CreateSolidBrush(RGB(40, 40, 80));
    FillRect(dc, &r, frame);
    InflateRect(&r, -2, -2);
    HBRUSH face = CreateSolidBrush(RGB(60 + i * 10, 200 - i * 7, 90 + (i * 37) % 160));
    FillRect(dc, &r, face);
    RECT bar{3, size / 2 - 2, 3 + (size - 6) * (i + 1) / 19, size / 2 + 2};
    FillRect(dc, &bar, frame);
    SelectObject(dc, old);
    ImageList_Add(himl, bmp, nullptr);
    DeleteObject(face);
    DeleteObject(frame);
    DeleteObject(bmp);
    DeleteDC(dc);
  }
  ReleaseDC(nullptr, screen);
  return list;
}

// Counts the runs of each handler by name.
struct THandlerCounts {
  std::map<std::string, int> Runs;
  cl::TNotifyEvent Handler(const std::string& name) {
    return [this, name](cl::TObject*) { ++Runs[name]; };
  }
  int operator[](const std::string& name) const {
    auto it = Runs.find(name);
    return it == Runs.end() ? 0 : it->second;
  }
};

// One menu item of the tables below: caption, shortcut, group, radio, children (a submenu).
struct TItemSpec {
  const char* Name;
  const char* Caption;
  cl::TShortCut ShortCut = 0;
  int Group = 0;
  bool Radio = false;
  std::vector<TItemSpec> Children = {};
  bool Separator = false;
};
inline TItemSpec Sep() { return TItemSpec{"", "", 0, 0, false, {}, true}; }

// The classes the forms are built of (the themed tests put their own in for a scope).
struct TFormClasses {
  dk::TDkDock* (*Dock)(cl::TComponent* owner) = [](cl::TComponent* o) { return new dk::TDkDock(o); };
  dk::TDkCustomToolbar* (*Toolbar)(cl::TComponent* owner) = [](cl::TComponent* o) {
    return new dk::TDkCustomToolbar(o);
  };
  dk::TDkPopupMenu* (*PopupMenu)(cl::TComponent* owner) = [](cl::TComponent* o) { return new dk::TDkPopupMenu(o); };
  dk::TDkCustomItem* (*Item)(cl::TComponent* owner, const char* caption, bool submenu) =
      [](cl::TComponent* o, const char* caption, bool submenu) -> dk::TDkCustomItem* {
    return new TTestItem(o, caption, submenu ? dk::tbisSubmenu : 0);
  };
  dk::TDkCustomItem* (*Separator)(cl::TComponent* owner) = [](cl::TComponent* o) -> dk::TDkCustomItem* {
    return new dk::TDkSeparatorItem(o);
  };
};
inline TFormClasses& FormClasses() {
  static TFormClasses classes;
  return classes;
}

inline dk::TDkCustomItem* BuildItem(cl::TComponent* owner, const TItemSpec& spec, THandlerCounts& counts) {
  if (spec.Separator) return FormClasses().Separator(owner);
  dk::TDkCustomItem* item = FormClasses().Item(owner, spec.Caption, !spec.Children.empty());
  item->SetName(spec.Name);
  item->SetShortCut(spec.ShortCut);
  item->SetGroupIndex(spec.Group);
  item->SetRadioItem(spec.Radio);
  if (spec.Children.empty()) item->SetOnClick(counts.Handler(spec.Name));
  for (const TItemSpec& child : spec.Children) item->Add(BuildItem(owner, child, counts));
  return item;
}

// The form of both kinds: its docks, toolbars and counters.
class TToolbarTestForm : public cl::TCustomForm {
 public:
  using cl::TCustomForm::TCustomForm;
  THandlerCounts Counts;
  dk::TDkDock* MenuDock = nullptr;
  dk::TDkDock* MainDock = nullptr;
  dk::TDkDock* LeftDock = nullptr;
  dk::TDkCustomToolbar* MenuBar = nullptr;
  std::vector<dk::TDkCustomToolbar*> Toolbars;
  std::map<std::string, dk::TDkCustomToolbar*> ByName;
  cl::TImageList* Images24 = nullptr;
  cl::TImageList* Images32 = nullptr;
  cl::TImageList* Images48 = nullptr;
  dk::TDkPopupMenu* DateToolbarPopupMenu = nullptr;
  dk::TDkPopupMenu* AsstToolbarPopupMenu = nullptr;
  cl::TEdit* Edit = nullptr;

  dk::TDkCustomToolbar* AddToolbar(dk::TDkDock* dock, const std::string& name, int row, int pos) {
    auto* t = FormClasses().Toolbar(this);
    t->SetName(name);
    t->SetDockRow(row);
    if (pos >= 0) t->SetDockPos(pos);
    t->SetParent(dock);
    Toolbars.push_back(t);
    ByName[name] = t;
    return t;
  }
  dk::TDkCustomItem* AddButton(dk::TDkCustomToolbar* t, const std::string& name, int image, const std::string& hint) {
    dk::TDkCustomItem* item = FormClasses().Item(this, "", false);
    item->SetName(name);
    item->SetImageIndex(image);
    item->SetHint(hint);
    item->SetOnClick(Counts.Handler(name));
    t->Items()->Add(item);
    return item;
  }
  dk::TDkCustomToolbar* BuildMenuBar(dk::TDkDock* dock, const std::vector<TItemSpec>& menus) {
    MenuBar = AddToolbar(dock, "MenuBar", 0, 0);
    MenuBar->SetMenuBar(true);
    MenuBar->SetProcessShortCuts(true);
    MenuBar->DockMode = dk::dmCannotFloatOrChangeDocks;
    MenuBar->SetDragHandleStyle(dk::dhNone);
    MenuBar->SetBorderStyle(dk::TDkBorderStyle::bsNone);
    for (const TItemSpec& m : menus) MenuBar->Items()->Add(BuildItem(this, m, Counts));
    return MenuBar;
  }
};

// The ten menus of the main window with their captions, submenus, separators, groups and shortcuts.
inline std::vector<TItemSpec> MainMenus() {
  return {
      {"File1", " &File ", 0, 0, false,
       {{"Date1", "&Jump", 0, 0, false,
         {{"PreviousDay1", "&Previous Day", VK_PRIOR}, {"Today1", "&Today", VK_HOME}, {"NextDay1", "&Next Day", VK_NEXT},
          {"SelectDate1", "&Jump to a Date...", VK_F3}}},
        {"Print1", "&Print...", VK_F2},
        {"Export1", "E&xport", 0, 0, false,
         {{"ExportYearsPhases1", "Yearly Phases", 0, 0, false,
           {{"ExporttovCalendar1", "vCalendar Format..."}, {"PhasesforYeartoTextfile1", "Text Format..."}}}}},
        Sep(),
        {"Exit1", "E&xit", VK_END, 12}}},
      {"Edit1", " &Edit ", 0, 0, false, {{"Copy1", "&Copy"}, {"CopyPoemLore1", "Copy &Poem/Lore"}}},
      {"View1", " &View ", 0, 0, false,
       {{"NewPoemLore1", "&Display Another Poem/Lore"},
        {"PoemLoreCriteria1", "Poem/Lore &Display", 0, 0, false,
         {{"AllPoemLore1", "&All Poems && Lore", 0, 1, true},
          {"ShowMoonloreOnly1", "Moon&lore Only", 0, 1, true},
          {"ShowAgeOnly1", "Moon's A&ge Lore Only", 0, 1, true},
          {"ShowMoonPoemsOnly1", "Moon &Poems Only", 0, 1, true}}},
        Sep(),
        {"PoemLoreCitation1", "Poem/Lore &Citation", 0, 12},
        {"CompassDirs1", "Compas&s Directions", 0, 12},
        {"Moonglow2", "Moonglow Effect"},
        Sep(),
        {"ChangeBackground1", "Next Background &Skin", 0, 12},
        {"CenterWindowinScreen1", "Snap Window to &Center", 0, 12},
        {"ReturntoDefaultSize1", "Snap Window to &Default Size", 0, 12},
        {"DkxSubmenuItem1", "Toolbar Theme", 0, 0, false,
         {{"TBDefSmall", "Lunistice Small", 0, 18, true},
          {"TBDefMed", "Lunistice Medium", 0, 18, true},
          {"TBDefLg", "Lunistice Large", 0, 18, true}}}}},
      {"Fonts2", " &Fonts ", 0, 0, false,
       {{"SelectFont1", "&Main Font..."},
        {"SelectSecondaryFont1", "&Accent Font..."},
        {"SelectPoemLoreFont1", "Poem/&Lore Font..."},
        {"UseDefaultFont1", "&Reset Fonts to Default"},
        Sep(),
        {"Advanced1", "&Advanced", 0, 12, false,
         {{"ZodicalGlyphFont1", "&Zodiacal Glyph Font..."},
          {"IncreaseSizeofZodiacalFont1", "Enlarge Glyph Fonts", 16452},
          {"DecreaseSizeofZodiacalFont1", "Reduce Glyph Fonts", 16467},
          {"MoveZodFontUp", "Move Glyph Fonts Up", 16453},
          {"MoveZodFontDown", "Move Glyph Fonts Down", 16472}}}}},
      {"Almanack1", " &Almanack ", 0, 0, false,
       {{"TitlePage1", "&Front Cover", 0, 1212, true},
        {"MoonAlmanack1", "Daily &Moon Almanack", 0, 1212, true},
        {"PhasesfortheMonth1", "List of Moon &Phases", 0, 1212, true}}},
      {"Now4", " &Now ", 0, 0, false, {{"MoEv1", "Morning && Evening Stars..."}, {"ConSignPct1", "Moon's &Degree..."}}},
      {"Reference2", " &Reference ", 0, 0, false, {{"CalendarforYear1", "&Calendar for Year"}, {"TheZodiac1", "The Zodiac"}}},
      {"Tools1", " &Tools ", 0, 0, false,
       {{"UpdateVeltrane1", "Check for &Updates...", 0, 12}, Sep(), {"Options1", "&Options...", VK_F10, 12}}},
      {"Pocket1", " &Pocket ", 0, 0, false, {{"WriteDatatoFiles1", "Write Moon Info to Cache Files..."}}},
      {"Help1", " &Help ", 0, 0, false,
       {{"HelpTopics1", "&Help Topics", VK_F1}, {"Credits1", "Credits..."}, Sep(), {"AboutOrvia1", "&About Veltrane...", 0, 12}}},
  };
}

// The main-window-like form: MenuDock, MainDock with the five toolbars, the context menus.
inline TToolbarTestForm* MakeMainLikeForm(int width, int height) {
  auto* f = new TToolbarTestForm(nullptr);
  f->SetCaption("Toolbar test");
  f->SetBounds(40, 40, width, height);
  f->Images24 = MakeNineteenImages(f, 24);
  f->Images32 = MakeNineteenImages(f, 32);
  f->Images48 = MakeNineteenImages(f, 48);

  // Top-aligned controls line up in the order they arrive: the menu dock first.
  f->MenuDock = FormClasses().Dock(f);
  f->MenuDock->SetName("MenuDock");
  f->MenuDock->SetAllowDrag(false);
  f->MenuDock->SetLimitToOneRow(true);
  f->MenuDock->SetAlign(cl::TAlign::alTop);
  f->MenuDock->SetParent(f);
  f->MainDock = FormClasses().Dock(f);
  f->MainDock->SetName("MainDock");
  f->MainDock->SetAlign(cl::TAlign::alTop);
  f->MainDock->SetParent(f);
  f->BuildMenuBar(f->MenuDock, MainMenus());

  struct Button {
    const char* Name;
    int Image;
    const char* Hint;
  };
  struct Bar {
    const char* Name;
    std::vector<Button> Buttons;
  };
  const Bar bars[] = {
      {"DateToolbar",
       {{"PrevBtn", 0, "Previous Date"}, {"TodayBtn", 1, "Today"}, {"NextBtn", 2, "Next Date"},
        {"SelectDateBtn", 3, "Jump to a Date"}}},
      {"PageToolbar",
       {{"TitleBtn", 5, "Almanack Front Cover"}, {"MoonBtn", 6, "Daily Moon Almanack"},
        {"PhaseCalBtn", 7, "Moon Phase Table"}, {"ManzilBtn", 8, "Moon's Mansion"}, {"SunBtn", 9, "Daily Sun Almanack"},
        {"SeasonsBtn", 10, "Seasons of the Year"}, {"CyclesBtn", 11, "Chronological Cycles & Eras"}}},
      {"OptionsToolbar", {{"ConfigBtn", 12, "Program Options"}, {"PoemLoreBtn", 4, "Another Poem/Lore"}}},
      {"ExitToolbar", {{"HelpBtn", 17, "Help Topics"}, {"ExitBtn", 18, "Exit Veltrane"}}},
      {"AsstToolbar",
       {{"VOCBtn", 13, "Moon Void of Course Table"}, {"BackgroundBtn", 14, "Switch to Next Background Picture"},
        {"AstroAttrBtn", 15, "Astrological Attributes for the Current Page"}, {"YrCalBtn", 16, "Year Calendar"}}},
  };
  for (const Bar& bar : bars) {
    dk::TDkCustomToolbar* t = f->AddToolbar(f->MainDock, bar.Name, 0, -1);
    t->DockMode = dk::dmCannotFloatOrChangeDocks;
    t->SetImages(f->Images32);
    for (const Button& b : bar.Buttons) {
      dk::TDkCustomItem* item = f->AddButton(t, b.Name, b.Image, b.Hint);
      if (std::string(bar.Name) == "PageToolbar") {
        item->SetGroupIndex(99);
        item->SetRadioItem(true);
        item->SetAutoCheck(true);
      }
    }
  }
  f->ByName["DateToolbar"]->Items()->Items(1)->SetEnabled(false);  // TodayBtn
  auto closer = [f](dk::TDkPopupMenu*& menu, const char* toolbar, const char* item) {
    menu = FormClasses().PopupMenu(f);
    dk::TDkCustomItem* close = FormClasses().Item(f, "Close", false);
    close->SetName(item);
    close->SetOnClick([f, toolbar, item](cl::TObject*) {
      ++f->Counts.Runs[item];
      f->ByName[toolbar]->Hide();
    });
    menu->Items()->Add(close);
    f->ByName[toolbar]->SetPopupMenu(menu);
  };
  closer(f->DateToolbarPopupMenu, "DateToolbar", "DateClose");
  closer(f->AsstToolbarPopupMenu, "AsstToolbar", "AsstClose");

  f->Edit = new cl::TEdit(f);
  f->Edit->SetBounds(20, 200, 120, 22);
  f->Edit->SetParent(f);
  return f;
}

// The second form: two floating-capable toolbars on a top dock, a left dock, a small menu bar.
inline TToolbarTestForm* MakeFloatingForm(int width, int height) {
  auto* f = new TToolbarTestForm(nullptr);
  f->SetCaption("Floating toolbars");
  f->SetBounds(60, 60, width, height);
  f->Images24 = MakeNineteenImages(f, 24);
  f->LeftDock = FormClasses().Dock(f);
  f->LeftDock->SetName("LeftDock");
  f->LeftDock->SetPosition(dk::TDkDockPosition::dpLeft);
  f->LeftDock->SetAlign(cl::TAlign::alLeft);
  f->LeftDock->SetParent(f);
  f->MainDock = FormClasses().Dock(f);
  f->MainDock->SetName("TopDock");
  f->MainDock->SetAlign(cl::TAlign::alTop);
  f->MainDock->SetParent(f);
  f->BuildMenuBar(f->MainDock, {{"FileMenu", "&File", 0, 0, false, {{"OpenItem", "&Open"}, Sep(), {"ExitItem", "E&xit"}}},
                                {"HelpMenu", "&Help", 0, 0, false, {{"AboutItem", "&About"}}}});
  for (int i = 0; i < 2; ++i) {
    std::string name = i == 0 ? "ToolsBar" : "ShapesBar";
    dk::TDkCustomToolbar* t = f->AddToolbar(f->MainDock, name, 1, i * 200);
    t->SetImages(f->Images24);
    t->SetCaption(name);
    for (int b = 0; b < 6; ++b) f->AddButton(t, name + std::to_string(b), i * 6 + b, name + " button " + std::to_string(b));
  }
  // A plain toolbar's accelerator (through the dialog character).
  f->AddButton(f->ByName["ShapesBar"], "GoBtn", -1, "Go")->SetCaption("&Go");
  f->Edit = new cl::TEdit(f);
  f->Edit->SetBounds(80, 150, 120, 22);
  f->Edit->SetParent(f);
  return f;
}

}  // namespace dktest
