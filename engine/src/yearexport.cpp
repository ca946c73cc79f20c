#include "seams.h"

namespace kev {

// Seam: the year export lands with its module.
void ExportPhases(const char*, int32_t, int32_t, bool) {}

}  // namespace kev
