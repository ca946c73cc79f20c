// A library that records its calls, in place of the real one.
#pragma once

#include <string>
#include <vector>

#include "Kevrant.h"

namespace fakelib {
extern std::vector<std::string> Calls;
extern TCurrentDate Date;
void Install();
}  // namespace fakelib
