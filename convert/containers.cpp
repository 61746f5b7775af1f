// Engine value containers: cocos2d::Value, its maps and vectors, string vectors.
#include <js/Array.h>
#include <js/CallAndConstruct.h>
#include <js/Object.h>
#include <js/Proxy.h>
#include <js/String.h>
#include <js/Symbol.h>
#include <jsfriendapi.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <new>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "convert/array_elements.h"
#include "convert/object_fields.h"
#include "convert/conversions.h"
#include "convert/traits.h"
#include "host/conversion_end.h"
#include "host/report.h"
#include "host/text.h"
#include "Log.h"
#include "shown.h"

using cocos2d::Value;
using cocos2d::ValueMap;
using cocos2d::ValueMapIntKey;
using cocos2d::ValueVector;

namespace {

// The mark of an array a map came to script as (a key of its own that is no
// key of the map: a symbol, neither enumerable nor removable): read back,
// such an array is a map again, so a save loaded, changed and written back
// keeps its nested maps instead of becoming lists of their elements. A
// registered symbol, so each runtime finds its own without keeping it;
// looked up once a conversion.
class MapMark {
 public:
  explicit MapMark(JSContext* cx) : _id(cx) {}

  // False, with the engine's error pending, when it cannot be made.
  bool found(JSContext* cx) {
    if (!_id.get().isVoid()) return true;
    JS::RootedString name(cx, JS_AtomizeString(cx, "marrowvale.map"));
    JS::Symbol* symbol = name ? JS::GetSymbolFor(cx, name) : nullptr;
    if (!symbol) return false;
    _id = JS::PropertyKey::Symbol(symbol);
    return true;
  }
  bool on(JSContext* cx, JS::HandleObject arr, bool* marked) {
    return found(cx) && JS_HasOwnPropertyById(cx, arr, _id, marked);
  }
  bool put(JSContext* cx, JS::HandleObject arr) {
    return found(cx) &&
           JS_DefinePropertyById(cx, arr, _id, JS::TrueHandleValue, JSPROP_READONLY | JSPROP_PERMANENT);
  }

 private:
  JS::RootedId _id;
};

// --- script to native

// One conversion from script. Every failure fails it whole: a structure
// that contains itself (the objects on the path being read catch it before
// the depth limit would) or one nested too deep (malformed, nothing
// pending), a value a property list cannot hold as itself (raised with the
// path to it), and anything that cannot be read (a getter or a proxy's trap
// that throws, its exception left pending; nothing pending once the end's
// stop is due). Dropped, or written as something else, what could not be
// read would be stored as if the script had never had it.
class ReadGuard {
 public:
  explicit ReadGuard(JSContext* cx, jsb::LoneSurrogates lone = jsb::LoneSurrogates::Replaced)
      : _path(cx), _mark(cx), _lone(lone) {}

  // False when obj is already on the path or the path is too deep (the
  // structure is malformed), or the path cannot grow (memory).
  bool enter(JS::HandleObject obj) {
    if (_path.length() >= static_cast<size_t>(kJsbMaxValueDepth)) return malformed();
    for (JSObject* o : _path)
      if (o == obj) return malformed();
    return _path.append(obj);
  }
  void leave() { _path.popBack(); }
  // The text of every key and string read.
  bool text(JSContext* cx, JS::HandleString str, std::string* out) const {
    return jsb_string_to_utf8(cx, str, out, _lone);
  }
  // Asked at each key and element of the conversion, at every depth.
  mv::EndPoll& poll() { return _poll; }

  enum class Shape { List, Map };
  // What an object converts to: an array (a proxy of one too) a list, but
  // for one marked as a map; a plain object, a class's instance or a proxy
  // of one a map. Anything else (a function, a Map, a Set, a Date, a typed
  // array, a boxed number, an engine object, ...) is refused: as a map of
  // its own properties it would be written as something it never was.
  bool shapeOf(JSContext* cx, JS::HandleObject obj, Shape* shape) {
    if (JS::IsCallable(obj)) return refuse("a function");
    bool array = false;
    if (!JS::IsArray(cx, obj, &array)) return false;
    if (array) {
      bool marked = false;
      if (!_mark.on(cx, obj, &marked)) return false;
      *shape = marked ? Shape::Map : Shape::List;
      return true;
    }
    JS::RootedObject inner(cx, obj);
    while (js::IsProxy(inner) && js::GetProxyTargetObject(inner)) inner = js::GetProxyTargetObject(inner);
    js::ESClass cls;
    if (!JS::GetBuiltinClass(cx, inner, &cls)) return false;
    if (cls != js::ESClass::Object) return refuse(objectOfClass(JS::GetClass(inner)->name));
    *shape = Shape::Map;
    return true;
  }

  // Fails the conversion for a value a property list cannot hold; `what`
  // names it ("a BigInt"). Always false.
  bool refuse(std::string what) {
    _refused = std::move(what);
    return false;
  }
  // While a refusal unwinds, each container adds the step to it. Always false.
  bool onPath(const std::string& key) { return addStep(key, false); }
  bool onPath(int key) { return !_refused.empty() && addStep(std::to_string(key), false); }
  bool onPath(uint32_t index) { return !_refused.empty() && addStep(std::to_string(index), true); }
  // How the conversion that failed ended; raises the refusal, when it
  // failed for one.
  jsb::Conv failed(JSContext* cx) const {
    raise(cx);
    return _malformed ? jsb::Conv::Malformed : jsb::Conv::Fail;
  }

 private:
  struct Step {
    std::string text;
    bool index;
  };

  // The value given is itself of no kind the conversion takes: a refusal,
  // which a native of several signatures replaces with its count message.
  // One held inside a map or list the conversion took is not: its path
  // stays the call's error, as for a single signature.
  void raise(JSContext* cx) const {
    if (_refused.empty()) return;
    std::string path;
    for (auto step = _steps.rbegin(); step != _steps.rend(); ++step) {
      if (step->index) path += "[" + step->text + "]";
      else path += (path.empty() ? "" : ".") + step->text;
    }
    constexpr char kCannot[] = ", which a property list cannot hold";
    if (_steps.empty()) {
      jsb::raiseRefusal(cx, "the value given is %s%s", _refused.c_str(), kCannot);
      return;
    }
    const std::string message = std::string(_steps.front().index ? "element" : "key") + " '" +
                                mv::shownText(path) + "' holds " + _refused + kCannot;
    JS_ReportErrorUTF8(cx, "%s", message.c_str());
  }

  static std::string objectOfClass(const char* name) {
    // "an Error", "an ArrayBuffer", but "a Uint8Array".
    const bool vowel = name[0] && std::string_view("AEIOaeio").find(name[0]) != std::string_view::npos;
    return std::string(vowel ? "an " : "a ") + name + " object";
  }
  bool malformed() {
    _malformed = true;
    return false;
  }
  bool addStep(const std::string& text, bool index) {
    if (!_refused.empty()) _steps.push_back(Step{text, index});
    return false;
  }

  JS::RootedObjectVector _path;
  MapMark _mark;
  jsb::LoneSurrogates _lone;
  mv::EndPoll _poll;
  std::string _refused;     // what the refused value is, once one is met
  std::vector<Step> _steps;  // the path to it, innermost first
  bool _malformed = false;   // met itself, or nested too deep
};

// Converts one value by the container rule into *out, *made telling whether
// a value came out (null and undefined give none). False fails the whole
// conversion.
bool readValue(JSContext* cx, ReadGuard& guard, JS::HandleValue v, Value* out, bool* made);

bool readVector(JSContext* cx, ReadGuard& guard, JS::HandleObject arr, ValueVector* out) {
  if (!guard.enter(arr)) return false;
  uint32_t length = 0;
  if (!JS::GetArrayLength(cx, arr, &length)) return false;
  const auto readElement = [&](uint32_t i, JS::HandleValue element) {
    Value item;
    bool made = false;
    if (!readValue(cx, guard, element, &item, &made)) return guard.onPath(i);
    if (made) out->push_back(std::move(item));
    return true;
  };
  const bool read = jsb::forEachElement(cx, arr, length, guard.poll(), readElement);
  if (!read) return false;
  guard.leave();
  return true;
}

// The key of a property of a string-keyed map: every own enumerable property
// is one, a property named by an index under its decimal text. 1 use it, 0
// skip it (a symbol), -1 fail.
int stringKey(JSContext* cx, const ReadGuard& guard, JS::HandleId id, std::string* key) {
  if (id.isInt()) {
    *key = std::to_string(id.toInt());
    return 1;
  }
  if (!id.isString()) return 0;
  JS::RootedString name(cx, id.toString());
  return guard.text(cx, name, key) ? 1 : -1;
}

// Only the whole text an int key is written as: optional "-", no leading
// zeros ("12\0x" is no key).
bool parseIntKey(std::string_view s, int* out) {
  bool negative = !s.empty() && s.front() == '-';
  if (negative) s.remove_prefix(1);
  if (s.empty() || (s.front() == '0' && (s.size() > 1 || negative))) return false;
  long long value = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
    if (value > static_cast<long long>(INT_MAX) + 1) return false;
  }
  if (negative) value = -value;
  if (value < INT_MIN || value > INT_MAX) return false;
  *out = static_cast<int>(value);
  return true;
}

// The key of an int-keyed map: properties named by an int's decimal text;
// others are no key of it and are not read.
int intKey(JSContext* cx, const ReadGuard&, JS::HandleId id, int* key) {
  if (id.isInt()) {
    *key = id.toInt();
    return 1;
  }
  if (!id.isString()) return 0;
  JS::RootedString name(cx, id.toString());
  std::string text;
  if (!jsb_string_to_utf8(cx, name, &text)) return -1;
  return parseIntKey(text, key) ? 1 : 0;
}

template <class Map, class KeyOf>
bool readMap(JSContext* cx, ReadGuard& guard, JS::HandleObject obj, Map* out, KeyOf keyOf) {
  if (!guard.enter(obj)) return false;
  JS::Rooted<JS::IdVector> ids(cx, JS::IdVector(cx));
  if (!JS_Enumerate(cx, obj, &ids)) return false;
  JS::RootedId id(cx);
  JS::RootedValue value(cx);
  for (size_t i = 0; i < ids.length(); ++i) {
    if (guard.poll().due()) return false;
    id = ids[i];
    typename Map::key_type key{};
    int use = keyOf(cx, guard, id, &key);
    if (use < 0) return false;
    if (use == 0) continue;
    if (!JS_GetPropertyById(cx, obj, id, &value)) return false;
    Value item;
    bool made = false;
    if (!readValue(cx, guard, value, &item, &made)) return guard.onPath(key);
    if (made) out->insert({std::move(key), std::move(item)});
  }
  guard.leave();
  return true;
}

bool readValue(JSContext* cx, ReadGuard& guard, JS::HandleValue v, Value* out, bool* made) {
  *made = false;
  if (v.isObject()) {
    JS::RootedObject obj(cx, &v.toObject());
    ReadGuard::Shape shape;
    if (!guard.shapeOf(cx, obj, &shape)) return false;
    if (shape == ReadGuard::Shape::List) {
      ValueVector vec;
      if (!readVector(cx, guard, obj, &vec)) return false;
      *out = Value(std::move(vec));
    } else {
      ValueMap map;
      if (!readMap(cx, guard, obj, &map, stringKey)) return false;
      *out = Value(std::move(map));
    }
  } else if (v.isString()) {
    JS::RootedString str(cx, v.toString());
    std::string text;
    if (!guard.text(cx, str, &text)) return false;
    *out = Value(std::move(text));
  } else if (v.isNumber()) {
    *out = Value(v.toNumber());
  } else if (v.isBoolean()) {
    *out = Value(v.toBoolean());
  } else if (v.isBigInt()) {
    return guard.refuse("a BigInt");
  } else if (v.isSymbol()) {
    return guard.refuse("a Symbol");
  } else {
    return true;
  }
  *made = true;
  return true;
}

// Runs one conversion from script, body(guard); a refusal is raised, an
// allocation failure reported.
template <class F>
jsb::Conv guarded(JSContext* cx, jsb::LoneSurrogates lone, F&& body) {
  try {
    ReadGuard guard(cx, lone);
    return body(guard) ? jsb::Conv::Ok : guard.failed(cx);
  } catch (const std::bad_alloc&) {
    JS_ReportOutOfMemory(cx);
    return jsb::Conv::Fail;
  }
}

// The conversions that read no nested values: an allocation failure reported.
template <class F>
bool guarded(JSContext* cx, F&& body) {
  try {
    return body();
  } catch (const std::bad_alloc&) {
    JS_ReportOutOfMemory(cx);
    return false;
  }
}

template <class Map, class KeyOf>
jsb::Conv toMap(JSContext* cx, JS::HandleValue v, Map* out, KeyOf keyOf,
                jsb::LoneSurrogates lone = jsb::LoneSurrogates::Replaced) {
  if (v.isNullOrUndefined()) return jsb::Conv::Ok;
  if (!v.isObject()) return jsb::Conv::Fail;
  return guarded(cx, lone, [&](ReadGuard& guard) {
    JS::RootedObject obj(cx, &v.toObject());
    // A list given whole is read as a map of its elements.
    ReadGuard::Shape shape;
    return guard.shapeOf(cx, obj, &shape) && readMap(cx, guard, obj, out, keyOf);
  });
}

// --- native to script

// What one conversion to script keeps across its maps and lists.
struct Writing {
  explicit Writing(JSContext* cx) : mark(cx) {}
  MapMark mark;
  mv::EndPoll poll;  // asked at each key and element, at every depth
};

bool writeValue(JSContext* cx, Writing& w, const Value& v, int depth, JS::MutableHandleValue out);

// A text value, null when it is not UTF-8, and the conversion goes on. A
// text the end's stop gave up, or memory failed, ends the conversion:
// false. So does a key's (defineKeyed).
bool writeString(JSContext* cx, const std::string& s, JS::MutableHandleValue out) {
  const jsb::MadeString str = jsb_utf8_to_string(cx, s);
  out.set(str.value());
  return !str.ended();
}

// An array made in one step from its gathered elements. Only a failure to
// make an element or the array (too deep, out of memory) fails it, or the
// end's stop falling due.
template <class Items, class Write>
bool writeArray(JSContext* cx, mv::EndPoll& poll, const Items& items, JS::MutableHandleValue out,
                Write write) {
  size_t length = std::min<size_t>(items.size(), UINT32_MAX);
  jsb::ArrayElements values(cx);
  if (!values.reserve(length)) return false;
  JS::RootedValue element(cx);
  for (size_t i = 0; i < length; ++i) {
    if (poll.due() || !write(items[i], &element)) return false;
    values.infallibleAppend(element);
  }
  JSObject* arr = JS::NewArrayObject(cx, values);
  if (!arr) return false;
  out.setObject(*arr);
  return true;
}

bool writeVector(JSContext* cx, Writing& w, const ValueVector& vec, int depth, JS::MutableHandleValue out) {
  if (depth > kJsbMaxValueDepth) return false;
  return writeArray(cx, w.poll, vec, out, [&](const Value& item, JS::MutableHandleValue element) {
    return writeValue(cx, w, item, depth, element);
  });
}

// A key the array a map comes as cannot carry: the line names it, and the
// rest of the map goes on.
void leaveOut(const std::string& key, const char* why) {
  cocos2d::logLine("map given to script: key '" + key + "' left out: " + why);
}

// Defines arr[key] as an own data property, the key being UTF-8 text.
// Defined, not assigned: a setter a script put on Array.prototype or
// Object.prototype never runs in its place, and "__proto__" is a key like
// any other. A key named by an index is an element (raising the length).
bool defineKeyed(JSContext* cx, JS::HandleObject arr, const std::string& key, JS::HandleValue value) {
  const jsb::MadeString made = jsb_utf8_to_string(cx, key);
  if (made.notUtf8()) {
    leaveOut(key, "it is not UTF-8 text");
    return true;
  }
  if (made.ended()) return false;
  JS::RootedString name(cx, made.string());
  JS::RootedId id(cx);
  return JS_StringToId(cx, name, &id) && JS_DefinePropertyById(cx, arr, id, value, JSPROP_ENUMERATE);
}

const std::string& keyText(const std::string& key) { return key; }
std::string keyText(int key) { return std::to_string(key); }

// A map (int keys in decimal) as a new array marked as a map.
template <class Map>
bool writeMap(JSContext* cx, Writing& w, const Map& map, int depth, JS::MutableHandleValue out) {
  if (depth > kJsbMaxValueDepth) return false;
  JS::RootedObject arr(cx, JS::NewArrayObject(cx, 0));
  if (!arr || !w.mark.put(cx, arr)) return false;
  JS::RootedValue value(cx);
  for (const auto& [key, item] : map) {
    if (w.poll.due()) return false;
    const std::string& text = keyText(key);
    // The array's own length, which no key can stand for.
    if (text == "length") {
      leaveOut(text, "the array the map comes as has a length of its own");
      continue;
    }
    if (!writeValue(cx, w, item, depth, &value)) return false;
    if (!defineKeyed(cx, arr, text, value)) return false;
  }
  out.setObject(*arr);
  return true;
}

// False only when the conversion must give null: too deep, the engine ran
// out of memory (its report pending), or the end's stop fell due.
bool writeValue(JSContext* cx, Writing& w, const Value& v, int depth, JS::MutableHandleValue out) {
  switch (v.getType()) {
    case Value::Type::INTEGER: out.setInt32(v.asInt()); return true;
    // Not a type the engine's plists make; converted as the unsigned number it is.
    case Value::Type::UNSIGNED: out.set(unsigned_int_to_jsval(cx, v.asUnsignedInt())); return true;
    case Value::Type::FLOAT:
    case Value::Type::DOUBLE: out.set(jsb_double_value(v.asDouble())); return true;
    case Value::Type::BOOLEAN: out.setBoolean(v.asBool()); return true;
    case Value::Type::STRING: return writeString(cx, v.asString(), out);
    case Value::Type::VECTOR: return writeVector(cx, w, v.asValueVector(), depth + 1, out);
    case Value::Type::MAP: return writeMap(cx, w, v.asValueMap(), depth + 1, out);
    case Value::Type::INT_KEY_MAP: return writeMap(cx, w, v.asIntKeyMap(), depth + 1, out);
    case Value::Type::NONE:
    case Value::Type::BYTE: out.setUndefined(); return true;
  }
  out.setUndefined();
  return true;
}

// Runs one conversion to script: null when it cannot be made.
template <class F>
JS::Value written(JSContext* cx, F&& body) {
  JS::RootedValue out(cx);
  Writing w(cx);
  try {
    if (!body(w, &out)) return JS::NullValue();
  } catch (const std::bad_alloc&) {
    JS_ReportOutOfMemory(cx);
    return JS::NullValue();
  }
  return out;
}

}  // namespace

// --- script to native

namespace jsb {

Conv loadValue(JSContext* cx, JS::HandleValue v, Value* out) {
  return guarded(cx, LoneSurrogates::Replaced, [&](ReadGuard& guard) {
    Value item;
    bool made = false;
    if (!readValue(cx, guard, v, &item, &made)) return false;
    if (made) *out = std::move(item);
    return true;
  });
}

Conv loadValueMap(JSContext* cx, JS::HandleValue v, ValueMap* out) {
  return toMap(cx, v, out, stringKey);
}

Conv loadKeptValueMap(JSContext* cx, JS::HandleValue v, ValueMap* out) {
  return toMap(cx, v, out, stringKey, LoneSurrogates::Kept);
}

Conv loadValueMapIntKey(JSContext* cx, JS::HandleValue v, ValueMapIntKey* out) {
  return toMap(cx, v, out, intKey);
}

Conv loadValueVector(JSContext* cx, JS::HandleValue v, ValueVector* out) {
  if (!v.isObject()) return Conv::Fail;
  JS::RootedObject obj(cx, &v.toObject());
  bool array = false;
  if (!JS::IsArrayObject(cx, obj, &array) || !array) return Conv::Fail;
  return guarded(cx, LoneSurrogates::Replaced, [&](ReadGuard& guard) {
    return readVector(cx, guard, obj, out);
  });
}

}  // namespace jsb

bool jsval_to_Value(JSContext* cx, JS::HandleValue v, Value* out) {
  return jsb::loadValue(cx, v, out) == jsb::Conv::Ok;
}

bool jsval_to_ValueMap(JSContext* cx, JS::HandleValue v, ValueMap* out) {
  return jsb::loadValueMap(cx, v, out) == jsb::Conv::Ok;
}

bool jsval_to_ValueMapIntKey(JSContext* cx, JS::HandleValue v, ValueMapIntKey* out) {
  return jsb::loadValueMapIntKey(cx, v, out) == jsb::Conv::Ok;
}

bool jsval_to_ValueVector(JSContext* cx, JS::HandleValue v, ValueVector* out) {
  return jsb::loadValueVector(cx, v, out) == jsb::Conv::Ok;
}

bool jsval_args_to_ValueVector(JSContext* cx, const JS::Value* argv, unsigned argc, ValueVector* out) {
  return guarded(cx, jsb::LoneSurrogates::Replaced, [&](ReadGuard& guard) {
    JS::RootedValue arg(cx);
    for (unsigned i = 0; i < argc; ++i) {
      if (guard.poll().due()) return false;
      arg = argv[i];
      Value item;
      bool made = false;
      if (!readValue(cx, guard, arg, &item, &made)) return guard.onPath(uint32_t{i});
      if (made) out->push_back(std::move(item));
    }
    return true;
  }) == jsb::Conv::Ok;
}

namespace {

// The strings of an array, in order. Any other element fails the whole read,
// refused as refuse(i) says; an element or length that cannot be read fails
// it with its error.
template <class Refuse>
bool readStrings(JSContext* cx, JS::HandleObject arr, std::vector<std::string>* out, Refuse&& refuse) {
  return guarded(cx, [&] {
    uint32_t length = 0;
    if (!JS::GetArrayLength(cx, arr, &length)) return false;
    JS::RootedString str(cx);
    return jsb::forEachElement(cx, arr, length, [&](uint32_t i, JS::HandleValue element) {
      if (!element.isString()) {
        refuse(i);
        return false;
      }
      str = element.toString();
      std::string text;
      if (!jsb_string_to_utf8(cx, str, &text)) return false;
      out->push_back(std::move(text));
      return true;
    });
  });
}

}  // namespace

bool jsval_to_vector_of_string(JSContext* cx, JS::HandleValue v, std::vector<std::string>* out) {
  if (!v.isObject()) return false;
  JS::RootedObject arr(cx, &v.toObject());
  bool array = false;
  if (!JS::IsArrayObject(cx, arr, &array) || !array) return false;
  return readStrings(cx, arr, out, [&](uint32_t) { jsb::raiseRefusal(cx, "not supported type in array"); });
}

bool jsval_to_string_vector(JSContext* cx, JS::HandleValue v, std::vector<std::string>* out) {
  JS::RootedObject arr(cx);
  // Each refusal is raised first: the logged form then writes only its lines.
  if (!JS_ValueToObject(cx, v, &arr)) return false;
  if (!arr) {
    jsb::raiseRefusal(cx, "Error converting value to object");
    JSB_REPORT_LOGGED(cx, "jsval_to_string_vector", "%s", "Error converting value to object");
    return false;
  }
  bool array = false;
  if (!JS::IsArrayObject(cx, arr, &array)) return false;
  if (!array) {
    jsb::raiseRefusal(cx, "Object must be an array");
    JSB_REPORT_LOGGED(cx, "jsval_to_string_vector", "%s", "Object must be an array");
    return false;
  }
  // A list of paths short of what the script gave would search elsewhere:
  // a value that is no string refuses it, named in the native's report.
  return readStrings(cx, arr, out, [&](uint32_t i) {
    jsb::raiseUnlisted(cx, jsb::ListedAt::ListElement, i, false, "string");
  });
}

// --- native to script

JS::Value Value_to_jsval(JSContext* cx, const Value& v) {
  if (v.getType() == Value::Type::NONE || v.getType() == Value::Type::BYTE) return JS::NullValue();
  return written(cx, [&](Writing& w, JS::MutableHandleValue out) {
    return writeValue(cx, w, v, 0, out);
  });
}

JS::Value ValueMap_to_jsval(JSContext* cx, const ValueMap& v) {
  return written(cx, [&](Writing& w, JS::MutableHandleValue out) {
    return writeMap(cx, w, v, 1, out);
  });
}

JS::Value ValueMapIntKey_to_jsval(JSContext* cx, const ValueMapIntKey& v) {
  return written(cx, [&](Writing& w, JS::MutableHandleValue out) {
    return writeMap(cx, w, v, 1, out);
  });
}

JS::Value ValueVector_to_jsval(JSContext* cx, const ValueVector& v) {
  return written(cx, [&](Writing& w, JS::MutableHandleValue out) {
    return writeVector(cx, w, v, 1, out);
  });
}

JS::Value vector_of_string_to_jsval(JSContext* cx, const std::vector<std::string>& v) {
  return written(cx, [&](Writing& w, JS::MutableHandleValue out) {
    return writeArray(cx, w.poll, v, out, [&](const std::string& item, JS::MutableHandleValue element) {
      return writeString(cx, item, element);
    });
  });
}
