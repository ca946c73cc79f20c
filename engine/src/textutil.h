// Bounded copies into the boundary's text kinds (KevrantText.h), and zeroed records.
#pragma once

#include <cstring>

#include "KevrantText.h"

namespace kev {

template <typename T>
void Zero(T* p) {
  if (p) std::memset(p, 0, sizeof *p);
}

}  // namespace kev
