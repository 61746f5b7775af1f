// The real executable in a temporary game folder: start-up, scripts, restart.
#include <gtest/gtest.h>

#include "support/game_run.h"

using namespace gametest;

namespace {

// Launches the game on small scripts written into a temporary folder and reads what happened from
// its exit code, stdout and stderr. Steps the program traces and lines the scripts log both arrive
// on stderr, so one text shows how native start-up and scripts interleave. Order is checked by
// searching that text forward from the last match, and repetition by counting matching lines.
// Environment switches stand in for the screen, the trip to the background and the writable
// folder, and an optional last argument to runGame sets the number of frames.
const char* kBoot = "log('boot ran');\n";

TEST(Startup, LaunchStepsRunInOrder) {
  GameDir game;
  game.write("script/jsb_boot.js", kBoot);
  game.write("main.js", "log('main ran');\n");
  game.write("cursor.cur", "cursor bytes");
  RunResult r = runGame(game, {{"MARROWVALE_SCREEN_HEIGHT", "1080"}});
  ASSERT_EQ(r.exitCode, 0) << r.out << r.err;

  // The boot script runs before the engine is traced as installed and main.js after it, so the two
  // script lines stand on either side of that trace. The window side follows from the height given
  // above: 1080 * 0.9 = 972.
  const char* order[] = {
      "trace: gl-attrs 8 8 8 8 24 8",
      "trace: texture-key-part 0", "trace: texture-key-part 1",
      "trace: texture-key-part 2", "trace: texture-key-part 3",
      "trace: window-create Marrowvale 972x972 zoom 1",
      "trace: cursor-load cursor.cur ok",
      "trace: cursor-set ok",
      "trace: cursor-show 1",
      "trace: animation-interval 0.0166666",
      "script: boot ran",
      "trace: script-engine-installed",
      "script: main ran",
  };
  // The position found for one step is where the search for the next begins. A step that is
  // present but too early is therefore not found, and fails just as a missing one does.
  size_t at = 0;
  for (const char* step : order) {
    at = after(r.err, step, at);
    ASSERT_NE(at, std::string::npos) << "missing or out of order: " << step << "\n" << r.err;
  }
}

TEST(Startup, WindowSideIsNineTenthsOfTheScreenHeightUnrounded) {
  GameDir game;
  game.write("main.js", "");
  // 768 * 0.9 = 691.2 leaves a fraction, which 1080 does not, so rounding to 691 would show here.
  RunResult r = runGame(game, {{"MARROWVALE_SCREEN_HEIGHT", "768"}});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_NE(r.err.find("trace: window-create Marrowvale 691.2x691.2 zoom 1"), std::string::npos)
      << r.err;
}

TEST(Startup, MissingCursorFileLeavesTheCursorUnchanged) {
  GameDir game;
  game.write("main.js", "");
  RunResult r = runGame(game);
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_NE(r.err.find("trace: cursor-load cursor.cur missing"), std::string::npos) << r.err;
  // With no file loaded there must be no attempt to set a cursor at all, not merely a failed one.
  EXPECT_TRUE(linesWith(r.err, "trace: cursor-set").empty()) << r.err;
}

TEST(Startup, MissingScriptsDoNotStopTheLaunch) {
  GameDir game;
  RunResult r = runGame(game);
  EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
  // This trace normally comes between the two scripts, so finding it shows that the launch got
  // past the missing boot script.
  EXPECT_NE(r.err.find("trace: script-engine-installed"), std::string::npos);
}

TEST(Startup, ScriptThatCannotBeOpenedIsReportedByItsNameAndTheLaunchGoesOn) {
  struct Case {
    const char* present;
    const char* presentText;
    const char* ran;
    // Each case provides one of the two start scripts and leaves out the other, so both places in
    // the launch are covered.
    const char* missing;
  } cases[] = {
      {"script/jsb_boot.js", kBoot, "script: boot ran", "main.js"},
      {"main.js", "log('main ran');\n", "script: main ran", "script/jsb_boot.js"},
  };
  for (const Case& c : cases) {
    GameDir game;
    game.write(c.present, c.presentText);
    RunResult r = runGame(game);
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_NE(r.err.find(c.ran), std::string::npos) << r.err;
    EXPECT_EQ(linesWith(r.err, "can't open").size(), 1u) << r.err;
    EXPECT_NE(r.err.find(std::string("script: <no filename=\"filename\">:0:Error: can't open ") +
                         c.missing + ": No such file or directory\n"),
              std::string::npos)
        << r.err;
  }
}

// The values fail in different ways: below the range (0, -1), no number (abc, two, yes, empty),
// trailing text (12x), or a notation other than plain digits (1e3). Others sit just past an edge:
// 1000001 is one above the greatest height, 4294967296 is 2^32, 18446744073709551616 is 2^64 and
// 2147483648 is 2^31. The twenty nines do not fit in 64 bits, so a parser that wraps or clamps
// would be caught.
TEST(Startup, BadNumericSwitchIsRefusedBeforeAnythingRuns) {
  struct Case {
    const char* name;
    const char* value;
    const char* shown;
  } cases[] = {
      {"MARROWVALE_FRAMES", "0", "\"0\""},
      {"MARROWVALE_FRAMES", "-1", "\"-1\""},
      {"MARROWVALE_FRAMES", "abc", "\"abc\""},
      {"MARROWVALE_FRAMES", "12x", "\"12x\""},
      {"MARROWVALE_FRAMES", "", "\"\""},
      {"MARROWVALE_FRAMES", "99999999999999999999", "\"99999999999999999999\""},
      {"MARROWVALE_SCREEN_HEIGHT", "0", "\"0\""},
      {"MARROWVALE_SCREEN_HEIGHT", "1000001", "\"1000001\""},
      {"MARROWVALE_BACKGROUND_AT", "0", "\"0\""},
      {"MARROWVALE_FOREGROUND_AT", "two", "\"two\""},
      {"MARROWVALE_STEAM_LOGGED_ON", "yes", "\"yes\""},
      {"MARROWVALE_STEAM_APP_ID", "4294967296", "\"4294967296\""},
      {"MARROWVALE_STEAM_ID", "-1", "\"-1\""},
      {"MARROWVALE_STEAM_ID", "18446744073709551616", "\"18446744073709551616\""},
      {"MARROWVALE_STEAM_STATS_RESULT", "2147483648", "\"2147483648\""},
      {"MARROWVALE_STEAM_STATS_GAME_ID", "1e3", "\"1e3\""},
  };
  GameDir game;
  game.write("main.js", "log('main ran');\n");
  for (const Case& c : cases) {
    RunResult r = runGame(game, {{c.name, std::string(c.value)}});
    const std::string where = std::string(c.name) + "=" + c.value;
    EXPECT_EQ(r.exitCode, 2) << where << "\n" << r.err;
    // rfind with position 0 matches only at the very start, so the refusal must be the first thing
    // on stderr, with the value quoted as it was given.
    EXPECT_EQ(r.err.rfind(std::string("Marrowvale: ") + c.name + "=" + c.shown +
                              " is not valid: expected a whole number from ",
                          0),
              0u)
        << where << "\n" << r.err;
    // main.js would log if it ran, but the launch steps trace before it. No trace therefore means
    // that the refusal came before the window and the engine.
    EXPECT_EQ(r.err.find("trace: "), std::string::npos) << where << ": something ran\n" << r.err;
    EXPECT_EQ(r.out, "") << where;
  }
}

TEST(Startup, EveryNumericSwitchAtTheEdgesOfItsRangeIsTaken) {
  GameDir game;
  game.write("main.js", "log('main ran');\n");
  // These are the accepted neighbours of the refused values: 1000000 for the height, 2^64 - 1 for
  // the 64-bit ids and -2^31 for the signed result. The background frame is 2^63 - 1, far beyond
  // the single frame run here, and "+1" shows that a leading plus sign is allowed.
  RunResult r = runGame(game,
                        {{"MARROWVALE_SCREEN_HEIGHT", "1000000"},
                         {"MARROWVALE_BACKGROUND_AT", "9223372036854775807"},
                         {"MARROWVALE_FOREGROUND_AT", "+1"},
                         {"MARROWVALE_STEAM", "on"},
                         {"MARROWVALE_STEAM_LOGGED_ON", "0"},
                         {"MARROWVALE_STEAM_APP_ID", "0"},
                         {"MARROWVALE_STEAM_ID", "18446744073709551615"},
                         {"MARROWVALE_STEAM_STATS_RESULT", "-2147483648"},
                         {"MARROWVALE_STEAM_STATS_GAME_ID", "18446744073709551615"}},
                        1);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.err.find("script: main ran"), std::string::npos) << r.err;
}

TEST(Startup, UnusableWritablePathIsReportedOnceAndTheGameRuns) {
  GameDir game;
  game.write("a-file", "not a folder");
  // main.js asks for a restart whenever it runs, so the launch code is passed several times in one
  // process. Only then does a count of one report below mean anything.
  game.write("main.js", "log('main ran');\n__restartVM();\n");
  // The first path is itself a regular file and the second has one as its parent; both give
  // ENOTDIR. The reason under /sys depends on the system, so it is left open.
  struct Case {
    std::string path;
    const char* reason;  // null: any
  } cases[] = {
      {(game.path() / "a-file").string(), "Not a directory"},
      {(game.path() / "a-file" / "below").string(), "Not a directory"},
      // Not even root may make a folder here.
      {"/sys/marrowvale-writable", nullptr},
  };
  for (const Case& c : cases) {
    // Systems without /sys could let the folder be made or fail in another way, so the case is
    // skipped there.
    if (c.path.rfind("/sys/", 0) == 0 && !fs::is_directory("/sys")) continue;
    RunResult r = runGame(game, {{"MARROWVALE_WRITABLE_PATH", c.path}});
    EXPECT_EQ(r.exitCode, 0) << c.path << "\n" << r.err;
    EXPECT_GE(linesWith(r.err, "script: main ran").size(), 2u) << "restarts ran too\n" << r.err;
    auto reports = linesWith(r.err, "Marrowvale: the writable path ");
    ASSERT_EQ(reports.size(), 1u) << c.path << "\n" << r.err;
    // The program shows the path with a slash added. With a null reason the expected text stops at
    // the opening bracket, and the later check for "); local storage" covers the end of the line.
    const std::string expected = "Marrowvale: the writable path " + c.path + "/ cannot be used (" +
                                 (c.reason ? c.reason : "");
    EXPECT_EQ(reports[0].rfind(expected, 0), 0u) << reports[0];
    EXPECT_NE(reports[0].find("); local storage and achievements will not be saved"), std::string::npos)
        << reports[0];
  }
  // A run with the usual writable path is the counterpart: no complaint, and the folder exists
  // afterwards.
  RunResult fine = runGame(game);
  EXPECT_TRUE(linesWith(fine.err, "writable path").empty()) << fine.err;
  EXPECT_TRUE(fs::is_directory(game.path() / "writable")) << "the writable path is made at start";
}

TEST(Startup, FailingScriptLogsAndReportsThroughTheHost) {
  GameDir game;
  game.write("main.js", "log('before');\nnull.boom;\nlog('after');\n");
  RunResult r = runGame(game);
  EXPECT_EQ(r.exitCode, 0);
  // The failure is expected in two places: the host's failed check on stdout, and the script error
  // with full path and line on stderr.
  EXPECT_NE(r.out.find("(evaluatedOK == JS_FALSE)"), std::string::npos) << r.out;
  EXPECT_NE(r.err.find("script: before"), std::string::npos);
  EXPECT_EQ(r.err.find("script: after"), std::string::npos);
  std::string where = (game.path() / "main.js").string() + ":2:TypeError";
  EXPECT_NE(r.err.find("script: " + where), std::string::npos) << r.err;
}

TEST(Startup, CompileErrorIsReportedAndTheLaunchGoesOn) {
  GameDir game;
  // The text fails to parse, so none of it runs, unlike a script that throws halfway. main.js must
  // still get its turn.
  game.write("script/jsb_boot.js", "this is not javascript;\n");
  game.write("main.js", "log('main still ran');\n");
  RunResult r = runGame(game);
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_NE(r.err.find("SyntaxError"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("script: main still ran"), std::string::npos) << r.err;
}

// The return from the background resumes what the background paused, and
// only that: a sound the game paused itself, before the trip or in its
// "game_on_show", stays paused. Effect 1 plays; the game paused effect 2.
TEST(Startup, TheReturnFromTheBackgroundResumesWhatTheBackgroundPaused) {
  // Playing order fixes the effect numbers used below: rain.wav is 1 and wind.wav is 2.
  // pauseEffect takes the number straight from playEffect, so wind is paused from the start in
  // each case.
  const std::string start =
      "var audio = cc.AudioEngine.getInstance();\n"
      "var director = cc.Director.getInstance();\n"
      "var scene = new cc.Scene();\n"
      "director.runWithScene(scene);\n"
      "audio.playMusic('theme.ogg', true);\n"
      "audio.playEffect('rain.wav', true);\n"
      "audio.pauseEffect(audio.playEffect('wind.wav', true));\n";
  // The first frame back, then the game's own resume.
  const std::string back =
      "scene.scheduleOnce(function () {\n"
      "  log('back: music ' + audio.isMusicPlaying());\n"
      "  audio.resumeMusic();\n"
      "  log('resumed by the game: music ' + audio.isMusicPlaying());\n"
      "}, 0);\n";
  // In the second case the music is already paused when the background comes, so only effect 1 may
  // resume. In the third the listener pauses both while "game_on_show" is being delivered, so the
  // return must honour pauses made that late and resume neither.
  struct Case {
    const char* what;
    const char* game;  // what the game does besides
    bool musicResumed, effectResumed;
  } cases[] = {
      {"playing before: playing after", "", true, true},
      {"the music paused by the game before", "audio.pauseMusic();\n", false, true},
      {"paused again in game_on_show",
       "director.getEventDispatcher().addCustomListener('game_on_show', function () {\n"
       "  audio.pauseMusic();\n"
       "  audio.pauseEffect(1);\n"
       "});\n",
       false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameDir game;
    game.write("main.js", start + c.game + back);
    // The trip lasts from frame 2 to frame 3 of five, which leaves frames after the return for the
    // scheduled function to run.
    RunResult r = runGame(game, {{"MARROWVALE_BACKGROUND_AT", "2"}, {"MARROWVALE_FOREGROUND_AT", "3"}}, 5);
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    std::vector<std::string> order = {
        "trace: animation-stop",  "trace: custom-event game_on_hide", "trace: audio pause-music",
        "trace: audio pause-all-effects", "trace: animation-start", "trace: custom-event game_on_show",
    };
    // Resumes are added only where one is expected, because the loop fails on any step it cannot
    // find. Their absence in the other cases is checked separately below.
    if (c.musicResumed) order.push_back("trace: audio resume-music");
    if (c.effectResumed) order.push_back("trace: audio resume-effect 1\n");
    size_t at = 0;
    for (const std::string& step : order) {
      at = after(r.err, step, at);
      ASSERT_NE(at, std::string::npos) << "missing or out of order: " << step << "\n" << r.err;
    }
    // From the event to the game's first frame back, where it resumes the music itself.
    const size_t shown = r.err.find("trace: custom-event game_on_show");
    // The cut ends at the game's own first log line. Without that end, the resumeMusic call made
    // by the script itself would count as a resume by the return.
    const std::string onReturn = r.err.substr(shown, r.err.find("script: back:") - shown);
    EXPECT_EQ(onReturn.find("trace: audio resume-music") != std::string::npos, c.musicResumed) << r.err;
    EXPECT_EQ(onReturn.find("trace: audio resume-effect 1\n") != std::string::npos, c.effectResumed)
        << r.err;
    EXPECT_EQ(onReturn.find("trace: audio resume-effect 2"), std::string::npos) << r.err;
    // Resuming all effects at once would also wake effect 2, which the game had paused.
    EXPECT_EQ(onReturn.find("trace: audio resume-all-effects"), std::string::npos) << r.err;
    EXPECT_EQ(linesWith(r.err, std::string("script: back: music ") + (c.musicResumed ? "true" : "false")).size(),
              1u)
        << r.err;
    EXPECT_EQ(linesWith(r.err, "script: resumed by the game: music true").size(), 1u) << r.err;
  }
}

TEST(Startup, RequireRunsTheFileEachTime) {
  GameDir game;
  // The file counts its own runs in a global: 1 at first, then 2 and 3. A require that ran a file
  // once and remembered it would leave the count at 1.
  game.write("lib/count.js", "var runs = (typeof runs === 'number') ? runs + 1 : 1;\n");
  game.write("main.js",
             "require('lib/count.js'); require('lib/count.js'); require('lib/count.js');\n"
             "log('runs=' + runs);\n");
  RunResult r = runGame(game);
  EXPECT_NE(r.err.find("script: runs=3"), std::string::npos) << r.err;
}

TEST(Startup, RestartingTheRuntimeGivesFreshGlobalsEveryTime) {
  GameDir game;
  game.write("script/jsb_boot.js", "log('boot');\n");
  // The var declaration is hoisted, so reading leftover on the first line is legal and gives
  // undefined unless an old global survived. The marker does the same for the __jsc__ object,
  // which a restart could otherwise carry over.
  game.write("main.js",
             "log('main: leftover=' + typeof leftover + ' jsc=' + typeof __jsc__.marker);\n"
             "var leftover = 1; __jsc__.marker = 1;\n"
             "__restartVM();\n");
  RunResult r = runGame(game, {}, 5);
  ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
  auto mains = linesWith(r.err, "script: main:");
  // One launch plus a restart at the end of each of the five frames.
  ASSERT_EQ(mains.size(), 6u) << r.err;
  // Each line is compared whole, so a value left over at any of the six launches fails.
  for (auto& line : mains) EXPECT_EQ(line, "script: main: leftover=undefined jsc=undefined");
  // The window is made once; the texture key and frame rate at every launch.
  EXPECT_EQ(linesWith(r.err, "trace: window-create").size(), 1u);
  EXPECT_EQ(linesWith(r.err, "trace: cursor-load").size(), 1u);
  EXPECT_EQ(linesWith(r.err, "trace: texture-key-part 0").size(), 6u);
  EXPECT_EQ(linesWith(r.err, "trace: animation-interval").size(), 6u);
}

TEST(Startup, RestartWithArgumentsIsRefusedWithTheLoggedForm) {
  GameDir game;
  game.write("main.js",
             "try { __restartVM(1); } catch (e) { log('caught: ' + e.message); }\n");
  // The second frame gives a wrongly accepted restart time to happen; it would show as a second
  // "texture-key-part 0".
  RunResult r = runGame(game, {}, 2);
  EXPECT_EQ(linesWith(r.err, "trace: texture-key-part 0").size(), 1u) << "no restart expected";
  EXPECT_NE(r.err.find("script: caught: Invalid number of arguments in JSB_core_restartVM"),
            std::string::npos)
      << r.err;
  // The expected text stops before the line number, so edits to the host file do not break this
  // check.
  EXPECT_NE(r.out.find("jsb: ERROR: File host/host_globals.cpp: Line: "), std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("Function: JSB_core_restartVM"), std::string::npos);
}

TEST(Startup, PromiseReactionsRunOnTheNextFrame) {
  GameDir game;
  game.write("main.js", "Promise.resolve(7).then(function (v) { log('then ' + v); });\n");
  // Reactions do not run inside the script that queues them, so the run gets a second frame. The
  // log line is accepted anywhere in those two frames.
  RunResult r = runGame(game, {}, 2);
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_NE(r.err.find("script: then 7"), std::string::npos) << r.err;
}

}  // namespace
