#include "host/scripting_core.h"

#include <js/ContextOptions.h>
#include <js/Principals.h>
#include <js/Realm.h>
#include <js/GlobalObject.h>
#include <js/Initialization.h>
#include <js/CompilationAndEvaluation.h>
#include <js/SourceText.h>
#include <js/Warnings.h>
#include <js/Object.h>
#include <js/CharacterEncoding.h>
#include <js/friend/ErrorMessages.h>
#include <jsfriendapi.h>

#include <algorithm>

#include "Application.h"
#include "Director.h"
#include "Log.h"
#include "Scheduler.h"
#include "host/class_registry.h"
#include "host/end_interrupt.h"
#include "host/engine_init.h"
#include "host/hooks.h"
#include "host/moving_key_table.h"
#include "host/proxy.h"
#include "host/report.h"
#include "host/root_registry.h"
#include "host/running.h"
#include "host/script_cache.h"
#include "host/self_hosted_cache.h"
#include "mv_env.h"

namespace jsb {
unsigned gRunningGeneration = 0;
JSContext* gRunningContext = nullptr;
}  // namespace jsb

namespace {

ScriptingCore* instance = nullptr;

struct HostPrincipals final : JSPrincipals {
  HostPrincipals() { refcount = 1; }  // held for the whole process
  bool write(JSContext*, JSStructuredCloneWriter*) override { return false; }
  bool isSystemOrAddonPrincipal() override { return true; }
};
HostPrincipals jsb_trusted_principals;

bool allowAllCode(JSContext*, JS::RuntimeCode, JS::HandleString) { return true; }
const JSSecurityCallbacks jsb_security_callbacks = {allowAllCode, nullptr};

void jsb_global_finalize(JS::GCContext*, JSObject*) {}
const JSClassOps jsb_global_ops = {
    nullptr, nullptr, nullptr,
    JS_NewEnumerateStandardClasses, JS_ResolveStandardClass, JS_MayResolveStandardClass,
    jsb_global_finalize, nullptr, nullptr,
    JS_GlobalObjectTraceHook};
const JSClass jsb_global_class = {"global", JSCLASS_GLOBAL_FLAGS | JSCLASS_FOREGROUND_FINALIZE,
                                  &jsb_global_ops, nullptr, nullptr, nullptr};

void warningReporter(JSContext* cx, JSErrorReport* report) {
  // Only the end interrupt stops a script, and it writes its own line.
  if (report && report->errorNumber == JSMSG_TERMINATED) return;
  jsb_report_script_error(cx, report && report->message() ? report->message().c_str() : "",
                          report);
}

// Object-keyed tables re-key the entries whose object moved.
void nurseryCallback(JSContext*, JS::GCNurseryProgress progress, JS::GCReason) {
  if (progress == JS::GCNurseryProgress::GC_NURSERY_COLLECTION_END) JSMovingKeyTable::rekeyAll();
}
void gcCallback(JSContext*, JSGCStatus status, JS::GCReason, void*) {
  if (status == JSGC_END) JSMovingKeyTable::rekeyAll();
}

}  // namespace

std::string jsb_path_stem(const std::string& path) {
  size_t dot = path.find_last_of('.');
  size_t slash = path.find_last_of('/');
  // A dot in a directory name or a leading dot of the file is not an extension.
  if (dot == std::string::npos || dot == 0) return path;
  if (slash != std::string::npos && (dot < slash || dot == slash + 1)) return path;
  return path.substr(0, dot);
}

RootRegistry* jsb_root_registry() { return instance ? instance->roots_.get() : nullptr; }

JSObject* jsb_create_global_object(JSContext* cx) {
  JS::RealmOptions options;
  JS::RootedObject global(cx, JS_NewGlobalObject(cx, &jsb_global_class, &jsb_trusted_principals,
                                                 JS::DontFireOnNewGlobalHook, options));
  if (!global) return nullptr;
  JSAutoRealm realm(cx, global);
  // The standard classes are made when first named, through the class's
  // resolve hooks: most scripts touch few of them, and a restart pays for none.
  JS_FireOnNewGlobalObject(cx, global);
  return global;
}

ScriptingCore* ScriptingCore::getInstance() {
  if (!instance) instance = new ScriptingCore();
  return instance;
}

ScriptingCore* ScriptingCore::peekInstance() { return instance; }

ScriptingCore::ScriptingCore() {
  addRegistrar(jsb_register_host_globals);
  // Objects bound while the boot script runs die before the host is the
  // engine's script engine; their bindings must end with them too.
  cocos2d::ScriptEngineManager::setBindingOwner(this);
  // Objects that died while no host listened may have left state behind.
  jsb::runForgetHooks(nullptr);
}

ScriptingCore::~ScriptingCore() {
  // What ends with the host goes while its runtime still lives.
  jsb::runShutdownHooks(jsb::ShutdownStage::HostEnd, cx_);
  shutdownRuntime();
  if (instance == this) instance = nullptr;
  cocos2d::ScriptEngineManager::setBindingOwner(nullptr);
  jsb::runForgetHooks(nullptr);
  jsb_engine_shutdown();
}

void ScriptingCore::addRegistrar(sc_register_sth registrar) { registrars_.push_back(registrar); }

bool ScriptingCore::startRuntime() { return createRuntime(); }

bool ScriptingCore::createRuntime() {
  if (cx_) {
    // Never two contexts: end the old one, keeping the registrar list.
    std::vector<sc_register_sth> keep = registrars_;
    shutdownRuntime();
    registrars_ = std::move(keep);
  }
  if (!jsb_engine_init()) {
    cocos2d::log("jsb: the script engine could not be initialised");
    return false;
  }
  JSContext* cx = JS_NewContext(8L * 1024 * 1024);
  if (!cx) {
    cocos2d::log("jsb: the script context could not be made");
    return false;
  }
  JS_SetGCParameter(cx, JSGC_MAX_BYTES, 0xffffffff);
  // Tenured objects never move, so object-keyed tables re-key young keys only.
  JS_SetGCParameter(cx, JSGC_COMPACTING_ENABLED, 0);
  JS_SetNativeStackQuota(cx, 500000, 0, 0);
  js::UseInternalJobQueues(cx);
  if (!jsb_init_self_hosted_code(cx)) {
    JS_DestroyContext(cx);
    cocos2d::log("jsb: the script engine's self-hosted code failed");
    return false;
  }
  JS_SetTrustedPrincipals(cx, &jsb_trusted_principals);
  JS_SetSecurityCallbacks(cx, &jsb_security_callbacks);
  JS_SetGlobalJitCompilerOption(cx, JSJITCOMPILER_ION_ENABLE, 1);
  JS_SetGlobalJitCompilerOption(cx, JSJITCOMPILER_BASELINE_ENABLE, 1);
  // The speculation fence after every native call guards secrets from
  // hostile script in the same process; this host runs only the game's own
  // scripts, and the fence made every used native result ~14 ns dearer.
  JS_SetGlobalJitCompilerOption(cx, JSJITCOMPILER_SPECTRE_JIT_TO_CXX_CALLS, 0);
  JS::SetWarningReporter(cx, warningReporter);
  JS::SetGCNurseryCollectionCallback(cx, nurseryCallback);
  JS_SetGCCallback(cx, gcCallback, nullptr);

  cx_ = cx;
  jsb_end_interrupt_attach(cx);
  ++generation_;
  jsb::gRunningContext = cx;
  jsb::gRunningGeneration = generation_;
  roots_ = std::make_unique<RootRegistry>(cx);
  jsb_script_cache_attach(cx);

  global_ = std::make_unique<JS::PersistentRootedObject>(cx);
  *global_ = jsb_create_global_object(cx);
  if (!*global_) {
    cocos2d::log("jsb: the global object could not be made");
    std::vector<sc_register_sth> keep = registrars_;
    shutdownRuntime();
    registrars_ = std::move(keep);
    return false;
  }

  {
    JSAutoRealm realm(cx, *global_);
    for (sc_register_sth registrar : std::vector<sc_register_sth>(registrars_)) {
      registrar(cx, *global_);
      // A failing registrar must not leave the next one an exception.
      jsb_report_pending_exception(cx);
    }
  }

  // Promise reactions run once per frame on the main thread, from the frame
  // loop itself: no script unscheduling can end them.
  cocos2d::Director::getInstance()->addFrameHook(this, [this] { runPendingJobs(); });
  return true;
}

void ScriptingCore::runPendingJobs() {
  if (!cx_ || !global_ || jsb_end_interrupt_stopped()) return;
  JSAutoRealm realm(cx_, *global_);
  jsb_silent_end_clear();
  js::RunJobs(cx_);
  // The queue goes on past a job that ended silently: it is named here, and
  // of several in one frame the last.
  jsb_report_silent_end(cx_, false, "a promise job");
  jsb_report_pending_exception(cx_);
  // GC stress: a full collection every frame shakes out unrooted values.
  static const bool gcStress = mv::env("MARROWVALE_GC_STRESS") == "1";
  if (gcStress) JS_GC(cx_);
}

void ScriptingCore::shutdownRuntime() {
  jsb::runShutdownHooks(jsb::ShutdownStage::Opening, cx_);
  if (cx_) {
    cocos2d::Director::getInstance()->removeFrameHooks(this);
    // Every holder lets go of its GC things before the context dies: the
    // bindings' holders, then the bindings and classes, then the host's own.
    jsb::runShutdownHooks(jsb::ShutdownStage::Holders, cx_);
    jsb::runShutdownHooks(jsb::ShutdownStage::Bindings, cx_);
    jsb_unroot_all_proxies(cx_);
    jsb_class_registry_release();
    jsb_script_cache_release(cx_);
    global_.reset();
    roots_.reset();
    jsb_end_interrupt_detach();
    JS_DestroyContext(cx_);
    cx_ = nullptr;
    jsb::gRunningContext = nullptr;
    jsb::gRunningGeneration = 0;
    jsb_class_registry_free_classes();
    jsb::runShutdownHooks(jsb::ShutdownStage::AfterContext, nullptr);
  }
  jsb_log_free();
  registrars_.clear();
}

void ScriptingCore::restartRuntime() {
  shutdownRuntime();
  addRegistrar(jsb_register_host_globals);
  if (auto* app = cocos2d::Application::getInstance()) app->finishLaunching();
}

void ScriptingCore::forgetNativeObject(cocos2d::Ref* object) {
  // The hooks run while the binding stands: what script keeps for the
  // object (its timers) is found through its script object.
  jsb::runForgetHooks(object);
  jsb_forget_native(object);
}

bool ScriptingCore::setObjectReservedSlot(uint32_t index, JSObject* obj, const JS::Value& value) {
  // An index past the class's slots would write outside the object; the
  // binding's own slot is not the scripts'.
  if (!obj) return false;
  const JSClass* cls = JS::GetClass(obj);
  uint32_t slots = (cls->flags & kJsbClassFlag) ? kJsbUserSlots : JSCLASS_RESERVED_SLOTS(cls);
  if (index >= slots) return false;
  JS_SetReservedSlot(obj, index, value);
  return true;
}

bool ScriptingCore::evalString(const char* source, JS::MutableHandleValue result,
                               const char* filename) {
  if (!cx_ || !global_ || jsb_end_interrupt_stopped()) return false;
  JSAutoRealm realm(cx_, *global_);
  JS::CompileOptions options(cx_);
  options.setFileAndLine(filename, 1);
  JS::SourceText<mozilla::Utf8Unit> text;
  if (!text.init(cx_, source, std::strlen(source), JS::SourceOwnership::Borrowed)) {
    jsb_report_pending_exception(cx_);
    return false;
  }
  jsb_silent_end_clear();
  bool ok = JS::Evaluate(cx_, options, text, result);
  if (!ok) {
    jsb_report_silent_end(cx_, ok, filename);
    jsb_report_pending_exception(cx_);
  }
  return ok;
}
