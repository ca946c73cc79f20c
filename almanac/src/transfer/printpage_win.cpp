#include "printpage_win.h"

#include <commdlg.h>

#include <utility>

#include "classlib/dialogs.h"
#include "classlib/forms.h"
#include "classlib/printers.h"
#include "classlib/sysutils.h"

namespace orvia {

void ShowPrintError(const std::string& text) {
  MessageBoxA(nullptr, text.c_str(), "Veltrane Error", MB_OK | MB_ICONERROR);
}

TPageMetrics DeviceMetrics(HDC dc) {
  TPageMetrics m;
  m.PpiX = GetDeviceCaps(dc, LOGPIXELSX);
  m.PpiY = GetDeviceCaps(dc, LOGPIXELSY);
  m.Width = GetDeviceCaps(dc, HORZRES);
  m.Height = GetDeviceCaps(dc, VERTRES);
  m.Colors = GetDeviceCaps(dc, NUMCOLORS);
  if (m.Colors < 0) {
    int bits = GetDeviceCaps(dc, BITSPIXEL) * GetDeviceCaps(dc, PLANES);
    m.Colors = bits >= 24 ? 1 << 24 : 1 << bits;
  }
  return m;
}

TCanvasPrintDevice::TCanvasPrintDevice(cl::TCanvas& canvas, const TPageMetrics& metrics, TVerseDrawer verse)
    : TCanvasTextOps(canvas), m_(metrics), verse_(std::move(verse)) {
  canvas_.Font().SetPixelsPerInch(m_.PpiY);
}

TTextRect TCanvasPrintDevice::ClipRect() {
  RECT r = canvas_.ClipRect();
  if (r.right <= r.left || r.bottom <= r.top) r = {0, 0, m_.Width, m_.Height};
  return {r.left, r.top, r.right, r.bottom};
}

void TCanvasPrintDevice::Line(int x1, int y1, int x2, int y2, int width, TColour colour) {
  canvas_.Pen().SetStyle(cl::TPenStyle::psSolid);
  canvas_.Pen().SetWidth(width);
  canvas_.Pen().SetColor(static_cast<cl::TColor>(colour));
  canvas_.MoveTo(x1, y1);
  canvas_.LineTo(x2, y2);
}

void TCanvasPrintDevice::NewPage() {
  if (OnNewPage) OnNewPage();
}

void TCanvasPrintDevice::DrawVerse(const TTextRect& rect, int top, int clientHeight) {
  if (!verse_) return;
  RECT r{rect.Left, rect.Top, rect.Right, rect.Bottom};
  verse_(canvas_, r, top, clientHeight);
}

bool PrintPageOnPrinter(uint8_t page, const TPrintFonts& fonts, TPageDates& dates, const TVerseDrawer& verse,
                        const TErrorSink& error) {
  cl::TPrinter* printer = cl::Printer();
  try {
    printer->Title = kPrintTitle;
    printer->BeginDoc();
    try {
      TCanvasPrintDevice device(printer->Canvas(), DeviceMetrics(printer->Handle()), verse);
      device.OnNewPage = [printer] { printer->NewPage(); };
      PrintPageContent(device, page, fonts, dates);
    } catch (...) {
      printer->Abort();
      throw;
    }
    printer->EndDoc();
    return true;
  } catch (const cl::EPrinter& e) {
    error(e.Message());
    return false;
  }
}

void PrintCurrentPage(uint8_t page, const TVerseDrawer& verse, const TErrorSink& error) {
  const std::string title = "Print Current Veltrane Page";
  cl::TPrintDialog dialog(nullptr);
  dialog.Collate = true;
  dialog.OnShow = [&title](HWND wnd) { SetWindowTextA(wnd, title.c_str()); };
  if (!dialog.Execute()) {
    if (CommDlgExtendedError() != 0) error("No printer is available");
    return;
  }
  struct Hourglass {
    cl::TCursor old = cl::Screen()->Cursor();
    Hourglass() { cl::Screen()->SetCursor(cl::crHourGlass); }
    ~Hourglass() { cl::Screen()->SetCursor(old); }
  } hourglass;
  PrintPageOnPrinter(page, PrintFontsFromSettings(), SystemPageDates(), verse, error);
}

}  // namespace orvia
