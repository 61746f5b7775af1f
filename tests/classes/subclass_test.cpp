// Engine classes extended with `class … extends`, and their constructors
// reached with another new.target: the object made takes new.target's
// prototype, and the engine hands back that same object, overrides and all.
#include <gtest/gtest.h>

#include <algorithm>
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

  // What src, run as the script file `file`, writes to the engine's log.
  std::string logOf(const std::string& file, const std::string& src) {
    testing::internal::CaptureStdout();
    {
      JSAutoRealm realm(cx(), global());
      JS::CompileOptions options(cx());
      options.setFileAndLine(file.c_str(), 1);
      JS::SourceText<mozilla::Utf8Unit> text;
      JS::RootedValue ignored(cx());
      if (!text.init(cx(), src.data(), src.size(), JS::SourceOwnership::Borrowed) ||
          !JS::Evaluate(cx(), options, text, &ignored)) {
        ADD_FAILURE() << file << " threw: " << pendingMessage();
      }
    }
    drainPool();
    return testing::internal::GetCapturedStdout();
  }

  cocos2d::Node* root = nullptr;  // running: children added to it enter
};

// The line of arguments no engine constructor and no "_ctor" took.
std::string wentNowhere(const std::string& where, const std::string& call, const char* count,
                        const std::string& maker) {
  return "jsb: " + where + ": " + call + ": " + count +
         " went nowhere: the engine object is made without arguments and there is no _ctor; " +
         maker + " takes them\n";
}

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

// Arguments an engine constructor was given that neither the engine object
// nor a "_ctor" took: one line, at the script's call site, once for each
// class and site, naming what takes them.
TEST_F(Subclasses, ArgumentsThatWentNowhereAreSaidOnceForEachClassAndSite) {
  struct Case {
    const char* file;
    const char* src;
    std::string log;
  };
  const Case cases[] = {
      {"plain.js", "new cc.Sprite('res/a.png');",
       wentNowhere("plain.js:1", "new cc.Sprite(...)", "1 argument", "cc.Sprite.create")},
      {"none.js", "new cc.Sprite(); new ccui.Button(); new cc.ControlButton();", ""},
      {"own_ctor.js",
       "class Own extends cc.Sprite { constructor(a) { super(a); } _ctor(a) { this.a = a; } }\n"
       "new Own(1);",
       ""},
      {"helper.js",
       "var o = Object.create(cc.Node.prototype);\n"
       "o._ctor = function (a) {}; cc.Node.prototype.ctor.call(o, 1);\n"
       "cc.Node.prototype.ctor.call(Object.create(cc.Node.prototype), 1, 2);",
       wentNowhere("helper.js:3", "cc.Node.prototype.ctor(...)", "2 arguments", "cc.Node.create")},
      {"super.js",
       "class Backdrop extends cc.LayerColor {\n"
       "  constructor() { super({r: 200, g: 0, b: 0}, 100, 50); } }\n"
       "new Backdrop(); new Backdrop();",
       wentNowhere("super.js:2", "super(...) of a cc.LayerColor subclass", "3 arguments",
                   "cc.LayerColor.create")},
      {"loop.js", "for (var i = 0; i < 1000; i++) new ccui.Button('res/b.png');",
       wentNowhere("loop.js:1", "new ccui.Button(...)", "1 argument", "ccui.Button.create")},
      {"two_sites.js", "new cc.ControlButton(1);\nnew cc.ControlButton(2);\nnew cc.Node(3);",
       wentNowhere("two_sites.js:1", "new cc.ControlButton(...)", "1 argument",
                   "cc.ControlButton.create") +
           wentNowhere("two_sites.js:2", "new cc.ControlButton(...)", "1 argument",
                       "cc.ControlButton.create") +
           wentNowhere("two_sites.js:3", "new cc.Node(...)", "1 argument", "cc.Node.create")},
      {"no_create.js", "new cc.MenuItemImage('res/a.png', 'res/b.png');",
       wentNowhere("no_create.js:1", "new cc.MenuItemImage(...)", "2 arguments",
                   "cc.MenuItemImage has no create: an init... method after construction")},
      {"converting.js", "new cc.EventCustom('one'); new cc.EventCustom('one', 2, 3);",
       "jsb: converting.js:1: new cc.EventCustom(...): 2 arguments past the first 1 went "
       "nowhere: the engine constructor takes 1 and there is no _ctor\n"},
      // The file name is the script's text: shown escaped, it starts no line.
      {"forged\njsb: \u2028.js", "new cc.Node(1);",
       wentNowhere("forged\\njsb: \\u2028.js:1", "new cc.Node(...)", "1 argument",
                   "cc.Node.create")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    EXPECT_EQ(logOf(c.file, c.src), c.log);
  }
  // Said once: a second run of the same sites says nothing.
  EXPECT_EQ(logOf("plain.js", "new cc.Sprite('res/a.png');"), "");
}

// What was said is bounded: past the bound one line says the rest go
// unwritten. A new runtime says them again.
TEST_F(Subclasses, TheLinesOfArgumentsThatWentNowhereAreBounded) {
  SetUpTestSuite();  // a runtime that has said nothing yet
  std::string many;
  for (int i = 0; i < 1100; ++i) many += "new cc.Node(1);\n";
  std::string log = logOf("many.js", many);
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1025);
  EXPECT_NE(log.find("many.js:1024: "), std::string::npos);
  EXPECT_NE(log.find("jsb: more engine constructors were given arguments that went nowhere; "
                     "those lines are no longer written\n"),
            std::string::npos);
  EXPECT_EQ(logOf("more.js", "new cc.Sprite(1);"), "");
  SetUpTestSuite();
  EXPECT_EQ(logOf("many.js", "new cc.Node(1);"),
            wentNowhere("many.js:1", "new cc.Node(...)", "1 argument", "cc.Node.create"));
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
