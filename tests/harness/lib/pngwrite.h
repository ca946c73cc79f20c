// The one PNG writer of the test harness: 8-bit RGB rows, no filter.
#pragma once

#include <cstdint>
#include <vector>

namespace harness {

bool WritePng(const char* path, int width, int height, const std::vector<uint8_t>& rgb);

}  // namespace harness
