// The print layout of the current page on a printer canvas, in printer units, from the result
// variables: margins, headings, double rules, glyph-font switching and the verse block.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "copytext.h"
#include "drawing/textport.h"

namespace orvia {

// A printer page: the text operations, lines, page metrics and the verse block.
class TPrintDevice : public TTextPort {
 public:
  virtual int PixelsPerInchX() = 0;
  virtual int PixelsPerInchY() = 0;
  virtual int PageWidth() = 0;
  virtual int PageHeight() = 0;
  virtual int NumColors() = 0;
  // The current font's height in device units (negative for a character height).
  virtual int FontHeight() = 0;
  virtual TTextRect ClipRect() = 0;
  virtual void Line(int x1, int y1, int x2, int y2, int width, TColour colour) = 0;
  virtual void NewPage() = 0;
  // The verse block in Rect from Top at a notional client height.
  virtual void DrawVerse(const TTextRect& rect, int top, int clientHeight) = 0;
};

struct TPrintFonts {
  std::string Main = "Times New Roman";
  int MainSize = 12;
  std::string Accent = "Verdana";
  int AccentSize = 9;
  uint8_t AccentStyle = 0;
  std::string Zod, Node;
  int ZodSizeDelta = 0, ZodYOffset = 0;
};

constexpr const char* kPrintTitle = "Veltrane Print";

// The layout state of one print.
struct TPrintLayout {
  int TopMargin = 0, SideMargin = 0, LineHeight = 0, Y = 0;
  TColour Accent = 0;
};
TPrintLayout StartPrintLayout(TPrintDevice& device, const TPrintFonts& fonts);

// Prints the page's content between the begin and end of the document; returns the final layout.
TPrintLayout PrintPageContent(TPrintDevice& device, uint8_t page, const TPrintFonts& fonts, TPageDates& dates);

// The verse look forced for a print (citation on, black verse), restored on every path.
class TForcedVerseLook {
 public:
  TForcedVerseLook();
  ~TForcedVerseLook();
  TForcedVerseLook(const TForcedVerseLook&) = delete;
  TForcedVerseLook& operator=(const TForcedVerseLook&) = delete;

 private:
  bool citation_;
  int32_t colour_;
  uint8_t citationChanged_, colourChanged_;
};

// The fonts of the print from the settings.
TPrintFonts PrintFontsFromSettings();

}  // namespace orvia
