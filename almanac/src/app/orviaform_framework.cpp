// Form data of the main window's framework components: the menu dock with the menu bar and its
// ten menus, the main dock with the five toolbars, the toolbar context menus, the context menu and
// the status bar; and the framework items the window sets them through.
#include <memory>
#include <string>
#include <vector>

#include "app/itemnames.h"
#include "orviaform.h"
#include "pages/pictureres.h"
#include "pages/statustexts.h"
#include "themed/dkxdock.h"
#include "themed/dkxitem.h"
#include "themed/dkxnexus.h"
#include "themed/dkxpopup.h"
#include "themed/dkxstatusbar.h"
#include "themed/dkxtoolbar.h"

namespace {

using THandler = void (TOrviaForm::*)(cl::TObject*);

// One menu item: name, caption, shortcut, group, radio, handler, children (a submenu); a
// separator has no name. Help contexts and the hidden and bold items are set after the build.
struct TItemSpec {
  const char* Name = "";
  const char* Caption = "";
  cl::TShortCut ShortCut = 0;
  int Group = 0;
  bool Radio = false;
  THandler Handler = nullptr;
  std::vector<TItemSpec> Children = {};
};
TItemSpec Sep() { return TItemSpec{}; }
TItemSpec Item(const char* name, const char* caption, THandler handler, cl::TShortCut shortCut = 0) {
  return TItemSpec{name, caption, shortCut, 0, false, handler};
}
TItemSpec Radio(const char* name, const char* caption, int group, THandler handler) {
  return TItemSpec{name, caption, 0, group, true, handler};
}
TItemSpec Menu(const char* name, const char* caption, std::vector<TItemSpec> children, THandler opening = nullptr) {
  return TItemSpec{name, caption, 0, 0, false, opening, std::move(children)};
}

constexpr cl::TShortCut kCtrl = 0x4000;

// The ten menus. The table's group 12 is no check group here (the citation and compass marks show
// their own settings); separators stand where its group number changes.
std::vector<TItemSpec> MainMenus() {
  using F = TOrviaForm;
  return {
      Menu("File1", " &File ",
           {Menu("Date1", "&Jump",
                 {Item("PreviousDay1", "&Previous Day", &F::PreviousDay1Click, VK_PRIOR),
                  Item("Today1", "&Today", &F::Today1Click, VK_HOME),
                  Item("NextDay1", "&Next Day", &F::NextDay1Click, VK_NEXT),
                  Item("SelectDate1", "&Jump to a Date...", &F::SelectDate1Click, VK_F3)}),
            Item("Print1", "&Print...", &F::Print1Click, VK_F2),
            Menu("Export1", "E&xport",
                 {Menu("ExportYearsPhases1", "Yearly Phases",
                       {Item("ExporttovCalendar1", "vCalendar Format...", &F::ExporttovCalendar1Click),
                        Item("PhasesforYeartoTextfile1", "Text Format...", &F::PhasesforYeartoTextfile1Click)})}),
            Sep(), Item("Exit1", "E&xit", &F::Exit1Click, VK_END)},
           &F::File1Click),
      Menu("Edit1", " &Edit ",
           {Item("Copy1", "&Copy", &F::Copy1Click), Item("CopyPoemLore1", "Copy &Poem/Lore", &F::CopyPoemLore1Click)},
           &F::Edit1Click),
      Menu("View1", " &View ",
           {Item("NewPoemLore1", "&Display Another Poem/Lore", &F::PoemLoreBtnClick),
            Menu("PoemLoreCriteria1", "Poem/Lore &Display",
                 {Radio("AllPoemLore1", "&All Poems && Lore", 1, &F::AllPoemLore1Click),
                  Radio("ShowMoonloreOnly1", "Moon&lore Only", 1, &F::ShowMoonloreOnly1Click),
                  Radio("ShowAgeOnly1", "Moon's A&ge Lore Only", 1, &F::ShowAgeOnly1Click),
                  Radio("ShowMoonPoemsOnly1", "Moon &Poems Only", 1, &F::ShowMoonPoemsOnly1Click)}),
            Sep(), Item("PoemLoreCitation1", "Poem/Lore &Citation", &F::PoemLoreCitation1Click),
            Item("CompassDirs1", "Compas&s Directions", &F::CompassDirs1Click), Sep(),
            Item("Moonglow2", "Moonglow Effect", &F::Moonglow1Click), Sep(),
            Item("ChangeBackground1", "Next Background &Skin", &F::ChangeBackground1Click),
            Item("CenterWindowinScreen1", "Snap Window to &Center", &F::CenterWindowinScreen1Click),
            Item("ReturntoDefaultSize1", "Snap Window to &Default Size", &F::ReturntoDefaultSize1Click), Sep(),
            Menu("DkxSubmenuItem1", "Toolbar Theme",
                 {Radio("TBDefSmall", "Lunistice Small", 18, &F::DefaultSmall1Click),
                  Radio("TBDefMed", "Lunistice Medium", 18, &F::DefaultMedium1Click),
                  Radio("TBDefLg", "Lunistice Large", 18, &F::DefaultLarge1Click),
                  Radio("TBCrystalAlt", "Crystalline", 18, &F::CrystalAlt1Click),
                  Radio("TBRilla", "Rilla", 18, &F::TBRillaClick),
                  Radio("TBAbstractXP", "SimpL", 18, &F::TBAbstractXPClick),
                  Radio("TBVista", "Vista", 18, &F::TBVistaClick)})},
           &F::View1Click),
      Menu("Fonts2", " &Fonts ",
           {Item("SelectFont1", "&Main Font...", &F::SelectFont1Click),
            Item("SelectSecondaryFont1", "&Accent Font...", &F::SelectSecondaryFont1Click),
            Item("SelectPoemLoreFont1", "Poem/&Lore Font...", &F::SelectPoemLoreFont1Click),
            Item("PoemLoreFontColor1", "Poem/Lore &Color...", &F::PoemLoreFontColor1Click),
            Item("RandomPoemLoreColor1", "&Random Poem/Lore Color", &F::RandomPoemLoreColor1Click),
            Item("UseDefaultFont1", "&Reset Fonts to Default", &F::UseDefaultFont1Click), Sep(),
            Menu("Advanced1", "&Advanced",
                 {Item("ZodicalGlyphFont1", "&Zodiacal Glyph Font...", &F::ZodicalGlyphFont1Click),
                  Item("NodeGlyphFont1", "Moon's &Nodes Glyph Font...", &F::NodeGlyphFont1Click),
                  Item("IncreaseSizeofZodiacalFont1", "Enlarge Glyph Fonts", &F::IncreaseSizeofZodiacalFont1Click,
                       kCtrl | 'D'),
                  Item("DecreaseSizeofZodiacalFont1", "Reduce Glyph Fonts", &F::DecreaseSizeofZodiacalFont1Click,
                       kCtrl | 'S'),
                  Item("MoveZodFontUp", "Move Glyph Fonts Up", &F::MoveZodFontUpClick, kCtrl | 'E'),
                  Item("MoveZodFontDown", "Move Glyph Fonts Down", &F::MoveZodFontDownClick, kCtrl | 'X'),
                  Item("DefaultAdvancedFonts1", "&Reset Glyph Fonts to Default", &F::DefaultAdvancedFonts1Click)})}),
      Menu("Almanack1", " &Almanack ",
           {Radio("TitlePage1", "&Front Cover", 1212, &F::TitlePage1Click),
            Radio("MoonAlmanack1", "Daily &Moon Almanack", 1212, &F::MoonAlmanack1Click),
            Radio("PhasesfortheMonth1", "List of Moon &Phases", 1212, &F::PhasesfortheMonth1Click),
            Radio("LunarMansions1", "The Lunar M&ansion", 1212, &F::LunarMansions1Click),
            Radio("TheSun1", "The &Sun, && Planetary Hour", 1212, &F::TheSun1Click),
            Radio("TheSeasons1", "The &Seasons of the Year", 1212, &F::TheSeasons1Click),
            Radio("CyclesAndEras1", "&Cycles && Eras", 1212, &F::CyclesAndEras1Click),
            Radio("MoonMonthCalendar1", "Moon &Month Calendar", 1212, nullptr)},
           &F::Almanack1Click),
      Menu("Now4", " &Now ",
           {Item("SignAttributes", "Info on xxxx's Current Astrological &Sign...", &F::SignAttributesClick),
            Item("MoEv1", "Morning && Evening Stars...", &F::MoEv1Click),
            Item("MoonlightHours1", "Table of Moonlight &Hours...", &F::MoonlightHours1Click),
            Item("ConSignPct1", "Moon's &Degree...", &F::ConSignPct1Click),
            Item("MoonVoidofCourseTable1", "Moon '&Void of Course' Table...", &F::MoonVoidofCourseTable1Click)},
           &F::Now4Click),
      Menu("Reference2", " &Reference ",
           {Item("CalendarforYear1", "&Calendar for Year", &F::CalendarforYear1Click),
            Item("MoonWeatherTable1", "Moon Weather Table", &F::MoonWeatherTable1Click),
            Item("TheZodiac1", "The Zodiac", &F::TheZodiac1Click),
            Item("AngloSaxonZodiac1", "Anglo-Saxon Zodiac", &F::AngloSaxonZodiac1Click),
            Item("AstronomyWebPages1", "Sky && Heavens &Websites...", &F::AstronomyWebPages1Click)},
           &F::Reference2Click),
      Menu("Tools1", " &Tools ",
           {Item("UpdateVeltrane1", "Check for &Updates...", &F::UpdateVeltrane1Click),
            Item("VeltranePage1", "Visit the &Veltrane Web Site", &F::VeltranePage1Click), Sep(),
            Item("QuorvexLabs", "Visit &Quorvex Labs", &F::QuorvexLabsClick), Sep(),
            Item("Orviabooks1", "Visit Quorvex &Books", &F::Orviabooks1Click),
            Item("Options1", "&Options...", &F::Options1Click, VK_F10)}),
      Menu("Pocket1", " &Pocket ",
           {Item("ToVeltranePalm1", "&Sync Moon Info to Pocket Veltrane...", &F::ToVeltranePalm1Click),
            Item("WriteDatatoFiles1", "Write Moon Info to Cache Files...", &F::WriteDatatoFiles1Click),
            Item("LaunchPocketVeltrane1", "&Launch Pocket Veltrane", &F::LaunchPocketVeltrane1Click),
            Item("WindowsCEDeviceInfo1", "Pocket PC System &Info...", &F::WindowsCEDeviceInfo1Click)},
           &F::Pocket1Click),
      Menu("Help1", " &Help ",
           {Item("HelpTopics1", "&Help Topics", &F::HelpTopics1Click, VK_F1),
            Item("Credits1", "Credits...", &F::Credits1Click), Sep(),
            Item("AboutOrvia1", "&About Veltrane...", &F::AboutOrvia1Click)}),
  };
}

dk::TDkCustomItem* BuildItem(TOrviaForm& form, const TItemSpec& spec) {
  if (!*spec.Name) return new dk::TDkxSeparatorItem(&form);
  dk::TDkCustomItem* item;
  if (spec.Children.empty()) item = new dk::TDkxItem(&form);
  else item = new dk::TDkxSubmenuItem(&form);
  item->SetName(spec.Name);
  item->SetCaption(spec.Caption);
  item->SetShortCut(spec.ShortCut);
  item->SetGroupIndex(spec.Group);
  item->SetRadioItem(spec.Radio);
  if (spec.Handler) {
    THandler h = spec.Handler;
    item->SetOnClick([&form, h](cl::TObject* sender) { (form.*h)(sender); });
  }
  for (const TItemSpec& child : spec.Children) item->Add(BuildItem(form, child));
  return item;
}

struct TButtonSpec {
  const char* Name;
  int Image;
  const char* Hint;
  THandler Handler;
};
struct TToolbarSpec {
  const char* Name;
  dk::TDkxToolbar* TOrviaForm::*Member;
  std::vector<TButtonSpec> Buttons;
};

std::vector<TToolbarSpec> Toolbars() {
  using F = TOrviaForm;
  return {
      {"DateToolbar",
       &F::DateToolbar,
       {{"PrevBtn", 0, "Previous Date", &F::PreviousDay1Click},
        {"TodayBtn", 1, "Today", &F::Today1Click},
        {"NextBtn", 2, "Next Date", &F::NextDay1Click},
        {"SelectDateBtn", 3, "Jump to a Date", &F::SelectDate1Click}}},
      {"PageToolbar",
       &F::PageToolbar,
       {{"TitleBtn", 5, "Almanack Front Cover", &F::TitlePage1Click},
        {"MoonBtn", 6, "Daily Moon Almanack", &F::MoonAlmanack1Click},
        {"PhaseCalBtn", 7, "Moon Phase Table", &F::PhasesfortheMonth1Click},
        {"ManzilBtn", 8, "Moon's Mansion", &F::LunarMansions1Click},
        {"SunBtn", 9, "Daily Sun Almanack", &F::TheSun1Click},
        {"SeasonsBtn", 10, "Seasons of the Year", &F::TheSeasons1Click},
        {"CyclesBtn", 11, "Chronological Cycles & Eras", &F::CyclesAndEras1Click}}},
      {"OptionsToolbar",
       &F::OptionsToolbar,
       {{"ConfigBtn", 12, "Program Options", &F::Options1Click},
        {"PoemLoreBtn", 4, "Another Poem/Lore", &F::PoemLoreBtnClick}}},
      {"ExitToolbar",
       &F::ExitToolbar,
       {{"HelpBtn", 17, "Help Topics", &F::HelpTopics1Click}, {"ExitBtn", 18, "Exit Veltrane", &F::Exit1Click}}},
      {"AsstToolbar",
       &F::AsstToolbar,
       {{"VOCBtn", 13, "Moon Void of Course Table", &F::MoonVoidofCourseTable1Click},
        {"BackgroundBtn", 14, "Switch to Next Background Picture", &F::ChangeBackground1Click},
        {"AstroAttrBtn", 15, "Astrological Attributes for the Current Page", &F::SignAttributesClick},
        {"YrCalBtn", 16, "Year Calendar", &F::CalendarforYear1Click}}},
  };
}

dk::TDkxToolbar* NewToolbar(TOrviaForm& form, dk::TDkxDock* dock, const char* name) {
  auto* t = new dk::TDkxToolbar(&form);
  t->SetName(name);
  t->DockMode = dk::dmCannotFloatOrChangeDocks;
  t->SetParent(dock);
  return t;
}

dk::TDkxPopupMenu* CloserMenu(TOrviaForm& form, const char* menuName, const char* itemName) {
  auto* menu = new dk::TDkxPopupMenu(&form);
  menu->SetName(menuName);
  auto* close = new dk::TDkxItem(&form);
  close->SetName(itemName);
  close->SetCaption("Close");
  close->SetOnClick([&form](cl::TObject* s) { form.ToolbarCloserClick(s); });
  menu->Items()->Add(close);
  return menu;
}

// The status bar's panels as the page paint fills them.
class TStatusPanelsSink : public orvia::TStatusBarSink {
 public:
  explicit TStatusPanelsSink(TOrviaForm& form) : form_(form) {}
  void SetPanel(int index, const orvia::TStatusPanelText& panel) override {
    dk::TDkxStatusBar* bar = form_.OrviaStatus;
    if (!bar || index < 0 || index >= bar->Panels()->Count()) return;
    dk::TDkxStatusPanel* p = bar->Panels()->Items(index);
    if (panel.SetCaption) p->SetCaption(panel.Caption);
    if (panel.SetHint) p->SetHint(panel.Hint);
    if (panel.ImageIndex >= 0) p->SetImageIndex(panel.ImageIndex);
  }
  void UseDarkImages() override {
    if (form_.OrviaStatus && form_.PagePictures) form_.OrviaStatus->SetImages(form_.PagePictures->StatusBarImagesDark.get());
  }

 private:
  TOrviaForm& form_;
};

// The window's framework items: its components found by name.
class TFormFrameworkItems : public orvia::TFrameworkItems {
 public:
  explicit TFormFrameworkItems(TOrviaForm& form) : form_(form), sink_(form) {}
  void SetChecked(const std::string& name, bool checked) override {
    if (dk::TDkCustomItem* i = ItemNamed(name)) i->SetChecked(checked);
  }
  void SetEnabled(const std::string& name, bool enabled) override {
    if (dk::TDkCustomItem* i = ItemNamed(name)) i->SetEnabled(enabled);
    else if (auto* c = dynamic_cast<cl::TControl*>(form_.FindComponent(name))) c->SetEnabled(enabled);
  }
  void SetVisible(const std::string& name, bool visible) override {
    if (dk::TDkCustomItem* i = ItemNamed(name)) i->SetVisible(visible);
    else if (auto* c = dynamic_cast<cl::TControl*>(form_.FindComponent(name))) c->SetVisible(visible);
  }
  void SetHint(const std::string& name, const std::string& hint) override {
    if (dk::TDkCustomItem* i = ItemNamed(name)) i->SetHint(hint);
  }
  void SetCaption(const std::string& name, const std::string& caption) override {
    if (dk::TDkCustomItem* i = ItemNamed(name)) i->SetCaption(caption);
  }
  void SetToolbarImages(const std::string& imageList) override {
    cl::TImageList* list = form_.ToolbarIcons ? form_.ToolbarIcons->ByName(imageList) : nullptr;
    if (!list) return;
    for (dk::TDkxToolbar* t : {form_.DateToolbar, form_.AsstToolbar, form_.ExitToolbar, form_.OptionsToolbar,
                               form_.PageToolbar})
      if (t) t->SetImages(list);
  }
  void SetStatusPanelAlignment(int panel, orvia::TPanelAlignment alignment) override {
    dk::TDkxStatusBar* bar = form_.OrviaStatus;
    if (!bar || panel < 0 || panel >= bar->Panels()->Count()) return;
    bar->Panels()->Items(panel)->SetAlignment(alignment == orvia::TPanelAlignment::Left     ? cl::TAlignment::taLeftJustify
                                              : alignment == orvia::TPanelAlignment::Right ? cl::TAlignment::taRightJustify
                                                                                           : cl::TAlignment::taCenter);
  }
  orvia::TStatusBarSink* StatusBar() override { return form_.OrviaStatus ? &sink_ : nullptr; }
  int StatusBarTop(int clientHeight) override {
    dk::TDkxStatusBar* bar = form_.OrviaStatus;
    return bar && bar->Visible() ? bar->Top() : clientHeight;
  }
  int MainDockHeight() override { return form_.MainDock && form_.MainDock->Visible() ? form_.MainDock->Height() : 0; }
  int HelpContext(const cl::TObject* item) override {
    auto* i = dynamic_cast<const dk::TDkCustomItem*>(item);
    return i ? i->HelpContext() : 0;
  }
  void SwitchTheme(const std::string& theme) override { dk::SwitchTheme(theme); }

 private:
  dk::TDkCustomItem* ItemNamed(const std::string& name) {
    return dynamic_cast<dk::TDkCustomItem*>(form_.FindComponent(name));
  }
  TOrviaForm& form_;
  TStatusPanelsSink sink_;
};

struct TPanelSpec {
  int Size;
  const char* Hint;
};
// Date, day of year, moon's light, a spacer, fishing, element, quality, nature, status.
constexpr TPanelSpec kPanels[orvia::kStatusPanelCount] = {{175, ""}, {35, "Day of Year"}, {110, ""}, {2, ""}, {33, ""},
                                                          {95, ""},  {95, ""},            {95, ""},  {200, ""}};

}  // namespace

void TOrviaForm::ReadFrameworkFormData() {
  // Top-aligned controls line up in the order they arrive: the menu dock first.
  MenuDock = new dk::TDkxDock(this);
  MenuDock->SetName("MenuDock");
  MenuDock->SetAllowDrag(false);
  MenuDock->SetLimitToOneRow(true);
  MenuDock->SetAlign(cl::TAlign::alTop);
  MenuDock->SetParent(this);
  MainDock = new dk::TDkxDock(this);
  MainDock->SetName("MainDock");
  MainDock->SetAlign(cl::TAlign::alTop);
  MainDock->SetParent(this);
  MainDock->OnResize = [this](cl::TObject* s) { MainDockResize(s); };

  MenuBar = NewToolbar(*this, MenuDock, "MenuBar");
  MenuBar->SetMenuBar(true);
  MenuBar->SetProcessShortCuts(true);
  MenuBar->SetDragHandleStyle(dk::dhNone);
  MenuBar->SetBorderStyle(dk::TDkBorderStyle::bsNone);
  for (const TItemSpec& m : MainMenus()) MenuBar->Items()->Add(BuildItem(*this, m));
  auto item = [this](const char* name) { return static_cast<dk::TDkCustomItem*>(FindComponent(name)); };
  item("Almanack1")->SetOptions(dk::dkoDefault);
  item("TBDefMed")->SetOptions(dk::dkoDefault);
  item("MoonMonthCalendar1")->SetVisible(false);
  item(orvia::item::UpdateVeltrane1)->SetEnabled(false);

  cl::TImageList* images = ToolbarIcons->ByName("ToolbarDefault32");
  int position = 0;
  for (const TToolbarSpec& spec : Toolbars()) {
    dk::TDkxToolbar* t = NewToolbar(*this, MainDock, spec.Name);
    t->SetDockRow(0);
    t->SetDockPos(position++);  // one row, left to right in this order
    this->*spec.Member = t;
    t->SetImages(images);
    for (const TButtonSpec& b : spec.Buttons) {
      auto* button = new dk::TDkxItem(this);
      button->SetName(b.Name);
      button->SetImageIndex(b.Image);
      button->SetHint(b.Hint);
      THandler h = b.Handler;
      button->SetOnClick([this, h](cl::TObject* s) { (this->*h)(s); });
      if (t == PageToolbar) {
        button->SetGroupIndex(99);
        button->SetRadioItem(true);
        button->SetAutoCheck(true);
      }
      t->Items()->Add(button);
    }
  }
  item(orvia::item::TodayBtn)->SetEnabled(false);
  DateToolbarPopupMenu = CloserMenu(*this, "DateToolbarPopupMenu", orvia::item::DateClose);
  DateToolbar->SetPopupMenu(DateToolbarPopupMenu);
  AsstToolbarPopupMenu = CloserMenu(*this, "AsstToolbarPopupMenu", orvia::item::AsstClose);
  AsstToolbar->SetPopupMenu(AsstToolbarPopupMenu);

  // The context menu: verse, citation, moonglow, the hidden gold item, the help topics, Cancel.
  PopupMenu1 = new dk::TDkxPopupMenu(this);
  PopupMenu1->SetName("PopupMenu1");
  PopupMenu1->OnPopup = [this](cl::TObject* s) { PopupMenu1Popup(s); };
  std::vector<TItemSpec> help;
  const char* const helpCaptions[] = {"Phases of the Moon",         "Full Moon Name Traditions",
                                      "Runs High, Rides Low, Nodes", "Constellation and Sign",
                                      "Rising, Southing, && Setting", "Moon Void of Course",
                                      "Moon in Via Combusta",        "Lunar Mansions"};
  const char* const helpNames[] = {"InfoLunarPhases1", "InfoFullMoonNames1", "InfoRunsHigh1", "InfoConstellation1",
                                   "InfoRising1",      "InfoVoidofCourse1",  "InfoViaCombusta1", "InfoMansions1"};
  for (int i = 0; i < 8; ++i) help.push_back(Item(helpNames[i], helpCaptions[i], &TOrviaForm::InfoLunarPhases1Click));
  const std::vector<TItemSpec> context = {
      Item(orvia::item::NewPoemLore2, "New Poem or Lore", &TOrviaForm::PoemLoreBtnClick),
      Item(orvia::item::PoemLoreCitation2, "Show Poem or Lore Citation", &TOrviaForm::PoemLoreCitation2Click),
      Item(orvia::item::Moonglow1, "Toggle Moonglow Effect", &TOrviaForm::Moonglow1Click),
      TItemSpec{orvia::item::VeltraneGoldSep},
      Item(orvia::item::TurnGoldOff1, "No 'Veltrane Gold' Coloring", &TOrviaForm::TurnGoldOff1Click),
      Sep(),
      Menu("Help2", "Help", help),
      Sep(),
      Item("Cancel1", "Cancel", nullptr),
  };
  for (const TItemSpec& s : context) {
    dk::TDkCustomItem* built;
    if (s.Name == orvia::item::VeltraneGoldSep) {
      built = new dk::TDkxSeparatorItem(this);
      built->SetName(s.Name);
    } else {
      built = BuildItem(*this, s);
    }
    PopupMenu1->Items()->Add(built);
  }
  for (int i = 0; i < 8; ++i) item(helpNames[i])->SetHelpContext(2001 + i);
  SetPopupMenu(PopupMenu1);

  OrviaStatus = new dk::TDkxStatusBar(this);
  OrviaStatus->SetName("OrviaStatus");
  OrviaStatus->Font().SetName("Tahoma");
  OrviaStatus->Font().SetHeight(-11);
  OrviaStatus->Font().SetColor(cl::clMenuText);
  OrviaStatus->SetShowHint(true);
  OrviaStatus->SetParent(this);
  OrviaStatus->Panels()->BeginUpdate();
  for (const TPanelSpec& p : kPanels) {
    dk::TDkxStatusPanel* panel = OrviaStatus->Panels()->Add();
    panel->SetSize(p.Size);
    panel->SetHint(p.Hint);
  }
  OrviaStatus->Panels()->Items(0)->SetTextTruncation(dk::TTextTruncation::twEndEllipsis);
  OrviaStatus->Panels()->Items(3)->SetFramed(false);
  OrviaStatus->Panels()->Items(4)->SetAlignment(cl::TAlignment::taCenter);
  OrviaStatus->Panels()->Items(8)->SetStretchPriority(100);
  OrviaStatus->Panels()->EndUpdate();
  orvia::LoadStatusBarPictures(*PagePictures);
  OrviaStatus->SetImages(PagePictures->StatusBarImages.get());
  OrviaStatus->OnDblClick = [this](cl::TObject* s) { OrviaStatusDblClick(s); };

  if (!OrviaFrameworkItems) {
    ownItems_ = std::make_unique<TFormFrameworkItems>(*this);
    SetFrameworkItems(ownItems_.get());
  }
}
