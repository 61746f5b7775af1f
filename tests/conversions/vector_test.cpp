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

TEST_F(Vectors, ArrayKeepsOnlyBoundElementsOfTheType) {
  Thing* thing = make<Thing>();
  SubThing* sub = make<SubThing>();
  Other* other = make<Other>();
  JS::RootedValue v(cx(), scriptOf(thing));
  expose("thing", v);
  v = scriptOf<Thing>(sub);
  expose("sub", v);
  v = scriptOf(other);
  expose("other", v);

  value("[thing, 5, {}, 'x', null, other, sub]", &v);
  cocos2d::Vector<Thing*> out;
  ASSERT_TRUE(jsval_to_Vector<Thing>(cx(), v, &out));
  ASSERT_EQ(out.size(), 2);
  EXPECT_EQ(out.at(0), thing);
  EXPECT_EQ(out.at(1), sub);
  EXPECT_EQ(thing->getReferenceCount(), 2u);  // retained once by the vector
  EXPECT_EQ(other->getReferenceCount(), 1u);

  value("[]", &v);
  EXPECT_TRUE(jsval_to_Vector<Thing>(cx(), v, &out));
  EXPECT_EQ(out.size(), 2);
  for (const char* notArray : {"({0: thing, length: 1})", "5", "null"}) {
    value(notArray, &v);
    EXPECT_FALSE(jsval_to_Vector<Thing>(cx(), v, &out));
  }
  // An element that cannot be read fails the list with its error: skipped,
  // the engine would be handed a list short of what the script gave.
  value("Object.defineProperty([thing, thing], 1, {get: function () { throw new Error('boom'); }})", &v);
  cocos2d::Vector<Thing*> partial;
  EXPECT_FALSE(jsval_to_Vector<Thing>(cx(), v, &partial));
  EXPECT_EQ(takeError(), "boom");
  // A list keyed by a large id costs what it holds.
  value("var owned = [thing]; owned[4294967294] = sub; owned", &v);
  cocos2d::Vector<Thing*> sparse;
  ASSERT_TRUE(jsval_to_Vector<Thing>(cx(), v, &sparse));
  ASSERT_EQ(sparse.size(), 2);
  EXPECT_EQ(sparse.at(1), sub);

  JS::RootedValueArray<3> args(cx());
  args[0].set(scriptOf(other));
  args[1].setInt32(1);
  args[2].set(scriptOf(thing));
  cocos2d::Vector<Thing*> fromArgs;
  ASSERT_TRUE(jsval_args_to_Vector<Thing>(cx(), args.begin(), 3, &fromArgs));
  ASSERT_EQ(fromArgs.size(), 1);
  EXPECT_EQ(fromArgs.at(0), thing);
  EXPECT_TRUE(jsval_args_to_Vector<Thing>(cx(), nullptr, 0, &fromArgs));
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
