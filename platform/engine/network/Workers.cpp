#include "network/Workers.h"

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "network/Curl.h"

namespace cocos2d::network {

namespace {

// How long the end waits for workers whose transfers were aborted.
constexpr std::chrono::milliseconds kWorkerStopBound{500};

// A worker's thread is joined, never detached: its end (thread-local
// clean-up, the TLS library's among it) must be over before exit() runs.
// The next worker to finish joins the ones that finished before it, so at
// most one ended thread waits to be joined.
struct WorkerRegistry {
  std::mutex mutex;
  std::condition_variable changed;
  std::unordered_map<uint64_t, std::thread> running;
  std::vector<std::thread> finished;
  uint64_t nextId = 0;
  std::atomic<bool> stopping{false};
};

// Never destroyed: a process that ends without endWorkers (a test program)
// leaves its workers be, as detached ones.
WorkerRegistry& workerRegistry() {
  static WorkerRegistry* const r = new WorkerRegistry;
  return *r;
}

void workerEnded(uint64_t id) {
  WorkerRegistry& r = workerRegistry();
  std::vector<std::thread> before;
  {
    std::lock_guard<std::mutex> guard(r.mutex);
    before.swap(r.finished);
    auto self = r.running.find(id);
    r.finished.push_back(std::move(self->second));
    r.running.erase(self);
  }
  r.changed.notify_all();
  for (std::thread& t : before) t.join();
}

// True when every worker has ended and been joined within the bound.
bool stopAndJoinWorkers(std::chrono::milliseconds bound) {
  WorkerRegistry& r = workerRegistry();
  r.stopping = true;
  std::vector<std::thread> ended;
  {
    std::unique_lock<std::mutex> lock(r.mutex);
    if (!r.changed.wait_for(lock, bound, [&r] { return r.running.empty(); })) return false;
    ended.swap(r.finished);
  }
  for (std::thread& t : ended) t.join();
  return true;
}

}  // namespace

bool startWorker(std::function<void()> work) {
  curl();
  WorkerRegistry& r = workerRegistry();
  std::lock_guard<std::mutex> guard(r.mutex);
  const uint64_t id = ++r.nextId;
  // The slot first: once the thread exists, nothing may fail.
  std::thread& slot = r.running[id];
  try {
    slot = std::thread([id, work = std::move(work)] {
      work();
      workerEnded(id);
    });
  } catch (const std::system_error&) {
    r.running.erase(id);
    return false;
  }
  return true;
}

bool workersStopping() { return workerRegistry().stopping; }

void endWorkers(int code) {
  if (stopAndJoinWorkers(kWorkerStopBound)) return;
  std::fflush(stdout);
  std::fflush(stderr);
  ::_exit(code);
}

}  // namespace cocos2d::network
