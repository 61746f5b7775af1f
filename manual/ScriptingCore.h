// The script host: one SpiderMonkey context and global per runtime start,
// the registrars that define the script API, script loading, and the
// engine's script-engine interface.
#pragma once

#include <jsapi.h>

#include <memory>
#include <string>
#include <vector>

#include "ScriptSupport.h"

class RootRegistry;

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
  bool runScriptFileIn(const std::string& path, JS::HandleObject global, JSContext* cx = nullptr);
  bool runScriptFile(const std::string& path);
  void forgetCompiledScript(const std::string& path);
  size_t compiledScriptCount() const;
  // Runs source text in the global (tests and tools); reports on failure.
  bool evalString(const char* source, JS::MutableHandleValue result,
                  const char* filename = "<eval>");

  // Calls owner[name](args) inside owner's realm when the property exists
  // and is not undefined. True only when the call completed.
  bool callOwnerMethod(JS::HandleObject owner, const char* name, const JS::HandleValueArray& args,
                       JS::MutableHandleValue result);

  bool setObjectReservedSlot(uint32_t index, JSObject* obj, const JS::Value& value);

 private:
  ScriptingCore();
  void runPendingJobs();

  JSContext* cx_ = nullptr;
  std::unique_ptr<JS::PersistentRootedObject> global_;
  std::unique_ptr<JS::PersistentRootedObject> debugGlobal_;
  std::unique_ptr<RootRegistry> roots_;
  std::vector<sc_register_sth> registrars_;
  unsigned generation_ = 0;
  bool inScriptCall_ = false;

  friend RootRegistry* jsb_root_registry();
  friend class ScriptCache;
};

// Holders of script values outside the host (timers, delegates, explicit
// roots) release them here: hooks run at every runtime shutdown, before the
// context is destroyed. Adding a hook twice keeps one.
typedef void (*jsb_shutdown_hook)(JSContext* cx);
void jsb_add_shutdown_hook(jsb_shutdown_hook hook);

// The host's own registrar: cc, __jsc__ and the global functions.
void jsb_register_host_globals(JSContext* cx, JS::HandleObject global);
