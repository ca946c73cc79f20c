// Filling the library's text records and phase events in test fixtures.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

#include "KevrantText.h"

namespace resulttext {

// The text, cut to the record's capacity.
template <int N>
void Put(TShortText<N>& t, const std::string& s) {
  kev::SetShort(t, s);
}

// The text, zero-terminated within the buffer.
inline void Put(TVarText& t, const std::string& s) { kev::SetVar(&t, s); }

inline void PutPhaseEvent(TPhaseEvent& e, uint8_t phase, int m, int d, int y, double time, const std::string& name) {
  std::memset(&e, 0, sizeof e);
  e.Phase = phase;
  e.Month = m;
  e.Day = d;
  e.Year = y;
  e.Time = time;
  Put(e.Name, name);
}

}  // namespace resulttext
