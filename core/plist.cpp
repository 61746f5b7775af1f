// cc.PlistParser: getInstance and parse, and the delegator that turns the
// SAX parser's events into JSON text.
#include "core/plist.h"

#include <js/JSON.h>

#include <algorithm>
#include <cstring>
#include <new>

#include "FileUtils.h"
#include "convert/conversions.h"
#include "core/registrar.h"
#include "host/script_object.h"
#include "kit/hand_native.h"
#include "kit/traits.h"

using cocos2d::SAXParser;

namespace form = jsb::form;

namespace {

bool named(const char* name, const char* expected) { return std::strcmp(name, expected) == 0; }

// A key or string as a JSON string literal. Escaped, so that a quote or a
// backslash in a plist text stays that text instead of ending the string
// or adding keys of its own.
void appendQuoted(std::string& json, const std::string& text) {
  static const char kHex[] = "0123456789abcdef";
  json += '"';
  for (unsigned char c : text) {
    if (c == '"' || c == '\\') {
      json += '\\';
      json += static_cast<char>(c);
    } else if (c < 0x20) {
      json += "\\u00";
      json += kHex[c >> 4];
      json += kHex[c & 0xf];
    } else {
      json += static_cast<char>(c);
    }
  }
  json += '"';
}

// Whether text (blanks around it allowed) is one JSON number.
bool isJsonNumber(const std::string& text) {
  size_t i = text.find_first_not_of(" \t\r\n");
  size_t end = text.find_last_not_of(" \t\r\n");
  if (i == std::string::npos) return false;
  ++end;
  auto digits = [&] {
    size_t from = i;
    while (i < end && text[i] >= '0' && text[i] <= '9') ++i;
    return i > from;
  };
  if (text[i] == '-') ++i;
  if (i < end && text[i] == '0') {
    ++i;
  } else if (!digits()) {
    return false;
  }
  if (i < end && text[i] == '.') {
    ++i;
    if (!digits()) return false;
  }
  if (i < end && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < end && (text[i] == '+' || text[i] == '-')) ++i;
    if (!digits()) return false;
  }
  return i == end;
}

__JSPlistDelegator* delegatorInstance = nullptr;

}  // namespace

__JSPlistDelegator* __JSPlistDelegator::getInstance() {
  if (!delegatorInstance) delegatorInstance = new (std::nothrow) __JSPlistDelegator();
  return delegatorInstance;
}

template <class Parse>
std::string __JSPlistDelegator::toJson(Parse parse) {
  _json.clear();
  SAXParser parser;
  if (parser.init("UTF-8")) {
    parser.setDelegator(this);
    // A malformed document keeps what was written before it stopped.
    (void)parse(parser);
  }
  return _json;
}

std::string __JSPlistDelegator::textToJson(const std::string& text) {
  return toJson([&](SAXParser& parser) { return parser.parse(text.data(), text.size()); });
}

std::string __JSPlistDelegator::fileToJson(const std::string& path) {
  return toJson([&](SAXParser& parser) {
    return parser.parse(cocos2d::FileUtils::getInstance()->fullPathForFilename(path));
  });
}

void __JSPlistDelegator::startElement(void*, const char* name, const char**) {
  _collecting = true;
  _text.clear();
  if (!_json.empty()) {
    char last = _json.back();
    if (last != '{' && last != '[' && last != ':') _json += ',';
  }
  if (named(name, "dict")) _json += '{';
  else if (named(name, "array")) _json += '[';
}

void __JSPlistDelegator::endElement(void*, const char* name) {
  _collecting = false;
  if (named(name, "dict")) {
    _json += '}';
  } else if (named(name, "array")) {
    _json += ']';
  } else if (named(name, "key")) {
    appendQuoted(_json, _text);
    _json += ':';
  } else if (named(name, "string")) {
    appendQuoted(_json, _text);
  } else if (named(name, "true") || named(name, "false")) {
    _json += name;
  } else if (named(name, "real") || named(name, "integer")) {
    // Anything but a number would be read as JSON of its own; a mark that
    // no JSON reader takes fails the parse instead, as a malformed number did.
    _json += isJsonNumber(_text) ? _text : std::string("?");
  }
}

void __JSPlistDelegator::textHandler(void*, const char* s, int len) {
  if (_collecting && len > 0) _text.append(s, static_cast<size_t>(len));
}

bool js_PlistParser_getInstance(JSContext* cx, unsigned argc, JS::Value* vp) {
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  __JSPlistDelegator* delegator = __JSPlistDelegator::getInstance();
  if (!delegator) {
    args.rval().setNull();
    return true;
  }
  // Only running out of memory leaves null here.
  return jsb::returnMade(cx, args, jsb_script_value_for<SAXParser>(cx, delegator->parser()));
}
JSB_FORMS(js_PlistParser_getInstance, SAXParser*());

bool js_PlistParser_parse(JSContext* cx, unsigned argc, JS::Value* vp) {
  JSB_SITE("js_PlistParser_parse");
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  // `this` plays no part: any object parses the same.
  __JSPlistDelegator* delegator = __JSPlistDelegator::getInstance();
  if (!delegator) {
    JS_ReportOutOfMemory(cx);
    return false;
  }
  if (argc != 1) return jsb::reportArgCount(cx, site, argc, 1);
  std::string text;
  if (!jsval_to_string(cx, args[0], &text)) {
    return jsb::reportLogged(cx, site, jsb::Bare::BadArguments);
  }
  std::string json;
  try {
    json = delegator->textToJson(text);
  } catch (const std::bad_alloc&) {
    JS_ReportOutOfMemory(cx);
    return false;
  }
  // A big document's parse takes seconds: one the end's stop fell due in
  // ends the call here.
  if (jsb_end_interrupt_stopped()) return false;
  std::replace(json.begin(), json.end(), '\n', ' ');

  // Text that is not UTF-8 is no JSON; a text the stop gave up ends the call.
  const jsb::MadeString made = jsb_utf8_to_string(cx, json);
  if (made.ended()) return false;
  JS::RootedString jsonText(cx, made.string());
  JS::RootedValue parsed(cx);
  if (jsonText && JS_ParseJSON(cx, jsonText, &parsed)) {
    args.rval().set(parsed);
    return true;
  }
  // Text that is no JSON completes the call, with undefined.
  jsb::reportNamedAndComplete(cx, site, "parse error");
  return jsb::returnUndefined(args);
}
JSB_FORMS(js_PlistParser_parse, form::Named<form::Any(const std::string&), "text">);
