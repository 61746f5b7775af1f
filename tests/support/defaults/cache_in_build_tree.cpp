// Linked into every test program: the script engine's code cache of its
// runtimes, and of every game or tool it starts, goes to the build tree,
// never to the user's home. A test that looks at the cache sets its own.
// Each program has a folder of its own, so what one program's games do to
// the cache (a start killed on a guard) never shows in another's output.
#include <errno.h>

#include <cstdlib>
#include <string>

namespace {

[[maybe_unused]] const bool mvTestCacheInBuildTree = [] {
  const std::string folder =
      std::string(MV_BINARY_DIR "/tests/cache/") + program_invocation_short_name + "/";
  setenv("MARROWVALE_CACHE_PATH", folder.c_str(), /*overwrite*/ 0);
  return true;
}();

}  // namespace
