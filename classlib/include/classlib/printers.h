// The printer: a document of pages drawn on a canvas over the printer's device context. The device
// is the chosen system printer unless a test injects its own.
#pragma once

#include <windows.h>

#include <memory>
#include <string>

#include "classlib/graphics.h"

namespace cl {

// Where the pages go.
class TPrintDevice {
 public:
  virtual ~TPrintDevice() = default;
  // nullptr when the device cannot be opened.
  virtual HDC CreateDC() = 0;
  virtual void DeleteDC(HDC dc) { ::DeleteDC(dc); }
  virtual bool StartDoc(HDC dc, const std::string& title);
  virtual bool StartPage(HDC dc) { return ::StartPage(dc) > 0; }
  virtual bool EndPage(HDC dc) { return ::EndPage(dc) > 0; }
  virtual bool EndDoc(HDC dc) { return ::EndDoc(dc) > 0; }
  virtual void AbortDoc(HDC dc) { ::AbortDoc(dc); }
};

class TPrinter : public TObject {
 public:
  TPrinter();
  ~TPrinter() override;

  std::string Title;
  // EPrinter when no printer can be opened or the spooler refuses the document.
  void BeginDoc();
  void NewPage();
  void EndDoc();
  void Abort();
  bool Printing() const { return printing_; }
  bool Aborted() const { return aborted_; }
  int PageNumber() const { return pageNumber_; }
  // The canvas of the current page (its font uses the printer's PPI).
  TCanvas& Canvas();
  // Printable area in device pixels.
  int PageWidth();
  int PageHeight();
  HDC Handle();

  // The system printer by name (empty: the default printer) with an optional DEVMODE copy.
  void SetPrinterName(const std::string& device, const DEVMODEA* mode = nullptr);
  std::string PrinterName() const;
  // Replaces the device (tests); nullptr returns to the system printer.
  void SetDevice(std::unique_ptr<TPrintDevice> device);

 private:
  HDC InfoDC();
  void FreeDC();
  std::unique_ptr<TPrintDevice> device_;
  std::string name_;
  std::vector<uint8_t> devMode_;
  HDC dc_ = nullptr;
  TCanvas canvas_;
  bool printing_ = false, aborted_ = false;
  int pageNumber_ = 0;
};

TPrinter* Printer();

}  // namespace cl
