// A second process holding a lock on an SQLite file while the object lives.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

namespace storagetest {

class LockHolder {
 public:
  enum class Kind { Exclusive, Reserved };  // readers and writers out / writers out

  // Returns once the lock is held (holding() says whether it came to be).
  LockHolder(const std::string& file, Kind kind) {
    int in[2], out[2];
    if (pipe2(in, O_CLOEXEC) != 0) return;
    if (pipe2(out, O_CLOEXEC) != 0) {
      close(in[0]);
      close(in[1]);
      return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    std::string program = MV_LOCK_HOLDER;
    std::string kindName = kind == Kind::Exclusive ? "exclusive" : "reserved";
    // A bound of its own, should this process never let go.
    std::string seconds = "60";
    char* argv[] = {program.data(), const_cast<char*>(file.c_str()), kindName.data(), seconds.data(),
                    nullptr};
    if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv, environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(in[0]);
    close(out[1]);
    toHolder_ = in[1];
    fromHolder_ = out[0];
    if (pid_ > 0) holding_ = readLocked();
  }
  ~LockHolder() { release(); }
  LockHolder(const LockHolder&) = delete;
  LockHolder& operator=(const LockHolder&) = delete;

  bool holding() const { return holding_; }

  // Ends the holder's input, so it lets go, and waits for it to end.
  void release() {
    if (toHolder_ >= 0) close(toHolder_);
    toHolder_ = -1;
    if (pid_ > 0) {
      // One that never came to hold the lock may never read its input.
      if (!holding_) kill(pid_, SIGKILL);
      int status = 0;
      waitpid(pid_, &status, 0);
    }
    pid_ = -1;
    if (fromHolder_ >= 0) close(fromHolder_);
    fromHolder_ = -1;
    holding_ = false;
  }

 private:
  // "locked" on the holder's output, within 10 s.
  bool readLocked() {
    std::string got;
    char buffer[64];
    pollfd fd{fromHolder_, POLLIN, 0};
    while (got.find('\n') == std::string::npos && poll(&fd, 1, 10000) > 0) {
      ssize_t n = read(fromHolder_, buffer, sizeof buffer);
      if (n <= 0) break;
      got.append(buffer, static_cast<size_t>(n));
    }
    return got == "locked\n";
  }

  pid_t pid_ = -1;
  int toHolder_ = -1;
  int fromHolder_ = -1;
  bool holding_ = false;
};

}  // namespace storagetest
