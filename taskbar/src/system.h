// Thin Win32 helpers of the taskbar program: registry, files, locale texts, starting programs.
#pragma once

#include <windows.h>

#include <string>

#include "classlib/handles.h"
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
using IconHandle = cl::TIconHandle;

// The small picture of the icon at the index of an icon library; empty when there is none (or
// the path is empty).
IconHandle ExtractSmallIcon(const std::string& path, int index);

// True when the file loads as an image-resource library that holds icon groups. Only such a file
// is safe for the shell's icon extractor, which reads past the end of a damaged one.
bool IsIconLibrary(const std::string& path);

}  // namespace veltrane
