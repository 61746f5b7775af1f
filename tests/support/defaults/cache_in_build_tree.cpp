// Linked into every test program: the script engine's code cache of its
// runtimes, and of every game or tool it starts, goes to the build tree,
// never to the user's home. A test that looks at the cache sets its own.
#include <cstdlib>

namespace {

[[maybe_unused]] const bool mvTestCacheInBuildTree = [] {
  setenv("MARROWVALE_CACHE_PATH", MV_BINARY_DIR "/tests/cache/", /*overwrite*/ 0);
  return true;
}();

}  // namespace
