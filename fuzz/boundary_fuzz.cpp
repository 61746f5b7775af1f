// Fuzzes the script boundary. Every native of every class the game registers
// (the prototypes' and the constructors' own functions and accessors, the
// constructors themselves, and the plain functions on the namespaces and on
// cc.math) is called with `this` and arguments drawn, as the input bytes
// choose, from a corpus of awkward script values and engine objects. A crash,
// a sanitizer report, or a native that returns true with an exception still
// pending or with itself as its result (a result slot left unset) is a
// failure. A native that fails with nothing pending and has not named itself
// (the host's line for the author) is written out once.
//
// Every input starts from the engine as start-up left it: after each one
// the engine is reset (fuzz/engine_reset.h: a frame, the director's
// teardown, its purge), within the one runtime of the run. Carried over, an
// input's timers, listeners, scenes and waiting requests slowed every later
// collection, and a finding could depend on inputs its saved file does not
// hold. The registry's live roots must then be back to their count before
// the input: a root that outlives the reset, and grows again when the input
// runs again, is an object nothing can reach any more, reported like a
// crash with the roots' names. LeakSanitizer cannot see the collector's
// heap: this is the run's leak check.
//
// The corpus holds no URL with a scheme, so XMLHttpRequest makes no
// connection: its requests are refused before any transfer, and their
// responses come in the reset's frame.
//
// Input: up to 32 steps. Step byte s: s % 16 == 0 runs a full GC (once per
// input), 1 drains the autorelease pool (the engine objects made so far die),
// anything else calls a native: u16 native, value `this`, u8 argc (% 7), then
// argc values. A value is one byte: below the plain corpus's size it picks a
// plain value, above it an engine object (see Input::pickOne).
//
// Script run by a conversion can end the engine objects a native has already
// resolved. During each call the objects under test (`this` and the engine
// objects among the arguments) are listed for the script side, and some
// values detach and release them when read: a valueOf, a toString, getters
// of value-type fields, array elements and lengths, and Proxy traps. They
// drop the last reference where the fuzzer made the only ones: objects made
// by a constructor sit only in the autorelease pool (release takes that
// reference back), and adopted nodes are held only by their parent.
//
// MARROWVALE_FUZZ_TRACE=1 writes the natives' indices, the plain corpus's
// size, each call and the live roots after each reset to standard error
// (to replay a saved input: marrowvale-fuzz -detect_leaks=0 FILE).
//
// Memory: AddressSanitizer keeps every distinct allocation and free stack
// for the life of the process, so an input run again must make the same
// stacks. Its frame-pointer walk reads whatever the stack holds above a
// SpiderMonkey frame (the system library keeps no frame pointers), and the
// JIT's frames move after each collection: full stacks made new ones on
// every input, about 2 KB an input, until libFuzzer's memory limit ended a
// long run. The target keeps two frames of each stack, the allocator and
// its caller, which the walk reads from the allocator's own frame, and runs
// scripts in the interpreter only, which is also faster here than the JIT
// (every input is new code). What remains grows with new coverage, and the
// sanitizer allocator's mapping creeps up slowly: fuzz/run.sh starts a new
// process every million inputs. A report's own stack is unwound in full;
// for full allocation and free stacks, run the input again with
// ASAN_OPTIONS=fast_unwind_on_malloc=0:malloc_context_size=30.
#include <js/Array.h>
#include <js/CallAndConstruct.h>
#include <js/CharacterEncoding.h>
#include <js/CompilationAndEvaluation.h>
#include <js/Conversions.h>
#include <js/PropertyAndElement.h>
#include <js/SourceText.h>
#include <jsapi.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "AutoreleasePool.h"
#include "ScriptSupport.h"
#include "app/registrars.h"
#include "fuzz/engine_reset.h"
#include "fuzz/every_native.h"
#include "host/scripting_core.h"
#include "host/proxy.h"
#include "host/report.h"

namespace {

// What the releasing values share, made once with the list of objects under
// test (filled by the harness around each call, empty otherwise).
const char* kReleasing = R"JS(
(function (underTest) {
  // Every step is guarded: the object may be a prototype, unbound, or already
  // ended by the step before.
  function dropOne(o) {
    ['removeAllChildren', 'removeFromParent', 'release'].forEach(function (name) {
      try {
        if (typeof o[name] === 'function') o[name]();
      } catch (e) {}
    });
  }
  // Detaches and releases the objects under test and the extra ones, last
  // argument first. Not re-entered: "ctor" binds whatever `this` is, so a
  // releasing Proxy can itself be under test and its traps run again here.
  var dropping = false;
  function drop(extra) {
    if (dropping) return;
    dropping = true;
    try {
      var list = underTest.slice();
      if (extra) list = list.concat(extra);
      for (var i = list.length - 1; i >= 0; --i) dropOne(list[i]);
    } finally {
      dropping = false;
    }
  }
  // A Proxy that drops on every trap, then behaves as its target.
  function proxy(target) {
    var traps = {};
    ['get', 'has', 'ownKeys', 'getOwnPropertyDescriptor', 'getPrototypeOf'].forEach(function (t) {
      traps[t] = function () { drop(); return Reflect[t].apply(null, arguments); };
    });
    return new Proxy(target, traps);
  }
  // Makes child a child of parent (or of a new cc.Node) and gives back the
  // pool's reference: the parent is its only holder.
  function adopt(child, parent) {
    var parents = [parent];
    try { parents.push(new cc.Node()); } catch (e) {}
    for (var i = 0; i < parents.length; ++i) {
      var p = parents[i];
      try {
        if (!p || p === child || typeof p.addChild !== 'function') continue;
        p.addChild(child);
        if (typeof child.getParent === 'function' && child.getParent()) {
          child.release();
          return;
        }
      } catch (e) {}
    }
  }
  // An array of engine objects that, read by a conversion, empties itself and
  // releases all its objects but the last, and the objects under test: mode
  // 0 from a getter on its last element, 1 from a Proxy's read of the last
  // element, 2 from a Proxy's read of the length.
  function releasingArray(objects, mode) {
    var last = objects.length - 1;
    var array = objects.slice();
    function empty() {
      var others = objects.slice(0, last);
      array.length = 0;
      drop(others);
    }
    if (mode === 0) {
      Object.defineProperty(array, last, {
        get: function () { empty(); return objects[last]; }, enumerable: true, configurable: true
      });
      return array;
    }
    var trigger = mode === 1 ? String(last) : 'length';
    return new Proxy(array, {
      get: function (t, key, receiver) {
        var v = Reflect.get(t, key, receiver);
        if (key === trigger) empty();
        return v;
      }
    });
  }
  return { drop: drop, proxy: proxy, adopt: adopt, releasingArray: releasingArray };
})
)JS";

// The plain corpus, made afresh for every input: natives may bind or change
// these objects, and an input must not depend on the ones before it. Values
// that release come last, so the indices of the others stay as they were.
const char* kValues = R"JS(
(function (h) {
  function thrower() { throw new Error('fuzz: thrown from script'); }
  var selfArray = [1, 'two']; selfArray.push(selfArray);
  var selfObject = { x: 1, y: 2 }; selfObject.self = selfObject; selfObject.children = [selfObject];
  var sparse = [1]; sparse[1000] = 2;
  var holey = [, , 3];
  var traps = {};
  ['get', 'set', 'has', 'ownKeys', 'getOwnPropertyDescriptor', 'defineProperty',
   'deleteProperty', 'getPrototypeOf'].forEach(function (t) { traps[t] = thrower; });
  var throwingProxy = new Proxy({}, traps);
  var throwingGetters = {};
  ['x', 'y', 'width', 'height', 'r', 'g', 'b', 'a', 'length', '0', 'name', 'key'].forEach(
      function (k) { Object.defineProperty(throwingGetters, k, { get: thrower, enumerable: true }); });
  var throwingElement = [1];
  Object.defineProperty(throwingElement, 1, { get: thrower, enumerable: true });
  var droppingFields = {};
  ['x', 'y', 'width', 'height', 'r', 'g', 'b', 'a', '0', '1', 'name', 'key'].forEach(function (k) {
    Object.defineProperty(droppingFields, k, {
      get: function () { h.drop(); return 1; }, enumerable: true });
  });
  Object.defineProperty(droppingFields, 'length', {
    get: function () { h.drop(); return 2; }, enumerable: true });
  var droppingElement = [1, 2];
  Object.defineProperty(droppingElement, 1, {
    get: function () { h.drop(); return 2; }, enumerable: true, configurable: true });
  return [
    undefined, null, true, false,
    0, -0, 1, -1, 0.5, -2.5, 3.7, NaN, Infinity, -Infinity,
    1e308, -1e308, 5e-324, 2147483647, 2147483648, -2147483649, 4294967295, 4294967296,
    9007199254740993, -9007199254740993, 255, 256, 65535, 65536,
    '', 'abc', '10', '-1.5e3', '0x10', ' 12 ', 'NaN', '\u00fcn\u00ef\u20ac\ud83d\ude00',
    'a\u0000b', '\ud800', 'x'.repeat(10000),
    {}, Object.create(null), { x: 1, y: 2 }, { x: NaN, y: 'a' }, { width: 1e308, height: -1 },
    { x: 1, y: 2, width: 3, height: 4 }, { r: 300, g: -1, b: 'x', a: NaN },
    { x: { valueOf: thrower } }, throwingGetters, { valueOf: thrower }, { toString: thrower },
    { valueOf: thrower, toString: thrower }, throwingProxy,
    [], [1, 2, 3], ['a', null, {}], holey, sparse, selfArray, selfObject, throwingElement,
    function () {}, thrower, function () { return this; }, thrower.bind(null),
    function () { forceGC(); return 1; },
    Symbol('s'), 10n, new Date(NaN), /re/g, new Uint8Array(4), new ArrayBuffer(8),
    Promise.resolve(1), new Error('e'), new Map([[1, 2]]), cc, globalThis,
    { valueOf: function () { h.drop(); return 1; } },
    { toString: function () { h.drop(); return '7'; } },
    { valueOf: function () { h.drop(); return 2; }, toString: function () { h.drop(); return '3'; } },
    droppingFields, droppingElement, [{ x: 1, y: 2 }, droppingFields],
    h.proxy({ x: 1, y: 2, width: 3, height: 4, r: 1, g: 2, b: 3, a: 4, name: 'n' }),
    h.proxy([1, 2, 3]), h.proxy([{ x: 1, y: 2 }, { x: 3, y: 4 }]),
    // Last, so the plain values before it keep their indices. With
    // 2147483648, 4294967295 and -1 above: the limits of 32-bit integers,
    // signed and unsigned, for every integer parameter.
    -2147483648
  ];
})
)JS";

struct Native {
  std::string label;
  uint32_t owner;
  bool construct;
  bool keepsForever;  // never called (kKeptForever)
};

// Natives whose whole point is to keep what they make for the life of the
// process, as retain keeps its object (every_native.h leaves retain out): a
// program of cc.GLProgram.createWithString outlives every frame and every
// release, so each call would read as a leak of the reset. Their steps read
// their values as any step does, so the other natives keep their indices,
// and call nothing.
constexpr const char* kKeptForever[] = {"cc.GLProgram.createWithString"};

struct State {
  JSContext* cx = nullptr;
  JS::PersistentRootedObject* functions = nullptr;  // natives, by index
  JS::PersistentRootedObject* classes = nullptr;    // constructors, by class index
  JS::PersistentRootedObject* makeValues = nullptr;
  JS::PersistentRootedObject* underTest = nullptr;  // `this` and engine-object arguments
  JS::PersistentRootedObject* releasing = nullptr;  // kReleasing's functions
  std::vector<Native> natives;
  uint32_t classCount = 0;
  bool trace = false;
  engine_reset::EngineReset reset;
  size_t startupRoots = 0;  // after the first reset, before any input
  size_t roots = 0;         // after the last input's reset
  size_t ranAgain = 0;      // inputs that left more roots and ran again
};
State state;

class Bytes {
 public:
  Bytes(const uint8_t* data, size_t size) : p_(data), n_(size) {}
  bool empty() const { return n_ == 0; }
  uint8_t u8() {
    if (!n_) return 0;
    --n_;
    return *p_++;
  }
  uint16_t u16() {
    uint16_t low = u8();
    return uint16_t(low | (u8() << 8));
  }

 private:
  const uint8_t* p_;
  size_t n_;
};

[[noreturn]] void fail(const std::string& label, const std::string& what) {
  std::fprintf(stderr, "fuzz: %s returned true %s\n", label.c_str(), what.c_str());
  std::abort();
}

// A failure with nothing pending ends the calling script uncatchably; the
// native that failed so should have named itself, or the author learns
// nothing. Written once per native; the run goes on.
void checkSilentFailure(JSContext* cx, bool ok, const std::string& label) {
  static std::set<std::string> unnamed;
  if (ok || JS_IsExceptionPending(cx) || *jsb_silent_end_native()) return;
  if (unnamed.insert(label).second) {
    std::fprintf(stderr, "fuzz: %s failed without a message and named no native\n",
                 label.c_str());
  }
}

std::string pendingText(JSContext* cx) {
  JS::RootedValue exc(cx);
  if (!JS_GetPendingException(cx, &exc)) return "?";
  JS_ClearPendingException(cx);
  JS::RootedString s(cx, JS::ToString(cx, exc));
  JS_ClearPendingException(cx);
  JS::UniqueChars c = s ? JS_EncodeStringToUTF8(cx, s) : nullptr;
  return c ? c.get() : "?";
}

// A native that returned true left nothing pending and gave a result of its
// own; either fault ends the run.
void checkSuccess(JSContext* cx, bool ok, JS::HandleValue result, JS::HandleValue fn,
                  const std::string& label) {
  if (!ok) return;
  if (JS_IsExceptionPending(cx)) {
    fail(label, "with an exception pending (" + pendingText(cx) + ")");
  }
  if (every_native::returnedItself(result, fn)) fail(label, "with itself as its result");
}

bool evaluate(JSContext* cx, const char* src, JS::MutableHandleValue out) {
  JS::CompileOptions options(cx);
  options.setFileAndLine("fuzz.js", 1);
  JS::SourceText<mozilla::Utf8Unit> text;
  return text.init(cx, src, std::strlen(src), JS::SourceOwnership::Borrowed) &&
         JS::Evaluate(cx, options, text, out);
}

bool element(JSContext* cx, JS::HandleObject array, uint32_t i, JS::MutableHandleValue out) {
  return JS_GetElement(cx, array, i, out);
}

bool isBound(JS::HandleValue v) {
  if (!v.isObject()) return false;
  JSProxyEntry* e = jsb_find_proxy_by_object(&v.toObject());
  return e && e->ptr;
}

// Calls one of kReleasing's functions; what it throws is dropped.
void callReleasing(JSContext* cx, const char* name, const JS::HandleValueArray& args,
                   JS::MutableHandleValue out) {
  JS::RootedObject fns(cx, *state.releasing);
  JS::RootedValue rval(cx);
  if (!JS_CallFunctionName(cx, fns, name, args, &rval)) rval.setUndefined();
  JS_ClearPendingException(cx);
  out.set(rval);
}

uint32_t arrayLength(JSContext* cx, JS::HandleObject array) {
  uint32_t n = 0;
  if (!JS::GetArrayLength(cx, array, &n)) n = 0;
  return n;
}

JSObject* property(JSContext* cx, JS::HandleObject obj, const char* name) {
  JS::RootedValue v(cx);
  if (!JS_GetProperty(cx, obj, name, &v) || !v.isObject()) return nullptr;
  return &v.toObject();
}

// `new` on a class constructor, checked like any native. Undefined when the
// class refuses construction.
void construct(JSContext* cx, JS::HandleValue ctor, const JS::HandleValueArray& args,
               const std::string& label, JS::MutableHandleValue out) {
  JS::RootedObject obj(cx);
  jsb_silent_end_clear();
  bool ok = JS::Construct(cx, ctor, args, &obj);
  JS::RootedValue made(cx, JS::ObjectOrNullValue(obj));
  checkSuccess(cx, ok, made, ctor, label);
  checkSilentFailure(cx, ok, label);
  JS_ClearPendingException(cx);
  if (ok && obj) out.setObject(*obj);
  else out.setUndefined();
}

class Input {
 public:
  Input(JSContext* cx, JS::HandleObject plain, uint32_t plainCount)
      : cx_(cx), plain_(cx, plain), plainCount_(plainCount), results_(cx), lastBound_(cx) {}

  // A new call: adopted objects take its engine objects as parents.
  void beginCall() { lastBound_.setUndefined(); }

  // One value, remembered as the call's last engine object when it is one.
  void pickValue(Bytes& in, uint32_t ownClass, JS::MutableHandleValue out) {
    pickOne(in, ownClass, out);
    if (isBound(out)) lastBound_.set(out);
  }

  void keep(JS::HandleValue v) {
    if (v.isObject() && results_.length() < 64) (void)results_.append(v);
  }

 private:
  // plain[b] below the corpus size; above it an engine object:
  //   0 bound, 1 forgotten (real class, no binding), 2 Object.create(proto),
  //   3 the prototype, 4 the constructor -- all of the native's own class --
  //   5 an object an earlier call returned, 6 a bound object of another
  //   class, 7 kinds 1-3 of another class, 8 an adopted object of the own
  //   class, 9 one of another class (a child of the call's last engine
  //   object, or of a new node, held only by it), 10 a releasing array of
  //   three new objects of a class (u8 mode % 3, u8 class).
  void pickOne(Bytes& in, uint32_t ownClass, JS::MutableHandleValue out) {
    uint8_t b = in.u8();
    if (b < plainCount_) {
      element(cx_, plain_, b, out);
      return;
    }
    switch ((b - plainCount_) % 11) {
      case 0: return classValue(ownClass, 0, out);
      case 1: return classValue(ownClass, 1, out);
      case 2: return classValue(ownClass, 2, out);
      case 3: return classValue(ownClass, 3, out);
      case 4: return classValue(ownClass, 4, out);
      case 5: {
        uint8_t k = in.u8();
        if (results_.empty()) out.setUndefined();
        else out.set(results_[k % results_.length()]);
        return;
      }
      case 6: return classValue(in.u8() % state.classCount, 0, out);
      case 7: {
        uint8_t kind = in.u8();
        return classValue(in.u8() % state.classCount, 1 + kind % 3, out);
      }
      case 8: return adopted(ownClass, out);
      case 9: return adopted(in.u8() % state.classCount, out);
      default: {
        uint8_t mode = in.u8() % 3;
        return releasingArray(in.u8() % state.classCount, mode, out);
      }
    }
  }

  void adopted(uint32_t cls, JS::MutableHandleValue out) {
    classValue(cls, 0, out);
    if (!out.isObject()) return;
    JS::RootedValueArray<2> args(cx_);
    args[0].set(out);
    args[1].set(lastBound_);
    JS::RootedValue ignored(cx_);
    callReleasing(cx_, "adopt", args, &ignored);
  }

  void releasingArray(uint32_t cls, uint8_t mode, JS::MutableHandleValue out) {
    JS::RootedObject objects(cx_, JS::NewArrayObject(cx_, 0));
    if (!objects) {
      JS_ClearPendingException(cx_);
      return out.setUndefined();
    }
    for (uint32_t i = 0; i < 3; ++i) {
      JS::RootedValue v(cx_);
      classValue(cls, 0, &v);
      (void)JS_SetElement(cx_, objects, i, v);
    }
    JS_ClearPendingException(cx_);
    JS::RootedValueArray<2> args(cx_);
    args[0].setObject(*objects);
    args[1].setInt32(mode);
    callReleasing(cx_, "releasingArray", args, out);
  }

  void classValue(uint32_t cls, int kind, JS::MutableHandleValue out) {
    JS::RootedValue ctor(cx_);
    JS::RootedObject classes(cx_, *state.classes);
    element(cx_, classes, cls, &ctor);
    if (!ctor.isObject()) return out.setUndefined();
    JS::RootedObject ctorObj(cx_, &ctor.toObject());
    JS::RootedObject proto(cx_, property(cx_, ctorObj, "prototype"));
    switch (kind) {
      case 0:
      case 1: {
        construct(cx_, ctor, JS::HandleValueArray::empty(), "new (corpus)", out);
        if (kind == 1 && out.isObject()) {
          // The engine object lives on in the pool; its script object is unbound.
          if (JSProxyEntry* e = jsb_find_proxy_by_object(&out.toObject())) {
            if (e->ptr) jsb_forget_native(e->ptr);
          }
        }
        return;
      }
      case 2: {
        JS::RootedObject obj(cx_, JS_NewPlainObject(cx_));
        if (obj && proto && JS_SetPrototype(cx_, obj, proto)) out.setObject(*obj);
        else out.setUndefined();
        JS_ClearPendingException(cx_);
        return;
      }
      case 3:
        if (proto) out.setObject(*proto);
        else out.setUndefined();
        return;
      default:
        out.set(ctor);
        return;
    }
  }

  JSContext* cx_;
  JS::RootedObject plain_;
  uint32_t plainCount_;
  JS::RootedValueVector results_;
  JS::RootedValue lastBound_;
};

void drainPool() { cocos2d::PoolManager::getInstance()->getCurrentPool()->clear(); }

void shutdown() {
  // The run's leak check, said at its end.
  std::fprintf(stderr,
               "fuzz: live roots: %zu after start-up, %zu after the last input's reset "
               "(%zu inputs left more and ran again); %zu bindings, %u KB in the "
               "collector's heap\n",
               state.startupRoots, engine_reset::liveRoots(), state.ranAgain, jsb_proxy_count(),
               state.cx ? JS_GetGCParameter(state.cx, JSGC_BYTES) / 1024 : 0);
  drainPool();
  state.reset.forget();
  for (JS::PersistentRootedObject** root : {&state.functions, &state.classes, &state.makeValues,
                                            &state.underTest, &state.releasing}) {
    delete *root;
    *root = nullptr;
  }
  state.cx = nullptr;
  cocos2d::ScriptEngineManager::destroyInstance();
  delete ScriptingCore::peekInstance();
}

// Scripts run in the interpreter only (see Memory above); a native is the
// same function whichever tier calls it.
void interpretOnly(JSContext* cx) {
  for (JSJitCompilerOption option :
       {JSJITCOMPILER_BASELINE_INTERPRETER_ENABLE, JSJITCOMPILER_BASELINE_ENABLE,
        JSJITCOMPILER_ION_ENABLE, JSJITCOMPILER_NATIVE_REGEXP_ENABLE}) {
    JS_SetGlobalJitCompilerOption(cx, option, 0);
  }
}

}  // namespace

// Allocation and free stacks of two frames (see Memory above); an
// ASAN_OPTIONS setting still wins.
extern "C" const char* __asan_default_options() { return "malloc_context_size=2"; }

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  ScriptingCore* core = ScriptingCore::getInstance();
  for (sc_register_sth registrar : mv_app_registrars()) core->addRegistrar(registrar);
  if (!core->startRuntime()) {
    std::fprintf(stderr, "fuzz: the script runtime did not start\n");
    std::exit(1);
  }
  JSContext* cx = core->getGlobalContext();
  interpretOnly(cx);
  JSAutoRealm realm(cx, core->getGlobalObject());

  JS::RootedValue found(cx), fn(cx), makeReleasing(cx), releasing(cx);
  JS::RootedObject underTest(cx, JS::NewArrayObject(cx, 0));
  JS::RootedValueArray<1> underTestArg(cx);
  if (underTest) underTestArg[0].setObject(*underTest);
  if (!underTest || !evaluate(cx, every_native::kEnumerate, &found) || !found.isObject() ||
      !evaluate(cx, kValues, &fn) || !fn.isObject() ||
      !evaluate(cx, kReleasing, &makeReleasing) ||
      !JS_CallFunctionValue(cx, nullptr, makeReleasing, underTestArg, &releasing) ||
      !releasing.isObject()) {
    std::fprintf(stderr, "fuzz: the prelude failed: %s\n", pendingText(cx).c_str());
    std::exit(1);
  }
  JS::RootedObject all(cx, &found.toObject());
  JS::RootedObject labels(cx, property(cx, all, "labels"));
  JS::RootedObject owners(cx, property(cx, all, "owners"));
  JS::RootedObject constructs(cx, property(cx, all, "constructs"));
  state.cx = cx;
  state.functions = new JS::PersistentRootedObject(cx, property(cx, all, "natives"));
  state.classes = new JS::PersistentRootedObject(cx, property(cx, all, "classes"));
  state.makeValues = new JS::PersistentRootedObject(cx, &fn.toObject());
  state.underTest = new JS::PersistentRootedObject(cx, underTest);
  state.releasing = new JS::PersistentRootedObject(cx, &releasing.toObject());
  state.classCount = arrayLength(cx, *state.classes);
  const char* trace = std::getenv("MARROWVALE_FUZZ_TRACE");
  state.trace = trace && std::strcmp(trace, "1") == 0;

  uint32_t n = arrayLength(cx, *state.functions);
  for (uint32_t i = 0; i < n; ++i) {
    JS::RootedValue label(cx), owner(cx), isCtor(cx);
    element(cx, labels, i, &label);
    element(cx, owners, i, &owner);
    element(cx, constructs, i, &isCtor);
    JS::RootedString str(cx, label.toString());
    JS::UniqueChars text = JS_EncodeStringToUTF8(cx, str);
    bool keeps = false;
    for (const char* kept : kKeptForever) keeps = keeps || std::strcmp(text.get(), kept) == 0;
    state.natives.push_back({text.get(), uint32_t(owner.toInt32()), isCtor.toBoolean(), keeps});
  }
  if (state.natives.empty() || state.classCount == 0) {
    std::fprintf(stderr, "fuzz: no natives registered\n");
    std::exit(1);
  }
  std::fprintf(stderr, "fuzz: %zu natives of %u classes\n", state.natives.size(),
               state.classCount);
  if (state.trace) {
    // The indices a hand-written seed names.
    for (size_t i = 0; i < state.natives.size(); ++i) {
      std::fprintf(stderr, "fuzz: native %zu %s (class %u)\n", i, state.natives[i].label.c_str(),
                   state.natives[i].owner);
    }
  }
  // Start-up as the inputs will find it: the first reset ends what start-up
  // left for a frame.
  state.reset.capture();
  state.reset.run();
  state.startupRoots = state.roots = engine_reset::liveRoots();
  // The runtime must end before the engine's own statics do.
  std::atexit(shutdown);
  return 0;
}

namespace {

void runInput(const uint8_t* data, size_t size) {
  JSContext* cx = state.cx;
  JSAutoRealm realm(cx, ScriptingCore::getInstance()->getGlobalObject());

  JS::RootedValue makeValues(cx, JS::ObjectValue(**state.makeValues)), values(cx);
  JS::RootedValueArray<1> releasing(cx);
  releasing[0].setObject(**state.releasing);
  if (!JS_CallFunctionValue(cx, nullptr, makeValues, releasing, &values) ||
      !values.isObject()) {
    std::fprintf(stderr, "fuzz: the value corpus failed: %s\n", pendingText(cx).c_str());
    std::abort();
  }
  JS::RootedObject plain(cx, &values.toObject());
  Input input(cx, plain, arrayLength(cx, plain));
  if (state.trace) std::fprintf(stderr, "fuzz: %u plain values\n", arrayLength(cx, plain));
  JS::RootedObject functions(cx, *state.functions);
  JS::RootedObject underTest(cx, *state.underTest);

  Bytes in(data, size);
  bool collected = false;
  for (int step = 0; step < 32 && !in.empty(); ++step) {
    uint8_t op = in.u8();
    if (op % 16 == 0) {
      // One full GC per input is enough to move and sweep what the calls made.
      if (!collected) JS_GC(cx);
      collected = true;
      continue;
    }
    if (op % 16 == 1) {
      drainPool();
      continue;
    }
    const Native& native = state.natives[in.u16() % state.natives.size()];
    JS::RootedValue thisv(cx), fn(cx), rval(cx);
    input.beginCall();
    input.pickValue(in, native.owner, &thisv);
    unsigned argc = in.u8() % 7;
    JS::RootedValueVector args(cx);
    for (unsigned i = 0; i < argc; ++i) {
      JS::RootedValue v(cx);
      input.pickValue(in, native.owner, &v);
      if (!args.append(v)) return;
    }
    if (native.keepsForever) continue;
    element(cx, functions, uint32_t(&native - state.natives.data()), &fn);
    if (state.trace) {
      std::fprintf(stderr, "fuzz: call %s, %u arguments\n", native.label.c_str(), argc);
    }

    // The releasing values end these, whatever the native holds of them.
    uint32_t listed = 0;
    if (isBound(thisv)) (void)JS_SetElement(cx, underTest, listed++, thisv);
    for (unsigned i = 0; i < argc; ++i) {
      if (isBound(args[i])) (void)JS_SetElement(cx, underTest, listed++, args[i]);
    }
    if (state.trace) std::fprintf(stderr, "fuzz:   %u objects under test\n", listed);

    // Class constructors mostly run with `new`; sometimes as plain calls.
    if (native.construct && !(op & 0x10)) {
      construct(cx, fn, args, native.label, &rval);
    } else {
      jsb_silent_end_clear();
      bool ok = JS::Call(cx, thisv, fn, args, &rval);
      checkSuccess(cx, ok, rval, fn, native.label);
      checkSilentFailure(cx, ok, native.label);
      // A failure with nothing pending is the uncatchable end of a script.
      JS_ClearPendingException(cx);
      if (!ok) rval.setUndefined();
    }
    (void)JS::SetArrayLength(cx, underTest, 0);
    input.keep(rval);
  }
  drainPool();
}

void runAndReset(const uint8_t* data, size_t size) {
  runInput(data, size);
  state.reset.run();
}

// More roots after the reset than before the input: things the engine
// makes once (a shared object's binding, a conversion's template), or a
// leak. The input runs again: a leak grows again, and is reported like a
// crash, with the names of the roots it added, so the input is saved.
void checkRoots(const uint8_t* data, size_t size) {
  size_t after = engine_reset::liveRoots();
  if (after > state.roots) {
    const std::map<std::string, size_t> once = engine_reset::rootsByName();
    runAndReset(data, size);
    ++state.ranAgain;
    size_t again = engine_reset::liveRoots();
    if (again > after) {
      std::fprintf(stderr,
                   "fuzz: %zu roots outlived the reset of an input run again (%zu before it)\n%s",
                   again - after, after,
                   engine_reset::grownRoots(once, engine_reset::rootsByName()).c_str());
      std::abort();
    }
    after = again;
  }
  state.roots = after;
  if (state.trace) std::fprintf(stderr, "fuzz: %zu live roots after the reset\n", after);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  runAndReset(data, size);
  checkRoots(data, size);
  JS_MaybeGC(state.cx);
  return 0;
}
