// Loading an optional library of the system folder (shared by the library, the almanac program
// and the toolbar framework).
#pragma once

#include <windows.h>

namespace kev {

// The library of that name from the system folder, by its full path and without the system's
// error box for a missing file; nullptr when it is not there.
HMODULE LoadSystemLibrary(const char* name);

}  // namespace kev
