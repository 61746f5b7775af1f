// Bindings of engine objects to script objects: identity, moves, lifetimes.
#include <gtest/gtest.h>

#include <js/Array.h>
#include <js/GCAPI.h>
#include <js/HeapAPI.h>
#include <js/Object.h>
#include <js/SliceBudget.h>

#include <memory>
#include <vector>

#include "AutoreleasePool.h"
#include "ScriptSupport.h"
#include "host/root_registry.h"
#include "host/class_registry.h"
#include "host/proxy.h"
#include "host/script_object.h"
#include "kit/object_arrays.h"
#include "support/js_fixture.h"

namespace {

// Thing has a script class from the start, SubThing gets one in a single test, and Unregistered
// has none, which covers the ways a class is looked up.
struct Thing : cocos2d::Ref {};
struct SubThing : Thing {};
struct Unregistered : cocos2d::Ref {};

// Counts over the whole process, so a test sets it to zero before relying on it.
size_t finalizedThings = 0;
// Runs on the main thread because registerClass asks for foreground finalizing, so a plain counter
// is enough.
void countFinalize(JS::GCContext*, JSObject*) { ++finalizedThings; }
const JSClassOps boundOps = {nullptr, nullptr, nullptr, nullptr, nullptr,
                             nullptr, countFinalize, nullptr, nullptr, nullptr};

// Script cannot make these objects with new; they come from the binding code.
bool refuseConstruct(JSContext*, unsigned, JS::Value*) { return false; }

// A script class for T on the global, recorded in the class registry.
template <class T>
void registerClass(JSContext* cx, JS::HandleObject global, const char* name,
                   JS::HandleObject parent) {
  // Zeroed, so fields not set below are null. It must live as long as objects of the class, so it
  // is on the heap: the registry takes it when stored comes back true, otherwise it is released
  // here.
  auto* cls = static_cast<JSClass*>(calloc(1, sizeof(JSClass)));
  cls->name = name;
  // Two reserved slots, 0 and 1, which ReservedSlotsStayWithinTheScriptsShare writes to.
  cls->flags = JSCLASS_HAS_RESERVED_SLOTS(2) | JSCLASS_FOREGROUND_FINALIZE;
  cls->cOps = &boundOps;
  JS::RootedObject proto(cx, JS_InitClass(cx, global, parent, cls, refuseConstruct, 0, nullptr, nullptr,
                                          nullptr, nullptr));
  bool stored = false;
  // The key is the C++ type, not the script name, so a second class for the same T is turned down
  // whatever it is called.
  jsb_class_registry_insert(jsb_type_name(typeid(T)), cls, proto, parent, &stored);
  if (!stored) free(cls);
}

void registerThing(JSContext* cx, JS::HandleObject global) {
  registerClass<Thing>(cx, global, "Thing", nullptr);
}

// Starts a runtime with Thing registered and makes ScriptingCore the engine's script engine, so
// that an engine object's destruction can reach its binding.
class Proxies : public jstest::HostTest<registerThing> {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    cocos2d::ScriptEngineManager::getInstance()->setScriptEngine(ScriptingCore::getInstance());
  }
};

TEST_F(Proxies, ThousandsOfBindingsSurviveObjectMoves) {
  JSAutoRealm realm(cx(), global());
  // Must agree with the 3000 written in the script below.
  constexpr int kCount = 3000;
  // Plain script objects start young, as the `this` of script subclasses does.
  JS::RootedValue v(cx());
  ASSERT_TRUE(eval("var plain = []; for (var i = 0; i < 3000; i++) plain.push({n: i}); plain", &v));
  JS::RootedObject plain(cx(), &v.toObject());
  std::vector<Thing*> things;
  for (int i = 0; i < kCount; ++i) {
    JS::RootedValue elem(cx());
    ASSERT_TRUE(JS_GetElement(cx(), plain, i, &elem));
    things.push_back(make<Thing>());
    // Bound under a name of its own, so these roots can be counted apart from those of the
    // on-demand objects.
    ASSERT_NE(jsb_bind_and_root_proxy(things.back(), &elem.toObject(), "cocos2d::Node"), nullptr);
  }
  // And on-demand objects of the registered class.
  std::vector<Thing*> demand;
  for (int i = 0; i < kCount; ++i) {
    demand.push_back(make<Thing>());
    ASSERT_TRUE(jsb_script_value_for(cx(), demand.back()).isObject());
  }
  // With the array gone, only the roots made by the bindings keep the plain objects alive.
  ASSERT_TRUE(eval("plain = null; 0", &v));

  for (int step = 0; step < 3; ++step) {
    churnAndCollect();
    for (int i = 0; i < kCount; ++i) {
      for (Thing* t : {things[i], demand[i]}) {
        JSObject* obj = objectOf(t);
        ASSERT_NE(obj, nullptr);
        // The lookup goes by the object's address, so it fails if the table was not updated when
        // the collector moved the object.
        JSProxyEntry* byObject = jsb_find_proxy_by_object(obj);
        ASSERT_NE(byObject, nullptr) << "step " << step << " object " << i;
        EXPECT_EQ(byObject->ptr, t);
        // Asking again must give the same object, not bind a new one.
        EXPECT_EQ(jsb_script_value_for(cx(), t).toObjectOrNull(), obj);
      }
    }
    JS::RootedValue first(cx(), JS::ObjectValue(*objectOf(things[0])));
    expose("probe", first);
    // Reading n shows that it is still the original object with its properties, not just some
    // valid one.
    EXPECT_EQ(evalText("__isObjectValid(probe) && probe.n === 0"), "true");
  }
  EXPECT_EQ(jsb_root_registry()->countNamed("cocos2d::Node"), size_t(kCount));
}

TEST_F(Proxies, EngineDestructionEndsTheBindingAndItsRoot) {
  JSAutoRealm realm(cx(), global());
  size_t roots = jsb_root_registry()->size();
  auto* t = new Thing();
  // The pool now holds the only reference, so clearing it destroys the Thing.
  t->autorelease();
  // Rooted here as well, so the script object outlives its native and can be examined without one.
  JS::RootedValue obj(cx(), jsb_script_value_for(cx(), t));
  ASSERT_TRUE(obj.isObject());
  expose("doomed", obj);
  EXPECT_EQ(evalText("__isObjectValid(doomed)"), "true");
  EXPECT_EQ(jsb_root_registry()->size(), roots + 1);

  cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();  // frame end

  EXPECT_EQ(evalText("__isObjectValid(doomed)"), "false");
  EXPECT_EQ(jsb_find_proxy_by_object(&obj.toObject()), nullptr);
  EXPECT_EQ(jsb_root_registry()->size(), roots);
}

TEST_F(Proxies, ClassFollowsTheDynamicTypeThenTheDeclaredOne) {
  JSAutoRealm realm(cx(), global());
  SubThing* sub = make<SubThing>();
  // SubThing has no class yet, so the lookup falls back to the declared type, Thing.
  JS::RootedValue v(cx(), jsb_script_value_for<Thing>(cx(), sub));
  ASSERT_TRUE(v.isObject());
  EXPECT_STREQ(JS::GetClass(&v.toObject())->name, "Thing") << "unregistered subclass: T's class";
  expose("sub", v);
  EXPECT_EQ(evalText("Object.getPrototypeOf(sub) === Thing.prototype"), "true");
  // The link to the native is kept out of the script's sight: it adds no property.
  EXPECT_EQ(evalText("Object.getOwnPropertyNames(sub).length"), "0");
  // Handed over again through a more derived type: the same object.
  EXPECT_EQ(jsb_script_value_for<SubThing>(cx(), sub).toObjectOrNull(), &v.toObject());

  // Taken before the two failing calls, to show that neither leaves a half-made binding behind.
  size_t bound = jsb_proxy_count();
  EXPECT_TRUE(jsb_script_value_for(cx(), make<Unregistered>()).isNull());
  EXPECT_TRUE(jsb_script_value_for<Thing>(cx(), nullptr).isNull());
  EXPECT_EQ(jsb_proxy_count(), bound) << "nothing is bound without a class";
}

TEST_F(Proxies, RegisteredDynamicTypeWins) {
  JSAutoRealm realm(cx(), global());
  JS::RootedObject g(cx(), global());
  JS::RootedObject thingProto(cx(), jsb_class_record_of<Thing>()->proto);
  // Thing's prototype becomes the parent, so the script classes inherit as the C++ ones do.
  registerClass<SubThing>(cx(), g, "SubThing", thingProto);
  // Asked for as Thing, yet the object's real type decides once that has a class of its own.
  JS::RootedValue v(cx(), jsb_script_value_for<Thing>(cx(), make<SubThing>()));
  EXPECT_STREQ(JS::GetClass(&v.toObject())->name, "SubThing");
  // The first registration of a type wins.
  JSClassRecord* before = jsb_class_record_of<SubThing>();
  registerClass<SubThing>(cx(), g, "SubThing2", thingProto);
  EXPECT_EQ(jsb_class_record_of<SubThing>(), before);
}

// A native has at most one object and an object at most one native. Above the starting number of
// roots this goes +1 after "first", +1 after "second" and "third", since each replaces a binding,
// and 0 once the last is forgotten.
TEST_F(Proxies, RebindingReplacesTheOldBindingAndRoot) {
  JSAutoRealm realm(cx(), global());
  JS::RootedObject a(cx(), JS_NewPlainObject(cx()));
  JS::RootedObject b(cx(), JS_NewPlainObject(cx()));
  Thing* one = make<Thing>();
  Thing* two = make<Thing>();
  size_t roots = jsb_root_registry()->size();

  jsb_bind_and_root_proxy(one, a, "first");
  jsb_bind_and_root_proxy(one, b, "second");  // the native moves to another object
  EXPECT_EQ(jsb_find_proxy_by_object(a), nullptr);
  EXPECT_EQ(jsb_find_proxy_by_object(b)->ptr, one);
  EXPECT_EQ(jsb_root_registry()->size(), roots + 1);

  // Here it is the native that is pushed out: one loses its binding although it is still alive.
  jsb_bind_and_root_proxy(two, b, "third");  // the object gets another native
  EXPECT_EQ(jsb_find_proxy_by_native(one), nullptr);
  EXPECT_EQ(jsb_find_proxy_by_object(b)->ptr, two);
  EXPECT_EQ(jsb_root_registry()->size(), roots + 1);

  jsb_forget_native(two);
  jsb_forget_native(two);  // a second time finds nothing
  EXPECT_EQ(jsb_find_proxy_by_object(b), nullptr);
  EXPECT_EQ(jsb_root_registry()->size(), roots);
  EXPECT_EQ(jsb_find_proxy_by_object(nullptr), nullptr);
  EXPECT_EQ(jsb_find_proxy_by_native(nullptr), nullptr);
}

TEST_F(Proxies, ShutdownEndsEveryBinding) {
  Thing* t = make<Thing>();
  {
    // The realm has to be left before the shutdown, as its destructor still needs the context.
    JSAutoRealm realm(cx(), global());
    ASSERT_TRUE(jsb_script_value_for(cx(), t).isObject());
  }
  ScriptingCore* core = ScriptingCore::getInstance();
  core->shutdownRuntime();
  EXPECT_EQ(jsb_proxy_count(), 0u);
  EXPECT_EQ(jsb_find_proxy_by_native(t), nullptr);
  EXPECT_EQ(jsb_class_registry_size(), 0u);
  // The runtime is brought up again with both registrars, so what runs after this test finds one
  // working.
  core->addRegistrar(jsb_register_host_globals);
  core->addRegistrar(registerThing);
  ASSERT_TRUE(core->startRuntime());
}

// Arrays of bound objects read their bindings without the read barrier
// unless a collection is marking. Through an incremental collection run in
// small slices: at every pause where reads go unbarriered the barrier would
// have had nothing to do (no zone marking, nothing gray); arrays made at
// every pause keep each element, bindings made mid-collection included,
// though the elements lose their bindings at once.
TEST_F(Proxies, ArraysOfBindingsKeepEveryElementThroughAnIncrementalCollection) {
  JSAutoRealm realm(cx(), global());
  // Saved and put back after the collection, so the setting does not leak out of the test.
  const uint32_t incremental = JS_GetGCParameter(cx(), JSGC_INCREMENTAL_GC_ENABLED);
  JS_SetGCParameter(cx(), JSGC_INCREMENTAL_GC_ENABLED, 1);
  std::vector<Thing*> things;
  for (int i = 0; i < 100; ++i) things.push_back(make<Thing>());
  JS::RootedValue v(cx());
  ASSERT_TRUE(eval("var kept = []; kept", &v));
  JS::RootedObject kept(cx(), &v.toObject());
  // Binds the first 100 things before the collection starts.
  JS::RootedValue arr(cx(), objectList_to_jsval<Thing>(cx(), things));
  JS_GC(cx());
  // After the full collection, which may have finalized leftovers, so only objects lost from here
  // on are counted.
  finalizedThings = 0;

  size_t pauses = 0, arrays = 0;
  JS::PrepareForFullGC(cx());
  // A small budget per slice, so that the collection pauses often enough for the loop to work in
  // between.
  JS::StartIncrementalGC(cx(), JS::GCOptions::Normal, JS::GCReason::API, js::SliceBudget(js::WorkBudget(100)));
  while (JS::IsIncrementalGCInProgress(cx())) {
    ++pauses;
    if (!jsb::readBarrierNeeded(cx())) {
      for (Thing* t : things) {
        JSProxyEntry* e = jsb_find_proxy_by_native(t);
        // A thing forgotten at the last pause has no binding until the next array gives it a new
        // object. At pause 1 index 7 of 101 is forgotten; at pause 2 it is skipped here, then
        // bound again.
        if (!e) continue;
        JSObject* obj = e->obj.unbarrieredGet();
        EXPECT_FALSE(JS::shadow::Zone::from(JS::GetObjectZone(obj))->needsIncrementalBarrier());
        EXPECT_FALSE(JS::ObjectIsMarkedGray(obj));
      }
    }
    // One more per pause, so array i holds 101 + i elements, which the script check below counts
    // on.
    things.push_back(make<Thing>());
    arr = objectList_to_jsval<Thing>(cx(), things);
    ASSERT_TRUE(arr.isObject());
    // The script array is what keeps the elements alive once their bindings are gone.
    ASSERT_TRUE(JS_SetElement(cx(), kept, uint32_t(arrays++), arr));
    // Script keeps the object; its binding and root go.
    jsb_forget_native(things[(pauses * 7) % things.size()]);
    // Making objects may have run the collection to its end.
    if (JS::IsIncrementalGCInProgress(cx())) {
      JS::IncrementalGCSlice(cx(), JS::GCReason::API, js::SliceBudget(js::WorkBudget(100)));
    }
  }
  JS_SetGCParameter(cx(), JSGC_INCREMENTAL_GC_ENABLED, incremental);

  // With too few pauses the loop would have proved little about a running collection.
  EXPECT_GT(pauses, 2u) << "the collection ran in slices";
  // An object finalized by now would be one that an array still holds.
  EXPECT_EQ(finalizedThings, 0u);
  EXPECT_EQ(evalText("kept.every(function (a, i) {"
                     "  return a.length === 101 + i && a.every(function (o) { return o instanceof Thing; });"
                     "})"),
            "true");
  kept = nullptr;
  ASSERT_TRUE(eval("kept = null; 0", &v));
  JS_GC(cx());
  // Objects whose binding was dropped and which stood only in earlier arrays are now unreachable,
  // such as the first one made for index 7. This also shows that the counter works, so the zero
  // above means something.
  EXPECT_GT(finalizedThings, 0u);
}

}  // namespace

namespace {

TEST_F(Proxies, ReservedSlotsStayWithinTheScriptsShare) {
  JSAutoRealm realm(cx(), global());
  JS::RootedObject bound(cx(), &jsb_script_value_for(cx(), make<Thing>()).toObject());
  JS::RootedObject plain(cx(), JS_NewPlainObject(cx()));
  ScriptingCore* core = ScriptingCore::getInstance();
  EXPECT_TRUE(core->setObjectReservedSlot(0, bound, JS::Int32Value(7)));
  EXPECT_TRUE(core->setObjectReservedSlot(1, bound, JS::Int32Value(8)));
  // Refused by the return value; the class has just two slots.
  EXPECT_FALSE(core->setObjectReservedSlot(5, bound, JS::Int32Value(9)));
  EXPECT_FALSE(core->setObjectReservedSlot(0, plain, JS::Int32Value(9))) << "no slots at all";
  // The refused writes left the accepted value in place.
  EXPECT_EQ(JS::GetReservedSlot(bound, 1).toInt32(), 8);
}

}  // namespace
