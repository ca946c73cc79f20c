#include "seams.h"

namespace kev {

// Seam: the front-panel file lands with the taskbar texts.
void WriteFrontPanelFile() {}

}  // namespace kev
