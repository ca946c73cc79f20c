// The folder of a running module (shared by the library and the almanac program).
#pragma once

#include <string>
#include <string_view>

namespace kev {

// Cuts a full path after its last backslash or colon; a path without either keeps its first character.
std::string FolderOfPath(std::string_view path);

#ifdef _WIN32
// The folder of the given module (null: the program), with its trailing separator.
// Returns an empty text when the path cannot be fetched whole.
std::string GetModulePath(void* module);
// The module that contains this code (the library inside the library, the program inside the program).
void* ThisModule();
#endif

}  // namespace kev
