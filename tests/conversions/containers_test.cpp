// Engine value containers.
#include <js/GCAPI.h>
#include <js/Proxy.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "conv_fixture.h"
#include "convert/conversions.h"
#include "host/end_interrupt.h"

using cocos2d::Value;
using cocos2d::ValueMap;
using cocos2d::ValueMapIntKey;
using cocos2d::ValueVector;

namespace {

// Each container conversion from script, into a fresh output of its own;
// true when it converted.
using ContainerRead = std::function<bool(JSContext*, JS::HandleValue)>;
struct ContainerReads {
  ContainerRead map, ints, single, vector, strings, paths, args;
};
ContainerReads containerReads() {
  const auto into = []<class Out>(bool (*convert)(JSContext*, JS::HandleValue, Out*)) -> ContainerRead {
    return [convert](JSContext* cx, JS::HandleValue v) {
      Out out;
      return convert(cx, v, &out);
    };
  };
  return {
      into(jsval_to_ValueMap),
      into(jsval_to_ValueMapIntKey),
      into(jsval_to_Value),
      into(jsval_to_ValueVector),
      into(jsval_to_vector_of_string),
      into(jsval_to_string_vector),
      // v as the one argument.
      [](JSContext* cx, JS::HandleValue v) {
        ValueVector out;
        return jsval_args_to_ValueVector(cx, v.address(), 1, &out);
      },
  };
}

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

  value("[1, null, 'a', [2], {k: false}]", &v);
  ValueVector vec;
  ASSERT_TRUE(jsval_to_ValueVector(cx(), v, &vec));
  ASSERT_EQ(vec.size(), 4u);  // the null leaves no gap
  EXPECT_EQ(vec[0], Value(1.0));
  EXPECT_EQ(vec[1], Value("a"));
  EXPECT_EQ(vec[2], Value(ValueVector{Value(2.0)}));
  EXPECT_EQ(vec[3], Value(ValueMap{{"k", Value(false)}}));

  for (const char* notArray : {"({})", "'str'", "null"}) {
    value(notArray, &v);
    EXPECT_FALSE(jsval_to_ValueVector(cx(), v, &vec));
  }
  EXPECT_EQ(vec.size(), 4u);

  JS::RootedValueArray<4> args(cx());
  args[0].setInt32(1);
  args[1].setNull();
  args[2].setString(JS_NewStringCopyZ(cx(), "two"));
  args[3].setBoolean(false);
  ValueVector fromArgs;
  ASSERT_TRUE(jsval_args_to_ValueVector(cx(), args.begin(), 4, &fromArgs));
  EXPECT_EQ(fromArgs, (ValueVector{Value(1.0), Value("two"), Value(false)}));
}

// Every own enumerable property is a key, one named by an index under its
// decimal text: a save keyed by level or slot number keeps those keys.
TEST_F(Containers, MapsFromScriptKeepEveryOwnEnumerableProperty) {
  const struct {
    const char* src;
    ValueMap expected;
  } rows[] = {
      {"({'1': 'cleared', '2': 'locked', best: 3})",
       {{"1", Value("cleared")}, {"2", Value("locked")}, {"best", Value(3.0)}}},
      {"({0: 'zero'})", {{"0", Value("zero")}}},
      {"({4294967294: 'a', 4294967295: 'b', 2147483648: 'c', '-1': 'd', '1.5': 'e', '01': 'f'})",
       {{"4294967294", Value("a")}, {"4294967295", Value("b")}, {"2147483648", Value("c")},
        {"-1", Value("d")}, {"1.5", Value("e")}, {"01", Value("f")}}},
      // An array given as a map: its elements by index (holes have none),
      // its named properties, never its length.
      {"var a = ['x', , 'z']; a.name = 'n'; a", {{"0", Value("x")}, {"2", Value("z")}, {"name", Value("n")}}},
      {"JSON.parse('{\"__proto__\": 1, \"constructor\": 2, \"length\": 3, \"\": 4}')",
       {{"__proto__", Value(1.0)}, {"constructor", Value(2.0)}, {"length", Value(3.0)}, {"", Value(4.0)}}},
      {"var s = {shown: 1}; s[Symbol('s')] = 2; Object.defineProperty(s, 'hidden', {value: 3}); s",
       {{"shown", Value(1.0)}}},
      {"Object.create({inherited: 1}, {own: {value: 2, enumerable: true}})", {{"own", Value(2.0)}}},
      {"({levels: {7: 'seven', list: [{0: 'z'}]}})",
       {{"levels", Value(ValueMap{{"7", Value("seven")},
                                  {"list", Value(ValueVector{Value(ValueMap{{"0", Value("z")}})})}})}}},
      // A class's instance and a map without a prototype are maps; a proxy is what it stands for.
      {"new (class Slot { constructor() { this.gold = 3; } })()", {{"gold", Value(3.0)}}},
      {"Object.assign(Object.create(null), {k: 1})", {{"k", Value(1.0)}}},
      {"({p: new Proxy({a: 1}, {}), l: new Proxy([1, 2], {})})",
       {{"p", Value(ValueMap{{"a", Value(1.0)}})}, {"l", Value(ValueVector{Value(1.0), Value(2.0)})}}},
  };
  JS::RootedValue v(cx());
  for (const auto& row : rows) {
    SCOPED_TRACE(row.src);
    value(row.src, &v);
    ValueMap map;
    ASSERT_TRUE(jsval_to_ValueMap(cx(), v, &map));
    EXPECT_EQ(Value(map), Value(row.expected));
    Value single;
    ASSERT_TRUE(jsval_to_Value(cx(), v, &single));  // an array is a list there
    if (single.getType() == Value::Type::MAP) {
      EXPECT_EQ(single, Value(row.expected));
    }
  }

  ValueMap map{{"name", Value("kept")}};
  value("({name: 'new', 'cl\\u00e9': 1, n: null, u: undefined})", &v);
  ASSERT_TRUE(jsval_to_ValueMap(cx(), v, &map));
  EXPECT_EQ(map.size(), 2u);
  EXPECT_EQ(map.at("name"), Value("kept"));  // an existing key keeps its value
  EXPECT_EQ(map.at("cl\xC3\xA9"), Value(1.0));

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
  EXPECT_EQ(ints, (ValueMapIntKey{{12, Value("a")}, {-4, Value("b")}}));
}

// A property, element or length that cannot be read (a getter that throws, a
// proxy's trap) fails the whole conversion with its error: dropped, it would
// be written as if the script had never had it.
TEST_F(Containers, AnythingThatCannotBeReadFailsTheWholeConversionWithItsError) {
  using Read = ContainerRead;
  const auto [map, ints, single, vector, strings, paths, args] = containerReads();
  evalText("function boom() { throw new Error('boom'); }"
           "function element(list, i) { Object.defineProperty(list, i, {get: boom}); return list; }");
  const char* const kRevoked = "illegal operation attempted on a revoked proxy";
  const struct {
    const char* src;
    std::vector<Read> reads;
    const char* error = "boom";
  } rows[] = {
      {"({a: 1, get b() { boom(); }, c: 3})", {map, single, args}},
      {"({a: {get b() { boom(); }}})", {map, single, args}},
      {"({list: element([1, 2], 1)})", {map, single, args}},
      {"element([1, 2], 1)", {vector, single, args}},
      {"[[element([1, 2], 0)]]", {vector, single, args}},
      {"({1: 'a', get 2() { boom(); }})", {ints}},
      {"({1: {get x() { boom(); }}})", {ints}},
      {"new Proxy({a: 1}, {get: boom})", {map, single, args}},
      {"({p: new Proxy({a: 1}, {ownKeys: boom})})", {map, single, args}},
      {"new Proxy({1: 1}, {ownKeys: boom})", {map, ints, single, args}},
      {"({p: new Proxy({a: 1}, {getOwnPropertyDescriptor: boom})})", {map, single, args}},
      {"var r = Proxy.revocable({}, {}); r.revoke(); ({p: r.proxy})", {map, single, args}, kRevoked},
      {"element(['a', 'b'], 1)", {strings, paths}},
  };
  JS::RootedValue v(cx());
  for (const auto& row : rows) {
    for (size_t i = 0; i < row.reads.size(); ++i) {
      SCOPED_TRACE(std::string(row.src) + " read " + std::to_string(i));
      value(row.src, &v);
      EXPECT_FALSE(row.reads[i](cx(), v));
      EXPECT_EQ(takeError(), row.error);
    }
  }
}

// A value a property list cannot hold as itself fails the whole conversion
// with the path to it, raised: stored as something else (a Map as an empty
// map, a BigInt left out) a save would read back as another.
TEST_F(Containers, ValuesAPropertyListCannotHoldFailTheConversionWithThePathToThem) {
  using Read = ContainerRead;
  [[maybe_unused]] const auto [map, ints, single, vector, strings, paths, args] = containerReads();
  const struct {
    const char* src;
    std::vector<Read> reads;
    const char* error;  // before ", which a property list cannot hold"
  } rows[] = {
      {"({coins: 12345678901234567890n})", {map, single}, "key 'coins' holds a BigInt"},
      {"({inventory: {potions: new Map([['red', 2]])}})", {map, single},
       "key 'inventory.potions' holds a Map object"},
      {"({visited: new Set(['town'])})", {map, single}, "key 'visited' holds a Set object"},
      {"({saved: new Date(0)})", {map, single}, "key 'saved' holds a Date object"},
      {"({onDone: function () {}})", {map, single}, "key 'onDone' holds a function"},
      {"({id: Symbol('x')})", {map, single}, "key 'id' holds a Symbol"},
      {"({bag: ['lamp', /key/]})", {map, single}, "element 'bag[1]' holds a RegExp object"},
      {"({slots: [{gold: 1}, {at: new Date(0)}]})", {map, single}, "key 'slots[1].at' holds a Date object"},
      {"({pixels: new Uint8Array(2)})", {map, single}, "key 'pixels' holds a Uint8Array object"},
      {"({buffer: new ArrayBuffer(1)})", {map, single}, "key 'buffer' holds an ArrayBuffer object"},
      {"({later: Promise.resolve(1)})", {map, single}, "key 'later' holds a Promise object"},
      {"({failed: new Error('x')})", {map, single}, "key 'failed' holds an Error object"},
      {"({n: new Number(1), s: 'fine'})", {map, single}, "key 'n' holds a Number object"},
      {"({kept: new WeakMap()})", {map, single}, "key 'kept' holds a WeakMap object"},
      {"({given: (function () { return arguments; })(1)})", {map, single},
       "key 'given' holds an Arguments object"},
      {"({hidden: new Proxy(new Map(), {})})", {map, single}, "key 'hidden' holds a Map object"},
      {"({call: new Proxy(function () {}, {})})", {map, single}, "key 'call' holds a function"},
      {"({'a\\nb': 1n})", {map, single}, "key 'a\\nb' holds a BigInt"},
      {"({3: {saved: new Date(0)}})", {ints}, "key '3.saved' holds a Date object"},
      {"[1, [2, 3n]]", {vector, single}, "element '[1][1]' holds a BigInt"},
      {"({coins: 1n})", {args}, "key '[0].coins' holds a BigInt"},
      {"7n", {single}, "the value given is a BigInt"},
      {"7n", {args}, "element '[0]' holds a BigInt"},
      {"new Map()", {map, ints, single}, "the value given is a Map object"},
      {"(function () {})", {map, single}, "the value given is a function"},
  };
  JS::RootedValue v(cx());
  for (const auto& row : rows) {
    for (size_t i = 0; i < row.reads.size(); ++i) {
      SCOPED_TRACE(std::string(row.src) + " read " + std::to_string(i));
      value(row.src, &v);
      EXPECT_FALSE(row.reads[i](cx(), v));
      EXPECT_EQ(takeError(), std::string(row.error) + ", which a property list cannot hold");
    }
  }
}

// A list costs what it holds, not its length: a list keyed by a large id
// converts at once. Past a few thousand only the indices it holds are read,
// in order, and each run of holes once, so holes are left out, or fail the
// list at the first, as when every index is read.
TEST_F(Containers, ListsCostWhatTheyHoldNotTheirLength) {
  evalText("function sparse(pairs) { var a = []; pairs.forEach(function (p) { a[p[0]] = p[1]; }); return a; }"
           "function dense(n) { return Array.from({length: n}, function (_, i) { return 'e' + i; }); }");
  const auto values = [](std::initializer_list<const char*> texts) {
    ValueVector out;
    for (const char* t : texts) out.push_back(Value(t));
    return out;
  };
  const struct {
    const char* src;
    ValueVector expected;
  } lists[] = {
      {"sparse([[4294967294, 'owned']])", values({"owned"})},
      {"sparse([[9000, 'c'], [2, 'a'], [5000, 'b']])", values({"a", "b", "c"})},
      {"Object.defineProperty(sparse([[4294967294, 'z']]), 7000, {value: 'hidden', enumerable: false})",
       values({"hidden", "z"})},
      {"new Proxy(sparse([[4294967294, 'z'], [1, 'y']]), {})", values({"y", "z"})},
      {"var order = []; Object.defineProperty(sparse([[4294967294, 'z']]), 1e6,"
       "  {get: function () { order.push('read'); return 'got'; }})",
       values({"got", "z"})},
      {"sparse([[0, null], [4294967294, undefined], [5000, 'kept']])", values({"kept"})},
  };
  JS::RootedValue v(cx());
  for (const auto& row : lists) {
    SCOPED_TRACE(row.src);
    value(row.src, &v);
    Value out;
    ASSERT_TRUE(jsval_to_Value(cx(), v, &out));
    EXPECT_EQ(out, Value(row.expected));
    if (js::IsProxy(&v.toObject())) continue;  // lists of strings are arrays only
    // A list of strings holds nothing else: a hole (or the null) at 0 refuses it.
    std::vector<std::string> paths;
    if (!jsval_to_string_vector(cx(), v, &paths)) {
      EXPECT_EQ(takeError(), "Error processing arguments: element 0 of the list is not a string");
      continue;
    }
    EXPECT_EQ(paths.size(), row.expected.size());
  }
  // Read as a value; as strings the list was refused at its hole before it.
  EXPECT_EQ(evalText("order.join()"), "read");

  // Held whole past the edge, in order.
  value("dense(10000)", &v);
  std::vector<std::string> texts;
  ASSERT_TRUE(jsval_to_vector_of_string(cx(), v, &texts));
  ASSERT_EQ(texts.size(), 10000u);
  EXPECT_EQ(texts[9999], "e9999");
  // A hole fails a list of strings or points at once, after what came before it.
  texts.clear();
  value("sparse([[0, 'a'], [4294967294, 'b']])", &v);
  EXPECT_FALSE(jsval_to_vector_of_string(cx(), v, &texts));
  EXPECT_EQ(takeError(), "not supported type in array");
  EXPECT_EQ(texts, std::vector<std::string>{"a"});
  for (const char* points : {"sparse([[0, {x: 1, y: 2}], [8000, {x: 3, y: 4}]])",
                             "sparse([[8000, {x: 3, y: 4}]])"}) {
    value(points, &v);
    cocos2d::Vec2* read = nullptr;
    int count = -1;
    EXPECT_FALSE(jsval_to_Point_array(cx(), v, &read, &count)) << points;
    EXPECT_EQ(count, -1);
  }
  value("Array.from({length: 5000}, function (_, i) { return {x: i, y: -i}; })", &v);
  cocos2d::Vec2* read = nullptr;
  int count = 0;
  ASSERT_TRUE(jsval_to_Point_array(cx(), v, &read, &count));
  EXPECT_EQ(count, 5000);
  EXPECT_EQ(read[4999], cocos2d::Vec2(4999, -4999));
  delete[] read;
}

// The end's stop falling due, as the watcher makes it, from script, which
// goes on; cleared when the scope ends.
bool stopNow(JSContext*, unsigned argc, JS::Value* vp) {
  mv::gEndDue = true;
  JS::CallArgsFromVp(argc, vp).rval().setUndefined();
  return true;
}

struct StopClearedAfter {
  ~StopClearedAfter() {
    mv::gEndDue = false;
    jsb_end_stopped_script = false;
  }
};

// A long conversion asks for the end's stop as it goes: once a getter early
// in a list or map of 20,000 sets it, the conversion ends a few thousand
// reads later, with nothing pending, rather than reading the rest.
TEST_F(Containers, LongConversionsEndSoonAfterTheEndsStop) {
  {
    JS::RootedObject g(cx(), global());
    ASSERT_TRUE(JS_DefineFunction(cx(), g, "stopNow", stopNow, 0, 0));
  }
  // n properties under key(i), each a getter counting its reads; the tenth stops.
  evalText("var reads = 0;"
           "function counted(o, n, key) {"
           "  for (var i = 0; i < n; i++) Object.defineProperty(o, key(i), {enumerable: true,"
           "    get: i == 10 ? function () { stopNow(); reads++; return 's'; }"
           "                 : function () { reads++; return 's'; }});"
           "  return o;"
           "}");
  using Read = ContainerRead;
  [[maybe_unused]] const auto [map, ints, single, vector, listOfStrings, strings, one] =
      containerReads();
  const Read args = [](JSContext* cx, JS::HandleValue v) {
    // The elements of v as the arguments.
    JS::RootedObject list(cx, &v.toObject());
    JS::RootedValueVector argv(cx);
    JS::RootedValue element(cx);
    for (uint32_t i = 0; i < 20000; ++i) {
      if (!JS_GetElement(cx, list, i, &element) || !argv.append(element)) return true;
    }
    ValueVector out;
    return jsval_args_to_ValueVector(cx, argv.begin(), argv.length(), &out);
  };
  const struct {
    const char* src;
    Read read;
  } rows[] = {
      {"counted({}, 20000, function (i) { return 'k' + i; })", map},
      {"counted({}, 20000, function (i) { return i; })", ints},
      {"counted([], 20000, function (i) { return i; })", vector},
      {"({save: counted([], 20000, function (i) { return i; })})", map},
      // Many short maps count as one long one.
      {"({saves: Array.from({length: 200}, function () {"
       "  return counted({}, 200, function (k) { return 'k' + k; }); })})",
       map},
      {"counted([], 20000, function (i) { return i; })", strings},
      {"Array.from({length: 20000}, function (_, i) {"
       "  return {get x() { if (i == 10) stopNow(); reads++; return 1; }}; })",
       args},
  };
  JS::RootedValue v(cx());
  for (const auto& row : rows) {
    SCOPED_TRACE(row.src);
    value(row.src, &v);
    evalText("reads = 0");
    bool ok;
    {
      StopClearedAfter cleared;
      ok = row.read(cx(), v);
      EXPECT_FALSE(JS_IsExceptionPending(cx()));
    }
    EXPECT_FALSE(ok);
    const int reads = std::stoi(evalText("reads"));
    EXPECT_GT(reads, 10);
    EXPECT_LT(reads, 10000);
  }

  // Engine to script: no script runs there, so the stop is set before.
  ValueVector items(20000, Value(1));
  const Value shortLists(ValueVector(200, Value(ValueVector(200, Value(1)))));
  ValueMap keyed;
  for (int i = 0; i < 20000; ++i) keyed["k" + std::to_string(i)] = Value(i);
  const std::vector<std::string> names(20000, "n");
  StopClearedAfter cleared;
  mv::gEndDue = true;
  for (const JS::Value made : {ValueVector_to_jsval(cx(), items), ValueMap_to_jsval(cx(), keyed),
                               Value_to_jsval(cx(), Value(ValueVector{Value(items)})),
                               Value_to_jsval(cx(), shortLists),
                               vector_of_string_to_jsval(cx(), names)}) {
    EXPECT_TRUE(made.isNull());
    EXPECT_FALSE(JS_IsExceptionPending(cx()));
  }
}

// A text the end's stop gave up ends the conversion to script it is part
// of at once: null, nothing pending, and no line. Neither a key left out as
// if it were no UTF-8 text, nor a map or list standing for the whole with
// nulls where its texts were.
TEST_F(Containers, AConversionToScriptWhoseTextTheStopGaveUpGivesNullAndNoLine) {
  cocos2d::FontDefinition font;
  font._fontName = "Marker Felt";
  const struct {
    const char* what;
    std::function<JS::Value()> convert;
  } rows[] = {
      {"a map's keys", [&] { return ValueMap_to_jsval(cx(), ValueMap{{"a", Value(1)}, {"b", Value(2)}}); }},
      {"a map's texts", [&] { return ValueMap_to_jsval(cx(), ValueMap{{"a", Value("x")}}); }},
      {"an int-keyed map's texts",
       [&] { return ValueMapIntKey_to_jsval(cx(), ValueMapIntKey{{1, Value("x")}}); }},
      {"a list's texts", [&] { return ValueVector_to_jsval(cx(), ValueVector{Value("x"), Value("y")}); }},
      {"the keys of a map in a list",
       [&] { return Value_to_jsval(cx(), Value(ValueVector{Value(ValueMap{{"k", Value(1)}})})); }},
      {"a list of texts", [&] { return vector_of_string_to_jsval(cx(), {"a", "b"}); }},
      {"a text value", [&] { return Value_to_jsval(cx(), Value("x")); }},
      {"a font definition's name", [&] { return FontDefinition_to_jsval(cx(), font); }},
      {"a text", [&] { return string_to_jsval(cx(), "x"); }},
      {"C text", [&] { return charptr_to_jsval(cx(), "x"); }},
      {"a long long's digits", [&] { return long_long_to_jsval(cx(), 12); }},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    testing::internal::CaptureStdout();
    JS::RootedValue made(cx());
    {
      StopClearedAfter cleared;
      mv::gEndDue = true;
      made = row.convert();
    }
    const std::string said = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(made.isNull());
    EXPECT_FALSE(JS_IsExceptionPending(cx()));
    EXPECT_EQ(said, "");
  }
}

// A map reaches script as an array object carrying each key as an own data
// property, defined rather than assigned: no setter a script put on a
// prototype runs, "__proto__" is a key like any other, and a key named by an
// index is an element. "length", the array's own, is left out with a line.
TEST_F(Containers, MapsToScriptGiveEachKeyAsAnOwnDataProperty) {
  evalText("var trapped = [];"
           "function trap(proto, key) { Object.defineProperty(proto, key, {configurable: true,"
           "  set: function (v) { trapped.push(key); }, get: function () { return 'inherited'; }}); }"
           "trap(Object.prototype, 'trap'); trap(Array.prototype, 'best'); trap(Array.prototype, '5');"
           "trap(Array.prototype, '12');"
           "function own(o) { return Object.keys(o).map(function (k) {"
           "  var d = Object.getOwnPropertyDescriptor(o, k);"
           "  return k + (d.writable && d.enumerable && d.configurable && !d.get ? '' : '?') + '='"
           "      + (Array.isArray(d.value) ? '[' + own(d.value) + ']' : String(d.value)); }).join(' '); }");
  expose(ValueMap_to_jsval(cx(), ValueMap{{"1", Value("cleared")},
                                          {"2", Value("locked")},
                                          {"best", Value(3)},
                                          {"5", Value(5)},
                                          {"trap", Value(true)},
                                          {"__proto__", Value(ValueMap{{"inner", Value(1)}})},
                                          {"constructor", Value("c")},
                                          {"", Value("empty")}}));
  EXPECT_EQ(evalText("[Array.isArray(o), Object.getPrototypeOf(o) === Array.prototype, o.length,"
                     " o.inner, trapped.length].join()"),
            "true,true,6,,0");
  EXPECT_EQ(evalText("own(o).split(' ').sort().join(' ')"),
            "1=cleared 2=locked 5=5 =empty __proto__=[inner=1] best=3 constructor=c trap=true");

  ValueMapIntKey ints{{12, Value(true)}, {-4, Value(2.5)}};
  expose(ValueMapIntKey_to_jsval(cx(), ints));
  EXPECT_EQ(evalText("o.length + ' ' + own(o) + ' ' + trapped.length"), "13 12=true -4=2.5 0");
  JS::RootedValue back(cx());
  eval("o", &back);
  ValueMapIntKey again;
  ASSERT_TRUE(jsval_to_ValueMapIntKey(cx(), back, &again));
  EXPECT_EQ(again, ints);
  evalText("['trap', 'best', '5', '12'].forEach(function (k) {"
           "  delete Object.prototype[k]; delete Array.prototype[k]; })");

  expose(ValueMap_to_jsval(cx(), ValueMap{{"3", Value("x")}}));
  EXPECT_EQ(evalText("o.length + ',' + o[3]"), "4,x");
  expose(ValueMap_to_jsval(cx(), ValueMap{{"cl\xC3\xA9", Value(1)}}));
  EXPECT_EQ(evalText("o['cl\\u00e9']"), "1");

  // What the array form cannot hold is left out, with a line naming it.
  for (const Value& length : {Value("9"), Value(9), Value("text")}) {
    testing::internal::CaptureStdout();
    expose(ValueMap_to_jsval(cx(), ValueMap{{"length", length}, {"b", Value(2)}}));
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "map given to script: key 'length' left out: the array the map comes as has a length of its own\n");
    EXPECT_EQ(evalText("o.length + ' ' + own(o)"), "0 b=2");
  }
  testing::internal::CaptureStdout();
  expose(ValueMap_to_jsval(cx(), ValueMap{{"k\xFF", Value(1)}}));
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "map given to script: key 'k\\xff' left out: it is not UTF-8 text\n");
  EXPECT_EQ(evalText("own(o)"), "");
  testing::internal::CaptureStdout();
  expose(ValueMap_to_jsval(cx(), ValueMap{{"m", Value(ValueMap{{"length", Value(1)}})}}));
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "map given to script: key 'length' left out: the array the map comes as has a length of its own\n");
  EXPECT_EQ(evalText("own(o)"), "m=[]");
}

// A map that came to script as an array goes back as a map, nested ones
// too, whatever the script added to it; a list stays a list. Read back as a
// list of its elements, a save loaded and written again would lose every
// nested map's keys.
TEST_F(Containers, AMapGivenToScriptComesBackAsAMap) {
  const Value save(ValueMap{
      {"1", Value("cleared")},
      {"slots", Value(ValueMap{{"0", Value("empty")}, {"1", Value(ValueMap{{"name", Value("Ann")}})}})},
      {"options", Value(ValueMap{{"music", Value(true)}})},
      {"empty", Value(ValueMap{})},
      {"list", Value(ValueVector{Value(1.0), Value(ValueMap{{"a", Value(2.0)}})})},
      {"byId", Value(ValueMapIntKey{{7, Value("seven")}})},
  });
  expose(Value_to_jsval(cx(), save));
  EXPECT_EQ(evalText("JSON.stringify(o) + ' ' + Object.keys(o.options)"), "[null,\"cleared\"] music");
  JS::RootedValue back(cx());
  eval("o.best = 4; o.slots[2] = {name: 'Bo'}; o.list.push(3); o", &back);
  Value again;
  ASSERT_TRUE(jsval_to_Value(cx(), back, &again));
  ValueMap expected = save.asValueMap();
  expected["best"] = Value(4.0);
  expected["slots"].asValueMap()["2"] = Value(ValueMap{{"name", Value("Bo")}});
  expected["list"].asValueVector().push_back(Value(3.0));
  expected["byId"] = Value(ValueMap{{"7", Value("seven")}});  // int keys come back as their text
  EXPECT_EQ(again, Value(expected));
  ValueMap top;
  ASSERT_TRUE(jsval_to_ValueMap(cx(), back, &top));
  EXPECT_EQ(Value(top), Value(expected));
  // A copy the script made is what it is: an array copy a list, an object a map.
  eval("[o.slots.slice(), Object.assign({}, o.slots)]", &back);
  ASSERT_TRUE(jsval_to_Value(cx(), back, &again));
  EXPECT_EQ(again, Value(ValueVector{Value(ValueVector{Value("empty"), Value(ValueMap{{"name", Value("Ann")}}),
                                                       Value(ValueMap{{"name", Value("Bo")}})}),
                                     Value(ValueMap{{"0", Value("empty")}, {"1", Value(ValueMap{{"name", Value("Ann")}})},
                                                    {"2", Value(ValueMap{{"name", Value("Bo")}})}})}));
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
