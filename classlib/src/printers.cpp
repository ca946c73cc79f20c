#include "classlib/printers.h"

#include <winspool.h>

#include <cstring>

namespace cl {

namespace {

// The system printer by name, or the default one.
class TSystemPrintDevice : public TPrintDevice {
 public:
  TSystemPrintDevice(const std::string& name, const std::vector<uint8_t>& mode) : name_(name), mode_(mode) {}
  HDC CreateDC() override {
    std::string name = name_;
    if (name.empty()) {
      char buf[512] = {};
      DWORD n = sizeof buf;
      if (!GetDefaultPrinterA(buf, &n)) return nullptr;
      name = buf;
    }
    const DEVMODEA* dm = mode_.size() >= sizeof(DEVMODEA) ? reinterpret_cast<const DEVMODEA*>(mode_.data()) : nullptr;
    return ::CreateDCA("WINSPOOL", name.c_str(), nullptr, dm);
  }

 private:
  std::string name_;
  std::vector<uint8_t> mode_;
};

}  // namespace

bool TPrintDevice::StartDoc(HDC dc, const std::string& title) {
  DOCINFOA di{};
  di.cbSize = sizeof di;
  di.lpszDocName = title.c_str();
  return ::StartDocA(dc, &di) > 0;
}

TPrinter* Printer() {
  static TPrinter* p = new TPrinter;
  return p;
}

TPrinter::TPrinter() : device_(std::make_unique<TSystemPrintDevice>("", std::vector<uint8_t>{})) {}

TPrinter::~TPrinter() {
  if (printing_) Abort();
  FreeDC();
}

void TPrinter::FreeDC() {
  canvas_.SetHandle(nullptr);
  if (dc_) device_->DeleteDC(dc_);
  dc_ = nullptr;
}

HDC TPrinter::InfoDC() {
  if (!dc_) {
    dc_ = device_->CreateDC();
    if (!dc_) throw EPrinter("There is no default printer currently selected");
  }
  return dc_;
}

HDC TPrinter::Handle() { return InfoDC(); }

void TPrinter::SetPrinterName(const std::string& device, const DEVMODEA* mode) {
  if (printing_) throw EPrinter("Printing in progress");
  FreeDC();
  name_ = device;
  devMode_.clear();
  if (mode) {
    size_t n = static_cast<size_t>(mode->dmSize) + mode->dmDriverExtra;
    devMode_.assign(reinterpret_cast<const uint8_t*>(mode), reinterpret_cast<const uint8_t*>(mode) + n);
  }
  device_ = std::make_unique<TSystemPrintDevice>(name_, devMode_);
}

std::string TPrinter::PrinterName() const { return name_; }

void TPrinter::SetDevice(std::unique_ptr<TPrintDevice> device) {
  if (printing_) throw EPrinter("Printing in progress");
  FreeDC();
  device_ = device ? std::move(device) : std::make_unique<TSystemPrintDevice>(name_, devMode_);
}

void TPrinter::BeginDoc() {
  if (printing_) throw EPrinter("Printing in progress");
  HDC dc = InfoDC();
  if (!device_->StartDoc(dc, Title)) {
    FreeDC();
    throw EPrinter("The printer did not accept the document");
  }
  if (!device_->StartPage(dc)) {
    device_->AbortDoc(dc);
    FreeDC();
    throw EPrinter("The printer did not accept the document");
  }
  printing_ = true;
  aborted_ = false;
  pageNumber_ = 1;
  canvas_.SetHandle(nullptr);
  canvas_.SetHandle(dc);
}

TCanvas& TPrinter::Canvas() {
  if (!canvas_.HandleAllocated()) canvas_.SetHandle(InfoDC());
  return canvas_;
}

void TPrinter::NewPage() {
  if (!printing_) throw EPrinter("Printer is not currently printing");
  canvas_.SetHandle(nullptr);
  if (!device_->EndPage(dc_) || !device_->StartPage(dc_)) {
    Abort();
    throw EPrinter("The printer stopped printing");
  }
  ++pageNumber_;
  canvas_.SetHandle(dc_);
}

void TPrinter::EndDoc() {
  if (!printing_) throw EPrinter("Printer is not currently printing");
  canvas_.SetHandle(nullptr);
  bool ok = device_->EndPage(dc_);
  ok = device_->EndDoc(dc_) && ok;
  printing_ = false;
  FreeDC();
  if (!ok) throw EPrinter("The printer stopped printing");
}

void TPrinter::Abort() {
  if (!printing_) return;
  canvas_.SetHandle(nullptr);
  device_->AbortDoc(dc_);
  printing_ = false;
  aborted_ = true;
  FreeDC();
}

int TPrinter::PageWidth() { return GetDeviceCaps(InfoDC(), HORZRES); }
int TPrinter::PageHeight() { return GetDeviceCaps(InfoDC(), VERTRES); }

}  // namespace cl
