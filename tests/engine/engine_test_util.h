// Small fixtures shared by the engine tests.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Director.h"
#include "FileUtils.h"
#include "Ref.h"
#include "ScriptSupport.h"
#include "support/game_run.h"
#include "support/scoped_env.h"

namespace mvtest {

// A game folder searched before the others; the search paths and the
// lookup cache are given back afterwards.
class GameDirFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    files = cocos2d::FileUtils::getInstance();
    saved = files->getSearchPaths();
    files->addSearchPath(dir.path().string(), /*front*/ true);
  }
  void TearDown() override {
    files->setSearchPaths(saved);
    files->purgeCachedEntries();
  }

  gametest::GameDir dir;
  cocos2d::FileUtils* files = nullptr;
  std::vector<std::string> saved;
};

// A script engine that records what the engine tells it.
struct FakeEngine : cocos2d::ScriptEngineProtocol {
  int* deletions = nullptr;
  std::vector<cocos2d::Ref*> forgotten;
  std::vector<int> events;           // event types
  std::vector<int> nodeActions;      // actions of node events, in order
  std::function<int(cocos2d::ScriptEvent*)> onEvent;
  bool inScriptCall = false;

  ~FakeEngine() override {
    if (deletions) ++*deletions;
  }
  void forgetNativeObject(cocos2d::Ref* object) override { forgotten.push_back(object); }
  int runSourceText(const char*) override { return 0; }
  int runScriptFileFromEngine(const char*) override { return 0; }
  int callGlobalFunctionFromEngine(const char*) override { return 0; }
  int dispatchEngineEvent(cocos2d::ScriptEvent* event) override {
    events.push_back(event->type);
    if (event->type == cocos2d::kNodeEvent) {
      auto* data = static_cast<cocos2d::BasicScriptData*>(event->data);
      nodeActions.push_back(*static_cast<int*>(data->value));
    }
    return onEvent ? onEvent(event) : 0;
  }
  bool onEngineAssert(const char*) override { return false; }
  void setInScriptCall(bool value) override { inScriptCall = value; }
  bool isInScriptCall() override { return inScriptCall; }
  bool forwardParseConfig(int, const std::string&) override { return false; }

  bool wasForgotten(const void* object) const {
    for (auto* o : forgotten) {
      if (o == object) return true;
    }
    return false;
  }
};

// A Ref that reports its destruction.
struct Tracked : cocos2d::Ref {
  explicit Tracked(bool* destroyed) : destroyed(destroyed) {}
  ~Tracked() override {
    if (destroyed) *destroyed = true;
  }
  bool* destroyed;
};

// Brings the shared director back to an empty, running state and removes
// any installed script engine.
inline void resetEngine() {
  cocos2d::ScriptEngineManager::getInstance()->removeScriptEngine();
  auto* director = cocos2d::Director::getInstance();
  director->end();
  director->mainLoop();
  director->startAnimation();
  director->resume();
}

}  // namespace mvtest
