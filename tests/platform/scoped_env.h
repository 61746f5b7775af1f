// Environment switches for a test's scope, restored afterwards, and the trace
// switch that every platform test runs under (so no test ever starts a
// browser).
#pragma once

#include <cstdlib>

#include "support/scoped_env.h"

namespace mv::test {

// mv::tracing() reads the switch once, so it must be on before any code under
// test runs; a static initialiser does that.
inline const bool tracingForTests = (::setenv("MARROWVALE_TRACE", "1", 1), true);

}  // namespace mv::test
