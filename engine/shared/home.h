// The folder of a running module (shared by the library and the almanac program).
#pragma once

#include <string>
#include <string_view>

namespace kev {

// Cuts a full path after its last backslash or colon; a path without either keeps its first character.
std::string FolderOfPath(std::string_view path);

#ifdef _WIN32
// The folder of the given module (null: the program), with its trailing separator. Fetched in
// wide characters; a folder whose name does not fit the ANSI code page comes in its short form.
// Returns an empty text when the path cannot be fetched whole or has no ANSI form.
std::string GetModulePath(void* module);
// A path that the ANSI calls open: the path itself when it survives the round trip through the
// ANSI code page, else its short form (only an existing file or folder has one); empty when
// neither fits.
std::string AnsiPathOf(const std::wstring& path);
// The module that contains this code (the library inside the library, the program inside the program).
void* ThisModule();
#endif

}  // namespace kev
