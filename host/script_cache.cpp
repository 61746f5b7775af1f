#include "host/script_cache.h"

#include <js/CompilationAndEvaluation.h>
#include <js/CompileOptions.h>
#include <js/SourceText.h>
#include <js/Transcoding.h>
#include <js/experimental/JSStencil.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "FileUtils.h"
#include "Log.h"
#include "host/scripting_core.h"
#include "host/end_interrupt.h"
#include "host/jsc_file.h"
#include "host/report.h"
#include "regular_file.h"
#include "shown.h"

namespace {

// Node-based, so each Heap slot keeps its address while traced.
std::map<std::string, JS::Heap<JSScript*>> compiledScripts;

void traceCache(JSTracer* trc, void*) {
  for (auto& [key, script] : compiledScripts) JS::TraceEdge(trc, &script, "compiledScripts");
}

JSScript* lookup(const std::string& key) {
  auto it = compiledScripts.find(key);
  return it == compiledScripts.end() ? nullptr : it->second.get();
}

// A script file, .js or .jsc, is read whole, and only when it is a regular
// file: a FIFO or a device in its place would block the loader for ever.
constexpr uint64_t kLargestScript = 256ull << 20;

// The script of a checked .jsc image, or null (nothing left pending).
JSScript* decodeBytecode(JSContext* cx, const std::vector<uint8_t>& image,
                         const std::string& jscPath) {
  const uint8_t* stencilBytes = nullptr;
  size_t length = 0;
  if (!jsb_jsc_unwrap(image.data(), image.size(), &stencilBytes, &length)) return nullptr;
  JS::CompileOptions options(cx);
  options.setFileAndLine(jscPath.c_str(), 1);
  JS::DecodeOptions decodeOptions(options);
  JS::TranscodeRange range(stencilBytes, length);
  JS::Stencil* raw = nullptr;
  JS::TranscodeResult result = JS::DecodeStencil(cx, decodeOptions, range, &raw);
  RefPtr<JS::Stencil> stencil{already_AddRefed<JS::Stencil>(raw)};
  if (result != JS::TranscodeResult::Ok || !stencil) return nullptr;
  return JS::InstantiateGlobalStencil(cx, JS::InstantiateOptions(options), stencil);
}

// Why a script could not be read, for "can't open <path>: <why>". A folder
// keeps the system's own words.
std::string unreadableReason(const mv::FileReadResult& read) {
  return read.error == EISDIR ? std::strerror(EISDIR) : read.reason();
}

}  // namespace

void jsb_script_cache_attach(JSContext* cx) { JS_AddExtraGCRootsTracer(cx, traceCache, nullptr); }

void jsb_script_cache_release(JSContext* cx) {
  compiledScripts.clear();
  JS_RemoveExtraGCRootsTracer(cx, traceCache, nullptr);
}

size_t ScriptingCore::compiledScriptCount() const { return compiledScripts.size(); }

void ScriptingCore::compileScriptFile(const std::string& path, JS::HandleObject globalArg,
                                      JSContext* cxArg) {
  if (path.empty() || findCompiledScript(path)) return;
  JSContext* cx = cxArg ? cxArg : cx_;
  if (!cx) return;
  JS::RootedObject global(cx, globalArg ? globalArg.get() : getGlobalObject());
  if (!global) return;
  auto* files = cocos2d::FileUtils::getInstance();
  JSAutoRealm realm(cx, global);

  const mv::ReadLimits limits{kLargestScript, /*ownedByUser*/ false};
  const std::string jscPath = jsb_path_stem(path) + ".jsc";
  std::vector<uint8_t> image;
  // Anything but a readable regular file counts as no bytecode.
  if (mv::readRegularFile(files->fullPathForFilename(jscPath), &image, limits).ok() &&
      !image.empty()) {
    if (JSScript* script = decodeBytecode(cx, image, jscPath)) {
      compiledScripts[jscPath] = script;
      return;
    }
  }
  // Refused bytecode falls back to the text file.
  jsb_report_pending_exception(cx);

  const std::string fullPath = files->fullPathForFilename(path);
  std::string source;
  const mv::FileReadResult read = mv::readRegularFile(fullPath, &source, limits);
  // A read the end's stop gave up is no fault of the file: the stop's line says why.
  if (read.givenUp()) return;
  if (!read.ok()) {
    // Read here rather than by the engine, whose message names the resolved
    // path: "" for a file found on no search path.
    JS_ReportErrorUTF8(cx, "can't open %s: %s", mv::shownText(path).c_str(),
                       unreadableReason(read).c_str());
    jsb_report_pending_exception(cx);
    return;
  }
  JS::CompileOptions options(cx);
  options.setFileAndLine(fullPath.c_str(), 1);
  JS::SourceText<mozilla::Utf8Unit> text;
  JS::RootedScript script(cx);
  if (text.init(cx, source.data(), source.size(), JS::SourceOwnership::Borrowed)) {
    script = JS::Compile(cx, options, text);
  }
  if (script) {
    compiledScripts[fullPath] = script.get();
  } else {
    // The compile error goes to the host's reporter, never back to the caller.
    jsb_report_pending_exception(cx);
  }
}

JSScript* ScriptingCore::findCompiledScript(const std::string& path) {
  if (JSScript* s = lookup(jsb_path_stem(path) + ".jsc")) return s;
  return lookup(cocos2d::FileUtils::getInstance()->fullPathForFilename(path));
}

bool ScriptingCore::runScriptFileIn(const std::string& path, JS::HandleObject global,
                                    JSContext* cxArg) {
  if (path.empty()) return false;
  JSContext* cx = cxArg ? cxArg : cx_;
  // Once the end's stop is due, no runtime runs a file.
  if (!cx || !global || jsb_end_interrupt_stopped()) return false;
  jsb_silent_end_clear();
  compileScriptFile(path, global, cx);
  JS::RootedScript script(cx, findCompiledScript(path));
  if (!script) return false;
  JSAutoRealm realm(cx, global);
  JS::RootedValue result(cx);
  bool ok = JS_ExecuteScript(cx, script, &result);
  // A run the end's stop ended (nothing pending) adds nothing to the stop's
  // line, in this file or in any file that ran it.
  if (!ok && !(jsb_end_interrupt_stopped() && !JS_IsExceptionPending(cx))) {
    cocos2d::log("(evaluatedOK == JS_FALSE)");
    jsb_report_silent_end(cx, ok, path.c_str());
    jsb_report_pending_exception(cx);
  }
  return ok;
}

bool ScriptingCore::runScriptFile(const std::string& path) {
  if (!cx_ || !global_) return false;
  return runScriptFileIn(path, *global_, cx_);
}

void ScriptingCore::forgetCompiledScript(const std::string& path) {
  compiledScripts.erase(jsb_path_stem(path) + ".jsc");
  compiledScripts.erase(cocos2d::FileUtils::getInstance()->fullPathForFilename(path));
}
