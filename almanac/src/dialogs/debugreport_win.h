// The debugging report's inputs as this machine gives them.
#pragma once

#include "dialogs/debugreport.h"

namespace orvia {

// Desktop composition ("dwmapi.dll" bound at run time); false when the library or function is missing.
bool IsCompositionEnabled();
TOsVersion SystemOsVersion();
// Versions from the program folder, the system's records, today and the library's place values.
TDebugReportInput SystemDebugReportInput(bool handheldAvailable);

}  // namespace orvia
