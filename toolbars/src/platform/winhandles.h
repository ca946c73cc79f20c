// The handle owners the framework uses, from the class library.
#pragma once

#include "classlib/handles.h"

namespace dk {

using cl::TGdiBitmap;
using cl::TGdiBrush;
using cl::TGdiFont;
using cl::TGdiObject;
using cl::TGdiPen;
using cl::TGdiRegion;
using cl::TMemoryDC;
using cl::TSavedDC;
using cl::TScreenDC;
using cl::TWindowDC;
using TModule = cl::TModuleHandle;
using TSelectObject = cl::TSelectedObject;

}  // namespace dk
