// The library's warning log, fatal-error box and per-user data folder.
#pragma once

#include <string>
#include <string_view>

namespace kev {

// The text with every byte that is not printable text (control characters, DEL and the bytes
// that Windows-1252 leaves undefined) written as \xNN, so that a line stays one line of text.
std::string PrintableLogText(std::string_view text);

// "<date> <time>: WARNING - <routine> - <message>", routine and message as printable text.
std::string FormatWarningLine(std::string_view date, std::string_view time, std::string_view routine,
                              std::string_view message);

// Appends a warning line to "Veltrane Log.txt" beside the library when the Logging setting is on.
void WriteWarning(std::string_view routine, std::string_view message);

// Where fatal errors go. The default shows the "Kevrant.dll Fatal Internal Error" box and ends the
// process with exit code 255; tests install their own. A sink that returns still ends the process.
using FatalSink = void (*)(const char* routine, const char* message);
FatalSink SetFatalSink(FatalSink sink);
[[noreturn]] void FatalError(std::string_view routine, std::string_view message);
std::string FatalBoxText(std::string_view routine, std::string_view message);

// The product's folder under the user's application data, with a trailing backslash, created when
// missing. Empty when no application-data folder is known.
std::string GetProductDataFolder();

}  // namespace kev
