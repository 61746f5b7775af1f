// The moment the end's stop falls due: an end signal's grace is over (or a
// second signal came) and the game has still not ended. From then on the
// game is to end as soon as it can: script runs no further, and work that
// could go on for seconds (a wait for a lock, a big file read or written, a
// big document made or parsed) gives up as it goes, whole or not at all.
// Set once, by the end signals' watcher thread; read by anything, on any
// thread, as one plain load.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

namespace mv {

extern std::atomic<bool> gEndDue;

inline bool endDue() { return gEndDue.load(std::memory_order_relaxed); }

// Work on one big value (a file read or written, a text converted or
// escaped) goes a chunk at a time and asks for the stop between chunks: a
// chunk takes about a millisecond, a value of hundreds of MB seconds.
inline constexpr size_t kEndChunk = size_t{1} << 20;

// A long loop's way to ask: due() looks at the stop every few thousand
// steps, so a step costs a count and a quit during a big document, map or
// list still ends within the end's grace. One poll can serve nested loops,
// so many short ones count as one long one.
class EndPoll {
 public:
  bool due() { return ++_steps % kEvery == 0 && endDue(); }

 private:
  static constexpr uint32_t kEvery = 4096;
  uint32_t _steps = 0;
};

}  // namespace mv
