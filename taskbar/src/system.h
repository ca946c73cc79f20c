// Thin Win32 helpers of the taskbar program: registry, files, locale texts, starting programs.
#pragma once

#include <windows.h>

#include <string>

#include "settings.h"

namespace veltrane {

// Reads key + "\" + section, value (key below HKEY_CURRENT_USER, keys.h); the default when the key
// cannot be opened or the text does not fit the buffer.
std::string ReadRegString(const char* section, const char* value, const char* def, size_t bufferSize,
                          const char* key);
int ReadRegInt(const char* section, const char* value, int def, const char* key);
// The Settings section of Veltrane\Taskbar.
SettingSource TaskbarSettingSource();

// True when the file can be opened for reading.
bool FileExists(const std::string& path);
int GetWindowsVersionClass();
std::string CurrentYearText();
// Short date, a blank and the time without seconds, in the user's locale.
std::string LogStamp();

// Starts the program by its full path with the given arguments (may be empty), without a shell.
bool StartProgram(const std::string& path, const std::string& arguments);

// An icon handle that is destroyed when replaced or released.
class IconHandle {
 public:
  IconHandle() = default;
  explicit IconHandle(HICON icon) : icon_(icon) {}
  IconHandle(const IconHandle&) = delete;
  IconHandle& operator=(const IconHandle&) = delete;
  IconHandle(IconHandle&& o) noexcept : icon_(o.icon_) { o.icon_ = nullptr; }
  IconHandle& operator=(IconHandle&& o) noexcept {
    if (this != &o) Reset(o.icon_), o.icon_ = nullptr;
    return *this;
  }
  ~IconHandle() { Reset(); }
  void Reset(HICON icon = nullptr) {
    if (icon_ && icon_ != icon) DestroyIcon(icon_);
    icon_ = icon;
  }
  HICON Get() const { return icon_; }
  // Hands the icon over to a new owner.
  HICON Release() {
    HICON h = icon_;
    icon_ = nullptr;
    return h;
  }

 private:
  HICON icon_ = nullptr;
};

// The small picture of the icon at the index of an icon library; empty when there is none (or
// the path is empty).
IconHandle ExtractSmallIcon(const std::string& path, int index);

// True when the file loads as an image-resource library that holds icon groups. Only such a file
// is safe for the shell's icon extractor, which reads past the end of a damaged one.
bool IsIconLibrary(const std::string& path);

}  // namespace veltrane
