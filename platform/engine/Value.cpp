/*
 * Implements a tagged value: _type says which member of _field is in use. Scalars sit in the field
 * itself, while strings and containers are heap objects owned by one Value. Copying clones the
 * heap object, moving hands its pointer over and leaves the source NONE, and clear frees it.
 * Numeric conversions mostly meet in asDouble and are then saturated to the target type. The
 * non-const container getters may change what the value holds, while the const ones only look.
 */
#include "Value.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>

namespace cocos2d {

const Value Value::Null;

namespace {

// Our choice for double to integer: truncation toward zero, saturated at the
// type's limits, NaN gives 0.
template <class I>
I saturate(double d) {
  // Has to come first: NaN would fail both limit tests below and reach the cast, which is
  // undefined for it.
  if (std::isnan(d)) return 0;
  // Testing the limits inclusively leaves only values strictly between them for the cast. For int,
  // 3e9 gives 2147483647 and -2.9 gives -2.
  if (d <= static_cast<double>(std::numeric_limits<I>::min())) return std::numeric_limits<I>::min();
  if (d >= static_cast<double>(std::numeric_limits<I>::max())) return std::numeric_limits<I>::max();
  return static_cast<I>(d);
}

// Shortest text that reads back as the same number.
template <class F>
std::string numberText(F v) {
  // The shortest form of a float or double is far below 64 characters, so the buffer cannot run
  // out. to_chars writes no terminator, hence the string is built from the end pointer.
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof(buf), v);
  return std::string(buf, res.ptr);
}

// Reads the leading number and ignores the rest: "12abc" gives 12, and text without a number gives
// 0.
double parseDouble(const std::string& s) { return std::strtod(s.c_str(), nullptr); }

// The const getters return references to these when the type does not match, so they must outlive
// the call.
const ValueVector kEmptyVector;
const ValueMap kEmptyMap;
const ValueMapIntKey kEmptyIntKeyMap;

}  // namespace

Value::Value(unsigned char v) : _type(Type::BYTE) { _field.byteVal = v; }
Value::Value(int v) : _type(Type::INTEGER) { _field.intVal = v; }
Value::Value(unsigned int v) : _type(Type::UNSIGNED) { _field.unsignedVal = v; }
Value::Value(float v) : _type(Type::FLOAT) { _field.floatVal = v; }
Value::Value(double v) : _type(Type::DOUBLE) { _field.doubleVal = v; }
Value::Value(bool v) : _type(Type::BOOLEAN) { _field.boolVal = v; }
// Without this overload a string literal would convert to bool. Null gives an empty STRING, not
// NONE.
Value::Value(const char* v) : Value(std::string(v ? v : "")) {}
Value::Value(const std::string& v) : _type(Type::STRING) { _field.strVal = new std::string(v); }
Value::Value(std::string&& v) : _type(Type::STRING) { _field.strVal = new std::string(std::move(v)); }
Value::Value(const ValueVector& v) : _type(Type::VECTOR) { _field.vectorVal = new ValueVector(v); }
Value::Value(ValueVector&& v) : _type(Type::VECTOR) { _field.vectorVal = new ValueVector(std::move(v)); }
Value::Value(const ValueMap& v) : _type(Type::MAP) { _field.mapVal = new ValueMap(v); }
Value::Value(ValueMap&& v) : _type(Type::MAP) { _field.mapVal = new ValueMap(std::move(v)); }
Value::Value(const ValueMapIntKey& v) : _type(Type::INT_KEY_MAP) { _field.intKeyMapVal = new ValueMapIntKey(v); }
Value::Value(ValueMapIntKey&& v) : _type(Type::INT_KEY_MAP) {
  _field.intKeyMapVal = new ValueMapIntKey(std::move(v));
}

Value::Value(const Value& other) { copyFrom(other); }

Value::Value(Value&& other) noexcept : _field(other._field), _type(other._type) {
  // If the source kept its pointer, both destructors would delete the same heap object.
  other._type = Type::NONE;
  other._field = Field{};
}

Value::~Value() { clear(); }

Value& Value::operator=(const Value& other) {
  if (this != &other) {
    // Copying first means a failed allocation leaves this value unchanged. It also allows other to
    // be an element of this value's own container, which the move below destroys only after the
    // copy is made.
    Value copy(other);
    *this = std::move(copy);
  }
  return *this;
}

Value& Value::operator=(Value&& other) noexcept {
  if (this != &other) {
    clear();
    _field = other._field;
    _type = other._type;
    other._type = Type::NONE;
    other._field = Field{};
  }
  return *this;
}

// Frees nothing, so it may only run on a value that owns no heap object, as in the copy
// constructor. Container elements are Values themselves, so nested containers are cloned all the
// way down.
void Value::copyFrom(const Value& other) {
  _type = other._type;
  switch (other._type) {
    case Type::STRING: _field.strVal = new std::string(*other._field.strVal); break;
    case Type::VECTOR: _field.vectorVal = new ValueVector(*other._field.vectorVal); break;
    case Type::MAP: _field.mapVal = new ValueMap(*other._field.mapVal); break;
    case Type::INT_KEY_MAP: _field.intKeyMapVal = new ValueMapIntKey(*other._field.intKeyMapVal); break;
    default: _field = other._field; break;
  }
}

void Value::clear() {
  switch (_type) {
    case Type::STRING: delete _field.strVal; break;
    case Type::VECTOR: delete _field.vectorVal; break;
    case Type::MAP: delete _field.mapVal; break;
    case Type::INT_KEY_MAP: delete _field.intKeyMapVal; break;
    default: break;
  }
  // Going back to NONE makes a repeated clear harmless, as when the destructor follows an earlier
  // clear.
  _type = Type::NONE;
  _field = Field{};
}

// There is no conversion between types: an INTEGER 1 differs from a DOUBLE 1.0. Containers compare
// their contents, which leads back here for nested values, and a NaN is unequal even to itself.
bool Value::operator==(const Value& other) const {
  if (_type != other._type) return false;
  switch (_type) {
    case Type::NONE: return true;
    case Type::BYTE: return _field.byteVal == other._field.byteVal;
    case Type::INTEGER: return _field.intVal == other._field.intVal;
    case Type::UNSIGNED: return _field.unsignedVal == other._field.unsignedVal;
    case Type::FLOAT: return _field.floatVal == other._field.floatVal;
    case Type::DOUBLE: return _field.doubleVal == other._field.doubleVal;
    case Type::BOOLEAN: return _field.boolVal == other._field.boolVal;
    case Type::STRING: return *_field.strVal == *other._field.strVal;
    case Type::VECTOR: return *_field.vectorVal == *other._field.vectorVal;
    case Type::MAP: return *_field.mapVal == *other._field.mapVal;
    case Type::INT_KEY_MAP: return *_field.intKeyMapVal == *other._field.intKeyMapVal;
  }
  return false;
}

// A double holds every 32-bit integer exactly, so the conversions built on this lose nothing for
// integer types. NONE and containers count as 0.
double Value::asDouble() const {
  switch (_type) {
    case Type::BYTE: return _field.byteVal;
    case Type::INTEGER: return _field.intVal;
    case Type::UNSIGNED: return _field.unsignedVal;
    case Type::FLOAT: return _field.floatVal;
    case Type::DOUBLE: return _field.doubleVal;
    case Type::BOOLEAN: return _field.boolVal ? 1.0 : 0.0;
    case Type::STRING: return parseDouble(*_field.strVal);
    default: return 0.0;
  }
}

float Value::asFloat() const {
  if (_type == Type::FLOAT) return _field.floatVal;
  return static_cast<float>(asDouble());
}

int Value::asInt() const {
  switch (_type) {
    case Type::INTEGER: return _field.intVal;
    // A value too large for int stops at the maximum instead of turning negative: 3000000000 gives
    // 2147483647.
    case Type::UNSIGNED: return saturate<int>(_field.unsignedVal);
    default: return saturate<int>(asDouble());
  }
}

unsigned int Value::asUnsignedInt() const {
  switch (_type) {
    case Type::UNSIGNED: return _field.unsignedVal;
    // Negative integers keep their bits, as a C cast would.
    case Type::INTEGER: return static_cast<unsigned int>(_field.intVal);
    // Here negatives saturate: a DOUBLE -1.0 gives 0, while an INTEGER -1 gives 4294967295 above.
    default: return saturate<unsigned int>(asDouble());
  }
}

// Unlike asUnsignedInt, this saturates a negative INTEGER too: -1 gives 0, and 300 gives 255.
unsigned char Value::asByte() const {
  if (_type == Type::BYTE) return _field.byteVal;
  return saturate<unsigned char>(asDouble());
}

// Text is matched exactly, so "0.0" and "False" are true although asDouble gives 0 for both. A NaN
// is true as well, being unequal to 0.
bool Value::asBool() const {
  switch (_type) {
    case Type::BOOLEAN: return _field.boolVal;
    // "0" and "false" are false; any other text is true, empty text false.
    case Type::STRING: return !(_field.strVal->empty() || *_field.strVal == "0" || *_field.strVal == "false");
    case Type::NONE:
    case Type::VECTOR:
    case Type::MAP:
    case Type::INT_KEY_MAP: return false;
    default: return asDouble() != 0.0;
  }
}

std::string Value::asString() const {
  switch (_type) {
    case Type::BYTE: return std::to_string(_field.byteVal);
    case Type::INTEGER: return std::to_string(_field.intVal);
    case Type::UNSIGNED: return std::to_string(_field.unsignedVal);
    // Formatted as a float because widening would show extra digits: 0.1f gives "0.1", but as a
    // double it would give "0.10000000149011612".
    case Type::FLOAT: return numberText(_field.floatVal);
    case Type::DOUBLE: return numberText(_field.doubleVal);
    case Type::BOOLEAN: return _field.boolVal ? "true" : "false";
    case Type::STRING: return *_field.strVal;
    default: return std::string();
  }
}

void Value::reset(Type type) {
  // Content of the right type is kept, so repeated calls to a non-const getter reach the same
  // container.
  if (_type == type) return;
  clear();
  switch (type) {
    case Type::VECTOR: _field.vectorVal = new ValueVector(); break;
    case Type::MAP: _field.mapVal = new ValueMap(); break;
    case Type::INT_KEY_MAP: _field.intKeyMapVal = new ValueMapIntKey(); break;
    default: break;
  }
  // Set last: if the allocation above throws, the value is still NONE and its destructor has
  // nothing to free.
  _type = type;
}

// On a value of another type this discards the content and starts an empty vector, so even a read
// through a non-const Value can erase a string. The other two non-const container getters work the
// same way.
ValueVector& Value::asValueVector() {
  reset(Type::VECTOR);
  return *_field.vectorVal;
}
const ValueVector& Value::asValueVector() const {
  return _type == Type::VECTOR ? *_field.vectorVal : kEmptyVector;
}
ValueMap& Value::asValueMap() {
  reset(Type::MAP);
  return *_field.mapVal;
}
const ValueMap& Value::asValueMap() const { return _type == Type::MAP ? *_field.mapVal : kEmptyMap; }
ValueMapIntKey& Value::asIntKeyMap() {
  reset(Type::INT_KEY_MAP);
  return *_field.intKeyMapVal;
}
// A mismatch yields the shared empty map and leaves the value as it was.
const ValueMapIntKey& Value::asIntKeyMap() const {
  return _type == Type::INT_KEY_MAP ? *_field.intKeyMapVal : kEmptyIntKeyMap;
}

}  // namespace cocos2d
