// The verse file's fatal-error box.
#include <windows.h>

#include "poemlore.h"

namespace orvia {

void DefaultPoemLoreFatalSink(const char* message) {
  MessageBoxA(nullptr, message, "Veltrane Full Almanack: Fatal Error", MB_OK | MB_ICONERROR);
}

}  // namespace orvia
