// C++ allocations that fail on request: this test program replaces the
// global operator new, so a native's out-of-memory path can be reached
// without exhausting the machine. The script engine allocates through
// malloc and is never refused.
#pragma once

#include <cstddef>

namespace gltest {

// While it lives, every operator new of at least `bytes` throws bad_alloc.
class FailingAllocations {
 public:
  explicit FailingAllocations(std::size_t bytes);
  ~FailingAllocations();
  FailingAllocations(const FailingAllocations&) = delete;
  FailingAllocations& operator=(const FailingAllocations&) = delete;
};

}  // namespace gltest
