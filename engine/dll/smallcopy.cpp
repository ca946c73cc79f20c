// The library's memcpy, memmove, memcmp, memchr, strchr and strlen: its texts are short, and the
// runtime's versions (a call into another module that picks a routine by size) cost more than the
// work itself under Wine.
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

[[gnu::optimize("no-tree-loop-distribute-patterns")]] void* memmove(void* dest, const void* src,
                                                                    std::size_t n) {
  unsigned char* d = static_cast<unsigned char*>(dest);
  const unsigned char* s = static_cast<const unsigned char*>(src);
  if (d <= s || d >= s + n) return memcpy(dest, src, n);  // forward copying is safe
  while (n--) d[n] = s[n];
  return dest;
}

[[gnu::optimize("no-tree-loop-distribute-patterns")]] int memcmp(const void* a, const void* b, std::size_t n) {
  const unsigned char* p = static_cast<const unsigned char*>(a);
  const unsigned char* q = static_cast<const unsigned char*>(b);
  for (; n; --n, ++p, ++q)
    if (*p != *q) return *p < *q ? -1 : 1;
  return 0;
}

[[gnu::optimize("no-tree-loop-distribute-patterns")]] void* memchr(const void* s, int c, std::size_t n) {
  const unsigned char* p = static_cast<const unsigned char*>(s);
  const unsigned char ch = static_cast<unsigned char>(c);
  for (; n; --n, ++p)
    if (*p == ch) return const_cast<unsigned char*>(p);
  return nullptr;
}

[[gnu::optimize("no-tree-loop-distribute-patterns")]] char* strchr(const char* s, int c) {
  const char ch = static_cast<char>(c);
  for (;; ++s) {
    if (*s == ch) return const_cast<char*>(s);
    if (!*s) return nullptr;
  }
}

[[gnu::optimize("no-tree-loop-distribute-patterns")]] std::size_t strlen(const char* s) {
  const char* p = s;
  while (*p) ++p;
  return static_cast<std::size_t>(p - s);
}

}  // extern "C"
