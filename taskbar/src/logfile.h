// The log file "Veltrane Log.txt": trimmed by size, appended in text mode.
#pragma once

#include <string>

namespace veltrane {

// Deletes the file when it is larger than kiloBytes * 1024 bytes.
void TrimLogFile(const std::string& path, long kiloBytes);
// Appends the text in text mode; nothing happens when the file cannot be opened.
bool AppendLogText(const std::string& path, const std::string& text);

}  // namespace veltrane
