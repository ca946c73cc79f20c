// Printing the current page through the class library's printer: the print dialog, the document
// and the page canvas. The layout itself is printpage.h's.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "drawing/canvastextport.h"
#include "classlib/graphics.h"
#include "printpage.h"

namespace orvia {

// Draws the verse block (the page frame's) on the printer canvas.
using TVerseDrawer = std::function<void(cl::TCanvas& canvas, const RECT& rect, int top, int clientHeight)>;
// Shows a "Veltrane Error" box; tests replace it.
using TErrorSink = std::function<void(const std::string& text)>;
void ShowPrintError(const std::string& text);

struct TPageMetrics {
  int PpiX = 0, PpiY = 0, Width = 0, Height = 0, Colors = 0;
};
// The metrics the device context reports (NUMCOLORS -1 counts the colours of its pixel depth).
TPageMetrics DeviceMetrics(HDC dc);

// A printer page over a canvas; a new page is OnNewPage's.
class TCanvasPrintDevice : public TCanvasTextOps<TPrintDevice> {
 public:
  TCanvasPrintDevice(cl::TCanvas& canvas, const TPageMetrics& metrics, TVerseDrawer verse);
  int PixelsPerInchX() override { return m_.PpiX; }
  int PixelsPerInchY() override { return m_.PpiY; }
  int PageWidth() override { return m_.Width; }
  int PageHeight() override { return m_.Height; }
  int NumColors() override { return m_.Colors; }
  int FontHeight() override { return canvas_.Font().Height(); }
  TTextRect ClipRect() override;
  void Line(int x1, int y1, int x2, int y2, int width, TColour colour) override;
  void NewPage() override;
  void DrawVerse(const TTextRect& rect, int top, int clientHeight) override;

  std::function<void()> OnNewPage;

 private:
  TPageMetrics m_;
  TVerseDrawer verse_;
};

// Prints Page as one document "Veltrane Print" on cl::Printer(); its failures (EPrinter) go to Error.
bool PrintPageOnPrinter(uint8_t page, const TPrintFonts& fonts, TPageDates& dates, const TVerseDrawer& verse,
                        const TErrorSink& error = ShowPrintError);
// The print command: the print dialog, then the page on the chosen printer with the hourglass
// cursor. A cancelled dialog prints nothing; a failing dialog is reported.
void PrintCurrentPage(uint8_t page, const TVerseDrawer& verse, const TErrorSink& error = ShowPrintError);

}  // namespace orvia
