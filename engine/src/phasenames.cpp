#include "seams.h"

namespace kev {

// Seam: phase and full-moon names land with the phases module.
void NamePhaseEvents(TPhaseEventList&, int32_t) {}
std::string FullMoonNameOfMonth(int32_t) { return std::string(); }

}  // namespace kev
