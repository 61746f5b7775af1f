// The game with a FIFO or a directory under the names its platform reads:
// the cursor, the Steam stand-in's achievements, and files its scripts load
// through the engine. A FIFO with no writer used to hold the game for ever;
// now each is refused as a missing or unreadable file is, the game runs to
// its end, and the Steam file is left as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/fifo_guard.h"
#include "support/game_run.h"

namespace {

namespace fs = std::filesystem;
using namespace gametest;

// Ends the game itself once the asynchronous load has answered.
constexpr char kMain[] =
    "var files = cc.FileUtils.getInstance();\n"
    "var cache = cc.Director.getInstance().getTextureCache();\n"
    "cu.resetAllStats();\n"
    "log('text [' + files.getStringFromFile('special.txt') + ']');\n"
    "log('exists ' + files.isFileExist('special.txt'));\n"
    "log('image ' + cache.addImage('special.png'));\n"
    "log('map ' + cc.TMXTiledMap.create('special.tmx'));\n"
    "log('manifest ' + new cc.AssetsManager('special.manifest', 'am').getLocalManifest().isLoaded());\n"
    "cache.addImageAsync('special.png', function (t) {\n"
    "  log('async image ' + t);\n"
    "  cc.Director.getInstance().end();\n"
    "});\n";

TEST(SpecialFiles, TheGameRunsToItsEndAndTheSteamFileIsKept) {
  for (const char* kind : {"FIFO", "directory"}) {
    SCOPED_TRACE(kind);
    GameDir game;
    game.write("main.js", kMain);
    fs::create_directories(game.path() / "writable");
    const fs::path stats = game.path() / "writable" / "steam_stats.txt";
    for (const fs::path& path : {game.path() / "cursor.cur", stats, game.path() / "special.txt",
                                 game.path() / "special.png", game.path() / "special.tmx",
                                 game.path() / "special.manifest"}) {
      if (kind == std::string("FIFO")) {
        ASSERT_TRUE(mvtest::makeFifo(path)) << path;
      } else {
        fs::create_directory(path);
      }
    }

    // runGame kills a game that does not end: a hang fails here, not the run.
    RunResult r = runGame(game, {{"MARROWVALE_STEAM", "on"}}, 1000000);
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    for (const char* line : {"trace: cursor-load cursor.cur missing", "script: text []", "script: exists false",
                             "script: image null", "script: map null", "script: manifest false",
                             "script: async image null"}) {
      EXPECT_EQ(linesWith(r.err, line).size(), 1u) << line << "\n" << r.err;
    }
    // Each load that could not read its file says so once: the image twice,
    // as it is loaded twice.
    struct Said {
      std::string line;
      size_t times;
    } said[] = {
        {"TMX: cannot read special.tmx: not a regular file", 1},
        {"Manifest: cannot read special.manifest: not a regular file", 1},
        {"Image: cannot read special.png: not a regular file", 2},
        {"steam: cannot read " + stats.string() +
             ": not a regular file; it is left as it is and no achievement is stored",
         1},
    };
    for (const Said& s : said) EXPECT_EQ(linesWith(r.out, s.line).size(), s.times) << s.line << "\n" << r.out;
    EXPECT_EQ(fs::status(stats).type(),
              kind == std::string("FIFO") ? fs::file_type::fifo : fs::file_type::directory)
        << "the reset did not replace it";
  }
}

}  // namespace
