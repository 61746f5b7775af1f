// A running host installed as the engine's script engine, with the lifecycle
// natives on cc.Node.prototype and cc.Component.prototype (the hand-written
// registrar will install them for the game) and a probe for bound natives.
#pragma once

#include <gtest/gtest.h>
#include <js/PropertyAndElement.h>

#include <string>

#include "Component.h"
#include "Director.h"
#include "Event.h"
#include "Node.h"
#include "Scheduler.h"
#include "ScriptSupport.h"
#include "Touch.h"
#include "auto/core/register_all.h"
#include "host/class_registry.h"
#include "host/proxy.h"
#include "host/script_object.h"
#include "core/lifecycle.h"
#include "host/report.h"
#include "support/root_fixture.h"
#include "ui/Widget.h"

namespace evtest {

// nativeTag(v): what a script object is bound to ("touch 3", "event mouse",
// "widget 2", "node 5", "component", "unbound").
inline bool nativeTag(JSContext* cx, unsigned argc, JS::Value* vp) {
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  std::string tag = "unbound";
  // A call without arguments is fine: args.get(0) then yields undefined, no entry is looked up,
  // and the tag stays "unbound".
  JSProxyEntry* e = args.get(0).isObject() ? jsb_find_proxy_by_object(&args[0].toObject()) : nullptr;
  cocos2d::Ref* native = e ? e->ptr : nullptr;
  // The casts run from the more derived class to its base. A Widget is also a Node, so testing
  // Node first would tag a widget as "node 2" instead of "widget 2". A null native fails each cast
  // and keeps "unbound".
  if (auto* t = dynamic_cast<cocos2d::Touch*>(native)) {
    tag = "touch " + std::to_string(t->getID());
  } else if (auto* w = dynamic_cast<cocos2d::ui::Widget*>(native)) {
    tag = "widget " + std::to_string(w->getTag());
  } else if (auto* n = dynamic_cast<cocos2d::Node*>(native)) {
    tag = "node " + std::to_string(n->getTag());
  } else if (dynamic_cast<cocos2d::Component*>(native)) {
    tag = "component";
  } else if (auto* ev = dynamic_cast<cocos2d::Event*>(native)) {
    // Indexed by the numeric value of the event's type, so the order must follow that enum: a
    // mouse event has value 3 and gives "event mouse". There is no bounds check, so a type added
    // to the enum needs a name here as well.
    static const char* const kinds[] = {"touch", "keyboard", "acceleration", "mouse",
                                        "focus", "controller", "custom"};
    tag = std::string("event ") + kinds[static_cast<int>(ev->getType())];
  }
  args.rval().set(JS::StringValue(JS_NewStringCopyZ(cx, tag.c_str())));
  return true;
}

// Reads the prototypes out of the class records, so the classes must be registered before this
// runs.
inline void registrar(JSContext* cx, JS::HandleObject global) {
  constexpr unsigned attrs = JSPROP_ENUMERATE | JSPROP_PERMANENT;
  // Rooted because each definition below can allocate and so trigger a collection.
  JS::RootedObject node(cx, jsb_class_record_of<cocos2d::Node>()->proto);
  // As the game defines them: a lifecycle override is told from these.
  jsb::defineNative(cx, node, "onEnter", jsb::checked<js_cocos2dx_CCNode_onEnter>, 0, attrs);
  jsb::defineNative(cx, node, "onExit", jsb::checked<js_cocos2dx_CCNode_onExit>, 0, attrs);
  jsb::defineNative(cx, node, "onEnterTransitionDidFinish",
                    jsb::checked<js_cocos2dx_CCNode_onEnterTransitionDidFinish>, 0, attrs);
  jsb::defineNative(cx, node, "onExitTransitionDidStart",
                    jsb::checked<js_cocos2dx_CCNode_onExitTransitionDidStart>, 0, attrs);
  JS::RootedObject component(cx, jsb_class_record_of<cocos2d::Component>()->proto);
  jsb::defineNative(cx, component, "onEnter", jsb::checked<js_cocos2dx_Component_onEnter>, 0,
                    attrs);
  jsb::defineNative(cx, component, "onExit", jsb::checked<js_cocos2dx_Component_onExit>, 0,
                    attrs);
  JS_DefineFunction(cx, global, "nativeTag", nativeTag, 1, 0);
}

// Gives each test the root fixture with the generated classes plus the natives above, and checks
// around it that the script-call flag is down.
class EventsTest : public jstest::RootTest<js_cocos2dx_registerAll, registrar> {
 protected:
  void SetUp() override {
    // The engine is reached through a singleton, so a flag left set by an earlier test would
    // otherwise carry over into this one.
    core()->setInScriptCall(false);
    RootTest::SetUp();
  }
  void TearDown() override {
    RootTest::TearDown();
    // Checked after the base teardown, so a flag left set by script run during teardown is caught
    // too.
    EXPECT_FALSE(core()->isInScriptCall()) << "the engine cleared the flag";
  }

  static ScriptingCore* core() { return ScriptingCore::getInstance(); }

  void frame() { cocos2d::Director::getInstance()->mainLoop(); }
};

}  // namespace evtest
