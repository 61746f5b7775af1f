// Property lists to JSON text: the delegate of the engine's SAX parser that
// writes JSON as the element events arrive, behind cc.PlistParser.
#pragma once

#include <string>

#include "SAXParser.h"

class __JSPlistDelegator : public cocos2d::SAXDelegator {
 public:
  // The one delegator of the process, made on first use and never
  // destroyed (it outlives runtime restarts); null when it cannot be made.
  static __JSPlistDelegator* getInstance();

  // The JSON text of a plist given as UTF-8 text. Texts go in unescaped,
  // exactly as the parser delivers them; what the handlers wrote before a
  // malformed spot stays. "" when the parser cannot be initialised.
  std::string textToJson(const std::string& text);
  // The same for the plist file FileUtils finds for path.
  std::string fileToJson(const std::string& path);

  // The engine object scripts hold as cc.PlistParser; never used to parse.
  cocos2d::SAXParser* parser() { return &_parser; }

  void startElement(void* ctx, const char* name, const char** atts) override;
  void endElement(void* ctx, const char* name) override;
  void textHandler(void* ctx, const char* s, int len) override;

 private:
  __JSPlistDelegator() = default;
  // One conversion: a new parser for this call, with this delegator.
  template <class Parse>
  std::string toJson(Parse parse);

  cocos2d::SAXParser _parser;
  std::string _json;
  bool _collecting = false;  // from an element's start to the next element's end
  std::string _text;         // the current element's text
};
