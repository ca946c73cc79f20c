// The library's operator new and delete: small blocks are kept on free lists by size and reused,
// so a recalculation's many short texts cost no trip to the process heap (slow under Wine). The
// lists hold at most a few hundred blocks each; everything else goes to malloc and free.
#include <windows.h>

#include <cstddef>
#include <cstdlib>
#include <new>

namespace {

// Blocks carry an 8-byte header ahead of the caller's bytes (the alignment malloc gives here).
constexpr std::size_t kHeader = 8;
constexpr int kClasses = 6;                                   // 16, 32, 64, 128, 256, 512 bytes
constexpr std::size_t kLargest = std::size_t{16} << (kClasses - 1);
constexpr int kKeptPerClass = 512;
constexpr unsigned kLarge = 0xFF;

struct FreeBlock {
  FreeBlock* Next;
};

struct Pool {
  LONG Busy = 0;
  FreeBlock* Free[kClasses] = {};
  int Kept[kClasses] = {};

  // One locked exchange to take the pool; giving it back is a plain store with release order.
  void Lock() {
    while (__atomic_exchange_n(&Busy, 1, __ATOMIC_ACQUIRE) != 0) SwitchToThread();
  }
  void Unlock() { __atomic_store_n(&Busy, 0, __ATOMIC_RELEASE); }
};
Pool g_pool;

int ClassOf(std::size_t total) {
  int c = 0;
  std::size_t size = 16;
  while (size < total) {
    size <<= 1;
    ++c;
  }
  return c;
}

void* Allocate(std::size_t n) {
  std::size_t total = n + kHeader;
  if (total < n) return nullptr;
  unsigned cls = kLarge;
  std::size_t bytes = total;
  if (total <= kLargest) {
    cls = static_cast<unsigned>(ClassOf(total));
    bytes = std::size_t{16} << cls;
    g_pool.Lock();
    FreeBlock* b = g_pool.Free[cls];
    if (b) {
      g_pool.Free[cls] = b->Next;
      --g_pool.Kept[cls];
    }
    g_pool.Unlock();
    if (b) return b;
  }
  auto* raw = static_cast<unsigned char*>(std::malloc(bytes));
  if (!raw) return nullptr;
  raw[0] = static_cast<unsigned char>(cls);
  return raw + kHeader;
}

void Release(void* p) {
  if (!p) return;
  auto* raw = static_cast<unsigned char*>(p) - kHeader;
  unsigned cls = raw[0];
  if (cls < kClasses) {
    g_pool.Lock();
    bool keep = g_pool.Kept[cls] < kKeptPerClass;
    if (keep) {
      auto* b = static_cast<FreeBlock*>(p);  // the link lives in the caller's bytes; the header stays
      b->Next = g_pool.Free[cls];
      g_pool.Free[cls] = b;
      ++g_pool.Kept[cls];
    }
    g_pool.Unlock();
    if (keep) return;
  }
  std::free(raw);
}

void* AllocateOrThrow(std::size_t n) {
  for (;;) {
    if (void* p = Allocate(n ? n : 1)) return p;
    std::new_handler h = std::get_new_handler();
    if (!h) throw std::bad_alloc();
    h();
  }
}

}  // namespace

void* operator new(std::size_t n) { return AllocateOrThrow(n); }
void* operator new[](std::size_t n) { return AllocateOrThrow(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return Allocate(n ? n : 1); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return Allocate(n ? n : 1); }
void operator delete(void* p) noexcept { Release(p); }
void operator delete[](void* p) noexcept { Release(p); }
void operator delete(void* p, std::size_t) noexcept { Release(p); }
void operator delete[](void* p, std::size_t) noexcept { Release(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { Release(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { Release(p); }
