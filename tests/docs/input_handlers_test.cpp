// The handlers the host's input dispatch calls, as its table (kit/input_handlers.h) gives them
// to the reference, and the callbacks of the listeners a script makes with one, as their forms
// give them: every kind of event, sent through the engine's dispatcher, reaches each of them
// with what the table or the form says, null only where it may be null.
#include <gtest/gtest.h>

#include <cstdlib>

#include "EventDispatcher.h"
#include "Director.h"
#include "docs/forms_of.h"
#include "events/EventFocus.h"
#include "extension/AssetsManagerEx.h"
#include "extension/EventAssetsManagerEx.h"
#include "kit/input_handlers.h"
#include "support/game_host.h"
#include "ui/Widget.h"

namespace {

// listen() makes, for each kind the table lists, a listener of its class with every handler,
// or a delegate registered as the table says, and one listener of each other class under
// cc.EventListener (and of the dispatcher's addCustomListener) with a callback; each handler
// checks its arguments as it is called. events() sends them every kind of event a script can
// make; the test sends the rest. verdict() says what did not fit, then removes them all.
constexpr const char* kHarness = R"js(
var inputTest = (function () {
  var d = cc.Director.getInstance().getEventDispatcher();
  var problems = [], calls = {}, nulls = {}, listeners = [], delegates = [];
  function typeName(t) {
    if (t.kind === "class") return t.proto ? t.proto.constructor.name : "any engine object";
    if (t.kind === "list") return typeName(t.element) + "[]";
    return t.name || t.kind;
  }
  function shown(v) {
    if (v === null) return "null";
    if (typeof v !== "object") return typeof v + " " + String(v);
    return Array.isArray(v) ? "an array of " + v.length : "an object of " + v.constructor.name;
  }
  function fits(v, t) {
    switch (t.kind) {
      case "number": case "string": case "boolean": return typeof v === t.kind;
      case "class":
        return v !== null && typeof v === "object" &&
            (t.proto ? t.proto.isPrototypeOf(v) : "__nativeObj" in v);
      case "list":
        return Array.isArray(v) && v.length > 0 &&
            v.every(function (e) { return e !== null && fits(e, t.element); });
      case "shape":
        return v !== null && typeof v === "object" && t.fields.every(function (f) {
          return (f.optional && v[f.name] === undefined) || fits(v[f.name], f.type);
        });
      case "any": return true;
      case "never": return v === null;
    }
    return false;
  }
  // A handler named where, which checks what it receives against form and answers answer.
  function hearing(where, form, answer) {
    calls[where] = 0;
    form.params.forEach(function (p, i) { if (p.nullable) nulls[where + "#" + i] = false; });
    return function () {
      calls[where]++;
      if (arguments.length !== form.params.length) {
        problems.push(where + ": " + arguments.length + " arguments, where " +
                      form.params.length + " are declared");
      }
      var args = arguments;
      form.params.forEach(function (p, i) {
        var v = args[i];
        if (v === null && p.nullable) nulls[where + "#" + i] = true;
        if (v === null ? p.nullable || p.type.kind === "never" : fits(v, p.type)) return;
        problems.push(where + ": " + (p.name || "argument " + i) + " is " + shown(v) +
                      ", where " + typeName(p.type) + (p.nullable ? " or null" : "") +
                      " is declared");
      });
      return answer;
    };
  }
  // What each handler gives back for the host to read: true where it reads a boolean, so a
  // touch is claimed and its later events come.
  function answerOf(form) { return form.result.kind === "boolean" ? true : undefined; }

  var register = {
    "cc.registerTargetedDelegate": function (o) { cc.registerTargetedDelegate(1, false, o); },
    "cc.registerStandardDelegate": function (o) { cc.registerStandardDelegate(o); },
  };
  var tabled = [];
  function listen(table, manager) {
    table.forEach(function (kind) {
      var target = kind.listener ? kind.listener.proto.constructor.create() : {};
      var label = kind.listener ? target.constructor.name : kind.delegate;
      kind.handlers.forEach(function (h) {
        target[h.name] = hearing(label + "." + h.name, h.form, answerOf(h.form));
      });
      if (kind.listener) {
        tabled.push(kind.listener.proto);
        listeners.push(target);
        d.addEventListenerWithFixedPriority(target, 1);
      } else if (register[kind.registeredBy]) {
        register[kind.registeredBy](target);
        delegates.push(target);
      } else {
        problems.push(kind.registeredBy + ": the test does not register such a delegate");
      }
    });
    // A listener of any other class gets its callback where it is made.
    function callbackForm(fn) {
      var forms = formsOf(fn).forms;
      for (var i = 0; i < forms.length; i++) {
        for (var j = 0; j < forms[i].params.length; j++) {
          var t = forms[i].params[j].type;
          if (t.kind === "function" && t.call) return t.call;
        }
      }
      problems.push(fn.name + ": no form types its callback");
      return {params: []};
    }
    var made = {
      EventListenerAcceleration: function (cb) { return cc.EventListenerAcceleration.create(cb); },
      EventListenerCustom: function (cb) {
        return cc.EventListenerCustom.create("input test", cb);
      },
      EventListenerAssetsManager: function (cb) {
        return cc.EventListenerAssetsManager.create(manager, cb);
      },
    };
    Object.getOwnPropertyNames(cc).forEach(function (name) {
      var c = cc[name];
      if (typeof c !== "function" || !(c.prototype instanceof cc.EventListener) ||
          tabled.indexOf(c.prototype) >= 0) {
        return;
      }
      if (!made[name]) {
        problems.push("cc." + name + ": a listener the table has not, and the test makes none of");
        return;
      }
      var l = made[name](hearing("cc." + name + " callback", callbackForm(c.create)));
      listeners.push(l);
      d.addEventListenerWithFixedPriority(l, 1);
    });
    d.addCustomListener("input test", hearing("addCustomListener callback",
                                               callbackForm(d.addCustomListener)));
  }

  // One touch's events, made first: a handler ends the touch's script object once it heard it,
  // and a claim follows the touch.
  function touches(codes) {
    var touch = new cc.Touch();
    codes.map(function (code) {
      var event = new cc.EventTouch();
      event.setTouches([touch]);
      event.setEventCode(code);
      return event;
    }).forEach(function (event) {
      event.getTouches()[0].setTouchInfo(0, 10, 20);
      d.dispatchEvent(event);
    });
  }
  function events() {
    touches([0, 1, 2]);  // began, moved, ended
    touches([0, 3]);     // began, cancelled
    [1, 2, 3, 4].forEach(function (type) { d.dispatchEvent(new cc.EventMouse(type)); });
    d.dispatchEvent(new cc.EventKeyboard("enter", true));
    d.dispatchEvent(new cc.EventKeyboard("enter", false));
    d.dispatchEvent(new cc.EventAcceleration({x: 1, y: 2, z: 3, timestamp: 4}));
    d.dispatchEvent(new cc.EventCustom("input test"));
  }

  function verdict() {
    Object.keys(calls).forEach(function (where) {
      if (!calls[where]) problems.push(where + ": never called");
    });
    Object.keys(nulls).forEach(function (at) {
      if (!nulls[at]) problems.push(at + ": declared as may be null, but never was");
    });
    listeners.forEach(function (l) { d.removeListener(l); });
    d.removeCustomListeners("input test");
    delegates.forEach(function (o) { cc.unregisterTouchDelegate(o); });
    return problems.join("\n");
  }
  return {listen: listen, events: events, verdict: verdict};
})();
// new cc.EventKeyboard(name, pressed) asks the game's parseKeyCode.
function parseKeyCode(name) { return name === "enter" ? 164 : 0; }
)js";

// Both hooks run around the one test below: the suite hook once, before any fixture object is
// made, and TearDown after the test, also when an ASSERT has left it early.
class InputHandlers : public jstest::GameHostTest {
 protected:
  static void SetUpTestSuite() {
    // An overwrite of 0 lets a path already in the environment win; only without one do the test's
    // writes go under the build folder. It is set here, before the fixture's own set-up can read
    // it.
    setenv("MARROWVALE_WRITABLE_PATH", MV_BINARY_DIR "/tests/writable/docs/", /*overwrite*/ 0);
  }
  // After an early ASSERT some of these names were never made. Deleting a missing property is no
  // error in script, so the same line serves every outcome.
  void TearDown() override {
    // The reference walks this runtime's globals: the harness leaves none of its own.
    evalText("delete globalThis.inputTest; delete globalThis.parseKeyCode;"
             "delete globalThis.inputTable; delete globalThis.formsOf; delete globalThis.manager");
    // The base goes last, so that evalText above still runs in the state the base set up.
    GameHostTest::TearDown();
  }
};

// The order matters: the table and formsOf are exposed, the manager is made, listen() registers
// everything, then the script's events and the native ones are sent, and verdict() is read. A
// handler that is never reached fails the test just as one with a wrong argument does, since its
// count stays 0.
TEST_F(InputHandlers, EveryKindOfEventReachesEachHandlerWithWhatItsTableSays) {
  using namespace cocos2d;
  {
    // The direct engine calls below need the global's realm entered. The block ends it, and the
    // roots with it, before the scripts run.
    JSAutoRealm realm(cx(), global());
    // Both values are rooted because making the formsOf function allocates, and a collection then
    // could free or move the table if only a plain value held it.
    JS::RootedValue table(cx()), formsOf(cx());
    ASSERT_TRUE(jsb::inputHandlersValue(cx(), &table)) << pendingMessage();
    // This plain pointer is not rooted, so nothing that can collect may come between here and
    // setObject, which puts it in the rooted formsOf. The null check has to come first, as
    // setObject takes a reference.
    JSObject* fn = docstest::newFormsOf(cx());
    ASSERT_NE(fn, nullptr);
    formsOf.setObject(*fn);
    // These names are a contract with the scripts: inputTable is passed to listen(), and
    // callbackForm() looks formsOf up as a global while listen() runs. TearDown deletes the same
    // names.
    expose("inputTable", table);
    expose("formsOf", formsOf);
  }
  // The manager must exist before listen(), which makes an assets manager listener for it. A var
  // statement gives no value, so the text compared is that of the instanceof.
  ASSERT_EQ(evalText("var manager = cc.AssetsManager.create('input test', 'input-test');"
                     "manager instanceof cc.AssetsManager"),
            "true");
  // The native object behind that same script object: the event sent near the end has to come from
  // the manager the listener was made for.
  auto* manager = nativeOf<extension::AssetsManagerEx>("manager");
  ASSERT_NE(manager, nullptr);
  // The harness ends in declarations, which give no value, hence "undefined"; listen() and
  // events() return nothing either. What the handlers find wrong is gathered in problems and shows
  // only in verdict().
  ASSERT_EQ(evalText(kHarness), "undefined");
  // Sets up what verdict() judges. For a handler whose second parameter may be null, calls["X.h"]
  // starts at 0 and nulls["X.h#1"] at false; a call raises the first, and only a null in that
  // place turns the second true.
  ASSERT_EQ(evalText("inputTest.listen(inputTable, manager)"), "undefined");

  ASSERT_EQ(evalText("inputTest.events()"), "undefined");
  // What no script makes: focus that came from or went to no widget, and a manager's event.
  auto* lost = nativeOf<ui::Widget>("inputTest.lost = ccui.Widget.create()");
  // Kept as properties of inputTest, the widgets' script objects stay reachable while the raw
  // pointers are in use.
  auto* gained = nativeOf<ui::Widget>("inputTest.gained = ccui.Widget.create()");
  // A null here would quietly turn the first pair below into one of the other two.
  ASSERT_TRUE(lost && gained);
  // The Director is a singleton, so this is the dispatcher the harness registered its listeners
  // with.
  EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
  // Three rounds cover both widgets, no loser and no gainer. The second passes null first and the
  // third passes it second, which is what sets the null marks of a focus handler's two parameters.
  // The first element is spelled std::pair because the list's type is deduced from it; the bare
  // braces convert to it.
  for (auto [from, to] : {std::pair{lost, gained}, {nullptr, gained}, {lost, nullptr}}) {
    EventFocus focus(from, to);
    dispatcher->dispatchEvent(&focus);
  }
  using Code = extension::EventAssetsManagerEx::EventCode;
  // The event carries the manager's own event name, by which its listener is found. The code is
  // free to choose: the harness checks an event's class, not its contents.
  extension::EventAssetsManagerEx update(manager->getEventName(), manager, Code::UPDATE_FINISHED);
  dispatcher->dispatchEvent(&update);
  // This comes after the last dispatch, because verdict() reads the counts and then removes the
  // listeners and delegates. Problems are joined one to a line, so a failure prints them all and
  // an empty text means none.
  EXPECT_EQ(evalText("inputTest.verdict()"), "");
}

}  // namespace
