// Reading a FIFO that nobody writes to: a reader that blocks on it would hang
// the whole test run, so the read runs on a thread of its own, and one still
// blocked after a generous wait is let go by a writer that opens the FIFO and
// closes it at once (the reader then sees its end). The wait is a guard, not
// a measurement: a correct reader returns at once and never meets it.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace mvtest {

// A FIFO at path, readable and writable by the user; false when none could be made.
inline bool makeFifo(const std::filesystem::path& path) {
  return ::mkfifo(path.c_str(), 0600) == 0;
}

// Runs read; true when it returned by itself, false when it had to be let go.
inline bool returnsWithoutAWriter(const std::filesystem::path& fifo, const std::function<void()>& read,
                                  std::chrono::seconds guard = std::chrono::seconds(30)) {
  std::future<void> done = std::async(std::launch::async, read);
  if (done.wait_for(guard) == std::future_status::ready) {
    done.get();
    return true;
  }
  // A reader may open the FIFO again after its first end: keep letting it go.
  // One blocked elsewhere cannot be let go; the run ends rather than hangs.
  auto giveUp = std::chrono::steady_clock::now() + guard;
  while (done.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) {
    int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) ::close(fd);
    if (std::chrono::steady_clock::now() > giveUp) {
      std::fprintf(stderr, "a read of %s blocked and could not be let go\n", fifo.c_str());
      std::_Exit(3);
    }
  }
  done.get();
  return false;
}

// Writing to a FIFO that nobody reads: a writer's open waits for a reader.
// While the guard lives, a writer still blocked after a generous wait is let
// go by a reader that opens the FIFOs and drains them until the guard ends
// (so the writer meets no broken pipe). A correct writer never opens them
// and never meets it; the test's own thread stays the one that writes.
class FifoReaderGuard {
 public:
  explicit FifoReaderGuard(std::vector<std::filesystem::path> fifos,
                           std::chrono::seconds guard = std::chrono::seconds(30))
      : fifos_(std::move(fifos)), thread_([this, guard] { run(guard); }) {}
  ~FifoReaderGuard() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stop_ = true;
    }
    woken_.notify_all();
    thread_.join();
  }
  // True when a writer had to be let go.
  bool letGo() const { return letGo_; }

 private:
  void run(std::chrono::seconds guard) {
    {
      std::unique_lock<std::mutex> lock(mutex_);
      if (woken_.wait_for(lock, guard, [this] { return stop_; })) return;
    }
    letGo_ = true;
    std::vector<int> readers;
    for (const auto& fifo : fifos_) {
      int fd = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
      if (fd >= 0) readers.push_back(fd);
    }
    std::unique_lock<std::mutex> lock(mutex_);
    while (!woken_.wait_for(lock, std::chrono::milliseconds(10), [this] { return stop_; })) {
      char drained[4096];
      for (int fd : readers) {
        while (::read(fd, drained, sizeof drained) > 0) {
        }
      }
    }
    for (int fd : readers) ::close(fd);
  }

  std::vector<std::filesystem::path> fifos_;
  std::mutex mutex_;
  std::condition_variable woken_;
  bool stop_ = false;
  std::atomic<bool> letGo_{false};
  std::thread thread_;
};

}  // namespace mvtest
