// The extension classes as registered: prototype chains, "__nativeObj",
// constructors, "ctor", the refusing cc.Manifest, retain/release and a
// restart.
#include <iterator>
#include <typeinfo>

#include "FileUtils.h"
#include "extension/cocos-ext.h"
#include "extension_fixture.h"
#include "host/class_registry.h"

using namespace cocos2d;

namespace {

// Puts the extension classes through a running host, checking each from script and from the engine
// side. The tests loop over one table whose rows give the script name, the engine name and the
// expected parent, fill those names into script text, and compare the result with the native
// object or class record behind it. Script globals such as o, s and m carry objects from one step
// to the next within a test, so the steps must keep their order. The last test restarts the
// runtime and checks that the classes are registered again.
struct ClassCase {
  const char* name;    // on cc
  // Differs from name in the three rows whose engine class ends in Ex. Registry lookups and type
  // names need this one, script text the other.
  const char* engine;  // under cocos2d::extension::
  const char* parent;  // script expression of the parent constructor; null for a root
  // False does not mean that a lookup of "ctor" fails: a class may still inherit one through its
  // prototype chain.
  bool ctor;           // has a "ctor" of its own
};

// The registration order, every class once.
const ClassCase kClasses[] = {
    {"AssetsManager", "AssetsManagerEx", nullptr, false},
    {"Control", "Control", "cc.Layer", false},
    {"ControlHuePicker", "ControlHuePicker", "cc.Control", false},
    {"TableViewCell", "TableViewCell", "cc.Node", true},
    {"ControlStepper", "ControlStepper", "cc.Control", true},
    {"ControlColourPicker", "ControlColourPicker", "cc.Control", true},
    {"ControlButton", "ControlButton", "cc.Control", true},
    {"ControlSlider", "ControlSlider", "cc.Control", true},
    {"ControlSaturationBrightnessPicker", "ControlSaturationBrightnessPicker", "cc.Control", false},
    {"ScrollView", "ScrollView", "cc.Layer", true},
    {"Manifest", "Manifest", nullptr, false},
    {"ControlPotentiometer", "ControlPotentiometer", "cc.Control", true},
    {"EventAssetsManager", "EventAssetsManagerEx", "cc.EventCustom", false},
    {"TableView", "TableView", "cc.ScrollView", true},
    {"EventListenerAssetsManager", "EventListenerAssetsManagerEx", "cc.EventListenerCustom", false},
    {"ControlSwitch", "ControlSwitch", "cc.Control", true},
};
// The loops would silently pass over a class missing from the table, so adding or dropping a row
// must also change this count.
static_assert(std::size(kClasses) == 16);

// The classes whose default constructor binds a new engine object.
bool defaultConstructed(const ClassCase& c) {
  // A std::string makes the comparisons below compare text, not pointers. The names are those on
  // cc, so EventListenerAssetsManager is not excluded.
  std::string name = c.name;
  return name != "AssetsManager" && name != "Manifest" && name != "EventAssetsManager";
}

class Classes : public exttest::ExtensionTest {
 protected:
  // Names the dynamic type of the engine object behind a script expression. The typeid operand is
  // a dereferenced Ref, which is polymorphic, so the most derived class is reported. A missing
  // object, proxy or pointer gives "<unbound>", which fails a comparison with readable text.
  std::string boundType(const char* expr) {
    JSObject* obj = objectOf(expr);
    JSProxyEntry* entry = obj ? jsb_find_proxy_by_object(obj) : nullptr;
    if (!entry || !entry->ptr) return "<unbound>";
    cocos2d::Ref* native = entry->ptr;
    return jsb_type_name(typeid(*native));
  }
  // Fills name into every "%s": "cc.%s.name" with "Control" becomes "cc.Control.name". Each search
  // starts again from the beginning, so name itself must not contain "%s" or the loop would not
  // end.
  static std::string script(const char* format, const char* name) {
    std::string s = format;
    for (size_t at; (at = s.find("%s")) != std::string::npos;) s.replace(at, 2, name);
    return s;
  }
};

TEST_F(Classes, EveryClassHasItsParentAndNativeObj) {
  defineShape();
  for (const ClassCase& c : kClasses) {
    std::string parent = c.parent ? std::string(c.parent) + ".prototype" : "Object.prototype";
    // For Control the script reads "Object.getPrototypeOf(cc.Control.prototype) ===
    // cc.Layer.prototype". The parent is appended after the names are filled in.
    EXPECT_EQ(run(script("Object.getPrototypeOf(cc.%s.prototype) === ", c.name).append(parent).c_str()),
              "true")
        << c.name;
    // The property has a getter and no setter, so assigning false changes nothing and the last
    // read still gives true. The undefined d.set joins as an empty string, hence the two commas in
    // a row.
    EXPECT_EQ(run(script("var d = Object.getOwnPropertyDescriptor(cc.%s.prototype, '__nativeObj');"
                         "cc.%s.prototype.__nativeObj = false;"
                         "[d.enumerable, d.configurable, typeof d.get, d.set, cc.%s.prototype.__nativeObj]"
                         ".join()",
                         c.name)
                      .c_str()),
              "true,false,function,,true")
        << c.name;
    EXPECT_EQ(run(script("cc.%s.name + ':' + cc.%s.length", c.name).c_str()), std::string(c.name) + ":0");
    // Only an own property counts here: cc.Control inherits cc.Layer's "ctor", as checked below,
    // and still has to read "absent".
    EXPECT_EQ(run(script("shape(cc.%s.prototype, 'ctor')", c.name).c_str()), c.ctor ? "EW-0" : "absent")
        << c.name;
    JSClassRecord* record = jsb_class_registry_find(std::string("cocos2d::extension::") + c.engine);
    // Asserted because the next check dereferences the record. A failure ends the whole test, not
    // just this row.
    ASSERT_NE(record, nullptr) << c.engine;
    // Compares identity: the registry must hold the very prototype object that scripts reach
    // through cc.
    EXPECT_EQ(record->proto.get(), objectOf(script("cc.%s.prototype", c.name).c_str())) << c.name;
  }
  expectCases({
      {"cc.ControlButton.prototype instanceof cc.Layer", "true"},
      {"cc.TableView.prototype instanceof cc.Layer", "true"},
      // Script classes derived from these find cc.Layer's "ctor".
      {"cc.Control.prototype.ctor === cc.Layer.prototype.ctor", "true"},
      {"cc.ControlHuePicker.prototype.ctor === cc.Layer.prototype.ctor", "true"},
  });
}

TEST_F(Classes, DefaultConstructorsBindTheirClassAndPassArgumentsToUnderscoreCtor) {
  for (const ClassCase& c : kClasses) {
    if (!defaultConstructed(c)) continue;
    std::string rootName = std::string("cocos2d::extension::") + c.engine;
    // Counted before construction, because only the difference matters: objects of this class may
    // already be rooted.
    size_t before = roots(rootName.c_str());
    // The temporary _ctor joins what it receives, so "1,2" shows both arguments arriving in order.
    // It is deleted right after the construction, or classes further down the prototype chain
    // would inherit it.
    EXPECT_EQ(run(script("cc.%s.prototype._ctor = function () {"
                         "  this.got = [].slice.call(arguments).join(); };"
                         "var o = new cc.%s(1, 2); delete cc.%s.prototype._ctor;"
                         "(o instanceof cc.%s) + ' ' + o.got",
                         c.name)
                      .c_str()),
              "true 1,2")
        << c.name;
    EXPECT_EQ(boundType("o"), rootName);
    EXPECT_EQ(roots(rootName.c_str()), before + 1) << c.name;
  }
}

TEST_F(Classes, CtorBindsScriptSubclasses) {
  for (const ClassCase& c : kClasses) {
    if (!c.ctor) continue;
    // S never runs the cc constructor, so its "this" starts as a plain script object. Calling
    // "ctor" on it has to create the engine object, bind it, and pass 7 on to S's own _ctor, which
    // stores it as x.
    EXPECT_EQ(run(script("function S(x) { cc.%s.prototype.ctor.call(this, x, 2); }"
                         "S.prototype = Object.create(cc.%s.prototype);"
                         "S.prototype._ctor = function (x) { this.x = x; };"
                         "var s = new S(7); s.x",
                         c.name)
                      .c_str()),
              "7")
        << c.name;
    EXPECT_EQ(boundType("s"), std::string("cocos2d::extension::") + c.engine);
  }
  // A class derived from cc.Control gets an engine layer.
  evalText("function C() { this.ctor(); } C.prototype = Object.create(cc.Control.prototype);"
           "var k = new C();");
  // cc.Control has no "ctor" of its own, so this.ctor() finds cc.Layer's, and that one decides
  // which engine class is made.
  EXPECT_EQ(boundType("k"), "cocos2d::Layer");
}

TEST_F(Classes, ConstructorsWithArguments) {
  size_t managers = roots("cocos2d::extension::AssetsManagerEx");
  evalText("cc.AssetsManager.prototype._ctor = function (a, b, c) { this.got = [a, b, c].join(); };"
           "var m = new cc.AssetsManager('project.manifest', 7, 'extra');"
           "delete cc.AssetsManager.prototype._ctor;");
  // _ctor receives the third argument as well, beyond the URL and the storage path read back
  // below.
  EXPECT_EQ(run("m.got"), "project.manifest,7,extra");
  auto* manager = nativeOf<extension::AssetsManagerEx>("m");
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->getManifestUrl(), "project.manifest");
  // The number 7 is accepted as a path and becomes the text "7", placed under the writable path
  // with a closing slash.
  EXPECT_EQ(manager->getStoragePath(), FileUtils::getInstance()->getWritablePath() + "7/");
  EXPECT_EQ(roots("cocos2d::extension::AssetsManagerEx"), managers + 1);

  evalText("var e = new cc.EventAssetsManager('am', m, 5);");
  auto* event = nativeOf<extension::EventAssetsManagerEx>("e");
  ASSERT_NE(event, nullptr);
  EXPECT_EQ(event->getEventName(), "am");
  EXPECT_EQ(event->getAssetsManagerEx(), manager);
  // The script's 5 arrives as this enumerator. The getters after it show what the arguments left
  // out default to: zero or empty text.
  EXPECT_EQ(event->getEventCode(), extension::EventAssetsManagerEx::EventCode::UPDATE_PROGRESSION);
  EXPECT_EQ(event->getPercent(), 0);
  EXPECT_EQ(event->getMessage(), "");
  EXPECT_EQ(event->getCURLECode(), 0);
  EXPECT_EQ(boundType("e"), "cocos2d::extension::EventAssetsManagerEx");

  // These rows need m from above, so that a bad code or name is the only fault in its call. An
  // object without a native behind it gives "Invalid Native Object", while a number in the same
  // place is an argument error.
  struct Case {
    const char* src;
    const char* message;
  } cases[] = {
      {"new cc.AssetsManager()", "js_cocos2dx_extension_AssetsManagerEx_constructor : Error processing arguments"},
      {"new cc.AssetsManager('a')", "js_cocos2dx_extension_AssetsManagerEx_constructor : Error processing arguments"},
      {"new cc.AssetsManager('a', {})", "js_cocos2dx_extension_AssetsManagerEx_constructor : Error processing arguments"},
      {"new cc.EventAssetsManager('x', {}, 1)", "Invalid Native Object"},
      {"new cc.EventAssetsManager('x', 3, 1)", "js_cocos2dx_extension_EventAssetsManagerEx_constructor : Error processing arguments"},
      {"new cc.EventAssetsManager('x', m, NaN)", "js_cocos2dx_extension_EventAssetsManagerEx_constructor : Error processing arguments"},
      {"new cc.EventAssetsManager(null, m, 1)", "js_cocos2dx_extension_EventAssetsManagerEx_constructor : Error processing arguments"},
      {"new cc.Manifest()", "<uncatchable>"},
  };
  for (const Case& c : cases) EXPECT_EQ(run(c.src), c.message) << c.src;
}

TEST_F(Classes, RetainAndReleaseBalance) {
  defineShape();
  expectCases({
      {"shape(cc.AssetsManager.prototype, 'retain') + shape(cc.AssetsManager.prototype, 'release')",
       "EW-0EW-0"},
      {"shape(cc.Manifest.prototype, 'retain') + shape(cc.Manifest.prototype, 'release')", "EW-0EW-0"},
      {"cc.AssetsManager.prototype.retain.call({})", "Invalid Native Object."},
      {"cc.Manifest.prototype.release.call(3)", "Invalid Native Object."},
  });
  auto* manifest = make<extension::Manifest>();
  expose("mf", manifest);
  // Taken after expose, so the baseline includes any reference that binding the object may add.
  unsigned before = manifest->getReferenceCount();
  evalText("mf.retain(); mf.retain();");
  EXPECT_EQ(manifest->getReferenceCount(), before + 2);
  evalText("mf.release(); mf.release();");
  EXPECT_EQ(manifest->getReferenceCount(), before);
  // A release the script did not retain gives back nothing the engine holds.
  evalText("mf.release();");
  EXPECT_EQ(manifest->getReferenceCount(), before);

  evalText("var am = new cc.AssetsManager('a', 'b'); am.retain();");
  auto* manager = nativeOf<extension::AssetsManagerEx>("am");
  ASSERT_NE(manager, nullptr);
  drainPool();
  // With the pool drained, the one reference left is the script's retain, so the script object
  // itself adds none to the count.
  EXPECT_EQ(manager->getReferenceCount(), 1u) << "the script's retain keeps it past the frame";
  // This gives up the last reference, so manager must not be used after it.
  evalText("am.release(); am = null;");
}

TEST_F(Classes, ARestartMakesFreshClasses) {
  evalText("var oldButton = cc.ControlButton;");
  // The restart discards the old globals. startHost registers the classes anew, and root has to be
  // exposed again because its script name went with them.
  ScriptingCore::getInstance()->restartRuntime();
  startHost();
  expose("root", root);
  expectCases({
      {"typeof oldButton", "undefined"},
      {"Object.getPrototypeOf(cc.ControlButton.prototype) === cc.Control.prototype", "true"},
      {"new cc.ControlButton() instanceof cc.Layer", "true"},
      {"typeof cc.Manifest.prototype.retain", "function"},
  });
  JSClassRecord* record = jsb_class_record_of<extension::TableView>();
  ASSERT_NE(record, nullptr);
  // A record still pointing at the old runtime's prototype would fail this comparison.
  EXPECT_EQ(record->proto.get(), objectOf("cc.TableView.prototype"));
}

}  // namespace
