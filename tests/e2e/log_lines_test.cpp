// What a script gives (its log text, a thrown message, a file's name, a name
// an engine line quotes) never starts a line of the game's output: each way
// it is written gives its fixed number of lines, each valid UTF-8, the text
// on them escaped and, past a line's limit, cut before a whole character.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shown.h"
#include "support/game_run.h"
#include "utf8_decode.h"

using namespace gametest;

namespace {

bool wholeUtf8(const std::string& line) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(line.data());
  char32_t point = 0;
  for (size_t i = 0; i < line.size();) {
    if (!mv::decodeUtf8(bytes, line.size(), i, point)) return false;
  }
  return true;
}

struct Writer {
  const char* name;
  const char* js;  // a statement writing T
  int lines;       // lines that name the text
  bool cText;      // the script engine ends the text at a NUL
  bool takesAny;   // a file's name holds neither a NUL nor 20,000 bytes
  size_t width;    // the most bytes of such a line
};

// 16,384 bytes a line; a report keeps its own line end in them, a trace
// line has 4,095. "script: " and "trace: " come before.
const Writer kWriters[] = {
    {"log", "log(T);", 1, false, true, 8 + 16384},
    {"console.log", "console.log(T);", 1, false, true, 16384},
    {"an engine line", "cc.SpriteFrameCache.getInstance().getSpriteFrame(T);", 1, false, true, 16384},
    {"a thrown Error", "throw new Error(T);", 1, true, true, 8 + 16383},
    {"a thrown string", "throw T;", 1, true, true, 8 + 16383},
    // The report (standard error), and the line saying what it ended (standard output).
    {"a file's name", "require(T + '.js');", 2, false, false, 0},
    {"a trace line", "cc.Application.getInstance().openURL('http://x/' + T);", 1, false, true, 7 + 4095},
};

struct Input {
  const char* js;     // its script text
  std::string bytes;  // its UTF-8, for a file's name
  std::string shown;  // as shown; past the limit, one character of it
  bool nul = false;   // ends in "\u0000y"
  bool pastLimit = false;
};

const Input kInputs[] = {
    {"'a\\nb'", "a\nb", "a\\nb"},
    {"'\\r'", "\r", "\\r"},
    {"'\\x1b[2J'", "\x1b[2J", "\\u001b[2J"},
    {"'a\\u2028b'", "a\xe2\x80\xa8" "b", "a\\u2028b"},
    {"'x\\u0000y'", "", "x\\u0000y", true},
    // Far past the limit: 4-byte characters, and characters each shown as
    // an escape, which a cut never splits.
    {"'\\u{1F600}'.repeat(5000)", "", "\xf0\x9f\x98\x80", false, true},
    {"'\\u2028'.repeat(5000)", "", "\\u2028", false, true},
    {"'\\x01'.repeat(5000)", "", "\\u0001", false, true},
    {"'\\u202e'.repeat(5000)", "", "\\u202e", false, true},
};

std::string openTag(size_t id) { return "{" + std::to_string(id) + ":"; }
std::string closeTag(size_t id) { return ":" + std::to_string(id) + "}"; }

TEST(LogLines, NoWriterLetsAScriptTextStartALine) {
  GameDir game;
  std::string main =
      "var scene = new cc.Scene();\n"
      "cc.Director.getInstance().runWithScene(scene);\n";
  std::vector<std::pair<const Writer*, const Input*>> cases;
  for (const Writer& w : kWriters) {
    for (const Input& in : kInputs) {
      if (!w.takesAny && (in.nul || in.pastLimit)) continue;
      const size_t id = cases.size();
      cases.emplace_back(&w, &in);
      const std::string text = "'" + openTag(id) + "' + " + in.js + " + '" + closeTag(id) + "'";
      std::string call = w.js;
      call.replace(call.find('T'), 1, text);
      // Each in a timer of its own: a throw ends that callback alone.
      main += "scene.scheduleOnce(function () { " + call + " }, 0);\n";
      if (!w.takesAny) game.write(openTag(id) + in.bytes + closeTag(id) + ".js", "throw new Error('thrown');\n");
    }
  }
  game.write("main.js", main);
  RunResult r = runGame(game);
  ASSERT_EQ(r.exitCode, 0) << r.out << r.err;

  std::vector<std::string> lines = linesWith(r.out, "");
  for (const std::string& line : linesWith(r.err, "")) lines.push_back(line);
  for (const std::string& line : lines) EXPECT_TRUE(wholeUtf8(line)) << mv::shownText(line);

  for (size_t id = 0; id < cases.size(); ++id) {
    const Writer& w = *cases[id].first;
    const Input& in = *cases[id].second;
    SCOPED_TRACE(std::string(w.name) + " of " + in.js);
    std::vector<std::string> named;
    for (const std::string& line : lines) {
      if (line.find(openTag(id)) != std::string::npos) named.push_back(line);
    }
    ASSERT_EQ(named.size(), size_t(w.lines)) << r.out << r.err;
    for (const std::string& line : named) {
      const std::string from = line.substr(line.find(openTag(id)));
      if (in.pastLimit) {
        // Cut before the first character or escape that does not fit whole.
        EXPECT_LE(line.size(), w.width);
        EXPECT_GT(line.size() + in.shown.size(), w.width);
        const std::string body = from.substr(openTag(id).size());
        std::string whole;
        while (whole.size() < body.size()) whole += in.shown;
        EXPECT_EQ(body, whole) << line.substr(line.size() - 40);
      } else if (in.nul && w.cText) {
        EXPECT_EQ(from, openTag(id) + "x");
      } else {
        EXPECT_EQ(from.rfind(openTag(id) + in.shown + closeTag(id), 0), 0u) << line;
      }
    }
  }
}

}  // namespace
