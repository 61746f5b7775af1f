// Programs the bench starts and times: the game, the bare embedder, and the
// bench itself for measures that need a process of their own.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace bench {

struct Launched {
  bool ok = false;      // started, and exited with code 0
  double ready = -1;    // seconds from the spawn to the marker, if it came
  double exited = 0;    // seconds from the spawn to the exit
  std::string output;   // all the program wrote to the stream read
};

// This process's environment with `set` added; the game's own switches
// (MARROWVALE_*) dropped when asked, so a developer's shell cannot change
// what the game does.
inline std::vector<std::string> environment(const std::vector<std::string>& set, bool dropGameSwitches) {
  std::vector<std::string> env(set);
  for (char** e = environ; *e; ++e) {
    if (dropGameSwitches && std::strncmp(*e, "MARROWVALE_", 11) == 0) continue;
    env.emplace_back(*e);
  }
  return env;
}

// Runs argv[0] in `dir` (empty: this one) to its end, reading what it writes
// to `fd` (1, 2 or 3) through a pipe; the other standard streams go to
// /dev/null. The time of `marker` is when the read that completed it came
// back: a pipe hands it over within microseconds.
inline Launched launch(std::vector<std::string> argv, std::vector<std::string> env, const std::string& dir,
                       int fd, const char* marker = nullptr) {
  Launched out;
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) return out;
  std::vector<char*> args, envp;
  for (std::string& a : argv) args.push_back(a.data());
  args.push_back(nullptr);
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (!dir.empty()) posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, ends[1], fd);

  auto start = std::chrono::steady_clock::now();
  auto since = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
  pid_t pid = 0;
  bool spawned = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), envp.data()) == 0;
  posix_spawn_file_actions_destroy(&actions);
  close(ends[1]);
  if (spawned) {
    char buffer[4096];
    for (;;) {
      ssize_t n = read(ends[0], buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      out.output.append(buffer, size_t(n));
      if (marker && out.ready < 0 && out.output.find(marker) != std::string::npos) out.ready = since();
    }
    int status = 0;
    pid_t waited;
    do waited = waitpid(pid, &status, 0);
    while (waited < 0 && errno == EINTR);
    out.exited = since();
    out.ok = waited == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
  close(ends[0]);
  return out;
}

// Runs a round's two halves, the one that goes first changing every round.
template <class First, class Second>
void inTurn(bool& firstFirst, First&& first, Second&& second) {
  if (firstFirst) {
    first();
    second();
  } else {
    second();
    first();
  }
  firstFirst = !firstFirst;
}

}  // namespace bench
