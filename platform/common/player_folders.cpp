#include "player_folders.h"

#include "mv_env.h"

namespace mv {

std::string withFinalSlash(std::string path) {
  if (!path.empty() && path.back() != '/') path += '/';
  return path;
}

std::string playerFolder(const char* switchName, const char* baseVariable, const char* underHome) {
  const std::string named = env(switchName);
  if (!named.empty()) return withFinalSlash(named);
  std::string base = env(baseVariable);
  if (base.empty() || base[0] != '/') {
    const std::string home = env("HOME");
    if (home.empty()) return "";
    base = withFinalSlash(home) + underHome;
  }
  return withFinalSlash(base) + "marrowvale/";
}

std::string defaultWritablePath() {
  const std::string path = playerFolder("MARROWVALE_WRITABLE_PATH", "XDG_DATA_HOME", ".local/share");
  // Somewhere the player may write rather than the file system's root.
  return path.empty() ? "/tmp/.local/share/marrowvale/" : path;
}

}  // namespace mv
