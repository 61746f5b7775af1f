// What a runtime shutdown leaves registered. The recorder is a shutdown hook
// added at a test's first call, after the features' own hooks, so it sees
// what they left while the old context still lives.
#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "host/hooks.h"
#include "host/root_registry.h"

namespace jstest {

struct LeftAtShutdown {
  bool ran = false;
  size_t registered = 0;  // what the test's count found
  size_t roots = 0;       // roots held under the watched names
};

namespace detail {

struct ShutdownWatch {
  bool armed = false;
  std::vector<const char*> rootNames;
  std::function<size_t()> registered;
  LeftAtShutdown seen;
};

inline ShutdownWatch& shutdownWatch() {
  static ShutdownWatch watch;
  return watch;
}

inline void recordLeft(JSContext*) {
  ShutdownWatch& w = shutdownWatch();
  if (!w.armed) return;
  w.armed = false;
  w.seen.ran = true;
  w.seen.registered = w.registered();
  RootRegistry* roots = jsb_root_registry();
  for (const char* name : w.rootNames) w.seen.roots += roots ? roots->countNamed(name) : 0;
}

}  // namespace detail

// Records at the next shutdown how many roots the registry holds under
// rootNames and what registered() counts.
inline const LeftAtShutdown& recordAtShutdown(std::vector<const char*> rootNames,
                                              std::function<size_t()> registered) {
  static const jsb::OnShutdown hook(detail::recordLeft);
  detail::ShutdownWatch& w = detail::shutdownWatch();
  w = {true, std::move(rootNames), std::move(registered), {}};
  return w.seen;
}

}  // namespace jstest
