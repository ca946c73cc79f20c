// Filling the library's text records and phase events in test fixtures.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

#include "Kevrant.h"

namespace resulttext {

// The text, cut to the record's capacity.
template <int N>
void Put(TShortText<N>& t, const std::string& s) {
  t.Len = static_cast<uint8_t>(s.size() < N ? s.size() : N);
  std::memcpy(t.Chars, s.data(), t.Len);
}

// The text, zero-terminated within the buffer.
inline void Put(TVarText& t, const std::string& s) {
  std::memset(t.Text, 0, sizeof t.Text);
  std::memcpy(t.Text, s.data(), s.size() < sizeof t.Text ? s.size() : sizeof t.Text - 1);
}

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
