#include <cstring>

#include "seams.h"

namespace kev {

// Seam: the void-of-course reader lands with its module; until then the file counts as missing.
bool BuildVocTable(TVOCTable& table, int32_t& lineCount, int32_t& firstRow, int32_t& currentRow,
                   uint8_t& voidNow) {
  std::memset(&table, 0, sizeof table);
  lineCount = firstRow = currentRow = 0;
  voidNow = 0;
  return false;
}

}  // namespace kev
