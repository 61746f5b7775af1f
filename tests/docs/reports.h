// What a headless run of a game says went wrong in its scripts.
#pragma once

#include <string>
#include <vector>

#include "support/game_run.h"

namespace docstest {

// Every sign of a script failure in a run made with MARROWVALE_SCRIPT_LOG=1,
// one line each: an error report ("script: <file>:<line>:<message>", whose
// text ends with a newline, so an empty line follows it; a script's own
// `log` text never does), and the engine log's lines of a start script that
// failed, a script a native ended, or a logged native error (its message,
// the line after "jsb: ERROR: File ...", which names the native).
inline std::vector<std::string> scriptFailures(const gametest::RunResult& run) {
  std::vector<std::string> found;
  std::vector<std::string> err;
  std::istringstream errLines(run.err);
  for (std::string line; std::getline(errLines, line);) err.push_back(line);
  for (size_t i = 0; i + 1 < err.size(); ++i) {
    if (err[i].rfind("script: ", 0) == 0 && err[i + 1].empty()) found.push_back(err[i]);
  }
  std::istringstream outLines(run.out);
  std::string nativeError;  // a "jsb: ERROR" line whose message is next
  for (std::string line; std::getline(outLines, line);) {
    if (!nativeError.empty() || line == "(evaluatedOK == JS_FALSE)" ||
        line.find(": the script was ended by ") != std::string::npos) {
      found.push_back(line);
    }
    nativeError = line.rfind("jsb: ERROR", 0) == 0 ? line : "";
  }
  if (!nativeError.empty()) found.push_back(nativeError);
  return found;
}

inline std::string joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& line : lines) all += line + "\n";
  return all;
}

}  // namespace docstest
