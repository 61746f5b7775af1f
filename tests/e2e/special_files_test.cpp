// Scripts whose names the player's disk holds as something other than a
// regular file: a FIFO (whose open waits for a writer for ever) or a folder.
// Each answers as a file that cannot be opened, or as no bytecode; none may
// hold the start. The runs are killed after a generous guard, so a loader
// that blocks fails the test instead of hanging the suite.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "support/game_run.h"

using namespace gametest;

namespace {

// Runs the real game binary and the bytecode writer over temporary folders in which some script
// name is a FIFO or a folder, and judges each run by its exit code and error text. Each case
// starts from a fresh GameDir: ordinary scripts go in with write, makeSpecial takes the name under
// test, and then a child process is started with the guard time as its limit. The loops repeat
// each case for both kinds, since the two fail in different ways and only the reason text may
// differ between them.
constexpr int kGuardSeconds = 30;

enum class Special { Fifo, Folder };

// The name must still be free, because mkfifo fails with EEXIST on one that is taken. ASSERT_EQ
// needs a void function and returns only from this helper, not from the calling test.
void makeSpecial(const GameDir& game, const std::string& relative, Special kind) {
  fs::path p = game.path() / relative;
  // mkfifo makes no folders, so "lib/special.js" needs "lib" made first.
  fs::create_directories(p.parent_path());
  if (kind == Special::Fifo) {
    ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0) << p;
  } else {
    fs::create_directories(p);
  }
}

const char* nameOf(Special kind) { return kind == Special::Fifo ? "a FIFO" : "a folder"; }
// What "can't open <name>: <reason>" says for each.
const char* reasonOf(Special kind) {
  // "Is a directory" is the system's text for EISDIR; the FIFO's reason is no errno text.
  return kind == Special::Fifo ? "not a regular file" : "Is a directory";
}

RunResult runGuarded(const GameDir& game) {
  EnvList env = {{"MARROWVALE_FRAMES", "2"},
                 {"MARROWVALE_SCRIPT_LOG", "1"},
                 {"MARROWVALE_WRITABLE_PATH", (game.path() / "writable").string()},
                 {"MARROWVALE_STEAM", "off"}};
  return runProgram(gameBinary(), {}, game.path(), env, kGuardSeconds);
}

TEST(SpecialFiles, StartScriptThatIsNoRegularFileIsReportedAsOneThatCannotBeOpened) {
  struct Case {
    const char* special;
    const char* other;
    const char* otherText;
    const char* otherRan;
  } cases[] = {
      {"main.js", "script/jsb_boot.js", "log('boot ran');\n", "script: boot ran"},
      {"script/jsb_boot.js", "main.js", "log('main ran');\n", "script: main ran"},
  };
  for (Special kind : {Special::Fifo, Special::Folder}) {
    for (const Case& c : cases) {
      const std::string what = std::string(c.special) + " is " + nameOf(kind);
      GameDir game;
      game.write(c.other, c.otherText);
      makeSpecial(game, c.special, kind);
      RunResult r = runGuarded(game);
      EXPECT_EQ(r.exitCode, 0) << what << "\n" << r.out << r.err;
      EXPECT_NE(r.err.find(c.otherRan), std::string::npos) << what << "\n" << r.err;
      // Exactly one line shows that the healthy script of the pair is not reported too.
      EXPECT_EQ(linesWith(r.err, "can't open").size(), 1u) << what << "\n" << r.err;
      // The closing newline pins the end of the reason, so extra words after it would fail.
      EXPECT_NE(r.err.find(std::string("Error: can't open ") + c.special + ": " + reasonOf(kind) +
                           "\n"),
                std::string::npos)
          << what << "\n" << r.err;
    }
  }
}

TEST(SpecialFiles, BytecodeThatIsNoRegularFileCountsAsNoneAndTheTextRuns) {
  for (Special kind : {Special::Fifo, Special::Folder}) {
    GameDir game;
    game.write("script/jsb_boot.js", "log('boot text ran');\n");
    game.write("main.js", "log('main text ran');\n");
    makeSpecial(game, "script/jsb_boot.jsc", kind);
    makeSpecial(game, "main.jsc", kind);
    RunResult r = runGuarded(game);
    EXPECT_EQ(r.exitCode, 0) << nameOf(kind) << "\n" << r.out << r.err;
    EXPECT_NE(r.err.find("script: boot text ran"), std::string::npos) << nameOf(kind) << r.err;
    EXPECT_NE(r.err.find("script: main text ran"), std::string::npos) << nameOf(kind) << r.err;
    // Falling back from the bytecode to the text has to be silent.
    EXPECT_TRUE(linesWith(r.err, "can't open").empty()) << nameOf(kind) << "\n" << r.err;
  }
}

TEST(SpecialFiles, RequireOfSomethingThatIsNoRegularFileBehavesAsAFileThatCannotBeOpened) {
  for (Special kind : {Special::Fifo, Special::Folder}) {
    GameDir game;
    makeSpecial(game, "lib/special.js", kind);
    makeSpecial(game, "lib/texted.jsc", kind);
    game.write("lib/texted.js", "log('texted ran');\n");
    // The failed require ends main.js, as a missing file does.
    game.write("main.js",
               "require('lib/texted.js');\n"
               "require('lib/special.js');\n"
               "log('after the require');\n");
    RunResult r = runGuarded(game);
    EXPECT_EQ(r.exitCode, 0) << nameOf(kind) << "\n" << r.out << r.err;
    EXPECT_NE(r.err.find("script: texted ran"), std::string::npos) << nameOf(kind) << r.err;
    EXPECT_NE(r.err.find(std::string("main.js:2:Error: can't open lib/special.js: ") +
                         reasonOf(kind) + "\n"),
              std::string::npos)
        << nameOf(kind) << "\n" << r.err;
    EXPECT_EQ(r.err.find("script: after the require"), std::string::npos) << r.err;
  }
}

TEST(SpecialFiles, JscWriterRefusesAnInputThatIsNoRegularFile) {
  for (Special kind : {Special::Fifo, Special::Folder}) {
    GameDir game;
    makeSpecial(game, "in.js", kind);
    // Both arguments are relative, so the game folder has to be the working folder.
    RunResult r = runProgram(jscWriter(), {"in.js", "out.jsc"}, game.path(), {}, kGuardSeconds);
    EXPECT_EQ(r.exitCode, 1) << nameOf(kind) << "\n" << r.err;
    // The whole error text is compared, and it is the same for both kinds: a folder gets no "Is a
    // directory" here, unlike in reasonOf.
    EXPECT_EQ(r.err, "cannot read in.js: not a regular file\n") << nameOf(kind);
    EXPECT_FALSE(fs::exists(game.path() / "out.jsc"));
  }
}

}  // namespace
