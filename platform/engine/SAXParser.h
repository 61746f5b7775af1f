// The XML SAX parser (script knows it as cc.PlistParser) and the delegate
// that receives its events.
#pragma once

#include <cstddef>
#include <string>

#include "Ref.h"

namespace cocos2d {

// Receives the events of one parse, in document order. The text handler may
// be called more than once for one element; the pieces join.
class SAXDelegator {
 public:
  virtual ~SAXDelegator() = default;
  // atts: name, value, name, value, ..., null.
  virtual void startElement(void* ctx, const char* name, const char** atts) = 0;
  virtual void endElement(void* ctx, const char* name) = 0;
  // `len` bytes of text (not terminated), entities decoded, white space kept.
  virtual void textHandler(void* ctx, const char* s, int len) = 0;
};

class SAXParser : public Ref {
 public:
  // We read UTF-8 only (what tinyxml2 reads): "UTF-8" or "UTF8", in any case,
  // succeeds; any other encoding, or none, fails.
  bool init(const char* encoding);
  void setDelegator(SAXDelegator* delegator) { _delegator = delegator; }

  // Parses `length` bytes, never more. tinyxml2 builds the whole document
  // first: a document that does not parse delivers no event at all, and
  // false is returned. Without a delegator the document is only checked.
  bool parse(const char* xmlData, size_t length);
  // The file's bytes through FileUtils (the path as FileUtils takes it).
  bool parse(const std::string& filename);

 private:
  SAXDelegator* _delegator = nullptr;
};

}  // namespace cocos2d
