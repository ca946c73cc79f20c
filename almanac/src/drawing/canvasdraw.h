// The shared drawing routines over the class library's canvas: backgrounds, markup lines, the
// verse block, the divider rule and image-list items; consulting the background settings
// (settings/orviasettings.h).
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "canvastextport.h"
#include "classlib/graphics.h"
#include "classlib/imagelist.h"
#include "markup.h"
#include "settings/orviasettings.h"
#include "textport.h"

namespace orvia {

// The text operations of a canvas.
class TCanvasTextPort : public TCanvasTextOps<TTextPort> {
 public:
  using TCanvasTextOps::TCanvasTextOps;
};

inline TTextRect ToTextRect(const RECT& r) { return {r.left, r.top, r.right, r.bottom}; }

// Backgrounds.
void DrawGradient(cl::TCanvas& canvas, const RECT& rect, bool downward, bool night);
bool PaintBackgroundPicture(cl::TCanvas& canvas, int width, int height, const RECT& rect, int bottomInset,
                            bool tileFromName);
void PaintFormBackground(cl::TCanvas& canvas, int width, int height, const RECT& rect, int bottomInset,
                         bool tileFromName);
// The background theme folder (program folder + "Themes\Backgrounds"); tests may point it elsewhere.
std::string BackgroundsFolder();
void SetBackgroundsFolder(std::string folder);
void NextThemeBackground();

// Markup lines on a canvas.
void DrawMarkupLineCentred(cl::TCanvas& canvas, const RECT& rect, int y, std::string_view text, TColour defaultColour,
                           TColour tildeColour, TColour caretColour, TColour backtickColour, bool shadow,
                           int* leftX = nullptr, int* rightX = nullptr);
void DrawMarkupLine(cl::TCanvas& canvas, int x, int y, std::string_view text, TColour defaultColour,
                    TColour tildeColour, TColour caretColour, TColour backtickColour, bool shadow,
                    int* rightX = nullptr);
void DrawFontMarkupLine(cl::TCanvas& canvas, const RECT& rect, int y, std::string_view text,
                        const TFontMarkupStyle& style, int* leftX = nullptr, int* rightX = nullptr);
int MarkupTextWidth(cl::TCanvas& canvas, std::string_view text);

// The verse file's entry: 0 open, 1 pick, 2 draw (the result is meaningful only here), 3 close.
int PoemLore(int mode, cl::TCanvas* canvas, TColour colour, const RECT& rect, bool force, bool withCitation,
             int* rightX);

// Image Index of the list at (X, Y); an index out of range draws nothing.
void DrawPngListItem(cl::TImageList& list, int index, cl::TCanvas& canvas, int x, int y);
// Only when the DoRule setting is on.
void DrawDividerRule(int y, cl::TCanvas& canvas, const RECT& rect);

// The locale's week does not start on Monday; with the DebugDOW setting the raw value is shown first.
bool FirstDayOfWeekNotMonday();

}  // namespace orvia
