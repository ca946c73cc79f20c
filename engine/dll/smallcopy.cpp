// The library's memcpy and strlen: its texts are short, and the runtime's versions (a call into
// another module that picks a copy routine by size) cost more than the copy itself under Wine.
// The loops are marked so the compiler does not turn them back into calls of the same names.
#include <cstddef>

extern "C" {

[[gnu::optimize("no-tree-loop-distribute-patterns")]] void* memcpy(void* dest, const void* src,
                                                                   std::size_t n) {
  unsigned char* d = static_cast<unsigned char*>(dest);
  const unsigned char* s = static_cast<const unsigned char*>(src);
  if (n >= 64) {
    asm volatile("rep movsb" : "+D"(d), "+S"(s), "+c"(n) : : "memory");
    return dest;
  }
  for (; n >= 4; n -= 4, d += 4, s += 4) {
    unsigned int w;
    __builtin_memcpy(&w, s, 4);
    __builtin_memcpy(d, &w, 4);
  }
  while (n--) *d++ = *s++;
  return dest;
}

[[gnu::optimize("no-tree-loop-distribute-patterns")]] std::size_t strlen(const char* s) {
  const char* p = s;
  while (*p) ++p;
  return static_cast<std::size_t>(p - s);
}

}  // extern "C"
