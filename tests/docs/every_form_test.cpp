// Every form docs/api.md prints is one its native takes: each form of each
// function and constructor the reference lists is called with sample values
// of its declared types, on a fresh object of its class, and must not be
// answered with the count message or the processing message, thrown or
// logged. Any other failure (a file the sample names is missing, an engine
// refusal) is only listed.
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

// The calls to make, as docs/api.js walks the host: the global's own names but
// the engine's, the objects under them, each class's constructor, its statics
// and its prototype's functions (a parent no name reaches too). Gives
//   {calls: [{text, fn, construct, name}], prepare(i), abandon(), withForms, noForms, missing}
// prepare(i) makes call i's `this` and arguments afresh, {thisv, args}, or
// gives the text of why it could not. A sample of a class is a new object
// from a maker the forms name (the class's constructor, a function whose
// result is the class, a class's under it), the first that gives one.
constexpr const char* kPlan = R"JS(
(function (standardNames, formsOf, notCalledNames, engineGives, only) {
  "use strict";
  const standard = new Set(standardNames);
  const notCalled = new Set(notCalledNames);
  const isClass = (v) => typeof v === "function" &&
      Object.prototype.hasOwnProperty.call(v, "prototype") &&
      v.prototype !== null && typeof v.prototype === "object";

  // Each function: {label, fn, construct, holder (its this) or proto (its class's)}.
  const functions = [];
  const classNames = new Map();  // prototype -> the class's name
  function addFunctions(prefix, holder, skip, on) {
    for (const name of Object.getOwnPropertyNames(holder)) {
      const d = Object.getOwnPropertyDescriptor(holder, name);
      if (skip(name) || !("value" in d) || typeof d.value !== "function") continue;
      functions.push(Object.assign({label: prefix + name, fn: d.value, construct: false}, on));
    }
  }
  function addClass(path, ctor, proto) {
    classNames.set(proto, path);
    if (ctor) {
      functions.push({label: "new " + path, fn: ctor, construct: true, made: proto});
      addFunctions(path + ".", ctor, (n) => ["prototype", "length", "name"].includes(n),
                   {holder: ctor});
    }
    addFunctions(path + ".prototype.", proto, (n) =>
        (n === "constructor" && proto.constructor === ctor) || n === "__nativeObj", {proto});
  }
  const walked = new Set();
  function walk(path, holder, skip) {
    walked.add(holder);
    const full = (name) => (path ? path + "." + name : name);
    const objects = [];
    for (const name of Object.getOwnPropertyNames(holder)) {
      const d = Object.getOwnPropertyDescriptor(holder, name);
      if (skip(name) || !("value" in d)) continue;
      const v = d.value;
      if (isClass(v)) {
        if (!classNames.has(v.prototype)) addClass(full(name), v, v.prototype);
      } else if (typeof v === "function") {
        functions.push({label: full(name), fn: v, construct: false, holder});
      } else if (v !== null && typeof v === "object") {
        objects.push([full(name), v]);
      }
    }
    for (const [p, o] of objects) if (!walked.has(o)) walk(p, o, () => false);
  }
  walk("", globalThis, (name) => standard.has(name));
  // Parents no name reaches (a class a later one replaced under its name).
  for (const [proto, path] of [...classNames]) {
    for (let p = Object.getPrototypeOf(proto), child = path;
         p && p !== Object.prototype && !classNames.has(p); p = Object.getPrototypeOf(p)) {
      const d = Object.getOwnPropertyDescriptor(p, "constructor");
      const ctor = d && isClass(d.value) && d.value.prototype === p ? d.value : null;
      child = "(parent of " + child + ")";
      addClass(child, ctor, p);
    }
  }
  const found = new Set(functions.map((f) => f.label));
  const missing = notCalledNames.filter((name) => !found.has(name));

  const typeName = (t) =>
    t.kind === "class" ? (t.proto ? classNames.get(t.proto) || "an unnamed class" : "cc.Ref")
    : t.kind === "shape" ? t.name
    : t.kind === "list" ? t.name || typeName(t.element) + "[]"
    : t.kind;
  const paramText = (p) =>
    (p.arity === "rest" ? "..." : "") + typeName(p.type) + (p.arity === "optional" ? "?" : "");
  // The arguments a form must be given: those before its last required one.
  const required = (form) => {
    let n = 0;
    form.params.forEach((p, i) => { if (p.arity === "one") n = i + 1; });
    return n;
  };
  const takeable = (form) => form.params.every((p) => p.type.kind !== "never");
  const hasOptionalField = (t) =>
    (t.fields || []).some((f) => f.optional || hasOptionalField(f.type)) ||
    (t.element ? hasOptionalField(t.element) : false);

  // The calls: each takeable form, with each count of arguments from its
  // required ones to all (optional ones left out and given, a rest one once);
  // and the makers of each class's objects.
  const calls = [];
  const makers = [];  // {fn, holder, construct, form, made}
  let withForms = 0, noForms = 0;
  for (const f of functions) {
    if (notCalled.has(f.label)) continue;
    const forms = formsOf(f.fn);
    const called = f.label.startsWith(only);
    if (forms === null) {
      if (called) noForms++;
      continue;
    }
    if (called) withForms++;
    for (const form of forms.forms.filter(takeable)) {
      const made = f.construct ? f.made : form.result.kind === "class" ? form.result.proto : null;
      if (made) makers.push({f, form, made});
      const shown = f.label + "(" + form.params.map(paramText).join(", ") + ")";
      for (let n = required(form); called && n <= form.params.length; n++) {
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
      case "never": throw new Unmakeable("no value converts to " + typeName(t));
      default: return undefined;
    }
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

  return {
    calls: calls.map((c) => ({text: c.text, fn: c.f.fn, construct: c.f.construct,
                              name: c.f.label.slice(c.f.label.lastIndexOf(".") + 1)})),
    prepare(i) {
      const c = calls[i];
      try {
        const thisv = c.f.proto ? objectOf(c.f.proto) : c.f.holder;
        const args = c.form.params.slice(0, c.count).map((p) => sample(p.type, c.bare));
        return {thisv, args};
      } catch (e) {
        if (e instanceof Unmakeable) return e.why;
        throw e;
      }
    },
    // After a prepare a maker's call ended without a word: not called again.
    abandon() {
      for (const m of making) broken.add(m);
      making.length = 0;
    },
    withForms,
    noForms,
    missing: missing.join(" "),
  };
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

// What a call of one form gave.
enum class Verdict { Took, Refused, FailedOtherwise, Unmade };
struct Called {
  std::string form;     // "cc.Node.prototype.addChild(cc.Node, number) given 1"
  Verdict verdict;
  std::string message;  // thrown or logged; why no sample was made
};
struct Sweep {
  std::vector<Called> calls;
  int withForms = 0;  // functions and constructors that declare their forms
  int noForms = 0;    // those that declare none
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
    JSFunction* givesFn = JS_NewFunction(c, engineGives, 1, 0, "engineGives");
    JS::RootedObject gives(c, givesFn ? JS_GetFunctionObject(givesFn) : nullptr);
    JS::RootedString onlyText(c, JS_NewStringCopyZ(c, only));
    if (standard.empty() || !standardList || !notCalledList || !formsOf || !gives || !onlyText) {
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
    JS::RootedValue planner(c), made(c);
    JS::RootedValueArray<5> args(c);
    args[0].setObject(*standardList);
    args[1].setObject(*formsOf);
    args[2].setObject(*notCalledList);
    args[3].setObject(*gives);
    args[4].setString(onlyText);
    if (!eval(kPlan, &planner) || !JS::Call(c, JS::UndefinedHandleValue, planner, args, &made) ||
        !made.isObject()) {
      return false;
    }
    plan.set(&made.toObject());
    return true;
  }

  // Call i of the plan, from here: a native that ends its script ends this
  // call only. What the makers of its `this` and arguments log is theirs.
  Called callForm(JS::HandleObject plan, JS::HandleObject calls, uint32_t i) {
    JSContext* c = cx();
    JS::RootedValue call(c), fn(c), construct(c), label(c), name(c), prepared(c), rval(c);
    if (!JS_GetElement(c, calls, i, &call) || !call.isObject()) return {"?", Verdict::Unmade, "no call"};
    JS::RootedObject callObj(c, &call.toObject());
    (void)JS_GetProperty(c, callObj, "fn", &fn);
    (void)JS_GetProperty(c, callObj, "construct", &construct);
    (void)JS_GetProperty(c, callObj, "text", &label);
    (void)JS_GetProperty(c, callObj, "name", &name);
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
    if (refusesTheForm(thrown) || refusesTheForm(logged)) {
      out.verdict = Verdict::Refused;
      out.message = refusesTheForm(thrown) ? thrown : logged;
    } else {
      out.verdict = called ? Verdict::Took : Verdict::FailedOtherwise;
      out.message = thrown;
    }
    return out;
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
  std::string refused, unmade;
  unsigned took = 0;
  std::map<std::string, std::vector<std::string>> otherwise;  // message -> the forms
  for (const Called& call : all.calls) {
    switch (call.verdict) {
      case Verdict::Took: ++took; break;
      case Verdict::Refused: refused += call.form + ": " + call.message + "\n"; break;
      case Verdict::Unmade: unmade += call.form + ": " + call.message + "\n"; break;
      case Verdict::FailedOtherwise: otherwise[call.message].push_back(call.form); break;
    }
  }
  // What was proved, and what was not tried, for the record.
  std::printf("%zu calls of the forms of %d functions and constructors, one for each form and "
              "count of arguments it may be given: %u took it; %d functions declare no forms "
              "and were not called, %zu are never called\n",
              all.calls.size(), all.withForms, took, all.noForms, std::size(kNotCalled));
  for (const NotCalled& n : kNotCalled) std::printf("never called: %s, which %s\n", n.name, n.why);
  for (const auto& [message, forms] : otherwise) {
    std::printf("failed otherwise (%zu): %s\n  first: %s\n", forms.size(), message.c_str(),
                forms.front().c_str());
  }
  EXPECT_EQ(refused, "") << "forms the reference prints that their natives refuse";
  EXPECT_EQ(unmade, "") << "forms no sample could be made for";
  EXPECT_GT(all.calls.size(), 2000u);
}

// Natives whose declared forms are, or are not, the ones they take: the
// faults the sweep must find, each in a way a native answers.
namespace probe {
using jsb::form::Number;
using jsb::form::Optional;
using jsb::form::Rest;
using jsb::form::Text;

// Declared with one number; takes two.
bool countsTwo(JSContext* cx, unsigned argc, JS::Value* vp) {
  JSB_SITE("probe_countsTwo");
  if (argc != 2) return jsb::reportArgCount(cx, site, argc, 2);
  JS::CallArgsFromVp(argc, vp).rval().setUndefined();
  return true;
}
// Declared with a string; takes a number, and logs its refusal.
bool wantsANumber(JSContext* cx, unsigned argc, JS::Value* vp) {
  JSB_SITE("probe_wantsANumber");
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  if (!args.get(0).isNumber()) return jsb::reportBadArguments(cx, site);
  args.rval().setUndefined();
  return true;
}
// Declared with an optional second number; refuses to go without it.
bool needsTheOptional(JSContext* cx, unsigned argc, JS::Value* vp) {
  JSB_SITE("probe_needsTheOptional");
  if (argc != 2) return jsb::reportCountOneOf(cx, &site, argc, {2});
  JS::CallArgsFromVp(argc, vp).rval().setUndefined();
  return true;
}
// Declared with nothing; logs the bare count message, then succeeds.
bool logsACount(JSContext* cx, unsigned argc, JS::Value* vp) {
  JSB_SITE("probe_logsACount");
  jsb::reportLogged(cx, site, jsb::Bare::InvalidNumberOfArguments);
  JS_ClearPendingException(cx);
  JS::CallArgsFromVp(argc, vp).rval().setUndefined();
  return true;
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
  args.rval().setUndefined();
  return true;
}
// A reference the sweep must give back: retain declares its form, release
// (which a script calls to give it back) none.
int retained = 0;
bool retain(JSContext*, unsigned argc, JS::Value* vp) {
  ++retained;
  JS::CallArgsFromVp(argc, vp).rval().setUndefined();
  return true;
}
bool release(JSContext*, unsigned argc, JS::Value* vp) {
  --retained;
  JS::CallArgsFromVp(argc, vp).rval().setUndefined();
  return true;
}
// Takes its form and fails for a reason of its own.
bool failsItsOwnWay(JSContext* cx, unsigned, JS::Value*) {
  return jsb::reportPlain(cx, "probe: nothing to do");
}

const struct {
  const char* name;
  jsb::CheckedNative native;
} kNatives[] = {
    {"countsTwo", jsb::checked<countsTwo, jsb::Forms<void(Number)>>},
    {"wantsANumber", jsb::checked<wantsANumber, jsb::Forms<void(Text)>>},
    {"needsTheOptional", jsb::checked<needsTheOptional, jsb::Forms<void(Number, Optional<Number>)>>},
    {"logsACount", jsb::checked<logsACount, jsb::Forms<void()>>},
    {"takesANodeAndTexts", jsb::checked<takesANodeAndTexts, jsb::Forms<void(cocos2d::Node*, Rest<Text>)>>},
    {"failsItsOwnWay", jsb::checked<failsItsOwnWay, jsb::Forms<void()>>},
    {"retain", jsb::checked<retain, jsb::Forms<void()>>},
    {"release", jsb::checked<release>},
};
}  // namespace probe

// The sweep tells a native that refuses a form it declares, thrown or logged,
// in any count message or the processing message, from one that takes it;
// and gives back a reference it took.
TEST_F(EveryForm, FindsTheFormsANativeRefuses) {
  {
    JSAutoRealm realm(cx(), global());
    JS::RootedObject g(cx(), global());
    JS::RootedObject holder(cx(), JS_NewPlainObject(cx()));
    ASSERT_TRUE(holder && JS_DefineProperty(cx(), g, "formsProbe", holder, 0));
    for (const auto& n : probe::kNatives) {
      ASSERT_TRUE(jsb::defineNative(cx(), holder, n.name, n.native, 0, 0));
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
  };
  ASSERT_EQ(probed.calls.size(), std::size(cases));
  for (const Case& c : cases) {
    auto call = std::find_if(probed.calls.begin(), probed.calls.end(),
                             [&](const Called& made) { return made.form == c.form; });
    ASSERT_NE(call, probed.calls.end()) << c.form;
    EXPECT_EQ(int(call->verdict), int(c.verdict)) << c.form << ": " << call->message;
  }
  EXPECT_EQ(probe::retained, 0) << "a reference the sweep took and kept";
}

}  // namespace
