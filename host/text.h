// Script strings as C++ text, and C++ text as script strings.
#pragma once

#include <jsapi.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "Utf8.h"
#include "host/return_convention.h"

namespace jsb {

// What a lone surrogate (a UTF-16 unit not in a pair: a save packed into
// text, a name cut inside an emoji) becomes: U+FFFD, or, Kept, its own
// 3-byte sequence that jsb_utf8_to_string reads back, so the text comes
// back unit for unit and two such texts stay two (Utf8.h).
using cocos2d::LoneSurrogates;

// How a conversion of UTF-8 text to a script string ended. Not UTF-8 is
// about the text, which a caller may name in a line or pass over; given up
// and failed are about the conversion, which ends the work it is part of at
// once: given up when the end's stop fell due while the string was made
// (nothing pending, and nothing to say: the stop's line says why), failed
// when it could not be made (the engine's error pending).
enum class TextEnd : uint8_t { Made, NotUtf8, GivenUp, Failed };

// A string made of UTF-8 text, or how its making ended. Rooted by the caller
// at once, as any new string.
class [[nodiscard]] MadeString {
 public:
  explicit MadeString(JSString* made) : string_(made), end_(TextEnd::Made) {}
  explicit MadeString(TextEnd notMade) : end_(notMade) {}

  TextEnd end() const { return end_; }
  // The string; null unless made.
  JSString* string() const { return string_; }
  // The string as a value; null unless made.
  JS::Value value() const { return string_ ? JS::StringValue(string_) : JS::NullValue(); }
  bool notUtf8() const { return end_ == TextEnd::NotUtf8; }
  // Given up or failed: the caller's work ends here, with no line of its own.
  bool ended() const { return end_ == TextEnd::GivenUp || end_ == TextEnd::Failed; }

 private:
  JSString* string_ = nullptr;
  TextEnd end_;
};

}  // namespace jsb

// The whole UTF-8 text of str into out, NUL bytes included: a file name cut
// at its first NUL would reach another file than the one the script named.
// False, with an error pending, when it cannot be made; with nothing
// pending when the end's stop fell due while it was made (text is made a
// chunk at a time, asking between chunks: a big save takes seconds).
JSB_MUST_CHECK bool jsb_string_to_utf8(JSContext* cx, JS::HandleString str, std::string* out,
                                       jsb::LoneSurrogates lone = jsb::LoneSurrogates::Replaced);

// The text of any value: its string (ToString, which may run script), whole
// as above. False, with the exception pending.
JSB_MUST_CHECK bool jsb_value_to_utf8(JSContext* cx, JS::HandleValue v, std::string* out,
                                      jsb::LoneSurrogates lone = jsb::LoneSurrogates::Replaced);

// A script string of UTF-8 text, in which lone surrogates' sequences are
// taken when Kept: the one way C++ text becomes one. Not UTF-8 for
// malformed bytes (a surrogate's sequence when Replaced), given up when the
// end's stop fell due while it was made (made a chunk at a time too), failed
// when it could not be made (MadeString).
jsb::MadeString jsb_utf8_to_string(JSContext* cx, std::string_view text,
                                   jsb::LoneSurrogates lone = jsb::LoneSurrogates::Replaced);
