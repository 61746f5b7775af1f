// The script host: one SpiderMonkey context and global per runtime start,
// the registrars that define the script API, script loading, and the
// engine's script-engine interface.
//
// The host knows no binding: what happens on a shutdown, to a destroyed
// engine object, or to an object's script timers is each floor's own hook
// (host/hooks.h). The input and lifecycle entries below keep their names as
// members; they are defined on the kit's floor, where calls into script are
// made (kit/input_dispatch.cpp, kit/lifecycle_dispatch.cpp).
#pragma once

#include <jsapi.h>

#include <memory>
#include <string>
#include <vector>

#include "ScriptSupport.h"
#include "host/return_convention.h"

class RootRegistry;
struct JSProxyEntry;

namespace cocos2d::ui {
class Widget;
}  // namespace cocos2d::ui

typedef void (*sc_register_sth)(JSContext* cx, JS::HandleObject global);

// Text of a script path up to its last "." in the last path component.
std::string jsb_path_stem(const std::string& path);

class ScriptingCore : public cocos2d::ScriptEngineProtocol {
 public:
  // Makes the host on first use. Main thread only.
  static ScriptingCore* getInstance();
  // The host if it exists; never makes one.
  static ScriptingCore* peekInstance();
  ~ScriptingCore() override;

  // --- the engine's script-engine interface
  int engineKind() override { return cocos2d::kScriptTypeJavascript; }
  void forgetNativeObject(cocos2d::Ref* object) override;
  int runSourceText(const char*) override { return 0; }
  int runScriptFileFromEngine(const char*) override { return 0; }
  int callGlobalFunctionFromEngine(const char*) override { return 0; }
  int dispatchEngineEvent(cocos2d::ScriptEvent* event) override;
  bool onEngineAssert(const char*) override { return false; }
  void setInScriptCall(bool value) override { inScriptCall_ = value; }
  bool isInScriptCall() override { return inScriptCall_; }
  bool forwardParseConfig(int type, const std::string& text) override;

  // --- registrars and the runtime
  void addRegistrar(sc_register_sth registrar);
  const std::vector<sc_register_sth>& registrars() const { return registrars_; }
  // False when no context could be made (nothing then runs).
  bool startRuntime();
  bool createRuntime();
  void shutdownRuntime();
  void restartRuntime();
  bool isRunning() const { return cx_ != nullptr; }

  JSContext* getGlobalContext() const { return cx_; }
  JSObject* getGlobalObject() const { return global_ ? global_->get() : nullptr; }
  // Changes at every runtime start; holders of script values compare it
  // before they touch script after a restart.
  unsigned generation() const { return generation_; }

  // --- scripts
  void compileScriptFile(const std::string& path, JS::HandleObject global = nullptr,
                         JSContext* cx = nullptr);
  JSScript* findCompiledScript(const std::string& path);
  JSB_MUST_CHECK bool runScriptFileIn(const std::string& path, JS::HandleObject global,
                                      JSContext* cx = nullptr);
  bool runScriptFile(const std::string& path);
  void forgetCompiledScript(const std::string& path);
  size_t compiledScriptCount() const;
  // Runs source text in the global (tests and tools); reports on failure.
  // False, running nothing, once the end's stop is due.
  bool evalString(const char* source, JS::MutableHandleValue result,
                  const char* filename = "<eval>");

  // --- owner-method and function calls (exceptions stay pending)
  // Calls owner[name](args) inside owner's realm when owner has the property
  // (own or inherited) and it is not undefined. True only when the call was
  // made and completed. owner must hold an object. Neither these nor
  // callFunctionValue call anything once the end's stop is due.
  JSB_MUST_CHECK bool callOwnerMethod(JS::HandleValue owner, const char* name,
                                      const JS::HandleValueArray& args,
                                      JS::MutableHandleValue result);
  JSB_MUST_CHECK bool callOwnerMethod(JS::HandleObject owner, const char* name,
                                      const JS::HandleValueArray& args,
                                      JS::MutableHandleValue result);
  JSB_MUST_CHECK bool callOwnerMethodArgs(JS::HandleValue owner, const char* name,
                                          const JS::HandleValueArray& args);
  // argv must be rooted.
  JSB_MUST_CHECK bool callOwnerMethodArgv(JS::HandleValue owner, const char* name, unsigned argc,
                                          JS::Value* argv);
  // Calls fn on thisValue's object (null for null or undefined) inside the
  // global's realm; nothing when both are null or undefined. Engine code
  // calls this: a failure is reported and cleared here.
  void callFunctionValue(JS::HandleValue thisValue, JS::HandleValue fn,
                         const JS::HandleValueArray& args, JS::MutableHandleValue result);

  // --- lifecycle events (defined in kit/lifecycle_dispatch.cpp)
  // 1 when a script override was called and completed, else 0. Enter and
  // exit resume and pause the object's script timers whatever the override
  // did; node cleanup unschedules and forgets them.
  int dispatchNodeEvent(cocos2d::BasicScriptData* data);
  int dispatchComponentEvent(cocos2d::BasicScriptData* data);
  // True when obj[name] is readable, neither null nor undefined, and not the
  // function of `native` (the bound base method as it is defined, a
  // jsb::CheckedNative's).
  bool isScriptOverride(JS::HandleObject obj, const char* name, JSNative native);
  // The timers of the entry's script object, through the schedule hooks.
  void resumeScriptSchedules(JSProxyEntry* entry);
  void pauseScriptSchedules(JSProxyEntry* entry);
  void unscheduleScriptSchedules(JSProxyEntry* entry);

  // --- input dispatch (defined in kit/input_dispatch.cpp): the handler named
  // by kind and code, called on the owner's script object. The touch and
  // event objects made for the call are unbound again afterwards; a failed
  // handler is reported and cleared.
  bool dispatchTouchEvent(cocos2d::Ref* owner, int code, cocos2d::Touch* touch,
                          cocos2d::Event* event);
  bool dispatchTouchEventWithResult(cocos2d::Ref* owner, int code, cocos2d::Touch* touch,
                                    cocos2d::Event* event, JS::MutableHandleValue result);
  bool dispatchTouchesEvent(cocos2d::Ref* owner, int code,
                            const std::vector<cocos2d::Touch*>& touches, cocos2d::Event* event);
  bool dispatchTouchesEventWithResult(cocos2d::Ref* owner, int code,
                                      const std::vector<cocos2d::Touch*>& touches,
                                      cocos2d::Event* event, JS::MutableHandleValue result);
  bool dispatchMouseEvent(cocos2d::Ref* owner, int code, cocos2d::Event* event);
  bool dispatchMouseEventWithResult(cocos2d::Ref* owner, int code, cocos2d::Event* event,
                                    JS::MutableHandleValue result);
  bool dispatchKeyboardEvent(cocos2d::Ref* owner, int keyCode, bool pressed,
                             cocos2d::Event* event);
  // The widgets stay bound.
  bool dispatchFocusEvent(cocos2d::Ref* owner, cocos2d::ui::Widget* lost,
                          cocos2d::ui::Widget* gained);
  // Touch delegates: owner is the delegate's script object. Always true; the
  // handler's answer is left in result.
  bool callTouchDelegate(int code, cocos2d::Touch* touch, JS::HandleObject owner);
  bool callTouchDelegateWithResult(int code, cocos2d::Touch* touch, JS::HandleObject owner,
                                   JS::MutableHandleValue result);
  bool callTouchesDelegate(int code, const std::vector<cocos2d::Touch*>& touches,
                           JS::HandleObject owner);

  bool setObjectReservedSlot(uint32_t index, JSObject* obj, const JS::Value& value);

 private:
  ScriptingCore();
  void runPendingJobs();

  JSContext* cx_ = nullptr;
  std::unique_ptr<JS::PersistentRootedObject> global_;
  std::unique_ptr<RootRegistry> roots_;
  std::vector<sc_register_sth> registrars_;
  unsigned generation_ = 0;
  bool inScriptCall_ = false;

  friend RootRegistry* jsb_root_registry();
};

// The input handlers' names by code ("" where a code has none); defined with
// the input dispatch in kit/input_dispatch.cpp.
std::string jsb_touch_callback_name(int code);
std::string jsb_touches_callback_name(int code);
std::string jsb_mouse_callback_name(int code);

// The host's own registrar: cc, __jsc__ and the global functions.
void jsb_register_host_globals(JSContext* cx, JS::HandleObject global);
