// Engine classes extended with `class … extends`, and their constructors
// reached with another new.target: the object made takes new.target's
// prototype, and the engine hands back that same object, overrides and all.
#include <gtest/gtest.h>

#include <string>

#include "AutoreleasePool.h"
#include "Director.h"
#include "Node.h"
#include "Scheduler.h"
#include "ScriptSupport.h"
#include "events/EventKeyboard.h"
#include "auto/core/register_all.h"
#include "host/proxy.h"
#include "host/root_registry.h"
#include "support/game_host.h"

namespace {

// The game's registrars: ccui, the lifecycle and timer natives, XMLHttpRequest.
class Subclasses : public jstest::GameRegistrarsSuite<js_cocos2dx_registerAll> {
 protected:
  void SetUp() override {
    ScriptingCore::getInstance()->setInScriptCall(false);
    root = new cocos2d::Node();
    root->onEnter();
    expose("root", root);
  }
  void TearDown() override {
    root->onExit();
    root->cleanup();
    root->release();
    drainPool();
  }

  // What a failed construction could have left: bindings, roots and
  // engine objects waiting for the pool.
  struct Counts {
    size_t bindings, roots, pooled;
    bool operator==(const Counts&) const = default;
  };
  static Counts counts() {
    return {jsb_proxy_count(), jsb_root_registry()->size(),
            cocos2d::PoolManager::getInstance()->getCurrentPool()->size()};
  }

  cocos2d::Node* root = nullptr;  // running: children added to it enter
};

// A node, a sprite and a widget subclassed: the instance is the subclass's,
// "_ctor" gets the constructor's arguments, the engine's children are the
// script's objects, and the lifecycle and update overrides run.
TEST_F(Subclasses, AnEngineClassExtendedGivesInstancesWhoseOverridesRun) {
  evalText("function probe(Base) {"
           "  var journal = [];"
           "  class Sub extends Base {"
           "    constructor(a, b) { super(a, b); journal.push('made'); }"
           "    _ctor(a, b) { journal.push('_ctor ' + a + ' ' + b + ' ' + (this instanceof Sub)); }"
           "    own() { return 'own'; }"
           "    onEnter() { super.onEnter(); journal.push('enter ' + this.isRunning()); }"
           "    update(dt) { journal.push('update'); this.unscheduleUpdate(); }"
           "  }"
           "  var obj = new Sub(1, 'two');"
           "  journal.push(obj instanceof Sub, Object.getPrototypeOf(obj) === Sub.prototype,"
           "               obj instanceof Base, obj.own());"
           "  obj.setTag(7); journal.push(obj.getTag());"
           "  root.addChild(obj);"
           "  journal.push(root.getChildren()[0] === obj, root.getChildren()[0].own());"
           "  obj.scheduleUpdate();"
           "  probed = { obj: obj, journal: journal };"
           "  return journal.join();"
           "}");
  const char* bases[] = {"cc.Layer", "cc.Node", "cc.Sprite", "ccui.Button"};
  for (const char* base : bases) {
    SCOPED_TRACE(base);
    EXPECT_EQ(evalText((std::string("probe(") + base + ")").c_str()),
              "_ctor 1 two true,made,true,true,true,own,7,enter true,true,own");
    cocos2d::Director::getInstance()->getScheduler()->update(1.0f / 60);
    EXPECT_EQ(evalText("probed.journal.slice(-1) + ' ' + probed.obj.isRunning()"), "update true");
    evalText("root.removeAllChildren(); probed = null;");
  }
}

// Reflect.construct with a plain function as new.target: its "prototype",
// read once, when it is an object; the class's own otherwise, as the
// language's own constructors do.
TEST_F(Subclasses, ANewTargetGivesItsPrototypeOrTheClassesOwn) {
  evalText("var reads = 0, made = null;"
           "function Plain() {} Plain.prototype = Object.create(cc.Node.prototype);"
           "Plain.prototype.own = function () { return 'own ' + this.getTag(); };"
           "function withPrototype(p) {"
           "  var f = function () {}.bind(null);"
           "  Object.defineProperty(f, 'prototype', { get: function () { reads++; return p; } });"
           "  return f;"
           "}"
           "function build(target) {"
           "  reads = 0; made = Reflect.construct(cc.Node, [], target); made.setTag(3);"
           "  return made.getTag() + ' ' + made.__nativeObj + ' ' + reads + ' ';"
           "}");
  expectCases({
      {"build(Plain) + made.own() + ' ' + (made instanceof Plain)", "3 true 0 own 3 true"},
      {"var given = Object.create(cc.Node.prototype);"
       "build(withPrototype(given)) + (Object.getPrototypeOf(made) === given)",
       "3 true 1 true"},
      // Not an object: the class's own prototype.
      {"build(withPrototype(3)) + (Object.getPrototypeOf(made) === cc.Node.prototype)", "3 true 1 true"},
      {"build(withPrototype(null)) + (Object.getPrototypeOf(made) === cc.Node.prototype)", "3 true 1 true"},
      {"build(function () {}.bind(null)) + (Object.getPrototypeOf(made) === cc.Node.prototype)",
       "3 true 0 true"},
      // Its own constructor as new.target changes nothing.
      {"build(cc.Node) + (Object.getPrototypeOf(made) === cc.Node.prototype)", "3 true 0 true"},
  });
}

// A "prototype" getter that throws ends the construction with its error,
// before any engine object is made, bound or rooted.
TEST_F(Subclasses, APrototypeThatThrowsMakesNothing) {
  evalText("var reads = 0;"
           "var throwing = function () {}.bind(null);"
           "Object.defineProperty(throwing, 'prototype', {"
           "  get: function () { reads++; throw new Error('no prototype'); } });"
           "this.parseKeyCode = function (code) { return code; };");
  const char* constructions[] = {
      "Reflect.construct(cc.Node, [], throwing)",
      "Reflect.construct(cc.Sprite, [], throwing)",
      "Reflect.construct(ccui.Button, [], throwing)",
      "Reflect.construct(cc.EventCustom, ['ping'], throwing)",
      "Reflect.construct(cc.EventKeyboard, [12, true], throwing)",
      "Reflect.construct(XMLHttpRequest, [], throwing)",
  };
  for (const char* construction : constructions) {
    SCOPED_TRACE(construction);
    evalText("reads = 0");
    Counts before = counts();
    EXPECT_EQ(evalError(construction), "no prototype");
    EXPECT_TRUE(counts() == before) << "bindings " << jsb_proxy_count() << ", roots "
                                    << jsb_root_registry()->size();
    EXPECT_EQ(evalText("reads"), "1");
  }
  evalText("delete this.parseKeyCode");
}

// The converting constructors of events, the hand-written keyboard event and
// XMLHttpRequest honour the subclass too.
TEST_F(Subclasses, EventsAndRequestsExtendedAreTheSubclasses) {
  evalText("this.parseKeyCode = function (code) { return code; };");
  expectCases({
      {"class Ping extends cc.EventCustom { name() { return 'named ' + this.getEventName(); } }"
       "var ping = new Ping('ping'); [ping instanceof Ping, ping.name()].join()",
       "true,named ping"},
      {"class Click extends cc.EventMouse { own() { return this.getType(); } }"
       "var click = new Click(1); [click instanceof Click, click.own()].join()",
       "true,3"},
      {"class Key extends cc.EventKeyboard { own() { return this.getType(); } }"
       "var key = new Key(12, true); [key instanceof Key, key.own()].join()",
       "true,1"},
      {"class Request extends XMLHttpRequest { own() { return 'state ' + this.readyState; } }"
       "var request = new Request(); [request instanceof Request, request.own()].join()",
       "true,state 0"},
  });
  auto* key = nativeOf<cocos2d::EventKeyboard>("key");
  ASSERT_NE(key, nullptr);
  EXPECT_EQ(static_cast<int>(key->getKeyCode()), 12);
  EXPECT_TRUE(key->isPressed());
  evalText("delete this.parseKeyCode");
}

// Constructors that refuse still refuse a subclass; the bare objects of
// `initializing` keep their class's prototype.
TEST_F(Subclasses, RefusingConstructorsStillRefuse) {
  expectCases({
      {"class Refused extends cc.Director {} new Refused()", "<uncatchable>"},
      {"class Unavailable extends cc.Device {} new Unavailable()",
       "Constructor for the requested class is not available, please refer to the API reference."},
      {"class Bare extends cc.Device {}"
       "initializing = true; var bare = new Bare(); initializing = false;"
       "Object.getPrototypeOf(bare) === cc.Device.prototype",
       "true"},
  });
}

}  // namespace
