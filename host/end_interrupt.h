// Stops the running script when an end signal's grace is over, so a game
// stuck in a frame still ends as Director::end() does.
#pragma once

#include <jsapi.h>

#include <atomic>

#include "end_due.h"

// At a context's start: its interrupt callback, and the application's way
// to reach it from the end signals' thread.
void jsb_end_interrupt_attach(JSContext* cx);
// Before the context is destroyed: nothing reaches it any more.
void jsb_end_interrupt_detach();

// Set when the stop was first served (its one line written), by the
// interrupt callback or by the first check below that found it due.
extern std::atomic<bool> jsb_end_stopped_script;

// Serves a stop found due: its line, once. Out of the call path.
[[gnu::cold, gnu::noinline]] void jsb_end_serve_stop();

// True once the end's stop is due (end_due.h), whether or not a script has
// reached an interrupt check since. From then on no script runs: the
// engine's calls into script make none, every native refuses at its entry,
// and one that returns after the stop fell due (a long wait, a callback
// that reached the stopped script) returns false with nothing pending, so
// the script that called it stops too instead of going on. Every native's
// entry and return read it, so it stays one load.
inline bool jsb_end_interrupt_stopped() {
  if (!mv::endDue()) [[likely]] {
    return false;
  }
  if (!jsb_end_stopped_script.load(std::memory_order_relaxed)) jsb_end_serve_stop();
  return true;
}
