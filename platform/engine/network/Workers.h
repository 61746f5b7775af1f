// The network workers: the threads that each run one load (a remote image,
// an assets manager's fetches) and the HTTP client's thread. The process
// knows of every one: exit() cleans up the TLS library under libcurl, and a
// worker still inside a transfer, or inside the library's set-up, would
// crash under it. So the library is set up on the main thread, whose exit()
// cleans it up, before any worker starts, and the process's end stops and
// joins the workers first.
#pragma once

#include <functional>

namespace cocos2d::network {

// Opens libcurl on the calling (main) thread, then runs work on a new
// thread. False when no thread can be had: work is not run.
bool startWorker(std::function<void()> work);

// True once the process has begun to end its workers: every transfer ends
// at once (the client settings' progress callback aborts it) and says
// nothing of it.
bool workersStopping();

// The process's end, after the host has ended and before exit(): asks every
// worker to stop and waits for them a short while. A worker still running
// then (a name lookup or a connect can outlast the abort) ends the process
// here, with code, without exit()'s handlers; standard output and error are
// flushed first.
void endWorkers(int code);

}  // namespace cocos2d::network
