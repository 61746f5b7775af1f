// The folders the game makes for the player's data, in a fresh home: each is
// the player's alone, while a folder already there keeps its mode. With no
// home to name one, nothing is saved, anywhere.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <unistd.h>

#include <filesystem>
#include <map>
#include <set>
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

// Every writer of the player's data, through a writable path of "".
const char* kSavesEverything =
    "var files = cc.FileUtils.getInstance();\n"
    "var where = files.getWritablePath();\n"
    "log('writable \"' + where + '\"');\n"
    "log('save ' + files.writeToFile({k: 'v'}, where + 'save.plist'));\n"
    "log('renamed ' + files.renameFile(where, 'main.js', 'gone.js'));\n"
    "log('removed ' + files.removeFile(where + 'main.js'));\n"
    "log('folder ' + files.createDirectory(where + 'slots'));\n"
    "log('shot ' + cc.RenderTexture.create(4, 4).saveToFile('shot.png'));\n"
    "log('updates \"' + cc.AssetsManager.create('project.manifest', 'updates').getStoragePath() + '\"');\n"
    "sys.localStorage.setItem('k', 'v');\n"
    "log('stored ' + sys.localStorage.getItem('k'));\n"
    "cu.resetAllStats();\n";

// Without a HOME to name it by, the game has no writable path: one line says
// where the saves could not go and why, every save fails (the store lives in
// memory for the run), and nothing lands in the game's folder or in a folder
// of a fixed name under /tmp.
TEST(PlayerFolders, WithNoHomeNothingIsSavedAndOneLineSaysWhy) {
  struct Case {
    std::optional<std::string> home;
    std::string why;
  } cases[] = {
      {std::nullopt, "HOME is not set"},
      {"", "HOME is not set"},
      {"home", "HOME=\"home\" is not an absolute path"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    GameDir game;
    game.write("main.js", kSavesEverything);
    RunResult r = runGame(game, {{"HOME", c.home},
                                 {"MARROWVALE_WRITABLE_PATH", std::nullopt},
                                 {"XDG_DATA_HOME", "data"},
                                 {"MARROWVALE_CACHE_PATH", std::nullopt},
                                 {"XDG_CACHE_HOME", std::nullopt},
                                 {"MARROWVALE_STEAM", "on"}});
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_EQ(linesWith(r.err, "Marrowvale: the writable path"),
              std::vector<std::string>{"Marrowvale: the writable path $HOME/.local/share/marrowvale/ cannot be "
                                       "used (" + c.why + "); local storage and achievements will not be saved"})
        << r.err;
    EXPECT_EQ(linesWith(r.err, "Marrowvale: the cache path $HOME/.cache/marrowvale/ cannot be used (" + c.why + ")")
                  .size(),
              1u)
        << r.err;
    for (const char* line : {"script: writable \"\"", "script: save false", "script: renamed false",
                             "script: removed false", "script: folder false", "script: shot false", "script: updates \"\"",
                             "script: stored v"}) {
      EXPECT_EQ(linesWith(r.err, line).size(), 1u) << line << "\n" << r.err;
    }
    for (const char* line : {"FileUtils: cannot write save.plist: the game has no writable path",
                             "FileUtils: cannot rename main.js: the game has no writable path",
                             "FileUtils: cannot remove main.js: the game has no writable path",
                             "FileUtils: cannot write slots: the game has no writable path",
                             "RenderTexture::saveToFile: cannot save shot.png: the game has no writable path"}) {
      EXPECT_EQ(linesWith(r.out, line).size(), 1u) << line << "\n" << r.out;
    }
    std::set<std::string> left;
    for (const auto& entry : fs::recursive_directory_iterator(game.path())) {
      left.insert(fs::relative(entry.path(), game.path()).string());
    }
    EXPECT_EQ(left, (std::set<std::string>{"main.js", ".stdout", ".stderr"}));
  }
}

// The folder the game used to fall back to, made first by another user for
// all to write: the game never writes there.
TEST(PlayerFolders, AnotherUsersFolderUnderTmpIsNeverUsed) {
  const fs::path shared = "/tmp/.local/share/marrowvale";
  if (::geteuid() != 0) GTEST_SKIP() << "making a folder of another user needs root";
  if (fs::exists(shared)) GTEST_SKIP() << shared << " is there already";
  std::vector<fs::path> made;
  for (fs::path folder : {fs::path("/tmp/.local"), fs::path("/tmp/.local/share"), shared}) {
    if (fs::exists(folder)) continue;
    ASSERT_TRUE(fs::create_directory(folder));
    made.push_back(folder);
  }
  fs::permissions(shared, fs::perms(0777));
  ASSERT_EQ(::chown(shared.c_str(), 4242, 4242), 0);
  GameDir game;
  game.write("main.js", kSavesEverything);
  RunResult r = runGame(game, {{"HOME", std::nullopt},
                               {"MARROWVALE_WRITABLE_PATH", std::nullopt},
                               {"XDG_DATA_HOME", std::nullopt},
                               {"MARROWVALE_STEAM", "on"}});
  EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
  EXPECT_TRUE(fs::is_empty(shared)) << "the game wrote into another user's folder";
  for (auto it = made.rbegin(); it != made.rend(); ++it) {
    std::error_code ec;
    fs::remove_all(*it, ec);
  }
}

}  // namespace
