// Fuzzes the script boundary. Every native of every class the game registers
// (the prototypes' and the constructors' own functions, the constructors
// themselves, and the plain functions on the namespaces) is called with `this` and arguments drawn, as the input bytes
// choose, from a corpus of awkward script values and engine objects. A crash,
// a sanitizer report, or a native that returns true with an exception still
// pending is a failure.
//
// Input: up to 32 steps. Step byte s: s % 16 == 0 runs a full GC (once per
// input), 1 drains the autorelease pool (the engine objects made so far die),
// anything else calls a native: u16 native, value `this`, u8 argc (% 7), then
// argc values. A value is one byte: below the plain corpus's size it picks a
// plain value, above it an engine object (see pickValue).
//
// MARROWVALE_FUZZ_TRACE=1 writes each call to standard error (to replay a
// saved input: marrowvale-fuzz FILE).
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
#include <string>
#include <vector>

#include "AutoreleasePool.h"
#include "ScriptSupport.h"
#include "app/registrars.h"
#include "host/scripting_core.h"
#include "host/proxy.h"

namespace {

// Collects the natives. Skipped: those that restart the runtime, end the
// director or run the main loop (the fuzzer would stop or lose its state),
// and `retain`, whose whole point is to keep an object past every release
// (the leak check at exit would report what the fuzzer kept).
const char* kEnumerate = R"JS(
(function () {
  var skip = { end: 'cc.Director', mainLoop: 'cc.Director', run: 'cc.Application' };
  var out = { natives: [], labels: [], owners: [], constructs: [], classes: [] };
  function add(owner, className, holder, where) {
    Object.getOwnPropertyNames(holder).forEach(function (key) {
      var d = Object.getOwnPropertyDescriptor(holder, key);
      if (!d || typeof d.value !== 'function' || key === 'constructor') return;
      if (/restart/i.test(key) || key === 'retain' || skip[key] === className) return;
      out.natives.push(d.value);
      out.labels.push(className + where + key);
      out.owners.push(owner);
      out.constructs.push(false);
    });
  }
  ['cc', 'ccui', 'ccs', 'jsb'].forEach(function (nsName) {
    var ns = globalThis[nsName];
    if (!ns || typeof ns !== 'object') return;
    Object.getOwnPropertyNames(ns).forEach(function (name) {
      var d = Object.getOwnPropertyDescriptor(ns, name);
      var ctor = d && d.value;
      if (typeof ctor !== 'function' || !ctor.prototype || typeof ctor.prototype !== 'object') return;
      var owner = out.classes.length;
      var className = nsName + '.' + name;
      out.classes.push(ctor);
      add(owner, className, ctor.prototype, '.prototype.');
      add(owner, className, ctor, '.');
      out.natives.push(ctor);
      out.labels.push('new ' + className);
      out.owners.push(owner);
      out.constructs.push(true);
    });
  });
  // Plain functions on the namespaces (cc.registerTargetedDelegate and the
  // like): their engine-object values come from some class, spread by index.
  ['cc', 'ccui', 'ccs', 'jsb'].forEach(function (nsName) {
    var ns = globalThis[nsName];
    if (!ns || typeof ns !== 'object' || !out.classes.length) return;
    var plain = {};
    Object.getOwnPropertyNames(ns).forEach(function (name) {
      var d = Object.getOwnPropertyDescriptor(ns, name);
      var fn = d && d.value;
      if (typeof fn === 'function' && !(fn.prototype && typeof fn.prototype === 'object')) {
        plain[name] = fn;
      }
    });
    add(out.natives.length % out.classes.length, nsName, plain, '.');
  });
  return out;
})()
)JS";

// The plain corpus, made afresh for every input: natives may bind or change
// these objects, and an input must not depend on the ones before it.
const char* kValues = R"JS(
(function () {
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
    Promise.resolve(1), new Error('e'), new Map([[1, 2]]), cc, globalThis
  ];
})
)JS";

struct Native {
  std::string label;
  uint32_t owner;
  bool construct;
};

struct State {
  JSContext* cx = nullptr;
  JS::PersistentRootedObject* functions = nullptr;  // natives, by index
  JS::PersistentRootedObject* classes = nullptr;    // constructors, by class index
  JS::PersistentRootedObject* makeValues = nullptr;
  std::vector<Native> natives;
  uint32_t classCount = 0;
  bool trace = false;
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

[[noreturn]] void fail(const char* what, const std::string& label) {
  std::fprintf(stderr, "fuzz: %s returned true with an exception pending (%s)\n", label.c_str(),
               what);
  std::abort();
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
  bool ok = JS::Construct(cx, ctor, args, &obj);
  if (ok && JS_IsExceptionPending(cx)) fail(pendingText(cx).c_str(), label);
  JS_ClearPendingException(cx);
  if (ok && obj) out.setObject(*obj);
  else out.setUndefined();
}

class Input {
 public:
  Input(JSContext* cx, JS::HandleObject plain, uint32_t plainCount)
      : cx_(cx), plain_(cx, plain), plainCount_(plainCount), results_(cx) {}

  // One value: plain[b] below the corpus size; above it an engine object:
  //   0 bound, 1 forgotten (real class, no binding), 2 Object.create(proto),
  //   3 the prototype, 4 the constructor -- all of the native's own class --
  //   5 an object an earlier call returned, 6 a bound object of another
  //   class, 7 kinds 1-3 of another class.
  void pickValue(Bytes& in, uint32_t ownClass, JS::MutableHandleValue out) {
    uint8_t b = in.u8();
    if (b < plainCount_) {
      element(cx_, plain_, b, out);
      return;
    }
    switch ((b - plainCount_) % 8) {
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
      default: {
        uint8_t kind = in.u8();
        return classValue(in.u8() % state.classCount, 1 + kind % 3, out);
      }
    }
  }

  void keep(JS::HandleValue v) {
    if (v.isObject() && results_.length() < 64) (void)results_.append(v);
  }

 private:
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
};

void drainPool() { cocos2d::PoolManager::getInstance()->getCurrentPool()->clear(); }

void shutdown() {
  drainPool();
  delete state.functions;
  delete state.classes;
  delete state.makeValues;
  state = State{};
  cocos2d::ScriptEngineManager::destroyInstance();
  delete ScriptingCore::peekInstance();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  ScriptingCore* core = ScriptingCore::getInstance();
  for (sc_register_sth registrar : mv_app_registrars()) core->addRegistrar(registrar);
  if (!core->startRuntime()) {
    std::fprintf(stderr, "fuzz: the script runtime did not start\n");
    std::exit(1);
  }
  JSContext* cx = core->getGlobalContext();
  JSAutoRealm realm(cx, core->getGlobalObject());

  JS::RootedValue found(cx), fn(cx);
  if (!evaluate(cx, kEnumerate, &found) || !found.isObject() || !evaluate(cx, kValues, &fn) ||
      !fn.isObject()) {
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
    state.natives.push_back({text.get(), uint32_t(owner.toInt32()), isCtor.toBoolean()});
  }
  if (state.natives.empty() || state.classCount == 0) {
    std::fprintf(stderr, "fuzz: no natives registered\n");
    std::exit(1);
  }
  std::fprintf(stderr, "fuzz: %zu natives of %u classes\n", state.natives.size(),
               state.classCount);
  // The runtime must end before the engine's own statics do.
  std::atexit(shutdown);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  JSContext* cx = state.cx;
  JSAutoRealm realm(cx, ScriptingCore::getInstance()->getGlobalObject());

  JS::RootedValue makeValues(cx, JS::ObjectValue(**state.makeValues)), values(cx);
  if (!JS_CallFunctionValue(cx, nullptr, makeValues, JS::HandleValueArray::empty(), &values) ||
      !values.isObject()) {
    std::fprintf(stderr, "fuzz: the value corpus failed: %s\n", pendingText(cx).c_str());
    std::abort();
  }
  JS::RootedObject plain(cx, &values.toObject());
  Input input(cx, plain, arrayLength(cx, plain));
  JS::RootedObject functions(cx, *state.functions);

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
    input.pickValue(in, native.owner, &thisv);
    unsigned argc = in.u8() % 7;
    JS::RootedValueVector args(cx);
    for (unsigned i = 0; i < argc; ++i) {
      JS::RootedValue v(cx);
      input.pickValue(in, native.owner, &v);
      if (!args.append(v)) return 0;
    }
    element(cx, functions, uint32_t(&native - state.natives.data()), &fn);
    if (state.trace) {
      std::fprintf(stderr, "fuzz: call %s, %u arguments\n", native.label.c_str(), argc);
    }

    // Class constructors mostly run with `new`; sometimes as plain calls.
    if (native.construct && !(op & 0x10)) {
      construct(cx, fn, args, native.label, &rval);
    } else {
      bool ok = JS::Call(cx, thisv, fn, args, &rval);
      if (ok && JS_IsExceptionPending(cx)) fail(pendingText(cx).c_str(), native.label);
      // A failure with nothing pending is the uncatchable end of a script.
      JS_ClearPendingException(cx);
      if (!ok) rval.setUndefined();
    }
    input.keep(rval);
  }
  drainPool();
  JS_MaybeGC(cx);
  return 0;
}
