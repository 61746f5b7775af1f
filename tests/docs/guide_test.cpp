// Every script in the guide for script authors runs on the real executable.
// The guide's fenced blocks:
//   ```js            a snippet: run as main.js of a fresh game folder; a
//                    first line "// Run with NAME=value ..." runs it with
//                    those switches too (MARROWVALE_BACKGROUND_AT=20)
//   ```<any> <path>  a file of every such folder (the boot file, a font); one
//                    under writable/ is in the game's writable path (a save)
//   ```log           what the snippet before it writes: each line must be
//                    among the run's output lines, in order, and every line
//                    of standard output (console.log, the engine's log) must
//                    be among its lines; a native's error message it lists
//                    is what the snippet shows. A line ending in "\" goes on
//                    in the next, so the guide keeps within 100 columns
// Any other fence (```sh, ```text) is not run.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "docs/reports.h"
#include "support/game_run.h"

using namespace gametest;

namespace {

constexpr const char* kGuide = MV_SOURCE_DIR "/docs/scripting.md";
// The example's art, which the guide's snippets load from res/.
constexpr const char* kArt = MV_SOURCE_DIR "/examples/harvest/res";
// Enough game time for the snippets' timers and transitions.
constexpr int kFrames = 240;
// The game folder's writable path, as the guide says.
constexpr const char* kWritable = "writable";

struct Fence {
  int line = 0;  // the guide's line of the block's first line
  std::string lang;
  std::string path;  // a file block's name in the game folder
  std::string text;
  std::vector<std::string> expected;  // a snippet's ```log lines
};

std::vector<Fence> fencesOf(const std::string& markdown) {
  std::vector<Fence> fences;
  std::istringstream in(markdown);
  int number = 0;
  bool inside = false;
  for (std::string line; std::getline(in, line);) {
    ++number;
    if (line.rfind("```", 0) != 0) {
      if (inside) fences.back().text += line + "\n";
    } else if (inside) {
      inside = false;
    } else {
      Fence& f = fences.emplace_back();
      f.line = number + 1;
      std::istringstream info(line.substr(3));
      info >> f.lang >> f.path;
      inside = true;
    }
  }
  EXPECT_FALSE(inside) << kGuide << ": a fence is never closed";
  return fences;
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The switches a snippet's first line names: "// Run with A=1 B=2".
EnvList switchesOf(const std::string& snippet) {
  static const std::string lead = "// Run with ";
  EnvList switches;
  if (snippet.rfind(lead, 0) != 0) return switches;
  std::istringstream words(snippet.substr(lead.size(), snippet.find('\n') - lead.size()));
  for (std::string word; words >> word;) {
    const size_t equals = word.find('=');
    EXPECT_NE(equals, std::string::npos) << "not a switch: " << word;
    if (equals != std::string::npos) switches.emplace_back(word.substr(0, equals), word.substr(equals + 1));
  }
  return switches;
}

// A ```log block's lines, each "\" at a line's end joining it to the next.
std::vector<std::string> loggedLinesOf(const std::string& text) {
  std::vector<std::string> lines;
  bool goesOn = false;
  for (std::string line : linesOf(text)) {
    const bool continued = !line.empty() && line.back() == '\\';
    if (continued) line.pop_back();
    if (goesOn) lines.back() += line;
    else lines.push_back(line);
    goesOn = continued;
  }
  return lines;
}

// Whether line is want, where each "…" of want stands for any text.
bool lineMatches(const std::string& want, const std::string& line) {
  static const std::string any = "…";
  size_t from = 0, at = 0;
  for (size_t gap = want.find(any); gap != std::string::npos; gap = want.find(any, from)) {
    const std::string piece = want.substr(from, gap - from);
    const size_t found =
        from == 0 ? (line.compare(0, piece.size(), piece) == 0 ? 0 : std::string::npos)
                  : line.find(piece, at);
    if (found == std::string::npos) return false;
    at = found + piece.size();
    from = gap + any.size();
  }
  if (from == 0) return want == line;
  const std::string last = want.substr(from);
  return line.size() >= at + last.size() &&
         line.compare(line.size() - last.size(), last.size(), last) == 0;
}

// Each expected line in order among the lines of out or of err (the two
// streams interleave, so each keeps its own order).
std::string missingOutput(const std::vector<std::string>& expected, const RunResult& run) {
  std::vector<std::string> streams[2] = {linesOf(run.out), linesOf(run.err)};
  size_t at[2] = {0, 0};
  for (const std::string& want : expected) {
    bool found = false;
    for (int s = 0; s < 2 && !found; ++s) {
      for (size_t i = at[s]; i < streams[s].size(); ++i) {
        if (lineMatches(want, streams[s][i])) {
          at[s] = i + 1;
          found = true;
          break;
        }
      }
    }
    if (!found) return want;
  }
  return "";
}

// The first line of standard output that expected lacks: the engine's log and
// console.log are shown whole, all but the location line of a native's error
// ("jsb: ERROR: File <source>: Line: <n>, ..."), whose message follows it.
std::string unshownOutput(const std::vector<std::string>& expected, const RunResult& run) {
  for (const std::string& line : linesOf(run.out)) {
    if (line.rfind("jsb: ERROR: File ", 0) == 0) continue;
    if (std::none_of(expected.begin(), expected.end(),
                     [&](const std::string& want) { return lineMatches(want, line); })) {
      return line;
    }
  }
  return "";
}

// "<file>:<n>:" of a report, named as the guide's line it came from.
std::string whereInGuide(const std::string& report, const std::vector<const Fence*>& files) {
  static const std::regex located(R"(([\w./-]+\.js):(\d+):)");
  std::smatch m;
  if (!std::regex_search(report, m, located)) return "";
  for (const Fence* f : files) {
    const std::string& name = f->path.empty() ? std::string("main.js") : f->path;
    const std::string file = m[1].str();
    if (file.size() >= name.size() &&
        file.compare(file.size() - name.size(), name.size(), name) == 0) {
      return "docs/scripting.md:" + std::to_string(f->line + std::stoi(m[2].str()) - 1);
    }
  }
  return "";
}

TEST(Guide, EverySnippetRunsWithoutAScriptError) {
  std::vector<Fence> fences = fencesOf(readFile(kGuide));
  std::vector<const Fence*> files, snippets;
  for (size_t i = 0; i < fences.size(); ++i) {
    Fence& f = fences[i];
    if (!f.path.empty()) files.push_back(&f);
    if (f.lang == "js" && f.path.empty()) snippets.push_back(&f);
    if (f.lang == "log") {
      ASSERT_TRUE(i > 0 && fences[i - 1].lang == "js" && fences[i - 1].path.empty())
          << "docs/scripting.md:" << f.line << ": a ```log block follows no snippet";
      fences[i - 1].expected = loggedLinesOf(f.text);
    }
  }
  ASSERT_TRUE(std::any_of(files.begin(), files.end(),
                          [](const Fence* f) { return f->path == "script/jsb_boot.js"; }))
      << "the guide's boot file was not found";
  ASSERT_GE(snippets.size(), 10u) << "the guide's snippets were not found";

  for (const Fence* snippet : snippets) {
    const std::string where = "docs/scripting.md:" + std::to_string(snippet->line);
    GameDir game;
    for (const Fence* f : files) game.write(f->path, f->text);
    game.write("main.js", snippet->text);
    fs::copy(kArt, game.path() / "res", fs::copy_options::recursive);
    EnvList env = {{"MARROWVALE_FRAMES", std::to_string(kFrames)},
                   {"MARROWVALE_SCRIPT_LOG", "1"},
                   {"MARROWVALE_WRITABLE_PATH", (game.path() / kWritable).string()},
                   {"MARROWVALE_STEAM", "off"}};
    // Later ones win.
    for (auto& named : switchesOf(snippet->text)) env.push_back(named);
    RunResult run = runProgram(gameBinary(), {}, game.path(), env);
    EXPECT_EQ(run.exitCode, 0) << where << "\n" << run.out << run.err;
    std::vector<const Fence*> sources = files;
    sources.push_back(snippet);
    for (const std::string& failure : docstest::scriptFailures(run)) {
      const auto& shown = snippet->expected;
      if (std::find(shown.begin(), shown.end(), failure) != shown.end()) continue;
      const std::string at = whereInGuide(failure, sources);
      ADD_FAILURE() << (at.empty() ? where : at) << ": the snippet reported: " << failure
                    << "\n--- its output\n" << run.out << run.err;
    }
    const std::string missing = missingOutput(snippet->expected, run);
    EXPECT_EQ(missing, "") << where << ": this line of its ```log block was not written\n"
                           << run.out << run.err;
    EXPECT_EQ(unshownOutput(snippet->expected, run), "")
        << where << ": its ```log block does not show this line of standard output\n" << run.out;
  }
}

}  // namespace
