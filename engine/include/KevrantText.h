// Conversions between the library's text records and strings, for the library and its callers.
#pragma once

#include <cstring>
#include <string>
#include <string_view>

#include "Kevrant.h"

namespace kev {

// The record's text; a length beyond the capacity reads as the capacity.
template <int N>
std::string ShortString(const TShortText<N>& s) {
  size_t n = s.Len <= N ? s.Len : N;
  return std::string(s.Chars, n);
}

// The text cut to the record's capacity; the rest of the record zeroed.
template <int N>
void SetShort(TShortText<N>& dst, std::string_view src) {
  std::memset(&dst, 0, sizeof dst);
  size_t n = src.size() < static_cast<size_t>(N) ? src.size() : static_cast<size_t>(N);
  dst.Len = static_cast<uint8_t>(n);
  std::memcpy(dst.Chars, src.data(), n);
}

// The text up to its terminator, or the whole buffer when it has none.
inline std::string VarString(const TVarText& t) {
  const char* end = static_cast<const char*>(std::memchr(t.Text, 0, sizeof t.Text));
  return std::string(t.Text, end ? static_cast<size_t>(end - t.Text) : sizeof t.Text);
}

// Copies at most size - 1 characters and a terminator; a null or empty buffer is left alone.
inline void CopyZ(char* dst, size_t size, std::string_view src) {
  if (!dst || size == 0) return;
  size_t n = src.size() < size - 1 ? src.size() : size - 1;
  std::memcpy(dst, src.data(), n);
  dst[n] = '\0';
}

inline void SetVar(TVarText* dst, std::string_view src) {
  if (!dst) return;
  std::memset(dst, 0, sizeof *dst);
  CopyZ(dst->Text, sizeof dst->Text, src);
}

}  // namespace kev
