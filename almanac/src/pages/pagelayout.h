// The almanac pages as plans: every line, picture, divider and the verse block with its place and
// font, built from the result variables without a window. The painter draws a plan on a canvas;
// tests and the copy command read its texts and rectangles.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "drawing/markup.h"
#include "drawing/textport.h"

namespace orvia {

enum class TPictureList : uint8_t {
  PhasesLarge,
  PhasesAlmanack,
  PhasesAlmanackGlow,
  PhasesAlmanackSmall,
  PhasesAlmanackSmallGlow,
  SunPng,
  OldSunPng,
  BigLogoPng,
};

enum class TPageItemKind : uint8_t {
  CentredMarkup,  // DrawMarkupLineCentred in Rect at Y
  MarkupAt,       // DrawMarkupLine at (X, Y)
  FontMarkup,     // DrawFontMarkupLine in Rect at Y
  PlainText,      // TextOut at (X, Y) in Colour; Baseline: Y is the base line
  Leader,         // the dotted leader: black at (X + 1, Y + 2), then Colour at (X, Y)
  Picture,        // image Index of List at (X, Y); Rotated: turned by 180 degrees
  Divider,        // DrawDividerRule at Y
  Verse,          // DrawVerseBlock in Rect from Y
};

struct TPageItem {
  TPageItemKind Kind = TPageItemKind::CentredMarkup;
  TFontState Font;
  std::string Text;
  TTextRect Rect;
  int X = 0, Y = 0;
  TMarkupColours Colours;
  TFontMarkupStyle FontStyle;
  bool Shadow = false;
  TColour Colour = 0;
  bool Baseline = false;
  TPictureList List = TPictureList::PhasesLarge;
  int Index = 0;
  bool Rotated = false;
  TTextRect Bounds;  // where the item draws, for the layout checks
};

struct TPagePlan {
  std::string Title;  // the window caption after the prefix
  std::vector<TPageItem> Items;
  int PageY = 0;
  int HintTop = 10000;
  std::string PageHintText;
  bool HasVerse = false;
  TTextRect VerseRect;
  bool HasCompass = false;
  TTextRect CompassRect;
  // The sign the status bar shows: 0 none (13), 1 the Moon's, 2 the Sun's.
  int SignBody = 0;
};

// What the pages need beside the result variables and the settings.
struct TPageInputs {
  int Width = 0, Height = 0;  // client size
  TTextRect Client;
  int DockHeight = 0;
  bool SmallWindow = false;
  bool Southern = false;
  int Month = 1, Day = 1, Year = 2000;  // the library's current date
  // Sizes of the pictures (0 x 0 when missing).
  int LogoWidth = 0, LogoHeight = 0;
  int LargeSize = 100, AlmanackSize = 100, SmallSize = 24, SunSize = 157, OldSunSize = 157;
  // From the Kevrant key.
  bool UseSystemTimeFormat = false;
  std::string Latitude, Longitude, PlaceName, AreaName;
  // The current verse.
  std::string VerseTitle;
  int VerseCategory = -1;  // the category table entry that holds the verse, -1 unknown
  // The random pastel colour of the cycles page.
  TColour Pastel = 0xC0C0C0;
};

// Date and time texts in the user's formats (the window side supplies the platform ones).
class TDateTexts {
 public:
  virtual ~TDateTexts() = default;
  virtual std::string LongDate(int month, int day, int year) = 0;
  virtual std::string ShortTime(int hour, int minute) = 0;
};

// Fonts of the pages at the client height.
TFontState MainFont(int height);
TFontState AccentFont(int height);
TFontState VerseFont(int height);
int OneStepSmaller(int size);

// The page painters' layouts (page codes 0..7; 3 and unknown codes give an empty plan).
TPagePlan BuildPagePlan(uint8_t page, const TPageInputs& in, TTextPort& measure, TDateTexts& dates);
TPagePlan BuildMoonPage(const TPageInputs& in, TTextPort& measure);
TPagePlan BuildMansionPage(const TPageInputs& in, TTextPort& measure);
TPagePlan BuildSunPage(const TPageInputs& in, TTextPort& measure);
TPagePlan BuildSeasonsPage(const TPageInputs& in, TTextPort& measure);
TPagePlan BuildPhasesPage(const TPageInputs& in, TTextPort& measure, TDateTexts& dates);
TPagePlan BuildCyclesPage(const TPageInputs& in, TTextPort& measure);
TPagePlan BuildFrontCover(const TPageInputs& in, TTextPort& measure);

// The two phase pictures of the moon and mansion pages.
void AddPhasePictures(TPagePlan& plan, const TPageInputs& in, int left, int top);
// The common end: divider, verse rectangle and hint top.
void AddPageEnd(TPagePlan& plan, const TPageInputs& in, int closing, int afterDivider, int bottomInset);

// The texts a plan draws, marks left in, in drawing order.
std::vector<std::string> PlanTexts(const TPagePlan& plan);

}  // namespace orvia
