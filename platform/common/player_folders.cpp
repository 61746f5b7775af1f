/*
 * Builds the path of the player's folder from the environment, trying the switch, then the base
 * variable, then HOME, and words the explanation for when none of them serves. Only strings are
 * made here: no folder is created or looked up.
 */
#include "player_folders.h"

#include "mv_env.h"
#include "shown.h"

namespace mv {

namespace {

constexpr const char* kDataUnderHome = ".local/share";

bool isAbsolute(const std::string& path) { return !path.empty() && path[0] == '/'; }

}  // namespace

std::string withFinalSlash(std::string path) {
  if (!path.empty() && path.back() != '/') path += '/';
  return path;
}

std::string playerFolder(const char* switchName, const char* baseVariable, const char* underHome) {
  const std::string named = env(switchName);
  // A switch value is taken as it stands, relative path included; only the base variable and HOME
  // must be absolute.
  if (!named.empty()) return withFinalSlash(named);
  std::string base = env(baseVariable);
  if (!isAbsolute(base)) {
    const std::string home = env("HOME");
    if (!isAbsolute(home)) return "";
    base = withFinalSlash(home) + underHome;
  }
  return withFinalSlash(base) + "marrowvale/";
}

UnnamedFolder whyNoPlayerFolder(const char* underHome) {
  const std::string home = env("HOME");
  UnnamedFolder unnamed{std::string("$HOME/") + underHome + "/marrowvale/", "HOME is not set"};
  // An empty HOME keeps the "not set" reason, since env gives "" for both.
  if (!home.empty()) unnamed.why = "HOME=\"" + home + "\" is not an absolute path";
  return unnamed;
}

std::string defaultWritablePath() {
  return playerFolder("MARROWVALE_WRITABLE_PATH", "XDG_DATA_HOME", kDataUnderHome);
}

UnnamedFolder whyNoWritablePath() { return whyNoPlayerFolder(kDataUnderHome); }

}  // namespace mv
