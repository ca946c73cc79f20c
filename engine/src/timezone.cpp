#include "timezone.h"

#include "seams.h"

namespace kev {

ZoneState Zone;

// Seam: the zone arithmetic lands with the time-zone module.
double ZoneOffsetNow() { return 0.0; }
bool IsDaylightSavingAt(double) { return false; }

std::string& ZoneNameInForce() { return Zone.NameInForce; }

}  // namespace kev
