// The folders the game makes for the player's data, in a fresh home: each is
// the player's alone, while a folder already there keeps its mode.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "support/game_run.h"

namespace {

namespace fs = std::filesystem;
using namespace gametest;

mode_t modeOf(const fs::path& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

TEST(PlayerFolders, AreMadeForThePlayerAloneAndFoldersThereKeepTheirMode) {
  const std::string data = "home/.local/share/marrowvale", cache = "home/.cache/marrowvale";
  struct Case {
    const char* what;
    std::vector<std::string> there;          // made 0755 before the game starts
    std::map<std::string, mode_t> expected;  // each folder's mode after it
  } cases[] = {
      {"a fresh home",
       {"home"},
       {{"home", 0755},
        {"home/.local", 0700},
        {"home/.local/share", 0700},
        {data, 0700},
        {"home/.cache", 0700},
        {cache, 0700}}},
      {"the parents there",
       {"home", "home/.local", "home/.local/share", "home/.cache"},
       {{"home/.local", 0755}, {"home/.local/share", 0755}, {data, 0700}, {"home/.cache", 0755}, {cache, 0700}}},
      {"the folders there", {"home", data, cache}, {{data, 0755}, {cache, 0755}}},
  };
  // The usual mask, under which a folder made for all reads 0755.
  const mode_t mask = ::umask(022);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameDir game;
    game.write("main.js",
               "var files = cc.FileUtils.getInstance();\n"
               "log('save ' + files.writeToFile({k: 'v'}, files.getWritablePath() + 'save.plist'));\n"
               "sys.localStorage.setItem('k', 'v');\n"
               "cu.resetAllStats();\n");
    for (const std::string& folder : c.there) {
      fs::create_directories(game.path() / folder);
      fs::permissions(game.path() / folder, fs::perms(0755));
    }
    RunResult r = runGame(game, {{"HOME", (game.path() / "home").string()},
                                 {"MARROWVALE_WRITABLE_PATH", std::nullopt},
                                 {"XDG_DATA_HOME", std::nullopt},
                                 {"MARROWVALE_CACHE_PATH", std::nullopt},
                                 {"XDG_CACHE_HOME", std::nullopt},
                                 {"MARROWVALE_STEAM", "on"}});
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_EQ(linesWith(r.err, "script: save true").size(), 1u) << r.out << r.err;
    for (const char* file : {"save.plist", "jsb.sqlite", "steam_stats.txt"}) {
      EXPECT_TRUE(fs::is_regular_file(game.path() / data / file)) << file;
    }
    EXPECT_TRUE(fs::is_regular_file(game.path() / cache / "jsb.selfhosted"));
    for (const auto& [folder, mode] : c.expected) {
      EXPECT_EQ(modeOf(game.path() / folder), mode) << folder << " is " << std::oct << modeOf(game.path() / folder);
    }
  }
  ::umask(mask);
}

}  // namespace
