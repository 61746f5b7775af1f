// The interface through which the engine talks to an installed script engine.
#pragma once

#include <string>
#include <vector>

#include "SharedInstance.h"

namespace cocos2d {

class Ref;
class Touch;
class Event;

enum ScriptEventType {
  kNodeEvent = 0,
  kTouchEvent = 4,
  kTouchesEvent = 5,
  kComponentEvent = 10,
  kRestartGame = 11,
};

enum NodeAction {
  kNodeOnEnter = 0,
  kNodeOnExit = 1,
  kNodeOnEnterTransitionDidFinish = 2,
  kNodeOnExitTransitionDidStart = 3,
  kNodeOnCleanup = 4,
  // Sent before a node takes another scheduler, the old one still its own:
  // what the script engine scheduled for the node there stops, as the
  // node's own timers do.
  kNodeOnSchedulerChange = 5,
};

enum ComponentAction {
  kComponentOnEnter = 0,
  kComponentOnExit = 1,
  kComponentOnUpdate = 2,
};

enum ScriptType { kScriptTypeNone = 0, kScriptTypeLua = 1, kScriptTypeJavascript = 2 };

struct ScriptEvent {
  int type;
  void* data;
};

// Node (type 0) and component (type 10) events.
struct BasicScriptData {
  void* nativeObject;
  void* value;  // points at the int action code
};

struct TouchScriptData {
  int actionType;
  void* nativeObject;
  Touch* touch;
  Event* event;
};

struct TouchesScriptData {
  int actionType;
  void* nativeObject;
  const std::vector<Touch*>* touches;
  Event* event;
};

class ScriptEngineProtocol {
 public:
  virtual ~ScriptEngineProtocol() = default;
  virtual int engineKind() { return kScriptTypeNone; }
  // The engine object is being destroyed.
  virtual void forgetNativeObject(Ref* object) {}
  virtual void removeScriptHandler(int handler) {}
  virtual int reallocateScriptHandler(int handler) { return 0; }
  virtual int runSourceText(const char* text) = 0;
  virtual int runScriptFileFromEngine(const char* path) = 0;
  virtual int callGlobalFunctionFromEngine(const char* name) = 0;
  virtual int dispatchEngineEvent(ScriptEvent* event) = 0;
  virtual bool onEngineAssert(const char* message) = 0;
  virtual void setInScriptCall(bool value) = 0;
  virtual bool isInScriptCall() = 0;
  virtual bool forwardParseConfig(int type, const std::string& text) = 0;
};

// destroyInstance destroys the installed engine, then the manager.
class ScriptEngineManager : public SharedInstance<ScriptEngineManager> {
 public:
  ScriptEngineProtocol* getScriptEngine() const { return _engine; }
  // Installing the engine that is already installed keeps it; another one
  // replaces (and destroys) the previous; null removes it.
  void setScriptEngine(ScriptEngineProtocol* engine);
  void removeScriptEngine();

  // Raises an event in the installed engine; 0 when none is installed.
  static int sendEvent(int type, void* data);

  // The engine that must hear of every destroyed object: the installed one,
  // else the one that bound objects before it was installed (the host runs
  // its boot script before it becomes the script engine).
  static void setBindingOwner(ScriptEngineProtocol* owner);

  // The installed engine to send a node or component event to; null when
  // none is installed or when the event comes from script itself (a script
  // override calling its native base sets the in-script-call flag, which is
  // read and cleared here, so the event is not sent back).
  static ScriptEngineProtocol* engineForEvent();
  static ScriptEngineProtocol* destructionListener();

 private:
  friend class SharedInstance<ScriptEngineManager>;
  ScriptEngineManager() = default;
  ~ScriptEngineManager();
  // The manager stays shared (without engine) while the engine dies, so
  // objects destroyed meanwhile find no engine rather than a dangling one.
  void retireSharedInstance() { removeScriptEngine(); }

  ScriptEngineProtocol* _engine = nullptr;
};

}  // namespace cocos2d
