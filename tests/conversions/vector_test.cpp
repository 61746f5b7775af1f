// Vectors of engine objects and arrays of their script objects.
#include <cstdlib>
#include <vector>

#include "conv_fixture.h"
#include "host/class_registry.h"
#include "host/end_interrupt.h"
#include "kit/object_arrays.h"

namespace {

struct Thing : cocos2d::Ref {};
struct SubThing : Thing {};
struct Other : cocos2d::Ref {};
struct Unregistered : cocos2d::Ref {};

void noFinalize(JS::GCContext*, JSObject*) {}
const JSClassOps kOps = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, noFinalize, nullptr, nullptr, nullptr};

template <class T>
void registerClass(JSContext* cx, const char* name) {
  if (jsb_class_record_of<T>()) return;
  auto* cls = static_cast<JSClass*>(calloc(1, sizeof(JSClass)));
  cls->name = name;
  cls->flags = JSCLASS_FOREGROUND_FINALIZE;
  cls->cOps = &kOps;
  JS::RootedObject proto(cx, JS_NewPlainObject(cx));
  bool stored = false;
  jsb_class_registry_insert(jsb_type_name(typeid(T)), cls, proto, nullptr, &stored);
  if (!stored) free(cls);
}

class Vectors : public Conv {
 protected:
  void SetUp() override {
    Conv::SetUp();
    registerClass<Thing>(cx(), "ConvThing");
    registerClass<Other>(cx(), "ConvOther");
  }
  void TearDown() override {
    for (cocos2d::Ref* r : owned_) jsb_forget_native(r);  // released when the test ends
    Conv::TearDown();
  }
  // The script object of a native, made on first use.
  template <class T>
  JS::Value scriptOf(T* native) {
    return jsb_script_value_for<T>(cx(), native);
  }
};

TEST_F(Vectors, ArrayOfLiveObjectsOfTheTypeOnlyElseTheFirstOtherIsNamed) {
  Thing* thing = make<Thing>();
  SubThing* sub = make<SubThing>();
  Other* other = make<Other>();
  JS::RootedValue v(cx(), scriptOf(thing));
  expose("thing", v);
  v = scriptOf<Thing>(sub);
  expose("sub", v);
  v = scriptOf(other);
  expose("other", v);

  value("[thing, sub]", &v);
  cocos2d::Vector<Thing*> out;
  ASSERT_TRUE(jsval_to_Vector<Thing>(cx(), v, &out));
  ASSERT_EQ(out.size(), 2);
  EXPECT_EQ(out.at(0), thing);
  EXPECT_EQ(out.at(1), sub);
  EXPECT_EQ(thing->getReferenceCount(), 2u);  // retained once by the vector
  value("[]", &v);
  EXPECT_TRUE(jsval_to_Vector<Thing>(cx(), v, &out));
  EXPECT_EQ(out.size(), 2);

  // Nothing is skipped: the first value that is no live Thing refuses the
  // list, its refusal pending for the native's report.
  const struct {
    const char* list;
    const char* refusal;
  } refused[] = {
      {"[thing, 5]", "Error processing arguments: element 1 of the list is not a cc.ConvThing"},
      {"[thing, 'x', sub]", "Error processing arguments: element 1 of the list is not a cc.ConvThing"},
      {"[null]", "Error processing arguments: element 0 of the list is not a cc.ConvThing"},
      {"[thing, , sub]", "Error processing arguments: element 1 of the list is not a cc.ConvThing"},
      {"[sub, other]", "Error processing arguments: element 1 of the list is not a cc.ConvThing"},
      {"[thing, {}]", "Invalid Native Object: element 1 of the list"},
  };
  for (const auto& r : refused) {
    value(r.list, &v);
    cocos2d::Vector<Thing*> partial;
    EXPECT_FALSE(jsval_to_Vector<Thing>(cx(), v, &partial)) << r.list;
    EXPECT_TRUE(jsb::unlistedPending(cx())) << r.list;
    EXPECT_EQ(takeError(), r.refusal) << r.list;
  }
  EXPECT_EQ(other->getReferenceCount(), 1u);
  // No list at all fails with nothing pending: the native says it its way.
  for (const char* notArray : {"({0: thing, length: 1})", "5", "null"}) {
    value(notArray, &v);
    EXPECT_FALSE(jsval_to_Vector<Thing>(cx(), v, &out));
    EXPECT_FALSE(JS_IsExceptionPending(cx())) << notArray;
  }
  // An element that cannot be read fails the list with its error.
  value("Object.defineProperty([thing, thing], 1, {get: function () { throw new Error('boom'); }})", &v);
  cocos2d::Vector<Thing*> partial;
  EXPECT_FALSE(jsval_to_Vector<Thing>(cx(), v, &partial));
  EXPECT_EQ(takeError(), "boom");
  // A list keyed by a large id costs what it holds: refused at its first hole.
  value("var owned = [thing]; owned[4294967294] = sub; owned", &v);
  cocos2d::Vector<Thing*> sparse;
  EXPECT_FALSE(jsval_to_Vector<Thing>(cx(), v, &sparse));
  EXPECT_EQ(takeError(), "Error processing arguments: element 1 of the list is not a cc.ConvThing");
}

TEST_F(Vectors, VectorBecomesTheElementsScriptObjects) {
  Thing* thing = make<Thing>();
  cocos2d::Vector<Thing*> things;
  things.pushBack(thing);
  things.pushBack(make<SubThing>());
  things.pushBack(thing);
  JS::RootedValue v(cx(), Vector_to_jsval(cx(), things));
  expose("arr", v);
  EXPECT_EQ(evalText("arr.length + ',' + (arr[0] === arr[2]) + ',' + (arr[0] !== arr[1])"), "3,true,true");
  EXPECT_NE(jsb_find_proxy_by_native(thing), nullptr);  // made, bound and rooted

  v = Vector_to_jsval(cx(), things);
  expose("again", v);
  EXPECT_EQ(evalText("again[0] === arr[0]"), "true");

  cocos2d::Vector<Unregistered*> strangers;
  strangers.pushBack(make<Unregistered>());
  v = Vector_to_jsval(cx(), strangers);
  expose("none", v);
  EXPECT_EQ(evalText("none.length + ',' + (none[0] === undefined)"), "1,true");

  v = Vector_to_jsval(cx(), cocos2d::Vector<Thing*>());
  expose("empty", v);
  EXPECT_EQ(evalText("Array.isArray(empty) && empty.length"), "0");

  // A long list asks for the end's stop as it goes: null, nothing pending.
  mv::gEndDue = true;
  v = objectList_to_jsval<Thing>(cx(), std::vector<Thing*>(20000, thing));
  mv::gEndDue = false;
  jsb_end_stopped_script = false;
  EXPECT_TRUE(v.isNull());
  EXPECT_FALSE(JS_IsExceptionPending(cx()));
}

}  // namespace
