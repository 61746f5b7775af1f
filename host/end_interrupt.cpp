#include "host/end_interrupt.h"

#include <js/Interrupt.h>
#include <jsfriendapi.h>

#include <cstring>
#include <mutex>

#include "Application.h"
#include "Log.h"
#include "end_due.h"

namespace {

// The watcher thread requests under the lock, so never on a destroyed context.
std::mutex endAttachedLock;
JSContext* endAttachedContext = nullptr;

// The engine calls this for its own reasons too: only a due stop stops.
bool stopScriptForEnd(JSContext* cx) {
  if (!jsb_end_interrupt_stopped()) return true;
  // The promise queue would go on to its next job after a stopped one.
  js::StopDrainingJobQueue(cx);
  // Any script still reached stops at its next check too, so the end
  // completes whatever that script would do.
  JS_RequestInterruptCallback(cx);
  return false;
}

void requestEndStop() {
  std::lock_guard<std::mutex> guard(endAttachedLock);
  if (endAttachedContext) JS_RequestInterruptCallback(endAttachedContext);
}

}  // namespace

std::atomic<bool> jsb_end_stopped_script{false};

void jsb_end_serve_stop() {
  if (jsb_end_stopped_script.exchange(true)) return;
  const char* name = sigabbrev_np(cocos2d::Application::endSignal());
  cocos2d::log("jsb: the game did not end in time after SIG%s: the running script was stopped",
               name ? name : "?");
}

void jsb_end_interrupt_attach(JSContext* cx) {
  JS_AddInterruptCallback(cx, stopScriptForEnd);
  cocos2d::Application::setScriptStopper(requestEndStop);
  std::lock_guard<std::mutex> guard(endAttachedLock);
  endAttachedContext = cx;
  // A runtime started after the end was forced never gets the watcher's request.
  if (mv::endDue()) JS_RequestInterruptCallback(cx);
}

void jsb_end_interrupt_detach() {
  std::lock_guard<std::mutex> guard(endAttachedLock);
  endAttachedContext = nullptr;
}
