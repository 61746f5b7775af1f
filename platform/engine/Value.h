// A tagged value for loosely typed engine data (plists, tile-map properties, configuration).
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

namespace cocos2d {

class Value;

typedef std::vector<Value> ValueVector;
typedef std::unordered_map<std::string, Value> ValueMap;
typedef std::unordered_map<int, Value> ValueMapIntKey;

class Value {
 public:
  enum class Type { NONE, BYTE, INTEGER, UNSIGNED, FLOAT, DOUBLE, BOOLEAN, STRING, VECTOR, MAP, INT_KEY_MAP };

  static const Value Null;

  Value() = default;
  explicit Value(unsigned char v);
  explicit Value(int v);
  explicit Value(unsigned int v);
  explicit Value(float v);
  explicit Value(double v);
  explicit Value(bool v);
  // Copies up to the first NUL; a null pointer gives the empty string.
  explicit Value(const char* v);
  explicit Value(const std::string& v);
  explicit Value(std::string&& v);
  explicit Value(const ValueVector& v);
  explicit Value(ValueVector&& v);
  explicit Value(const ValueMap& v);
  explicit Value(ValueMap&& v);
  explicit Value(const ValueMapIntKey& v);
  explicit Value(ValueMapIntKey&& v);

  Value(const Value& other);
  Value(Value&& other) noexcept;
  ~Value();
  Value& operator=(const Value& other);
  Value& operator=(Value&& other) noexcept;

  Value& operator=(unsigned char v) { return *this = Value(v); }
  Value& operator=(int v) { return *this = Value(v); }
  Value& operator=(unsigned int v) { return *this = Value(v); }
  Value& operator=(float v) { return *this = Value(v); }
  Value& operator=(double v) { return *this = Value(v); }
  Value& operator=(bool v) { return *this = Value(v); }
  Value& operator=(const char* v) { return *this = Value(v); }
  Value& operator=(const std::string& v) { return *this = Value(v); }

  bool operator==(const Value& other) const;
  bool operator!=(const Value& other) const { return !(*this == other); }

  // Scalar readers convert between the scalar kinds and from numeric strings;
  // a container or NONE reads as 0 / false / "".
  unsigned char asByte() const;
  int asInt() const;
  unsigned int asUnsignedInt() const;
  float asFloat() const;
  double asDouble() const;
  bool asBool() const;
  std::string asString() const;

  // The const forms read a value of another type as an empty container; the
  // non-const forms turn it into an empty container of that type, to be filled.
  ValueVector& asValueVector();
  const ValueVector& asValueVector() const;
  ValueMap& asValueMap();
  const ValueMap& asValueMap() const;
  ValueMapIntKey& asIntKeyMap();
  const ValueMapIntKey& asIntKeyMap() const;

  bool isNull() const { return _type == Type::NONE; }
  Type getType() const { return _type; }

  void clear();

 private:
  void copyFrom(const Value& other);
  void reset(Type type);

  union Field {
    unsigned char byteVal;
    int intVal;
    unsigned int unsignedVal;
    float floatVal;
    double doubleVal;
    bool boolVal;
    std::string* strVal;
    ValueVector* vectorVal;
    ValueMap* mapVal;
    ValueMapIntKey* intKeyMapVal;
  };

  Field _field{};
  Type _type = Type::NONE;
};

}  // namespace cocos2d
