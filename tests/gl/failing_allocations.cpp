/*
 * Makes the program's operator new throw on demand: a guard object stores a byte threshold for its
 * lifetime, and the replaced operator compares each request with it before turning to malloc.
 */
#include "failing_allocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::size_t> gRefusedFrom{0};  // 0: none refused

}  // namespace

namespace gltest {

FailingAllocations::FailingAllocations(std::size_t bytes) { gRefusedFrom = bytes; }
// Guards do not nest: this stores 0, not the previous threshold.
FailingAllocations::~FailingAllocations() { gRefusedFrom = 0; }

}  // namespace gltest

#if MV_GL_OWN_NEW
// The plain forms only: the library's nothrow forms call these.
void* operator new(std::size_t size) {
  const std::size_t from = gRefusedFrom.load(std::memory_order_relaxed);
  if (from != 0 && size >= from) throw std::bad_alloc();
  // malloc(0) may return null, which would look like exhaustion, so an empty request asks for one
  // byte.
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return ::operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#endif
