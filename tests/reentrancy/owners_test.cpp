// Delegates, listeners, targets and callbacks that let go of the object
// whose method is calling them: the method finishes on a live object, which
// goes once it returns, and nothing is left pending.
#include <string>
#include <vector>

#include "Director.h"
#include "EventCustom.h"
#include "EventDispatcher.h"
#include "IMEDispatcher.h"
#include "reentrancy_fixture.h"

namespace {

struct Scenario {
  const char* what;
  std::string setup;    // makes `owner`; drop() lets go of it once, from script
  const char* trigger;  // the engine call during which drop() runs
};

class Owners : public reentrytest::ReentryTest {
 protected:
  void SetUp() override {
    ReentryTest::SetUp();
    // drop() lets go of `owner`, whatever the callback it stands for is given.
    evalText(
        "var owner = null;"
        "function drop() { letGo(owner); }"
        "var scheduler = cc.Director.getInstance().getScheduler();"
        "function parseKeyCode(code) { return code; }");
  }

  // Each scenario from a settled frame: `owner` is held by the scene (or by
  // the script) alone when its trigger runs.
  void expectOwnersGo(const std::vector<Scenario>& scenarios) {
    for (const Scenario& s : scenarios) {
      runArmed(s.setup, s.trigger);
      EXPECT_EQ(run("heard.join()"), "dropped") << s.what;
      EXPECT_TRUE(gone("owner")) << s.what;
      EXPECT_FALSE(JS_IsExceptionPending(cx())) << s.what;
      evalText("root.removeAllChildren()");
    }
  }
};

// An edit box at (100, 100), 80x30, in the scene as `eb`.
const char* const kEditBox =
    "var eb = new ccui.EditBox(); eb.setContentSize(80, 30); eb.setPosition(100, 100); root.addChild(eb);";

TEST_F(Owners, Delegates) {
  expectOwnersGo({
      {"an edit box delegate, its own box on return",
       std::string(kEditBox) + "owner = eb; eb.setDelegate({ editBoxReturn: drop }); tap(1, 100, 100);",
       "dispatcher.dispatchEvent(new cc.EventKeyboard(164, true))"},
      {"a scroll view delegate",
       "owner = cc.ScrollView.create(cc.size(100, 100)); owner.retain();"
       "owner.setDelegate({ scrollViewDidZoom: drop }); owner.setMinScale(0.5);",
       "owner.setZoomScale(0.5)"},
      // Attaching a field detaches the edit box first, whose delegate drops
      // the field being attached.
      {"an edit box delegate, the field being attached",
       std::string(kEditBox) + "owner = ccui.TextField.create(); root.addChild(owner);"
                               "eb.setDelegate({ editBoxEditingDidEnd: drop }); tap(1, 100, 100);",
       "owner.attachWithIME()"},
  });
  // The field went while attached: typing reaches nothing.
  cocos2d::IMEDispatcher::sharedDispatcher()->dispatchInsertText("x", 1);
  cocos2d::IMEDispatcher::sharedDispatcher()->dispatchDeleteBackward();
}

TEST_F(Owners, Listeners) {
  const char* const widget =
      "owner = new ccui.Widget(); owner.setTouchEnabled(true); owner.setContentSize(40, 40);"
      " owner.setPosition(100, 100); root.addChild(owner);";
  expectOwnersGo({
      {"a widget's touch listener", std::string(widget) + "owner.addTouchEventListener(drop);",
       "tap(1, 100, 100)"},
      {"a widget's older-form listener", std::string(widget) + "owner.addTouchEventListener(drop, {});",
       "tap(1, 100, 100)"},
      // Touch-enabled as made; the field attaches itself once its listener
      // has let go of it.
      {"a text field's click listener, the field then attached",
       "owner = ccui.TextField.create('Your name', 'Arial', 30); owner.setPosition(100, 100);"
       " root.addChild(owner); owner.addClickEventListener(drop);",
       "tap(1, 100, 100)"},
      {"a check box's listener",
       "owner = ccui.CheckBox.create('bg', 'cross'); owner.setContentSize(40, 40);"
       " owner.setPosition(100, 100); root.addChild(owner); owner.addEventListener(drop);",
       "tap(1, 100, 100)"},
      {"a touch listener of the node",
       "owner = new cc.Node(); root.addChild(owner);"
       "var l = cc.EventListenerTouchOneByOne.create();"
       "l.onTouchBegan = function () { drop(); return true; };"
       "dispatcher.addEventListenerWithSceneGraphPriority(l, owner);",
       "tap(1, 100, 100)"},
  });
}

TEST_F(Owners, Targets) {
  expectOwnersGo({
      {"a control target", "owner = cc.Control.create(); root.addChild(owner);"
                           "owner.addTargetWithActionForControlEvents(null, drop, 1);",
       "owner.sendActionsForControlEvents(1)"},
      {"a control target, released", "owner = cc.Control.create(); owner.retain();"
                                     "owner.addTargetWithActionForControlEvents({}, drop, 3);",
       "owner.sendActionsForControlEvents(3)"},
      // The menu sits at the window's centre, the item on it.
      {"a menu item's callback",
       "var item = new cc.MenuItem(); item.initWithCallback(drop); item.setContentSize(100, 40);"
       "owner = cc.Menu._create(item); root.addChild(owner);",
       "tap(1, 240, 160)"},
  });
}

TEST_F(Owners, Callbacks) {
  expectOwnersGo({
      // The inner node's exit override lets go of its parent while the
      // parent is detaching it.
      {"an exit override, the parent",
       "owner = new cc.Node(); var inner = new cc.Node(); owner.addChild(inner); root.addChild(owner);"
       "inner.onExit = function () { cc.Node.prototype.onExit.call(this); drop(); };",
       "inner.removeFromParent()"},
      // The owner's components update in turn: the second is still to come
      // when the first lets go of the owner, and with it their container.
      {"a component's update",
       "owner = new cc.Node(); root.addChild(owner);"
       "var first = new cc.Component(); first.update = drop;"
       "owner.addComponent(first); owner.addComponent(new cc.Component());",
       "scheduler.update(0.1)"},
      {"an action's callback", "owner = new cc.Node(); root.addChild(owner); owner.runAction(cc.CallFunc.create(drop));",
       "scheduler.update(0.1)"},
      {"a timer", "owner = new cc.Node(); root.addChild(owner); owner.schedule(drop);", "scheduler.update(0.1)"},
  });
}

// Exit and enter overrides of what a container is removing or adding: the
// container goes on with its list, or its next child, after the override
// let go of it.
TEST_F(Owners, ContainerCallbacks) {
  const char* const exitDrops = ".onExit = function () { cc.Node.prototype.onExit.call(this); drop(); };";
  const char* const enterDrops = ".onEnter = function () { cc.Node.prototype.onEnter.call(this); drop(); };";
  expectOwnersGo({
      {"a component's exit, in removeAllComponents",
       "owner = new cc.Node(); root.addChild(owner); var first = new cc.Component(); first.onExit = drop;"
       "owner.addComponent(first); owner.addComponent(new cc.Component());",
       "owner.removeAllComponents()"},
      {"a protected child's exit, in removeAllProtectedChildren",
       std::string("owner = new ccui.Widget(); root.addChild(owner); var child = new cc.Node(); child") +
           exitDrops + "owner.addProtectedChild(child); owner.addProtectedChild(new cc.Node());",
       "owner.removeAllProtectedChildren()"},
      // The rich text holds the custom node through its element alone.
      {"a custom node's enter, in formatText",
       std::string("owner = new ccui.RichText(); root.addChild(owner); var custom = new cc.Node(); custom") +
           enterDrops +
           "var black = {r: 0, g: 0, b: 0};"
           "owner.pushBackElement(ccui.RichElementCustomNode.create(1, black, 255, custom));"
           "owner.pushBackElement(ccui.RichElementCustomNode.create(2, black, 255, new cc.Node()));",
       "owner.formatText()"},
      // A rich text formats itself when visited, and its layout has it do
      // so before placing it: each goes on after the enter let go of it.
      {"a custom node's enter, in the rich text's visit",
       std::string("owner = new ccui.RichText(); root.addChild(owner); var custom = new cc.Node(); custom") +
           enterDrops +
           "owner.pushBackElement(ccui.RichElementCustomNode.create(1, {r: 0, g: 0, b: 0}, 255, custom));"
           "owner.pushBackElement(ccui.RichElementText.create(2, {r: 0, g: 0, b: 0}, 255, 'x', 'Arial', 12));",
       "owner.visit()"},
      {"a rich text's custom node's enter, in its layout's visit",
       std::string("owner = new ccui.VBox(); root.addChild(owner); var rich = new ccui.RichText();"
                   "owner.addChild(rich); owner.addChild(new ccui.RichText()); var custom = new cc.Node(); custom") +
           enterDrops + "rich.pushBackElement(ccui.RichElementCustomNode.create(1, {r: 0, g: 0, b: 0}, 255, custom));",
       "owner.visit()"},
      {"a rich text's custom node's enter, in its list's refreshView",
       std::string("owner = new ccui.ListView(); root.addChild(owner); var rich = new ccui.RichText();"
                   "owner.pushBackCustomItem(rich); var custom = new cc.Node(); custom") +
           enterDrops + "rich.pushBackElement(ccui.RichElementCustomNode.create(1, {r: 0, g: 0, b: 0}, 255, custom));",
       "owner.refreshView()"},
      {"a rich text's custom node's enter, in the helper's layout",
       std::string("owner = new ccui.VBox(); root.addChild(owner); var rich = new ccui.RichText();"
                   "owner.addChild(rich); owner.addChild(new ccui.VBox()); var custom = new cc.Node(); custom") +
           enterDrops + "rich.pushBackElement(ccui.RichElementCustomNode.create(1, {r: 0, g: 0, b: 0}, 255, custom));",
       "ccui.Helper.doLayout(root)"},
      {"an item's exit, in removeAllItems",
       std::string("owner = new ccui.ListView(); root.addChild(owner); var item = new ccui.Widget(); item") +
           exitDrops + "owner.pushBackCustomItem(item); owner.pushBackCustomItem(new ccui.Widget());",
       "owner.removeAllItems()"},
      {"a page's exit, in removePageAtIndex",
       std::string("owner = new ccui.PageView(); root.addChild(owner); var page = new ccui.Layout(); page") +
           exitDrops + "owner.addPage(page); owner.addPage(new ccui.Layout());",
       "owner.removePageAtIndex(0)"},
  });
}

// Engine code may dispatch an event the frame's pool alone holds (scripts
// cannot: their call keeps its arguments). A listener that runs a frame
// lets go of it while the dispatcher still reads it.
struct CountedEvent : cocos2d::EventCustom {
  explicit CountedEvent(int* destroyed) : EventCustom("ping"), destroyed(destroyed) {}
  ~CountedEvent() override { ++*destroyed; }
  int* destroyed;
};

TEST_F(Owners, AnEventHeldByThePoolAlone) {
  evalText(
      "var l = cc.EventListenerCustom.create('ping', function () {"
      "  heard.push('frame'); cc.Director.getInstance().mainLoop(); });"
      "dispatcher.addEventListenerWithFixedPriority(l, 1);");
  settle();
  int destroyed = 0;
  auto* event = new CountedEvent(&destroyed);
  event->autorelease();
  cocos2d::Director::getInstance()->getEventDispatcher()->dispatchEvent(event);
  EXPECT_EQ(run("heard.join()"), "frame");
  EXPECT_EQ(destroyed, 1);
  evalText("dispatcher.removeListener(l)");
}

// The shown item's exit sets the toggle's sub-items anew, fewer than the
// index being selected: the selection stops there.
TEST_F(Owners, AToggleEmptiedWhileSelecting) {
  evalText(
      "var t = new cc.MenuItemToggle(); root.addChild(t); var a = new cc.MenuItem();"
      "t.setSubItems([a, new cc.MenuItem()]); var emptied = false;"
      "a.onExit = function () {"
      "  cc.Node.prototype.onExit.call(this); if (emptied) return; emptied = true; t.setSubItems([]); };");
  settle();
  EXPECT_EQ(run("t.setSelectedIndex(1); [emptied, t.getSelectedItem(), t.getChildrenCount()].join()"),
            "true,,0");
}

}  // namespace
