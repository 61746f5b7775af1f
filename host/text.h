// Script strings as C++ text.
#pragma once

#include <jsapi.h>

#include <string>

#include "host/return_convention.h"

// The whole UTF-8 text of str into out, NUL bytes included: a file name cut
// at its first NUL would reach another file than the one the script named.
// Lone surrogates become U+FFFD. False, with an error pending, when it
// cannot be made.
JSB_MUST_CHECK bool jsb_string_to_utf8(JSContext* cx, JS::HandleString str, std::string* out);
