#include "seams.h"
#include "timezone.h"

namespace kev {

// Seam: the daily driver fills the results; until it lands the day's results stay zero.
void RunMoonMain(bool) { ZoneOffsetNow(); }

}  // namespace kev
