// Script strings as C++ text.
#pragma once

#include <jsapi.h>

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
// taken when Kept. Null with nothing reported for malformed bytes (a
// surrogate's sequence when Replaced) and when the end's stop fell due while
// it was made (as above); with the engine's error pending when it could not
// be made.
JSString* jsb_utf8_to_string(JSContext* cx, std::string_view text,
                             jsb::LoneSurrogates lone = jsb::LoneSurrogates::Kept);
