// C++ allocations that fail on request: this test program replaces the
// global operator new, so a native's out-of-memory path can be reached
// without exhausting the machine. The script engine allocates through
// malloc and is never refused. A sanitizer build keeps its own operators
// (its nothrow new would pair with our delete), and refuses nothing.
#pragma once

#include <cstddef>

// g++ names AddressSanitizer builds with a macro, clang with a feature.
#if defined(__SANITIZE_ADDRESS__)
#define MV_GL_OWN_NEW 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MV_GL_OWN_NEW 0
#endif
#endif
#ifndef MV_GL_OWN_NEW
#define MV_GL_OWN_NEW 1
#endif

namespace gltest {

// Whether FailingAllocations refuses anything in this build.
constexpr bool kAllocationsCanFail = MV_GL_OWN_NEW;

// While it lives, every operator new of at least `bytes` throws bad_alloc.
class FailingAllocations {
 public:
  explicit FailingAllocations(std::size_t bytes);
  ~FailingAllocations();
  FailingAllocations(const FailingAllocations&) = delete;
  FailingAllocations& operator=(const FailingAllocations&) = delete;
};

}  // namespace gltest
