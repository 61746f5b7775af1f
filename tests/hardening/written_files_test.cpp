// The game with a FIFO, a symbolic link or a folder under the names it
// writes, and a FIFO named as the store's journal beside its save. Each FIFO
// used to hold the game for ever with no line, and a link made it write into
// the file the link points to. Now the game runs to its end: the store fails
// to open with the reason, the names it writes are replaced whole, a folder
// is refused with one line, and nothing else is touched.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/file_writer.h"
#include "support/fifo_guard.h"
#include "support/game_run.h"

namespace {

namespace fs = std::filesystem;
using namespace gametest;

constexpr char kFirstSave[] =
    "sys.localStorage.setItem('k', 'old');\n"
    "log('saved');\n";

constexpr char kWritingMain[] =
    "var files = cc.FileUtils.getInstance();\n"
    "var w = files.getWritablePath();\n"
    "try { log('store ' + sys.localStorage.getItem('k')); } catch (e) { log(e.message); }\n"
    "log('fifo ' + files.writeToFile({k: 'new'}, w + 'fifo.txt'));\n"
    "log('link ' + files.writeToFile({k: 'new'}, w + 'link.txt'));\n"
    "log('folder ' + files.writeToFile({k: 'new'}, w + 'folder.txt'));\n"
    "cu.resetAllStats();\n"
    "log('steam ' + files.isFileExist(w + 'steam_stats.txt'));\n";

TEST(WrittenFiles, TheGameRunsToItsEndWhateverStandsUnderTheNamesItWrites) {
  GameDir game;
  const fs::path writable = game.path() / "writable";
  game.write("main.js", kFirstSave);
  RunResult first = runGame(game);
  ASSERT_EQ(linesWith(first.err, "script: saved").size(), 1u) << first.out << first.err;

  game.write("main.js", kWritingMain);
  game.write("outside.txt", "the player's other file");
  for (const char* fifo : {"jsb.sqlite-journal", "fifo.txt", "steam_stats.txt.tmp"}) {
    ASSERT_TRUE(mvtest::makeFifo(writable / fifo)) << fifo;
  }
  fs::create_symlink("../outside.txt", writable / "link.txt");
  fs::create_directory(writable / "folder.txt");

  // runGame kills a game that does not end: a hang fails here, not the run.
  RunResult r = runGame(game, {{"MARROWVALE_STEAM", "on"}});
  EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
  for (const char* line :
       {"script: getItem: could not read: jsb.sqlite-journal is not a regular file",
        "script: fifo true", "script: link true", "script: folder false", "script: steam true"}) {
    EXPECT_EQ(linesWith(r.err, line).size(), 1u) << line << "\n" << r.err;
  }
  // The store is tried at the start and again at the script's use: one line for the one cause.
  const std::string storeLine = "localStorage: cannot open " + (writable / "jsb.sqlite").string() +
                                ": jsb.sqlite-journal is not a regular file";
  EXPECT_EQ(linesWith(r.out, storeLine).size(), 1u) << r.out;
  const std::string folderLine =
      "FileUtils: cannot write " + (writable / "folder.txt").string() + ": Is a directory";
  EXPECT_EQ(linesWith(r.out, folderLine).size(), 1u) << r.out;
  EXPECT_EQ(readFile(game.path() / "outside.txt"), "the player's other file");
  for (const char* written : {"fifo.txt", "link.txt", "steam_stats.txt"}) {
    EXPECT_EQ(fs::symlink_status(writable / written).type(), fs::file_type::regular) << written;
  }
  EXPECT_NE(readFile(writable / "link.txt").find("<string>new</string>"), std::string::npos);
  for (const char* kept : {"jsb.sqlite-journal", "steam_stats.txt.tmp"}) {
    EXPECT_EQ(fs::symlink_status(writable / kept).type(), fs::file_type::fifo) << kept << " was left";
  }
}

// A game killed between a write's new file and its rename left it beside the
// name for good. The next game's write of that name removes it; files that
// only look alike stay.
TEST(WrittenFiles, AWriteRemovesWhatWritesOfItsNameKilledBeforeTheirRenameLeft) {
  GameDir game;
  const fs::path writable = game.path() / "writable";
  game.write("main.js",
             "var files = cc.FileUtils.getInstance();\n"
             "var w = files.getWritablePath();\n"
             "log('save ' + files.writeToFile({k: 'saved'}, w + 'save.plist'));\n"
             "cu.resetAllStats();\n");
  const fs::path left[] = {mv::newFileNameOf((writable / "save.plist").string(), "Ab12Cd"),
                           mv::newFileNameOf((writable / "save.plist").string(), "zz99zz"),
                           mv::newFileNameOf((writable / "steam_stats.txt").string(), "Qw3rTy")};
  // The last four are a player's backups that a write once took for its own.
  const char* alike[] = {"save.plist.tmp",    "save.plist.backup", "save.plist.ABCDEFG", "other.plist.Ab12Cd",
                         "save.plist.bak022", "save.plist.bak862", "save.plist.slot67",  "save.plist.310423"};
  fs::create_directories(writable);
  for (const fs::path& path : left) game.write(fs::relative(path, game.path()).string(), std::string(100 * 1024, 'x'));
  for (const char* name : alike) game.write(std::string("writable/") + name, "the player's");

  RunResult r = runGame(game, {{"MARROWVALE_STEAM", "on"}});
  EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
  EXPECT_EQ(linesWith(r.err, "script: save true").size(), 1u) << r.err;
  EXPECT_NE(readFile(writable / "save.plist").find("<string>saved</string>"), std::string::npos);
  EXPECT_TRUE(fs::is_regular_file(writable / "steam_stats.txt"));
  for (const fs::path& path : left) EXPECT_FALSE(fs::exists(path)) << path;
  for (const char* name : alike) EXPECT_EQ(readFile(writable / name), "the player's") << name;
}

}  // namespace
