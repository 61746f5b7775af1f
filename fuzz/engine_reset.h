// Brings the engine back to where it stood after start-up, with the script
// runtime kept, for the boundary fuzzer between its inputs and for the
// regression tests of the leaks it found (tests/fuzz_regressions). A runtime
// restart would end every root by construction but costs about forty inputs.
// Everything here is the engine's and the host's own work: a frame, the
// director's end (which tears down as its restart does), its purge; so a
// root that outlives it is one the host keeps for an object nothing can
// reach.
#pragma once

#include <chrono>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "Director.h"
#include "EventDispatcher.h"
#include "FileUtils.h"
#include "Scheduler.h"
#include "actions/ActionManager.h"
#include "core/touch_delegate.h"
#include "host/root_registry.h"

namespace engine_reset {

// The roots the running runtime's registry holds.
inline size_t liveRoots() {
  RootRegistry* roots = jsb_root_registry();
  return roots ? roots->size() : 0;
}

// How many roots carry each name.
inline std::map<std::string, size_t> rootsByName() {
  RootRegistry* roots = jsb_root_registry();
  return roots ? roots->countsByName() : std::map<std::string, size_t>();
}

// "+n name" for every name more roots carry in after than in before.
inline std::string grownRoots(const std::map<std::string, size_t>& before,
                              const std::map<std::string, size_t>& after) {
  std::string out;
  for (const auto& [name, count] : after) {
    auto was = before.find(name);
    const size_t had = was == before.end() ? 0 : was->second;
    if (count > had) out += "  +" + std::to_string(count - had) + " " + name + "\n";
  }
  return out;
}

class EngineReset {
 public:
  // Takes the director's shared objects and the file settings as start-up
  // left them.
  void capture() {
    cocos2d::Director* director = cocos2d::Director::getInstance();
    keep(scheduler_, director->getScheduler());
    keep(actions_, director->getActionManager());
    keep(dispatcher_, director->getEventDispatcher());
    cocos2d::FileUtils* files = cocos2d::FileUtils::getInstance();
    searchPaths_ = files->getSearchPaths();
    writablePath_ = files->getWritablePath();
  }

  EngineReset() = default;
  EngineReset(const EngineReset&) = delete;
  EngineReset& operator=(const EngineReset&) = delete;
  ~EngineReset() { forget(); }

  // Lets go of what capture took.
  void forget() {
    keep(scheduler_, static_cast<cocos2d::Scheduler*>(nullptr));
    keep(actions_, static_cast<cocos2d::ActionManager*>(nullptr));
    keep(dispatcher_, static_cast<cocos2d::EventDispatcher*>(nullptr));
  }

  void run() {
    cocos2d::Director* director = cocos2d::Director::getInstance();
    // One frame, drawn (a stopped animation draws none, a paused director
    // ticks no scheduler) and with no time passing: what waits for a frame
    // finishes (the HTTP client's responses, the hand-overs queued on the
    // scheduler); no timer falls due. A remote image's loader hands over
    // from a thread of its own, which a loaded machine may not have run
    // yet: frames go on, a millisecond apart, while one is out (a second at
    // most; a hand-over that never comes is then a leak).
    director->startAnimation();
    director->resume();
    director->getScheduler()->setTimeScale(1.0f);
    for (int wait = 0;; ++wait) {
      director->setNextDeltaTimeZero(true);
      director->mainLoop();
      if (wait == 1000 || !loadsOut()) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The director's own objects again: a script's replacements go with the
    // nodes that hold them.
    if (scheduler_) director->setScheduler(scheduler_);
    if (actions_) director->setActionManager(actions_);
    if (dispatcher_) director->setEventDispatcher(dispatcher_);
    // Scenes, notification node, every action and timer wherever its target
    // is, listeners, the pool.
    // No window is closed: none was opened.
    director->end();
    director->mainLoop();
    // A touch delegate keeps its object until the script unregisters it,
    // as retain keeps one until released (which the fuzzer never calls):
    // the runtime's end lets them go, and so does this.
    JSTouchDelegate::unregisterAll();
    director->purgeCachedData();
    director->getScheduler()->setTimeScale(1.0f);
    director->getEventDispatcher()->setEnabled(true);
    director->resetMatrixStack();
    cocos2d::FileUtils* files = cocos2d::FileUtils::getInstance();
    files->setSearchPaths(searchPaths_);
    files->setWritablePath(writablePath_);
  }

 private:
  static bool loadsOut() {
    RootRegistry* roots = jsb_root_registry();
    return roots && roots->countNamed("jsb.loadRemoteImg callback") > 0;
  }

  template <class T>
  static void keep(T*& slot, T* value) {
    if (value) value->retain();
    if (slot) slot->release();
    slot = value;
  }

  cocos2d::Scheduler* scheduler_ = nullptr;
  cocos2d::ActionManager* actions_ = nullptr;
  cocos2d::EventDispatcher* dispatcher_ = nullptr;
  std::vector<std::string> searchPaths_;
  std::string writablePath_;
};

}  // namespace engine_reset
