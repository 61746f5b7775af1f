// A bare SpiderMonkey embedder, the floor the game's start-up and restart are
// held against: a context with its self-hosted code, a global with the
// standard classes and one empty script; nothing else.
//
//   marrowvale-bench-bare [n]
//
// Writes "ready" to standard output once its empty script has run. Then, n
// times, destroys its context and makes a new one the same way, writing
// "<ns to destroy> <ns to make>" a line. Exits 1 when anything fails.
#include <js/CompilationAndEvaluation.h>
#include <js/Initialization.h>
#include <js/SourceText.h>
#include <jsapi.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

const JSClass kGlobalClass = {"global", JSCLASS_GLOBAL_FLAGS, &JS::DefaultGlobalClassOps, nullptr, nullptr, nullptr};

struct Embedder {
  JSContext* cx = nullptr;
  std::unique_ptr<JS::PersistentRootedObject> global;

  bool start() {
    cx = JS_NewContext(JS::DefaultHeapMaxBytes);
    if (!cx || !JS::InitSelfHostedCode(cx)) return false;
    JS::RealmOptions options;
    global = std::make_unique<JS::PersistentRootedObject>(
        cx, JS_NewGlobalObject(cx, &kGlobalClass, nullptr, JS::FireOnNewGlobalHook, options));
    if (!*global) return false;
    JSAutoRealm realm(cx, *global);
    if (!JS::InitRealmStandardClasses(cx)) return false;
    JS::CompileOptions compile(cx);
    JS::SourceText<mozilla::Utf8Unit> text;
    JS::RootedValue result(cx);
    return text.init(cx, "", 0, JS::SourceOwnership::Borrowed) && JS::Evaluate(cx, compile, text, &result);
  }

  void end() {
    global.reset();
    if (cx) JS_DestroyContext(cx);
    cx = nullptr;
  }
};

long long nanosecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start)
      .count();
}

}  // namespace

int main(int argc, char** argv) {
  const long cycles = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 0;
  if (!JS_Init()) return 1;
  Embedder embedder;
  if (!embedder.start()) return 1;
  std::printf("ready\n");
  std::fflush(stdout);
  for (long i = 0; i < cycles; ++i) {
    auto before = std::chrono::steady_clock::now();
    embedder.end();
    long long destroyed = nanosecondsSince(before);
    before = std::chrono::steady_clock::now();
    if (!embedder.start()) return 1;
    std::printf("%lld %lld\n", destroyed, nanosecondsSince(before));
  }
  std::fflush(stdout);
  embedder.end();
  JS_ShutDown();
  return 0;
}
