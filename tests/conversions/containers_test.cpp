// Engine value containers.
#include <js/GCAPI.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "conv_fixture.h"
#include "convert/conversions.h"

using cocos2d::Value;
using cocos2d::ValueMap;
using cocos2d::ValueMapIntKey;
using cocos2d::ValueVector;

namespace {

class Containers : public Conv {
 protected:
  using Conv::expose;
  // Converts a native result and hands it to script as `o`.
  void expose(const JS::Value& made) {
    JS::RootedValue v(cx(), made);
    expose("o", v);
  }
};

TEST_F(Containers, ScriptValueRule) {
  JS::RootedValue v(cx());
  Value out(7);

  value("3", &v);
  ASSERT_TRUE(jsval_to_Value(cx(), v, &out));
  EXPECT_EQ(out.getType(), Value::Type::DOUBLE);  // never an integer value
  EXPECT_EQ(out.asDouble(), 3);

  value("true", &v);
  ASSERT_TRUE(jsval_to_Value(cx(), v, &out));
  EXPECT_EQ(out, Value(true));

  for (const char* nothing : {"null", "undefined"}) {
    value(nothing, &v);
    EXPECT_TRUE(jsval_to_Value(cx(), v, &out));
    EXPECT_EQ(out, Value(true));  // left as it was
  }

  value("[1, null, 'a', [2], {k: false}, function f() {}]", &v);
  ValueVector vec;
  ASSERT_TRUE(jsval_to_ValueVector(cx(), v, &vec));
  ASSERT_EQ(vec.size(), 5u);  // the null leaves no gap
  EXPECT_EQ(vec[0], Value(1.0));
  EXPECT_EQ(vec[1], Value("a"));
  EXPECT_EQ(vec[2], Value(ValueVector{Value(2.0)}));
  EXPECT_EQ(vec[3], Value(ValueMap{{"k", Value(false)}}));
  EXPECT_EQ(vec[4], Value(ValueMap{}));  // a function is an object

  for (const char* notArray : {"({})", "'str'", "null"}) {
    value(notArray, &v);
    EXPECT_FALSE(jsval_to_ValueVector(cx(), v, &vec));
  }
  EXPECT_EQ(vec.size(), 5u);

  JS::RootedValueArray<4> args(cx());
  args[0].setInt32(1);
  args[1].setNull();
  args[2].setString(JS_NewStringCopyZ(cx(), "two"));
  args[3].setBoolean(false);
  ValueVector fromArgs;
  ASSERT_TRUE(jsval_args_to_ValueVector(cx(), args.begin(), 4, &fromArgs));
  EXPECT_EQ(fromArgs, (ValueVector{Value(1.0), Value("two"), Value(false)}));
}

TEST_F(Containers, MapsFromScript) {
  JS::RootedValue v(cx());
  ValueMap map{{"name", Value("kept")}};
  value("({0: 'index', name: 'new', 'cl\\u00e9': 1, get bad() { throw new Error('x') }, n: null})", &v);
  ASSERT_TRUE(jsval_to_ValueMap(cx(), v, &map));
  EXPECT_EQ(map.size(), 2u);
  EXPECT_EQ(map.at("name"), Value("kept"));  // an existing key keeps its value
  EXPECT_EQ(map.at("cl\xC3\xA9"), Value(1.0));
  EXPECT_FALSE(JS_IsExceptionPending(cx()));  // the throwing getter was dropped

  for (const char* nothing : {"null", "undefined"}) {
    value(nothing, &v);
    EXPECT_TRUE(jsval_to_ValueMap(cx(), v, &map));
  }
  for (const char* bad : {"5", "'s'", "true"}) {
    value(bad, &v);
    EXPECT_FALSE(jsval_to_ValueMap(cx(), v, &map));
  }

  ValueMapIntKey ints;
  value("({12: 'a', '-4': 'b', '007': 'skip', 'x': 'skip', '2147483648': 'skip', nested: {1: 2}})", &v);
  ASSERT_TRUE(jsval_to_ValueMapIntKey(cx(), v, &ints));
  EXPECT_EQ(ints.size(), 2u);
  EXPECT_EQ(ints.at(12), Value("a"));
  EXPECT_EQ(ints.at(-4), Value("b"));
}

TEST_F(Containers, MapsToScriptAreArrayObjects) {
  expose(ValueMap_to_jsval(cx(), ValueMap{{"", Value(1)}, {"a", Value(2)}}));
  EXPECT_EQ(evalText("Array.isArray(o) + ',' + o.length + ',' + Object.keys(o)"), "true,0,a");

  expose(ValueMap_to_jsval(cx(), ValueMap{{"3", Value("x")}}));
  EXPECT_EQ(evalText("o.length + ',' + o[3]"), "4,x");

  expose(ValueMap_to_jsval(cx(), ValueMap{{"cl\xC3\xA9", Value(1)}}));
  EXPECT_EQ(evalText("o['cl\\u00e9']"), "1");

  // A "length" that cannot be assigned is skipped, and so is its exception.
  expose(ValueMap_to_jsval(cx(), ValueMap{{"length", Value("abc")}, {"b", Value(2)}}));
  EXPECT_EQ(evalText("o.length + ',' + o.b"), "0,2");

  ValueMapIntKey ints{{12, Value(true)}, {-4, Value(2.5)}};
  expose(ValueMapIntKey_to_jsval(cx(), ints));
  EXPECT_EQ(evalText("o.length + ',' + o[12] + ',' + o['-4']"), "13,true,2.5");
  JS::RootedValue back(cx());
  eval("o", &back);
  ValueMapIntKey again;
  ASSERT_TRUE(jsval_to_ValueMapIntKey(cx(), back, &again));
  EXPECT_EQ(again.size(), 2u);
  EXPECT_EQ(again.count(12) + again.count(-4), 2u);
}

TEST_F(Containers, ValuesToScript) {
  EXPECT_TRUE(Value_to_jsval(cx(), Value()).isNull());
  EXPECT_TRUE(Value_to_jsval(cx(), Value(static_cast<unsigned char>(3))).isNull());
  EXPECT_EQ(Value_to_jsval(cx(), Value(5)).toInt32(), 5);
  EXPECT_EQ(Value_to_jsval(cx(), Value(2.5f)).toNumber(), 2.5);

  expose(ValueVector_to_jsval(cx(), ValueVector{Value(), Value("s"), Value(ValueVector{Value(true)}),
                                                Value(std::string("\xFF"))}));
  EXPECT_EQ(evalText("o.length + ',' + (o[0] === undefined) + ',' + o[1] + ',' + o[2][0] + ',' + o[3]"),
            "4,true,s,true,null");

  expose(vector_of_string_to_jsval(cx(), {"a", "\xC3\xA9"}));
  EXPECT_EQ(evalText("o.join('|')"), "a|\xC3\xA9");
}

TEST_F(Containers, StringVectors) {
  JS::RootedValue v(cx());
  std::vector<std::string> out;
  value("['a', 1, 'b']", &v);
  EXPECT_FALSE(jsval_to_vector_of_string(cx(), v, &out));
  EXPECT_EQ(takeError(), "not supported type in array");
  EXPECT_EQ(out, std::vector<std::string>{"a"});

  value("['c', '\\u00fc']", &v);
  ASSERT_TRUE(jsval_to_vector_of_string(cx(), v, &out));
  EXPECT_EQ(out, (std::vector<std::string>{"a", "c", "\xC3\xBC"}));
  value("'not an array'", &v);
  EXPECT_FALSE(jsval_to_vector_of_string(cx(), v, &out));
  EXPECT_EQ(takeError(), "");
}

// A NUL is a character like any other: a name cut at it would name another
// file or key. Each text comes back to script as it went in.
TEST_F(Containers, TextsHoldingANulComeThroughWhole) {
  const std::string ab("a\0b", 3);
  const auto strings = [](auto read) {
    return [read](JSContext* cx, JS::HandleValue v, Value* out) {
      std::vector<std::string> texts;
      if (!read(cx, v, &texts)) return false;
      ValueVector items;
      for (const std::string& t : texts) items.push_back(Value(t));
      *out = Value(std::move(items));
      return true;
    };
  };
  const auto map = [](JSContext* cx, JS::HandleValue v, Value* out) {
    ValueMap m;
    if (!jsval_to_ValueMap(cx, v, &m)) return false;
    *out = Value(std::move(m));
    return true;
  };
  struct {
    const char* src;
    std::function<bool(JSContext*, JS::HandleValue, Value*)> read;
    Value expected;
  } rows[] = {
      {"['a\\u0000b', 'c']", strings(jsval_to_vector_of_string), Value(ValueVector{Value(ab), Value("c")})},
      {"['a\\u0000b', 'c']", strings(jsval_to_string_vector), Value(ValueVector{Value(ab), Value("c")})},
      {"({'a\\u0000b': 'a\\u0000b', a: 1})", map, Value(ValueMap{{ab, Value(ab)}, {"a", Value(1.0)}})},
      {"'a\\u0000b'", jsval_to_Value, Value(ab)},
      {"[{'a\\u0000b': ['a\\u0000b']}]", jsval_to_Value,
       Value(ValueVector{Value(ValueMap{{ab, Value(ValueVector{Value(ab)})}})})},
  };
  evalText("function flat(x) { return typeof x === 'object' ? '{' + Object.keys(x).sort().map(function (k) {"
           "  return JSON.stringify(k) + ':' + flat(x[k]); }).join() + '}' : JSON.stringify(x); }");
  JS::RootedValue v(cx());
  for (const auto& row : rows) {
    SCOPED_TRACE(row.src);
    value(row.src, &v);
    Value out;
    ASSERT_TRUE(row.read(cx(), v, &out));
    EXPECT_EQ(out, row.expected);
    expose(Value_to_jsval(cx(), out));
    EXPECT_EQ(evalText("flat(o)"), evalText((std::string("flat(") + row.src + ")").c_str()));
  }

  // Only the whole text is an int key.
  value("({'12\\u0000x': 'cut', 7: 'kept'})", &v);
  ValueMapIntKey ints;
  ASSERT_TRUE(jsval_to_ValueMapIntKey(cx(), v, &ints));
  EXPECT_EQ(ints, (ValueMapIntKey{{7, Value("kept")}}));
}

TEST_F(Containers, SelfReferenceAndDepthFailInsteadOfRecursing) {
  struct {
    const char* src;
    bool array;
  } cyclic[] = {
      {"var o = {a: 1}; o.self = o; o", false},
      {"var a = [1]; a.push(a); a", true},
      {"var o = {}; o.list = [{back: o}]; o", false},
      {"(function() { var o = {}; for (var i = 0; i < 10000; i++) o = {next: o}; return o })()", false},
      {"(function() { var a = []; for (var i = 0; i < 10000; i++) a = [a]; return a })()", true},
  };
  for (const auto& row : cyclic) {
    SCOPED_TRACE(row.src);
    JS::RootedValue v(cx());
    value(row.src, &v);
    Value single(1);
    EXPECT_FALSE(jsval_to_Value(cx(), v, &single));
    EXPECT_EQ(single, Value(1));
    if (row.array) {
      ValueVector vec;
      EXPECT_FALSE(jsval_to_ValueVector(cx(), v, &vec));
    } else {
      ValueMap map;
      EXPECT_FALSE(jsval_to_ValueMap(cx(), v, &map));
    }
    EXPECT_EQ(takeError(), "");
  }

  // A structure shared twice is not a cycle.
  JS::RootedValue v(cx());
  value("var s = {v: 1}; ({a: s, b: [s, s]})", &v);
  ValueMap shared;
  ASSERT_TRUE(jsval_to_ValueMap(cx(), v, &shared));
  EXPECT_EQ(shared.at("b").asValueVector().size(), 2u);

  // The limit allows nesting up to it.
  std::string nested = "(function() { var o = 1; for (var i = 0; i < " +
                       std::to_string(kJsbMaxValueDepth) + "; i++) o = [o]; return o })()";
  value(nested.c_str(), &v);
  ValueVector deep;
  EXPECT_TRUE(jsval_to_ValueVector(cx(), v, &deep));

  // A native structure too deep for script becomes null, reporting nothing.
  Value tower(1);
  for (int i = 0; i < kJsbMaxValueDepth + 1; ++i) tower = Value(ValueVector{tower});
  EXPECT_TRUE(Value_to_jsval(cx(), tower).isNull());
  EXPECT_TRUE(ValueVector_to_jsval(cx(), tower.asValueVector()).isNull());
  Value fits(1);
  for (int i = 0; i < kJsbMaxValueDepth; ++i) fits = Value(ValueVector{fits});
  EXPECT_TRUE(Value_to_jsval(cx(), fits).isObject());
}

// Elements are made before their array: young strings and arrays made early
// must survive the collections that making later ones brings.
TEST_F(Containers, LongArraysKeepEveryElementThroughCollections) {
  constexpr int kCount = 20000;
  ValueVector items;
  std::vector<std::string> names;
  for (int i = 0; i < kCount; ++i) {
    names.push_back("name " + std::to_string(i));
    if (i % 2) {
      items.push_back(Value(ValueVector{Value(i)}));
    } else {
      items.push_back(Value(names.back()));
    }
  }
  // A small nursery: collections while the elements are gathered.
  JS_SetGCParameter(cx(), JSGC_MAX_NURSERY_BYTES, 256 * 1024);
  JS_GC(cx());
  uint32_t collections = JS_GetGCParameter(cx(), JSGC_MINOR_GC_NUMBER);
  JS::RootedValue vector(cx(), ValueVector_to_jsval(cx(), items));
  JS::RootedValue strings(cx(), vector_of_string_to_jsval(cx(), names));
  EXPECT_GT(JS_GetGCParameter(cx(), JSGC_MINOR_GC_NUMBER), collections);
  JS_ResetGCParameter(cx(), JSGC_MAX_NURSERY_BYTES);

  expose("vector", vector);
  expose("strings", strings);
  EXPECT_EQ(evalText("vector.length + ' ' + vector.every(function (e, i) {"
                     "  return i % 2 ? Array.isArray(e) && e.length == 1 && e[0] === i : e === 'name ' + i })"),
            "20000 true");
  EXPECT_EQ(evalText("strings.length + ' ' + strings.every(function (e, i) { return e === 'name ' + i })"),
            "20000 true");
}

// Up to 16 elements are gathered in place, more on the heap: on both sides of
// that edge every element, holes too, survives the collections that making
// the later ones brings, in order.
TEST_F(Containers, ArraysOnBothSidesOfTheInlineEdgeKeepEveryElementThroughCollections) {
  // 1,000 small arrays an element (a hole every fifth): gathering 16 of them
  // fills a small nursery several times over.
  auto items = [](int count) {
    ValueVector out;
    for (int i = 0; i < count; ++i) {
      out.push_back(i % 5 == 0 ? Value() : Value(ValueVector(1000, Value(ValueVector{Value(i)}))));
    }
    return out;
  };
  JS_SetGCParameter(cx(), JSGC_MAX_NURSERY_BYTES, 256 * 1024);
  // The nursery takes its new size at its next collection.
  expose(ValueVector_to_jsval(cx(), items(17)));
  for (int count : {16, 17}) {
    ValueVector made = items(count);
    JS_GC(cx());
    uint32_t collections = JS_GetGCParameter(cx(), JSGC_MINOR_GC_NUMBER);
    expose(ValueVector_to_jsval(cx(), made));
    EXPECT_GT(JS_GetGCParameter(cx(), JSGC_MINOR_GC_NUMBER), collections) << count;
    EXPECT_EQ(evalText("o.length + ' ' + o.every(function (e, i) {"
                       "  return i % 5 ? e.length == 1000 && e[0][0] === i && e[999][0] === i : e === undefined })"),
              std::to_string(count) + " true");
  }
  JS_ResetGCParameter(cx(), JSGC_MAX_NURSERY_BYTES);
}

}  // namespace
