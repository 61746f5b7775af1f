/*
 * Owns the installed script engine and routes engine events to it. The static calls look the
 * manager up with peekInstance, so sending an event or asking for a listener never creates one,
 * even during teardown. The installed engine is deleted on removal or replacement, while the
 * binding owner is a borrowed pointer that is never deleted here.
 */
#include "ScriptSupport.h"

#include "mv_env.h"

namespace cocos2d {

namespace {
ScriptEngineProtocol* g_bindingOwner = nullptr;
}

void ScriptEngineManager::setBindingOwner(ScriptEngineProtocol* owner) { g_bindingOwner = owner; }

ScriptEngineProtocol* ScriptEngineManager::engineForEvent() {
  ScriptEngineManager* manager = peekInstance();
  ScriptEngineProtocol* engine = manager ? manager->_engine : nullptr;
  if (!engine) return nullptr;
  if (engine->isInScriptCall()) {
    // Clearing the flag limits it to one event: the next call returns the engine again unless the
    // flag has been set anew.
    engine->setInScriptCall(false);
    return nullptr;
  }
  return engine;
}

ScriptEngineProtocol* ScriptEngineManager::destructionListener() {
  ScriptEngineManager* manager = peekInstance();
  if (manager && manager->_engine) return manager->_engine;
  return g_bindingOwner;
}

ScriptEngineManager::~ScriptEngineManager() { removeScriptEngine(); }

void ScriptEngineManager::setScriptEngine(ScriptEngineProtocol* engine) {
  if (!engine) {
    removeScriptEngine();
    return;
  }
  // Without this test, installing the current engine again would delete it and then store the
  // dangling pointer.
  if (engine != _engine) removeScriptEngine();
  _engine = engine;
  mv::trace("script-engine-installed");
}

void ScriptEngineManager::removeScriptEngine() {
  // Uninstall before deleting: the engine's teardown destroys engine objects
  // whose destructors look for an installed engine.
  ScriptEngineProtocol* engine = _engine;
  _engine = nullptr;
  delete engine;
}

int ScriptEngineManager::sendEvent(int type, void* data) {
  ScriptEngineManager* manager = peekInstance();
  if (!manager || !manager->_engine) return 0;
  ScriptEvent event{type, data};
  return manager->_engine->dispatchEngineEvent(&event);
}

}  // namespace cocos2d
