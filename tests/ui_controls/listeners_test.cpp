// The hand-written UI natives: widget listeners in both forms, layout
// parameter margins and the edit-box delegate, driven the way the engine
// drives them (touches through the dispatcher, typing through the input
// method, keys as keyboard events).
#include <cstring>

#include "IMEDispatcher.h"
#include "Touch.h"
#include "events/EventKeyboard.h"
#include "host/scripting_core.h"
#include "ui/Button.h"
#include "ui/EditBox.h"
#include "ui/ScrollView.h"
#include "ui/TextField.h"
#include "ui/edit_box_delegate.h"
#include "ui/listeners.h"
#include "ui/registrar.h"
#include "ui/ui_fixture.h"

using namespace cocos2d;

namespace {

using Listeners = uitest::UiTestWith<js_cocos2dx_ui_manual_registerAll>;

// The wrappers kept for a widget's older-form listeners, by key.
std::vector<std::string> keysOf(Node* widget) {
  std::vector<std::string> keys;
  // A cast from null stays null, so a widget without the component, or with one of another class
  // under that name, gives an empty list.
  auto* component = dynamic_cast<CallbacksComponent*>(widget->getComponent("JSB_Callbacks"));
  if (component) {
    for (const auto& entry : component->wrappers()) keys.push_back(entry.first);
  }
  return keys;
}

// A 40x40 check box centred at (100, 100) in the running scene, as `box`.
const char* kBox =
    "var box = ccui.CheckBox.create('bg', 'cross'); box.setContentSize(40, 40);"
    " box.setPosition(100, 100); root.addChild(box); var calls = [];"
    "function record(sender, type) { calls.push([this === box ? 'box' : this === target ? 'target' : String(this),"
    "  sender === box, type].join(':')); }"
    "var target = {};";

// With a function alone, this is the box; with a target added, this is the target. The two
// registrations live side by side, so the last tap makes two calls, the older form's first.
TEST_F(Listeners, CheckBoxBothForms) {
  evalText(kBox);
  // The cases run in order and build on each other. The box starts unselected: tap 1 selects it
  // (type 0), tap 2 clears it (type 1), and the third tap selects it again, so both forms report
  // 0.
  expectCases({
      {"String(box.addEventListener(record))", "undefined"},
      {"tap(1, 100, 100); tap(2, 100, 100); calls.join()", "box:true:0,box:true:1"},
      // The older form: this is the target; the function form stays registered.
      {"calls = []; String(box.addEventListener(record, target))", "undefined"},
      {"tap(1, 100, 100); calls.join()", "target:true:0,box:true:0"},
  });
  auto* box = nativeOf<ui::CheckBox>("box");
  // One key despite two live listeners: the function form leaves no entry in this component.
  EXPECT_EQ(keysOf(box), std::vector<std::string>{"checkBoxEventListener"});
  EXPECT_EQ(box->getComponent("JSB_Callbacks")->getName(), "JSB_Callbacks");
}

TEST_F(Listeners, WidgetTouchesAndSliderDrags) {
  // The widget covers 80 to 120 on both axes. A tap gives 0 then 2; the drag to (300, 300) gives
  // 0, 1 and then 3, because the release falls outside. The touch returned by the first call is
  // passed back so that the later phases belong to it. The slider runs from x 100 to 300, so a
  // touch at 150 is 50 of 200, or 25 percent.
  expectCases({
      {"var w = new ccui.Widget(); w.setTouchEnabled(true); w.setContentSize(40, 40); w.setPosition(100, 100);"
       " root.addChild(w); var seen = []; var t = {};"
       " w.addTouchEventListener(function (s, type) { seen.push((this === t) + '/' + (s === w) + '/' + type); }, t);"
       " tap(1, 100, 100); var m = touch(2, 100, 100, 0); touch(2, 300, 300, 1, m); touch(2, 300, 300, 2, m); seen.join()",
       "true/true/0,true/true/2,true/true/0,true/true/1,true/true/3"},
      {"var s = ccui.Slider.create('bar', 'ball'); s.setContentSize(200, 20); s.setPosition(200, 100);"
       " root.addChild(s); var got = [];"
       " s.addEventListener(function (x, type) { got.push(type + '@' + x.getPercent()); }, t);"
       " touch(1, 150, 100, 0); got.join()",
       "0@25"},
  });
}

TEST_F(Listeners, OneWrapperPerKind) {
  // Three registrations of two kinds: the last addEventListener reuses the key of the first and so
  // replaces its wrapper, while the touch listener has a key of its own.
  evalText("var list = new ccui.ListView(); root.addChild(list); var f = function () {}; var o = {};"
           "list.addEventListener(f, o); list.addTouchEventListener(f, o); list.addEventListener(f, {});");
  auto* list = nativeOf<ui::ListView>("list");
  EXPECT_EQ(keysOf(list), (std::vector<std::string>{"listViewEventListener", "widgetTouchEvent"}));
  // The autorelease pool is emptied before counting, since an object still held there could keep
  // its root and spoil the count.
  drainPool();
  EXPECT_EQ(roots("JSCallbackWrapper_callback_func"), 2u) << "the replaced wrapper is gone";

  evalText("var tf = new ccui.TextField(); tf.addEventListener(f, o);"
           " var pv = new ccui.PageView(); pv.addEventListener(f, o);"
           " var sv = new ccui.ScrollView(); sv.addEventListener(f, o);");
  EXPECT_EQ(keysOf(nativeOf<ui::TextField>("tf")), std::vector<std::string>{"textfieldEventListener"});
  EXPECT_EQ(keysOf(nativeOf<ui::PageView>("pv")), std::vector<std::string>{"pageViewEventListener"});
  EXPECT_EQ(keysOf(nativeOf<ui::ScrollView>("sv")), std::vector<std::string>{"scrollViewEventListener"});
}

// The first case creates w and later ones reuse it. The case with the script's own component has
// to stay last among them, because it leaves a foreign JSB_Callbacks on w that blocks further
// older-form registrations.
TEST_F(Listeners, Failures) {
  expectCases({
      {"var w = new ccui.Widget(); w.addTouchEventListener()", "Invalid number of arguments"},
      {"w.addTouchEventListener(function () {}, {}, 3)", "Invalid number of arguments"},
      {"ccui.Widget.prototype.addTouchEventListener.call({}, function () {})", "Invalid Native Object"},
      {"ccui.CheckBox.prototype.addEventListener.call(new ccui.Widget(), function () {})",
       "Invalid Native Object"},
      {"ccui.Widget.prototype.addTouchEventListener.call(5, function () {})", "Invalid Native Object"},
      // A script's own component under the name is not taken for the listeners'.
      {"var c = new cc.Component(); c.setName('JSB_Callbacks'); w.addComponent(c);"
       " w.addTouchEventListener(function () {}, {})",
       "Invalid Native Object"},
  });
  // errorAndLog returns the script's error and what was logged. A wrong argument count leaves the
  // log empty, whereas a bad receiver also writes to it; the second value tells the two apart.
  auto [error, log] = errorAndLog("new ccui.Widget().addTouchEventListener()");
  EXPECT_EQ(error, "Invalid number of arguments");
  EXPECT_EQ(log, "") << "reported only";
  std::tie(error, log) = errorAndLog("ccui.Widget.prototype.addTouchEventListener.call({}, 1)");
  EXPECT_NE(log.find("Invalid Native Object"), std::string::npos) << log;
}

TEST_F(Listeners, ListenersThatMisbehave) {
  evalText(kBox);
  // Selection carries over between cases. The null callback's tap still selects the box, so the
  // next tap clears it and record sees type 1. In the last case the listener replaces its own
  // wrapper while running: the old call must finish, and tap 2 must reach record with type 1. The
  // empty function takes the place of record in the function form, which would otherwise add its
  // own entries.
  expectCases({
      // A null callback does nothing; a throwing one is reported and the event goes on.
      {"box.addEventListener(null, target); tap(1, 100, 100); box.isSelected()", "true"},
      {"box.addEventListener(function () { throw new Error('legacy'); }, target);"
       " box.addEventListener(record); tap(1, 100, 100); calls.join()",
       "box:true:1"},
      // A listener replacing itself while it runs.
      {"calls = []; box.addEventListener(function (s, type) {"
       "  box.addEventListener(record, target); calls.push('first'); }, target);"
       " box.addEventListener(function () {}); tap(1, 100, 100); tap(2, 100, 100); calls.join()",
       "first,target:true:1"},
  });
  EXPECT_FALSE(JS_IsExceptionPending(cx()));
}

// The engine keeps only a pointer to an older-form wrapper: removing the
// component frees the wrappers, and the next event must not reach them.
TEST_F(Listeners, RemovedComponentsAreNotCalled) {
  evalText(kBox);
  // The box goes on toggling with nobody listening: tap 1 selects it and tap 2 clears it, so the
  // listener added for tap 3 hears type 0. That registration also needs a fresh component after
  // the removal.
  expectCases({
      {"box.addEventListener(record, target); box.removeComponent('JSB_Callbacks'); tap(1, 100, 100);"
       " calls.join()",
       ""},
      {"box.addEventListener(record, target); box.addTouchEventListener(record, target);"
       " box.removeAllComponents(); tap(2, 100, 100); calls.join()",
       ""},
      {"box.addEventListener(record, target); tap(3, 100, 100); calls.join()", "target:true:0"},
  });
  // The last wrapper must survive the drain and the collection: tap 4 then adds a second entry to
  // the one from tap 3.
  drainPool();
  churnAndCollect();
  evalText("tap(4, 100, 100)");
  EXPECT_EQ(evalText("calls.length"), "2");
}

TEST_F(Listeners, TargetsLiveWithTheirWrapper) {
  evalText(kBox);
  // No script variable points at this target, so the registration alone has to keep it alive.
  // Unrooted, it could be collected below and this.name would no longer read as kept.
  evalText("box.addEventListener(function (s, type) { calls.push(this.name); }, { name: 'kept' });");
  drainPool();
  churnAndCollect();
  EXPECT_EQ(evalText("tap(1, 100, 100); calls.join()"), "kept");
}

TEST_F(Listeners, Margins) {
  defineShape();
  // Margins cross as copies, so writing m.left leaves the parameter at 0. setMargin takes one
  // object or four numbers, and the two convert differently: '2' as a separate argument becomes 2,
  // while right: '9' in an object gives 0, as do null and absent members. Values are stored as
  // floats, so 0.1 reads back as Math.fround(0.1). A throwing getter or valueOf passes its own
  // error on.
  expectCases({
      {"var p = new ccui.LayoutParameter(); var m = p.getMargin(); Object.keys(m).join()",
       "left,top,right,bottom"},
      {"[shape(m, 'left'), delete m.left, 'left' in m].join()", "EW-undefined,false,true"},
      {"m.left = 5; p.getMargin().left", "0"},
      {"p.setMargin({left: 1, top: 2, right: 3, bottom: 4}); JSON.stringify(p.getMargin())",
       "{\"left\":1,\"top\":2,\"right\":3,\"bottom\":4}"},
      {"p.setMargin(1, '2', 3, 4); JSON.stringify(p.getMargin())", "{\"left\":1,\"top\":2,\"right\":3,\"bottom\":4}"},
      {"p.setMargin({left: 7}); JSON.stringify(p.getMargin())", "{\"left\":7,\"top\":0,\"right\":0,\"bottom\":0}"},
      {"p.setMargin({left: 1.5, top: true, right: '9', bottom: null}); JSON.stringify(p.getMargin())",
       "{\"left\":1.5,\"top\":1,\"right\":0,\"bottom\":0}"},
      {"p.setMargin(NaN, 0, 0, 0); String(p.getMargin().left)", "NaN"},
      {"p.setMargin(0.1, 0, 0, 0); p.getMargin().left === Math.fround(0.1)", "true"},
      {"p.setMargin(1, 2)", "Invalid number of arguments"},
      {"p.getMargin(1)", "Invalid number of arguments"},
      {"p.setMargin(5)", "<uncatchable>"},
      {"p.setMargin({get left() { throw new Error('read'); }})", "read"},
      {"p.setMargin({valueOf() { throw new Error('conv'); }}, 0, 0, 0)", "conv"},
      {"ccui.LayoutParameter.prototype.getMargin.call({})", "Invalid Native Object"},
      {"var r = new ccui.RelativeLayoutParameter(); r.setMargin(4, 3, 2, 1); r.getMargin().bottom", "1"},
  });
}

TEST_F(Listeners, RegistrarDefinitions) {
  defineShape();
  // The number at the end of a shape is the function's declared length: 1 for setMargin, although
  // it also accepts four arguments. A delete that answers false means the property is permanent.
  expectCases({
      {"[shape(ccui.Widget.prototype, 'addTouchEventListener'), shape(ccui.CheckBox.prototype, 'addEventListener'),"
       " shape(ccui.Slider.prototype, 'addEventListener'), shape(ccui.TextField.prototype, 'addEventListener'),"
       " shape(ccui.PageView.prototype, 'addEventListener'), shape(ccui.ScrollView.prototype, 'addEventListener'),"
       " shape(ccui.ListView.prototype, 'addEventListener'), shape(ccui.LayoutParameter.prototype, 'setMargin'),"
       " shape(ccui.LayoutParameter.prototype, 'getMargin'), shape(ccui.EditBox.prototype, 'setDelegate')].join()",
       "EW-2,EW-2,EW-2,EW-2,EW-2,EW-2,EW-2,EW-1,EW-0,EW-1"},
      {"delete ccui.EditBox.prototype.setDelegate", "false"},
  });
}

// An edit box at (100, 100), 80x30, in the running scene, as `eb`, with a
// delegate recording every call as `elog`.
const char* kEditBox =
    "var eb = new ccui.EditBox(); eb.setContentSize(80, 30); eb.setPosition(100, 100); root.addChild(eb);"
    "var elog = [];"
    "var del = { editBoxEditingDidBegin: function (b) { elog.push('begin:' + (b === eb)); },"
    "  editBoxEditingDidEnd: function (b) { elog.push('end:' + (b === eb)); },"
    "  editBoxTextChanged: function (b, text) { elog.push('text:' + (b === eb) + ':' + text); },"
    "  editBoxReturn: function (b) { elog.push('return:' + (b === eb) + ':' + (this === del)); } };";

void type(const char* text) { IMEDispatcher::sharedDispatcher()->dispatchInsertText(text, strlen(text)); }

TEST_F(Listeners, EditBoxDelegate) {
  evalText(kEditBox);
  EXPECT_EQ(evalText("String(eb.setDelegate(del))"), "undefined");
  EXPECT_EQ(roots("TableViewDelegate"), 1u);
  evalText("tap(1, 100, 100)");
  // Two inserts and one delete leave h, hi and h in the box, with a change call after each step.
  type("h");
  type("i");
  IMEDispatcher::sharedDispatcher()->dispatchDeleteBackward();
  // The Enter press reports the return before the end of editing. Dispatch finishes before the
  // call returns, so the event can live on the stack.
  EventKeyboard enter(static_cast<EventKeyboard::KeyCode>(ui::EditBox::kEnterKey), true);
  Director::getInstance()->getEventDispatcher()->dispatchEvent(&enter);
  EXPECT_EQ(evalText("elog.join()"), "begin:true,text:true:h,text:true:hi,text:true:h,return:true:true,end:true");
  EXPECT_FALSE(nativeOf<ui::EditBox>("eb")->isEditing());

  // A tap outside ends editing; a typed newline returns; a delegate without
  // editBoxReturn is simply not called for it.
  expectCases({
      {"elog = []; tap(2, 100, 100); tap(3, 400, 300); elog.join()", "begin:true,end:true"},
      {"elog = []; delete del.editBoxReturn; tap(4, 100, 100); elog.join()", "begin:true"},
  });
  // The box still holds h, so x makes hx. The newline ends editing and the rest of the insert is
  // dropped; with editBoxReturn deleted, the end call directly follows the text change.
  type("x\nignored");
  EXPECT_EQ(evalText("elog.join()"), "begin:true,text:true:hx,end:true");

  // A second delegate is the only receiver; the first is unrooted.
  evalText("var other = []; eb.setDelegate({ editBoxEditingDidBegin: function () { other.push('b'); } });"
           " elog = []; tap(5, 100, 100);");
  EXPECT_EQ(evalText("[elog.length, other.join()].join()"), "0,b");
  EXPECT_EQ(roots("TableViewDelegate"), 1u);
}

TEST_F(Listeners, EditBoxDelegateEdges) {
  evalText(kEditBox);
  expectCases({
      {"eb.setDelegate()", "wrong number of arguments: 0, was expecting 1"},
      {"eb.setDelegate(del, 1)", "wrong number of arguments: 2, was expecting 1"},
      {"ccui.EditBox.prototype.setDelegate.call({}, del)", "Invalid Native Object"},
      // A delegate that throws is reported, and editing goes on.
      {"eb.setDelegate({ editBoxEditingDidBegin: function () { throw new Error('d'); } }); tap(1, 100, 100); 'ok'",
       "ok"},
      {"String(eb.setDelegate(null)); tap(2, 400, 300); 'ok'", "ok"},
  });
  auto [error, log] = errorAndLog("eb.setDelegate()");
  EXPECT_EQ(log, "");

  // Whatever the script does to the user object, the delegate stays.
  EXPECT_EQ(run("eb.setDelegate(del); eb.setUserObject(new cc.Node()); elog = []; 'replaced'"), "replaced");
  auto* box = nativeOf<ui::EditBox>("eb");
  // The user object is now a plain node, so the delegate has to be held elsewhere; the collection
  // below would expose one that is not.
  EXPECT_EQ(dynamic_cast<JSB_EditBoxDelegate*>(box->getUserObject()), nullptr);
  drainPool();
  churnAndCollect();
  evalText("tap(3, 100, 100)");
  type("z");
  EXPECT_EQ(evalText("elog.join()"), "begin:true,text:true:z");

  // A delegate bound to an engine object is found through its binding.
  evalText("var n = new cc.Node(); n.editBoxTextChanged = function (b, t) { elog.push('node:' + t); };"
           " eb.setDelegate(n); elog = [];");
  // Editing has gone on since tap 3 and the box holds z, so y arrives as zy.
  type("y");
  EXPECT_EQ(evalText("elog.join()"), "node:zy");
}

// After a restart nothing of the old runtime is called: older-form wrappers,
// function-form closures and edit-box delegates alike.
TEST_F(Listeners, RestartSilencesEverything) {
  evalText(kBox);
  evalText(kEditBox);
  evalText("box.addEventListener(function () { console.log('old runtime'); }, target);"
           " box.addTouchEventListener(function () { console.log('old runtime'); });"
           " eb.setDelegate({ editBoxTextChanged: function () { console.log('old runtime'); } });"
           " tap(1, 100, 100);");
  auto* box = nativeOf<ui::CheckBox>("box");
  auto* eb = nativeOf<ui::EditBox>("eb");
  eb->openKeyboard();
  // The raw pointers are used after the restart, so the test takes its own references first.
  box->retain();
  eb->retain();
  ASSERT_TRUE(eb->isEditing());
  ScriptingCore::getInstance()->restartRuntime();
  startHost();

  testing::internal::CaptureStdout();
  // A tap on the check box, as its touch listener would deliver it.
  Touch touch;
  // This y counts down from the top, while the box was placed counting up from the bottom: 220
  // here and 100 there meet on a view 320 high.
  touch.setTouchInfo(1, 100, 220);
  // The assertion shows that the touch hit the box. Had it missed, the silence checked below would
  // mean nothing.
  ASSERT_TRUE(box->onTouchBegan(&touch, nullptr));
  box->onTouchEnded(&touch, nullptr);
  type("q");
  eb->closeKeyboard();
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(out.find("old runtime"), std::string::npos) << out;
  // The typed text arrived, so the box was still editing and its delegate was silent despite a
  // real change.
  EXPECT_STREQ(eb->getText(), "q");
  box->release();
  eb->release();
}

}  // namespace
