#include "Plist.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace cocos2d {

namespace {

using tinyxml2::XMLElement;

bool named(const XMLElement* e, const char* name) { return std::strcmp(e->Name(), name) == 0; }

std::string textOf(const XMLElement* e) {
  const char* text = e->GetText();
  return text ? text : "";
}

// A whole number that fits an int stays an integer; a larger one a double.
Value integerValue(const std::string& text) {
  errno = 0;
  char* end = nullptr;
  long long n = std::strtoll(text.c_str(), &end, 10);
  if (end == text.c_str()) return Value(0);
  if (errno == ERANGE || n < INT_MIN || n > INT_MAX) return Value(std::strtod(text.c_str(), nullptr));
  return Value(static_cast<int>(n));
}

bool parseElement(const XMLElement* e, Value* out, int depth);

// Nesting deeper than this is refused rather than allowed to exhaust the stack.
constexpr int kMaxDepth = 512;

bool parseDict(const XMLElement* dict, ValueMap* out, int depth) {
  for (const XMLElement* key = dict->FirstChildElement(); key; key = key->NextSiblingElement()) {
    if (!named(key, "key")) continue;
    const XMLElement* valueElement = key->NextSiblingElement();
    if (!valueElement) break;
    Value value;
    if (parseElement(valueElement, &value, depth + 1)) (*out)[textOf(key)] = std::move(value);
    key = valueElement;
  }
  return true;
}

bool parseElement(const XMLElement* e, Value* out, int depth) {
  if (depth > kMaxDepth) return false;
  if (named(e, "dict")) {
    ValueMap map;
    parseDict(e, &map, depth);
    *out = Value(std::move(map));
  } else if (named(e, "array")) {
    ValueVector vector;
    for (const XMLElement* item = e->FirstChildElement(); item; item = item->NextSiblingElement()) {
      Value value;
      if (parseElement(item, &value, depth + 1)) vector.push_back(std::move(value));
    }
    *out = Value(std::move(vector));
  } else if (named(e, "string") || named(e, "date") || named(e, "data")) {
    *out = Value(textOf(e));
  } else if (named(e, "integer")) {
    *out = integerValue(textOf(e));
  } else if (named(e, "real")) {
    *out = Value(std::strtod(textOf(e).c_str(), nullptr));
  } else if (named(e, "true")) {
    *out = Value(true);
  } else if (named(e, "false")) {
    *out = Value(false);
  } else {
    return false;
  }
  return true;
}

void writeValue(tinyxml2::XMLPrinter& printer, const Value& value);

void writeEntry(tinyxml2::XMLPrinter& printer, const std::string& key, const Value& value) {
  if (value.isNull()) return;
  printer.OpenElement("key");
  printer.PushText(key.c_str());
  printer.CloseElement();
  writeValue(printer, value);
}

void writeScalar(tinyxml2::XMLPrinter& printer, const char* element, const std::string& text) {
  printer.OpenElement(element);
  printer.PushText(text.c_str());
  printer.CloseElement();
}

void writeValue(tinyxml2::XMLPrinter& printer, const Value& value) {
  switch (value.getType()) {
    case Value::Type::NONE:
      break;
    case Value::Type::BYTE:
    case Value::Type::INTEGER:
      writeScalar(printer, "integer", std::to_string(value.asInt()));
      break;
    case Value::Type::UNSIGNED:
      writeScalar(printer, "integer", std::to_string(value.asUnsignedInt()));
      break;
    case Value::Type::FLOAT:
    case Value::Type::DOUBLE:
      writeScalar(printer, "real", value.asString());
      break;
    case Value::Type::BOOLEAN:
      printer.OpenElement(value.asBool() ? "true" : "false");
      printer.CloseElement();
      break;
    case Value::Type::STRING:
      writeScalar(printer, "string", value.asString());
      break;
    case Value::Type::VECTOR:
      printer.OpenElement("array");
      for (const Value& item : value.asValueVector()) writeValue(printer, item);
      printer.CloseElement();
      break;
    case Value::Type::MAP: {
      std::vector<const ValueMap::value_type*> entries;
      for (const auto& entry : value.asValueMap()) entries.push_back(&entry);
      std::sort(entries.begin(), entries.end(), [](auto* a, auto* b) { return a->first < b->first; });
      printer.OpenElement("dict");
      for (auto* entry : entries) writeEntry(printer, entry->first, entry->second);
      printer.CloseElement();
      break;
    }
    case Value::Type::INT_KEY_MAP: {
      std::vector<const ValueMapIntKey::value_type*> entries;
      for (const auto& entry : value.asIntKeyMap()) entries.push_back(&entry);
      std::sort(entries.begin(), entries.end(), [](auto* a, auto* b) { return a->first < b->first; });
      printer.OpenElement("dict");
      for (auto* entry : entries) writeEntry(printer, std::to_string(entry->first), entry->second);
      printer.CloseElement();
      break;
    }
  }
}

}  // namespace

Value plistParse(const char* xml, size_t size) {
  if (!xml || size == 0) return Value();
  tinyxml2::XMLDocument doc;
  if (doc.Parse(xml, size) != tinyxml2::XML_SUCCESS) return Value();
  const XMLElement* top = doc.RootElement();
  if (top && named(top, "plist")) top = top->FirstChildElement();
  Value value;
  if (!top || !parseElement(top, &value, 0)) return Value();
  return value;
}

std::string plistWrite(const Value& root) {
  if (root.getType() != Value::Type::MAP && root.getType() != Value::Type::VECTOR &&
      root.getType() != Value::Type::INT_KEY_MAP) {
    return "";
  }
  tinyxml2::XMLPrinter printer;
  printer.PushHeader(false, true);
  printer.PushUnknown(
      "DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
      "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\"");
  printer.OpenElement("plist");
  printer.PushAttribute("version", "1.0");
  writeValue(printer, root);
  printer.CloseElement();
  return std::string(printer.CStr(), static_cast<size_t>(printer.CStrSize() > 0 ? printer.CStrSize() - 1 : 0));
}

}  // namespace cocos2d
