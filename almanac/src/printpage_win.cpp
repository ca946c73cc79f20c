#include "printpage_win.h"

#include <commdlg.h>

#include <cstdio>
#include <utility>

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

TCanvasPrintDevice::TCanvasPrintDevice(cl::TCanvas& canvas, const TPageMetrics& metrics, bool document,
                                       TVerseDrawer verse)
    : canvas_(canvas), m_(metrics), document_(document), verse_(std::move(verse)) {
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
  if (document_) {
    EndPage(canvas_.Handle());
    StartPage(canvas_.Handle());
  }
  if (OnNewPage) OnNewPage();
}

void TCanvasPrintDevice::DrawVerse(const TTextRect& rect, int top, int clientHeight) {
  if (!verse_) return;
  RECT r{rect.Left, rect.Top, rect.Right, rect.Bottom};
  verse_(canvas_, r, top, clientHeight);
}

bool PrintPageOnPrinter(HDC printer, uint8_t page, const TPrintFonts& fonts, TPageDates& dates,
                        const TVerseDrawer& verse, const TErrorSink& error) {
  DOCINFOA doc{};
  doc.cbSize = sizeof doc;
  doc.lpszDocName = kPrintTitle;
  if (StartDocA(printer, &doc) <= 0) {
    char text[128];
    std::snprintf(text, sizeof text, "Error %lu starting the print document", GetLastError());
    error(text);
    return false;
  }
  bool ok = StartPage(printer) > 0;
  if (ok) {
    cl::TCanvas canvas(printer);
    TCanvasPrintDevice device(canvas, DeviceMetrics(printer), true, verse);
    PrintPageContent(device, page, fonts, dates);
    canvas.SetHandle(nullptr);
    ok = EndPage(printer) > 0;
  }
  if (ok) {
    ok = EndDoc(printer) > 0;
  } else {
    AbortDoc(printer);
  }
  if (!ok) error("Error printing the page");
  return ok;
}

void PrintCurrentPage(HWND owner, uint8_t page, const TVerseDrawer& verse, const TErrorSink& error) {
  PRINTDLGA pd{};
  pd.lStructSize = sizeof pd;
  pd.hwndOwner = owner;
  pd.Flags = PD_RETURNDC | PD_NOSELECTION | PD_NOPAGENUMS | PD_USEDEVMODECOPIESANDCOLLATE;
  if (!PrintDlgA(&pd)) {
    if (CommDlgExtendedError() != 0) error("No printer is available");
    return;
  }
  if (pd.hDC) {
    PrintPageOnPrinter(pd.hDC, page, PrintFontsFromSettings(), SystemPageDates(), verse, error);
    DeleteDC(pd.hDC);
  } else {
    error("No printer is available");
  }
  if (pd.hDevMode) GlobalFree(pd.hDevMode);
  if (pd.hDevNames) GlobalFree(pd.hDevNames);
}

}  // namespace orvia
