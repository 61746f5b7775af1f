// XML property lists to engine values and back (tinyxml2 underneath).
#pragma once

#include <cstddef>
#include <string>

#include "Value.h"

namespace cocos2d {

// The deepest nesting of dicts and arrays, the top one counted, that a
// property list may have: the deepest tinyxml2 takes whatever the innermost
// holds (Plist.cpp derives it from tinyxml2's limit). The parser refuses
// deeper documents; the script conversions take the same limit.
constexpr int kPlistMaxDepth = 96;

// Parses `size` bytes of a property list (never more). The value of the
// document's top element (inside <plist> when present): a dict gives a map,
// an array a vector. Malformed XML, a document nested deeper than
// kPlistMaxDepth (*tooDeep set, when given) and a parse the end's stop fell
// due in give the null value. Elements of types we do not know are skipped;
// <date> and <data> keep their text.
Value plistParse(const char* xml, size_t size, bool* tooDeep = nullptr);

// Why a value was not written: the key of the entry whose key or text a
// property list cannot hold (an element of a top-level array: its index),
// and what it holds; or that the end's stop fell due while it was written.
struct PlistRefusal {
  std::string key;
  std::string why;
  bool ended = false;
};

// The XML document of a map or a vector into *xml; "" for any other value.
// Dict keys are written sorted, so the same value always gives the same
// text. Null values are left out: a property list has no null. False, with
// *xml empty and *refused filled, when a key or text holds a NUL byte or a
// lone surrogate: it would read back cut or changed. False with ended set
// when the end's stop fell due while it was written.
bool plistWrite(const Value& root, std::string* xml, PlistRefusal* refused);
// The same for a map or a vector, written where it is.
bool plistWrite(const ValueMap& root, std::string* xml, PlistRefusal* refused);
bool plistWrite(const ValueVector& root, std::string* xml, PlistRefusal* refused);
// As above; "" for a value that cannot be written.
std::string plistWrite(const Value& root);

}  // namespace cocos2d
