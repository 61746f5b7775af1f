// Every form docs/api.md prints is one its native takes: each form of each
// function and constructor the reference lists is called with sample values
// of its declared types, on a fresh object of its class, and must not be
// answered with the count message or the processing message, thrown or
// logged, nor give back a value its declared result does not say (null only
// where it says null may come). A native whose every form needs a value no
// script can give is called too and must fail, as must a constructor `new`
// is refused. Any other failure (a file the sample names is missing, an
// engine refusal) is only listed. The host is walked as the reference's
// generator walks it: by its own function (docs/api.js's hostWalk).
#include <gtest/gtest.h>
#include <js/Array.h>
#include <js/CallAndConstruct.h>
#include <js/PropertyAndElement.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "Application.h"
#include "Component.h"
#include "FileUtils.h"
#include "Node.h"
#include "Scene.h"
#include "core/plist.h"
#include "docs/forms_of.h"
#include "fuzz/engine_reset.h"
#include "host/checked_native.h"
#include "host/forms.h"
#include "host/proxy.h"
#include "host/report.h"
#include "host/script_object.h"
#include "kit/site.h"
#include "kit/traits.h"
#include "support/game_host.h"
#include "support/game_run.h"
#include "support/standard_globals.h"
#include "support/touch_scene.h"
#include "transitions/Transition.h"

namespace {

// The natives never called, by the reference's names, each with why: a call
// would end the test program's game or runtime, or reach past this machine.
// (The application's openURL is called: the test's application opens nothing.)
struct NotCalled {
  const char* name;
  const char* why;
};
constexpr NotCalled kNotCalled[] = {
    {"cc.Director.prototype.end", "ends the game"},
    {"cc.Director.prototype.restart", "restarts the runtime"},
    {"__restartVM", "restarts the runtime"},
    {"cu.gotoUrl", "opens a URL"},
    {"XMLHttpRequest.prototype.send", "starts a transfer"},
    {"jsb.loadRemoteImg", "starts a transfer"},
    {"cc.AssetsManager.prototype.checkUpdate", "starts a transfer"},
    {"cc.AssetsManager.prototype.update", "starts a transfer"},
    {"cc.AssetsManager.prototype.downloadFailedAssets", "starts a transfer"},
};

// What a call keeps past the engine's reset, and the function of the same
// `this` that gives it back after the call: a script's reference.
struct UndoneBy {
  const char* name;
  const char* undo;
};
constexpr UndoneBy kUndoneBy[] = {{"retain", "release"}};

// The calls to make, from the host as hostWalk (docs/api.js) walks it: the
// global's own names but the engine's, the objects under them, each class's
// constructor, its statics and its prototype's functions (a parent no name
// reaches too). Gives
//   {calls: [{text, fn, construct, name, fails}], prepare(i), check(i, result), abandon(),
//    withForms, noForms, missing, declaredTwice}
// prepare(i) makes call i's `this` and arguments afresh, {thisv, args}, or
// gives the text of why it could not; check(i, result) says how a result
// differs from what the form declares ("" where it does not). A call that
// `fails` is of a native that declares it takes nothing a script can give,
// or of a refused constructor. declaredTwice names the functions whose
// forms more than one place declares. A sample of a class is a new object from a
// maker the forms name (the class's constructor, a function whose result is
// the class, a class's under it), the first that gives one.
constexpr const char* kPlan = R"JS(
(function (hostWalk, standardNames, formsOf, declarationsOf, notCalledNames, engineGives, only) {
  "use strict";
  const standard = new Set(standardNames);
  const notCalled = new Set(notCalledNames);
  const host = hostWalk((name) => standard.has(name), formsOf);

  // Each function: {label, fn, forms, construct, holder (its this) or proto (its class's)}.
  const classNames = new Map();  // prototype -> the class's name
  const nameOf = (c) => c.path || "(parent of " + nameOf(c.child) + ")";
  for (const c of host.prototypes.values()) classNames.set(c.proto, nameOf(c));
  const functions = [];
  for (const o of host.objects) {
    const prefix = o.path ? o.path + "." : "";
    for (const f of o.functions) {
      functions.push({label: prefix + f.name, fn: f.fn, forms: f.forms, holder: o.holder});
    }
    for (const c of o.sections) {
      const name = nameOf(c);
      if (c.ctor) {
        functions.push({label: "new " + name, path: name, fn: c.ctor, forms: formsOf(c.ctor),
                        construct: true, made: c.proto});
      }
      for (const f of c.onClass.functions) {
        functions.push({label: name + "." + f.name, fn: f.fn, forms: f.forms, holder: c.ctor});
      }
      for (const f of c.onPrototype.functions) {
        functions.push({label: name + ".prototype." + f.name, fn: f.fn, forms: f.forms,
                        proto: c.proto});
      }
    }
  }
  const found = new Set(functions.map((f) => f.label));
  const missing = notCalledNames.filter((name) => !found.has(name));
  const chosen = (f) => (f.path || f.label).startsWith(only);
  const declaredTwice = functions.filter((f) => chosen(f) && declarationsOf(f.fn) > 1)
      .map((f) => f.label);

  const typeName = (t) =>
    t.kind === "class" ? (t.proto ? classNames.get(t.proto) || "an unnamed class" : "cc.Ref")
    : t.kind === "shape" ? t.name
    : t.kind === "list" ? t.name || typeName(t.element) + "[" + (t.length || "") + "]"
    : t.kind;
  const paramText = (p) =>
    (p.arity === "rest" ? "..." : "") + typeName(p.type) + (p.arity === "optional" ? "?" : "");
  // The arguments a form must be given: those before its last required one.
  const required = (form) => {
    let n = 0;
    form.params.forEach((p, i) => { if (p.arity === "one") n = i + 1; });
    return n;
  };
  // The arguments a script can give a form: those before the first of a type no value
  // converts to, where every one from there on may be left out; -1 where one must be given.
  const scriptPart = (form) => {
    const never = form.params.findIndex((p) => p.type.kind === "never");
    if (never < 0) return form.params.length;
    return form.params.slice(never).every((p) => p.arity !== "one") ? never : -1;
  };
  const hasOptionalField = (t) =>
    (t.fields || []).some((f) => f.optional || hasOptionalField(f.type)) ||
    (t.element ? hasOptionalField(t.element) : false);

  // The calls: each form's script part, with each count of arguments from its required ones
  // to all it can be given (optional ones left out and given, a rest one once); one call of
  // each form of a native no script can call, and of each refused constructor; and the makers
  // of each class's objects.
  const calls = [];
  const makers = [];  // {f, form, made}
  let withForms = 0, noForms = 0;
  for (const f of functions) {
    if (notCalled.has(f.label)) continue;
    const called = chosen(f);
    if (f.forms === null) {
      if (called) noForms++;
      continue;
    }
    if (called) withForms++;
    if (f.forms.refused) {
      if (called) calls.push({f, form: {params: []}, count: 0, fails: true, text: f.label + " (refused)"});
      continue;
    }
    const callable = f.forms.forms.filter((form) => scriptPart(form) >= 0);
    for (const form of f.forms.forms) {
      const shown = f.label + "(" + form.params.map(paramText).join(", ") + ")";
      const part = scriptPart(form);
      if (part < 0) {
        if (called && !callable.length) {
          calls.push({f, form, count: form.params.length, fails: true, text: shown + " (always fails)"});
        }
        continue;
      }
      const made = f.construct ? f.made : form.result.kind === "class" ? form.result.proto : null;
      if (made && required(form) <= part) makers.push({f, form, made});
      for (let n = required(form); called && n <= part; n++) {
        const given = n < form.params.length ? " given " + n : "";
        calls.push({f, form, count: n, bare: false, text: shown + given});
        if (form.params.slice(0, n).some((p) => hasOptionalField(p.type))) {
          calls.push({f, form, count: n, bare: true,
                      text: shown + given + " with optional fields left out"});
        }
      }
    }
  }

  // Sample values, with a value shape's optional fields left out where bare.
  // A type no value is made for throws Unmakeable.
  class Unmakeable {
    constructor(why) { this.why = why; }
  }
  const anyEngineObject = globalThis.cc.Node.prototype;
  function sample(t, bare) {
    switch (t.kind) {
      case "number": return 1;
      case "string": return "a";
      case "boolean": return true;
      case "any": return 1;
      case "object": return {};
      case "function": {
        const result = t.call ? t.call.result : {kind: "undefined"};
        return function () {
          try { return sample(result); } catch (e) { return undefined; }
        };
      }
      case "class": return objectOf(t.proto || anyEngineObject);
      case "shape": {
        const o = {};
        for (const field of t.fields) {
          if (!(bare && field.optional)) o[field.name] = sample(field.type, bare);
        }
        return o;
      }
      case "list":
        if (t.element.kind === "never") return [];
        return Array.from({length: t.length || 1}, () => sample(t.element, bare));
      case "map":
        return t.name === "number" ? {1: sample(t.element, bare)} : {a: sample(t.element, bare)};
      case "binary": return t.name === "ArrayBuffer" ? new ArrayBuffer(4) : new globalThis[
          t.name === "ArrayBufferView" ? "Uint8Array" : t.name](4);
      case "never": throw new Unmakeable("no value converts to " + typeName(t));
      default: return undefined;
    }
  }
  // For a native that takes nothing a script can give: the best a script can give.
  function attempt(t) {
    try { return sample(t, false); } catch (e) { if (e instanceof Unmakeable) return {}; throw e; }
  }
  function callMaker(m) {
    const thisv = m.f.proto ? objectOf(m.f.proto) : m.f.holder;
    const args = m.form.params.slice(0, required(m.form)).map((p) => sample(p.type));
    return m.f.construct ? Reflect.construct(m.f.fn, args) : m.f.fn.apply(thisv, args);
  }

  // The makers whose objects are of the class proto, the class's own first,
  // then those of classes further and further under it; constructors and
  // functions before methods (which need an object first), fewer arguments
  // first.
  const distance = (made, proto) => {
    let n = 0;
    for (let p = made; p; p = Object.getPrototypeOf(p), n++) if (p === proto) return n;
    return -1;
  };
  const makersOf = new Map();
  function candidates(proto) {
    if (!makersOf.has(proto)) {
      const list = makers.map((m) => ({m, d: distance(m.made, proto)})).filter((c) => c.d >= 0);
      const method = (m) => (m.f.proto ? 1 : 0);
      list.sort((a, b) => a.d - b.d || method(a.m) - method(b.m) ||
                          required(a.m.form) - required(b.m.form));
      makersOf.set(proto, list.map((c) => c.m));
    }
    return makersOf.get(proto);
  }
  const works = new Map();   // proto -> the maker that last gave one
  const broken = new Set();  // makers a call of which ended the script
  const making = [];         // the makers being called, innermost last
  function objectOf(proto) {
    const known = works.get(proto);
    for (const m of known ? [known, ...candidates(proto)] : candidates(proto)) {
      if (broken.has(m) || making.includes(m)) continue;
      making.push(m);
      let made = null;
      try { made = callMaker(m); } catch (e) { made = null; }
      making.pop();
      if (made !== null && typeof made === "object" && proto.isPrototypeOf(made)) {
        works.set(proto, m);
        return made;
      }
    }
    const given = engineGives(classNames.get(proto) || "");
    if (given !== null) return given;
    throw new Unmakeable("no object of " + (classNames.get(proto) || "its class") +
                         " could be made");
  }

  // How v differs from what type t says comes ("" where it does not). A list's or a map's
  // first items stand for the rest.
  const kChecked = 8;
  function differs(t, v) {
    const kind = v === null ? "null" : Array.isArray(v) ? "array" : typeof v;
    const not = "gives " + kind + " for " + typeName(t);
    switch (t.kind) {
      case "undefined": return v === undefined ? "" : not;
      case "number": case "string": case "boolean": case "function":
        return typeof v === t.kind ? "" : not;
      case "any": return "";
      case "never": return v === null ? "" : not;
      case "object": return v !== null && typeof v === "object" ? "" : not;
      case "binary":
        if (t.name === "ArrayBufferView") return ArrayBuffer.isView(v) ? "" : not;
        return v instanceof globalThis[t.name] ? "" : not;
      case "class":
        if (v === null || typeof v !== "object") return not;
        return !t.proto || t.proto.isPrototypeOf(v) ? "" : not + " (another class)";
      case "shape": {
        if (v === null || typeof v !== "object" || Array.isArray(v)) return not;
        for (const field of t.fields) {
          if (!(field.name in v)) {
            if (field.optional) continue;
            return not + " (no " + field.name + ")";
          }
          const inner = differs(field.type, v[field.name]);
          if (inner) return inner + " in " + field.name;
        }
        return "";
      }
      case "list": {
        if (!Array.isArray(v)) return not;
        if (t.length && v.length !== t.length) return not + " of " + v.length;
        for (const item of v.slice(0, kChecked)) {
          const inner = differs(t.element, item);
          if (inner) return inner + " in the list";
        }
        return "";
      }
      case "map": {
        // An array object carrying each key as its own property.
        if (!Array.isArray(v)) return not;
        for (const key of Object.keys(v).slice(0, kChecked)) {
          const inner = differs(t.element, v[key]);
          if (inner) return inner + " under " + key;
        }
        return "";
      }
      default: return "an unknown type " + t.kind;
    }
  }

  return {
    calls: calls.map((c) => ({text: c.text, fn: c.f.fn, construct: !!c.f.construct,
                              name: c.f.label.slice(c.f.label.lastIndexOf(".") + 1),
                              fails: !!c.fails})),
    prepare(i) {
      const c = calls[i];
      try {
        const thisv = c.f.proto ? objectOf(c.f.proto) : c.f.holder;
        const args = c.form.params.slice(0, c.count).map((p) =>
          c.fails ? attempt(p.type) : sample(p.type, c.bare));
        return {thisv, args};
      } catch (e) {
        if (e instanceof Unmakeable) return e.why;
        throw e;
      }
    },
    check(i, result) {
      const c = calls[i];
      if (c.f.construct || c.fails) return "";
      if (result === null && c.form.nullable) return "";
      if (result === undefined && c.form.undefinable) return "";
      return differs(c.form.result, result);
    },
    // After a prepare a maker's call ended without a word: not called again.
    abandon() {
      for (const m of making) broken.add(m);
      making.length = 0;
    },
    withForms,
    noForms,
    missing: missing.join(" "),
    declaredTwice: declaredTwice.join(" "),
  };
})
)JS";

// docs/api.js's walk of the host, as a function of its own: the generator's
// last function, taken from its text.
constexpr const char* kHostWalk = R"JS(
(function (generator) {
  const text = Function.prototype.toString.call(generator);
  const start = text.lastIndexOf("function hostWalk(");
  return start < 0 ? null : (0, eval)("(" + text.slice(start, text.lastIndexOf("}")) + ")");
})
)JS";

// The answers of a native that does not take the arguments it was given: the
// count message in each of its forms, and the processing message.
bool refusesTheForm(const std::string& text) {
  static const std::regex refusal(
      "wrong number of arguments|Invalid number of arguments|Error processing arguments");
  return std::regex_search(text, refusal);
}

// Objects of classes no native the reference lists makes: the engine gives
// them (a node's component container, the shared plist parser), or they are
// an interface of other classes' objects (the ease of some transitions).
struct EngineGiven {
  const char* className;
  cocos2d::Ref* (*make)();
};
const EngineGiven kEngineGiven[] = {
    {"cc.ComponentContainer",
     [] { return static_cast<cocos2d::Ref*>(new cocos2d::ComponentContainer())->autorelease(); }},
    {"cc.PlistParser",
     [] { return static_cast<cocos2d::Ref*>(__JSPlistDelegator::getInstance()->parser()); }},
    {"cc.TransitionEaseScene",
     [] {
       return static_cast<cocos2d::Ref*>(
           cocos2d::TransitionMoveInL::create(1, cocos2d::Scene::create()));
     }},
};

// engineGives(className): a new object of the class from kEngineGiven; null for
// another class.
bool engineGives(JSContext* cx, unsigned argc, JS::Value* vp) {
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  JS::RootedValue name(cx, args.get(0));
  const std::string className = jstest::toUtf8(cx, name);
  args.rval().setNull();
  for (const EngineGiven& given : kEngineGiven) {
    if (className == given.className) args.rval().set(jsb_script_value_for(cx, given.make()));
  }
  return true;
}

// The application a game runs in: its language, platform and URL opener.
class GameApplication : public cocos2d::Application {
 public:
  bool finishLaunching() override { return true; }
  void enterBackground() override {}
  void enterForeground() override {}
  bool openURL(const std::string&) override { return false; }
};

// What a call of one form gave: took it (and gave what it declares), refused it, failed
// otherwise, could not be made; took it but gave back what it does not declare; a call that
// must fail failed, or did not.
enum class Verdict { Took, Refused, FailedOtherwise, Unmade, WrongResult, Failed, DidNotFail };
struct Called {
  std::string form;     // "cc.Node.prototype.addChild(cc.Node, number) given 1"
  Verdict verdict;
  std::string message;  // thrown or logged; why no sample was made
};
struct Sweep {
  std::vector<Called> calls;
  int withForms = 0;  // functions and constructors that declare their forms
  int noForms = 0;    // those that declare none
  std::string declaredTwice;  // those whose forms two places declare
};

class EveryForm : public jstest::GameHostTest {
 protected:
  // Run by hand, the host's store opens in the build tree, as the reference's test has it.
  static void SetUpTestSuite() {
    setenv("MARROWVALE_WRITABLE_PATH", MV_BINARY_DIR "/tests/writable/docs/", /*overwrite*/ 0);
  }

  // Calls each form of the functions whose names start with only, each on its
  // own, the engine reset after each as the fuzz target resets it (its frames
  // collect under GC stress); files under a new working folder, which is the
  // writable path and the one search path, in a 480x320 window of an
  // application.
  Sweep sweep(const char* only) {
    gametest::WorkingDir dir;
    cocos2d::FileUtils* files = cocos2d::FileUtils::getInstance();
    const std::string writablePath = files->getWritablePath();
    const std::vector<std::string> searchPaths = files->getSearchPaths();
    files->setWritablePath(dir.root() + "/");
    files->setSearchPaths({dir.root() + "/"});
    GameApplication application;
    jstest::ensureWindow("every form");
    engine_reset::EngineReset reset;
    reset.capture();
    Sweep out;
    JSAutoRealm realm(cx(), global());
    JS::RootedObject plan(cx());
    if (makePlan(only, &plan)) {
      out.withForms = number(plan, "withForms");
      out.noForms = number(plan, "noForms");
      out.declaredTwice = text(plan, "declaredTwice");
      EXPECT_EQ(text(plan, "missing"), "") << "never called, yet not found";
      JS::RootedObject calls(cx(), property(plan, "calls"));
      // A game's key codes, which new cc.EventKeyboard asks the game for.
      EXPECT_EQ(run("void (globalThis.parseKeyCode = (name) => 32);"), "undefined");
      uint32_t count = 0;
      if (calls && JS::GetArrayLength(cx(), calls, &count)) {
        for (uint32_t i = 0; i < count; ++i) {
          out.calls.push_back(callForm(plan, calls, i));
          drainPool();
          reset.run();
          jstest::ensureWindow("every form");
        }
      }
    } else {
      ADD_FAILURE() << "no plan: " << pendingMessage();
    }
    EXPECT_EQ(run("delete globalThis.parseKeyCode;"), "true");
    reset.forget();
    files->setSearchPaths(searchPaths);
    files->setWritablePath(writablePath);
    return out;
  }

  // The plan's calls, made from the script in kPlan.
  bool makePlan(const char* only, JS::MutableHandleObject plan) {
    JSContext* c = cx();
    const std::vector<std::string> standard = jstest::standardGlobalNames(c);
    JS::RootedObject standardList(c, JS::NewArrayObject(c, standard.size()));
    JS::RootedObject notCalledList(c, JS::NewArrayObject(c, std::size(kNotCalled)));
    JS::RootedObject formsOf(c, docstest::newFormsOf(c));
    JS::RootedObject declarationsOf(c, docstest::newDeclarationsOf(c));
    JSFunction* givesFn = JS_NewFunction(c, engineGives, 1, 0, "engineGives");
    JS::RootedObject gives(c, givesFn ? JS_GetFunctionObject(givesFn) : nullptr);
    JS::RootedString onlyText(c, JS_NewStringCopyZ(c, only));
    if (standard.empty() || !standardList || !notCalledList || !formsOf || !declarationsOf ||
        !gives || !onlyText) {
      return false;
    }
    for (size_t i = 0; i < standard.size(); ++i) {
      JS::RootedString name(c, JS_NewStringCopyZ(c, standard[i].c_str()));
      if (!name || !JS_SetElement(c, standardList, uint32_t(i), name)) return false;
    }
    for (size_t i = 0; i < std::size(kNotCalled); ++i) {
      JS::RootedString name(c, JS_NewStringCopyZ(c, kNotCalled[i].name));
      if (!name || !JS_SetElement(c, notCalledList, uint32_t(i), name)) return false;
    }
    JS::RootedValue walk(c), planner(c), made(c);
    if (!hostWalk(&walk)) return false;
    JS::RootedValueArray<7> args(c);
    args[0].set(walk);
    args[1].setObject(*standardList);
    args[2].setObject(*formsOf);
    args[3].setObject(*declarationsOf);
    args[4].setObject(*notCalledList);
    args[5].setObject(*gives);
    args[6].setString(onlyText);
    if (!eval(kPlan, &planner) || !JS::Call(c, JS::UndefinedHandleValue, planner, args, &made) ||
        !made.isObject()) {
      return false;
    }
    plan.set(&made.toObject());
    return true;
  }

  // hostWalk of docs/api.js.
  bool hostWalk(JS::MutableHandleValue out) {
    const std::string source = gametest::readFile(MV_SOURCE_DIR "/docs/api.js");
    JS::RootedValue generator(cx()), taker(cx());
    if (!eval(source.c_str(), &generator) || !eval(kHostWalk, &taker)) return false;
    JS::RootedValueArray<1> args(cx());
    args[0].set(generator);
    if (!JS::Call(cx(), JS::UndefinedHandleValue, taker, args, out)) return false;
    if (!out.isObject()) ADD_FAILURE() << "docs/api.js has no function hostWalk";
    return out.isObject();
  }

  // Call i of the plan, from here: a native that ends its script ends this
  // call only. What the makers of its `this` and arguments log is theirs.
  Called callForm(JS::HandleObject plan, JS::HandleObject calls, uint32_t i) {
    JSContext* c = cx();
    JS::RootedValue call(c), fn(c), construct(c), label(c), name(c), fails(c), prepared(c), rval(c);
    if (!JS_GetElement(c, calls, i, &call) || !call.isObject()) return {"?", Verdict::Unmade, "no call"};
    JS::RootedObject callObj(c, &call.toObject());
    (void)JS_GetProperty(c, callObj, "fn", &fn);
    (void)JS_GetProperty(c, callObj, "construct", &construct);
    (void)JS_GetProperty(c, callObj, "text", &label);
    (void)JS_GetProperty(c, callObj, "name", &name);
    (void)JS_GetProperty(c, callObj, "fails", &fails);
    Called out{jstest::toUtf8(c, label), Verdict::Unmade, ""};

    JS::RootedValueArray<1> index(c);
    index[0].setInt32(int32_t(i));
    testing::internal::CaptureStdout();
    const bool made = JS_CallFunctionName(c, plan, "prepare", index, &prepared);
    (void)testing::internal::GetCapturedStdout();
    if (!made) {
      out.message = JS_IsExceptionPending(c) ? pendingMessage() : "a maker ended the script";
      JS::RootedValue ignored(c);
      (void)JS_CallFunctionName(c, plan, "abandon", JS::HandleValueArray::empty(), &ignored);
      return out;
    }
    if (!prepared.isObject()) {
      out.message = jstest::toUtf8(c, prepared);
      return out;
    }
    JS::RootedObject preparedObj(c, &prepared.toObject());
    JS::RootedValue thisv(c), argsValue(c), arg(c);
    JS::RootedValueVector args(c);
    uint32_t argc = 0;
    (void)JS_GetProperty(c, preparedObj, "thisv", &thisv);
    (void)JS_GetProperty(c, preparedObj, "args", &argsValue);
    JS::RootedObject argsObj(c, &argsValue.toObject());
    (void)JS::GetArrayLength(c, argsObj, &argc);
    for (uint32_t k = 0; k < argc; ++k) {
      if (!JS_GetElement(c, argsObj, k, &arg) || !args.append(arg)) return out;
    }

    jsb_silent_end_clear();
    testing::internal::CaptureStdout();
    bool called;
    if (construct.toBoolean()) {
      JS::RootedObject obj(c);
      called = JS::Construct(c, fn, args, &obj);
    } else {
      called = JS::Call(c, thisv, fn, args, &rval);
    }
    const std::string thrown = called                   ? ""
                               : JS_IsExceptionPending(c) ? pendingMessage()
                                                          : std::string("ended the script: ") +
                                                                jsb_silent_end_native();
    const std::string logged = testing::internal::GetCapturedStdout();
    const std::string ownName = jstest::toUtf8(c, name);
    for (const UndoneBy& undone : kUndoneBy) {
      JS::RootedValue ignored(c);
      if (!called || !thisv.isObject() || ownName != undone.name) continue;
      JS::RootedObject thisObj(c, &thisv.toObject());
      EXPECT_TRUE(JS_CallFunctionName(c, thisObj, undone.undo, JS::HandleValueArray::empty(), &ignored))
          << out.form << ", then " << undone.undo << ": " << pendingMessage();
    }
    if (fails.toBoolean()) {
      out.verdict = called ? Verdict::DidNotFail : Verdict::Failed;
      out.message = called ? "it took the call" : thrown;
    } else if (refusesTheForm(thrown) || refusesTheForm(logged)) {
      out.verdict = Verdict::Refused;
      out.message = refusesTheForm(thrown) ? thrown : logged;
    } else if (!called) {
      out.verdict = Verdict::FailedOtherwise;
      out.message = thrown;
    } else {
      out.verdict = Verdict::Took;
      out.message = differsFromItsResult(plan, i, rval);
      if (!out.message.empty()) out.verdict = Verdict::WrongResult;
    }
    return out;
  }

  // How result differs from what call i's form declares; "" where it does not.
  std::string differsFromItsResult(JS::HandleObject plan, uint32_t i, JS::HandleValue result) {
    JS::RootedValueArray<2> args(cx());
    args[0].setInt32(int32_t(i));
    args[1].set(result);
    JS::RootedValue why(cx());
    if (!JS_CallFunctionName(cx(), plan, "check", args, &why)) return "no check: " + pendingMessage();
    return jstest::toUtf8(cx(), why);
  }

  JSObject* property(JS::HandleObject obj, const char* name) {
    JS::RootedValue v(cx());
    return JS_GetProperty(cx(), obj, name, &v) && v.isObject() ? &v.toObject() : nullptr;
  }
  std::string text(JS::HandleObject obj, const char* name) {
    JS::RootedValue v(cx());
    return JS_GetProperty(cx(), obj, name, &v) ? jstest::toUtf8(cx(), v) : "";
  }
  int number(JS::HandleObject obj, const char* name) {
    JS::RootedValue v(cx());
    return JS_GetProperty(cx(), obj, name, &v) && v.isInt32() ? v.toInt32() : -1;
  }
};

TEST_F(EveryForm, EveryFormTheReferencePrintsIsOneItsNativeTakes) {
  const Sweep all = sweep("");
  std::string refused, unmade, wrongResult, didNotFail;
  unsigned took = 0, failed = 0;
  std::map<std::string, std::vector<std::string>> otherwise;  // message -> the forms
  for (const Called& call : all.calls) {
    const std::string line = call.form + ": " + call.message + "\n";
    switch (call.verdict) {
      case Verdict::Took: ++took; break;
      case Verdict::Failed: ++failed; break;
      case Verdict::Refused: refused += line; break;
      case Verdict::Unmade: unmade += line; break;
      case Verdict::WrongResult: wrongResult += line; break;
      case Verdict::DidNotFail: didNotFail += line; break;
      case Verdict::FailedOtherwise: otherwise[call.message].push_back(call.form); break;
    }
  }
  // What was proved, and what was not tried, for the record.
  std::printf("%zu calls of the forms of %d functions and constructors, one for each form and "
              "count of arguments it may be given: %u took it and gave what it declares, %u "
              "failed as declared; %d functions declare no forms and were not called, %zu are "
              "never called\n",
              all.calls.size(), all.withForms, took, failed, all.noForms, std::size(kNotCalled));
  for (const NotCalled& n : kNotCalled) std::printf("never called: %s, which %s\n", n.name, n.why);
  for (const auto& [message, forms] : otherwise) {
    std::printf("failed otherwise (%zu): %s\n  first: %s\n", forms.size(), message.c_str(),
                forms.front().c_str());
  }
  EXPECT_EQ(refused, "") << "forms the reference prints that their natives refuse";
  EXPECT_EQ(unmade, "") << "forms no sample could be made for";
  EXPECT_EQ(wrongResult, "") << "results the reference does not print";
  EXPECT_EQ(didNotFail, "") << "calls the reference says fail, taken";
  EXPECT_EQ(all.declaredTwice, "") << "natives whose forms two places declare";
  EXPECT_GT(all.calls.size(), 2000u);
}

// What a hand-written native's forms tell the reference's generator beside
// their types: each parameter's name (a callback's too), and whether the
// result may be null or undefined.
TEST_F(EveryForm, HandWrittenFormsNameTheirParametersAndSayWhatMayComeBack) {
  constexpr const char* kShown = R"JS(
(function (formsOf, fn) {
  const params = (list) => "(" + list.map((p) =>
      (p.name || "?") + (p.type.call ? params(p.type.call.params) : "")).join(", ") + ")";
  return formsOf(fn).forms.map((f) => params(f.params) + (f.nullable ? " or null" : "") +
                                      (f.undefinable ? " or undefined" : "")).join(" ");
})
)JS";
  struct Case {
    const char* function;
    const char* shown;
  };
  const Case cases[] = {
      {"cc.Node.prototype.setPosition", "(position) (x, y)"},
      {"cc.Node.prototype.schedule", "(callback(dt), interval, repeat, delay)"},
      {"cc.Label.createWithTTF", "(config, text, hAlignment, maxLineWidth) or null"},
      {"cc.pClamp", "(point, min, max)"},
      {"ccui.Widget.prototype.addTouchEventListener",
       "(callback(sender, type), target) (callback(sender, type))"},
      {"sys.localStorage.getItem", "(key) or null"},
      {"XMLHttpRequest.prototype.getResponseHeader", "(header) or undefined"},
      {"log", "(message)"},
  };
  JSAutoRealm realm(cx(), global());
  JS::RootedValue shown(cx()), fn(cx()), text(cx());
  JS::RootedObject formsOf(cx(), docstest::newFormsOf(cx()));
  ASSERT_TRUE(formsOf && eval(kShown, &shown));
  for (const Case& c : cases) {
    ASSERT_TRUE(eval(c.function, &fn)) << c.function;
    JS::RootedValueArray<2> args(cx());
    args[0].setObject(*formsOf);
    args[1].set(fn);
    ASSERT_TRUE(JS::Call(cx(), JS::UndefinedHandleValue, shown, args, &text)) << pendingMessage();
    EXPECT_EQ(jstest::toUtf8(cx(), text), c.shown) << c.function;
  }
}

// Natives whose declared forms are, or are not, the ones they take: the
// faults the sweep must find, each in a way a native answers.
namespace probe {

bool giveUndefined(const JS::CallArgs& args) {
  args.rval().setUndefined();
  return true;
}

// Declared with one number; takes two.
bool countsTwo(JSContext* cx, unsigned argc, JS::Value* vp) {
  JSB_SITE("probe_countsTwo");
  if (argc != 2) return jsb::reportArgCount(cx, site, argc, 2);
  return giveUndefined(JS::CallArgsFromVp(argc, vp));
}
// Declared with a string; takes a number, and logs its refusal.
bool wantsANumber(JSContext* cx, unsigned argc, JS::Value* vp) {
  JSB_SITE("probe_wantsANumber");
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  if (!args.get(0).isNumber()) return jsb::reportBadArguments(cx, site);
  return giveUndefined(args);
}
// Declared with an optional second number; refuses to go without it.
bool needsTheOptional(JSContext* cx, unsigned argc, JS::Value* vp) {
  JSB_SITE("probe_needsTheOptional");
  if (argc != 2) return jsb::reportCountOneOf(cx, &site, argc, {2});
  return giveUndefined(JS::CallArgsFromVp(argc, vp));
}
// Declared with nothing; logs the bare count message, then succeeds.
bool logsACount(JSContext* cx, unsigned argc, JS::Value* vp) {
  JSB_SITE("probe_logsACount");
  jsb::reportLogged(cx, site, jsb::Bare::InvalidNumberOfArguments);
  JS_ClearPendingException(cx);
  return giveUndefined(JS::CallArgsFromVp(argc, vp));
}
// Takes what it declares: a node and any number of strings.
bool takesANodeAndTexts(JSContext* cx, unsigned argc, JS::Value* vp) {
  JSB_SITE("probe_takesANodeAndTexts");
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  if (argc < 1 || !args[0].isObject()) return jsb::reportArgCount(cx, site);
  if (!jsb_native_as<cocos2d::Node>(jsb_find_proxy_by_object(&args[0].toObject()))) {
    return jsb::reportInvalidArgument(cx, site);
  }
  for (unsigned i = 1; i < argc; ++i) {
    if (!args[i].isString()) return jsb::reportBadArguments(cx, site);
  }
  return giveUndefined(args);
}
// A reference the sweep must give back: retain declares its form, release
// (which a script calls to give it back) none.
int retained = 0;
bool retain(JSContext*, unsigned argc, JS::Value* vp) {
  ++retained;
  return giveUndefined(JS::CallArgsFromVp(argc, vp));
}
bool release(JSContext*, unsigned argc, JS::Value* vp) {
  --retained;
  return giveUndefined(JS::CallArgsFromVp(argc, vp));
}
// Takes its form and fails for a reason of its own.
bool failsItsOwnWay(JSContext* cx, unsigned, JS::Value*) {
  return jsb::reportPlain(cx, "probe: nothing to do");
}
// Each gives back what its name says, declared as the table below has it.
bool givesAText(JSContext* cx, unsigned argc, JS::Value* vp) {
  JS::CallArgsFromVp(argc, vp).rval().setString(JS_GetEmptyString(cx));
  return true;
}
bool givesNull(JSContext*, unsigned argc, JS::Value* vp) {
  JS::CallArgsFromVp(argc, vp).rval().setNull();
  return true;
}
bool givesHalfAPoint(JSContext* cx, unsigned argc, JS::Value* vp) {
  JS::RootedObject half(cx, JS_NewPlainObject(cx));
  if (!half || !JS_DefineProperty(cx, half, "x", 1, JSPROP_ENUMERATE)) return false;
  JS::CallArgsFromVp(argc, vp).rval().setObject(*half);
  return true;
}
bool givesTwoPoints(JSContext* cx, unsigned argc, JS::Value* vp) {
  JS::RootedValueArray<2> points(cx);
  points[0].set(Vec2_to_jsval(cx, cocos2d::Vec2(1, 2)));
  points[1].set(points[0]);
  JSObject* list = JS::NewArrayObject(cx, points);
  if (!list) return false;
  JS::CallArgsFromVp(argc, vp).rval().setObject(*list);
  return true;
}
bool givesAPlainObject(JSContext* cx, unsigned argc, JS::Value* vp) {
  JSObject* plain = JS_NewPlainObject(cx);
  if (!plain) return false;
  JS::CallArgsFromVp(argc, vp).rval().setObject(*plain);
  return true;
}
// Declared with an optional tail no script can give: called without it.
bool takesItsScriptPart(JSContext* cx, unsigned argc, JS::Value* vp) {
  JSB_SITE("probe_takesItsScriptPart");
  if (argc != 1) return jsb::reportArgCount(cx, site, argc, 1);
  return giveUndefined(JS::CallArgsFromVp(argc, vp));
}
// Declared with nothing a script can give: one that fails, one that does not.
bool failsAsDeclared(JSContext* cx, unsigned argc, JS::Value* vp) {
  JSB_SITE("probe_failsAsDeclared");
  return jsb::reportBadArguments(cx, site);
}
bool takesWhatItCannot(JSContext*, unsigned argc, JS::Value* vp) {
  return giveUndefined(JS::CallArgsFromVp(argc, vp));
}
// Constructors new is refused: one that refuses, one that makes an object.
bool refusesNew(JSContext* cx, unsigned, JS::Value*) {
  return jsb::reportPlain(cx, "probe: no new");
}
bool makesAnyway(JSContext* cx, unsigned argc, JS::Value* vp) {
  JSObject* made = JS_NewPlainObject(cx);
  if (!made) return false;
  JS::CallArgsFromVp(argc, vp).rval().setObject(*made);
  return true;
}
// Forms declared in two places.
bool declaredTwice(JSContext*, unsigned argc, JS::Value* vp) {
  return giveUndefined(JS::CallArgsFromVp(argc, vp));
}

}  // namespace probe
}  // namespace

namespace form = jsb::form;
JSB_FORMS(probe::countsTwo, form::Named<void(form::Number), "n">);
JSB_FORMS(probe::wantsANumber, form::Named<void(form::Text), "text">);
JSB_FORMS(probe::needsTheOptional,
          form::Named<void(form::Number, form::Optional<form::Number>), "n", "m">);
JSB_FORMS(probe::logsACount, void());
JSB_FORMS(probe::takesANodeAndTexts,
          form::Named<void(cocos2d::Node*, form::Rest<form::Text>), "node", "texts">);
JSB_FORMS(probe::failsItsOwnWay, void());
JSB_FORMS(probe::retain, void());
JSB_FORMS(probe::givesAText, form::Number());
JSB_FORMS(probe::givesNull, form::Object());
JSB_FORMS(probe::givesHalfAPoint, cocos2d::Vec2());
JSB_FORMS(probe::givesTwoPoints, form::ListOf<cocos2d::Vec2, 3>());
JSB_FORMS(probe::givesAPlainObject, cocos2d::ValueMap());
JSB_FORMS(probe::takesItsScriptPart,
          form::Named<void(form::Number, form::Optional<unsigned char*>), "n", "raw">);
JSB_FORMS(probe::failsAsDeclared, form::Named<void(unsigned char*), "raw">);
JSB_FORMS(probe::takesWhatItCannot, form::Named<void(unsigned char*), "raw">);
JSB_FORMS(probe::refusesNew, jsb::RefusedForms);
JSB_FORMS(probe::makesAnyway, jsb::RefusedForms);
JSB_FORMS(probe::declaredTwice, void());

namespace {
namespace probe {

// givesNull again, declared as giving null where it does.
bool givesNullAsDeclared(JSContext* cx, unsigned argc, JS::Value* vp) { return givesNull(cx, argc, vp); }

struct Probe {
  const char* name;
  jsb::CheckedNative native;
  bool constructor = false;
};
const Probe kNatives[] = {
    {"countsTwo", jsb::checked<countsTwo>},
    {"wantsANumber", jsb::checked<wantsANumber>},
    {"needsTheOptional", jsb::checked<needsTheOptional>},
    {"logsACount", jsb::checked<logsACount>},
    {"takesANodeAndTexts", jsb::checked<takesANodeAndTexts>},
    {"failsItsOwnWay", jsb::checked<failsItsOwnWay>},
    {"retain", jsb::checked<retain>},
    {"release", jsb::checked<release>},
    {"givesAText", jsb::checked<givesAText>},
    {"givesNull", jsb::checked<givesNull>},
    {"givesNullAsDeclared",
     jsb::checked<givesNullAsDeclared, jsb::Forms<form::OrNull<form::Object>()>>},
    {"givesHalfAPoint", jsb::checked<givesHalfAPoint>},
    {"givesTwoPoints", jsb::checked<givesTwoPoints>},
    {"givesAPlainObject", jsb::checked<givesAPlainObject>},
    {"takesItsScriptPart", jsb::checked<takesItsScriptPart>},
    {"failsAsDeclared", jsb::checked<failsAsDeclared>},
    {"takesWhatItCannot", jsb::checked<takesWhatItCannot>},
    {"RefusesNew", jsb::checked<refusesNew>, true},
    {"MakesAnyway", jsb::checked<makesAnyway>, true},
    // A second declaration, beside its JSB_FORMS.
    {"declaredTwice", jsb::checked<declaredTwice, jsb::Forms<form::Named<void(form::Number), "n">>>},
};
}  // namespace probe

// The sweep tells a native that refuses a form it declares, thrown or logged,
// in any count message or the processing message, from one that takes it; a
// result the form does not declare from one it does; a native declared as
// taking nothing a script can give, or a constructor declared refused, that
// takes the call; calls a form's script part without its tail; gives back a
// reference it took; and names a native whose forms two places declare.
TEST_F(EveryForm, FindsTheFormsANativeRefuses) {
  {
    JSAutoRealm realm(cx(), global());
    JS::RootedObject g(cx(), global());
    JS::RootedObject holder(cx(), JS_NewPlainObject(cx()));
    ASSERT_TRUE(holder && JS_DefineProperty(cx(), g, "formsProbe", holder, 0));
    for (const probe::Probe& n : probe::kNatives) {
      JSFunction* fn = JS_DefineFunction(cx(), holder, n.name, n.native.native(), 0,
                                         n.constructor ? JSFUN_CONSTRUCTOR : 0);
      ASSERT_TRUE(fn) << n.name;
      if (!n.constructor) continue;
      JS::RootedObject fnObject(cx(), JS_GetFunctionObject(fn));
      JS::RootedObject proto(cx(), JS_NewPlainObject(cx()));
      ASSERT_TRUE(proto && JS_DefineProperty(cx(), fnObject, "prototype", proto, 0));
    }
  }
  const Sweep probed = sweep("formsProbe.");
  {
    JSAutoRealm realm(cx(), global());
    JS::RootedObject g(cx(), global());
    bool left = true;
    EXPECT_TRUE(JS_DeleteProperty(cx(), g, "formsProbe") && JS_HasProperty(cx(), g, "formsProbe", &left));
    EXPECT_FALSE(left);
  }
  struct Case {
    const char* form;
    Verdict verdict;
  };
  const Case cases[] = {
      {"formsProbe.countsTwo(number)", Verdict::Refused},
      {"formsProbe.wantsANumber(string)", Verdict::Refused},
      {"formsProbe.needsTheOptional(number, number?) given 1", Verdict::Refused},
      {"formsProbe.needsTheOptional(number, number?)", Verdict::Took},
      {"formsProbe.logsACount()", Verdict::Refused},
      {"formsProbe.takesANodeAndTexts(cc.Node, ...string) given 1", Verdict::Took},
      {"formsProbe.takesANodeAndTexts(cc.Node, ...string)", Verdict::Took},
      {"formsProbe.failsItsOwnWay()", Verdict::FailedOtherwise},
      {"formsProbe.retain()", Verdict::Took},
      {"formsProbe.givesAText()", Verdict::WrongResult},
      {"formsProbe.givesNull()", Verdict::WrongResult},
      {"formsProbe.givesNullAsDeclared()", Verdict::Took},
      {"formsProbe.givesHalfAPoint()", Verdict::WrongResult},
      {"formsProbe.givesTwoPoints()", Verdict::WrongResult},
      {"formsProbe.givesAPlainObject()", Verdict::WrongResult},
      {"formsProbe.takesItsScriptPart(number, never?) given 1", Verdict::Took},
      {"formsProbe.failsAsDeclared(never) (always fails)", Verdict::Failed},
      {"formsProbe.takesWhatItCannot(never) (always fails)", Verdict::DidNotFail},
      {"new formsProbe.RefusesNew (refused)", Verdict::Failed},
      {"new formsProbe.MakesAnyway (refused)", Verdict::DidNotFail},
      // Which of its two declarations the host finds depends on the order
      // static objects start in, which differs between compilers.
      {"formsProbe.declaredTwice(number)|formsProbe.declaredTwice()", Verdict::Took},
  };
  std::string made;
  for (const Called& call : probed.calls) made += call.form + "\n";
  ASSERT_EQ(probed.calls.size(), std::size(cases)) << made;
  for (const Case& c : cases) {
    auto call = std::find_if(probed.calls.begin(), probed.calls.end(), [&](const Called& found) {
      const std::string_view forms = c.form;
      for (size_t at = 0, bar; at <= forms.size(); at = bar + 1) {
        bar = std::min(forms.find('|', at), forms.size());
        if (forms.substr(at, bar - at) == found.form) return true;
      }
      return false;
    });
    ASSERT_NE(call, probed.calls.end()) << c.form << " is not among\n" << made;
    EXPECT_EQ(int(call->verdict), int(c.verdict)) << c.form << ": " << call->message;
  }
  EXPECT_EQ(probe::retained, 0) << "a reference the sweep took and kept";
  EXPECT_EQ(probed.declaredTwice, "formsProbe.declaredTwice");
}

}  // namespace
