#include "yearexport_win.h"

#include <windows.h>

#include <cstdio>

#include "activesync.h"
#include "calendar.h"
#include "localetime.h"
#include "yearexport.h"

namespace kev {

namespace {

void DefaultBox(const char* text, const char* caption) {
  MessageBoxA(nullptr, text, caption, MB_OK | MB_ICONERROR);
}

ExportBoxSink g_box = DefaultBox;

void ErrorBox(const std::string& text) { g_box(text.c_str(), "Veltrane Error"); }

std::string SystemErrorText(DWORD error) {
  char buf[512] = {};
  DWORD n = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error,
                           0, buf, sizeof buf, nullptr);
  std::string s(buf, n < sizeof buf ? n : 0);
  while (!s.empty() && (s.back() == '\n' || s.back() == '\r' || s.back() == ' ')) s.pop_back();
  if (s.empty()) s = "Error " + std::to_string(error);
  return s;
}

void ReportFileError(const std::string& path, DWORD error) {
  ErrorBox(path + "\r\n\r\n" + SystemErrorText(error));
}

class LocalOutput : public ExportOutput {
 public:
  LocalOutput(HANDLE h, std::string path) : h_(h), path_(std::move(path)) {}
  ~LocalOutput() override { Close(); }
  bool Write(const void* data, size_t size) override {
    if (h_ == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    if (!WriteFile(h_, data, static_cast<DWORD>(size), &written, nullptr) || written != size) {
      DWORD error = GetLastError();
      ReportFileError(path_, error ? error : ERROR_WRITE_FAULT);
      Close();
      return false;
    }
    return true;
  }
  void Close() override {
    if (h_ != INVALID_HANDLE_VALUE) CloseHandle(h_);
    h_ = INVALID_HANDLE_VALUE;
  }

 private:
  HANDLE h_;
  std::string path_;
};

// Device writes are not checked.
class DeviceOutput : public ExportOutput {
 public:
  explicit DeviceOutput(HANDLE h) : h_(h) {}
  ~DeviceOutput() override { Close(); }
  bool Write(const void* data, size_t size) override {
    DWORD written = 0;
    if (h_ != INVALID_HANDLE_VALUE)
      ActiveSync.CeWriteFile(h_, data, static_cast<DWORD>(size), &written, nullptr);
    return true;
  }
  void Close() override {
    if (h_ != INVALID_HANDLE_VALUE) ActiveSync.CeCloseHandle(h_);
    h_ = INVALID_HANDLE_VALUE;
  }

 private:
  HANDLE h_;
};

}  // namespace

ExportBoxSink SetExportBoxSink(ExportBoxSink sink) {
  ExportBoxSink old = g_box;
  g_box = sink ? sink : DefaultBox;
  return old;
}

namespace {
// The shortened picture, read at the first date text after InitKevrant, so a year's dates cost
// one profile read and a recalculation that writes no dates none.
struct DatePicture {
  bool Read = false;
  std::string Shortened;
};
DatePicture g_picture;

void ReadLongDatePicture() {
  char picture[256] = {};
  GetProfileStringA("Intl", "sLongDate", "ddd, MMMM d, yyyy", picture, sizeof picture);
  g_picture.Shortened = ShortenedDatePicture(picture);
  g_picture.Read = true;
}
}  // namespace

void ForgetLongDatePicture() { g_picture.Read = false; }

std::string LocaleDateText(int32_t month, int32_t day, int32_t year) {
  if (!g_picture.Read) ReadLongDatePicture();
  int weekday = WeekdayOfJulianDay(JulianDay(month, day, year));
  return FormatLocaleDate(g_picture.Shortened, month, day, year, weekday);
}

std::unique_ptr<ExportOutput> OpenLocalOutput(const std::string& path) {
  HANDLE h = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                         nullptr);
  if (h == INVALID_HANDLE_VALUE) {
    ReportFileError(path, GetLastError());
    return nullptr;
  }
  return std::make_unique<LocalOutput>(h, path);
}

DeviceSession::DeviceSession() : bound_(LoadActiveSyncApi()) {}

DeviceSession::~DeviceSession() { UnloadActiveSyncApi(); }

std::unique_ptr<ExportOutput> DeviceSession::Create(const std::string& name) {
  HANDLE h = INVALID_HANDLE_VALUE;
  if (bound_) {
    int n = MultiByteToWideChar(CP_ACP, MB_PRECOMPOSED, name.c_str(), -1, nullptr, 0);
    std::wstring wide(n > 0 ? static_cast<size_t>(n) : 1, L'\0');
    if (n > 0) MultiByteToWideChar(CP_ACP, MB_PRECOMPOSED, name.c_str(), -1, wide.data(), n);
    h = ActiveSync.CeCreateFile(wide.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
  }
  if (h == INVALID_HANDLE_VALUE) {
    DWORD error = bound_ ? ActiveSync.CeGetLastError() : 0;
    char text[128];
    std::snprintf(text, sizeof text, "Error %d creating Pocket Veltrane phases file",
                  static_cast<int>(error));
    ErrorBox(text);
    return nullptr;
  }
  return std::make_unique<DeviceOutput>(h);
}

}  // namespace kev
