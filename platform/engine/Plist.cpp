#include "Plist.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <type_traits>
#include <vector>

#include "end_due.h"
#include "utf8_decode.h"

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

// tinyxml2 counts one level for the document, one for <plist>'s content, one
// for each dict's or array's content and one for the text of a leaf in the
// innermost, and fails a document whose count reaches its limit: that many
// dicts and arrays less those three is the deepest nesting it always takes.
static_assert(kPlistMaxDepth == TINYXML2_MAX_ELEMENT_DEPTH - 4,
              "kPlistMaxDepth is the nesting tinyxml2 takes whatever the leaves");

// What reading an element gave: a value, nothing (an element no property
// list holds, passed over), or a nesting too deep. Dicts and arrays nest at
// most kPlistMaxDepth deep; a deeper one fails the whole parse rather than
// being dropped, as the document has more than we read of it.
enum class Parsed { kValue, kSkipped, kTooDeep };

// Element e read into *out; depth: the dicts and arrays around e.
Parsed parseElement(const XMLElement* e, Value* out, int depth);

Parsed parseDict(const XMLElement* dict, ValueMap* out, int depth) {
  for (const XMLElement* key = dict->FirstChildElement(); key; key = key->NextSiblingElement()) {
    if (!named(key, "key")) continue;
    const XMLElement* valueElement = key->NextSiblingElement();
    if (!valueElement) break;
    Value value;
    const Parsed parsed = parseElement(valueElement, &value, depth);
    if (parsed == Parsed::kTooDeep) return parsed;
    if (parsed == Parsed::kValue) (*out)[textOf(key)] = std::move(value);
    key = valueElement;
  }
  return Parsed::kValue;
}

Parsed parseElement(const XMLElement* e, Value* out, int depth) {
  const bool container = named(e, "dict") || named(e, "array");
  if (container && depth >= kPlistMaxDepth) return Parsed::kTooDeep;
  if (named(e, "dict")) {
    ValueMap map;
    if (parseDict(e, &map, depth + 1) == Parsed::kTooDeep) return Parsed::kTooDeep;
    *out = Value(std::move(map));
  } else if (named(e, "array")) {
    ValueVector vector;
    for (const XMLElement* item = e->FirstChildElement(); item; item = item->NextSiblingElement()) {
      Value value;
      const Parsed parsed = parseElement(item, &value, depth + 1);
      if (parsed == Parsed::kTooDeep) return parsed;
      if (parsed == Parsed::kValue) vector.push_back(std::move(value));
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
    return Parsed::kSkipped;
  }
  return Parsed::kValue;
}

// What a property list cannot hold: XML has no way to write a NUL, and a
// lone surrogate (kept by the script conversion as its own 3-byte sequence)
// has no character to stand for. Written anyway, a key or text would read
// back cut or changed. Null, with *ended set, when the stop fell due while
// it looked (it looks a chunk at a time).
const char* unholdable(const std::string& text, bool* ended) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  for (size_t i = 0, next = mv::kEndChunk; i < text.size();) {
    if (i >= next) {
      if (mv::endDue()) {
        *ended = true;
        return nullptr;
      }
      next = i + mv::kEndChunk;
    }
    char32_t point = 0;
    if (bytes[i] > 0 && bytes[i] < 0x80) {
      ++i;
    } else if (!mv::decodeUtf8(bytes, text.size(), i, point, /*surrogatesKept*/ true)) {
      ++i;  // other bytes that are no UTF-8 are written as they are
    } else if (point == 0) {
      return "a NUL byte";
    } else if (point >= 0xD800 && point <= 0xDFFF) {
      return "a lone surrogate";
    }
  }
  return nullptr;
}

bool isXmlBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// A printer that writes text so the parser gives it back as it was: a CR
// would be read as a newline, and text of blanks alone would be dropped, so
// each CR and the first of those blanks are written as character references.
class WholeTextPrinter : public tinyxml2::XMLPrinter {
 public:
  // False when the end's stop fell due while it wrote.
  bool pushWholeText(const std::string& text) {
    PushText("");  // ends the open tag
    const bool blank = std::all_of(text.begin(), text.end(), isXmlBlank);
    size_t from = 0;
    for (size_t i = 0; i < text.size(); ++i) {
      const bool reference = text[i] == '\r' || (blank && i == 0);
      if (!reference && i - from < mv::kEndChunk) continue;
      if (mv::endDue()) return false;
      PushText(text.substr(from, i - from).c_str());
      from = i;
      if (!reference) continue;
      const std::string written = "&#" + std::to_string(static_cast<unsigned char>(text[i])) + ";";
      Write(written.c_str(), written.size());
      from = i + 1;
    }
    PushText(text.substr(from).c_str());
    return true;
  }
};

// Writes one document, or stops at the first text it cannot hold, or when
// the end's stop falls due while it writes (a big save takes seconds).
class PlistWriter {
 public:
  PlistRefusal refusal;

  // root: a Value, or the map or vector itself (a big save is not copied first).
  template <class Root>
  bool write(const Root& root) {
    printer.PushHeader(false, true);
    printer.PushUnknown(
        "DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
        "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\"");
    printer.OpenElement("plist");
    printer.PushAttribute("version", "1.0");
    if (!writeRoot(root)) return false;
    printer.CloseElement();
    return true;
  }
  std::string text() const {
    const int size = printer.CStrSize();  // with the closing NUL
    return std::string(printer.CStr(), static_cast<size_t>(size > 0 ? size - 1 : 0));
  }

 private:
  WholeTextPrinter printer;

  // key: the key of the innermost entry being written, for the refusal.
  bool pushText(const std::string& text, const std::string& key) {
    if (const char* why = unholdable(text, &refusal.ended)) {
      refusal = PlistRefusal{key, why};
      return false;
    }
    if (!refusal.ended && printer.pushWholeText(text)) return true;
    refusal.ended = true;
    return false;
  }

  bool writeEntry(const std::string& key, const Value& value) {
    if (value.isNull()) return true;
    printer.OpenElement("key");
    if (!pushText(key, key)) return false;
    printer.CloseElement();
    return writeValue(value, key);
  }

  bool writeScalar(const char* element, const std::string& text, const std::string& key) {
    printer.OpenElement(element);
    if (!pushText(text, key)) return false;
    printer.CloseElement();
    return true;
  }

  template <class Entries>
  bool writeDict(const Entries& map) {
    std::vector<const typename Entries::value_type*> entries;
    for (const auto& entry : map) entries.push_back(&entry);
    std::sort(entries.begin(), entries.end(), [](auto* a, auto* b) { return a->first < b->first; });
    printer.OpenElement("dict");
    for (auto* entry : entries) {
      if constexpr (std::is_same_v<Entries, ValueMap>) {
        if (!writeEntry(entry->first, entry->second)) return false;
      } else {
        if (!writeEntry(std::to_string(entry->first), entry->second)) return false;
      }
    }
    printer.CloseElement();
    return true;
  }

  mv::EndPoll poll;

  bool writeRoot(const Value& root) { return writeValue(root, ""); }
  bool writeRoot(const ValueMap& root) { return writeDict(root); }
  bool writeRoot(const ValueVector& root) { return writeArray(root, ""); }

  bool writeArray(const ValueVector& items, const std::string& key) {
    printer.OpenElement("array");
    for (size_t i = 0; i < items.size(); ++i) {
      // An element of a top-level array is named by its index.
      if (!writeValue(items[i], key.empty() ? std::to_string(i) : key)) return false;
    }
    printer.CloseElement();
    return true;
  }

  bool writeValue(const Value& value, const std::string& key) {
    if (poll.due()) {
      refusal.ended = true;
      return false;
    }
    switch (value.getType()) {
      case Value::Type::NONE:
        return true;
      case Value::Type::BYTE:
      case Value::Type::INTEGER:
        return writeScalar("integer", std::to_string(value.asInt()), key);
      case Value::Type::UNSIGNED:
        return writeScalar("integer", std::to_string(value.asUnsignedInt()), key);
      case Value::Type::FLOAT:
      case Value::Type::DOUBLE:
        return writeScalar("real", value.asString(), key);
      case Value::Type::BOOLEAN:
        printer.OpenElement(value.asBool() ? "true" : "false");
        printer.CloseElement();
        return true;
      case Value::Type::STRING:
        return writeScalar("string", value.asString(), key);
      case Value::Type::VECTOR:
        return writeArray(value.asValueVector(), key);
      case Value::Type::MAP:
        return writeDict(value.asValueMap());
      case Value::Type::INT_KEY_MAP:
        return writeDict(value.asIntKeyMap());
    }
    return true;
  }
};

}  // namespace

Value plistParse(const char* xml, size_t size, bool* tooDeep) {
  if (tooDeep) *tooDeep = false;
  if (!xml || size == 0) return Value();
  tinyxml2::XMLDocument doc;
  const tinyxml2::XMLError error = doc.Parse(xml, size);
  if (error != tinyxml2::XML_SUCCESS) {
    if (tooDeep) *tooDeep = error == tinyxml2::XML_ELEMENT_DEPTH_EXCEEDED;
    return Value();
  }
  // A big document took seconds to parse: a due stop wants no values of it.
  if (mv::endDue()) return Value();
  const XMLElement* top = doc.RootElement();
  if (top && named(top, "plist")) top = top->FirstChildElement();
  Value value;
  if (!top) return Value();
  const Parsed parsed = parseElement(top, &value, 0);
  if (parsed == Parsed::kValue) return value;
  if (tooDeep) *tooDeep = parsed == Parsed::kTooDeep;
  return Value();
}

namespace {

template <class Root>
bool writeDocument(const Root& root, std::string* xml, PlistRefusal* refused) {
  xml->clear();
  PlistWriter writer;
  if (!writer.write(root)) {
    if (refused) *refused = std::move(writer.refusal);
    return false;
  }
  *xml = writer.text();
  return true;
}

}  // namespace

bool plistWrite(const Value& root, std::string* xml, PlistRefusal* refused) {
  if (root.getType() != Value::Type::MAP && root.getType() != Value::Type::VECTOR &&
      root.getType() != Value::Type::INT_KEY_MAP) {
    xml->clear();
    return true;
  }
  return writeDocument(root, xml, refused);
}

bool plistWrite(const ValueMap& root, std::string* xml, PlistRefusal* refused) {
  return writeDocument(root, xml, refused);
}

bool plistWrite(const ValueVector& root, std::string* xml, PlistRefusal* refused) {
  return writeDocument(root, xml, refused);
}

std::string plistWrite(const Value& root) {
  std::string xml;
  return plistWrite(root, &xml, nullptr) ? xml : std::string();
}

}  // namespace cocos2d
