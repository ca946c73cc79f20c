// Win32 side of the year export: locale texts, the local file and the device file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace kev {

// The event's date with the [Intl] sLongDate picture of win.ini ("dddd" shortened), the user's locale.
// The picture is read at the first date after ForgetLongDatePicture and kept for the dates after it.
std::string LocaleDateText(int32_t month, int32_t day, int32_t year);
// InitKevrant: the next date text reads the picture again.
void ForgetLongDatePicture();

class ExportOutput {
 public:
  virtual ~ExportOutput() = default;
  // False after a reported failure; the caller then stops writing.
  virtual bool Write(const void* data, size_t size) = 0;
  virtual void Close() = 0;
};

// Creates (or replaces) a local file; a failure is reported in a "Veltrane Error" box with the
// path and the system's error text, and gives null.
std::unique_ptr<ExportOutput> OpenLocalOutput(const std::string& path);

// The device interface bound for the lifetime of the object.
class DeviceSession {
 public:
  DeviceSession();
  ~DeviceSession();
  DeviceSession(const DeviceSession&) = delete;
  DeviceSession& operator=(const DeviceSession&) = delete;
  // Creates the file on the device; on failure (also when the interface is not bound) shows
  // "Error %d creating Pocket Veltrane phases file" and gives null.
  std::unique_ptr<ExportOutput> Create(const std::string& name);

 private:
  bool bound_ = false;
};

}  // namespace kev
