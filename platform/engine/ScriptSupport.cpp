#include "ScriptSupport.h"

#include "mv_env.h"

namespace cocos2d {

namespace {
ScriptEngineManager* g_scriptEngineManager = nullptr;
}

ScriptEngineManager* ScriptEngineManager::getInstance() {
  if (!g_scriptEngineManager) g_scriptEngineManager = new ScriptEngineManager();
  return g_scriptEngineManager;
}

ScriptEngineManager* ScriptEngineManager::peekInstance() { return g_scriptEngineManager; }

namespace {
ScriptEngineProtocol* g_bindingOwner = nullptr;
}

void ScriptEngineManager::setBindingOwner(ScriptEngineProtocol* owner) { g_bindingOwner = owner; }

ScriptEngineProtocol* ScriptEngineManager::engineForEvent() {
  ScriptEngineProtocol* engine = g_scriptEngineManager ? g_scriptEngineManager->_engine : nullptr;
  if (!engine) return nullptr;
  if (engine->isInScriptCall()) {
    engine->setInScriptCall(false);
    return nullptr;
  }
  return engine;
}

ScriptEngineProtocol* ScriptEngineManager::destructionListener() {
  if (g_scriptEngineManager && g_scriptEngineManager->_engine) return g_scriptEngineManager->_engine;
  return g_bindingOwner;
}

void ScriptEngineManager::destroyInstance() {
  ScriptEngineManager* manager = g_scriptEngineManager;
  if (!manager) return;
  // The manager stays reachable (without engine) while the engine dies, so
  // objects destroyed meanwhile find no engine rather than a dangling one.
  delete manager;
  g_scriptEngineManager = nullptr;
}

ScriptEngineManager::~ScriptEngineManager() { removeScriptEngine(); }

void ScriptEngineManager::setScriptEngine(ScriptEngineProtocol* engine) {
  if (!engine) {
    removeScriptEngine();
    return;
  }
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
  ScriptEngineManager* manager = g_scriptEngineManager;
  if (!manager || !manager->_engine) return 0;
  ScriptEvent event{type, data};
  return manager->_engine->dispatchEngineEvent(&event);
}

}  // namespace cocos2d
