// memory_counter: the global operator new and delete of the two programs, counting every heap
// block against the budget of memory_budget.h. Linked into the programs only: the tests and the
// fuzzers keep the library's allocator. Sizes come from malloc_usable_size, so a delete without
// a size (most of them) releases exactly what its new reserved. Under a sanitizer its own
// allocator stays in charge and nothing here is compiled.
// Tested end to end by tests/e2e_test.cpp and tests/explain_e2e_test.cpp (memory limits).
#include "kit/memory_budget.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer)
#define DEKOMPVIZ_NO_COUNTER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define DEKOMPVIZ_NO_COUNTER 1
#endif

#ifndef DEKOMPVIZ_NO_COUNTER
#include <malloc.h>

#include <cstdlib>
#include <new>

namespace dekompviz {
namespace {

void* allocate(size_t n) {
  // Reserve first: a request past the budget takes nothing at all.
  if (!reserveMemory(n)) return nullptr;
  void* p = std::malloc(n == 0 ? 1 : n);
  if (p == nullptr) {
    releaseMemory(n);
    return nullptr;
  }
  // malloc may hand out more than asked; count what free will give back.
  const size_t usable = malloc_usable_size(p);
  if (usable > n) {
    if (!reserveMemory(usable - n)) {
      std::free(p);
      releaseMemory(n);
      return nullptr;
    }
  }
  return p;
}

void* allocateAligned(size_t n, std::align_val_t al) {
  const size_t a = static_cast<size_t>(al);
  if (!reserveMemory(n)) return nullptr;
  void* p = std::aligned_alloc(a, (n + a - 1) / a * a);
  if (p == nullptr) {
    releaseMemory(n);
    return nullptr;
  }
  const size_t usable = malloc_usable_size(p);
  if (usable > n && !reserveMemory(usable - n)) {
    std::free(p);
    releaseMemory(n);
    return nullptr;
  }
  return p;
}

void deallocate(void* p) {
  if (p == nullptr) return;
  releaseMemory(malloc_usable_size(p));
  std::free(p);
}

}  // namespace
}  // namespace dekompviz

using dekompviz::allocate;
using dekompviz::allocateAligned;
using dekompviz::deallocate;

void* operator new(size_t n) {
  if (void* p = allocate(n)) return p;
  throw std::bad_alloc();
}
void* operator new[](size_t n) {
  if (void* p = allocate(n)) return p;
  throw std::bad_alloc();
}
void* operator new(size_t n, const std::nothrow_t&) noexcept { return allocate(n); }
void* operator new[](size_t n, const std::nothrow_t&) noexcept { return allocate(n); }
void* operator new(size_t n, std::align_val_t al) {
  if (void* p = allocateAligned(n, al)) return p;
  throw std::bad_alloc();
}
void* operator new[](size_t n, std::align_val_t al) {
  if (void* p = allocateAligned(n, al)) return p;
  throw std::bad_alloc();
}
void* operator new(size_t n, std::align_val_t al, const std::nothrow_t&) noexcept {
  return allocateAligned(n, al);
}
void* operator new[](size_t n, std::align_val_t al, const std::nothrow_t&) noexcept {
  return allocateAligned(n, al);
}

void operator delete(void* p) noexcept { deallocate(p); }
void operator delete[](void* p) noexcept { deallocate(p); }
void operator delete(void* p, size_t) noexcept { deallocate(p); }
void operator delete[](void* p, size_t) noexcept { deallocate(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { deallocate(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { deallocate(p); }
void operator delete(void* p, std::align_val_t) noexcept { deallocate(p); }
void operator delete[](void* p, std::align_val_t) noexcept { deallocate(p); }
void operator delete(void* p, size_t, std::align_val_t) noexcept { deallocate(p); }
void operator delete[](void* p, size_t, std::align_val_t) noexcept { deallocate(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { deallocate(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { deallocate(p); }
#endif  // DEKOMPVIZ_NO_COUNTER
