// Runs the real executable in a temporary game folder and collects its output.
#pragma once

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace gametest {

namespace fs = std::filesystem;

struct RunResult {
  int exitCode = -1;
  std::string out;  // standard output: the engine's log
  std::string err;  // standard error: trace and script lines
};

// A fresh folder under the system's temp dir, removed with the object.
class GameDir {
 public:
  GameDir() {
    std::string tmpl = (fs::temp_directory_path() / "mv-game-XXXXXX").string();
    char* made = mkdtemp(tmpl.data());
    path_ = made ? made : tmpl;
  }
  ~GameDir() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  const fs::path& path() const { return path_; }

  void write(const std::string& relative, const std::string& text) const {
    fs::path p = path_ / relative;
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
  }

 private:
  fs::path path_;
};

// A fresh folder that is the working directory while the object lives.
class WorkingDir {
 public:
  WorkingDir() : old_(fs::current_path()) { fs::current_path(dir_.path()); }
  ~WorkingDir() {
    std::error_code ec;
    fs::current_path(old_, ec);
  }
  std::string root() const { return dir_.path().string(); }
  void write(const std::string& relative, const std::string& text) const {
    dir_.write(relative, text);
  }

 private:
  GameDir dir_;
  fs::path old_;
};

inline std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Variables for a run: a value sets one (an empty one too), nullopt unsets it.
using EnvList = std::vector<std::pair<std::string, std::optional<std::string>>>;

// Starts binary with args in dir, its output going to dir's ".stdout" and
// ".stderr"; env adds to (or removes from) the inherited environment. It
// starts as from a terminal: the end signals (SIGTERM, SIGHUP, SIGINT) at
// their defaults, whatever the test runner ignores.
inline pid_t startProgram(const std::string& binary, const std::vector<std::string>& args,
                          const fs::path& dir, const EnvList& env) {
  fs::path outFile = dir / ".stdout", errFile = dir / ".stderr";
  pid_t pid = fork();
  if (pid == 0) {
    // Some tests crash a child on purpose: no core file.
    struct rlimit noCore = {0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    for (int s : {SIGTERM, SIGHUP, SIGINT}) signal(s, SIG_DFL);
    if (chdir(dir.c_str()) != 0) _exit(127);
    for (auto& [k, v] : env) {
      if (v) setenv(k.c_str(), v->c_str(), 1);
      else unsetenv(k.c_str());
    }
    if (!freopen(outFile.c_str(), "w", stdout) || !freopen(errFile.c_str(), "w", stderr)) _exit(127);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(binary.c_str()));
    for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(binary.c_str(), argv.data());
    _exit(127);
  }
  return pid;
}

// Waits for a program startProgram started in dir, and collects its output.
// Killed after timeoutSeconds.
inline RunResult waitProgram(pid_t pid, const fs::path& dir, int timeoutSeconds = 60) {
  RunResult result;
  int status = 0;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  result.out = readFile(dir / ".stdout");
  result.err = readFile(dir / ".stderr");
  return result;
}

// Runs binary with args in dir, as startProgram does, to its end.
inline RunResult runProgram(const std::string& binary, const std::vector<std::string>& args,
                            const fs::path& dir, const EnvList& env,
                            int timeoutSeconds = 60) {
  return waitProgram(startProgram(binary, args, dir, env), dir, timeoutSeconds);
}

inline std::string gameBinary() { return MV_BINARY_DIR "/marrowvale"; }
inline std::string jscWriter() { return MV_BINARY_DIR "/marrowvale-jsc"; }

// The game's environment for a bounded number of frames with trace and
// script log on, env added.
inline EnvList gameEnv(const GameDir& dir, const EnvList& env = {}, int frames = 3) {
  EnvList all = {
      {"MARROWVALE_FRAMES", std::to_string(frames)},
      {"MARROWVALE_TRACE", "1"},
      {"MARROWVALE_SCRIPT_LOG", "1"},
      {"MARROWVALE_WRITABLE_PATH", (dir.path() / "writable").string()},
      {"MARROWVALE_STEAM", "off"},
  };
  for (auto& e : env) all.push_back(e);
  return all;
}

// Runs the game for a bounded number of frames with trace and script log on.
inline RunResult runGame(const GameDir& dir, const EnvList& env = {}, int frames = 3) {
  return runProgram(gameBinary(), {}, dir.path(), gameEnv(dir, env, frames));
}

// Starts the game as runGame runs it; waitProgram(pid, dir.path()) ends it.
inline pid_t startGame(const GameDir& dir, const EnvList& env = {}, int frames = 3) {
  return startProgram(gameBinary(), {}, dir.path(), gameEnv(dir, env, frames));
}

// Sends the signal count times, each once the one before was taken: two
// pending at once would arrive as one.
inline void sendSignals(pid_t pid, int signal, int count) {
  const unsigned long long bit = 1ULL << (signal - 1);
  for (int i = 0; i < count; ++i) {
    kill(pid, signal);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    for (;;) {
      std::istringstream status(readFile("/proc/" + std::to_string(pid) + "/status"));
      unsigned long long pending = 0;
      for (std::string line; std::getline(status, line);) {
        if (line.rfind("ShdPnd:", 0) == 0) pending = std::stoull(line.substr(7), nullptr, 16);
      }
      if (!(pending & bit) || std::chrono::steady_clock::now() > deadline) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
}

// Lines of text that contain needle, in order.
inline std::vector<std::string> linesWith(const std::string& text, const std::string& needle) {
  std::vector<std::string> found;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (line.find(needle) != std::string::npos) found.push_back(line);
  }
  return found;
}

// Position of needle in text at or after from; npos when absent.
inline size_t after(const std::string& text, const std::string& needle, size_t from) {
  return from == std::string::npos ? std::string::npos : text.find(needle, from);
}

}  // namespace gametest
