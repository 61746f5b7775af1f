// The engine's self-hosted code cache under the writable path: written by a
// first start, read by the next, and never trusted.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "support/game_run.h"

using namespace gametest;

namespace {

// Each part runs self-hosted code (sort, map, Array.from, padStart).
const char* kMain =
    "log('sh: ' + ['b', 'a', 'c'].sort().map(function (s) { return s.toUpperCase(); }).join('') +"
    " ' ' + Array.from(new Set([1, 1, 2])).length + ' ' + 'x'.padStart(3, '-') + ' ' +"
    " [5, 1, 4].sort(function (a, b) { return a - b; }).join());\n";
const char* kExpected = "script: sh: ABC 2 --x 1,4,5";

fs::path cacheOf(const GameDir& game) { return game.path() / "writable" / "jsb.selfhosted"; }

void expectRuns(const GameDir& game, const std::string& label) {
  RunResult r = runGame(game);
  EXPECT_EQ(r.exitCode, 0) << label << r.out << r.err;
  EXPECT_NE(r.err.find(kExpected), std::string::npos) << label << r.err;
}

TEST(SelfHostedCache, FirstStartWritesItForThePlayerAloneAndTheNextStartUsesIt) {
  GameDir game;
  game.write("main.js", kMain);
  expectRuns(game, "first start");
  struct stat first {};
  ASSERT_EQ(::stat(cacheOf(game).c_str(), &first), 0);
  EXPECT_EQ(first.st_mode & 0777, 0600u);
  EXPECT_EQ(readFile(cacheOf(game)).compare(0, 5, "MVJSH"), 0);

  expectRuns(game, "second start");
  struct stat second {};
  ASSERT_EQ(::stat(cacheOf(game).c_str(), &second), 0);
  EXPECT_EQ(second.st_ino, first.st_ino) << "a good file is not rewritten";
  for (const auto& entry : fs::directory_iterator(game.path() / "writable")) {
    EXPECT_EQ(entry.path().filename().string().find("jsb.selfhosted."), std::string::npos)
        << "temp file left: " << entry.path();
  }
}

TEST(SelfHostedCache, DamagedTruncatedOrForeignFileIsIgnoredAndReplaced) {
  GameDir game;
  game.write("main.js", kMain);
  expectRuns(game, "first start");
  const std::string good = readFile(cacheOf(game));
  ASSERT_GT(good.size(), 64u);

  // magic(8) | id length(4) | id | pad | payload length(8) | checksum(8) | payload
  uint32_t idLength = 0;
  std::memcpy(&idLength, good.data() + 8, 4);
  ASSERT_LT(12 + idLength, good.size());

  auto with = [&](size_t at, char value) {
    std::string bytes = good;
    bytes[at] = value;
    return bytes;
  };
  auto flipped = [&](size_t at) { return with(at, char(good[at] ^ 0x20)); };
  std::string scriptJsc;
  {
    game.write(".src.js", "log('a script');\n");
    RunResult r = runProgram(jscWriter(), {".src.js", ".src.jsc"}, game.path(),
                             {{"MARROWVALE_WRITABLE_PATH", (game.path() / "writable").string()}});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    scriptJsc = readFile(game.path() / ".src.jsc");
  }
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"a byte of the payload", flipped(good.size() / 2)},
      {"the last byte", flipped(good.size() - 1)},
      {"another engine build", flipped(12 + idLength - 1)},
      {"a script's magic", with(4, 'C')},
      {"truncated", good.substr(0, good.size() - 100)},
      {"header only", good.substr(0, 64)},
      {"one byte longer", good + '\0'},
      {"empty", ""},
      {"junk", "this is no cache at all"},
      {"a compiled script", scriptJsc},
  };
  for (const Case& c : cases) {
    game.write("writable/jsb.selfhosted", c.bytes);
    expectRuns(game, c.what);
    EXPECT_TRUE(readFile(cacheOf(game)) == good) << c.what << ": not replaced";
  }
}

}  // namespace
