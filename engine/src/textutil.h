// Bounded copies into the boundary's text kinds (KevrantText.h), zeroed records, and texts joined
// from parts.
#pragma once

#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>

#include "KevrantText.h"

namespace kev {

template <typename T>
void Zero(T* p) {
  if (p) std::memset(p, 0, sizeof *p);
}

// The parts one after the other, the room for them taken once.
inline std::string Joined(std::initializer_list<std::string_view> parts) {
  size_t n = 0;
  for (std::string_view part : parts) n += part.size();
  std::string s;
  s.reserve(n);
  for (std::string_view part : parts) s.append(part);
  return s;
}

// The first n characters of a text.
inline std::string Cut(std::string s, size_t n) {
  if (s.size() > n) s.resize(n);
  return s;
}

}  // namespace kev
