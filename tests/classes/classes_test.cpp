// The core class table as scripts see it: classes on cc, their prototype
// chains, constructors, "ctor" and a runtime restart.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "auto/core/register_all.h"
#include "host/root_registry.h"
#include "host/scripting_core.h"
#include "host/class_registry.h"
#include "host/proxy.h"
#include "kit/namespace.h"
#include "support/js_fixture.h"

namespace {

// Names of the constructors on cc that the registrations made.
constexpr const char* kClassNames =
    "Object.getOwnPropertyNames(cc).filter(function (n) {"
    "  var c = cc[n]; return typeof c === 'function' && c.prototype &&"
    "    Object.getOwnPropertyDescriptor(c.prototype, '__nativeObj') !== undefined;"
    "}).sort().join()";

// Splits the comma-joined output of kClassNames. An empty text gives an empty vector, where
// JavaScript's own split would give one empty item, so a cc without classes counts as 0 and not as
// 1.
std::vector<std::string> split(const std::string& text) {
  std::vector<std::string> out;
  std::stringstream in(text);
  for (std::string item; std::getline(in, item, ',');) out.push_back(item);
  return out;
}

// Runs scripts against a host started with the core class table alone. The two helpers compare
// what a script sees with the native side: boundType reads the proxy table, expectRecord the class
// registry.
class Classes : public jstest::HostTest<js_cocos2dx_registerAll> {
 protected:
  // The engine type bound to the object that src evaluates to ("" if none).
  std::string boundType(const char* src) {
    // The realm is entered before anything is evaluated or rooted, since SpiderMonkey runs script
    // and makes objects in the context's current realm.
    JSAutoRealm realm(cx(), global());
    JS::RootedValue v(cx());
    // A failed evaluation or a primitive result gives a text that no engine type is named, so it
    // can't pass for "", the answer for an object that exists but has no engine object.
    if (!eval(src, &v) || !v.isObject()) return "<not an object>";
    JSProxyEntry* entry = jsb_find_proxy_by_object(&v.toObject());
    if (!entry || !entry->ptr) return "";
    // typeid is applied to the engine object and not to the pointer, so a polymorphic object is
    // named by its dynamic type: an object made by new cc.ParticleSystem() reports
    // cocos2d::ParticleSystemQuad.
    return jsb_type_name(typeid(*entry->ptr));
  }

  // The registry record's prototype is the object that src evaluates to, and
  // its parent prototype is that object's prototype (null for Object.prototype).
  void expectRecord(const char* key, const char* src) {
    SCOPED_TRACE(key);
    JSAutoRealm realm(cx(), global());
    JSClassRecord* record = jsb_class_registry_find(key);
    // ASSERT_ macros return from this helper and not from the test that called it, so a missing
    // record ends the check of one key and a caller's loop goes on to the next.
    ASSERT_NE(record, nullptr);
    JS::RootedValue v(cx());
    ASSERT_TRUE(eval(src, &v) && v.isObject());
    JS::RootedObject proto(cx(), &v.toObject());
    // Identity is what counts here, not an equal shape: the record must hold the very prototype
    // object that scripts reach through cc.
    EXPECT_EQ(record->proto.get(), proto.get());
    JS::RootedObject parent(cx());
    ASSERT_TRUE(JS_GetPrototype(cx(), proto, &parent));
    JS::RootedObject objectProto(cx(), JS::GetRealmObjectPrototype(cx()));
    // A root class is recorded with a null parent although its script prototype does inherit from
    // Object.prototype. For cc.AudioEngine the expected value is therefore nullptr, for
    // cc.CallFunc it is cc._CallFunc.prototype.
    EXPECT_EQ(record->parentProto.get(), parent == objectProto ? nullptr : parent.get());
  }
};

TEST_F(Classes, TheTableMakes253ClassesOnCcAnd254Records) {
  // The two totals differ by one because two particle rows use the name cc.ParticleSystem. The
  // later constructor replaces the earlier one on cc, while both rows keep a record under their
  // own engine type.
  EXPECT_EQ(split(evalText(kClassNames)).size(), 253u);
  EXPECT_EQ(jsb_class_registry_size(), 254u);
  std::string roots = "var roots = 0; (" + std::string(kClassNames) + ").split(',').forEach(function (n) {"
                      "  if (Object.getPrototypeOf(cc[n].prototype) === Object.prototype) ++roots; }); roots";
  // Counts the classes whose prototype inherits straight from Object.prototype. The replaced
  // particle class isn't visited, having no name on cc, but it inherits from cc.Node and would not
  // add to the count.
  EXPECT_EQ(evalText(roots.c_str()), "36");
}

TEST_F(Classes, EveryClassHasLengthZeroAndTheNativeObjMarker) {
  // Collects the names of offending classes instead of a yes or no, so a failure prints which
  // classes broke the rule.
  std::string bad = "var bad = []; (" + std::string(kClassNames) + ").split(',').forEach(function (n) {"
                    "  var d = Object.getOwnPropertyDescriptor(cc[n].prototype, '__nativeObj');"
                    "  if (cc[n].length !== 0 || !d.enumerable || d.configurable || typeof d.get !== 'function' ||"
                    "      d.set !== undefined || cc[n].prototype.__nativeObj !== true)"
                    "    bad.push(n); }); bad.join()";
  EXPECT_EQ(evalText(bad.c_str()), "");
  // An enumerable property shows up in for-in. As it is not configurable, delete answers false in
  // this sloppy-mode script, where strict code would throw, and the getter still works afterwards.
  EXPECT_EQ(evalText("var p = cc.Node.prototype, listed = false;"
                     "for (var k in p) if (k === '__nativeObj') listed = true;"
                     "[listed, delete p.__nativeObj, p.__nativeObj].join()"),
            "true,false,true");
  // The marker is an accessor on the prototype, so both ways of making an object inherit it: the
  // class's own constructor, and a plain function that calls "ctor" on an object below
  // cc.Sprite.prototype.
  EXPECT_EQ(evalText("function Sub() { this.ctor(); } Sub.prototype = Object.create(cc.Sprite.prototype);"
                     "[new cc.Sprite().__nativeObj, new Sub().__nativeObj].join()"),
            "true,true");
}

TEST_F(Classes, PrototypeChains) {
  struct Chain {
    const char* child;
    const char* parent;  // null: a root class
  };
  // The direction of a By/To pair is not uniform: cc.ScaleBy inherits from cc.ScaleTo, but
  // cc.MoveTo from cc.MoveBy. Scripts that test with instanceof depend on these directions.
  const Chain chains[] = {
      {"cc.CallFunc", "cc._CallFunc"},
      {"cc._CallFunc", "cc.ActionInstant"},
      {"cc.ScaleBy", "cc.ScaleTo"},
      {"cc.SkewBy", "cc.SkewTo"},
      {"cc.MoveTo", "cc.MoveBy"},
      {"cc.JumpTo", "cc.JumpBy"},
      {"cc.BezierTo", "cc.BezierBy"},
      {"cc.CatmullRomBy", "cc.CardinalSplineBy"},
      {"cc.FadeOutDownTiles", "cc.FadeOutUpTiles"},
      {"cc.Label", "cc.SpriteBatchNode"},
      {"cc.TMXLayer", "cc.SpriteBatchNode"},
      {"cc.TextFieldTTF", "cc.Label"},
      {"cc.Menu", "cc.Layer"},
      {"cc.LayerRGBA", "cc.Layer"},
      {"cc.NodeRGBA", "cc.Node"},
      {"cc.TransitionSlideInR", "cc.TransitionSlideInL"},
      {"cc.EventCustom", "cc.Event"},
      {"cc.ParticleSpiral", "cc.ParticleSystem"},
      {"cc.ParticleSun", "cc.ParticleSystem"},
      {"cc.Node", nullptr},
      {"cc.Action", nullptr},
      {"cc.TransitionEaseScene", nullptr},
      {"cc.Touch", nullptr},
      {"cc.Texture2D", nullptr},
      {"cc.AudioEngine", nullptr},
      {"cc.PlistParser", nullptr},
      {"cc.ShaderCache", nullptr},
  };
  for (const Chain& c : chains) {
    // For cc.Menu the comparison becomes Object.getPrototypeOf(cc.Menu.prototype) ===
    // cc.Layer.prototype. A null parent compares with Object.prototype itself.
    std::string parent = c.parent ? std::string(c.parent) + ".prototype" : "Object.prototype";
    std::string src = "Object.getPrototypeOf(" + std::string(c.child) + ".prototype) === " + parent;
    EXPECT_EQ(evalText(src.c_str()), "true") << src;
  }
}

TEST_F(Classes, TheQuadParticleSystemReplacesTheFirstOnCc) {
  // cc.ParticleSystem is the quad class; the first row's prototype sits
  // between it and cc.Node and carries the "ctor" the quad class lacks.
  EXPECT_EQ(evalText("var quad = cc.ParticleSystem.prototype, first = Object.getPrototypeOf(quad);"
                     "[first !== quad, Object.getPrototypeOf(first) === cc.Node.prototype,"
                     " quad.hasOwnProperty('ctor'), first.hasOwnProperty('ctor')].join()"),
            "true,true,false,true");
  // Construction with new makes the quad type. Calling the inherited "ctor" instead makes a plain
  // cocos2d::ParticleSystem, as the cases of the "ctor" test further down show.
  EXPECT_EQ(boundType("new cc.ParticleSystem()"), "cocos2d::ParticleSystemQuad");
  EXPECT_EQ(evalText("Object.getPrototypeOf(new cc.ParticleSystem()) === cc.ParticleSystem.prototype"), "true");
}

TEST_F(Classes, RenamedRowsAreRecordedUnderTheirEngineTypes) {
  // Registry keys are engine type names, which can mislead next to script names: cocos2d::CallFunc
  // is found at cc._CallFunc, while cc.CallFunc belongs to cocos2d::CallFuncN. The first particle
  // class is reached through the quad prototype, as cc has no name for it.
  const std::pair<const char*, const char*> rows[] = {
      {"cocos2d::CallFunc", "cc._CallFunc.prototype"},
      {"cocos2d::CallFuncN", "cc.CallFunc.prototype"},
      {"CocosDenshion::SimpleAudioEngine", "cc.AudioEngine.prototype"},
      {"cocos2d::__LayerRGBA", "cc.LayerRGBA.prototype"},
      {"cocos2d::__NodeRGBA", "cc.NodeRGBA.prototype"},
      {"cocos2d::ParticleSystemQuad", "cc.ParticleSystem.prototype"},
      {"cocos2d::ParticleSystem", "Object.getPrototypeOf(cc.ParticleSystem.prototype)"},
      {"cocos2d::SAXParser", "cc.PlistParser.prototype"},
      {"cocos2d::GLProgramCache", "cc.ShaderCache.prototype"},
      {"cocos2d::ParticleSun", "cc.ParticleSun.prototype"},
  };
  for (const auto& [key, proto] : rows) expectRecord(key, proto);
}

TEST_F(Classes, ConstructorKindsOfEveryClass) {
  // Refusing constructors fail with nothing pending, so each `new` runs alone.
  std::set<std::string> refused, unavailable, needArguments;
  size_t made = 0;
  for (const std::string& name : split(evalText(kClassNames))) {
    // An empty result means that the construction succeeded. Each name lands in one group, and an
    // unexpected message is reported with its class while the loop goes on.
    std::string got = evalError(("new cc." + name + "()").c_str());
    if (got == "<uncatchable>") refused.insert(name);
    else if (got == "Constructor for the requested class is not available, please refer to the API reference.")
      unavailable.insert(name);
    else if (got == "js_cocos2dx_" + name + "_constructor : Error processing arguments")
      needArguments.insert(name);
    else if (got.empty()) ++made;
    else ADD_FAILURE() << "new cc." << name << "(): " << got;
  }
  const std::set<std::string> expectedRefused = {
      "Action", "ActionEase", "ActionInstant", "ActionInterval", "Application", "AsyncTaskPool",
      "AudioEngine", "BaseLight", "ComponentContainer", "Configuration", "Director", "EaseBounce",
      "EaseElastic", "EaseRateAction", "EventListener", "FileUtils", "FiniteTimeAction", "GLView",
      "Grid3DAction", "GridAction", "PlistParser", "SpriteFrameCache", "TiledGrid3DAction",
      "TransitionEaseScene"};
  const std::set<std::string> expectedUnavailable = {
      "ActionTween", "CatmullRomBy", "CatmullRomTo", "Device", "GLProgramState", "GridBase", "PageTurn3D"};
  EXPECT_EQ(refused, expectedRefused);
  EXPECT_EQ(unavailable, expectedUnavailable);
  // The events that convert their arguments for the engine's constructor.
  const std::set<std::string> expectedNeedArguments = {"Event", "EventAcceleration", "EventCustom",
                                                        "EventFocus", "EventMouse"};
  EXPECT_EQ(needArguments, expectedNeedArguments);
  // The groups add up to the whole table: 24 refused, 7 unavailable, 5 needing arguments and 217
  // made give 253. A class that moves between groups changes a set as well as this total.
  EXPECT_EQ(made, 217u);
}

TEST_F(Classes, UnavailableConstructorGivesABareObjectWhileInitializing) {
  EXPECT_EQ(evalError("new cc.Device()"),
            "Constructor for the requested class is not available, please refer to the API reference.");
  // A truthy value is not enough: with initializing set to 1 the constructor still throws, and the
  // boolean true is what switches it.
  EXPECT_EQ(evalError("var initializing = 1; new cc.Device()"),
            "Constructor for the requested class is not available, please refer to the API reference.");
  // The flag is a script global that outlives this evaluation, so it is set back at once. Left
  // true, it would let later constructions of such classes yield bare objects instead of the
  // error.
  EXPECT_EQ(evalText("initializing = true; var bare = new cc.Device(); initializing = false;"
                     "Object.getPrototypeOf(bare) === cc.Device.prototype && !__isObjectValid(bare)"),
            "true");
  // The variable bare is still there from the previous evaluation, as a top-level var becomes a
  // property of the global.
  EXPECT_EQ(boundType("bare"), "");
  EXPECT_EQ(evalText("initializing = true; var state = new cc.GLProgramState(); initializing = false;"
                     "state instanceof cc.GLProgramState"),
            "true");
}

TEST_F(Classes, RefusingConstructorFailsWithNothingPending) {
  EXPECT_EQ(evalError("new cc.Director()"), "<uncatchable>");
  // Were the failure an ordinary exception, the empty catch would swallow it and no error would be
  // reported. SpiderMonkey treats a failure without a pending exception as termination, so the
  // catch block never runs.
  EXPECT_EQ(evalError("try { new cc.FileUtils(); } catch (e) {}"), "<uncatchable>");
}

TEST_F(Classes, CtorBindsAnEngineObjectOfTheNearestCtorsClass) {
  struct Case {
    const char* base;
    const char* type;  // also the root name
  };
  // The type follows the closest "ctor" up the prototype chain, not the base named in the row:
  // cc.TransitionFade gives a cocos2d::TransitionScene. cc.GridBase and cc.ActionTween work here
  // although new refuses them as unavailable.
  const Case cases[] = {
      {"cc.Sprite", "cocos2d::Sprite"},
      {"cc.Label", "cocos2d::Label"},
      {"cc.TextFieldTTF", "cocos2d::TextFieldTTF"},
      {"cc.NodeRGBA", "cocos2d::__NodeRGBA"},
      {"cc.LayerRGBA", "cocos2d::Layer"},  // no "ctor" of its own
      {"cc.GridBase", "cocos2d::GridBase"},
      {"cc.ActionTween", "cocos2d::ActionTween"},
      {"cc.TransitionFade", "cocos2d::TransitionScene"},
      {"cc.ParticleSystem", "cocos2d::ParticleSystem"},
      {"cc.ParticleSpiral", "cocos2d::ParticleSystem"},
      {"cc.MenuItemFont", "cocos2d::MenuItemFont"},
      {"cc.TMXMapInfo", "cocos2d::TMXMapInfo"},
  };
  // Object.create links the prototypes without running Base's constructor, so "ctor" is the one
  // step that can bind an engine object. The "_ctor" override stores its this and a copy of its
  // arguments in the global seen for the later checks.
  evalText("var seen; function subclassOf(Base) {"
           "  function Sub(a, b, c) { this.ctor(a, b, c); }"
           "  Sub.prototype = Object.create(Base.prototype);"
           "  Sub.prototype._ctor = function () { seen = [this, Array.prototype.slice.call(arguments)]; };"
           "  return Sub; }");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.base);
    // Taken before the construction and compared as a difference, because objects from earlier
    // cases may still be rooted under the same name.
    size_t roots = jsb_root_registry()->countNamed(c.type);
    // Clearing seen keeps an earlier case's record from passing for this one. The closing obj
    // makes the new object the value of the script, which boundType needs.
    std::string make = std::string("seen = null; var obj = new (subclassOf(") + c.base + "))(1, 'two', null); obj";
    // This call runs the construction, once, so the root count and the contents of seen must be
    // checked after it.
    EXPECT_EQ(boundType(make.c_str()), c.type);
    EXPECT_EQ(jsb_root_registry()->countNamed(c.type), roots + 1);
    EXPECT_EQ(evalText("seen[0] === obj && JSON.stringify(seen[1])"), "[1,\"two\",null]");
  }
  // Without "_ctor" the object is still bound; "ctor" itself returns undefined.
  EXPECT_EQ(evalText("var plain = Object.create(cc.Sprite.prototype);"
                     "[plain.ctor(), __isObjectValid(plain)].join()"),
            ",true");
}

TEST_F(Classes, GeneratedNativeRefusesAThisOfAnUnrelatedClass) {
  // The receiver does have an engine object, but cc.Touch is a root class unrelated to cc.Node.
  // The native must check the type and throw, as using a Touch through a Node pointer would read
  // the wrong memory.
  EXPECT_EQ(evalError("cc.Node.prototype.getTag.call(new cc.Touch())"),
            "js_cocos2dx_Node_getTag : Invalid Native Object");
}

// An earlier registrar's cc survives the register-all.
void markCc(JSContext* cx, JS::HandleObject global) {
  JS::RootedObject cc(cx);
  getOrCreateObjectProperty(cx, global, "cc", &cc);
  JS::RootedValue mark(cx, JS::Int32Value(7));
  if (cc) JS_SetProperty(cx, cc, "marker", mark);
}

TEST_F(Classes, RestartMakesFreshClasses) {
  ScriptingCore* core = ScriptingCore::getInstance();
  core->shutdownRuntime();
  core->addRegistrar(jsb_register_host_globals);
  // The order matters: markCc runs before the class table, so the marker survives only if the
  // table adds to the existing cc. Added after it, the marker would be there even if cc had been
  // replaced.
  core->addRegistrar(markCc);
  core->addRegistrar(js_cocos2dx_registerAll);
  // The checks below evaluate script, so the test stops here when no runtime came up.
  ASSERT_TRUE(core->startRuntime());

  EXPECT_EQ(jsb_class_registry_size(), 254u);
  EXPECT_EQ(split(evalText(kClassNames)).size(), 253u);
  EXPECT_EQ(evalText("cc.marker"), "7");
  EXPECT_EQ(evalText("[cc.Node.prototype.__nativeObj,"
                     " Object.getPrototypeOf(cc.Sprite.prototype) === cc.Node.prototype,"
                     " Object.getPrototypeOf(Object.getPrototypeOf(cc.ParticleSystem.prototype)) === cc.Node.prototype,"
                     " new cc.Sprite() instanceof cc.Node].join()"),
            "true,true,true,true");
  // Compares with prototypes of the new runtime, so a record still holding an object from before
  // the shutdown would fail here even though the totals match.
  expectRecord("cocos2d::Sprite", "cc.Sprite.prototype");
  expectRecord("cocos2d::ParticleSystem", "Object.getPrototypeOf(cc.ParticleSystem.prototype)");
}

}  // namespace
