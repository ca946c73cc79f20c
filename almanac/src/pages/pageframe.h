// The page frame of the main window: one paint of the current page (background, status panels,
// the page with its verse and phase pictures, the window hint and the toolbar states), the page
// commands' rule, and the page texts.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "classlib/graphics.h"
#include "Kevrant.h"
#include "pagetable.h"
#include "statustexts.h"

namespace orvia {

struct TPagePictures;

// What the main window owns and hands to a paint; the fields after the marker are the paint's results.
struct TPageContext {
  uint8_t CurrentPage = 0;
  bool SmallWindow = false;
  bool NextBackgroundPending = false;  // cleared by the paint
  int DockHeight = 0;                  // height of MainDock
  TCurrentDate Date{1, 1, 2000};       // the library's current date
  std::string CaptionPrefix;
  TPagePictures* Pictures = nullptr;   // nullptr: no pictures are drawn
  TStatusBarSink* StatusBar = nullptr; // nullptr: the panels are only computed
  TColour CyclesPastel = 0xC0C0C0;     // a new random pastel colour for the cycles page
  double ClockHours = -1;              // now in hours; negative: read the clock
  int64_t MenuTextColour = -1;         // negative: the system's menu-text colour

  // Results.
  int HintTop = 10000;
  std::string Caption;
  std::string WindowHint;
  TStatusPanels Panels;
  bool DarkStatusImages = false;       // the status bar switched to the dark set (kept once set)
  std::string CheckedPageButton;       // empty for a code without button
  bool PoemLoreBtnEnabled = false, AstroAttrBtnEnabled = false;
  std::string YrCalBtnHint;
  TPageSign Sign;                      // the sign shown, for the sign-attributes dialog
};

// Page-frame state shared with other units (the sign as ctx.Sign also has it) and the partial repaints.
extern int PageY;
extern int PageSignIndex;
extern std::string PageBodyName, PageSignName, PageHintText;
extern RECT VerseRect, CompassRect;

// One paint of the page over Client; returns the page's plan.
TPagePlan PaintOrviaPage(cl::TCanvas& canvas, const RECT& client, TPageContext& ctx);

// The verse at the bottom of a page (the fonts shrink until it fits, not below 5).
void DrawVerseBlock(cl::TCanvas& canvas, const RECT& rect, int top, int clientHeight);
// The two phase pictures (large moon left, quarter symbol right).
void DrawPhasePictures(cl::TCanvas& canvas, const TPagePictures& pictures, int left, int top, int clientWidth,
                       bool southern);
// Draws a plan's items.
void PaintPagePlan(cl::TCanvas& canvas, const TPagePlan& plan, const TPagePictures* pictures, int clientHeight);

// The texts the page shows for the inputs of the last paint (or of a default window when none).
std::vector<std::string> PageTexts(uint8_t page);
std::vector<std::string> PageTexts(uint8_t page, const TPageInputs& inputs);
// The inputs of the last paint.
const TPageInputs& LastPageInputs();

// The page commands' rule: false when Page is already current (the command does nothing).
bool PageCommandChangesPage(uint8_t current, uint8_t page);

// The window hint from the page's hint text and the verse citation.
std::string WindowHintText(const std::string& pageHint, bool showCitation, const std::string& citation);
// The category table entry holding the current verse, -1 when none.
int CurrentVerseCategory();

// Date and time texts in the user's formats.
class TSystemDateTexts : public TDateTexts {
 public:
  std::string LongDate(int month, int day, int year) override;
  std::string ShortTime(int hour, int minute) override;
};
// Panel 0's text: a blank and the long date, with the weekday abbreviated when it is too wide in Tahoma 8.
std::string StatusDateText(cl::TCanvas& canvas, int month, int day, int year);

}  // namespace orvia
