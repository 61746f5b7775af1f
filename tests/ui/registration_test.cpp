// The ccui classes as registered: prototype chains, "__nativeObj", the
// constructors and "ctor" natives, the refusing ccui.Helper, and a restart.
#include <typeinfo>

#include "Touch.h"
#include "host/class_registry.h"
#include "ui/CocosGUI.h"
#include "ui_fixture.h"

using namespace cocos2d;

namespace {

// One row of the class table that the loops below walk, with what each class is expected to look
// like from script.
struct ClassCase {
  const char* name;
  const char* parent;  // script expression of the parent constructor; null for a root
  bool ctor;           // has a "ctor" of its own
};

// Part of the registration order, every class once.
const ClassCase kClasses[] = {
    {"Widget", "cc.ProtectedNode", true},          {"Layout", "ccui.Widget", true},
    {"RelativeBox", "ccui.Layout", true},          {"CheckBox", "ccui.Widget", true},
    {"TextAtlas", "ccui.Widget", true},            {"TextBMFont", "ccui.Widget", true},
    {"LoadingBar", "ccui.Widget", true},           {"TextField", "ccui.Widget", true},
    {"RichText", "ccui.Widget", true},             {"Scale9Sprite", "cc.Node", true},
    {"VBox", "ccui.Layout", true},                 {"RichElement", nullptr, true},
    {"RichElementCustomNode", "ccui.RichElement", true},
    {"Slider", "ccui.Widget", true},               {"ScrollView", "ccui.Layout", true},
    {"ListView", "ccui.ScrollView", true},         {"LayoutComponent", "cc.Component", true},
    {"Button", "ccui.Widget", true},               {"LayoutParameter", nullptr, false},
    {"LinearLayoutParameter", "ccui.LayoutParameter", false},
    {"ImageView", "ccui.Widget", true},            {"HBox", "ccui.Layout", true},
    {"RichElementText", "ccui.RichElement", true}, {"PageView", "ccui.Layout", true},
    {"Helper", nullptr, false},                    {"EditBox", "ccui.Widget", true},
    {"Text", "ccui.Widget", true},                 {"RichElementImage", "ccui.RichElement", true},
    {"RelativeLayoutParameter", "ccui.LayoutParameter", false},
    {"UICCTextField", "cc.TextFieldTTF", false},
};
// A row lost or added by mistake stops the build; without this the loops would just cover a
// different set.
static_assert(std::size(kClasses) == 30);

// Adds two helpers: one finds the engine type behind a script object, the other fills a class name
// into a piece of script.
class Registration : public uitest::UiTest {
 protected:
  // The qualified name of the engine class bound to the script object of expr.
  std::string boundType(const std::string& expr) {
    JSObject* obj = objectOf(expr.c_str());
    JSProxyEntry* entry = obj ? jsb_find_proxy_by_object(obj) : nullptr;
    // An object without a native partner gets a marker, so a comparison fails with readable text
    // and nothing null is dereferenced.
    if (!entry || !entry->ptr) return "<unbound>";
    // Going through the object gives its dynamic type, so a Button is reported as a Button even
    // when it is held as a base pointer.
    return jsb_type_name(typeid(*entry->ptr));
  }
  std::string script(const char* format, const char* name) {
    std::string s = format;
    // Replaces each %s with the same name, however often it occurs. The name itself must not
    // contain %s, or the loop would never end.
    for (size_t at; (at = s.find("%s")) != std::string::npos;) s.replace(at, 2, name);
    return s;
  }
};

// Checks what registration leaves on each prototype and constructor, without creating an object.
TEST_F(Registration, EveryClassHasItsParentAndNativeObj) {
  // Defines the script function shape, which the ctor check below calls.
  defineShape();
  for (const ClassCase& c : kClasses) {
    // A root class has no parent constructor to name, so its prototype must hang directly from
    // Object.prototype.
    std::string parent = c.parent ? std::string(c.parent) + ".prototype" : "Object.prototype";
    EXPECT_EQ(run(script("Object.getPrototypeOf(ccui.%s.prototype) === ", c.name).append(parent).c_str()),
              "true")
        << c.name;
    // The property has a getter and no setter. The undefined setter joins as nothing, which is why
    // two commas stand together in the expected text.
    EXPECT_EQ(run(script("var d = Object.getOwnPropertyDescriptor(ccui.%s.prototype, '__nativeObj');"
                         "[d.enumerable, d.configurable, typeof d.get, d.set, ccui.%s.prototype.__nativeObj]"
                         ".join()",
                         c.name)
                      .c_str()),
              "true,false,function,,true")
        << c.name;
    EXPECT_EQ(run(script("ccui.%s.name + ':' + ccui.%s.length", c.name).c_str()),
              std::string(c.name) + ":0");
    // Only its own "ctor": the layout parameters have none at all, and
    // ccui.UICCTextField finds cc.TextFieldTTF's.
    EXPECT_EQ(run(script("shape(ccui.%s.prototype, 'ctor')", c.name).c_str()),
              c.ctor ? "EW-0" : "absent")
        << c.name;
  }
  expectCases({
      {"ccui.Button.prototype instanceof cc.ProtectedNode", "true"},
      {"ccui.ListView.prototype instanceof ccui.Layout", "true"},
      {"Object.keys(ccui.Widget.prototype).pop()", "ctor"},  // last in the table
      {"ccui.UICCTextField.prototype.ctor === cc.TextFieldTTF.prototype.ctor", "true"},
      {"'ctor' in ccui.LinearLayoutParameter.prototype", "false"},
  });
}

// For each class that can be constructed, new must bind the matching engine class, root one object
// and hand its arguments to _ctor.
TEST_F(Registration, ConstructorsBindTheirClassAndPassArgumentsToUnderscoreCtor) {
  for (const ClassCase& c : kClasses) {
    // Constructing a Helper is refused, which the cases after the loop check.
    if (std::string(c.name) == "Helper") continue;
    size_t before = roots((std::string("cocos2d::ui::") + c.name).c_str());
    // The _ctor hook is removed right after use because derived classes would inherit it: one left
    // on Widget would also run for Button and the others below it.
    EXPECT_EQ(run(script("ccui.%s.prototype._ctor = function () {"
                         "  this.got = [].slice.call(arguments).join(); };"
                         "var o = new ccui.%s('a', 1); delete ccui.%s.prototype._ctor;"
                         "(o instanceof ccui.%s) + ' ' + o.got",
                         c.name)
                      .c_str()),
              "true a,1")
        << c.name;
    EXPECT_EQ(boundType("o"), std::string("cocos2d::ui::") + c.name);
    // Compared with the count taken before, since objects from earlier rounds may still be rooted.
    EXPECT_EQ(roots((std::string("cocos2d::ui::") + c.name).c_str()), before + 1) << c.name;
  }
  expectCases({
      {"typeof new ccui.Button().got", "undefined"},  // no _ctor: nothing else happens
      {"new ccui.Helper()", "<uncatchable>"},
      {"new ccui.Helper(1)", "<uncatchable>"},
      {"ccui.Widget.prototype._ctor = function () { throw new Error('boom'); };"
       "try { new ccui.Widget(); 'no' } catch (e) { e.message } finally {"
       "  delete ccui.Widget.prototype._ctor; }",
       "boom"},
  });
}

// Uses the older style of subclass, where a plain function calls ctor on the object that new has
// already made. The native must bind that object and pass the arguments on to _ctor, so the 7
// given to S ends up in s.x.
TEST_F(Registration, CtorBindsScriptSubclasses) {
  for (const ClassCase& c : kClasses) {
    if (!c.ctor) continue;
    EXPECT_EQ(run(script("function S(x) { ccui.%s.prototype.ctor.call(this, x, 2, 3); }"
                         "S.prototype = Object.create(ccui.%s.prototype);"
                         "S.prototype._ctor = function (x) { this.x = x; };"
                         "var s = new S(7); s.x",
                         c.name)
                      .c_str()),
              "7")
        << c.name;
    // The binding follows the class whose ctor was called, as S is unknown to the engine.
    EXPECT_EQ(boundType("s"), std::string("cocos2d::ui::") + c.name);
  }
  // ccui.UICCTextField's "ctor" is cc.TextFieldTTF's: it binds that class.
  evalText("function F() { this.ctor(); } F.prototype = Object.create(ccui.UICCTextField.prototype);"
           "var f = new F();");
  EXPECT_EQ(boundType("f"), "cocos2d::TextFieldTTF");
}

// Calling ctor on an object that already has a native partner swaps the partner and must not leave
// the old one rooted.
TEST_F(Registration, CtorOnABoundObjectReplacesItsBinding) {
  // Both counts are taken before w exists, so after the swap Widget is back at its old number and
  // Button is one higher.
  size_t widgets = roots("cocos2d::ui::Widget"), buttons = roots("cocos2d::ui::Button");
  evalText("var w = new ccui.Widget(); ccui.Button.prototype.ctor.call(w);");
  EXPECT_EQ(boundType("w"), "cocos2d::ui::Button");
  EXPECT_EQ(roots("cocos2d::ui::Widget"), widgets) << "the old root is gone";
  EXPECT_EQ(roots("cocos2d::ui::Button"), buttons + 1);
  // The last case shows that an error thrown in _ctor reaches the caller of ctor, and finally
  // removes the hook even then.
  expectCases({
      {"w.isEnabled()", "true"},
      {"ccui.Widget.prototype.ctor.call(5)", "Invalid Native Object"},
      {"ccui.Button.prototype._ctor = function () { throw new Error('late'); };"
       "try { ccui.Button.prototype.ctor.call(Object.create(ccui.Button.prototype)); 'no' } catch (e) { e.message } finally {"
       "  delete ccui.Button.prototype._ctor; }",
       "late"},
  });
}

// Marks the old runtime, restarts it, and checks that the marks are gone, that the classes work
// again, and that a native widget which outlived the restart is harmless.
TEST_F(Registration, ARestartMakesFreshClasses) {
  // A widget the engine keeps across the restart, with a click callable of
  // the old runtime.
  auto* kept = make<ui::Button>();
  kept->setContentSize(Size(10, 10));
  expose("kept", static_cast<ui::Widget*>(kept));
  // The two marks would survive if the global object or ccui were reused. The click handler writes
  // to the console so that a late call can be seen in the captured output.
  evalText("var oldWidget = ccui.Widget; ccui.kept = 1;"
           "kept.addClickEventListener(function () { console.log('old runtime heard'); });");
  ScriptingCore::getInstance()->restartRuntime();
  startHost();
  // The new runtime has a new global object, so root has to be exposed again.
  expose("root", root);
  expectCases({
      {"typeof oldWidget", "undefined"},
      {"ccui.kept", "undefined"},
      {"Object.getPrototypeOf(ccui.Button.prototype) === ccui.Widget.prototype", "true"},
      {"ccui.Button.prototype.__nativeObj", "true"},
      {"new ccui.Button() instanceof ccui.Widget", "true"},
      {"ccui.Widget.create().clone() instanceof ccui.Widget", "true"},
  });
  // The old callable calls nothing once its runtime has ended.
  auto* touch = make<Touch>();
  touch->setTouchInfo(1, 0, 320);  // scene (0, 0), the widget's centre
  testing::internal::CaptureStdout();
  // The touch must really hit the widget; otherwise no click would follow and the silence checked
  // below would prove nothing.
  ASSERT_TRUE(kept->onTouchBegan(touch, nullptr));
  kept->onTouchEnded(touch, nullptr);
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(out.find("old runtime heard"), std::string::npos) << out;

  // The class record belongs to the native side, so it has to point at the new prototype; one from
  // the ended runtime would give new wrappers a dead prototype.
  JSClassRecord* record = jsb_class_record_of<ui::Widget>();
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->proto.get(), objectOf("ccui.Widget.prototype"));
}

}  // namespace
