// The log file "Veltrane Log.txt": trimmed by size, appended with CR LF line ends.
#pragma once

#include <string>

namespace veltrane {

// Deletes the file when it is larger than kiloBytes * 1024 bytes.
void TrimLogFile(const std::string& path, long kiloBytes);
// The text with every line break as exactly one CR LF (texts of the library carry their own CR LF).
std::string WithCrLf(const std::string& text);
// Appends the text with CR LF line ends; nothing happens when the file cannot be opened.
bool AppendLogText(const std::string& path, const std::string& text);

}  // namespace veltrane
