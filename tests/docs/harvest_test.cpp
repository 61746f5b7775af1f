// The example game, examples/harvest, as README runs it (headless and
// bounded), from a data folder of each test's making. Its autopilot plays one
// round a run; a later run's title shows the best score an earlier one kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "docs/reports.h"
#include "storage/lock_holder.h"
#include "support/game_run.h"

using namespace gametest;

namespace {

constexpr const char* kGame = MV_SOURCE_DIR "/examples/harvest";

struct Round {
  int caught = -1, missed = -1, score = -1;
  double best = -1;  // a save may hold a best that is not whole
};

// The game's checkpoint lines, as standard output has them.
struct Checkpoints {
  std::vector<double> titleBests;   // "title: best so far B, rounds played R", each time
  std::vector<double> titleRounds;  // R of the same lines
  int roundsStarted = 0;
  std::vector<Round> rounds;
  // Lines that say why, each counted by its prefix (kWhy).
  int unreadSaves = 0;
  int keptInMemory = 0;
  int unsavedRounds = 0;
  std::vector<std::string> keptUnder;  // "save damaged, kept under K, ...": each K
  std::string out, err;
};

const struct {
  const char* prefix;  // followed by the reason
  int Checkpoints::*count;
} kWhy[] = {
    {"[harvest] save not read, playing on and reading it again before saving: ", &Checkpoints::unreadSaves},
    {"[harvest] rounds kept in memory, the save is not written over: ", &Checkpoints::keptInMemory},
    {"[harvest] round not saved: ", &Checkpoints::unsavedRounds},
};

Checkpoints checkpointsOf(const std::string& out) {
  static const std::regex title(R"(\[harvest\] title: best so far ([\d.e+]+), rounds played ([\d.e+]+))");
  static const std::regex over(
      R"(\[harvest\] round over: caught (\d+), missed (\d+), score (\d+), best ([\d.e+]+))");
  static const std::regex damaged(
      R"(\[harvest\] save damaged, kept under (\S+), starting from a fresh one: .+)");
  Checkpoints found;
  std::smatch m;
  for (const std::string& line : linesWith(out, "[harvest] ")) {
    if (std::regex_match(line, m, title)) {
      found.titleBests.push_back(std::stod(m[1]));
      found.titleRounds.push_back(std::stod(m[2]));
    } else if (line == "[harvest] round started") {
      ++found.roundsStarted;
    } else if (std::regex_match(line, m, over)) {
      found.rounds.push_back({std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3]), std::stod(m[4])});
    } else if (std::regex_match(line, m, damaged)) {
      found.keptUnder.push_back(m[1]);
    } else {
      const auto why = std::find_if(std::begin(kWhy), std::end(kWhy),
                                    [&](const auto& w) { return line.rfind(w.prefix, 0) == 0; });
      if (why != std::end(kWhy)) {
        ++(found.*why->count);
      } else {
        ADD_FAILURE() << "a checkpoint line of no known form: " << line;
      }
    }
  }
  return found;
}

// A copy of the game (a run leaves its output files in its folder) and its
// writable path, empty until a test or a run puts something there.
struct Harvest {
  GameDir game, data;
  Harvest() { fs::copy(kGame, game.path(), fs::copy_options::recursive); }

  // README's command (600 frames, ten seconds of game), started.
  pid_t start(const char* frames = "600") const {
    return startProgram(gameBinary(), {}, game.path(),
                        {{"MARROWVALE_FRAMES", frames},
                         {"MARROWVALE_SCRIPT_LOG", "1"},
                         {"MARROWVALE_WRITABLE_PATH", data.path().string()},
                         {"MARROWVALE_STEAM", "off"}});
  }

  // A started run to its end, and what every run must do whatever its data:
  // end with 0, report no script error, play one round, and show the title
  // before and after it.
  void finish(pid_t pid, const std::string& run, Checkpoints* found) const {
    RunResult r = waitProgram(pid, game.path());
    *found = checkpointsOf(r.out);
    found->out = r.out;
    found->err = r.err;
    ASSERT_EQ(r.exitCode, 0) << run << "\n" << r.out << r.err;
    EXPECT_EQ(docstest::joined(docstest::scriptFailures(r)), "")
        << run << " reported script errors\n" << r.out << r.err;
    ASSERT_EQ(found->roundsStarted, 1) << run << "\n" << r.out;
    ASSERT_EQ(found->rounds.size(), 1u) << run << "\n" << r.out;
    ASSERT_EQ(found->titleBests.size(), 2u) << run << "\n" << r.out;
    const Round& round = found->rounds[0];
    EXPECT_EQ(found->titleBests[1], round.best) << run << ": the title after the round shows its best";
    // A save read only at the round's end may hold a better best.
    if (found->unreadSaves == 0) {
      EXPECT_EQ(round.best, std::max(found->titleBests[0], double(round.score))) << run;
    }
    EXPECT_GE(round.best, round.score) << run;
  }

  void play(const std::string& run, Checkpoints* found) const { finish(start(), run, found); }
};

TEST(Harvest, TwoRunsFromACleanFolderEachPlayARoundAndTheSecondStartsFromTheFirstsBest) {
  Harvest harvest;
  Checkpoints runs[2];
  ASSERT_NO_FATAL_FAILURE(harvest.play("run 1", &runs[0]));
  ASSERT_NO_FATAL_FAILURE(harvest.play("run 2", &runs[1]));

  const Round& first = runs[0].rounds[0];
  EXPECT_EQ(runs[0].titleBests[0], 0) << "the data folder starts empty";
  EXPECT_EQ(runs[0].unreadSaves, 0) << "no save is not a damaged save\n" << runs[0].out;
  // A basket left where it starts catches fewer marrows than it misses.
  EXPECT_GT(first.caught, first.missed) << "the autopilot's keys moved the basket";
  EXPECT_GT(first.score, 0);
  EXPECT_EQ(runs[1].titleBests[0], first.best) << "the second run starts from the first's best";
  for (const Checkpoints& run : runs) EXPECT_EQ(run.unsavedRounds, 0) << run.out;
}

// Runs script as a game of its own, for one frame, on the data folder.
RunResult runOnData(const fs::path& data, const std::string& script) {
  GameDir game;
  game.write("script/jsb_boot.js", "");
  game.write("main.js", script);
  return runProgram(gameBinary(), {}, game.path(),
                    {{"MARROWVALE_FRAMES", "1"}, {"MARROWVALE_WRITABLE_PATH", data.string()}});
}

// text as a JSON string (the tests' texts are printable ASCII).
std::string quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

using Items = std::vector<std::pair<std::string, std::string>>;  // key, text

// Script that puts each text under its key.
std::string puttingItems(const Items& items) {
  std::string script;
  for (const auto& [key, text] : items) {
    script += "sys.localStorage.setItem(" + quoted(key) + ", " + quoted(text) + ");\n";
  }
  return script;
}

// Script that prints what the store holds under each key: itemLine's line.
std::string printingItems(const std::vector<std::string>& keys) {
  std::string script;
  for (const std::string& key : keys) {
    script += "console.log(" + quoted(key + " = ") + " + JSON.stringify(sys.localStorage.getItem(" +
              quoted(key) + ")));\n";
  }
  return script;
}

// The line printingItems has for key holding text, or nothing.
std::string itemLine(const std::string& key, const std::optional<std::string>& text) {
  return key + " = " + (text ? quoted(*text) : "null") + "\n";
}

// Puts each text under its key, as an older or broken build, or an earlier
// run, might have.
void storeItems(const fs::path& data, const Items& items) {
  RunResult r = runOnData(data, puttingItems(items));
  ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
}

// What the store holds under each key, as itemLine has it.
std::string storedItems(const fs::path& data, const std::vector<std::string>& keys) {
  RunResult r = runOnData(data, printingItems(keys));
  EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
  return r.out;
}

// A save the game cannot use costs the player neither the game nor the
// save: the first run plays from a fresh record, saying why; a store that
// cannot be read is never written over, and a damaged save's text is kept
// aside before a fresh save takes its place, which the next run reads.
TEST(Harvest, ASaveThatCannotBeUsedGivesAFreshOneAndTheRoundIsPlayed) {
  struct Case {
    const char* name;
    std::function<void(const fs::path& data)> breakIt;
    bool unread;      // the store cannot be read: a line at the start and one at the save
    bool damaged;     // the text is kept under harvest.damaged.1, with a line
    bool storeWorks;  // the round's save is kept, and the next run reads it
  };
  const std::string cutShort = R"({"best": 40, "rou)";
  const Case cases[] = {
      // SQLite's side file is not a regular file: every read and write throws.
      {"a store that cannot open",
       [](const fs::path& data) { fs::create_directories(data / "jsb.sqlite-journal"); }, true, false, false},
      {"a save that is not JSON",
       [&](const fs::path& data) { storeItems(data, {{"harvest", cutShort}}); }, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Harvest harvest;
    ASSERT_NO_FATAL_FAILURE(c.breakIt(harvest.data.path()));
    Checkpoints runs[2];
    ASSERT_NO_FATAL_FAILURE(harvest.play("run 1", &runs[0]));
    ASSERT_NO_FATAL_FAILURE(harvest.play("run 2", &runs[1]));

    EXPECT_EQ(runs[0].unreadSaves, c.unread ? 1 : 0) << runs[0].out;
    EXPECT_EQ(runs[0].keptInMemory, c.unread ? 1 : 0) << runs[0].out;
    EXPECT_EQ(runs[0].keptUnder, c.damaged ? std::vector<std::string>{"harvest.damaged.1"}
                                           : std::vector<std::string>{})
        << runs[0].out;
    EXPECT_EQ(runs[0].titleBests[0], 0) << "a save of no use counts as none";
    EXPECT_EQ(runs[0].unsavedRounds, 0) << runs[0].out;
    EXPECT_EQ(runs[1].unreadSaves, c.storeWorks ? 0 : 1) << runs[1].out;
    EXPECT_TRUE(runs[1].keptUnder.empty()) << "the fresh save replaced the damaged one\n" << runs[1].out;
    EXPECT_EQ(runs[1].titleBests[0], c.storeWorks ? runs[0].rounds[0].best : 0) << runs[1].out;
    if (c.damaged) {
      EXPECT_EQ(storedItems(harvest.data.path(), {"harvest.damaged.1"}),
                itemLine("harvest.damaged.1", cutShort));
    }
  }
}

// A save is read as the record it plainly is, whatever its form; any other
// save is kept aside, under a key no kept copy has, before a fresh save is
// written where it was. Each row runs the game's store as the game does: the
// title reads the record, a round of 90 is added and saved. The save then
// holds the record with the round, and every copy kept before is as it was.
TEST(Harvest, EverySaveIsReadAsTheRecordItHoldsOrKeptAsideUnderAKeyOfItsOwn) {
  struct Case {
    const char* name;
    std::string save;       // under "harvest"
    Items earlier;          // other items, there before
    const char* shown;      // the record the title shows
    const char* keptUnder;  // where the save's text is kept, with a line; nullptr for none
    const char* saved;      // the save after the round
  };
  const std::string cutShort = R"({"best": 40, "rou)";
  const char* fresh = R"({"best":0,"rounds":0})";
  const char* freshAndRound = R"({"best":90,"rounds":1})";
  const Case cases[] = {
      {"a record", R"({"best":120,"rounds":7})", {}, R"({"best":120,"rounds":7})", nullptr,
       R"({"best":120,"rounds":8})"},
      {"numbers written as text", R"({"best":"120","rounds":"7"})", {}, R"({"best":120,"rounds":7})", nullptr,
       R"({"best":120,"rounds":8})"},
      {"a record encoded as JSON twice", R"("{\"best\":120,\"rounds\":7}")", {}, R"({"best":120,"rounds":7})",
       nullptr, R"({"best":120,"rounds":8})"},
      {"a best that is not whole", R"({"best":120.5,"rounds":7})", {}, R"({"best":120.5,"rounds":7})", nullptr,
       R"({"best":120.5,"rounds":8})"},
      {"spaced keys, and text holding quotes", R"({ "best" : "\"120\"", "rounds" : 7 })", {},
       R"({"best":120,"rounds":7})", nullptr, R"({"best":120,"rounds":8})"},
      {"text cut short, with copies earlier runs and builds kept", cutShort,
       {{"harvest.damaged", R"({"best": 300, "rou)"}, {"harvest.damaged.1", R"({"best": 200, "r)"}}, fresh,
       "harvest.damaged.2", freshAndRound},
      // An earlier run kept it, but could not write the fresh save.
      {"text an earlier run kept already", cutShort, {{"harvest.damaged.1", cutShort}}, fresh,
       "harvest.damaged.1", freshAndRound},
      {"empty text", "", {}, fresh, "harvest.damaged.1", freshAndRound},
      {"JSON null", "null", {}, fresh, "harvest.damaged.1", freshAndRound},
      {"an array", "[120,7]", {}, fresh, "harvest.damaged.1", freshAndRound},
      {"a number", "120", {}, fresh, "harvest.damaged.1", freshAndRound},
      {"a record without its rounds", R"({"best":120})", {}, fresh, "harvest.damaged.1", freshAndRound},
      {"a record with a field more", R"({"best":120,"rounds":7,"coins":3})", {}, fresh, "harvest.damaged.1",
       freshAndRound},
      {"a count below zero", R"({"best":120,"rounds":-1})", {}, fresh, "harvest.damaged.1", freshAndRound},
      {"a count in words", R"({"best":"lots","rounds":7})", {}, fresh, "harvest.damaged.1", freshAndRound},
      {"a count past the largest number", R"({"best":1e400,"rounds":7})", {}, fresh, "harvest.damaged.1",
       freshAndRound},
      // JSON.parse keeps the last of a key named twice: no plain record.
      {"a key named twice", R"({"best":120,"rounds":7,"best":3})", {}, fresh, "harvest.damaged.1",
       freshAndRound},
      {"a key named twice, once escaped", R"({"best":120,"rounds":7,"b\u0065st":3})", {}, fresh,
       "harvest.damaged.1", freshAndRound},
      {"a key named twice in a record encoded twice", R"("{\"best\":3,\"rounds\":7,\"best\":120}")", {},
       fresh, "harvest.damaged.1", freshAndRound},
  };
  struct Row {
    const Case& c;
    std::string lines;  // what it must print
    Harvest harvest;
    pid_t pid = -1;
  };
  std::vector<std::unique_ptr<Row>> rows;
  for (const Case& c : cases) {
    Row& row = *rows.emplace_back(new Row{c, {}, {}});
    // Every key the game might write, and what each must hold after the round.
    std::map<std::string, std::optional<std::string>> want;
    for (const char* key :
         {"harvest.damaged", "harvest.damaged.1", "harvest.damaged.2", "harvest.damaged.3"}) {
      want[key] = std::nullopt;
    }
    Items items = c.earlier;
    items.emplace_back("harvest", c.save);
    for (const auto& [key, text] : items) want[key] = text;
    if (c.keptUnder) want[c.keptUnder] = c.save;
    want["harvest"] = c.saved;
    std::vector<std::string> keys;
    row.lines = "shown " + std::string(c.shown) + "\n";
    for (const auto& [key, text] : want) {
      keys.push_back(key);
      row.lines += itemLine(key, text);
    }
    const std::string script = puttingItems(items) +
                               "require(\"src/store.js\");\n"
                               "console.log(\"shown \" + JSON.stringify(store.record()));\n"
                               "store.addRound(90);\n" +
                               printingItems(keys);
    row.harvest.game.write("main.js", script);
  }
  // Each row has a store of its own: they run side by side.
  for (auto& row : rows) row->pid = row->harvest.start("1");
  for (auto& row : rows) {
    const Case& c = row->c;
    SCOPED_TRACE(c.name);
    RunResult r = waitProgram(row->pid, row->harvest.game.path());
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    const Checkpoints run = checkpointsOf(r.out);
    EXPECT_EQ(run.keptUnder, c.keptUnder ? std::vector<std::string>{c.keptUnder} : std::vector<std::string>{})
        << r.out;
    EXPECT_EQ(run.unreadSaves + run.keptInMemory + run.unsavedRounds, 0) << r.out;
    std::string printed;
    for (const std::string& line : linesWith(r.out, "")) {  // every line
      if (line.rfind("[harvest] ", 0) != 0) printed += line + "\n";
    }
    EXPECT_EQ(printed, row->lines) << r.err;
  }
}

// The store held by another process (a second copy of the game, a backup
// tool) past its wait as the game starts: the save is whole, so the game
// plays on and never writes over it unread. Released before the round's
// save, the save keeps its record with the round added; held past it, the
// save stays as it was, and the round is said to be kept in memory.
TEST(Harvest, ASaveHeldByAnotherProcessAtTheStartKeepsItsRecord) {
  struct Case {
    const char* name;
    bool releasedBeforeTheSave;
  };
  for (const Case c : {Case{"released before the round's save", true}, Case{"held past the round", false}}) {
    SCOPED_TRACE(c.name);
    Harvest harvest;
    const fs::path& data = harvest.data.path();
    ASSERT_NO_FATAL_FAILURE(storeItems(data, {{"harvest", R"({"best":9999,"rounds":77})"}}));
    // The round's save waits for this file: the holder lets go in between,
    // whatever the pace of the frames.
    const fs::path gate = data / "released";
    std::ofstream(harvest.game.path() / "src/store.js", std::ios::app)
        << "var saveOnceReleased = store.save;\n"
        << "store.save = function () {\n"
        << "  var until = Date.now() + 30000;\n"
        << "  var files = cc.FileUtils.getInstance();\n"
        << "  while (!files.isFileExist(\"" << gate.string() << "\") && Date.now() < until) {}\n"
        << "  saveOnceReleased.call(this);\n"
        << "};\n";
    storagetest::LockHolder holder((data / "jsb.sqlite").string(), storagetest::LockHolder::Kind::Exclusive);
    ASSERT_TRUE(holder.holding());

    const pid_t pid = harvest.start();
    // Its first read has waited out the lock once it says so.
    const std::string marker = "[harvest] save not read, ";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (readFile(harvest.game.path() / ".stdout").find(marker) == std::string::npos &&
           std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (c.releasedBeforeTheSave) holder.release();
    std::ofstream(gate) << "";
    Checkpoints run;
    ASSERT_NO_FATAL_FAILURE(harvest.finish(pid, "the run", &run));
    holder.release();

    const Round& round = run.rounds[0];
    EXPECT_EQ(run.unreadSaves, 1) << run.out;
    EXPECT_EQ(run.titleBests[0], 0) << "the record is not known yet";
    if (c.releasedBeforeTheSave) {
      EXPECT_EQ(run.keptInMemory, 0) << run.out;
      EXPECT_EQ(round.best, 9999) << run.out;
      EXPECT_EQ(run.titleRounds[1], 78) << run.out;
      EXPECT_EQ(storedItems(data, {"harvest"}), itemLine("harvest", R"({"best":9999,"rounds":78})"));
    } else {
      EXPECT_EQ(run.keptInMemory, 1) << run.out;
      EXPECT_EQ(round.best, round.score) << "this run's record, in memory";
      EXPECT_EQ(run.titleRounds[1], 1) << run.out;
      EXPECT_EQ(storedItems(data, {"harvest"}), itemLine("harvest", R"({"best":9999,"rounds":77})"));
    }
    EXPECT_EQ(run.unsavedRounds, 0) << run.out;
  }
}

TEST(Harvest, WithoutItsFontPackageTheGameLabelsInASystemFontAndPlays) {
  Harvest harvest;
  const fs::path boot = harvest.game.path() / "script/jsb_boot.js";
  std::string text = readFile(boot);
  const std::string fonts = "/usr/share/fonts/truetype/dejavu/";
  const size_t at = text.find(fonts);
  ASSERT_NE(at, std::string::npos) << "the boot file names no font folder";
  text.replace(at, fonts.size(), (harvest.data.path() / "no-fonts/").string());
  std::ofstream(boot, std::ios::binary | std::ios::trunc) << text;

  Checkpoints run;
  ASSERT_NO_FATAL_FAILURE(harvest.play("run", &run));
  EXPECT_FALSE(linesWith(run.out, "Label: cannot read ").empty()) << run.out;
}

}  // namespace
